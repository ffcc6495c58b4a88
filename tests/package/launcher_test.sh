#!/usr/bin/env bash
# The menu entries' launcher on a fake installed tree: which folder it picks,
# what it copies there and when it replaces a copy, that two starts at once
# both find a whole folder, and what it does where the folder cannot be filled.
# Usage: launcher_test.sh <configured tarvella-start> <libexecdir> <datadir> <bindir>
set -u
launcher=$1 libexecdir=$2 datadir=$3 bindir=$4
# In memory where there is room: the launcher syncs every copy.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

# An installed tree under a prefix of its own; prints the launcher's path.
make_prefix() { # prefix
    mkdir -p "$1/$libexecdir/tarvella" "$1/$datadir/tarvella" "$1/$bindir"
    cp "$launcher" "$1/$libexecdir/tarvella/tarvella-start"
    # Stand-ins for the programs: they note where and as what they were
    # started, the launcher's notice, and whether the folder was whole.
    for program in Tarvella TarvellaEditor; do
        cat >"$1/$bindir/$program" <<EOF
#!/bin/sh
echo "$program \$(pwd)" >"$work/ran"
printf '%s' "\${TARVELLA_START_NOTICE:-}" >"$work/notice"
if [ -n "\${CHECK_WHOLE:-}" ]; then
    sha256sum -c --quiet --status "\$CHECK_WHOLE" && echo whole || echo broken
fi >>"$work/folders"
EOF
        chmod +x "$1/$bindir/$program"
    done
    echo "$1/$libexecdir/tarvella/tarvella-start"
}

prefix=$work/prefix
start=$(make_prefix "$prefix")
shipped=$prefix/$datadir/tarvella
umask 022
printf 'shipped bank' >"$shipped/Default.sb"
chmod 0755 "$shipped/Default.sb" # a copy still gets the usual mode of a new file
printf '<html>help</html>' >"$shipped/Help.html"
printf 'picture' >"$shipped/море.bmp"
(cd "$shipped" && sha256sum -- *) >"$work/shipped.sums"

ran() { cat "$work/ran" 2>/dev/null; }

# Runs the launcher as a user whose home holds nothing but what the set-up
# made; a launcher that hung on what it found there is cut off.
launch() { # home program
    rm -f "$work/ran" "$work/notice"
    env -u XDG_CONFIG_HOME -u TARVELLA_START_NOTICE HOME="$1" timeout 20 "$start" "$2" >/dev/null 2>&1
}

run_case() {
    case=$1 program=$2 setup=$3 expected=$4
    home=$work/home-$case
    mkdir -p "$home"
    (cd "$home" && eval "$setup")
    launch "$home" "$program"
    expected=${expected//\~/$home}
    [ "$(ran)" = "$program $expected" ] || fail "expected \"$program $expected\", ran \"$(ran)\""
    [ ! -s "$work/notice" ] || fail "a notice where the folder was filled: $(cat "$work/notice")"
}

dirs_file() { # the user-dirs.dirs lines
    printf 'mkdir -p .config && printf %%s %q >.config/user-dirs.dirs' "$1"
}
documents='mkdir -p Документы && '$(dirs_file 'XDG_DOCUMENTS_DIR="$HOME/Документы"')

run_case fresh-home     Tarvella       ':'                                   '~/Тарвелла'
run_case editor         TarvellaEditor ':'                                   '~/Тарвелла'
run_case documents      Tarvella       "$documents"                          '~/Документы/Тарвелла'
run_case documents-gone Tarvella       "$(dirs_file 'XDG_DOCUMENTS_DIR="$HOME/Документы"')" '~/Тарвелла'
run_case documents-home Tarvella       "$(dirs_file 'XDG_DOCUMENTS_DIR="$HOME/"')" '~/Тарвелла'
run_case folder-in-use  Tarvella       "$documents && mkdir Тарвелла"        '~/Тарвелла'

# user-dirs.dirs is read as the desktop's library reads it, never run.
absolute=$work/absolute-documents
mkdir -p "$absolute"
run_case absolute-path  Tarvella "$(dirs_file "XDG_DOCUMENTS_DIR=\"$absolute\"")"   "$absolute/Тарвелла"
run_case last-line-wins Tarvella "mkdir -p Б && $(dirs_file $'XDG_DOCUMENTS_DIR="$HOME/А"\n# XDG_DOCUMENTS_DIR="$HOME/В"\n  XDG_DOCUMENTS_DIR = "$HOME/Б/"\n')" '~/Б/Тарвелла'
run_case escaped-quote  Tarvella "mkdir 'Мои \"доки\"' && $(dirs_file 'XDG_DOCUMENTS_DIR="$HOME/Мои \"доки\""')" '~/Мои "доки"/Тарвелла'
run_case relative-path  Tarvella "mkdir -p Документы && $(dirs_file 'XDG_DOCUMENTS_DIR="Документы"')" '~/Тарвелла'
attacks=0
for attack in '$(touch "$HOME/ran-by-dirs")' '`touch "$HOME/ran-by-dirs"`' \
              '$HOME/$(touch "$HOME/ran-by-dirs")' '"; touch "$HOME/ran-by-dirs"; "'; do
    name=run-nothing-$((++attacks))
    run_case "$name" Tarvella "$(dirs_file "XDG_DOCUMENTS_DIR=\"$attack\"")" '~/Тарвелла'
    [ ! -e "$work/home-$name/ran-by-dirs" ] || fail "user-dirs.dirs ran: $attack"
