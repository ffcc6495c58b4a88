#!/usr/bin/env bash
# Starts the real editor on a virtual X display, waits for its main window,
# presses Ctrl+Alt+X and expects the program to end by itself with code 0.
# Usage: editor_quits_on_ctrl_alt_x.sh <path to TarvellaEditor>
set -u
editor=$1
for tool in xvfb-run xdotool dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

if [ -z "${TARVELLA_ON_XVFB:-}" ]; then
    export TARVELLA_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
# Found by its Russian caption; a locale that is not installed would hide it from xdotool.
export LC_ALL=C.UTF-8
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"

"$editor" &
pid=$!

window=""
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name '^Редактор вопросов для игры "Тарвелла"$' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the editor ended before showing its window"
        wait "$pid"
        exit 1
    fi
    sleep 0.5
done
if [ -z "$window" ]; then
    echo "FAIL: no main window within a minute"
    kill "$pid"
    exit 1
fi

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+alt+x

for _ in $(seq 120); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        code=$?
        if [ "$code" -ne 0 ]; then
            echo "FAIL: the editor ended with code $code"
            exit 1
        fi
        echo "the editor showed its window and ended on Ctrl+Alt+X"
        exit 0
    fi
    sleep 0.5
done
echo "FAIL: the editor still runs a minute after Ctrl+Alt+X"
kill "$pid"
exit 1
