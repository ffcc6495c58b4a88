#!/usr/bin/env bash
# Starts the real editor on a virtual X display, waits for its main window,
# presses Ctrl+Alt+X and expects the program to end by itself with code 0.
# First, with a letter typed, Ctrl+Alt+X asks «Сохранить изменения?» and
# Escape (Отмена) keeps the editor running; with the letter taken back
# nothing is left unsaved, and Ctrl+Alt+X ends it without a question.
# Usage: editor_quits_on_ctrl_alt_x.sh <path to TarvellaEditor>
set -u
editor=$1
source "$(dirname "$0")/../support/x_helpers.sh"
require_tools Xvfb xdotool dbus-run-session

run_on_own_screen "$@"

export QT_QPA_PLATFORM=xcb
# Found by its Russian caption; a locale that is not installed would hide it from xdotool.
export LC_ALL=C.UTF-8
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"

"$editor" &
pid=$!

window=$(wait_for_window '^Редактор вопросов для игры "Тарвелла"$' 60) || {
    kill -0 "$pid" 2>/dev/null || fail "the editor ended before showing its window"
    kill "$pid"
    fail "no main window within a minute"
}

xdotool windowfocus --sync "$window"
xdotool type --delay 50 x
wait_for_window '^\*Редактор вопросов для игры "Тарвелла"$' 30 >/dev/null \
    || fail "typing did not mark the caption as unsaved"
xdotool key --clearmodifiers ctrl+alt+x
box=$(wait_for_window '^Tarvellaeditor$' 30) || fail "Ctrl+Alt+X with unsaved typing asked nothing"
xdotool windowfocus --sync "$box"
xdotool key Escape
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Tarvellaeditor$' >/dev/null 2>&1 || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null || fail "the editor ended although the question was cancelled"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers BackSpace
wait_for_window '^Редактор вопросов для игры "Тарвелла"$' 30 >/dev/null \
    || fail "the caption kept its mark with nothing left unsaved"
xdotool key --clearmodifiers ctrl+alt+x

wait_for_exit "$pid" 60 || fail "the editor still runs a minute after Ctrl+Alt+X"
[ "$rc" -eq 0 ] || fail "the editor ended with code $rc"
echo "the editor asked before dropping typing, and ended on Ctrl+Alt+X with nothing unsaved"
