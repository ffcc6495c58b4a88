#!/usr/bin/env bash
# Inside an X server: start the game (the command and its arguments), wait
# for its window, press "Выход" and expect exit code 0.
set -u
"$@" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Тарвелла$' | head -n 1)
if [ -z "$window" ]; then
    echo "no game window appeared" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 0.5
# "Выход" sits at 912,496 (91 x 41) in the 1024 x 768 design, which the game
# fits into its full-screen window at one scale, centred across it.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 1024 < h / 768 ? w / 1024 : h / 768
    printf "%d %d\n", int((w - 1024 * s) / 2 + 0.5) + int(957 * s + 0.5), int(516 * s + 0.5) }')
xdotool mousemove --window "$window" "$x" "$y" click 1
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not end on \"Выход\"" >&2
    kill "$pid"
    exit 1
fi
wait "$pid"
