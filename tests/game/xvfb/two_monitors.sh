#!/usr/bin/env bash
# The real Tarvella on a laptop's panel with a projector plugged to its right
# (Xorg's dummy monitors: DUMMY0 1368 x 768 primary, DUMMY1 1920 x 1080), no
# screen remembered: it opens full screen on the projector; unplugged, the
# game moves to the panel, and back when the projector is plugged in again;
# Ctrl+Shift+Right takes it to the panel and remembers it for the next start.
# Screenshots of the desktop with the projector and without it are left in
# the folder given.
# Usage: two_monitors.sh <Tarvella program> <media folder> <screenshot folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    exec "$here/../../support/desktop_session.sh" 1368x768,1920x1080 bash "$0" --inner "$@"
fi
program=$2 media=$3 shots=$4
source "$here/../../support/x_helpers.sh"
require_tools xdotool xprop xrandr import

work=$(mktemp -d)
program_stderr=$work/stderr.txt
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/home" "$shots"
cp -r "$media"/. "$work/game"/
cd "$work/game"
# A home of its own: no screen remembered from an earlier run.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
settings=$XDG_CONFIG_HOME/Tarvella/Tarvella.conf

main=
start_game() {
    "$program" 2>"$program_stderr" &
    pid=$! rc=
    main=$(wait_for_window '^Тарвелла$') || fail "the main window did not appear"
}

# The design's 1024 x 768 area fitted to a monitor and centred on it.
design_to_monitor() { # design_to_monitor MONITOR_X WIDTH HEIGHT DESIGN_X DESIGN_Y
    awk -v mx="$1" -v w="$2" -v h="$3" -v x="$4" -v y="$5" 'BEGIN {
        s = w / 1024 < h / 768 ? w / 1024 : h / 768
        print mx + int((w - 1024 * s) / 2 + 0.5) + int(x * s + 0.5), int(y * s + 0.5) }'
}
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'; }

# Full screen on the monitor at MONITOR_X, exactly, and drawn there: the sky
# blue around the "Выход" button and the button itself.
seen=
on_monitor() { # on_monitor MONITOR_X WIDTH HEIGHT
    local x y right inside
    seen=$(xdotool getwindowgeometry "$main" 2>/dev/null | tr '\n' ' ')
    [[ $seen == *"Position: $1,0 "* && $seen == *"Geometry: ${2}x${3}"* ]] || return 1
    xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || { seen+=" (not full screen)"; return 1; }
    read -r x y < <(design_to_monitor "$1" "$2" "$3" 1003 516)
    read -r inside _ < <(design_to_monitor "$1" "$2" "$3" 999 516)
    right=$(pixel $((x + 2)) "$y")
    [[ ${right^^} == A6CAF0 && $(pixel "$inside" "$y" | tr a-f A-F) != A6CAF0 ]] || { seen+=" (not drawn: #$right beside Выход)"; return 1; }
}

quit() { # quit MONITOR_X WIDTH HEIGHT: "Выход" on that monitor ends the program
    local x y
    read -r x y < <(design_to_monitor "$@" 957 516)
    xdotool mousemove "$x" "$y" click 1
    wait_for_exit "$pid" 10 || fail "Выход did not end the program"
    pid=
    [[ $rc == 0 ]] || fail "exit code $rc"
}

start_game
wait_until 15 on_monitor 1368 1920 1080 || fail "not full screen on the projector DUMMY1: $seen"
import -window root "$shots/with_projector.png"

xrandr --output DUMMY1 --off
wait_until 10 on_monitor 0 1368 768 || fail "not moved to DUMMY0 when DUMMY1 was unplugged: $seen"
import -window root "$shots/projector_unplugged.png"

# Plugged in again, nothing remembered: the class gets the game back.
xrandr --output DUMMY1 --mode 1920x1080 --right-of DUMMY0
wait_until 10 on_monitor 1368 1920 1080 || fail "not back on DUMMY1 when it was plugged in again: $seen"

# The teacher keeps it on the laptop by the key; the next start opens there.
xdotool windowactivate --sync "$main" key ctrl+shift+Right
wait_until 10 on_monitor 0 1368 768 || fail "Ctrl+Shift+Right did not move it to DUMMY0: $seen"
# The settings reach their file a moment later.
wait_until 5 grep -qx 'screen=DUMMY0' "$settings" 2>/dev/null || fail "DUMMY0 is not remembered: $(cat "$settings" 2>/dev/null)"
quit 0 1368 768

start_game
wait_until 15 on_monitor 0 1368 768 || fail "the next start is not on the remembered DUMMY0: $seen"
quit 0 1368 768
