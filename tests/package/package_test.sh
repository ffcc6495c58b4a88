#!/usr/bin/env bash
# Builds the Debian package, checks what it holds, unpacks it into a scratch
# root and starts the unpacked game from the folder its desktop entry names.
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
for f in bin/Tarvella bin/TarvellaEditor \
         share/tarvella/Default.sb share/tarvella/Help.html \
         share/tarvella/free.bmp share/tarvella/море.bmp share/tarvella/ship.bmp share/tarvella/w.bmp \
         share/tarvella/BLAM.wav share/tarvella/waves.wav share/tarvella/ex-phs-7.wav share/tarvella/waves.mp3 \
         share/applications/tarvella.desktop share/applications/tarvella-editor.desktop \
         share/icons/hicolor/128x128/apps/tarvella.png share/icons/hicolor/128x128/apps/tarvella-editor.png; do
    grep -qxF "$prefix/$f" "$work/files" || fail "package lacks $prefix/$f"
done

depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-liberation libqt6widgets6 libsdl2-mixer; do
    grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for entry in "$root/$prefix"/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "invalid desktop entry $entry"
done

entry="$root/$prefix/share/applications/tarvella.desktop"
folder=$(sed -n 's/^Path=//p' "$entry")
program=$(sed -n 's/^Exec=//p' "$entry")
[ -f "$root$folder/Default.sb" ] || fail "Path=$folder does not hold the media"

cd "$root$folder"
QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy \
    dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$(dirname "$0")/start_and_quit.sh" "$root$program" || fail "the unpacked game did not start and quit cleanly"
echo "package OK: $(basename "$deb")"
