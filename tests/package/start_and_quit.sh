#!/usr/bin/env bash
# Inside an X server: start the game (the command and its arguments), wait
# for its window, press "Выход" and expect exit code 0.
set -u
source "$(dirname "$0")/../support/x_helpers.sh"
"$@" &
pid=$!
window=$(wait_for_window '^Тарвелла$' 60) || { kill "$pid" 2>/dev/null; fail "no game window appeared"; }
# The button's place follows from the window's final size: full screen.
wait_until 10 window_covers_screen "$window" || { kill "$pid" 2>/dev/null; fail "the game window does not cover the screen"; }
# "Выход" sits at 912,496 (91 x 41) in the 1024 x 768 design, which the game
# fits into its full-screen window at one scale, centred across it.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 1024 < h / 768 ? w / 1024 : h / 768
    printf "%d %d\n", int((w - 1024 * s) / 2 + 0.5) + int(957 * s + 0.5), int(516 * s + 0.5) }')
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for_exit "$pid" 10 || fail "the game did not end on \"Выход\""
exit "$rc"
