#!/usr/bin/env bash
# Measures the game against an empty Qt window started the same way, on a
# virtual X screen of its own with a window manager, inside a session bus as
# on a desktop:
#   - start-up to the mapped window (interleaved rounds, medians; also against
#     a window with one push button, which pays Qt's one-time style set-up),
#   - resident memory after start, CPU time and wake-ups over idle seconds,
#     without and with a sound server (PulseAudio on a null sink),
#   - quit: from "Выход" (the empty window: Alt+F4) until the process has ended,
#   - the time a cue takes to start on a closed output, and the first cue's,
#   - keeping the match: a miss with and without writing it, the write, the
#     look at the kept match at start-up and putting it back on the window,
# and offscreen, in-process: one "Снова", and the endurance run of
# "Открыть" → cancel → "Снова" with its memory after the first 100 rounds and
# at the end. An optimised build without sanitizers is made in build/bench
# (or in $TARVELLA_BENCH_BUILD).
# Usage: tools/benchmark_game.sh [--rounds N] [--screen WxH] [--idle-seconds S]
#                                [--endurance ROUNDS] [--skip-offscreen] [--game PROGRAM]
#                                [--compare PROGRAM]
# --compare times another build of the game's start-up in the same rounds
# (e.g. the self-contained one against the Debian package's).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tests/support/x_helpers.sh"
build=${TARVELLA_BENCH_BUILD:-$top/build/bench}
rounds=15 screen=1280x1024 idle=20 endurance=2000 offscreen=1 inner=0 game= compare=
while (($#)); do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --idle-seconds) idle=$2; shift 2 ;;
    --endurance) endurance=$2; shift 2 ;;
    --skip-offscreen) offscreen=0; shift ;;
    --game) game=$(realpath "$2"); shift 2 ;; # another build of the game, to compare
    --compare) compare=$(realpath "$2"); shift 2 ;;
    --inner) inner=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done

if ((!inner)); then
    source "$top/tools/deps.sh"
    install_missing "${bench_packages[@]}" openbox dbus-daemon xvfb xdotool x11-utils
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELLA_TESTS=ON \
          -DTARVELLA_SANITIZE=OFF "${launcher[@]}" >/dev/null
    cmake --build "$build" -j2 --target Tarvella empty_qt_window wait_for_map \
          game_again_benchmark game_endurance game_cue_benchmark game_kept_match_benchmark >/dev/null

    if ((offscreen)); then
        echo '== One "Снова" (offscreen)'
        QT_QPA_PLATFORM=offscreen "$build/tests/game/game_again_benchmark" --benchmark_repetitions=5 \
            --benchmark_report_aggregates_only=true
        echo '== Keeping the match: a miss without and with the write, the write, the start-up look, «Продолжить» (offscreen)'
        QT_QPA_PLATFORM=offscreen "$build/tests/game/game_kept_match_benchmark" --benchmark_repetitions=5 \
            --benchmark_report_aggregates_only=true 2> >(grep -v propagateSizeHints >&2)
        echo "== Endurance: \"Открыть\" → cancel → \"Снова\", $endurance rounds (offscreen)"
        QT_QPA_PLATFORM=offscreen "$build/tests/game/game_endurance" "$top/media" "$endurance" 100 \
            2> >(grep -v propagateSizeHints >&2)
    fi

    # A display of our own: the server picks a free number and tells it.
    session=$(mktemp -d)
    trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$session"' EXIT
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$session/display.txt" 2>"$session/xvfb.txt" &
    xvfb=$!
    for _ in $(seq 200); do
        display=$(head -n1 "$session/display.txt")
        [[ -n $display ]] && break
        sleep 0.05
    done
    [[ -n $display ]] || { cat "$session/xvfb.txt" >&2; exit 1; }
    echo "== On a virtual $screen screen (:$display) with openbox, in a session bus"
    # A home and runtime folder of the session's own, as a desktop login gives.
    mkdir -m 700 "$session/home" "$session/runtime"
    DISPLAY=:$display HOME=$session/home XDG_RUNTIME_DIR=$session/runtime TARVELLA_BENCH_BUILD=$build \
        dbus-run-session -- bash "$0" --inner --rounds "$rounds" --idle-seconds "$idle" ${game:+--game "$game"} ${compare:+--compare "$compare"}
    exit
fi

work=$(mktemp -d)
trap 'stop_background_jobs; rm -rf "$work"' EXIT
cp -r "$top/media/." "$work/"
cd "$work"
export QT_QPA_PLATFORM=xcb
unset SDL_AUDIODRIVER # the real audio probe, as a player's machine runs it
game=${game:-$build/game/Tarvella}
empty=$build/tests/game/empty_qt_window

start_openbox

