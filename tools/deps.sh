# Installs the Debian packages that are missing. Sourced by run.sh and test.sh.

build_packages=(cmake g++ make qt6-base-dev libsdl2-mixer-dev fonts-liberation)
# The container of .xlsx and .ods tables.
build_packages+=(libzip-dev)
# Qt's own dialogs and buttons in the desktop's language.
build_packages+=(qt6-translations-l10n)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xauth xdotool x11-utils imagemagick dpkg-dev file desktop-file-utils
               openbox dbus xclip appstream xcompmgr)
# The package test: Debian's package checker and the manual page reader.
test_packages+=(lintian man-db)
# The game's screen tests plug a projector out and in through Qt's platform interface.
test_packages+=(qt6-base-private-dev)
# A laptop's panel and a projector as two real monitors: Xorg's dummy driver, xrandr.
test_packages+=(xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
# The names a screen reader reads, through the accessibility bus.
test_packages+=(at-spi2-core python3-pyatspi)
# The printed bank's tests read the exported PDF's text and pages.
test_packages+=(poppler-utils)
# The self-contained Linux tree's test: run paths, and SDL2 built for sound
# alone from Debian's sources with its sound servers' headers.
test_packages+=(patchelf ninja-build libpulse-dev libasound2-dev)
# tools/benchmark_game.sh: a sound server, and XCB for its map-event waiter.
bench_packages=(pulseaudio libxcb1-dev)
# Only for remaking the pictures, sounds and default bank (tools/make_media.sh).
asset_packages=(imagemagick lame python3 fonts-liberation)

# apt-get that waits for another apt or dpkg to finish instead of failing at once:
# dpkg's lock through apt's own timeout, the package lists' lock (which that
# timeout does not cover in every apt) by retrying on apt's lock message.
apt_get() {
    local sudo="" waited=0 rc log
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    log=$(mktemp)
    while :; do
        rc=0
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@" 2>"$log" || rc=$?
        cat "$log" >&2
        if [ "$rc" -ne 0 ] && grep -qE 'Could not get lock|Unable to (acquire|lock)' "$log" && [ "$waited" -lt 900 ]; then
            echo "apt-get: another apt or dpkg holds the lock; waiting" >&2
            sleep 10
            waited=$((waited + 10))
            continue
        fi
        rm -f "$log"
        return "$rc"
    done
}

install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}
