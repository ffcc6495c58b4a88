#!/usr/bin/env bash
# The real Tarvella under openbox: a few questions asked and answered, F3
# opens «Итоги игры» over the full-screen game, its PDF and CSV are saved
# through the real save dialogs and read back; Esc closes it and the game
# takes its keys again.
# Usage: match_record.sh <Tarvella program> <media folder> [folder for screenshots]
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

"$program" 2>>"$program_stderr" &
pid=$!
main=$(wait_for_window '^Тарвелла$') || fail "the main window did not appear"
wait_until 10 window_covers_screen "$main" || fail "the window does not cover the screen"

click_cell 1 10 10
wait_until 10 test -s "$kept" || fail "nothing kept after the first shot"
[[ $(kept_line pending) == 1 ]] && answer_waiting
for _ in 1 2 3; do
    board=$(kept_line move)
    read -r row column < <(free_cell "$board" ship) || fail "no ship left to hit"
    click_cell "$board" "$row" "$column"
    wait_until 10 grep -qx 'pending 1' "$kept" || fail "the hit was not kept"
    answer_waiting
done

xdotool key F3
record=$(wait_for_window '^Итоги игры$' 10) || fail "F3 did not open «Итоги игры»"
sleep 0.5
[[ -n $shots ]] && import -window root "$shots/record-window.png"

# Focus starts on «Печать…»; the next button saves the PDF.
xdotool windowactivate --sync "$record" 2>/dev/null || true
xdotool key Tab space
save_through_dialog 'Сохранить итоги в PDF' "$work/record.pdf"
text=$(pdftotext "$work/record.pdf" - | tr -d ' \n')
for piece in Итогиигры Игрок1 Никтонеответилверно Вопросыпопорядку страница1из1; do
    [[ $text == *"$piece"* ]] || fail "the PDF lacks «$piece»: $text"
done
# Three questions answered and one more at least: four rows numbered 1..4.
[[ $text == *№КлеткаКомандаВопрос* ]] || fail "the PDF has no table: $text"

wait_until 10 is_active "$record" || xdotool windowactivate --sync "$record" 2>/dev/null || true
xdotool key Tab space
save_through_dialog 'Сохранить итоги как таблицу' "$work/record.csv"
head -c 3 "$work/record.csv" | od -An -tx1 | grep -q 'ef bb bf' || fail "the CSV has no byte order mark"
grep -q $'^\xEF\xBB\xBF№;Клетка;Команда;Вопрос №;Вопрос;' "$work/record.csv" || fail "the CSV has no heading row"
[[ $(grep -c $';Игрок [12];' "$work/record.csv") -ge 3 ]] || fail "the CSV lacks the questions asked"

# Esc closes it; the game's own keys work again.
xdotool windowactivate --sync "$record" 2>/dev/null || true
xdotool key Escape
wait_until 10 no_window '^Итоги игры$' || fail "Esc did not close «Итоги игры»"
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key F3
record=$(wait_for_window '^Итоги игры$' 10) || fail "F3 did not open it again"
close_by_escape "$record" || fail "Esc did not close «Итоги игры» again"

# «Итоги игры» holds the whole application while it is open: Выход only once it is gone.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool mousemove 957 516 click 1
wait_for_exit "$pid" || fail "Выход did not end the program"
pid=
[[ $rc == 0 ]] || fail "exit code $rc"
echo "PASS"
