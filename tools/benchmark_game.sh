#!/usr/bin/env bash
# Measures the game's start-up to its first shown window under Xvfb, against an
# empty Qt window started the same way, and one "Снова" (200 pictures read and
# painted). An optimised build without sanitizers is made in build/bench
# (or in $TARVELLA_BENCH_BUILD).
# Usage: tools/benchmark_game.sh [rounds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-15}
build=${TARVELLA_BENCH_BUILD:-$top/build/bench}

if [[ "${INNER:-}" != 1 ]]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELLA_TESTS=ON \
          -DTARVELLA_SANITIZE=OFF >/dev/null
    cmake --build "$build" -j2 --target Tarvella empty_qt_window game_again_benchmark >/dev/null

    echo '== One "Снова" (offscreen)'
    QT_QPA_PLATFORM=offscreen "$build/tests/game/game_again_benchmark" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true

    echo "== Start-up to the first shown window under Xvfb, $rounds rounds each"
    export INNER=1 TARVELLA_BENCH_BUILD="$build"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$rounds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$top/media/." "$work/"
cd "$work"
export QT_QPA_PLATFORM=xcb
unset SDL_AUDIODRIVER # the real audio probe, as a player's machine runs it

# Microseconds from the start of the process until its window is mapped.
startup_us() {
    local program=$1 title=$2 t0 t1 pid
    t0=$(date +%s%N)
    "$program" >/dev/null 2>"$work/stderr.txt" &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$program ended early:" >&2; cat "$work/stderr.txt" >&2; exit 1; }
    done
    t1=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((t1 - t0) / 1000))
}

median_ms() { sort -n | awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; printf "%.1f", m / 1000}'; }

: >game.txt
: >empty.txt
# Warm the file cache, then alternate so both see the same machine.
startup_us "$build/game/Tarvella" '^Тарвелла$' >/dev/null
startup_us "$build/tests/game/empty_qt_window" '^Пустое окно$' >/dev/null
for _ in $(seq "$rounds"); do
    startup_us "$build/game/Tarvella" '^Тарвелла$' >>game.txt
    startup_us "$build/tests/game/empty_qt_window" '^Пустое окно$' >>empty.txt
done
game=$(median_ms <game.txt)
empty=$(median_ms <empty.txt)
echo "Tarvella:        median $game ms"
echo "empty Qt window: median $empty ms"
awk -v g="$game" -v e="$empty" 'BEGIN {printf "ratio:           %.2f\n", g / e}'
