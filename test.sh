#!/usr/bin/env bash
# Builds everything with warnings as errors under AddressSanitizer and UBSan,
# and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/tools/deps.sh"
source "$top/tools/configure.sh"
install_missing "${build_packages[@]}" "${test_packages[@]}"

# TARVELLA_JOBS caps the parallel jobs on a machine shared with other builds.
jobs=${TARVELLA_JOBS:-$(nproc)}
# A compiler cache, where the machine has one, makes rebuilds of other trees cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The trees and settings of CMakePresets.json's "test" and "fuzz" presets.
build="$top/build/test"
configure_tree "$top" "$build" -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
      -DTARVELLA_TESTS=ON -DTARVELLA_SANITIZE=ON -DTARVELLA_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

# The fuzzers need clang's libFuzzer: a build of their own.
fuzz="$top/build/fuzz"
CXX=clang++ configure_tree "$top" "$fuzz" -DCMAKE_BUILD_TYPE=Debug -DTARVELLA_FUZZ=ON >/dev/null
cmake --build "$fuzz" -j"$jobs"
# Each fuzzer's fixed, short run over a copy of its seeds (tests/fuzz): a crash fails the run.
(cd "$top" && ctest --preset fuzz -j"$jobs")

# Every test, headless, in the environment CMakePresets.json gives them.
(cd "$top" && ctest --preset all -j"$jobs")

# The Windows build, where its dependency cache has been made (./windows.sh
# makes it once; it takes too long for every run): its tests under Wine and
# the installer's session.
source "$top/tools/win64/deps.sh"
if win64_cache_ready; then
    source "$top/tools/win64/project.sh"
    install_missing "${win64_packages[@]}" "${win64_session_packages[@]}"
    win64_russian_locale
    win64_build_project "$top" "$top/build/win64" -DTARVELLA_HOST_SBCONVERT="$build/sbconvert/tarvella-sbconvert"
    win64_test_project "$top/build/win64"
else
    echo "Windows build and its tests under Wine skipped: no dependency cache in $win64_cache (./windows.sh makes it once)"
fi

# The Linux packages' session in a bare Debian 12 root, where that root has
# been made (./linux-packages.sh makes it once), with the package test's tree.
source "$top/tools/linux/deps.sh"
if linux_root_ready; then
    "$top/linux-packages.sh" --tree "$build/package-release"
else
    echo "Linux packages' session in a bare Debian 12 root skipped: no root in $linux_root (./linux-packages.sh makes it once)"
fi
