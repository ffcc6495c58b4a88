#!/usr/bin/env bash
# Draws the programs' icons as PNG with transparency:
#   game/resources/tarvella.png      the game's icon, 64 x 64
#   editor/resources/briefcase.png   the editor's window icon, 32 x 32
#   editor/resources/arrow-*.png     the blue arrows of the two navigation buttons, 24 x 18
#   editor/resources/menu-*.png      the six 32 x 32 menu pictures
#   packaging/icons/*.png            both programs' 128 x 128 desktop icons
#   packaging/icons/*.ico            the same for Windows, 16 to 128 pixels
# Each is drawn eight times larger and scaled down for smooth edges.
# Needs ImageMagick and the Liberation fonts.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
game="$top/game/resources"
editor="$top/editor/resources"
package="$top/packaging/icons"
mkdir -p "$package"
bold=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
serif=/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shrink SRC WxH DST: scale a large drawing down to its final size.
shrink() {
    convert "$1" -filter Lanczos -resize "$2"! -strip PNG32:"$3"
}

# Briefcase: brown leather body, darker handle and edges, a brass clasp.
convert -size 256x256 xc:none \
    -fill none -stroke '#4a2a0e' -strokewidth 20 \
    -draw "roundrectangle 88,28 168,92 18,18" \
    -fill '#8b5a2b' -stroke '#4a2a0e' -strokewidth 10 \
    -draw "roundrectangle 16,72 240,232 22,22" \
    -stroke '#5e3715' -strokewidth 8 -draw "line 22,132 234,132" \
    -stroke '#4a2a0e' -strokewidth 6 -fill '#e0b040' \
    -draw "roundrectangle 108,114 148,154 6,6" \
    "$tmp/briefcase.png"
shrink "$tmp/briefcase.png" 32x32 "$editor/briefcase.png"
shrink "$tmp/briefcase.png" 128x128 "$package/tarvella-editor.png"

# Arrows: a fat blue arrow with a darker rim, pointing right; the left one
# is its mirror image.
convert -size 192x144 xc:none \
    -fill '#2f7de1' -stroke '#0d3f8a' -strokewidth 10 \
    -draw "polygon 12,48 104,48 104,10 182,72 104,134 104,96 12,96" \
    "$tmp/arrow-right.png"
shrink "$tmp/arrow-right.png" 24x18 "$editor/arrow-right.png"
convert "$tmp/arrow-right.png" -flop "$tmp/arrow-left.png"
shrink "$tmp/arrow-left.png" 24x18 "$editor/arrow-left.png"

# Floppy disk: dark blue case, metal shutter with its slot, white label.
convert -size 256x256 xc:none \
    -fill '#24478a' -stroke '#122650' -strokewidth 10 \
    -draw "polygon 20,20 206,20 236,50 236,236 20,236" \
    -stroke none -fill '#c9ced6' -draw "rectangle 64,20 184,96" \
    -fill '#24478a' -draw "rectangle 140,34 166,84" \
    -fill '#ffffff' -stroke '#9aa4b4' -strokewidth 4 -draw "rectangle 48,140 208,228" \
    -stroke '#c04040' -strokewidth 6 -draw "line 62,162 194,162" \
    -stroke '#8a94a8' -strokewidth 5 -draw "line 62,188 194,188" -draw "line 62,210 194,210" \
    "$tmp/save.png"
shrink "$tmp/save.png" 32x32 "$editor/menu-save.png"

# Information sign: a white "i" on a blue disc.
convert -size 256x256 xc:none \
    -fill '#1f6fd1' -stroke '#0c3d80' -strokewidth 10 -draw "circle 128,128 128,10" \
    -stroke none -fill '#ffffff' \
    -draw "circle 128,68 128,88" \
    -draw "roundrectangle 108,108 148,212 8,8" \
    -draw "rectangle 92,108 148,126" -draw "rectangle 92,196 164,212" \
    "$tmp/info.png"
