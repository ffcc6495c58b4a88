# Playing the real game at 1024 x 768 by what its kept match says: a scratch
# working folder for it, where a cell is clicked, a line of the kept file,
# the next cell left of a kind, the waiting question answered. Sourced by the
# real-screen tests.

# The game's media copied into a folder of its own, which is the working
# folder and goes at exit with the game ($pid) still running; the kept file
# is the session's ($XDG_DATA_HOME).
enter_scratch_folder() { # <media folder>
    work=$(mktemp -d)
    program_stderr=$work/stderr.txt
    pid=
    trap '[[ -n $pid ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
    cp -r "$1"/. "$work"/
    cd "$work"
    export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
    kept=$XDG_DATA_HOME/Tarvella/interrupted-match.txt
}

# A cell's middle on the 1024 x 768 design: board 1 or 2, row and column from 1.
click_cell() {
    local board=$1 row=$2 column=$3
    xdotool mousemove $(((board - 1) * 456 + 40 * column + 20)) $((88 + 40 * row + 20)) click 1
}

kept_line() { sed -n "s/^$1 //p" "$kept" 2>/dev/null; }

# The first cell of the board still unshot that holds a ship (or, with
# "water", none), as "row column".
free_cell() {
    local board=$1 kind=$2 i=0 value
    local free
    free=$(kept_line free)
    for value in $(kept_line "board$board"); do
        if [[ ${free:$(((board - 1) * 100 + i)):1} == 1 ]] \
            && { [[ $kind == ship && $value -gt 0 ]] || [[ $kind == water && $value -le 0 ]]; }; then
            echo "$((i / 10 + 1)) $((i % 10 + 1))"
            return 0
        fi
        i=$((i + 1))
    done
    return 1
}

# The waiting question answered by keys: a variant by its number, Enter for
# «Стрелять»; once it is kept, a click on the banner, away from the boards,
# ends the answer's notice.
answer_waiting() {
    xdotool key 1 Return
    # The last answer ends the match, which is no longer kept.
    wait_until 10 bash -c "grep -qx 'pending 0' '$kept' 2>/dev/null || [[ ! -f '$kept' ]]" \
        || fail "the answer was not kept"
    xdotool mousemove 512 12 click 1
}
