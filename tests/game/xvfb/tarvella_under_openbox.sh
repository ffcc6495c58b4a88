#!/usr/bin/env bash
# The real Tarvella under a real window manager, on a screen of the given size
# with a panel strip kept free at its bottom: the window covers the whole
# screen, the design is fitted to it, the statistics window floats above the
# game, an error box and the "Открыть" dialog come up above the statistics
# window, the statistics window fades away, and "Выход" ends the program.
# Usage: tarvella_under_openbox.sh <Tarvella program> <media folder> WIDTHxHEIGHT [--compositor]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    program=$1 media=$2 size=$3
    shift 3
    exec "$here/../../support/desktop_session.sh" "$@" "$size" bash "$0" --inner "$program" "$media" "$size"
fi
program=$2 media=$3 size=$4
width=${size%x*} height=${size#*x}
source "$here/../../support/x_helpers.sh"
fail_context=$size

work=$(mktemp -d)
program_stderr=$work/stderr.txt
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$media"/. "$work"/
cd "$work"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# The design's scale and where its 1024-pixel-wide area starts on this screen.
read -r scale origin < <(awk -v w="$width" -v h="$height" \
    'BEGIN { s = w / 1024 < h / 768 ? w / 1024 : h / 768; printf "%.10f %d\n", s, int((w - 1024 * s) / 2 + 0.5) }')
sx() { awk -v s="$scale" -v o="$origin" -v x="$1" 'BEGIN { print o + int(x * s + 0.5) }'; }
sy() { awk -v s="$scale" -v y="$1" 'BEGIN { print int(y * s + 0.5) }'; }
click_design() { xdotool mousemove "$(sx "$1")" "$(sy "$2")" click 1; }
# The answer band ("Стрелять" among it) spans a screen wider than the design.
ax() { awk -v s="$scale" -v o="$origin" -v w="$width" -v x="$1" 'BEGIN { print (o > 0 ? int(x * w / 1024 + 0.5) : o + int(x * s + 0.5)) }'; }

# Bottom to top, as the window manager stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | while read -r id; do echo $((id)); done; }
above() { # above <upper window> <lower window>
    local order
    order=$(stacking)
    local upper lower
    upper=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    lower=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [[ -n $upper && -n $lower && $upper -gt $lower ]]
}

"$program" 2>"$work/stderr.txt" &
pid=$!

main=$(wait_for_window '^Тарвелла$') || fail "the main window did not appear"
covers_screen() {
    geometry=$(xdotool getwindowgeometry "$main" | tr '\n' ' ')
    [[ $geometry == *"Position: 0,0 "* && $geometry == *"Geometry: ${width}x${height}"* ]]
}
wait_until 10 covers_screen || fail "the window does not cover the screen, panel strip included: $geometry"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window is not full screen"

# Each button as designed, scaled: just inside its edges it is drawn, just
# outside lies the sky-blue window.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'; }
sky=A6CAF0
mismatch=
expect_pixel() { # expect_pixel x y sky|drawn; a mismatch is kept in $mismatch
    local seen
    seen=$(pixel "$1" "$2")
    if [[ $3 == sky ]]; then
        [[ ${seen^^} == "$sky" ]] || { mismatch="($1, $2) is #$seen, not the window's sky blue"; return 1; }
    else
        [[ -n $seen && ${seen^^} != "$sky" ]] || { mismatch="nothing drawn at ($1, $2)"; return 1; }
    fi
}
drawn_as_designed() {
    local rect x y w h left right top bottom midx midy
    local to=sx
    for rect in "8 688 1009 41 answer" "912 496 91 41" "912 104 89 41" "912 448 89 41"; do
        read -r x y w h band <<<"$rect"
        to=sx; [[ -n $band ]] && to=ax
        left=$($to "$x") right=$($to $((x + w))) top=$(sy "$y") bottom=$(sy $((y + h)))
        midx=$(((left + right) / 2)) midy=$(((top + bottom) / 2))
        expect_pixel $((left - 2)) "$midy" sky &&
            expect_pixel $((left + 3)) "$midy" drawn &&
            expect_pixel $((right + 1)) "$midy" sky &&
            expect_pixel $((right - 4)) "$midy" drawn &&
            expect_pixel "$midx" $((bottom + 1)) sky &&
            expect_pixel "$midx" $((bottom - 4)) drawn || return 1
    done
}
# The first paint may come a moment after the window is mapped.
wait_until 10 drawn_as_designed || fail "$mismatch: the layout is not the design's at scale $scale"

# "Счёт": the statistics window, centred, above the full-screen game.
click_design 956 124
statistics=$(wait_for_window '^Статистика игры$') || fail "no statistics window"
wait_until 5 above "$statistics" "$main" || fail "the statistics window is under the game"

# A shot whose picture is missing: its error box must come up above the
# statistics window. The first column of the left board lies beside it.
rm ship.bmp море.bmp
click_design 60 148
box=$(wait_for_window '^Tarvella$') || fail "no error box for a missing picture"
wait_until 5 above "$box" "$statistics" || fail "the error box is under the statistics window"
xdotool windowactivate --sync "$box" key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Tarvella$' >/dev/null 2>&1 || break; sleep 0.1; done

# "Открыть" while the statistics window is shown: the dialog is above it.
before=$(xdotool search --onlyvisible --name . 2>/dev/null | sort)
click_design 956 468
dialog=
for _ in $(seq 100); do
    dialog=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name . 2>/dev/null | sort) | head -n1)
    [[ -n $dialog ]] && break
    sleep 0.1
done
[[ -n $dialog ]] || fail "the open dialog did not appear"
wait_until 5 above "$dialog" "$statistics" || fail "the open dialog is under the statistics window"
close_by_escape "$dialog" || fail "Esc did not close the open dialog"

# A click on the sea picture fades the statistics window away.
read -r sx0 sy0 < <(xdotool getwindowgeometry "$statistics" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
xdotool mousemove $((sx0 + 20)) $((sy0 + $(sy 400))) click 1
statistics_gone() { ! xdotool search --onlyvisible --name '^Статистика игры$' >/dev/null 2>&1; }
wait_until 30 statistics_gone || fail "the statistics window did not fade away"

click_design 957 516 # "Выход"
wait_for_exit "$pid" 10 || fail "Выход did not end the program"
[[ $rc == 0 ]] || fail "exit code $rc"