# Starts a program with its arguments and sets $pid and $startup_us, the
# microseconds from its start until its first top-level window is mapped.
start() {
    local program=$1 t0 mapped
    shift
    coproc MAP { "$build/tests/game/wait_for_map"; }
    read -r -u "${MAP[0]}" ready
    [[ $ready == ready ]] || { echo "wait_for_map failed" >&2; exit 1; }
    t0=${EPOCHREALTIME/./}
    "$program" "$@" >/dev/null 2>"$work/stderr.txt" &
    pid=$!
    if ! read -r -t 30 -u "${MAP[0]}" mapped; then
        echo "$program showed no window:" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    fi
    wait "$MAP_PID" 2>/dev/null || true
    startup_us=$((mapped - t0))
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {printf "%.1f", NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# CPU nanoseconds and context switches (each one a wake-up) of all threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s + 0}'
}
resident_kb() { awk '/^VmRSS/ {print $2}' /proc/"$1"/status; }
threads() { ls /proc/"$1"/task | wc -l; }

echo "-- Start-up to the mapped window, $rounds interleaved rounds"
: >game.txt
: >empty.txt
: >button.txt
: >compare.txt
# Warm the file cache first.
for program in "$game" "$empty" ${compare:+"$compare"}; do start "$program"; stop; done
for _ in $(seq "$rounds"); do
    start "$game"; stop; echo "$startup_us" >>game.txt
    if [[ -n $compare ]]; then start "$compare"; stop; echo "$startup_us" >>compare.txt; fi
    start "$empty"; stop; echo "$startup_us" >>empty.txt
    start "$empty" --button; stop; echo "$startup_us" >>button.txt
done
g=$(median <game.txt) e=$(median <empty.txt) b=$(median <button.txt)
awk -v g="$g" -v e="$e" -v b="$b" 'BEGIN {
    printf "Tarvella %.1f ms, empty Qt window %.1f ms: %.2f×\n", g/1000, e/1000, g/e
    printf "(a Qt window with one push button %.1f ms: the game %.2f× that)\n", b/1000, g/b }'
if [[ -n $compare ]]; then
    c=$(median <compare.txt)
    awk -v g="$g" -v c="$c" -v name="$compare" 'BEGIN {
        printf "%s %.1f ms: %.2f× the game above\n", name, c/1000, c/g }'
fi

# Idle: memory after start, then CPU and wake-ups over $idle seconds, for the
# program and for the sound server if one runs.
idle_figures() {
    local name=$1 program=$2 server=${3:-} c0 c1 w0 w1 s0=0 s1=0
    start "$program"
    sleep 2 # let start-up settle
    local rss threads_now
    rss=$(resident_kb "$pid") threads_now=$(threads "$pid")
    c0=$(cpu_ns "$pid") w0=$(switches "$pid")
    [[ -n $server ]] && s0=$(cpu_ns "$server")
    sleep "$idle"
    c1=$(cpu_ns "$pid") w1=$(switches "$pid")
    [[ -n $server ]] && s1=$(cpu_ns "$server")
    awk -v name="$name" -v rss="$rss" -v threads="$threads_now" -v idle="$idle" -v cpu=$((c1 - c0)) \
        -v wakeups=$((w1 - w0)) -v server="$server" -v scpu=$((s1 - s0)) 'BEGIN {
        printf "%-16s RSS %6.1f MB, %2d threads; idle %ss: %6.1f ms CPU, %4d wake-ups (%.1f/s)",
               name, rss / 1024, threads, idle, cpu / 1e6, wakeups, wakeups / idle
        if (server != "") printf "; sound server %.1f ms CPU", scpu / 1e6 }'
    echo
    stop
}

# Microseconds from the key that ends the program until it has ended: the
# game's own Alt+В ("Выход", Alt+D in the Latin layout); the window manager
# closes the empty window. Both go through one xdotool run, whose own time is given below.
quit_us() {
    local program=$1 name t0 t1 key rc=0
    start "$program"
    sleep 1
    if [[ $program == "$game" ]]; then name='^Тарвелла$' key=alt+d; else name='^Пустое окно$' key=alt+F4; fi
    xdotool search --pid "$pid" --onlyvisible --name "$name" windowactivate --sync >/dev/null 2>&1 || true
    t0=${EPOCHREALTIME/./}
    xdotool key "$key"
    wait "$pid" || rc=$?
    t1=${EPOCHREALTIME/./}
    ((rc == 0)) || { echo "$program ended with code $rc" >&2; exit 1; }
    echo $((t1 - t0))
}

quit_figures() {
    local runs=7
    : >quit-game.txt
    : >quit-empty.txt
    for _ in $(seq "$runs"); do
        quit_us "$game" >>quit-game.txt
        quit_us "$empty" >>quit-empty.txt
    done
    for _ in $(seq "$runs"); do
        local t0=${EPOCHREALTIME/./}
        xdotool key shift
        echo $((${EPOCHREALTIME/./} - t0))
    done >xdotool.txt
    awk -v g="$(median <quit-game.txt)" -v e="$(median <quit-empty.txt)" -v x="$(median <xdotool.txt)" \
        'BEGIN {printf "quit, median of '"$runs"': Tarvella %.1f ms, empty Qt window %.1f ms (of which xdotool itself %.1f ms)\n",
                g / 1000, e / 1000, x / 1000}'
}

# The first cue loads the mixer and every cue opens the output: their cost.
# A press starts the load in the background, about 0.1 s before its click.
cues() {
    "$build/tests/game/game_cue_benchmark" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        2>&1 | grep -E '^(first cue|idle|Cue.*median)'
    "$build/tests/game/game_cue_benchmark" --head-start=100 --benchmark_filter=none 2>&1 | grep -E '^first cue'
}

echo "-- Idle and quit, no sound server"
idle_figures Tarvella "$game"
idle_figures "empty Qt window" "$empty"
quit_figures
cues

echo "-- Idle and quit, PulseAudio on a null sink"
pulseaudio --daemonize=no --exit-idle-time=-1 -n -L module-null-sink -L module-native-protocol-unix \
    >/dev/null 2>"$work/pulseaudio.txt" &
server=$!
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && break; sleep 0.05; done
[[ -S $XDG_RUNTIME_DIR/pulse/native ]] || { echo "PulseAudio did not start:" >&2; cat "$work/pulseaudio.txt" >&2; exit 1; }
idle_figures Tarvella "$game" "$server"
idle_figures "empty Qt window" "$empty" "$server"
quit_figures
cues
