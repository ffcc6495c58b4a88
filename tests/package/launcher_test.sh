#!/usr/bin/env bash
# The launcher that shortcuts copied from earlier menu entries still start:
# on a fake installed tree it starts the program named from its own prefix,
# with the arguments given and in the folder it was started in, and refuses
# any other name. The programs prepare their working folder themselves
# (tests/workingfolder/).
# Usage: launcher_test.sh <configured tarvella-start> <libexecdir> <bindir>
set -u
launcher=$1 libexecdir=$2 bindir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

prefix="$work/пре фикс"
here=$prefix/$libexecdir/tarvella
mkdir -p "$here" "$prefix/$bindir" "$work/elsewhere"
start=$here/tarvella-start
cp "$launcher" "$start"
# Stand-ins for the programs: they note as what, where and with what they
# were started, and end with a status of their own.
for program in Tarvella TarvellaEditor; do
    cat >"$prefix/$bindir/$program" <<STANDIN
#!/bin/sh
printf '%s|%s|%s' "$program" "\$(pwd)" "\$*" >"$work/ran"
exit 3
STANDIN
    chmod +x "$prefix/$bindir/$program"
done
ran() { cat "$work/ran" 2>/dev/null; rm -f "$work/ran"; }

check() { # case "program|folder|arguments" command…: run from $work/elsewhere
    case=$1 expected=$2
    shift 2
    (cd "$work/elsewhere" && "$@") >/dev/null 2>&1
    status=$?
    [ "$status" -eq 3 ] || fail "exit status $status, not the program's"
    got=$(ran)
    [ "$got" = "$expected" ] || fail "expected \"$expected\", ran \"$got\""
}
check game        "Tarvella|$work/elsewhere|"                          "$start" Tarvella
check editor      "TarvellaEditor|$work/elsewhere|"                    "$start" TarvellaEditor
check arguments   "Tarvella|$work/elsewhere|-platform offscreen"       "$start" Tarvella -platform offscreen
check relative    "Tarvella|$here|"                                    sh -c 'cd "$1" && ./tarvella-start Tarvella' sh "$here"
check on-the-path "TarvellaEditor|$work/elsewhere|"                    env PATH="$here:$PATH" tarvella-start TarvellaEditor

case=unknown-program
for name in '' sh ../../bin/Tarvella; do
    "$start" $name >/dev/null 2>&1
    status=$?
    [ "$status" -eq 2 ] || fail "\"$name\" was not refused (status $status)"
    [ -z "$(ran)" ] || fail "\"$name\" started something"
done

[ "$failures" -eq 0 ] && echo "launcher OK"
[ "$failures" -eq 0 ]
