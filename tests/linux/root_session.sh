#!/usr/bin/env bash
# The self-contained packages where no Qt, SDL or libzip is installed: in a
# throw-away copy of a bare Debian 12 root (debootstrap minbase) with the
# host's X socket bound in,
#  1. the .deb installs with apt and pulls in nothing but its declared
#     dependencies; its menu entries start the game and the editor on the
#     host's Xvfb as a teacher with a fresh home (tests/package/teacher_session.sh:
#     the working folder filled, a bank written in the editor, shots by
#     clicks until one shows it; tests/linux/shot_and_answer.sh: a question
#     answered by clicks), the converter reads that bank back byte for byte,
#     and screenshots of both programs at 1024 x 768 and 1920 x 1080
#     go to the screenshots folder;
#  2. the .rpm, installed into a scratch root with rpm --root --nodeps, and
#     its programs copied into the bare root in the .deb's place, the same;
#  3. the portable archive unpacked in a teacher's folder, the same.
# Runs as root (chroot, mounts). Usage:
#   root_session.sh <bare root> <.deb> <.rpm> <.tar.gz> <screenshots folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bare=$1 deb=$2 rpm=$3 tarball=$4 shots=$5
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $(id -u) == 0 ]] || fail "the session needs root for chroot and its mounts"

work=$(mktemp -d /tmp/tarvella-root.XXXXXX)
root="$work/root"
mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mkdir -p "$work/upper" "$work/scratch" "$root"
# The bare root stays as it was made: the session writes to a layer over it,
# or to a copy where no overlay can be mounted.
if mount -t overlay overlay -o "lowerdir=$bare,upperdir=$work/upper,workdir=$work/scratch" "$root" 2>/dev/null; then
    mounts+=("$root")
else
    cp -a "$bare/." "$root/"
fi
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount --bind /dev "$root/dev" && mounts+=("$root/dev")
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounts+=("$root/tmp/.X11-unix")
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

# A program run inside the root as a teacher (nobody) with a home there.
cat >"$work/as_teacher" <<SCRIPT
#!/bin/sh
exec chroot --userspec=65534:65534 "$root" env -i PATH=/usr/bin:/bin HOME="\$TEACHER_HOME" \\
    LC_ALL=C.UTF-8 DISPLAY="\$DISPLAY" DBUS_SESSION_BUS_ADDRESS="\${DBUS_SESSION_BUS_ADDRESS:-}" \\
    XDG_DATA_HOME="\$TEACHER_HOME/.local/share" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "\$@"
SCRIPT
chmod 755 "$work/as_teacher"

# A teacher's session with the programs at these paths inside the root, in
# a fresh home of its own. Usage: session <name> <shipped files> <game> <editor> <converter>
session() {
    local name=$1 shipped=$2 game=$3 editor=$4 converter=$5 home="/home/teacher-$1"
    mkdir -p "$root$home"
    chown 65534:65534 "$root$home"
    TEACHER_HOME=$home HOME=$root$home LC_ALL=C.UTF-8 \
        "$here/../support/desktop_session.sh" --no-wm 1024x768 \
        "$here/../package/teacher_session.sh" "$root$shipped" "$work/as_teacher $game" "$work/as_teacher $editor" \
        || fail "the teacher's session with the $name went wrong"
    # The session's last game kept its match; the next lesson starts a new one.
    rm "$root$home/.local/share/Tarvella/interrupted-match.txt" || fail "the $name's game kept no match"
    TEACHER_HOME=$home "$here/../support/desktop_session.sh" --no-wm 1024x768 \
        "$here/shot_and_answer.sh" "$work/as_teacher $game" "$shots/$name-answered-1024x768.png" \
        || fail "no shot and answer by clicks with the $name"
    # The converter, with libzip from the tree, reads the editor's bank back
    # into a table and writes it as the same bytes.
    local bank="$home/Тарвелла/Default.sb"
    TEACHER_HOME=$home "$work/as_teacher" "$converter" to-tsv "$bank" "$home/bank.tsv" >/dev/null \
        && TEACHER_HOME=$home "$work/as_teacher" "$converter" to-sb "$home/bank.tsv" "$home/again.sb" >/dev/null \
        || fail "the $name's converter cannot read the editor's bank"
    cmp "$root$bank" "$root$home/again.sb" || fail "the $name's converter changed the editor's bank"
    echo "$name: the teacher's session and the bank read back byte for byte"
}

