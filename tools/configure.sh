# Configures a build tree only when it lacks the settings given; sourced by test.sh and the package test.
# A configured tree re-runs cmake by itself when a CMakeLists.txt changes, so
# a second run with nothing changed goes straight to the build.
# Usage: configure_tree <source folder> <build folder> [-DNAME=VALUE ...]
configure_tree() {
    local source=$1 build=$2 setting name current
    shift 2
    local cache="$build/CMakeCache.txt"
    if [[ -f $cache && ( -f $build/Makefile || -f $build/build.ninja ) ]] \
        && grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$source" "$cache"; then
        for setting in "$@"; do
            name=${setting#-D}
            name=${name%%=*}
            current=$(sed -n "s/^${name}:[A-Z]*=//p" "$cache" | head -n 1)
            [[ $current == "${setting#*=}" ]] || { cmake -S "$source" -B "$build" "$@"; return; }
        done
        return 0
    fi
    cmake -S "$source" -B "$build" "$@"
}
