#!/usr/bin/env bash
# The real Tarvella killed in the middle of a match (SIGKILL, nothing to
# clean up) and started again under openbox: it offers the match back, Enter
# puts back the very screen the class saw; «Выход» keeps the match too, and
# Esc at the next offer starts anew and forgets it.
# Usage: interrupted_match.sh <Tarvella program> <media folder> [folder for screenshots]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    exec "$here/../../support/desktop_session.sh" --panel 0 1024x768 bash "$0" --inner "$@"
fi
shift
program=$1 media=$2 shots=${3:-}
source "$here/../../support/x_helpers.sh"
source "$here/kept_match_play.sh"

enter_scratch_folder "$media"

start_game() {
    "$program" 2>>"$program_stderr" &
    pid=$!
    main=$(wait_for_window '^Тарвелла$') || fail "the main window did not appear"
}

# What the class sees, the question line's cursor aside: the title strip, the
# labels, both boards and the variants.
screen_now() {
    import -window root png:"$work/screen.png" 2>/dev/null
    local area
    for area in 1024x96+0+0 912x452+0+96 1010x81+8+600; do
        convert "$work/screen.png" -crop "$area" +repage rgb:- | md5sum
    done
}

# Waits until two looks a moment apart agree: everything drawn.
settled_screen() {
    local first second
    first=$(screen_now)
    for _ in $(seq 50); do
        sleep 0.1
        second=$(screen_now)
        [[ $first == "$second" ]] && { echo "$first"; return 0; }
        first=$second
    done
    return 1
}

# The offer: a window named as the game but smaller than the screen.
find_offer() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Тарвелла$' 2>/dev/null); do
        if ! window_covers_screen "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
wait_for_offer() { offer=$(wait_until 20 find_offer) || fail "no offer of the interrupted match"; }
no_offer() { ! find_offer >/dev/null; }

answer_offer() {
    xdotool windowactivate --sync "$offer" 2>/dev/null || xdotool windowfocus --sync "$offer"
    xdotool key "$1"
    wait_until 10 no_offer || fail "the offer stayed after $1"
}

start_game
wait_until 10 window_covers_screen "$main" || fail "the window does not cover the screen"
[[ ! -e $kept ]] || fail "a match was kept before any shot"

# A miss or a hit, then a hit on whichever board has the move: its question waits.
click_cell 1 1 1
wait_until 10 test -s "$kept" || fail "nothing kept after the first shot"
board=1
[[ $(kept_line move) == 2 ]] && board=2
if [[ $(kept_line pending) == 1 ]]; then
    # The first shot hit: answer it wrong or right, whatever; the move may pass.
    xdotool mousemove 40 644 click 1 mousemove 512 708 click 1
    wait_until 10 grep -qx 'pending 0' "$kept" || fail "the answer was not kept"
    sleep 0.5 # the answer's notice ends at the next click
    board=1
    [[ $(kept_line move) == 2 ]] && board=2
fi
read -r row column < <(free_cell "$board" ship) || fail "no ship left to hit"
click_cell "$board" "$row" "$column"
wait_until 10 grep -qx 'pending 1' "$kept" || fail "the hit's waiting question was not kept"
before=$(settled_screen) || fail "the screen did not settle"
cp "$kept" "$work/kept-before.txt"
[[ -n $shots ]] && cp "$work/screen.png" "$shots/interrupted-before.png"

kill -9 "$pid"
wait "$pid" 2>/dev/null || true
cmp -s "$kept" "$work/kept-before.txt" || fail "the kill changed the kept file"

start_game
wait_for_offer
[[ -n $shots ]] && import -window root "$shots/interrupted-offer.png"
answer_offer Return
after=$(settled_screen) || fail "the screen did not settle after the offer"
[[ -n $shots ]] && cp "$work/screen.png" "$shots/interrupted-resumed.png"
[[ $after == "$before" ]] || fail "the resumed screen differs from the one before the kill"
cmp -s "$kept" "$work/kept-before.txt" || fail "the resumed match is not the one kept"

# «Выход» in the middle of the match keeps it as well.
xdotool mousemove 957 516 click 1
wait_for_exit "$pid" || fail "Выход did not end the program"
[[ $rc == 0 ]] || fail "exit code $rc"
[[ -s $kept ]] || fail "Выход lost the match"

# Esc at the offer: a new match, the kept one forgotten.
start_game
wait_for_offer
answer_offer Escape
wait_until 10 test ! -e "$kept" || fail "Esc left the match kept"
xdotool mousemove 957 516 click 1
wait_for_exit "$pid" || fail "Выход did not end the program"
pid=
start_game
sleep 1
no_offer || fail "a forgotten match was offered"
xdotool mousemove 957 516 click 1
wait_for_exit "$pid" || fail "Выход did not end the program"
pid=
