#!/usr/bin/env bash
# The About window under a real window manager (openbox): Alt+F4 does not
# close it, it stays above other windows, and the open dialog comes above it.
# Usage: about_window_under_openbox.sh <path to TarvellaEditor>
set -u
editor=$1
for tool in xvfb-run xdotool xprop openbox dbus-run-session; do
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
export LC_ALL=C.UTF-8
workdir=$(mktemp -d)
trap 'kill "$pid" "$wm" 2>/dev/null; rm -rf "$workdir"' EXIT
cd "$workdir"
fail() { echo "FAIL: $*"; exit 1; }

openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

"$editor" &
pid=$!

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
wait_for() { # name pattern; prints the window
    local window
    for _ in $(seq 60); do
        window=$(visible "$1")
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.5
    done
    return 1
}
above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# Position of a client window in the window manager's stacking order, bottom first.
stacked_at() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n -x "$(printf '0x%x' "$1")" | cut -d: -f1
}

main=$(wait_for '^Редактор вопросов для игры "Тарвелла"$') || fail "no main window"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+F1
about=$(wait_for '^О программе$') || fail "Ctrl+F1 showed no About window"
sleep 0.5
above "$about" || fail "the About window is not kept above other windows"

xdotool windowactivate --sync "$about"
xdotool key --clearmodifiers alt+F4
sleep 1
[ -n "$(visible '^О программе$')" ] || fail "Alt+F4 closed the About window"

xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+o
dialog=$(wait_for '^(Open|Открыть)$') || fail "Ctrl+O showed no open dialog"
sleep 1
! above "$about" || fail "the About window stays above the open dialog"
[ "$(stacked_at "$dialog")" -gt "$(stacked_at "$about")" ] || fail "the open dialog lies under the About window"

xdotool windowactivate --sync "$dialog"
xdotool key --clearmodifiers Escape
sleep 1
above "$about" || fail "the About window is not above other windows again after the dialog"

# "OK" (440,136 75x25) hides it.
xdotool mousemove --window "$about" 477 148 click 1
sleep 1
[ -z "$(visible '^О программе$')" ] || fail "OK did not hide the About window"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+alt+x
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { echo "About window OK under openbox"; exit 0; }
    sleep 0.1
done
fail "the editor did not end"
