#!/usr/bin/env bash
# Inside a bare 1024 x 768 X screen: the game (the command given) shot at by
# clicks, each player in turn, until a hit shows a question; the first
# variant and «Стрелять» clicked, the answer judged over the variants; then
# «Выход», with exit code 0. Positions are the 1024 x 768 design's own.
# Usage: shot_and_answer.sh <game command> [screenshot of the judged answer]
set -u
read -r -a game <<<"$1"
shot=${2:-}
source "$(dirname "$0")/../support/x_helpers.sh"
source "$(dirname "$0")/../support/game_by_clicks.sh"

"${game[@]}" 2>/dev/null &
pid=$!
window=$(wait_for_window '^Тарвелла$' 60) || fail "no game window"
wait_until 10 window_covers_screen "$window" || fail "the game window does not cover the screen"

shoot_until_question
answer_first_variant
[[ -z $shot ]] || import -window root "$shot"
# The first click may only end the answer's notice; «Выход» then ends the game.
ended() { ! kill -0 "$pid" 2>/dev/null; }
for _ in 1 2 3; do
    xdotool mousemove 957 516 click 1
    wait_until 5 ended && break
done
wait_for_exit "$pid" 1 || fail "the game did not end on «Выход»"
[[ $rc -eq 0 ]] || fail "the game ended with $rc"
echo "a shot and an answer by clicks"
