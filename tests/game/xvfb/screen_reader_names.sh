#!/usr/bin/env bash
# The real Tarvella read by a screen reader: its session's accessibility bus
# running, the program started with Qt's accessibility on, and
# screen_reader_names.py reading and shooting through AT-SPI.
# Usage: screen_reader_names.sh <Tarvella program> <media folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    exec "$here/../../support/desktop_session.sh" 1024x768 bash "$0" --inner "$@"
fi
program=$2 media=$3
source "$here/../../support/x_helpers.sh"
require_tools xdotool dbus-send
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
# Debian's own Python, which has its pyatspi, before any other on the path.
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
program_stderr=$work/stderr.txt
pid='' bus=''
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; [[ -n $bus ]] && kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/game"; mkdir -m 700 "$work/home"
cp -r "$media"/. "$work/game"/
cd "$work/game"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/home
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# The accessibility bus a desktop session starts, with its registry.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
bus=$!
# Asked without starting it: the launcher above is the one to own the name.
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until 10 a11y_bus_up || fail "the accessibility bus did not start: $(cat "$work/at-spi.log")"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$program_stderr" &
pid=$! rc=
wait_for_window '^Тарвелла$' >/dev/null || fail "the main window did not appear"
"$python" "$here/screen_reader_names.py" "$pid" || fail "read through AT-SPI"

xdotool mousemove 957 516 click 1 # "Выход"
wait_for_exit "$pid" 10 || fail "Выход did not end the program"
pid=
[[ $rc == 0 ]] || fail "exit code $rc"
