#!/usr/bin/env bash
# Builds everything with warnings as errors under AddressSanitizer and UBSan,
# and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/tools/deps.sh"
source "$top/tools/configure.sh"
install_missing "${build_packages[@]}" "${test_packages[@]}"

jobs=$(nproc)
# A compiler cache, where the machine has one, makes rebuilds of other trees cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build="$top/build/test"
configure_tree "$top" "$build" -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
      -DTARVELLA_TESTS=ON -DTARVELLA_SANITIZE=ON -DTARVELLA_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

# The fuzzers need clang's libFuzzer: a build of their own.
fuzz="$top/build/fuzz"
CXX=clang++ configure_tree "$top" "$fuzz" -DCMAKE_BUILD_TYPE=Debug -DTARVELLA_FUZZ=ON >/dev/null
cmake --build "$fuzz" -j"$jobs"
# A fixed, short run over a copy of the seed corpus: a crash fails the command.
rm -rf "$fuzz/corpus" && cp -r "$top/tests/fuzz/corpus" "$fuzz/corpus"
"$fuzz/tests/fuzz/bankfile_fuzzer" -runs=20000 -seed=1 -max_len=11600 \
    -artifact_prefix="$fuzz/" "$fuzz/corpus" 2>"$fuzz/fuzz.log" \
    || { tail -n 40 "$fuzz/fuzz.log"; echo "bankfile_fuzzer failed"; exit 1; }
tail -n 1 "$fuzz/fuzz.log"
# Banks through their table and back, from the same seeds.
rm -rf "$fuzz/roundtrip-corpus" && cp -r "$top/tests/fuzz/corpus" "$fuzz/roundtrip-corpus"
"$fuzz/tests/fuzz/tableroundtrip_fuzzer" -runs=3000 -seed=1 -max_len=11600 \
    -artifact_prefix="$fuzz/roundtrip-" "$fuzz/roundtrip-corpus" 2>"$fuzz/roundtrip-fuzz.log" \
    || { tail -n 40 "$fuzz/roundtrip-fuzz.log"; echo "tableroundtrip_fuzzer failed"; exit 1; }
tail -n 1 "$fuzz/roundtrip-fuzz.log"
# The table reader's fuzzer, likewise: its seeds hold deep nesting, large
# repeats and 40 valid rows of each format. The memory limit leaves room for
# the sanitizers' own (their quarantine of freed memory kept small); no single
# allocation may pass the readers' 256 MB.
rm -rf "$fuzz/table-corpus" && cp -r "$top/tests/fuzz/table-corpus" "$fuzz/table-corpus"
ASAN_OPTIONS=quarantine_size_mb=32 "$fuzz/tests/fuzz/tablefile_fuzzer" -runs=1000 -seed=1 -max_len=1048576 -timeout=20 \
    -rss_limit_mb=512 -malloc_limit_mb=256 -dict="$top/tests/fuzz/tablefile.dict" \
    -artifact_prefix="$fuzz/table-" "$fuzz/table-corpus" 2>"$fuzz/table-fuzz.log" \
    || { tail -n 40 "$fuzz/table-fuzz.log"; echo "tablefile_fuzzer failed"; exit 1; }
tail -n 1 "$fuzz/table-fuzz.log"
# The kept match's reader: its seeds are kept files whole and without their
# checksum line, which the fuzzer writes right so that mutations reach every
# field's check.
rm -rf "$fuzz/kept-corpus" && cp -r "$top/tests/fuzz/kept-corpus" "$fuzz/kept-corpus"
"$fuzz/tests/fuzz/keptmatch_fuzzer" -runs=20000 -seed=1 -max_len=20000 \
    -artifact_prefix="$fuzz/kept-" "$fuzz/kept-corpus" 2>"$fuzz/kept-fuzz.log" \
    || { tail -n 40 "$fuzz/kept-fuzz.log"; echo "keptmatch_fuzzer failed"; exit 1; }
tail -n 1 "$fuzz/kept-fuzz.log"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j"$jobs"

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
