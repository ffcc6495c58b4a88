#!/usr/bin/env bash
# Remakes every asset of the two programs from the scripts beside this one:
# cell pictures and sounds (media/), the statistics picture and the icons
# (game/resources/, editor/resources/), the default question bank and the
# pictures inside the help page.
# Needs ImageMagick, the Liberation fonts, python3, lame, cmake and a compiler.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/make_cell_pictures.sh"
"$here/make_sounds.py"
"$here/make_sea_scene.py"
"$here/make_icons.sh"
"$here/make_default_bank.sh" "$@"
"$here/embed_help_pictures.py"