mkdir -p "$shots"

# 1. The .deb, with apt, as on Astra.
cp "$deb" "$root/tmp/tarvella.deb"
{ in_root apt-get update -qq && in_root apt-get install -y -qq --no-install-recommends /tmp/tarvella.deb; } \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install $(basename "$deb") in the bare root"; }
installed=$(in_root dpkg-query -W -f '${Package}\n')
strays=$(grep -iE 'qt|sdl|libzip' <<<"$installed" || true)
[[ -z $strays ]] || fail "installing the .deb brought in: $strays"
exec_of() { sed -n 's/^Exec=//p' "$root/usr/share/applications/$1.desktop" | sed 's/ %[a-zA-Z]$//'; }
game=$(exec_of tarvella)
editor=$(exec_of tarvella-editor)
[[ -x $root/opt/tarvella/bin/Tarvella && -L $root$game ]] || fail "the menu entry runs $game, which is not a link into /opt/tarvella"
grep -q '^MimeType=application/x-tarvella-bank;' "$root/usr/share/applications/tarvella-editor.desktop" \
    && grep -q '<glob pattern="\*.sb"/>' "$root/usr/share/mime/packages/tarvella.xml" \
    || fail "the .deb does not open .sb files in the editor"
session deb /opt/tarvella/share/tarvella "$game" "$editor" /usr/bin/tarvella-sbconvert

# Screenshots of both programs from the root, for a person to look at.
for size in 1024x768 1920x1080; do
    mkdir -p "$root/home/teacher-shots-$size"
    chown 65534:65534 "$root/home/teacher-shots-$size"
    TEACHER_HOME=/home/teacher-shots-$size "$here/../support/desktop_session.sh" --panel 0 "$size" \
        "$here/root_screenshots.sh" "$work/as_teacher $game" "$work/as_teacher $editor" "$shots/$size" \
        || fail "no screenshots at $size"
done

# 2. The .rpm, installed as rpm would on ALT or RED OS, its files then in the
# .deb's place.
in_root apt-get purge -y -qq tarvella >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot remove the .deb"; }
[[ ! -e $root/opt/tarvella ]] || fail "purging the .deb left /opt/tarvella behind"
rpmroot="$work/rpmroot"
rpm --root "$rpmroot" --initdb
rpm --root "$rpmroot" -i --nodeps --nosignature "$rpm" >"$work/rpm.log" 2>&1 \
    || { cat "$work/rpm.log"; fail "rpm cannot install $(basename "$rpm")"; }
# (The purge took /opt too: no other package of the bare root owns it.)
mkdir -p "$root/opt"
cp -a "$rpmroot/opt/." "$root/opt/"
cp -a "$rpmroot/usr/." "$root/usr/"
game=$(exec_of tarvella)
editor=$(exec_of tarvella-editor)
session rpm /opt/tarvella/share/tarvella "$game" "$editor" /usr/bin/tarvella-sbconvert
rm -rf "$root/opt/tarvella" "$root/usr/bin/Tarvella" "$root/usr/bin/TarvellaEditor" "$root/usr/bin/tarvella-sbconvert"

# 3. The portable archive on a teacher's stick, nothing installed.
stick=/home/teacher-stick
mkdir -p "$root$stick"
tar -C "$root$stick" -xzf "$tarball"
chown -R 65534:65534 "$root$stick"
copy=$(find "$root$stick" -mindepth 1 -maxdepth 1 -type d)
copy=${copy#"$root"}
session portable "$copy/share/tarvella" "$copy/bin/Tarvella" "$copy/bin/TarvellaEditor" "$copy/bin/tarvella-sbconvert"
echo "bare Debian 12 root: the .deb, the .rpm and the portable archive each ran a teacher's session"
