#!/usr/bin/env bash
# Builds Tarvella for 64-bit Windows on this Debian machine and tests it under
# Wine: Qt, libzip and SDL2 from Debian's own sources, built once into a cache
# outside the checkout (see the README for how long), then
# the programs, their tests, the installers (NSIS .exe and Windows Installer
# .msi) and the portable .zip in build/win64.
#   ./windows.sh            build, test under Wine, pack
#   ./windows.sh --no-tests build and pack only
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/tools/deps.sh"
source "$top/tools/configure.sh"
source "$top/tools/win64/deps.sh"
source "$top/tools/win64/project.sh"
install_missing "${build_packages[@]}" "${win64_packages[@]}" "${win64_session_packages[@]}"
win64_russian_locale

win64_build_deps "$top/cmake/mingw-w64-x86_64.cmake"
# The Linux converter reads the banks the Windows programs write, and back.
cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/release" -j"${TARVELLA_JOBS:-$(nproc)}" --target sbconvert
build="$top/build/win64"
win64_build_project "$top" "$build" -DTARVELLA_HOST_SBCONVERT="$top/build/release/sbconvert/tarvella-sbconvert"
[[ ${1:-} == --no-tests ]] || win64_test_project "$build"
if [[ ${1:-} == --no-tests ]]; then
    (cd "$build" && cpack -G "NSIS;ZIP" >/dev/null)
    "$top/tools/win64/make_msi.sh" "$build" >/dev/null
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "Windows installers and portable copy:" "$build"/Tarvella-"$version"-win64.{exe,msi,zip}
