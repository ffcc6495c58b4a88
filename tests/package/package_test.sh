#!/usr/bin/env bash
# Builds the Debian package, checks what it holds, unpacks it into a scratch
# root and, as a teacher with a fresh home, starts the game and the editor
# from their menu entries (teacher_session.sh).
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/files"
prefix=$(sed -n 's|/bin/Tarvella$||p' "$work/files")
[ -n "$prefix" ] || fail "no bin/Tarvella in the package"
for f in bin/Tarvella bin/TarvellaEditor bin/tarvella-sbconvert \
         share/tarvella/Default.sb share/tarvella/Help.html \
         share/tarvella/free.bmp share/tarvella/море.bmp share/tarvella/ship.bmp share/tarvella/w.bmp \
         share/tarvella/BLAM.wav share/tarvella/waves.wav share/tarvella/ex-phs-7.wav share/tarvella/waves.mp3 \
         share/applications/tarvella.desktop share/applications/tarvella-editor.desktop \
         share/icons/hicolor/128x128/apps/tarvella.png share/icons/hicolor/128x128/apps/tarvella-editor.png \
         libexec/tarvella/tarvella-start \
         share/metainfo/org.example.tarvella.metainfo.xml; do
    grep -qxF "$prefix/$f" "$work/files" || fail "package lacks $prefix/$f"
done

depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-liberation libqt6widgets6 libsdl2-mixer qt6-translations-l10n; do
    grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for entry in "$root/$prefix"/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "invalid desktop entry $entry"
done

appstreamcli validate --no-net "$root/$prefix"/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "AppStream metadata does not validate"; }

# The menu entries start the programs through the launcher, which picks the
# working folder itself; paths are those of the scratch root.
menu_command() {
    local entry="$root/$prefix/share/applications/$1.desktop"
    ! grep -q '^Path=' "$entry" || fail "$1.desktop still fixes the working folder"
    local exec
    exec=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$root${exec%% *}" ] || fail "$1.desktop runs ${exec%% *}, which the package lacks"
    echo "$root$exec"
}
game=$(menu_command tarvella)
editor=$(menu_command tarvella-editor)

# A teacher who is not root, with a home of nothing but itself.
home="$work/home"
mkdir "$home"
chmod 755 "$work"
# The scripts keep their places beside the shared helpers, where the teacher may read them.
mkdir -p "$work/tests/package" "$work/tests/support"
cp "$(dirname "$0")"/start_and_quit.sh "$(dirname "$0")"/teacher_session.sh "$work/tests/package/"
cp "$(dirname "$0")"/../support/x_helpers.sh "$work/tests/support/"
as_teacher=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$home"
    as_teacher=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_teacher[@]}" env -i PATH="$PATH" HOME="$home" LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
    "$work/tests/package/teacher_session.sh" "$root/$prefix/share/tarvella" "$game" "$editor" \
    || fail "the teacher's session went wrong"
echo "package OK: $(basename "$deb")"
