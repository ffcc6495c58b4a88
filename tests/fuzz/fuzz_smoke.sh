#!/usr/bin/env bash
# A fixed, short run of one fuzzer over a fresh copy of its seed corpus: a crash fails the test.
# Usage: fuzz_smoke.sh <fuzzer> <seed corpus> <work folder> [libFuzzer options...]
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3
shift 3
rm -rf "$work" && mkdir -p "$work" && cp -r "$seeds" "$work/corpus"
"$fuzzer" -seed=1 "$@" -artifact_prefix="$work/" "$work/corpus" 2>"$work/fuzz.log" \
    || { tail -n 40 "$work/fuzz.log"; echo "$(basename "$fuzzer") failed"; exit 1; }
tail -n 1 "$work/fuzz.log"
