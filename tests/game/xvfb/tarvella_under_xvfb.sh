#!/usr/bin/env bash
# The real Tarvella on a virtual 1024 x 768 X screen without a window manager,
# started in a copy of media/ inside a D-Bus session of its own.
# Usage: tarvella_under_xvfb.sh <Tarvella program> <media folder> <case>
#   exit-button      the window comes up and "Выход" ends it with code 0
#   no-start-sound   without waves.mp3: the Tarvella box, exit code 1
#   no-default-bank  without Default.sb: the box, whose default button takes
#                    the standard bank, then a playable match
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    exec "$here/../../support/desktop_session.sh" --no-wm 1024x768 bash "$0" --inner "$@"
fi
shift
program=$1 media=$2 case=$3
source "$here/../../support/x_helpers.sh"

work=$(mktemp -d)
program_stderr=$work/stderr.txt
trap 'rm -rf "$work"' EXIT
cp -r "$media"/. "$work"/
cd "$work"

# The real display, and the real audio probe: no sound card here, so the
# game must fall back to silence without a word on the terminal.
export QT_QPA_PLATFORM=xcb
unset SDL_AUDIODRIVER

# No window manager here: give the box the keyboard, then press its default button.
press_return_on() {
    xdotool windowfocus --sync "$1"
    xdotool key Return
}

cell_picture() { import -window root -crop 41x41+"$1"+"$2" png:- | md5sum; }

exit_button() { xdotool mousemove 957 516 click 1; } # the middle of "Выход"

main_window='^Тарвелла$'
box='^Tarvella$'

"$program" 2>"$work/stderr.txt" &
pid=$!

case $case in
exit-button)
    window=$(wait_for_window "$main_window") || fail "the main window did not appear"
    covers_screen() {
        geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
        [[ $geometry == 1024x768 ]]
    }
    wait_until 10 covers_screen || fail "the window does not cover the screen: $geometry"
    exit_button
    wait_for_exit "$pid" || fail "Выход did not end the program"
    [[ $rc == 0 ]] || fail "exit code $rc"
    ;;
no-start-sound)
    rm waves.mp3
    error=$(wait_for_window "$box") || fail "no error box titled Tarvella"
    if xdotool search --onlyvisible --name "$main_window" >/dev/null 2>&1; then
        fail "the main window was shown"
    fi
    press_return_on "$error"
    wait_for_exit "$pid" || fail "the program did not end after the box"
    [[ $rc == 1 ]] || fail "exit code $rc"
    ;;
no-default-bank)
    rm Default.sb
    error=$(wait_for_window "$box") || fail "no error box titled Tarvella"
    if xdotool search --onlyvisible --name "$main_window" >/dev/null 2>&1; then
        fail "the main window was shown before the box was closed"
    fi
    # The cell's place on the bare screen; the box lies in the middle, away from it.
    bare=$(cell_picture 40 128)
    press_return_on "$error" # «Стандартный банк»
    wait_for_window "$main_window" >/dev/null || fail "the main window did not appear after the box"
    # Drawn: the cell is no longer the bare screen and holds still between two looks.
    cell_drawn() {
        local first
        first=$(cell_picture 40 128)
        sleep 0.1
        before=$(cell_picture 40 128)
        [[ $before != "$bare" && $before == "$first" ]]
    }
    wait_until 10 cell_drawn || fail "the board was not drawn"
    xdotool mousemove 60 148 click 1 # the top-left cell of the left board
    cell_changed() { [[ $(cell_picture 40 128) != "$before" ]]; }
    wait_until 30 cell_changed || fail "a shot at the first cell changed nothing"
    exit_button
    wait_for_exit "$pid" || fail "Выход did not end the program"
    [[ $rc == 0 ]] || fail "exit code $rc"
    ;;
*)
    fail "unknown case $case"
    ;;
esac

if grep -q 'ALSA lib' "$work/stderr.txt"; then
    fail "the audio probe talked on the terminal: $(grep -m1 'ALSA lib' "$work/stderr.txt")"
fi
