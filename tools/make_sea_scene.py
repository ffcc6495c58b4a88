#!/usr/bin/env python3
"""Paints the statistics window's picture: an 800 x 488 night sea scene.

The top rows stay an even dark blue, since yellow and aqua 24 px bold texts
are drawn over them; the moon, stars and clouds keep below them. Positions
come from a seeded generator, so the picture is the same on every run.
Python computes the shapes, ImageMagick paints them and writes a progressive
JPEG. Usage: make_sea_scene.py [output.jpg]
"""

import math
import os
import random
import subprocess
import sys
import tempfile

W, H = 800, 488
HORIZON = 250
TEXT_BAND = 96          # rows kept plain for the texts
MOON = (612, 168, 30)   # centre x, centre y, radius


def stars(rng):
    lines = []
    for _ in range(70):
        x = rng.uniform(4, W - 4)
        y = rng.uniform(TEXT_BAND + 6, HORIZON - 30)
        if math.hypot(x - MOON[0], y - MOON[1]) < MOON[2] * 3:
            continue
        r = rng.choice((0.7, 0.9, 1.2))
        a = rng.uniform(0.35, 0.8)
        lines.append(f"fill rgba(235,240,255,{a:.2f}) circle {x:.1f},{y:.1f} {x + r:.1f},{y:.1f}")
    return lines


def far_coast():
    # Low hills on the left part of the horizon.
    pts = []
    for x in range(0, 330, 10):
        h = 10 + 9 * math.sin(x / 37.0) + 6 * math.sin(x / 13.0 + 1.0) - x / 40.0
        pts.append(f"{x},{HORIZON - max(h, 0):.1f}")
    pts += [f"330,{HORIZON}", f"0,{HORIZON}"]
    return ["fill #0a1836 stroke none polygon " + " ".join(pts)]


def sailing_ship():
    # A small schooner on the horizon, right of the coast.
    x, y = 430, HORIZON
    return [" ".join([
        "fill #07122a stroke none",
        f"polygon {x - 26},{y - 7} {x + 30},{y - 7} {x + 22},{y} {x - 20},{y}",
        f"polygon {x - 2},{y - 9} {x - 2},{y - 54} {x - 24},{y - 11}",
        f"polygon {x + 3},{y - 9} {x + 3},{y - 46} {x + 22},{y - 11}",
        f"stroke #07122a stroke-width 2 line {x},{y - 8} {x},{y - 58}",
    ])]


def sea_waves(rng):
    """Short light strokes; small and dense near the horizon, longer below."""
    lines = []
    y = HORIZON + 3.0
    while y < H:
        depth = (y - HORIZON) / (H - HORIZON)          # 0 at the horizon, 1 below
        step = 2.5 + 14.0 * depth
        for _ in range(int(10 + 10 * (1 - depth))):
            length = 8 + 70 * depth * rng.uniform(0.5, 1.2)
            x = rng.uniform(-20, W)
            lift = 1.5 + 5 * depth
            tone = rng.uniform(0.5, 0.9)
            r, g, b = int(60 * tone), int(110 * tone), int(170 * tone)
            width = 0.8 + 2.6 * depth
            lines.append(f"fill none stroke rgb({r},{g},{b}) stroke-width {width:.1f} "
                         f"polyline {x:.1f},{y:.1f} {x + length * 0.25:.1f},{y - lift * 0.8:.1f} "
                         f"{x + length * 0.5:.1f},{y - lift:.1f} {x + length * 0.75:.1f},{y - lift * 0.8:.1f} "
                         f"{x + length:.1f},{y:.1f}")
        y += step
    return lines


def moon_path(rng):
    """The moon's broken reflection on the water, widening towards us."""
    lines = []
    y = HORIZON + 4.0
    while y < H - 6:
        depth = (y - HORIZON) / (H - HORIZON)
        half = 10 + 60 * depth
        for _ in range(3):
            x = MOON[0] + rng.uniform(-half, half)
            length = rng.uniform(6, 14 + 40 * depth)
            fade = 1.0 - 0.75 * abs(x - MOON[0]) / half
            a = 0.85 * fade * (1.0 - 0.55 * depth)
            lines.append(f"fill none stroke rgba(245,235,190,{a:.2f}) stroke-width {1 + 2.2 * depth:.1f} "
                         f"line {x - length / 2:.1f},{y:.1f} {x + length / 2:.1f},{y:.1f}")
        y += 3 + 10 * depth
    return lines


def draw_args(primitives):
    # One -draw per primitive: ImageMagick's usual policy forbids reading
    # drawings from a file, and each primitive carries its own style.
    args = []
    for p in primitives:
        args += ["-draw", p]
    return args


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "game", "resources", "sea.jpg")
    rng = random.Random(4881)
    mx, my, mr = MOON
    with tempfile.TemporaryDirectory() as tmp:
        sky = draw_args(stars(rng) + far_coast() + sailing_ship())
        sea = draw_args(sea_waves(rng) + moon_path(rng))
        clouds = os.path.join(tmp, "clouds.png")
        # Soft clouds: blurred fractal noise, only between the text band and
        # the horizon, painted in a greyish blue.
        subprocess.run([
            "convert", "-size", f"{W}x{H}", "-seed", "77", "plasma:grey50-grey50",
            "-colorspace", "Gray", "-blur", "0x14", "-level", "52%,75%",
            "(", "-size", f"{W}x{H}", "xc:black",
            "-fill", "white", "-draw", f"rectangle 0,{TEXT_BAND + 30} {W},{HORIZON - 20}",
            "-blur", "0x18", ")",
            "-compose", "Multiply", "-composite",
            "-evaluate", "multiply", "0.6",
            clouds], check=True)
        subprocess.run([
            "convert", "-size", f"{W}x{H}", "xc:#06143a",
            # Sky: deep navy at the top, a little lighter at the horizon.
            "(", "-size", f"{W}x{HORIZON - TEXT_BAND}", f"gradient:#06143a-#1f4278", ")",
            "-geometry", f"+0+{TEXT_BAND}", "-composite",
            # Clouds.
            "(", "-size", f"{W}x{H}", "xc:#5d7397", clouds, "-alpha", "off",
            "-compose", "CopyOpacity", "-composite", ")",
            "-compose", "Over", "-geometry", "+0+0", "-composite",
            # Moon glow and moon.
            "(", "-size", f"{W}x{H}", "xc:none", "-fill", "rgba(255,246,210,0.55)",
            "-draw", f"circle {mx},{my} {mx + mr + 16},{my}", "-blur", "0x26", ")",
            "-composite",
            "-fill", "#f3eed6", "-draw", f"circle {mx},{my} {mx + mr},{my}",
            "-fill", "rgba(190,185,160,0.5)",
            "-draw", f"circle {mx - 9},{my - 6} {mx - 3},{my - 6}",
            "-draw", f"circle {mx + 10},{my + 9} {mx + 14},{my + 9}",
            *sky,
            # Sea: a bright line at the horizon, darkening towards us.
            "(", "-size", f"{W}x{H - HORIZON}", "gradient:#16386c-#030c22", ")",
            "-geometry", f"+0+{HORIZON}", "-composite",
            *sea,
            "-fill", "none", "-stroke", "rgba(120,150,200,0.5)", "-strokewidth", "1",
            "-draw", f"line 330,{HORIZON} {W},{HORIZON}",
            "-blur", "0x0.5",
            "-sampling-factor", "4:2:0", "-quality", "88", "-interlace", "Plane",
            "-strip", out], check=True)
    print("Sea scene written to " + out)


if __name__ == "__main__":
    main()
