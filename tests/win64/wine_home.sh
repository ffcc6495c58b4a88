# A fresh Wine prefix in a home of its own, for the sessions that install the
# Windows build; sourced once the desktop session runs.

# $session: a scratch folder, removed at exit once Wine is stopped; HOME and
# WINEPREFIX in it (Wine links the Windows user's folders to the Unix home),
# and $wine and $wineserver to run.
new_wine_home() {
    session=$(mktemp -d)
    export HOME=$session/home WINEPREFIX=$session/wine
    mkdir -p "$HOME"
    unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wine=/usr/lib/wine/wine64
    [[ -x $wine ]] || wine=$(command -v wine64)
    wineserver="$(dirname "$wine")/wineserver"
    [[ -x $wineserver ]] || wineserver=$(command -v wineserver)
    trap end_wine_home EXIT
}

end_wine_home() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$session"
}

# Makes the prefix and waits until Wine is done with it.
boot_wine_prefix() {
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
}
