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

"${game[@]}" 2>/dev/null &
pid=$!
window=$(wait_for_window '^Тарвелла$' 60) || fail "no game window"
wait_until 10 window_covers_screen "$window" || fail "the game window does not cover the screen"

# The question line is pure white while it waits for a shot.
question_shown() {
    local mean
    mean=$(import -window root -crop 880x28+124+558 +repage -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.995) }'
}
hit=0
for n in $(seq 0 99); do
    for board in 0 1; do
        xdotool mousemove $((60 + 456 * board + 40 * (n % 10))) $((148 + 40 * (n / 10))) click 1
        if wait_until 2 question_shown; then
            hit=1
            break 2
        fi
    done
done
((hit)) || fail "no shot of the whole boards showed a question"

variants_look() { import -window root -crop 1000x70+12+606 +repage -format '%#' info:; }
changed() { [[ $(variants_look) != "$before" ]]; }
before=$(variants_look)
xdotool mousemove 100 645 click 1
wait_until 10 changed || fail "a click on the first variant did not pick it"
before=$(variants_look)
xdotool mousemove 512 708 click 1
wait_until 30 changed || fail "the answer was not judged: the variants stayed as they were"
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
