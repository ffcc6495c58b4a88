#!/usr/bin/env bash
# The Windows installer as a school uses it, under Wine on an X screen with a
# window manager, in a fresh Wine prefix set to Russian as a school PC is:
#  - a silent install (/S) for all users into the Latin «Program Files\Tarvella»,
#    the Start-menu entries and the .sb type, version information in every
#    program and the installer, the fonts beside the programs;
#  - the game started from its Start-menu entry: a cell shot and a question
#    answered by clicks, then «Выход»;
#  - the editor opening a bank the Linux build wrote into the Cyrillic working
#    folder and saving it again: the Linux build reads it back byte for byte;
#    a bank opened as the file manager opens it, through its file type;
#  - a silent install over the running game stopping with an error and
#    changing nothing, then three reinstalls: every file new, no stray entry;
#  - the uninstaller removing the programs and leaving the teacher's folder;
#  - the portable .zip unpacked into a Cyrillic folder, as on a USB stick, starting.
# Screenshots of the game and the editor go to the given folder.
# Usage: installer_session.sh <installer.exe> <portable.zip> <Linux tarvella-sbconvert> <source folder> <screenshot folder>
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_helpers.sh"
source "$here/../support/game_by_clicks.sh"
source "$here/wine_home.sh"
require_tools xdotool xwininfo import convert unzip Xvfb openbox dbus-run-session
trap 'echo "FAIL at line $LINENO: $BASH_COMMAND" >&2' ERR
installer=$1 portable=$2 sbconvert=$3 source=$4 shots=$5
[[ -x $sbconvert ]] || { echo "SKIP: no Linux tarvella-sbconvert given (TARVELLA_HOST_SBCONVERT)"; exit 77; }

if [[ -z ${TARVELLA_ON_DESKTOP:-} ]]; then
    export TARVELLA_ON_DESKTOP=1
    exec "$here/../support/desktop_session.sh" --panel 0 1024x768 "$0" "$@"
fi

locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' || { echo "SKIP: the ru_RU.UTF-8 locale is not generated"; exit 77; }
export LANG=ru_RU.UTF-8
new_wine_home
mkdir -p "$shots"

boot_wine_prefix

# --- The silent install.
"$wine" "$installer" /S
"$wineserver" -w
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Tarvella"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Тарвелла"
user=$(id -un)
documents="$drive/users/$user/Documents"
[[ -d $documents ]] || documents=$(find "$drive/users" -mindepth 2 -maxdepth 2 -name Documents -not -path '*/Public/*' | head -n 1)
for file in bin/Tarvella.exe bin/TarvellaEditor.exe bin/tarvella-sbconvert.exe bin/platforms/qwindows.dll \
            bin/SDL2_mixer.dll share/tarvella/Default.sb translations/qtbase_ru.qm Uninstall.exe \
            share/fonts/LiberationSans-Regular.ttf share/fonts/LiberationSans-Bold.ttf share/fonts/DejaVuSans.ttf; do
    [[ -f $installed/$file ]] || fail "the installer left out $file"
