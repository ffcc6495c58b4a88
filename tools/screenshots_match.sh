#!/usr/bin/env bash
# Pictures of a whole match for a person to look at: the game on the fixed
# test fleet under a window manager on virtual 1024 x 768 and 1920 x 1080
# screens, photographed at each moment a class sees (a question, the hints,
# a wrong and a right answer, "Снова" asking, the open dialog, the last
# question, the statistics, the match's record and its printed page, the end
# of the match, answers too long for a third of the row, the sound turned
# off, equal points decided by hits).
# Usage: tools/screenshots_match.sh <build folder> [output folder]
#   (default output: <build folder>/match-screens/<size>/NN-moment.png)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
out=${2:-$build/match-screens}
cmake --build "$build" --target game_match_screens >/dev/null
for size in 1024x768 1920x1080; do
    rm -rf "${out:?}/$size"
    QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$top/tests/support/desktop_session.sh" --panel 0 "$size" \
        "$build/tests/game/game_match_screens" "$top/media" "$out/$size"
    # The record's printed page beside the screens (poppler-utils).
    if command -v pdftoppm >/dev/null && [ -f "$out/$size/record.pdf" ]; then
        pdftoppm -png -r 80 "$out/$size/record.pdf" "$out/$size/record-page"
    fi
done
