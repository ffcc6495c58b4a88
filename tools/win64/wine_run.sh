#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, with the DLLs and Qt plugins
# of the dependency cache on its path: the tests' cross-compiling emulator.
# Usage: wine_run.sh <dependency prefix> <program.exe> [arguments...]
set -euo pipefail
prefix=$1
shift
cache=$(dirname "$prefix")
export WINEPREFIX=${TARVELLA_WINEPREFIX:-$cache/wine-tests}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Mono or Gecko: nothing here needs them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$prefix/bin;$runtime;/usr/x86_64-w64-mingw32/lib"
# Wine hands a program the QT_ variables given with a WINE prefix.
export WINEQT_PLUGIN_PATH=$prefix/plugins
wine=/usr/lib/wine/wine64
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)

# The prefix is made once, by one run: tests start many at a time.
if [[ ! -f $WINEPREFIX/.made ]]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [[ ! -f $WINEPREFIX/.made ]]; then
        "$wine" wineboot --init >/dev/null 2>&1 || true
        "$(dirname "$wine")/wineserver" -w 2>/dev/null || wineserver -w 2>/dev/null || true
        touch "$WINEPREFIX/.made"
    fi
    exec 9>&-
fi
# Many short programs one after another: a server that lingers is not
# shutting down just as the next one connects. Where one runs, this one
# leaves at once.
wineserver=$(dirname "$wine")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || echo true)
"$wineserver" -p30 2>/dev/null || true

# A test program always prints a first line (Google Test's filter or list).
# One that Wine ended before it (under a heavy load a start can die so) runs
# once more; any other failure, or that one twice, stands. Both streams are
# kept apart, as test discovery reads stdout.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
"$wine" "$@" >"$out" 2>"$err" || status=$?
cat "$out"
cat "$err" >&2
# Wine's own lines: "wine: ...", "wine client error:...", "wineserver: ...", "0024:err:...".
program_spoke() {
    cat "$out" "$err" | grep -v -E '^(wine: |wine client error|wineserver: |[0-9a-f]{4}:(err|fixme|warn|trace):)' \
        | grep -q '[^[:space:]]'
}
is_test=0
for argument in "$@"; do
    [[ $argument == --gtest_* ]] && is_test=1
done
if ((status != 0 && is_test)) && ! program_spoke; then
    echo "wine_run.sh: Wine ended the program (exit code $status) before its first line; it runs once more" >&2
    rm -f "$out" "$err"
    exec "$wine" "$@"
fi
exit "$status"
