# Builds the programs for Windows against the dependency cache, runs their
# tests under Wine and packs the installer. Sourced by windows.sh and test.sh
# after tools/win64/deps.sh.

# Usage: win64_build_project <source folder> <build folder> [-DNAME=VALUE ...]
win64_build_project() {
    local source=$1 build=$2
    shift 2
    local prefix="$win64_cache/prefix"
    CMAKE_GENERATOR=Ninja configure_tree "$source" "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
        -DTARVELLA_WIN64_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DTARVELLA_WERROR=ON -DTARVELLA_TESTS=ON "$@" >/dev/null
    # Test discovery starts the tests under Wine: its prefix is made first.
    "$source/tools/win64/wine_run.sh" "$prefix" cmd /c exit
    cmake --build "$build" -j"${TARVELLA_JOBS:-$(nproc)}"
}

# The unit and widget tests under Wine, then the installer's own session.
# Usage: win64_test_project <build folder>
win64_test_project() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"${TARVELLA_JOBS:-$(nproc)}")
}

# The installer's session runs Wine as on a Russian school PC, which needs the
# Russian UTF-8 locale on this machine.
win64_russian_locale() {
    locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' && return 0
    install_missing locales
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
}