shrink "$tmp/info.png" 32x32 "$editor/menu-info.png"

# Yellow folder: a darker back with its tab, a lighter front leaning on it.
convert -size 256x256 xc:none \
    -fill '#d9a21b' -stroke '#8a6108' -strokewidth 8 \
    -draw "polygon 14,40 96,40 116,64 236,64 236,224 14,224" \
    -fill '#fbe7a8' -stroke none -draw "rectangle 34,82 220,140" \
    -fill '#ffd54a' -stroke '#8a6108' -strokewidth 8 \
    -draw "polygon 14,224 46,110 250,110 236,224" \
    "$tmp/open.png"
shrink "$tmp/open.png" 32x32 "$editor/menu-open.png"

# Second information sign, road-sign style: a white "i" on a blue square.
convert -size 256x256 xc:none \
    -fill '#1a5fb4' -stroke '#ffffff' -strokewidth 12 \
    -draw "roundrectangle 14,14 242,242 30,30" \
    -fill none -stroke '#0c3d80' -strokewidth 6 \
    -draw "roundrectangle 8,8 248,248 34,34" \
    -fill '#ffffff' -stroke none \
    -font "$serif" -pointsize 220 -gravity center -annotate +0+8 'i' \
    "$tmp/info2.png"
shrink "$tmp/info2.png" 32x32 "$editor/menu-info2.png"

# Question mark: a bold blue "?" on a white disc with a blue rim.
convert -size 256x256 xc:none \
    -fill '#ffffff' -stroke '#1f6fd1' -strokewidth 16 -draw "circle 128,128 128,12" \
    -fill '#1f6fd1' -stroke none \
    -font "$bold" -pointsize 200 -gravity center -annotate +0+8 '?' \
    "$tmp/help.png"
shrink "$tmp/help.png" 32x32 "$editor/menu-help.png"

# No-entry sign: a red disc with a white bar.
convert -size 256x256 xc:none \
    -fill '#d7261e' -stroke '#8c120c' -strokewidth 10 -draw "circle 128,128 128,10" \
    -fill '#ffffff' -stroke none -draw "roundrectangle 44,104 212,152 8,8" \
    "$tmp/exit.png"
shrink "$tmp/exit.png" 32x32 "$editor/menu-exit.png"

# Game icon: a corner of a sea board with a sailing ship, and a yellow
# question badge.
convert -size 512x512 xc:none \
    -fill '#1f5fa3' -stroke '#0c2f5c' -strokewidth 16 \
    -draw "roundrectangle 16,16 496,496 64,64" \
    -fill none -stroke '#5f9ad6' -strokewidth 6 \
    -draw "line 176,24 176,488" -draw "line 336,24 336,488" \
    -draw "line 24,176 488,176" -draw "line 24,336 488,336" \
    -stroke none -fill '#f2f2f2' \
    -draw "polygon 236,372 236,120 108,352" \
    -draw "polygon 264,372 264,150 380,352" \
    -fill '#3a2a1e' -stroke '#1a1108' -strokewidth 8 \
    -draw "polygon 72,384 440,384 392,448 120,448" \
    -fill none -stroke '#1a1108' -strokewidth 10 -draw "line 250,112 250,384" \
    -fill '#ffd21f' -stroke '#8a6a00' -strokewidth 10 -draw "circle 400,112 400,28" \
    -fill '#1a2a5a' -stroke none \
    -font "$bold" -pointsize 150 -annotate +356+164 '?' \
    "$tmp/tarvella.png"
shrink "$tmp/tarvella.png" 64x64 "$game/tarvella.png"
shrink "$tmp/tarvella.png" 128x128 "$package/tarvella.png"

# Windows takes each size it shows from one .ico file.
for icon in tarvella tarvella-editor; do
    convert "$package/$icon.png" -define icon:auto-resize=128,64,48,32,24,16 "$package/$icon.ico"
done

echo "Icons written to $game, $editor and $package"
