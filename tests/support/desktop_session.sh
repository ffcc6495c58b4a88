#!/usr/bin/env bash
# A small real desktop for tests: a virtual X screen of the given size, a
# D-Bus session, the openbox window manager with a strip of the screen kept
# free as a desktop panel would keep it, optionally a compositor, and then
# the command, run with DISPLAY set. Prints nothing of its own; ends every
# process it started and exits with the command's exit code.
# Usage: desktop_session.sh [--compositor] [--panel PIXELS] WIDTHxHEIGHT command [args...]
#   --panel PIXELS   height of the strip kept free at the bottom (default 40; 0: none)
#   --compositor     also run xcompmgr, as desktops with window effects do
# The command sees DESKTOP_PANEL (the strip's height) in its environment.
set -euo pipefail

if [[ "${1:-}" != --inner ]]; then
    # The whole session inside its own bus, which ends with it.
    exec dbus-run-session -- bash "$0" --inner "$@"
fi
shift

compositor=0 panel=40
while [[ $# -gt 0 ]]; do
    case $1 in
    --compositor) compositor=1; shift ;;
    --panel) panel=$2; shift 2 ;;
    *) break ;;
    esac
done
[[ $# -ge 2 && $1 =~ ^[0-9]+x[0-9]+$ ]] || { echo "usage: $0 [--compositor] [--panel PIXELS] WIDTHxHEIGHT command [args...]" >&2; exit 2; }
size=$1
shift

session=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$session"
}
trap cleanup EXIT

# The server picks a free display number itself and tells it: no race with
# other servers starting at the same time.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $session/display ]] && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$session/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[[ -s $session/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -dc 0-9 <"$session/display")"

# openbox keeps its margins free of windows as it keeps a panel's strut:
# maximised windows stop short of the strip, full-screen ones cover it.
cat >"$session/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
  <desktops><number>1</number></desktops>
</openbox_config>
XML
HOME=$session XDG_CONFIG_HOME=$session openbox --config-file "$session/rc.xml" >"$session/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
    || { echo "openbox did not start" >&2; cat "$session/openbox.log" >&2; exit 1; }

if ((compositor)); then
    xcompmgr >"$session/xcompmgr.log" 2>&1 &
    pids+=($!)
fi

export DESKTOP_PANEL=$panel
rc=0
"$@" || rc=$?
exit "$rc"