done
# The menu holds the two programs and the uninstaller, each once, in Russian.
menu_entries_right() {
    [[ $(cd "$menu" && ls) == $'Редактор вопросов Тарвелла.lnk\nТарвелла.lnk\nУдалить Тарвеллу.lnk' ]] \
        || fail "the Start-menu folder holds: $(cd "$menu" && ls | tr '\n' ',')"
}
menu_entries_right
# Explorer's «Подробно»: the product, its version, a description and the
# copyright in every program and in the installer.
version=$(basename "$installer" .exe)
version=${version#Tarvella-}
version=${version%-win64}
for file in "$installed/bin/Tarvella.exe" "$installed/bin/TarvellaEditor.exe" \
            "$installed/bin/tarvella-sbconvert.exe" "$installer"; do
    details=$("$here/version_info.py" "$file")
    for line in "ProductName=Тарвелла" "ProductVersion=$version" "FileVersion=$version" "LegalCopyright=© "; do
        grep -q "^$line" <<<"$details" || fail "$(basename "$file") has no $line in its version information: $details"
    done
    grep -q '^FileDescription=.' <<<"$details" || fail "$(basename "$file") has no description"
done
"$wine" reg query 'HKCR\.sb' 2>/dev/null | grep -q Tarvella.Bank || fail ".sb files are not given to the editor"

# Started as the menu starts it: Wine opens the shortcut itself.
start_entry() { # entry
    (cd "$WINEPREFIX" && "$wine" start /unix "$menu/$1.lnk")
}

# The box offering back the match «Выход» left: smaller than the game's window.
offer_box() {
    local id width
    for id in $(xdotool search --onlyvisible --name '^Тарвелла$' 2>/dev/null); do
        width=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')
        ((${width:-1024} < 900)) && { echo "$id"; return 0; }
    done
    return 1
}
# Enter on the offer box, given the keyboard first: Wine's windows may keep it
# from the box as it comes up.
continue_offered_match() {
    local box
    box=$(offer_box) || return 0
    timeout 5 xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
}

# --- The game, from its menu entry, laid out on the 1024 x 768 design.
start_entry "Тарвелла"
wait_for_window '^Тарвелла$' 60 >/dev/null || fail "the game's window did not show"
wait_until 30 question_line_empty || fail "the game's window was not drawn"
[[ -f $documents/Тарвелла/Default.sb ]] || fail "the game did not make Документы\\Тарвелла"
import -window root "$shots/game-1024x768.png"
shoot_until_question
import -window root "$shots/game-question-1024x768.png"
answer_first_variant
import -window root "$shots/game-answered-1024x768.png"
xdotool mousemove 957 516 click 1
wait_until 30 not running 'Tarvella.exe' || fail "«Выход» did not end the game"

# --- Banks across the systems, in the Cyrillic working folder.
folder=$documents/Тарвелла
# A question of its own, which no other of the bank repeats.
sed '2s/^[^\t]*/Сколько будет 6 · 7?/' "$source/tools/Default.tsv" >"$session/bank.tsv"
"$sbconvert" to-sb "$session/bank.tsv" "$folder/Из Linux.sb" >/dev/null
start_entry "Редактор вопросов Тарвелла"
editor=$(wait_for_window 'Редактор вопросов' 60) || fail "the editor's window did not show"
sleep 2
import -window root "$shots/editor-1024x768.png"
# The system's own dialogs open in the working folder; Latin names are typed,
# the folder is Cyrillic.
# The dialog is the large window that was not there before; Wine names only
# some of them.
# «Файл» and one of its items, by the mouse: after a dialog the window
# manager may leave the keyboard's focus with another of Wine's windows.
# Where the editor's window is, as X has it (xdotool counts the frame twice).
file_menu() { # item's row: 1 «Новый банк», 2 «Открыть», 3 «Недавние», 4 «Сохранить»,
               # 5 «Сохранить как…», 6 «Печать…», 7 «Экспорт в PDF», 8 «Выход»
    local x y
    read -r x y < <(xwininfo -id "$editor" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    xdotool mousemove $((x + 20)) $((y + 9)) click 1
    sleep 1
    xdotool mousemove $((x + 70)) $((y + 3 + 34 * $1)) click 1
}
file_dialog() { # item's row, name [the dialog's title, where Wine gives one]
    local before dialog=
    before=$(visible_windows)
    file_menu "$1"
    for _ in $(seq 300); do
        if [[ -n ${3:-} ]]; then
            dialog=$(xdotool search --onlyvisible --name "$3" 2>/dev/null | head -n 1) && [[ -n $dialog ]] && break
        else
            dialog=$(new_large_window "$before") && break
        fi
        sleep 0.1
    done
    [[ -n $dialog ]] || { import -window root "$shots/editor-no-dialog.png"; fail "«Файл», item $1, opened no file dialog"; }
    sleep 1
    import -window root "$shots/editor-dialog-$2.png"
    xdotool type --delay 40 "$2"
    xdotool key Return
    wait_until 30 not viewable "$dialog" || fail "the file dialog did not take «$2»"
}
cp "$folder/Из Linux.sb" "$folder/Linux.sb"
file_dialog 2 "Linux.sb"
# «Сохранить» would write Linux.sb back: «Сохранить как…» asks the name.
file_dialog 5 "Wine.sb" 'Сохранение файла вопросов'
wait_until 20 test -f "$folder/Wine.sb" || fail "the editor saved nothing into $folder"
cmp -s "$folder/Из Linux.sb" "$folder/Wine.sb" || fail "the bank saved on Windows differs from the one Linux wrote"
"$sbconvert" to-tsv "$folder/Wine.sb" "$session/back.tsv" >/dev/null || fail "the Linux build cannot read the bank saved on Windows"
grep -q 'Сколько будет 6 · 7?' "$session/back.tsv" || fail "the Cyrillic question did not come back"
# The Windows converter reads the Linux bank through a Cyrillic path too.
"$wine" "$installed/bin/tarvella-sbconvert.exe" to-tsv 'C:\users\'"$user"'\Documents\Тарвелла\Из Linux.sb' \
    'C:\users\'"$user"'\Documents\Тарвелла\Из Linux.tsv' >/dev/null \
    || fail "the Windows converter cannot read a bank under a Cyrillic path"
cmp -s <(tr -d '\r' <"$folder/Из Linux.tsv") <(tr -d '\r' <"$session/back.tsv") \
    || fail "the two systems' converters write different tables from one bank"
file_menu 8
wait_until 30 not running TarvellaEditor.exe || { import -window root "$shots/editor-not-quit.png"; fail "the editor did not quit"; }

# A bank opened from the file manager comes up in the editor.
(cd "$WINEPREFIX" && "$wine" start /unix "$folder/Из Linux.sb")
editor=$(wait_for_window 'Из Linux.sb' 60) || fail "opening a .sb file did not show it in the editor"
file_menu 8
wait_until 30 not running TarvellaEditor.exe || fail "the editor opened with a bank did not quit"
"$wineserver" -k 2>/dev/null || true

# --- Reinstalls. Over the running game the silent installer stops with an
# error and leaves every file as it was: never a new install with the old game.
start_entry "Тарвелла"
wait_for_window '^Тарвелла$' 60 >/dev/null || fail "the game's window did not show again"
# The match «Выход» left is offered back: Enter continues it.
wait_until 30 offer_box >/dev/null || fail "the installed game did not offer the match «Выход» left"
continue_offered_match
wait_until 30 not offer_box >/dev/null || fail "Enter did not continue the offered match"
touch -d 2001-01-01 "$installed/bin/Tarvella.exe" "$installed/bin/Qt6Core.dll" "$installed/share/tarvella/Default.sb"
status=0
"$wine" "$installer" /S || status=$?
((status == 2)) || fail "a silent install over the running game ended with exit code $status, not 2"
running 'Tarvella.exe' || fail "the installer closed the game it could not replace"
for file in bin/Tarvella.exe bin/Qt6Core.dll share/tarvella/Default.sb; do
    [[ $(stat -c %Y "$installed/$file") == $(date -d 2001-01-01 +%s) ]] || fail "the stopped install replaced $file"
done
import -window root "$shots/game-during-reinstall-1024x768.png"
xdotool mousemove 957 516 click 1
wait_until 30 not running 'Tarvella.exe' || fail "«Выход» did not end the game"
# With the game closed: three reinstalls, each complete, the last one's
# files those of this build (the portable copy's), the menu as at first.
unpacked=$session/unpacked
unzip -q "$portable" -d "$unpacked"
for n in 1 2 3; do
    "$wine" "$installer" /S || fail "reinstall $n failed"
    "$wineserver" -w
    menu_entries_right
done
(cd "$unpacked/$(basename "$portable" .zip)" && find . -type f) | while read -r file; do
    cmp -s "$unpacked/$(basename "$portable" .zip)/$file" "$installed/$file" || fail "after the reinstalls $file is not this build's"
done
[[ $(stat -c %Y "$installed/bin/Tarvella.exe") != $(date -d 2001-01-01 +%s) ]] || fail "the reinstalls left the old Tarvella.exe"
"$wine" reg query 'HKCR\.sb' 2>/dev/null | grep -q Tarvella.Bank || fail ".sb files are not given to the editor after the reinstalls"

# --- The uninstaller: the programs go, the teacher's folder stays.
"$wine" "$installed/Uninstall.exe" /S
"$wineserver" -w
wait_until 30 not test -e "$installed/bin/Tarvella.exe" || fail "the uninstaller left the programs"
[[ ! -e $menu ]] || fail "the uninstaller left the Start-menu entries: $(ls "$menu")"
[[ -f $folder/Wine.sb && -f $folder/Default.sb ]] || fail "the uninstaller touched the teacher's folder"
! "$wine" reg query 'HKCR\Tarvella.Bank' >/dev/null 2>&1 || fail "the uninstaller left the .sb file type"
# --- The portable copy, from a stick's folder of its own.
stick="$drive/Флешка"
mkdir -p "$stick"
unzip -q "$portable" -d "$stick"
(cd "$WINEPREFIX" && "$wine" "$stick/$(basename "$portable" .zip)/bin/Tarvella.exe" >/dev/null 2>&1 &)
wait_for_window '^Тарвелла$' 60 >/dev/null || fail "the portable game did not start"
# The match «Выход» left in the installed game is offered back; Enter continues it.
wait_until 30 offer_box >/dev/null || fail "the portable game did not offer the match «Выход» left"
import -window root "$shots/game-offer-1024x768.png"
continue_offered_match
wait_until 30 not offer_box >/dev/null || fail "Enter did not continue the offered match"
# A click while the game's window is still taking the focus back from the
# box may be lost: «Выход» is clicked again until the game ends.
for _ in 1 2 3; do
    xdotool mousemove 957 516 click 1
    wait_until 10 not running 'Tarvella.exe' && break
done
not running 'Tarvella.exe' || fail "«Выход» did not end the portable game"
echo "installer session passed"
