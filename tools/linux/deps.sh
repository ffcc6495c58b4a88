# What the self-contained Linux build needs beyond the normal build: the
# tools, SDL2 and its mixer built once from Debian's sources into a cache
# outside the checkout, and the minimal Debian 12 root its session runs in.
# Sourced by linux-packages.sh, test.sh and the bundle's test.

# Run paths, the package builders and their checkers.
linux_packages=(patchelf binutils dpkg-dev rpm rpmlint lintian desktop-file-utils ninja-build
                libpulse-dev libasound2-dev)
# The session in the minimal root: the root itself, a desktop to click in.
linux_root_packages=(debootstrap xvfb xauth xdotool x11-utils xclip imagemagick openbox dbus)

linux_cache=${TARVELLA_LINUX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvella-linux}
linux_root=${TARVELLA_LINUX_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvella-linux-root}
# The stamps name what each cache holds; a new stamp remakes it.
linux_sdl_stamp="libsdl2 2.26.5 audio only, libsdl2-mixer 2.6.2 wav+mp3"
linux_root_stamp="debian bookworm minbase 1"

linux_root_ready() {
    [[ -f $linux_root/.complete && $(cat "$linux_root/.complete") == "$linux_root_stamp" ]]
}

# The distribution's own source package, with its patches applied.
linux_source() {
    local package=$1 folder=$2
    [[ -d $folder ]] && return 0
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
        local sources=/etc/apt/sources.list.d/debian.sources sudo=()
        [[ $(id -u) == 0 ]] || sudo=(sudo)
        [[ -f $sources ]] && sed -n '/^Types: deb$/,/^$/p' "$sources" | sed 's/^Types: deb$/Types: deb-src/' \
            | "${sudo[@]}" tee /etc/apt/sources.list.d/tarvella-deb-src.sources >/dev/null
        "${sudo[@]}" apt-get update -qq
    fi
    local work
    work=$(mktemp -d "$linux_cache/src/.get.XXXXXX")
    # apt says it downloads as root, not as its own user: that is all.
    (cd "$work" && apt-get source -qq "$package" >/dev/null 2>"$work/apt.log") \
        || { cat "$work/apt.log" >&2; return 1; }
    rm "$work/apt.log"
    mv "$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$folder"
    rm -rf "$work"
}

# Debian's SDL2 and mixer import Wayland, PulseAudio, FluidSynth and a dozen
# decoders; the game needs sound alone, in WAV and MP3. So the bundle's own
# build: the sound servers opened at run time where the system has them,
# the mixer with its own WAV and MP3 decoders, as on Windows.
linux_build_sdl() {
    [[ -f $linux_cache/.complete && $(cat "$linux_cache/.complete") == "$linux_sdl_stamp" ]] && return 0
    rm -rf "$linux_cache/prefix" "$linux_cache/build" "$linux_cache/.complete"
    mkdir -p "$linux_cache/src" "$linux_cache/build"
    linux_source libsdl2 "$linux_cache/src/sdl2"
    linux_source libsdl2-mixer "$linux_cache/src/sdl2-mixer"
    local jobs=${TARVELLA_JOBS:-$(nproc)} common=(-G Ninja -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX="$linux_cache/prefix" -DCMAKE_PREFIX_PATH="$linux_cache/prefix")
    local off=(VIDEO RENDER JOYSTICK HAPTIC HIDAPI SENSOR POWER DBUS IBUS LIBUDEV
               JACK SNDIO ESD ARTS NAS PIPEWIRE) options=() part
    for part in "${off[@]}"; do options+=("-DSDL_$part=OFF"); done
    {
        cmake "${common[@]}" -S "$linux_cache/src/sdl2" -B "$linux_cache/build/sdl2" \
            -DSDL_STATIC=OFF -DSDL_TEST=OFF "${options[@]}" \
            -DSDL_PULSEAUDIO=ON -DSDL_PULSEAUDIO_SHARED=ON -DSDL_ALSA=ON -DSDL_ALSA_SHARED=ON \
        && cmake --build "$linux_cache/build/sdl2" -j"$jobs" && cmake --install "$linux_cache/build/sdl2" --strip \
        && cmake "${common[@]}" -S "$linux_cache/src/sdl2-mixer" -B "$linux_cache/build/sdl2-mixer" \
            -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
            -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
            -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
            -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF \
        && cmake --build "$linux_cache/build/sdl2-mixer" -j"$jobs" \
        && cmake --install "$linux_cache/build/sdl2-mixer" --strip
    } >"$linux_cache/build.log" 2>&1 || { tail -n 40 "$linux_cache/build.log" >&2; return 1; }
    echo "$linux_sdl_stamp" >"$linux_cache/.complete"
}

# A bare Debian 12: debootstrap's minbase (apt, dpkg, the shell, no X, no
# Qt, no fonts), made once; each session works on a copy of it.
linux_make_root() {
    linux_root_ready && return 0
    local mirror
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    rm -rf "$linux_root"
    mkdir -p "$(dirname "$linux_root")"
    debootstrap --variant=minbase bookworm "$linux_root" "${mirror:-http://deb.debian.org/debian}" \
        >"$linux_root.log" 2>&1 || { tail -n 20 "$linux_root.log" >&2; return 1; }
    # The security and update suites as on a school's machine.
    cat >"$linux_root/etc/apt/sources.list" <<LIST
deb ${mirror:-http://deb.debian.org/debian} bookworm main
deb ${mirror:-http://deb.debian.org/debian} bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
LIST
    rm -rf "$linux_root"/var/cache/apt/archives/*.deb "$linux_root"/var/lib/apt/lists/*
    echo "$linux_root_stamp" >"$linux_root/.complete"
}
