#!/usr/bin/env bash
# Screenshots for the README: a match in progress and the statistics window,
# taken from the real game under a window manager on a virtual 1024 x 768
# screen (the design's own) and on a 1920 x 1080 one. Writes
# docs/game-match.png, docs/game-statistics.png and the same with -1920x1080.
# Usage: tools/screenshots_game.sh [path/to/Tarvella]   (default: builds build/bench)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [[ "${INNER:-}" != 1 ]]; then
    program=${1:-}
    if [[ -z $program ]]; then
        build="$top/build/bench"
        cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$build" -j2 --target Tarvella >/dev/null
        program="$build/game/Tarvella"
    fi
    export INNER=1
    for size in 1024x768 1920x1080; do
        "$top/tests/support/desktop_session.sh" --panel 0 "$size" bash "$0" "$(realpath "$program")" "$size"
    done
    exit 0
fi
program=$1 size=$2
width=${size%x*} height=${size#*x}
suffix=
[[ $size != 1024x768 ]] && suffix=-$size

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$top/media/." "$work/"
cd "$work"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
mkdir -p "$top/docs"

# The game lays its 1024 x 768 design out at this scale, centred across the screen.
read -r scale origin < <(awk -v w="$width" -v h="$height" \
    'BEGIN { s = w / 1024 < h / 768 ? w / 1024 : h / 768; printf "%.10f %d\n", s, int((w - 1024 * s) / 2 + 0.5) }')
sx() { awk -v s="$scale" -v o="$origin" -v x="$1" 'BEGIN { print o + int(x * s + 0.5) }'; }
sy() { awk -v s="$scale" -v y="$1" 'BEGIN { print int(y * s + 0.5) }'; }
click() { xdotool mousemove "$(sx "$1")" "$(sy "$2")" click 1; sleep 0.15; }
park_mouse() { xdotool mousemove $((width - 5)) $((height - 5)); }

"$program" 2>/dev/null &
pid=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Тарвелла$' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 0.5

visible_windows() { xdotool search --onlyvisible --name . 2>/dev/null | sort; }
question_line() { import -window root -crop "$(sx 600)x$(sy 30)+$(sx 120)+$(sy 558)" png:- | md5sum; }

# "Открыть", cancelled, makes "Снова" visible; "Снова" puts the free-water
# picture on every cell.
before=$(visible_windows)
click 956 468
dialog=
for _ in $(seq 50); do
    dialog=$(comm -13 <(echo "$before") <(visible_windows) | head -n1)
    [[ -n $dialog ]] && break
    sleep 0.1
done
[[ -n $dialog ]] || { echo "the file dialog did not open" >&2; kill "$pid"; exit 1; }
xdotool windowactivate --sync "$dialog" key Escape
sleep 0.3
click 956 172

# Both players shoot along a fixed path over their boards; only the board
# whose turn it is takes the click, and only once its question is answered.
# Stop once a question is on screen after a dozen shots.
empty_line=$(question_line)
shots=0
for step in 0 23 47 61 5 88 34 72 16 99 41 57 8 66 29 93 50 12 77 38 84 3 69 25 96 44 18 60 81 31; do
    row=$((step / 10 + 1)) column=$((step % 10 + 1))
    y=$((88 + 40 * row + 20))
    click $((40 * column + 20)) "$y"
    click $((456 + 40 * column + 20)) "$y"
    shots=$((shots + 1))
    if [[ $(question_line) != "$empty_line" ]]; then
        ((shots >= 12)) && break
        click 32 644  # the first variant's circle
        click 512 708 # "Стрелять"
    fi
done
click 32 644 # the first variant's circle
park_mouse
sleep 0.3
import -window root "$top/docs/game-match$suffix.png"

click 956 124 # "Счёт"
sleep 0.5
park_mouse
import -window root "$top/docs/game-statistics$suffix.png"

click 957 516 # "Выход"
wait "$pid" || true
echo "wrote docs/game-match$suffix.png and docs/game-statistics$suffix.png"
