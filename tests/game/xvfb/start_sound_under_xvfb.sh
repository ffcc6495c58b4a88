#!/usr/bin/env bash
# The real Tarvella started as on a desktop (a virtual X screen of its own,
# openbox, a session bus), in a copy of media/, about its start-up sound.
# Usage: start_sound_under_xvfb.sh <Tarvella program> <media folder> <case>
#   empty-start-sound   an empty waves.mp3: the Tarvella box, exit code 1
#   text-start-sound    a text file as waves.mp3: the same
#   no-mixer-at-start   a good waves.mp3: the window comes up without the
#                       sound libraries loaded
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    exec "$here/../../support/desktop_session.sh" 1280x1024 bash "$0" --inner "$@"
fi
program=$2 media=$3 case=$4
source "$here/../../support/x_helpers.sh"

work=$(mktemp -d)
program_stderr=$work/stderr.txt
trap 'stop_background_jobs; rm -rf "$work"' EXIT
cp -r "$media"/. "$work"/
cd "$work"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset SDL_AUDIODRIVER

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
    box=$(wait_for_window '^Tarvella$') || fail "no error box titled Tarvella"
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
