#!/usr/bin/env bash
# The statistics window fades for real under a compositing window manager:
# a screenshot taken during the fade shows the board through the picture.
# Usage: statistics_fade.sh <Tarvella program> <media folder>
set -euo pipefail

program=$1 media=$2
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/stderr.txt ]] && { echo "--- the program said:" >&2; tail -n 40 "$work/stderr.txt" >&2; }
    exit 1
}

if [[ "${1:-}" != --inner ]]; then
    # Xvfb picks a free display itself and writes its number to the pipe.
    exec 3> >(cat >"$work/display")
    Xvfb -displayfd 3 -screen 0 1024x768x24 +extension Composite -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    cp -r "$media"/. "$work"/
    dbus-run-session -- bash "$0" --inner "$program" "$work"
    exit $?
fi

program=$2 work=$3
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
cd "$work"
export QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=dummy

openbox >/dev/null 2>&1 &
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
xcompmgr >/dev/null 2>&1 &
sleep 1

wait_for_window() {
    local pattern=$1 id
    for _ in $(seq 300); do
        if id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1) && [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The mean brightness, 0..1, of a square of the screen that lies over the
# left board and, while it is shown, over the night sky of the picture.
brightness() { import -window root -crop 100x100+150+300 -format '%[fx:mean]' info:; }

"$program" 2>"$work/stderr.txt" &
wait_for_window '^Тарвелла$' >/dev/null || fail "the main window did not appear"
sleep 1
board=$(brightness)

xdotool mousemove 956 124 click 1 # "Счёт"
wait_for_window '^Статистика игры$' >/dev/null || fail "the statistics window did not appear"
sleep 1
opaque=$(brightness)
awk -v b="$board" -v o="$opaque" 'BEGIN { exit !(b - o > 0.3) }' \
    || fail "the picture does not cover the board: board $board, window $opaque"

# A click low on the picture, clear of its texts; the mouse then stays still.
xdotool mousemove 512 600 click 1
seen=()
for _ in $(seq 40); do
    seen+=("$(brightness)")
    xdotool search --onlyvisible --name '^Статистика игры$' >/dev/null 2>&1 || break
done
echo "board $board, window $opaque, during the fade: ${seen[*]}"
for level in "${seen[@]}"; do
    if awk -v b="$board" -v o="$opaque" -v l="$level" 'BEGIN { exit !(l > o + 0.05 && l < b - 0.05) }'; then
        exit 0
    fi
done
fail "no screenshot showed the board through the fading window"