done
run_case endless-loop   Tarvella "$(dirs_file $'while :; do :; done\nXDG_DOCUMENTS_DIR="$HOME"\n')" '~/Тарвелла'
run_case dirs-is-a-fifo Tarvella 'mkdir .config && mkfifo .config/user-dirs.dirs' '~/Тарвелла'

case=every-file-copied
for file in Default.sb Help.html море.bmp; do
    cmp -s "$shipped/$file" "$work/home-fresh-home/Тарвелла/$file" || fail "$file not copied"
done
[ "$(stat -c %a "$work/home-fresh-home/Тарвелла/Default.sb")" = 644 ] || fail "a copy's mode is not the usual one"

case=user-files-kept
run_case user-files-kept Tarvella 'mkdir Тарвелла && printf mine >Тарвелла/Default.sb && ln -s nowhere Тарвелла/Help.html' '~/Тарвелла'
folder=$work/home-user-files-kept/Тарвелла
[ "$(cat "$folder/Default.sb")" = mine ] || fail "the user's Default.sb was replaced"
[ "$(readlink "$folder/Help.html")" = nowhere ] || fail "the user's link was replaced"
cmp -s "$shipped/море.bmp" "$folder/море.bmp" || fail "a missing file was not copied"

# Links planted where a copy could go: at the old temporary name, at the
# checksum list and in place of a copy. Nothing is written through them.
case=planted-links
printf 'not to be written' >"$work/victim"
run_case planted-links Tarvella "mkdir Тарвелла && ln -s '$work/victim' Тарвелла/Default.sb.part \
    && ln -s '$work/victim' Тарвелла/.tarvella-shipped && ln -s '$work/victim' Тарвелла/Help.html.part" '~/Тарвелла'
folder=$work/home-planted-links/Тарвелла
[ "$(cat "$work/victim")" = 'not to be written' ] || fail "a planted link was written through"
[ -L "$folder/Default.sb.part" ] || fail "a planted link was removed"
(cd "$folder" && sha256sum -c --quiet --status "$work/shipped.sums") || fail "the folder is not whole"

# A staging folder of a start killed an hour ago goes; one of a start now running stays.
case=killed-start
run_case killed-start Tarvella 'mkdir -p Тарвелла/.tarvella-start-killed Тарвелла/.tarvella-start-running \
    && touch Тарвелла/.tarvella-start-killed/Default.sb && touch -d "2 hours ago" Тарвелла/.tarvella-start-killed' '~/Тарвелла'
[ ! -e "$work/home-killed-start/Тарвелла/.tarvella-start-killed" ] || fail "a killed start's staging folder stayed"
[ -d "$work/home-killed-start/Тарвелла/.tarvella-start-running" ] || fail "a running start's staging folder went"
rm -r "$work/home-killed-start/Тарвелла/.tarvella-start-running"

case=nothing-left-behind
for folder in "$work"/home-*/Тарвелла; do
    ls -A "$folder" | grep -E '^\.tarvella-start-|\.part$' | grep -vxF -e Default.sb.part -e Help.html.part \
        && fail "left in $folder"
done

# Two starts at the same moment, many times over: each program finds every
# file whole when it starts. Many files give the two starts many chances to meet.
case=two-starts-at-once
race=$work/race
race_start=$(make_prefix "$race")
for n in $(seq 40); do
    printf 'file %s' "$n" >"$race/$datadir/tarvella/file-$n.bmp"
