#!/usr/bin/env bash
# Builds the self-contained Linux programs (/opt/tarvella, with their own Qt,
# SDL2 and libzip) and from them the three packages in build/linux: a .deb
# for Astra Linux and other Debian 12 systems, an .rpm for ALT and RED OS,
# and a portable .tar.gz; checks the tree's imports and the packages with
# lintian and rpmlint; then, in a bare Debian 12 root made once outside the
# checkout (debootstrap, see the README for its time and size), installs
# each and plays a teacher's session with it.
#   ./linux-packages.sh               build, check, test in the bare root
#   ./linux-packages.sh --no-tests    build and check only
#   ./linux-packages.sh --tree DIR    take this Release tree (prefix /usr) instead of build/linux/release
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/tools/deps.sh"
source "$top/tools/configure.sh"
source "$top/tools/linux/deps.sh"
source "$top/tools/linux/bundle.sh"
source "$top/tools/linux/packages.sh"

tests=1 tree="$top/build/linux/release"
while [[ $# -gt 0 ]]; do
    case $1 in
    --no-tests) tests=0; shift ;;
    --tree) tree=$(realpath "$2"); shift 2 ;;
    *) echo "usage: $0 [--no-tests] [--tree DIR]" >&2; exit 2 ;;
    esac
done
fail() { echo "FAIL: $*" >&2; exit 1; }

install_missing "${build_packages[@]}" "${linux_packages[@]}"
((tests)) && install_missing "${linux_root_packages[@]}"
jobs=${TARVELLA_JOBS:-$(nproc)}

# The Release build of the Debian package, warnings as errors (the package
# test's settings, so its tree serves both).
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
configure_tree "$top" "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTARVELLA_WERROR=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" >/dev/null
cmake --build "$tree" -j"$jobs" >/dev/null
linux_build_sdl

out="$top/build/linux"
stage="$out/stage"
linux_bundle "$top" "$tree" "$stage"
foreign=$(linux_foreign_imports "$stage/opt/tarvella" "$top/packaging/linux/system-libraries.txt")
[[ -z $foreign ]] || fail "the tree takes from outside what the system list does not name:"$'\n'"$foreign"

rm -f "$out"/*.deb "$out"/*.rpm "$out"/*.tar.gz
deb=$(linux_deb "$stage" "$out" "$tree")
rpm=$(linux_rpm "$stage" "$out" "$tree")
tarball=$(linux_tarball "$stage" "$out" "$tree")
depends=$(dpkg-deb -f "$deb" Depends)
! grep -qiE 'qt|sdl|libzip' <<<"$depends" || fail "the .deb depends on a library the tree carries: $depends"
findings=$(linux_lint_deb "$deb")
[[ -z $findings ]] || fail "lintian on $(basename "$deb"):"$'\n'"$findings"
errors=$(linux_lint_rpm "$rpm" "$top")
[[ -z $errors ]] || fail "rpmlint on $(basename "$rpm"):"$'\n'"$errors"

if ((tests)); then
    linux_make_root
    "$top/tests/linux/root_session.sh" "$linux_root" "$deb" "$rpm" "$tarball" "$out/screenshots"
fi
echo "Linux packages (.deb for Astra and Debian 12, .rpm for ALT and RED OS, portable archive):"
ls -l "$deb" "$rpm" "$tarball" | awk '{print "  " $NF " (" int($5 / 1048576 + 0.5) " MB)"}'
