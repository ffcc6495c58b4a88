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
    cmake --build "$build" -j"$(nproc)"
}

# The unit and widget tests under Wine, then the installer's own session.
# Usage: win64_test_project <build folder>
win64_test_project() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)")
}