done
(cd "$race/$datadir/tarvella" && sha256sum -- *) >"$work/race.sums"
rm -f "$work/folders"
for round in $(seq 20); do
    home=$work/twice-$round
    mkdir -p "$home"
    for program in Tarvella TarvellaEditor; do
        env -u XDG_CONFIG_HOME HOME="$home" CHECK_WHOLE="$work/race.sums" timeout 20 "$race_start" "$program" \
            >/dev/null 2>&1 &
    done
    wait
    ls -A "$home/Тарвелла" | grep -q '^\.tarvella-start-' && fail "round $round left its staging folder"
    rm -rf "$home"
done
[ "$(grep -c '^whole$' "$work/folders")" -eq 40 ] || fail "$(sort "$work/folders" | uniq -c | tr '\n' ' ')"

# A newer package: a copy the user never changed follows it; a copy the user
# changed, replaced or added is never touched.
#   file | before the first start | the user, after it | expected after the upgrade
upgrade_cases=(
    'unchanged.html|                          |                          |new'
    'changed.html  |                          |printf mine >F            |mine'
    'deleted.bmp   |                          |rm F                      |new'
    'linked.bmp    |                          |rm F && ln -s elsewhere F |link elsewhere'
    'theirs.sb     |printf theirs >F          |                          |theirs'
    'same.sb       |printf old-same.sb >F     |                          |new'
    'touched.sb    |                          |printf old-touched.sb >F  |new'
    'added.sb      |                          |printf added >F           |added'
    'later.html    |                          |                          |new'
)
case=upgrade
up=$work/upgrade
up_start=$(make_prefix "$up")
up_shipped=$up/$datadir/tarvella
home=$work/home-upgrade
folder=$home/Тарвелла
mkdir -p "$folder"
field() { local f; IFS='|' read -ra f <<<"$1"; f=${f[$2]}; f=${f#"${f%%[![:space:]]*}"}; echo "${f%"${f##*[![:space:]]}"}"; }
for row in "${upgrade_cases[@]}"; do
    file=$(field "$row" 0)
    [ "$file" = added.sb ] || [ "$file" = later.html ] || printf 'old-%s' "$file" >"$up_shipped/$file"
    before=$(field "$row" 1)
    [ -z "$before" ] || (cd "$folder" && F=$file && eval "${before//F/\"\$F\"}")
done
env -u XDG_CONFIG_HOME HOME="$home" timeout 20 "$up_start" Tarvella >/dev/null 2>&1
for row in "${upgrade_cases[@]}"; do
    file=$(field "$row" 0) after=$(field "$row" 2)
    [ -z "$after" ] || (cd "$folder" && F=$file && eval "${after//F/\"\$F\"}")
    [ "$file" = added.sb ] || printf 'new-%s' "$file" >"$up_shipped/$file"
done
env -u XDG_CONFIG_HOME HOME="$home" timeout 20 "$up_start" Tarvella >/dev/null 2>&1
for row in "${upgrade_cases[@]}"; do
    case=upgrade-$(field "$row" 0)
    file=$(field "$row" 0) expected=$(field "$row" 3)
    if [ "$expected" = new ]; then
        expected=new-$file
    fi
    if [ -L "$folder/$file" ]; then
        got="link $(readlink "$folder/$file")"
    else
        got=$(cat "$folder/$file" 2>/dev/null)
    fi
    [ "$got" = "$expected" ] || fail "expected \"$expected\", found \"$got\""
done
case=upgrade-twice
# A third start changes nothing, and the user's change survives every start.
printf 'mine again' >"$folder/unchanged.html"
env -u XDG_CONFIG_HOME HOME="$home" timeout 20 "$up_start" Tarvella >/dev/null 2>&1
[ "$(cat "$folder/unchanged.html")" = 'mine again' ] || fail "a copy changed after the upgrade was replaced"

# Where the folder cannot be filled, the program starts from the shipped
# files and the user is told why, in the box the programs show.
expect_fallback() { # home folder
    [ "$(ran)" = "Tarvella $shipped" ] || fail "ran \"$(ran)\""
    grep -qF "Не удалось подготовить папку «$2»" "$work/notice" || fail "notice: \"$(cat "$work/notice" 2>/dev/null)\""
}
if [ -d /sys/kernel ]; then
    # sysfs refuses new folders even to root.
    case=no-folder
    launch /sys/kernel Tarvella
    expect_fallback /sys/kernel /sys/kernel/Тарвелла
fi

# A tiny file system of its own in a private mount namespace (root, or a
# user namespace): too small for the shipped files, then large enough, then
# read-only. Without one, a full disk is simulated by a cp that stops halfway.
big=$work/big
big_start=$(make_prefix "$big")
big_shipped=$big/$datadir/tarvella
for file in Default.sb Help.html море.bmp ship.bmp w.bmp; do
    head -c 20000 /dev/urandom >"$big_shipped/$file"
done
(cd "$big_shipped" && sha256sum -- *) >"$work/big.sums"
small=$work/small
mkdir -p "$small"
cat >"$work/small-disk.sh" <<EOF
set -u
mount -t tmpfs -o size=48k tmpfs "$small" || exit 77
HOME="$small" "$big_start" Tarvella >/dev/null 2>&1
echo "full: \$(cat "$work/ran")" >"$work/small.log"
cp "$work/notice" "$work/small-notice"
ls -A "$small/Тарвелла" >"$work/small-left"
(cd "$small/Тарвелла" && for f in *; do grep -qF "  \$f" "$work/big.sums" && sha256sum "\$f"; done) >"$work/small-copies"
mount -o remount,size=1m "$small"
HOME="$small" CHECK_WHOLE="$work/big.sums" "$big_start" Tarvella >/dev/null 2>&1
echo "room: \$(cat "$work/ran") \$(tail -n 1 "$work/folders")" >>"$work/small.log"
cp "$work/notice" "$work/room-notice"
rm -f "$small/Тарвелла/Help.html"
mount -o remount,ro "$small"
HOME="$small" "$big_start" Tarvella >/dev/null 2>&1
echo "read-only: \$(cat "$work/ran")" >>"$work/small.log"
cp "$work/notice" "$work/ro-notice"
EOF
case=small-disk
unshare -m sh "$work/small-disk.sh" 2>/dev/null || unshare -rm sh "$work/small-disk.sh" 2>/dev/null
status=$?
big_shipped=$(cd "$big_shipped" && pwd)
if [ "$status" -eq 0 ]; then
    expected="full: Tarvella $big_shipped
room: Tarvella $small/Тарвелла whole
read-only: Tarvella $big_shipped"
    [ "$(cat "$work/small.log")" = "$expected" ] || fail "$(cat "$work/small.log")"
    grep -qF "Не удалось подготовить папку «$small/Тарвелла»: не все файлы удалось записать в неё — возможно, на диске нет места." \
        "$work/small-notice" || fail "no notice on a full disk: $(cat "$work/small-notice")"
    [ ! -s "$work/room-notice" ] || fail "a notice once there was room"
    grep -qF "Не удалось подготовить папку «$small/Тарвелла»: её нельзя создать или нет прав на запись в неё." "$work/ro-notice" \
        || fail "no notice on a read-only disk: $(cat "$work/ro-notice")"
    grep -q '^\.tarvella-start-' "$work/small-left" && fail "the full disk kept a staging folder"
    # Whatever the full disk took is whole.
    [ ! -s "$work/small-copies" ] || (cd "$big_shipped" && sha256sum -c --quiet --status "$work/small-copies") \
        || fail "a cut copy was left: $(cat "$work/small-copies")"
else
    echo "no private mount namespace here: a full disk is simulated"
    case=simulated-full-disk
    mkdir -p "$work/shim"
    cat >"$work/shim/cp" <<'EOF'
#!/bin/sh
# The disk fills during the second file: it is left cut short.
last=; for arg; do last=$arg; done
n=0
for arg; do
    case $arg in --|"$last") continue ;; esac
    n=$((n + 1))
    if [ $n -eq 2 ]; then head -c 100 "$arg" >"$last/$arg"; echo "cp: No space left on device" >&2; exit 1; fi
    cat "$arg" >"$last/$arg"
done
EOF
    chmod +x "$work/shim/cp"
    home=$work/home-full
    mkdir -p "$home"
    rm -f "$work/ran" "$work/notice"
    env -u XDG_CONFIG_HOME HOME="$home" PATH="$work/shim:$PATH" timeout 20 "$big_start" Tarvella >/dev/null 2>&1
    [ "$(ran)" = "Tarvella $big_shipped" ] || fail "ran \"$(ran)\""
    grep -qF "Не удалось подготовить папку «$home/Тарвелла»" "$work/notice" || fail "no notice"
    for f in "$home"/Тарвелла/*; do
        [ -e "$f" ] || continue
        cmp -s "$f" "$big_shipped/${f##*/}" || fail "a cut copy was left: $f"
    done
fi

case=unknown-program
rm -f "$work/ran"
HOME=$work/home-fresh-home "$start" sh -c true >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown program name was not refused"
[ -e "$work/ran" ] && fail "something was started"

[ "$failures" -eq 0 ] && echo "launcher OK"
[ "$failures" -eq 0 ]
