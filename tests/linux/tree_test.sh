#!/usr/bin/env bash
# The self-contained Linux tree (tools/linux/bundle.sh), made from the Release
# package build: every binary, library and plugin imports only from the tree
# or the system list, by $ORIGIN run paths; the check itself sees a foreign
# import and a run path out of the tree planted in a copy; the game started
# from the tree on Xvfb maps Qt, its plugins and its Russian texts from the
# tree alone.
# Usage: tree_test.sh <source tree> <build folder for the package, kept between runs>
set -euo pipefail
source_dir=$1
release=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$source_dir/tools/configure.sh"
source "$source_dir/tools/linux/deps.sh"
source "$source_dir/tools/linux/bundle.sh"

# The package test's own build (the same settings, so one tree serves both).
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
{ configure_tree "$source_dir" "$release" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DTARVELLA_WERROR=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" \
  && cmake --build "$release" -j"${TARVELLA_JOBS:-$(nproc)}"; } >"$work/build.log" 2>&1 \
    || { tail -n 60 "$work/build.log"; fail "the Release build"; }
if ! linux_build_sdl; then
    # No way to Debian's source packages from here (a closed network): said, not failed.
    if [[ ! -d $linux_cache/src/sdl2 || ! -d $linux_cache/src/sdl2-mixer ]]; then
        echo "skipped: Debian's SDL2 sources could not be fetched for the tree"
        exit 77
    fi
    fail "SDL2 and its mixer for the tree"
fi
linux_bundle "$source_dir" "$release" "$work/stage" >"$work/bundle.log" 2>&1 \
    || { cat "$work/bundle.log"; fail "the tree could not be made"; }
tree="$work/stage/opt/tarvella"
list="$source_dir/packaging/linux/system-libraries.txt"

foreign=$(linux_foreign_imports "$tree" "$list")
[[ -z $foreign ]] || fail "the tree takes from outside what the system list does not name:"$'\n'"$foreign"
for file in bin/Tarvella bin/TarvellaEditor bin/tarvella-sbconvert bin/qt.conf \
            lib/libQt6Widgets.so.6 lib/libSDL2_mixer-2.0.so.0 lib/libSDL2-2.0.so.0 lib/libzip.so.4 \
            plugins/platforms/libqxcb.so plugins/printsupport/libcupsprintersupport.so \
            translations/qtbase_ru.qm share/tarvella/Default.sb share/doc/tarvella/copyright; do
    [[ -e $tree/$file ]] || fail "the tree lacks $file"
done
# Debian's mixer would import FluidSynth, Wayland and PulseAudio: the tree's is its own.
[[ $(readelf -d "$tree/lib/libSDL2_mixer-2.0.so.0" | grep -c '(NEEDED)') -le 3 ]] \
    || fail "the tree's mixer imports more than SDL2 and glibc"

# The check sees what it is there for, in a copy of the tree.
cp -a "$tree" "$work/planted"
patchelf --add-needed libmysterious.so.1 "$work/planted/bin/tarvella-sbconvert"
patchelf --set-rpath /usr/lib/x86_64-linux-gnu "$work/planted/lib/libzip.so.4"
planted=$(linux_foreign_imports "$work/planted" "$list")
grep -qx 'bin/tarvella-sbconvert imports libmysterious.so.1 from outside the tree' <<<"$planted" \
    || fail "the check misses a foreign import: $planted"
grep -qx 'lib/libzip.so.4 searches /usr/lib/x86_64-linux-gnu' <<<"$planted" \
    || fail "the check misses a run path out of the tree: $planted"

# The game from the tree, as a teacher with a fresh home: every Qt library,
# plugin and translation it maps lies in the tree, though the system has its own.
mkdir "$work/home"
cat >"$work/mapped.sh" <<'SCRIPT'
#!/usr/bin/env bash
source "$1/tests/support/x_helpers.sh"
"$2" 2>/dev/null &
pid=$!
wait_for_window '^Тарвелла$' 60 >/dev/null || fail "no game window from the tree"
grep -oE '/[^ ]*(libQt6|/plugins/|\.qm$)[^ ]*' "/proc/$pid/maps" | sort -u
kill "$pid"
wait "$pid" 2>/dev/null || true
SCRIPT
chmod 755 "$work/mapped.sh"
env -i PATH="$PATH" HOME="$work/home" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    "$source_dir/tests/support/desktop_session.sh" --no-wm 1024x768 \
    "$work/mapped.sh" "$source_dir" "$tree/bin/Tarvella" >"$work/mapped" || fail "the game did not start from the tree"
grep -q "^$tree/plugins/platforms/libqxcb.so$" "$work/mapped" || fail "the game did not map the tree's X11 plugin: $(cat "$work/mapped")"
grep -q "^$tree/translations/qtbase_ru.qm$" "$work/mapped" \
    || fail "the game did not read Qt's Russian texts from the tree: $(cat "$work/mapped")"
outside=$(grep -v "^$tree/" "$work/mapped" || true)
[[ -z $outside ]] || fail "the game from the tree mapped Qt from outside it: $outside"
echo "tree OK: $(find "$tree/lib" -type f | wc -l) libraries, $(du -sm "$tree" | cut -f1) MB, nothing from outside the system list"
