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
exec "$wine" "$@"
