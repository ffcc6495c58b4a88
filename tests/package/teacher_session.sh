#!/usr/bin/env bash
# Inside an X server and a D-Bus session, as a teacher with a fresh home:
#  1. the game from its menu entry makes ~/Тарвелла and fills it with the shipped files;
#  2. the editor from its menu entry opens that folder's Default.sb and saves
#     it back, every question the same text, pasted from the clipboard, with
#     its number after it (the editor names a question asked twice);
#  3. the game started again shows that text at its first hit.
# Usage: teacher_session.sh <shipped files folder> <game command> <editor command>
set -u
shipped=$1
read -r -a game <<<"$2"
read -r -a editor <<<"$3"
here=$(dirname "$0")
folder="$HOME/Тарвелла"
question="Вопрос учителя из редактора №7"
source "$here/../support/x_helpers.sh"

start_openbox

ended() { # pid: waits up to ten seconds for it to end with code 0
    wait_for_exit "$1" 10 && [ "$rc" -eq 0 ]
}

# 1. First start of the game.
[ ! -e "$folder" ] || fail "$folder exists before the first start"
"$here/start_and_quit.sh" "${game[@]}" || fail "the game did not start and quit from its menu entry"
for file in "$shipped"/*; do
    cmp -s "$file" "$folder/$(basename "$file")" || fail "$(basename "$file") was not copied into $folder"
done

# 2. The editor opens the game's Default.sb by itself: the same question on
# all 40 pages, then "Сохранить" writes it back there without a dialog.
printf '%s' "$question" | xclip -selection clipboard -i
"${editor[@]}" &
pid=$!
window=$(wait_for_window '^Default\.sb - Редактор вопросов для игры "Тарвелла"$' 60) \
    || fail "no editor window with the game's Default.sb"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 230)) # the client area is 230 pixels high, under the menu bar
xdotool windowfocus --sync "$window"
for n in $(seq 40); do
    xdotool mousemove --window "$window" 304 $((menu + 80)) click 1   # the question field
    xdotool key --clearmodifiers ctrl+a ctrl+v End
    xdotool type --clearmodifiers " $n"
    xdotool mousemove --window "$window" 248 $((menu + 20)) click 1   # ►
done
first_question() {
    dd if="$folder/Default.sb" bs=1 skip=1 count="$(od -An -tu1 -N1 "$folder/Default.sb")" 2>/dev/null \
        | iconv -f CP1251 -t UTF-8
}
question_saved() { [ "$(first_question)" = "$question 1" ]; }
xdotool key --clearmodifiers ctrl+s
wait_until 30 question_saved || fail "Ctrl+S did not write the questions into $folder/Default.sb"
[ -z "$(xdotool search --onlyvisible --name '^Сохранение файла вопросов$' 2>/dev/null)" ] \
    || fail "Ctrl+S asked a name for the file the editor opened"
wait_for_window '^Default\.sb - ' 60 >/dev/null || fail "the caption does not name Default.sb"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+alt+x
ended "$pid" || fail "the editor did not end on Ctrl+Alt+X"

saved=$(first_question)
[ "$saved" = "$question 1" ] || fail "question 1 in $folder/Default.sb is \"$saved\""
[ "$(stat -c %s "$folder/Default.sb")" -eq 11520 ] || fail "Default.sb is not 40 records"

# 3. The game again: shoot cell after cell, each player in turn, until a hit
# shows a question. On the 1024 x 768 screen the game is at its design scale
# and covers it: positions are the window's own and the screen's (cells 40
# pixels apart).
"${game[@]}" &
pid=$!
window=$(wait_for_window '^Тарвелла$' 60) || fail "no game window the second time"
wait_until 10 window_covers_screen "$window" || fail "the game window does not cover the screen"
question_line=860x20+132+563 # inside EditQ (112,552 905 x 42), clear of its frame and cursor
move_labels=618x29+8+40       # lblHod1 and lblHod2: a miss passes the move
# A shot is taken once it shows a question or passes the move.
shot_taken() { screen_drawn "$question_line" || [[ $(screen_look "$move_labels") != "$moves_before" ]]; }
question_selected() { shown=$(xclip -o -selection primary 2>/dev/null) && [[ -n $shown ]]; }
shown=""
board=0 # player 1 moves first, on the left board
for cell in $(seq 0 99); do
    x=$((8 + 456 * board + 32 + 40 * (cell % 10) + 20))
    y=$((96 + 32 + 40 * (cell / 10) + 20))
    moves_before=$(screen_look "$move_labels")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_until 10 shot_taken || fail "the shot at cell $cell of board $board showed nothing"
    if screen_drawn "$question_line"; then
        printf '' | xclip -selection primary -i
        # The question line takes no focus: a drag over it selects the question.
        xdotool mousemove --window "$window" 114 573 mousedown 1
        xdotool mousemove --window "$window" 1015 573 mouseup 1
        wait_until 10 question_selected || fail "the question line shows a question, yet selects nothing"
        break
    fi
    board=$((1 - board))
done
xdotool mousemove --window "$window" 957 516 click 1   # "Выход"
ended "$pid" || fail "the game did not end on \"Выход\""
[[ "$shown" =~ ^"$question "[0-9]+$ ]] || fail "the game showed \"$shown\", not a question saved in the editor"
echo "teacher's folder $folder made and filled; the editor's Default.sb is the game's bank"
