#!/usr/bin/env bash
# The statistics window fades for real under a compositing window manager:
# a screenshot taken during the fade shows the board through the picture.
# Usage: statistics_fade.sh <Tarvella program> <media folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    exec "$here/../../support/desktop_session.sh" --compositor 1024x768 bash "$0" --inner "$1" "$2"
fi
program=$2 media=$3
source "$here/../../support/x_helpers.sh"

work=$(mktemp -d)
program_stderr=$work/stderr.txt
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$media"/. "$work"/
cd "$work"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# The mean brightness, 0..1, of a square of the screen that lies over the
# left board and, while it is shown, over the night sky of the picture.
brightness() { import -window root -crop 100x100+150+300 -format '%[fx:mean]' info:; }
# The board is drawn once the square is bright, as the check below needs,
# and holds still between two looks.
board_drawn() {
    local first
    first=$(brightness)
    sleep 0.1
    board=$(brightness)
    [[ $board == "$first" ]] && awk -v b="$board" 'BEGIN { exit !(b > 0.3) }'
}
picture_covers_board() {
    opaque=$(brightness)
    awk -v b="$board" -v o="$opaque" 'BEGIN { exit !(b - o > 0.3) }'
}

"$program" 2>"$work/stderr.txt" &
pid=$!
wait_for_window '^Тарвелла$' >/dev/null || fail "the main window did not appear"
wait_until 10 board_drawn || fail "the board was not drawn: $board"

xdotool mousemove 956 124 click 1 # "Счёт"
wait_for_window '^Статистика игры$' >/dev/null || fail "the statistics window did not appear"
wait_until 10 picture_covers_board \
    || fail "the picture does not cover the board: board $board, window $opaque"

# A click low on the picture, clear of its texts; the mouse then stays still,
# so no input from the X server wakes the program during the fade.
xdotool mousemove 512 420 click 1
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
