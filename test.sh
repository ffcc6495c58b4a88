#!/usr/bin/env bash
# Builds everything with warnings as errors under AddressSanitizer and UBSan,
# and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/tools/deps.sh"
install_missing "${build_packages[@]}" "${test_packages[@]}"

jobs=$(nproc)
build="$top/build/test"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
      -DTARVELLA_TESTS=ON -DTARVELLA_SANITIZE=ON -DTARVELLA_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

# The bank file reader's fuzzer needs clang's libFuzzer: a build of its own.
fuzz="$top/build/fuzz"
CXX=clang++ cmake -S "$top" -B "$fuzz" -DCMAKE_BUILD_TYPE=Debug -DTARVELLA_FUZZ=ON >/dev/null
cmake --build "$fuzz" -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TARVELLA_FUZZ_DIR="$fuzz"
cd "$build"
ctest --output-on-failure -j"$jobs"
