# The game on its 1024 x 768 design played by clicks and told by the screen,
# where no kept file says what it shows (an installed build, another system);
# sourced after x_helpers.sh.

# The question line is pure white while it waits for a shot.
question_shown() {
    local mean
    mean=$(import -window root -crop 880x28+124+558 +repage -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.995) }'
}

question_line_empty() { ! question_shown; }

# Shots go left, right, left...: a miss passes the move, so both players
# shoot in turn, the left board's А1 at (60, 148) and 40 pixels a cell,
# until one hits and a question waits.
shoot_until_question() {
    local n board
    # A window not drawn yet has no white line to tell a question by.
    wait_until 30 question_line_empty || fail "the game's question line was never drawn empty"
    for n in $(seq 0 99); do
        for board in 0 1; do
            xdotool mousemove $((60 + 456 * board + 40 * (n % 10))) $((148 + 40 * (n / 10))) click 1
            wait_until 2 question_shown && return 0
        done
    done
    fail "no shot of the whole boards showed a question"
}

variants_look() { import -window root -crop 1000x70+12+606 +repage -format '%#' info:; }
variants_changed() { [[ $(variants_look) != "$1" ]]; }

# The first variant, then «Стрелять»: the answer is judged, its result shows
# over the variants.
answer_first_variant() {
    local before
    before=$(variants_look)
    xdotool mousemove 100 645 click 1
    wait_until 10 variants_changed "$before" || fail "a click on the first variant did not pick it"
    before=$(variants_look)
    xdotool mousemove 512 708 click 1
    wait_until 30 variants_changed "$before" || fail "the answer was not judged: the variants stayed as they were"
}
