#!/usr/bin/env bash
# The real Tarvella started as on a desktop (a virtual X screen of its own,
# openbox, a session bus), in a copy of media/, about its start-up sound.
# Usage: start_sound_under_xvfb.sh <Tarvella program> <media folder> <case>
#   empty-start-sound   an empty waves.mp3: "Application Error", exit code 1
#   text-start-sound    a text file as waves.mp3: the same
#   no-mixer-at-start   a good waves.mp3: the window comes up without the
#                       sound libraries loaded
set -euo pipefail
program=$1 media=$2 case=$3
source "$(dirname "$0")/../../support/x_helpers.sh"

if [[ "${INNER:-}" != 1 ]]; then
    session=$(mktemp -d)
    trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$session"' EXIT
    # The server picks a free display number and tells it: no race.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display.txt" 2>"$session/xvfb.txt" &
    xvfb=$!
    display=
    for _ in $(seq 200); do
        display=$(head -n1 "$session/display.txt")
        [[ -n $display ]] && break
        sleep 0.05
    done
    [[ -n $display ]] || { echo "FAIL: Xvfb did not start" >&2; cat "$session/xvfb.txt" >&2; exit 1; }
    mkdir -m 700 "$session/runtime"
    INNER=1 DISPLAY=:$display XDG_RUNTIME_DIR=$session/runtime dbus-run-session -- bash "$0" "$@"
    exit
fi

work=$(mktemp -d)
program_stderr=$work/stderr.txt
trap 'stop_background_jobs; rm -rf "$work"' EXIT
cp -r "$media"/. "$work"/
cd "$work"
export QT_QPA_PLATFORM=xcb
unset SDL_AUDIODRIVER

start_openbox

main_window='^Тарвелла$'

case $case in
empty-start-sound) : >waves.mp3 ;;
text-start-sound) printf 'Шум прибоя: четыре секунды волн.\n' >waves.mp3 ;;
no-mixer-at-start) ;;
*) fail "unknown case $case" ;;
esac

"$program" 2>"$work/stderr.txt" &
pid=$!

case $case in
empty-start-sound | text-start-sound)
    box=$(wait_for_window '^Application Error$') || fail "no Application Error box"
    xdotool search --onlyvisible --name "$main_window" >/dev/null 2>&1 && fail "the main window was shown"
    xdotool windowactivate --sync "$box" key Return
    wait_for_exit "$pid" || fail "the program did not end after the box"
    [[ $rc == 1 ]] || fail "exit code $rc"
    ;;
no-mixer-at-start)
    window=$(wait_for_window "$main_window") || fail "the main window did not appear"
    if grep -E 'libSDL2|libmpg123|libpulse|libasound' "/proc/$pid/maps" >"$work/loaded.txt"; then
        fail "sound libraries loaded before the first cue: $(awk '{print $6}' "$work/loaded.txt" | sort -u | xargs)"
    fi
    [[ -n $window ]] || fail "no window id"
    ;;
esac
