#!/usr/bin/env bash
# The About window under a real window manager (openbox): Alt+F4 does not
# close it, it stays above other windows, and the open dialog comes above it.
# On a desktop without a browser (an xdg-open that finds none), the licence
# link shows the licence in a window of the program's own, above the About
# window; the copyright link shows the file as text and never reaches xdg-open.
# Usage: about_window_under_openbox.sh <path to TarvellaEditor>
set -u
editor=$1
source "$(dirname "$0")/../support/x_helpers.sh"
require_tools Xvfb xdotool xprop openbox dbus-run-session

run_on_own_screen "$@"

export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8
workdir=$(mktemp -d)
trap 'kill "$pid" "$openbox_pid" 2>/dev/null; rm -rf "$workdir"' EXIT
cd "$workdir"

start_openbox

# A desktop without a browser: xdg-open notes what it was asked and finds nothing.
mkdir "$workdir/bin"
printf '#!/bin/sh\necho "$*" >>"%s/xdg-open.log"\nexit 3\n' "$workdir" >"$workdir/bin/xdg-open"
chmod +x "$workdir/bin/xdg-open"
export PATH="$workdir/bin:$PATH"
touch "$workdir/xdg-open.log"

"$editor" &
pid=$!

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# Position of a client window in the window manager's stacking order, bottom first.
stacked_at() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n -x "$(printf '0x%x' "$1")" | cut -d: -f1
}

not_above() { ! above "$1"; }
dialog_over_about() { [ "$(stacked_at "$dialog")" -gt "$(stacked_at "$about")" ]; }
about_hidden() { [ -z "$(visible '^О программе$')" ]; }

main=$(wait_for_window '^Редактор вопросов для игры "Тарвелла"$') || fail "no main window"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+F1
about=$(wait_for_window '^О программе$') || fail "Ctrl+F1 showed no About window"
wait_until 5 above "$about" || fail "the About window is not kept above other windows"

xdotool windowactivate --sync "$about"
xdotool key --clearmodifiers alt+F4

xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+o
dialog=$(wait_for_window '^(Open|Открыть)$') || fail "Ctrl+O showed no open dialog"
# The editor took the close request before Ctrl+O, so by now a close would show.
[ -n "$(visible '^О программе$')" ] || fail "Alt+F4 closed the About window"
wait_until 5 not_above "$about" || fail "the About window stays above the open dialog"
wait_until 5 dialog_over_about || fail "the open dialog lies under the About window"

xdotool windowactivate --sync "$dialog"
xdotool key --clearmodifiers Escape
wait_until 5 above "$about" || fail "the About window is not above other windows again after the dialog"

# The copyright link (Label6 at 40,104) shows the file as text, above the About window.
text_over_about() { [ "$(stacked_at "$text")" -gt "$(stacked_at "$about")" ]; }
xdotool mousemove --window "$about" 50 110 click 1
text=$(wait_for_window '^Авторские права и лицензия$') || fail "the copyright link showed no window"
wait_until 5 text_over_about || fail "the copyright window lies under the About window"
[ ! -s "$workdir/xdg-open.log" ] || fail "the copyright link went to xdg-open: $(cat "$workdir/xdg-open.log")"
if [[ -n ${TARVELLA_SCREENSHOTS:-} ]]; then
    import -window root "$TARVELLA_SCREENSHOTS/about-copyright.png"
fi

# The licence link (Label9 at 328,64): xdg-open finds no browser, the program shows it.
xdotool windowactivate --sync "$text"
xdotool key --clearmodifiers alt+F4
text_hidden() { [ -z "$(visible '^Авторские права и лицензия$')" ]; }
wait_until 5 text_hidden || fail "Alt+F4 did not close the copyright window"
xdotool windowactivate --sync "$about"
xdotool mousemove --window "$about" 335 70 click 1
licence=$(wait_for_window '^GNU GPL 3\+$' 20) || fail "without a browser the licence link showed nothing"
grep -q 'https://www.gnu.org/licenses/gpl-3.0.html' "$workdir/xdg-open.log" \
    || fail "the licence link did not ask the desktop first"
text=$licence
wait_until 5 text_over_about || fail "the licence window lies under the About window"
if [[ -n ${TARVELLA_SCREENSHOTS:-} ]]; then
    import -window root "$TARVELLA_SCREENSHOTS/about-licence.png"
fi
xdotool windowactivate --sync "$licence"
xdotool key --clearmodifiers alt+F4
licence_hidden() { [ -z "$(visible '^GNU GPL 3\+$')" ]; }
wait_until 5 licence_hidden || fail "Alt+F4 did not close the licence window"

# "OK" (440,136 75x25) hides it.
xdotool mousemove --window "$about" 477 148 click 1
wait_until 5 about_hidden || fail "OK did not hide the About window"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+alt+x
wait_for_exit "$pid" 10 || fail "the editor did not end"
echo "About window OK under openbox"
