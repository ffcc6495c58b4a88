# Playing the real game at 1024 x 768 by what its kept match says: where a
# cell is clicked, a line of the kept file, the next ship left to hit.
# Sourced by the real-screen tests; they set $kept to the kept file first.

# A click on a cell: board 1 or 2, row and column from 1.
click_cell() {
    local board=$1 row=$2 column=$3
    xdotool mousemove $(((board - 1) * 456 + 40 * column + 20)) $((88 + 40 * row + 20)) click 1
}
kept_line() { sed -n "s/^$1 //p" "$kept" 2>/dev/null; }
# The first unshot ship cell of a board, as "row column".
free_ship() {
    local board=$1 i=0 value free
    free=$(kept_line free)
    for value in $(kept_line "board$board"); do
        if [[ ${free:$(((board - 1) * 100 + i)):1} == 1 && $value -gt 0 ]]; then
            echo "$((i / 10 + 1)) $((i % 10 + 1))"
            return 0
        fi
        i=$((i + 1))
    done
    return 1
}
