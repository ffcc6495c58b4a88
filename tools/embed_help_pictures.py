#!/usr/bin/env python3
"""Puts the cell pictures into media/Help.html as data URIs.

Every <img ... data-picture="NAME" src="..."> gets the picture media/NAME,
converted to PNG, as its src, so the page shows them wherever it is copied.
Run it after the cell pictures change. Needs ImageMagick.
"""

import base64
import os
import re
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MEDIA = os.path.join(ROOT, "media")
HELP = os.path.join(MEDIA, "Help.html")

IMG = re.compile(r'(<img\b[^>]*\bdata-picture="([^"]+)"[^>]*\bsrc=")([^"]*)(")')


def png_data_uri(name):
    png = subprocess.run(
        ["convert", os.path.join(MEDIA, name), "-strip",
         "-define", "png:exclude-chunks=date,time", "png:-"],
        check=True, stdout=subprocess.PIPE).stdout
    return "data:image/png;base64," + base64.b64encode(png).decode("ascii")


def main():
    with open(HELP, encoding="utf-8") as f:
        page = f.read()
    page, count = IMG.subn(lambda m: m.group(1) + png_data_uri(m.group(2)) + m.group(4), page)
    with open(HELP, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)
    print(f"{count} pictures embedded in {HELP}")


if __name__ == "__main__":
    main()
