#!/usr/bin/env bash
# Builds tarvella-sbconvert and remakes media/Default.sb from its table tools/Default.tsv.
# Usage: make_default_bank.sh [build folder]   (default: build/tools)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$top/build/tools}"

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target sbconvert >/dev/null
"$build/sbconvert/tarvella-sbconvert" to-sb "$top/tools/Default.tsv" "$top/media/Default.sb"
