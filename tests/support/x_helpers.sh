# shellcheck shell=bash
# Shell helpers for scripts that drive real programs on an X display.
# Source it; it sets no options of its own.
#   program_stderr  a file with the program's stderr: fail shows its end
#   fail_context    put after "FAIL" in messages (e.g. the screen size)

# Skips the test (ctest's SKIP_RETURN_CODE 77) when a tool is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# Runs the calling script again, with the arguments given, on a virtual
# 1024 x 768 screen of its own, with no window manager, inside a session bus;
# there it returns.
run_on_own_screen() {
    if [ -z "${TARVELLA_ON_XVFB:-}" ]; then
        export TARVELLA_ON_XVFB=1
        exec "$(dirname "${BASH_SOURCE[0]}")/desktop_session.sh" --no-wm 1024x768 "$0" "$@"
    fi
}

fail() {
    echo "FAIL${fail_context:+ at $fail_context}: $*" >&2
    # What was on the screen, so a failure seen only in CI can be read.
    if [[ -n ${DISPLAY:-} ]] && command -v xdotool >/dev/null; then
        local id
        echo "--- windows shown:" >&2
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            echo "  $(xdotool getwindowname "$id" 2>/dev/null) $(xdotool getwindowgeometry "$id" 2>/dev/null | tr -s '\n ' ' ')" >&2
        done
        echo "  focused: $(xdotool getwindowfocus getwindowname 2>/dev/null)" >&2
    fi
    if [[ -n ${program_stderr:-} && -s $program_stderr ]]; then
        echo "--- the program said:" >&2
        tail -n 40 "$program_stderr" >&2
    fi
    exit 1
}

# Prints the id of the first visible window whose name matches, waiting for
# it up to the seconds given (30 unless told).
wait_for_window() {
    local pattern=$1 seconds=${2:-30} id
    for _ in $(seq $((seconds * 10))); do
        if id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1) && [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits for the process to end, up to the seconds given (30 unless told), and
# leaves its exit code in $rc; one still running then is killed.
wait_for_exit() {
    local pid=$1 seconds=${2:-30}
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            rc=0
            wait "$pid" || rc=$?
            return 0
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    return 1
}

# Runs the command (a function or program and its arguments) until it
# succeeds, up to the seconds given; returns its last status otherwise.
wait_until() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Saves through the file dialog of the title given: the path typed whole,
# then waits until the file has something in it.
save_through_dialog() {
    local title=$1 path=$2 dialog
    dialog=$(wait_for_window "^$title\$" 10) || fail "no save dialog «$title»"
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 15 "$path"
    xdotool key Return
    wait_until 20 test -s "$path" || fail "nothing saved at $path"
}

# The command's status turned round, for wait_until.
not() { ! "$@"; }

# Whether a process whose command line matches runs.
running() { pgrep -f "$1" >/dev/null; }

# The ids of the windows shown now, sorted; a window that goes while they
# are listed makes xdotool fail, and the rest still count.
visible_windows() { { xdotool search --onlyvisible --name '' 2>/dev/null || true; } | sort; }

# The first window shown since the list given (visible_windows) that is
# larger than a menu or a box: a dialog or a program's window.
new_large_window() {
    local id width height
    for id in $(comm -13 <(echo "$1") <(visible_windows)); do
        read -r width height < <(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
        if ((${width:-0} > 300 && ${height:-0} > 200)); then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Whether the window (by id) is mapped and shown.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# True once no visible window has the title (an anchored pattern).
no_window() {
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# True once the window (by id) is no longer shown.
window_gone() {
    ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"
}

# Closes a window by Esc and waits until it is gone. A key sent while the
# window manager still hands the focus back from a closed dialog reaches no
# one, so Esc is pressed again, on the window made active, until it goes.
close_by_escape() {
    local window=$1
    for _ in 1 2 3 4 5; do
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool key Escape
        wait_until 3 window_gone "$window" && return 0
    done
    return 1
}

# True when the window lies at 0,0 as large as the screen.
window_covers_screen() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    [[ $X == 0 && $Y == 0 && "$WIDTH $HEIGHT" == "$(xdotool getdisplaygeometry)" ]]
}

# True when the window manager has made the window the active one.
is_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]
}

# A checksum of what the screen shows in a rectangle (WxH+X+Y), to see it change.
screen_look() {
    import -window root -crop "$1" rgb:- 2>/dev/null | md5sum
}

# True when a rectangle of the screen holds more than one colour: something is drawn there.
screen_drawn() {
    [[ $(import -window root -crop "$1" +repage png:- 2>/dev/null | identify -format %k - 2>/dev/null) -gt 1 ]]
}

# Starts openbox in the background, its process id in $openbox_pid, and
# waits up to thirty seconds for it to manage the screen.
start_openbox() {
    openbox >/dev/null 2>&1 &
    openbox_pid=$!
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
}

# Ends every background job of this shell and waits for them.
stop_background_jobs() {
    jobs -p | xargs -r kill 2>/dev/null || true
    wait 2>/dev/null || true
}
