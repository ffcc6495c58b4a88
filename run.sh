#!/usr/bin/env bash
# Builds and starts the game with media/ as its working folder.
# ./run.sh editor starts the question editor instead.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/tools/deps.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: to run it headless, use: xvfb-run -a $0${1:+ $1} (xvfb-run is in the Debian package xvfb)" >&2
    exit 1
fi
install_missing "${build_packages[@]}"

cmake -S "$top" -B "$top/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/release" -j"$(nproc)" --target Tarvella TarvellaEditor

cd "$top/media"
case "${1:-game}" in
    editor) exec "$top/build/release/editor/TarvellaEditor" ;;
    *)      exec "$top/build/release/game/Tarvella" ;;
esac
