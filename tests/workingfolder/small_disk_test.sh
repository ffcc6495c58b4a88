#!/usr/bin/env bash
# The working folder on a tiny file system of its own, in a private mount
# namespace (as root, or in a user namespace): too small for the shipped
# files, then large enough, then read-only.
# Usage: small_disk_test.sh <working_folder_probe>
set -u
probe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shipped=$work/share/tarvella
mkdir -p "$shipped" "$work/small"
for file in Default.sb Help.html море.bmp ship.bmp w.bmp; do
    head -c 20000 /dev/urandom >"$shipped/$file"
done
(cd "$shipped" && sha256sum -- *) >"$work/shipped.sums"

cat >"$work/small-disk.sh" <<SCRIPT
set -u
small="$work/small"
folder="\$small/Тарвелла"
mount -t tmpfs -o size=48k tmpfs "\$small" || exit 77
# The probe prints the folder it would work in, then the notice.
"$probe" "$shipped" "\$small" >"$work/full.out"
ls -A "\$folder" >"$work/full-left"
(cd "\$folder" && for f in *; do grep -qF "  \$f" "$work/shipped.sums" && sha256sum "\$f"; done) >"$work/full-copies"
mount -o remount,size=1m "\$small"
"$probe" "$shipped" "\$small" >"$work/room.out"
(cd "\$folder" && sha256sum -c --quiet --status "$work/shipped.sums") && echo whole >"$work/room-whole"
rm -f "\$folder/Help.html"
mount -o remount,ro "\$small"
"$probe" "$shipped" "\$small" >"$work/ro.out"
SCRIPT
unshare -m sh "$work/small-disk.sh" 2>/dev/null || unshare -rm sh "$work/small-disk.sh" 2>/dev/null
status=$?
if [ "$status" -ne 0 ]; then
    echo "no private mount namespace here (status $status)"
    exit 77
fi

failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }
folder=$work/small/Тарвелла
notice() { # file reason: the probe worked with the shipped files and gave this reason
    [ "$(head -n 1 "$1")" = "$shipped" ] || fail "works in \"$(head -n 1 "$1")\""
    grep -qF "Не удалось подготовить папку «$folder»: $2." "$1" || fail "notice: $(tail -n +2 "$1")"
}

case=full-disk
notice "$work/full.out" "не все файлы удалось записать в неё — возможно, на диске нет места"
grep -q '^\.tarvella-start-' "$work/full-left" && fail "a staging folder was left"
# Whatever the full disk took is whole.
[ ! -s "$work/full-copies" ] || (cd "$shipped" && sha256sum -c --quiet --status "$work/full-copies") \
    || fail "a cut copy was left: $(cat "$work/full-copies")"

case=room-again
[ "$(cat "$work/room.out")" = "$folder" ] || fail "$(cat "$work/room.out")"
[ -f "$work/room-whole" ] || fail "the folder is not whole once there is room"

case=read-only
notice "$work/ro.out" "её нельзя создать или нет прав на запись в неё"

[ "$failures" -eq 0 ] && echo "small disk OK"
[ "$failures" -eq 0 ]
