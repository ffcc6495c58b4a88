# Builds the Windows libraries the programs link (Qt, libzip) once into a cache
# outside the checkout. Sourced by windows.sh and test.sh.
# The cache's own marker, .complete, is written last: a build cut short is redone.

win64_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev
                mingw-w64-tools nsis wine64 wine ninja-build dpkg-dev zip unzip
                qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest)
# The Windows Installer package: wixl and msibuild.
win64_packages+=(wixl msitools)
# The installer's session on an X screen: a desktop, clicks and screenshots.
win64_session_packages=(xvfb xauth xdotool x11-utils imagemagick openbox dbus unzip locales)
win64_cache=${TARVELLA_WIN64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvella-win64}
# The stamp names what the cache holds; a new stamp rebuilds it.
win64_stamp="qt6-base 6.4.2, libzip 1.7.3, libsdl2 2.26.5, libsdl2-mixer 2.6.2, googletest 1"

win64_cache_ready() {
    [[ -f $win64_cache/.complete && $(cat "$win64_cache/.complete") == "$win64_stamp" ]]
}

# The distribution's own source package, with its patches applied.
win64_source() {
    local package=$1 folder=$2
    if [[ ! -d $folder ]]; then
        if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
            local sources=/etc/apt/sources.list.d/debian.sources
            [[ -f $sources ]] && sed -n '/^Types: deb$/,/^$/p' "$sources" | sed 's/^Types: deb$/Types: deb-src/' \
                > /etc/apt/sources.list.d/tarvella-deb-src.sources
            apt_get update -qq
        fi
        local work
        work=$(mktemp -d "$win64_cache/src/.get.XXXXXX")
        (cd "$work" && apt_get source -qq "$package" >/dev/null)
        mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$folder"
        rm -rf "$work"
    fi
}

# Configures, builds and installs one CMake project for Windows into the cache.
# Usage: win64_cmake_build <toolchain> <source folder> <build name> [-DNAME=VALUE ...]
win64_cmake_build() {
    local toolchain=$1 src=$2 build="$win64_cache/build/$3"
    shift 3
    cmake -G Ninja -S "$src" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTARVELLA_WIN64_PREFIX="$win64_cache/prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$win64_cache/prefix" "$@"
    cmake --build "$build" -j"$(nproc)"
    cmake --install "$build"
}

win64_build_qt() {
    local src="$win64_cache/src/qtbase"
    win64_source qt6-base "$src"
    local options=(
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
        # Core, Gui, Widgets, Test and PrintSupport with the Windows platform plugin and style
        # (which needs OpenGL to build).
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_printsupport=ON
        -DFEATURE_icu=OFF -DFEATURE_glib=OFF
        # The image formats from Qt's own copies, built into the DLLs and plugins.
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
        # Debian leaves out the tablet driver's headers (their licence forbids changes).
        -DFEATURE_tabletevent=OFF
    )
    win64_cmake_build "$1" "$src" qtbase "${options[@]}"
}

# A library of the distribution's source package built with CMake for Windows.
# Usage: win64_cmake_package <toolchain> <source package> <folder> [-DNAME=VALUE ...]
win64_cmake_package() {
    local toolchain=$1 package=$2 name=$3
    shift 3
    win64_source "$package" "$win64_cache/src/$name"
    win64_cmake_build "$toolchain" "$win64_cache/src/$name" "$name" -DBUILD_SHARED_LIBS=ON "$@"
}

win64_build_libzip() {
    win64_cmake_package "$1" libzip libzip \
        -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
        -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
        -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=ON
}

# SDL2, and the mixer with its own WAV and MP3 decoders:
# the game's one sound layer on both systems.
win64_build_sdl() {
    win64_cmake_package "$1" libsdl2 sdl2 \
        -DSDL_STATIC=OFF -DSDL_TEST=OFF
    win64_cmake_package "$1" libsdl2-mixer sdl2-mixer \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF
}

# Google Test from Debian's copy of its source, for the tests run under Wine.
win64_build_gtest() {
    win64_cmake_build "$1" /usr/src/googletest googletest -Dgtest_disable_pthreads=OFF
}

# Usage: win64_build_deps <toolchain file>
win64_build_deps() {
    win64_cache_ready && return 0
    mkdir -p "$win64_cache/src" "$win64_cache/build"
    rm -f "$win64_cache/.complete"
    win64_build_qt "$1"
    win64_build_libzip "$1"
    win64_build_sdl "$1"
    win64_build_gtest "$1"
    echo "$win64_stamp" >"$win64_cache/.complete"
}
