#!/usr/bin/env bash
# The menu entries' launcher on a fake installed tree: which folder it picks,
# what it copies there, and that it never replaces a file the user has.
# Usage: launcher_test.sh <configured tarvella-start> <libexecdir> <datadir> <bindir>
set -u
launcher=$1 libexecdir=$2 datadir=$3 bindir=$4
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

prefix=$work/prefix
mkdir -p "$prefix/$libexecdir/tarvella" "$prefix/$datadir/tarvella" "$prefix/$bindir"
cp "$launcher" "$prefix/$libexecdir/tarvella/tarvella-start"
start=$prefix/$libexecdir/tarvella/tarvella-start
shipped=$prefix/$datadir/tarvella
printf 'shipped bank' >"$shipped/Default.sb"
printf '<html>help</html>' >"$shipped/Help.html"
printf 'picture' >"$shipped/море.bmp"
# Stand-ins for the programs: they note where and as what they were started.
for program in Tarvella TarvellaEditor; do
    printf '#!/bin/sh\necho "%s $(pwd)" >"%s"\n' "$program" "$work/ran" >"$prefix/$bindir/$program"
    chmod +x "$prefix/$bindir/$program"
done

# Runs the launcher with a fresh home prepared by the named set-up.
run_case() {
    case=$1 program=$2 setup=$3 expected=$4
    home=$work/home-$case
    mkdir -p "$home"
    rm -f "$work/ran"
    (cd "$home" && eval "$setup")
    env -u XDG_CONFIG_HOME HOME="$home" "$start" "$program" >/dev/null 2>&1
    expected=${expected//\~/$home}
    expected=${expected//SHIPPED/$shipped}
    [ "$(cat "$work/ran" 2>/dev/null)" = "$program $expected" ] \
        || fail "expected \"$program $expected\", ran \"$(cat "$work/ran" 2>/dev/null)\""
}

documents='mkdir -p .config Документы && echo "XDG_DOCUMENTS_DIR=\"\$HOME/Документы\"" >.config/user-dirs.dirs'

run_case fresh-home     Tarvella       ':'                                   '~/Тарвелла'
run_case editor         TarvellaEditor ':'                                   '~/Тарвелла'
run_case documents      Tarvella       "$documents"                          '~/Документы/Тарвелла'
run_case documents-gone Tarvella       "${documents/mkdir -p .config Документы/mkdir -p .config}" '~/Тарвелла'
run_case documents-home Tarvella       'mkdir .config && echo "XDG_DOCUMENTS_DIR=\"\$HOME/\"" >.config/user-dirs.dirs' '~/Тарвелла'
run_case folder-in-use  Tarvella       "$documents && mkdir Тарвелла"        '~/Тарвелла'

case=every-file-copied
for file in Default.sb Help.html море.bmp; do
    cmp -s "$shipped/$file" "$work/home-fresh-home/Тарвелла/$file" || fail "$file not copied"
done

case=user-files-kept
run_case user-files-kept Tarvella 'mkdir Тарвелла && printf mine >Тарвелла/Default.sb && ln -s nowhere Тарвелла/Help.html' '~/Тарвелла'
folder=$work/home-user-files-kept/Тарвелла
[ "$(cat "$folder/Default.sb")" = mine ] || fail "the user's Default.sb was replaced"
[ "$(readlink "$folder/Help.html")" = nowhere ] || fail "the user's link was replaced"
cmp -s "$shipped/море.bmp" "$folder/море.bmp" || fail "a missing file was not copied"
ls -A "$folder" | grep -q '\.part$' && fail "a temporary copy was left"

# A home where no folder can be made (sysfs refuses even root): play from the shipped files.
if [ -d /sys/kernel ]; then
    case=no-folder
    rm -f "$work/ran"
    env -u XDG_CONFIG_HOME HOME=/sys/kernel "$start" Tarvella >/dev/null 2>&1
    [ "$(cat "$work/ran" 2>/dev/null)" = "Tarvella $shipped" ] || fail "ran \"$(cat "$work/ran" 2>/dev/null)\""
fi

case=unknown-program
rm -f "$work/ran"
HOME=$work/home-fresh-home "$start" sh -c true >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown program name was not refused"
[ -e "$work/ran" ] && fail "something was started"

[ "$failures" -eq 0 ] && echo "launcher OK"
[ "$failures" -eq 0 ]
