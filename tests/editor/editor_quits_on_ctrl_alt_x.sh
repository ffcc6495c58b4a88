#!/usr/bin/env bash
# Starts the real editor on a virtual X display, waits for its main window,
# presses Ctrl+Alt+X and expects the program to end by itself with code 0.
# Usage: editor_quits_on_ctrl_alt_x.sh <path to TarvellaEditor>
set -u
editor=$1
source "$(dirname "$0")/../support/x_helpers.sh"
require_tools xvfb-run xdotool dbus-run-session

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
xdotool key --clearmodifiers ctrl+alt+x

wait_for_exit "$pid" 60 || fail "the editor still runs a minute after Ctrl+Alt+X"
[ "$rc" -eq 0 ] || fail "the editor ended with code $rc"
echo "the editor showed its window and ended on Ctrl+Alt+X"
