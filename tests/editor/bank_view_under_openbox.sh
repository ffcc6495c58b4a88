#!/usr/bin/env bash
# «Все вопросы» under a real window manager (openbox): Enter on a row and a
# double click both bring the editor up over the table, active, with the
# cursor in the question field, whichever field had it before; the keys
# typed then land in that question, as «Сохранить» writes it back.
# Usage: bank_view_under_openbox.sh <path to TarvellaEditor> <a whole bank to start from>
set -u
editor=$1
bank=$2
source "$(dirname "$0")/../support/x_helpers.sh"
require_tools Xvfb xdotool xprop openbox dbus-run-session iconv

run_on_own_screen "$@"

export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8
workdir=$(mktemp -d)
# The editor's settings (recent files, window place) stay in this folder.
export XDG_CONFIG_HOME=$workdir/config
program_stderr=$workdir/stderr
trap 'kill "$pid" "$openbox_pid" 2>/dev/null; rm -rf "$workdir"' EXIT
cd "$workdir"
cp "$bank" Default.sb

# Text field t (0 the question, 1..3 the variants) of question n of a bank file.
text_of() { # file n t
    local at=$((($2 - 1) * 288 + $3 * 71)) length
    length=$(od -An -tu1 -j"$at" -N1 "$1" | tr -d ' ')
    dd if="$1" bs=1 skip=$((at + 1)) count="$length" 2>/dev/null | iconv -f CP1251 -t UTF-8
}
# Position of a client window in the window manager's stacking order, bottom first.
stacked_at() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep -n -x "$(printf '0x%x' "$1")" | cut -d: -f1
}
editor_over_table() { [ "$(stacked_at "$main")" -gt "$(stacked_at "$table")" ]; }

start_openbox
"$editor" 2>"$program_stderr" &
pid=$!

main=$(wait_for_window '^Default\.sb - Редактор вопросов для игры "Тарвелла"$' 60) \
    || fail "the editor did not open the folder's Default.sb"
eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - 230)) # the client area is 230 pixels high, under the menu bar
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 200 $((menu + 200)) click 1   # into «Вариант 3»

# Enter on the fifth row.
xdotool key --clearmodifiers ctrl+b
table=$(wait_for_window '^Все вопросы$') || fail "Ctrl+B showed no table"
wait_until 10 is_active "$table" || fail "the table did not become the active window"
xdotool key --clearmodifiers Down Down Down Down Return
wait_until 10 is_active "$main" || fail "Enter in the table left the editor inactive"
wait_until 10 editor_over_table || fail "Enter in the table left the editor under it"
xdotool type --delay 50 X

# A double click on a row further down.
xdotool windowactivate --sync "$table"
wait_until 10 is_active "$table" || fail "the table did not come back"
xdotool mousemove --window "$table" 300 300 click --repeat 2 --delay 80 1
wait_until 10 is_active "$main" || fail "a double click in the table left the editor inactive"
wait_until 10 editor_over_table || fail "a double click in the table left the editor under it"
xdotool type --delay 50 Y
if [[ -n ${TARVELLA_SCREENSHOTS:-} ]]; then
    import -window root "$TARVELLA_SCREENSHOTS/bank-view-handover.png"
fi

# The editor opened Default.sb: «Сохранить» writes it back without a dialog.
saved_fifth() { [ "$(text_of Default.sb 5 0)" = "X$(text_of "$bank" 5 0)" ]; }
xdotool key --clearmodifiers ctrl+s
wait_until 20 saved_fifth || fail "question 5 was saved as \"$(text_of Default.sb 5 0)\""
[ "$(text_of Default.sb 5 3)" = "$(text_of "$bank" 5 3)" ] || fail "the keys went into «Вариант 3» too"
changed=()
for n in $(seq 1 40); do
    [[ $n -eq 5 || "$(text_of Default.sb "$n" 0)" = "$(text_of "$bank" "$n" 0)" ]] || changed+=("$n")
done
[[ ${#changed[@]} -eq 1 ]] || fail "after the double click, questions ${changed[*]:-none} changed"
n=${changed[0]}
[ "$(text_of Default.sb "$n" 0)" = "Y$(text_of "$bank" "$n" 0)" ] \
    || fail "question $n was saved as \"$(text_of Default.sb "$n" 0)\""
[[ $n -gt 5 ]] || fail "the double click went to question $n, above the fifth row"

xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+alt+x
wait_for_exit "$pid" 10 || fail "the editor did not end"
echo "Enter and a double click in the table hand over to the question field (question 5 and $n)"
