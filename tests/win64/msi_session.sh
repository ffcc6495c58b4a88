#!/usr/bin/env bash
# The Windows Installer package as Group Policy uses it, under Wine's msiexec
# in a fresh prefix set to Russian, on an X screen with a window manager:
#  - a silent install (/qn) of an older build: the programs, the fonts, the
#    menu entries and the .sb type;
#  - the game started from its menu entry, then «Выход»;
#  - this build installed over the older one and over itself: one product,
#    this version, every file there;
#  - the silent uninstall (/x): the programs, the menu entries and the file
#    type go, the teacher's folder stays.
# Usage: msi_session.sh <this build's .msi> <an older build's .msi>
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_helpers.sh"
source "$here/../support/game_by_clicks.sh"
source "$here/wine_home.sh"
require_tools xdotool xwininfo Xvfb openbox dbus-run-session
trap 'echo "FAIL at line $LINENO: $BASH_COMMAND" >&2' ERR
package=$1 older=$2

if [[ -z ${TARVELLA_ON_DESKTOP:-} ]]; then
    export TARVELLA_ON_DESKTOP=1
    exec "$here/../support/desktop_session.sh" --panel 0 1024x768 "$0" "$@"
fi

locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' || { echo "SKIP: the ru_RU.UTF-8 locale is not generated"; exit 77; }
export LANG=ru_RU.UTF-8
new_wine_home

boot_wine_prefix
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Tarvella"
msiexec() { # arguments...; the exit code is msiexec's
    local status=0
    "$wine" msiexec "$@" || status=$?
    "$wineserver" -w
    return "$status"
}
windows_path() { echo "Z:${1//\//\\}"; }
# Wine's msiexec puts a per-machine package's shortcuts in the user's menu,
# Windows in the common one: either will do here.
menu_folder() {
    local folder
    for folder in "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Тарвелла" \
                  "$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тарвелла"; do
        [[ -d $folder ]] && { echo "$folder"; return 0; }
    done
    return 1
}
# The products installed under the name «Тарвелла», one a line, with their
# versions (read from an export: reg query prints in the console's code page).
products() {
    rm -f "$session/uninstall.reg"
    "$wine" reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
        "$(windows_path "$session/uninstall.reg")" /y >/dev/null 2>&1 || true
    [[ -f $session/uninstall.reg ]] || return 0
    iconv -f utf-16 -t utf-8 "$session/uninstall.reg" | tr -d '\r' | awk -F= '
        /^\[/ { if (named) print version; named = 0; version = "" }
        /^"DisplayName"=.*Тарвелла/ { named = 1 }
        /^"DisplayVersion"=/ { version = $2; gsub(/"/, "", version) }
        END { if (named) print version }'
}
installed_completely() {
    local file
    for file in bin/Tarvella.exe bin/TarvellaEditor.exe bin/tarvella-sbconvert.exe bin/platforms/qwindows.dll \
                bin/SDL2_mixer.dll share/tarvella/Default.sb share/tarvella/море.bmp translations/qtbase_ru.qm \
                share/fonts/LiberationSans-Regular.ttf; do
        [[ -f $installed/$file ]] || fail "$1: the package left out $file"
    done
    local menu
    menu=$(menu_folder) || fail "$1: no Start-menu folder «Тарвелла»"
    for entry in "Тарвелла" "Редактор вопросов Тарвелла"; do
        [[ -f $menu/$entry.lnk ]] || fail "$1: no Start-menu entry «$entry»"
    done
    "$wine" reg query 'HKCR\.sb' 2>/dev/null | grep -q Tarvella.Bank || fail "$1: .sb files are not given to the editor"
}

# --- The older build, silently.
msiexec /i "$(windows_path "$older")" /qn || fail "the silent install of the older build failed ($?)"
installed_completely "the older build"
[[ $(products) == 0.9.0 ]] || fail "installed products after the older build: $(products | tr '\n' ' ')"

# --- The game from its menu entry.
(cd "$WINEPREFIX" && "$wine" start /unix "$(menu_folder)/Тарвелла.lnk")
wait_for_window '^Тарвелла$' 60 >/dev/null || fail "the game's menu entry did not start it"
wait_until 30 question_line_empty || fail "the game's window was not drawn"
xdotool mousemove 957 516 click 1
wait_until 30 not running 'Tarvella.exe' || fail "«Выход» did not end the game"
documents=$(find "$drive/users" -mindepth 2 -maxdepth 2 -name Documents -not -path '*/Public/*' | head -n 1)
[[ -f $documents/Тарвелла/Default.sb ]] || fail "the game did not make Документы\\Тарвелла"

# --- This build over the older one, then over itself.
msiexec /i "$(windows_path "$package")" /qn || fail "the upgrade over the older build failed ($?)"
installed_completely "the upgrade"
version=$(basename "$package" .msi)
version=${version#Tarvella-}
version=${version%-win64}
[[ $(products) == "$version" ]] || fail "installed products after the upgrade: $(products | tr '\n' ' ')"
msiexec /i "$(windows_path "$package")" /qn || fail "installing this build over itself failed ($?)"
installed_completely "the install over itself"
[[ $(products) == "$version" ]] || fail "installed products after the install over itself: $(products | tr '\n' ' ')"

# --- The silent uninstall.
msiexec /x "$(windows_path "$package")" /qn || fail "the silent uninstall failed ($?)"
[[ ! -e $installed/bin/Tarvella.exe ]] || fail "the uninstall left the programs"
! menu_folder >/dev/null || fail "the uninstall left the Start-menu entries: $(ls "$(menu_folder)")"
! "$wine" reg query 'HKCR\Tarvella.Bank' >/dev/null 2>&1 || fail "the uninstall left the .sb file type"
[[ -z $(products) ]] || fail "the uninstall left the product registered: $(products)"
[[ -f $documents/Тарвелла/Default.sb ]] || fail "the uninstall touched the teacher's folder"
echo "MSI session passed"
