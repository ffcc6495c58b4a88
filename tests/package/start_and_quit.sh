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
# "Выход" sits at 912,496 (91 x 41) in the window.
xdotool mousemove --window "$window" 957 516 click 1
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
