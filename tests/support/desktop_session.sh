#!/usr/bin/env bash
# A small real desktop for tests: a virtual X screen of the given size, a
# D-Bus session, the openbox window manager with a strip of the screen kept
# free as a desktop panel would keep it, optionally a compositor, and then
# the command, run with DISPLAY set. Prints nothing of its own; ends every
# process it started and exits with the command's exit code.
# Usage: desktop_session.sh [--compositor] [--panel PIXELS | --no-wm] WIDTHxHEIGHT[,WIDTHxHEIGHT...] command [args...]
#   --panel PIXELS   height of the strip kept free at the bottom (default 40; 0: none)
#   --no-wm          no window manager (and so no strip): a bare X screen
#   --compositor     also run xcompmgr, as desktops with window effects do
# Several sizes: real monitors, each an output of Xorg's dummy driver
# (DUMMY0 primary, the next ones plugged to its right in order), which the
# command can unplug with xrandr. That needs Xorg run as root; where it cannot
# run, the session exits with 77 (a skipped test).
# The command sees DESKTOP_PANEL (the strip's height) in its environment.
set -euo pipefail

if [[ "${1:-}" != --inner ]]; then
    # The whole session inside its own bus, which ends with it.
    exec dbus-run-session -- bash "$0" --inner "$@"
fi
shift

compositor=0 panel=40 wm=1
while [[ $# -gt 0 ]]; do
    case $1 in
    --compositor) compositor=1; shift ;;
    --panel) panel=$2; shift 2 ;;
    --no-wm) wm=0 panel=0; shift ;;
    *) break ;;
    esac
done
[[ $# -ge 2 && $1 =~ ^[0-9]+x[0-9]+(,[0-9]+x[0-9]+)*$ ]] || { echo "usage: $0 [--compositor] [--panel PIXELS | --no-wm] WIDTHxHEIGHT[,WIDTHxHEIGHT...] command [args...]" >&2; exit 2; }
IFS=, read -r -a sizes <<<"$1"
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

skip() { echo "SKIP: $*"; exit 77; }

# Xorg with the dummy driver, its framebuffer wide enough for every monitor
# side by side.
start_xorg() {
    local size width=0 height=0
    [[ $(id -u) == 0 ]] || skip "several monitors need Xorg, run as root here"
    command -v Xorg >/dev/null && command -v xrandr >/dev/null || skip "Xorg or xrandr is not installed"
    [[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]] || skip "Xorg's dummy driver is not installed"
    for size in "${sizes[@]}"; do
        width=$((width + ${size%x*}))
        ((${size#*x} > height)) && height=${size#*x}
    done
    cat >"$session/xorg.conf" <<CONF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam $((width * height * 4 / 1024 + 4096))
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $width $height
    EndSubSection
EndSection
CONF
    Xorg -config "$session/xorg.conf" -noreset -nolisten tcp -logfile "$session/xorg.log" \
        -displayfd 3 3>"$session/display" >"$session/xorg.out" 2>&1 &
}

# Gives the output the size as a mode of its own, made with cvt when the
# driver does not list it, and shows it there.
plug_monitor() { # plug_monitor OUTPUT WIDTHxHEIGHT [xrandr placement...]
    local output=$1 size=$2 name
    shift 2
    name=$size
    if ! xrandr | grep -q "^   $size "; then
        name=${size}_test
        # shellcheck disable=SC2046
        xrandr --newmode "$name" $(cvt "${size%x*}" "${size#*x}" | sed -n 's/^Modeline "[^"]*"//p')
    fi
    xrandr --addmode "$output" "$name" 2>/dev/null || true
    xrandr --output "$output" --mode "$name" "$@"
}

# The server picks a free display number itself and tells it: no race with
# other servers starting at the same time.
if ((${#sizes[@]} > 1)); then
    start_xorg
else
    # -noreset: with no window manager, the server would start afresh each
    # time its last client (an xdotool) leaves, and refuse a program that
    # connects just then.
    Xvfb -displayfd 3 -screen 0 "${sizes[0]}x24" -nolisten tcp -noreset 3>"$session/display" 2>"$session/xvfb.log" &
fi
pids+=($!)
# Polls with room for a loaded machine; a server that is up ends them at once.
for _ in $(seq 600); do
    [[ -s $session/display ]] && break
    if ! kill -0 "${pids[0]}" 2>/dev/null; then
        ((${#sizes[@]} > 1)) && skip "Xorg cannot run here: $(grep -h '(EE)' "$session/xorg.log" "$session/xorg.out" 2>/dev/null | tail -n 3 | tr '\n' ' ')"
        cat "$session/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
[[ -s $session/display ]] || { echo "the X server did not start" >&2; exit 1; }
export DISPLAY=":$(tr -dc 0-9 <"$session/display")"

if ((${#sizes[@]} > 1)); then
    plug_monitor DUMMY0 "${sizes[0]}" --pos 0x0 --primary
    for ((i = 1; i < ${#sizes[@]}; i++)); do
        plug_monitor "DUMMY$i" "${sizes[i]}" --right-of "DUMMY$((i - 1))"
    done
fi

if ((wm)); then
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
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
        || { echo "openbox did not start" >&2; cat "$session/openbox.log" >&2; exit 1; }
fi

if ((compositor)); then
    xcompmgr >"$session/xcompmgr.log" 2>&1 &
    pids+=($!)
fi

export DESKTOP_PANEL=$panel
# What the programs keep between runs (an interrupted match) stays in the
# session, so no test offers another's match.
export XDG_DATA_HOME=$session/data
rc=0
"$@" || rc=$?
exit "$rc"
