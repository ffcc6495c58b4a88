#!/usr/bin/env bash
# A lesson on the real Tarvella under openbox: two named teams and ten seconds
# an answer set as the «Команды» dialog leaves them; a question left to run out
# of time, taken back with Ctrl+Z and answered (so no time's up stays in the
# record); a whole board played to the end and the statistics shown;
# «Итоги игры» saved as a PDF that names both teams.
# Usage: lesson_session.sh <Tarvella program> <media folder> [folder for screenshots]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inner ]]; then
    exec "$here/../../support/desktop_session.sh" --panel 0 1024x768 bash "$0" --inner "$@"
fi
shift
program=$1 media=$2 shots=${3:-}
source "$here/../../support/x_helpers.sh"
source "$here/kept_match_play.sh"

enter_scratch_folder "$media"
# The game's settings of this lesson alone, as the dialog writes them.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Tarvella"
cat >"$XDG_CONFIG_HOME/Tarvella/Tarvella.conf" <<'INI'
[General]
answerSeconds=10

[teams]
name1=Синие
name2=Красные
INI

"$program" 2>>"$program_stderr" &
pid=$!
main=$(wait_for_window '^Тарвелла$') || fail "the main window did not appear"
wait_until 10 window_covers_screen "$main" || fail "the window does not cover the screen"
wait_until 10 is_active "$main" || xdotool windowactivate --sync "$main" 2>/dev/null || true

asked() { grep -c '^q ' "$kept" 2>/dev/null || true; }
hit_next() {
    local board before
    board=$(kept_line move)
    before=$(asked)
    read -r row column < <(free_cell "$board" ship) || fail "no ship left to hit on board $board"
    click_cell "$board" "$row" "$column"
    wait_until 10 bash -c "[[ \$(grep -c '^q ' '$kept') -gt $before ]]" || fail "the hit was not kept"
}

# A miss or a hit; then a question left to its ten seconds.
click_cell 1 10 10
wait_until 10 test -s "$kept" || fail "nothing kept after the first shot"
[[ $(kept_line pending) == 1 ]] && answer_waiting
hit_next
[[ $(kept_line pending) == 1 ]] || fail "the hit asks no question"
mover=$(kept_line move)
wait_until 20 grep -qx 'pending 0' "$kept" || fail "the answer's time did not run out"
[[ $(sed -n '$!{/^q /h};${x;p}' "$kept" | awk '{print $6}') == 4 ]] || fail "the record does not say time's up: $(grep '^q ' "$kept" | tail -n 1)"
[[ $(kept_line move) != "$mover" ]] || fail "the move did not pass when the time ran out"

# The teacher takes it back: the question waits again, with its whole time.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key ctrl+z
wait_until 10 grep -qx 'pending 1' "$kept" || fail "Ctrl+Z did not take the time's up back"
[[ $(kept_line move) == "$mover" ]] || fail "the move is not back with the team that hit"
answer_waiting

# The whole match played on, one board to its end.
for _ in $(seq 1 45); do
    [[ $(kept_line on) == 0 && $(kept_line pending) == 0 ]] && break
    [[ -f $kept ]] || break
    hit_next
    answer_waiting
done
# A finished match is not kept: its file is gone.
wait_until 10 bash -c "[[ ! -f '$kept' ]]" || fail "the match did not end"
stats=$(wait_for_window '^Статистика игры$' 10) || fail "the statistics window did not show at the end"
[[ -n $shots ]] && import -window root "$shots/lesson-end.png"

xdotool key F3
record=$(wait_for_window '^Итоги игры$' 10) || fail "F3 did not open «Итоги игры»"
xdotool windowactivate --sync "$record" 2>/dev/null || true
xdotool key Tab space
save_through_dialog 'Сохранить итоги в PDF' "$work/lesson.pdf"
text=$(pdftotext "$work/lesson.pdf" - | tr -d ' \n')
for piece in Итогиигры Синие Красные верно; do
    [[ $text == *"$piece"* ]] || fail "the PDF lacks «$piece»: $text"
done
# «Итоги игры» holds the whole application while it is open: Выход only once it is gone.
close_by_escape "$record" || fail "Esc did not close «Итоги игры»"
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool mousemove 957 516 click 1
wait_for_exit "$pid" || fail "Выход did not end the program"
pid=
[[ $rc == 0 ]] || fail "exit code $rc"
echo "PASS"
