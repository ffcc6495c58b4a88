#!/usr/bin/env bash
# The installed game on a school PC set to English (a Latin code page), with
# none of the build machine's fonts (Windows has no Liberation Sans), on a
# screen of the given size:
#  - the silent install; the game started from its Russian Start-menu entry;
#  - the game laid out in the fonts it ships (a screenshot to look at);
#  - «Открыть»: Qt's Russian dialog, two thirds of the screen each way (at
#    least 980 × 580), centred, as on Linux: checked by its window's geometry;
#  - «Выход» ends the game.
# Usage: english_session.sh <installer.exe> <screenshot folder> WIDTHxHEIGHT
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_helpers.sh"
source "$here/wine_home.sh"
require_tools xdotool xwininfo import Xvfb openbox dbus-run-session fc-list
trap 'echo "FAIL at line $LINENO: $BASH_COMMAND" >&2' ERR
installer=$1 shots=$2 size=$3
width=${size%x*} height=${size#*x}
fail_context=$size

if [[ -z ${TARVELLA_ON_DESKTOP:-} ]]; then
    export TARVELLA_ON_DESKTOP=1
    exec "$here/../support/desktop_session.sh" --panel 0 "$size" "$0" "$@"
fi

# An English system: the C locale gives Wine's prefix the Western code page.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
new_wine_home
# No font of the build machine reaches Wine: only Wine's own and the programs' own.
cat >"$session/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$session/fontconfig</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE=$session/fonts.conf
[[ -z $(fc-list) ]] || fail "the host's fonts are still visible: $(fc-list | head -n 3)"
mkdir -p "$shots"

boot_wine_prefix
"$wine" reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null | grep -q 1252 \
    || fail "the prefix is not on the Western code page: $("$wine" reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>&1)"

"$wine" "$installer" /S
"$wineserver" -w
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Тарвелла"
[[ -f $menu/Тарвелла.lnk ]] || fail "no Start-menu entry «Тарвелла»"

(cd "$WINEPREFIX" && "$wine" start /unix "$menu/Тарвелла.lnk")
wait_for_window '^Тарвелла$' 60 >/dev/null || fail "the game's menu entry did not start it on the Western code page"
sleep 2
import -window root "$shots/game-english-$size.png"

# Where the design's points are on this screen.
read -r scale origin < <(awk -v w="$width" -v h="$height" \
    'BEGIN { s = w / 1024 < h / 768 ? w / 1024 : h / 768; printf "%.10f %d\n", s, int((w - 1024 * s) / 2 + 0.5) }')
click_design() {
    xdotool mousemove "$(awk -v s="$scale" -v o="$origin" -v x="$1" 'BEGIN { print o + int(x * s + 0.5) }')" \
        "$(awk -v s="$scale" -v y="$2" 'BEGIN { print int(y * s + 0.5) }')" click 1
}

# --- «Открыть».
before=$(visible_windows)
click_design 956 468
dialog=
for _ in $(seq 300); do
    dialog=$(new_large_window "$before") && break
    sleep 0.1
done
[[ -n $dialog ]] || { import -window root "$shots/game-english-no-dialog-$size.png"; fail "«Открыть» showed no dialog"; }
sleep 2
import -window root "$shots/open-dialog-english-$size.png"
read -r x y w h < <(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
want_w=$((width * 2 / 3 > 980 ? width * 2 / 3 : (width < 980 ? width : 980)))
want_h=$((height * 2 / 3 > 580 ? height * 2 / 3 : (height < 580 ? height : 580)))
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }
near "$w" "$want_w" 2 && near "$h" "$want_h" 2 || fail "the open dialog is ${w}x$h, not ${want_w}x$want_h"
# Centred on the game's screen, give or take the window manager's frame and title bar.
near $((x + w / 2)) $((width / 2)) 16 && near $((y + h / 2)) $((height / 2)) 30 \
    || fail "the open dialog at $x,$y (${w}x$h) is not centred on the ${width}x$height screen"
xdotool key Escape
wait_until 30 not viewable "$dialog" || fail "Escape did not close the open dialog"

click_design 957 516
wait_until 30 not running 'Tarvella.exe' || fail "«Выход» did not end the game"
echo "English session at $size passed"
