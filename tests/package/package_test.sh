#!/usr/bin/env bash
# Builds the Release package as the README tells users to (prefix /usr), has
# lintian check it, renders its manual pages, checks what it holds, unpacks it
# into a scratch root and, as a teacher with a fresh home, starts the game and
# the editor from their menu entries (teacher_session.sh).
# Usage: package_test.sh <source tree> <build folder for the package, kept between runs>
set -euo pipefail
source_dir=$1
release=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The README's build, warnings as errors like every test build; its folder is
# kept, so a second run only rebuilds what changed. Built just before, the
# tree need not be checked again by cpack's install step.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
source "$source_dir/tools/configure.sh"
{ configure_tree "$source_dir" "$release" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DTARVELLA_WERROR=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" \
  && cmake --build "$release" -j"$(nproc)"; } >"$work/build.log" 2>&1 \
    || { tail -n 60 "$work/build.log"; fail "the Release build"; }
(cd "$release" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)

# Every error and warning of lintian fails, and so does any word on hardening
# (bind-now and fortify are only information to it), but for these findings,
# each explained in the README.
allowed=(
    # No copy in the game has a size the compiler can check: gcc calls the
    # plain memcpy, though the game is built with fortify like the others.
    'hardening-no-fortify-functions [usr/bin/Tarvella]'
)
lintian --fail-on none --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian did not run"; }
findings=$(grep -E '^([EW]: |I: [^ ]+ hardening-)' "$work/lintian.log" | sed -E 's/^[EWI]: [^ ]+ //' \
           | grep -vxF -f <(printf '%s\n' "${allowed[@]}") || true)
[ -z "$findings" ] || { cat "$work/lintian.log"; fail "lintian: $findings"; }

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/files"
prefix=usr
grep -qxF "$prefix/bin/Tarvella" "$work/files" || fail "no /$prefix/bin/Tarvella in the package"
for f in bin/Tarvella bin/TarvellaEditor bin/tarvella-sbconvert \
         share/man/man1/Tarvella.1.gz share/man/man1/TarvellaEditor.1.gz share/man/man1/tarvella-sbconvert.1.gz \
         share/doc/tarvella/copyright share/doc/tarvella/changelog.gz \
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
# Not even a hint: one with two main categories shows the entry twice in some menus.
for entry in "$root/$prefix"/share/applications/*.desktop; do
    hints=$(desktop-file-validate "$entry" 2>&1) || fail "invalid desktop entry $entry: $hints"
    [ -z "$hints" ] || fail "$hints"
done

# Each manual page renders, without a word from groff.
for page in "$root/$prefix"/share/man/man1/*.1.gz; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/man.log" \
        || fail "man cannot render $(basename "$page")"
    [ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "groff warns on $(basename "$page")"; }
    grep -q '^NAME' "$work/page" || fail "$(basename "$page") renders without a NAME"
done

appstreamcli validate --no-net "$root/$prefix"/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "AppStream metadata does not validate"; }

# The menu entries start the programs themselves, and each picks and fills
# its working folder; paths are those of the scratch root.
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
cp "$(dirname "$0")"/../support/x_helpers.sh "$(dirname "$0")"/../support/desktop_session.sh "$work/tests/support/"
as_teacher=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$home"
    as_teacher=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_teacher[@]}" env -i PATH="$PATH" HOME="$home" LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    "$work/tests/support/desktop_session.sh" --no-wm 1024x768 \
    "$work/tests/package/teacher_session.sh" "$root/$prefix/share/tarvella" "$game" "$editor" \
    || fail "the teacher's session went wrong"
echo "package OK: $(basename "$deb")"
