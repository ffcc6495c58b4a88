#!/usr/bin/env bash
# Draws the four cell pictures of the game into media/: 37 x 37, 24-bit
# Windows BMP, so that each sits inside the 41 x 41 face of a cell button.
# Each is drawn eight times larger and scaled down for smooth edges.
# Needs ImageMagick.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out="${1:-$top/media}"
mkdir -p "$out"

big=296   # 37 x 8
final=37

# Writes the drawing on stdin's canvas as a plain 24-bit BMP (no alpha, no
# colour table, classic 40-byte header) that every bitmap reader accepts.
save_bmp() {
    local src=$1 dst=$2
    convert "$src" -filter Lanczos -resize ${final}x${final}! \
        -alpha off -type TrueColor -define bmp:format=bmp3 BMP3:"$dst"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A sine ripple as polyline points (ImageMagick 6 closes stroked bezier
# paths, so curves are drawn as short straight pieces).
ripple() {
    local y=$1
    awk -v y="$y" 'BEGIN { for (x = 40; x <= 256; x += 8)
        printf "%d,%d ", x, y + 22 * sin((x - 40) * 3.14159265 / 108) }'
}

# free.bmp: calm, unshot water: an even blue with two gentle ripples.
convert -size ${big}x${big} gradient:'#3b83c8-#1f5fa3' \
    -fill none -stroke '#a9d2f5' -strokewidth 18 \
    -draw "stroke-linecap round stroke-linejoin round polyline $(ripple 104)" \
    -draw "stroke-linecap round stroke-linejoin round polyline $(ripple 196)" \
    "$tmp/free.png"
save_bmp "$tmp/free.png" "$out/free.bmp"

# море.bmp: a miss: a white splash with its ring of ripples on darker water.
convert -size ${big}x${big} gradient:'#1d5594-#0f3766' \
    -fill none -stroke '#ffffff' -strokewidth 18 \
    -draw "ellipse 148,214 108,40 0,360" \
    -stroke none -fill '#ffffff' \
    -draw "path 'M 148,40 C 172,100 176,170 148,214 C 120,170 124,100 148,40 Z'" \
    -draw "path 'M 62,84 C 104,116 132,170 140,212 C 104,196 72,150 62,84 Z'" \
    -draw "path 'M 234,84 C 192,116 164,170 156,212 C 192,196 224,150 234,84 Z'" \
    -draw "circle 84,44 84,62" \
    -draw "circle 212,44 212,62" \
    -draw "circle 148,10 148,22" \
    "$tmp/sea.png"
save_bmp "$tmp/sea.png" "$out/море.bmp"

# ship.bmp: a burning hit: a dark hull with lit portholes on dark red water
# under a tall flame, red outside, orange and yellow inside.
convert -size ${big}x${big} gradient:'#4a0f0c-#1e0504' \
    -stroke none \
    -fill '#e3261b' \
    -draw "path 'M 148,14 C 196,70 250,110 240,180 C 234,222 200,242 148,242 C 96,242 62,222 56,180 C 46,120 92,96 104,40 C 124,76 130,90 138,104 C 140,70 140,44 148,14 Z'" \
    -fill '#ff8c1a' \
    -draw "path 'M 150,70 C 184,112 214,144 206,190 C 200,222 178,236 148,236 C 118,236 96,222 90,190 C 84,150 112,132 120,96 C 132,120 136,130 142,140 C 144,116 144,96 150,70 Z'" \
    -fill '#ffe34d' \
    -draw "path 'M 148,132 C 170,160 184,182 178,206 C 174,226 162,234 148,234 C 134,234 122,226 118,206 C 114,184 130,170 138,150 C 142,160 144,164 146,170 C 146,156 146,146 148,132 Z'" \
    -fill '#2e2e2e' -stroke '#000000' -strokewidth 6 \
    -draw "polygon 10,200 286,200 250,262 46,262" \
    -stroke none -fill '#ffb347' \
    -draw "circle 96,230 96,242" -draw "circle 148,230 148,242" -draw "circle 200,230 200,242" \
    -fill '#b8412a' -draw "rectangle 0,276 296,296" \
    "$tmp/ship.png"
save_bmp "$tmp/ship.png" "$out/ship.bmp"

# w.bmp: a hit answered right: a bold green tick on pale green.
convert -size ${big}x${big} gradient:'#eafbe3-#c4ecb6' \
    -fill none -stroke '#13861f' -strokewidth 16 \
    -draw "roundrectangle 12,12 284,284 40,40" \
    -stroke '#129a22' -strokewidth 52 \
    -draw "stroke-linecap round stroke-linejoin round polyline 62,152 122,214 236,84" \
    "$tmp/w.png"
save_bmp "$tmp/w.png" "$out/w.bmp"

echo "Cell pictures written to $out"
