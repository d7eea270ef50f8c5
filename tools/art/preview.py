#!/usr/bin/env python3
"""Rasterises SVG art into a folder and lays pictures out on a contact sheet.

preview.py OUT_DIR FILE.svg...   -> OUT_DIR/<name>.png for each file and OUT_DIR/sheet.png
Needs rsvg-convert (librsvg2-bin). Nothing here is part of the build.
"""

import os
import subprocess
import sys
import xml.etree.ElementTree as ET


def size_of(svg):
    root = ET.parse(svg).getroot()
    return float(root.get("width")), float(root.get("height"))


def main():
    out = sys.argv[1]
    files = sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    cells = []
    for fpath in files:
        name = os.path.splitext(os.path.basename(fpath))[0]
        png = os.path.join(out, name + ".png")
        subprocess.run(["rsvg-convert", "-o", png, fpath], check=True)
        cells.append((name, png, size_of(fpath)))
    # contact sheet: rows of pictures scaled to fit a 260 px cell
    cell = 260
    cols = 6
    rows = (len(cells) + cols - 1) // cols
    W, H = cols * cell, rows * (cell + 24)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">' % (W, H),
             '<rect width="100%" height="100%" fill="#C9C3BA"/>']
    for i, (name, png, (w, h)) in enumerate(cells):
        x0, y0 = (i % cols) * cell, (i // cols) * (cell + 24)
        k = min((cell - 12) / w, (cell - 12) / h, 1.0)
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#E8E3DC"/>' % (x0 + 3, y0 + 3, cell - 6, cell - 6))
        parts.append('<image x="%f" y="%f" width="%f" height="%f" xlink:href="%s"/>' % (
            x0 + (cell - w * k) / 2, y0 + (cell - h * k) / 2, w * k, h * k, os.path.basename(png)))
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="12" fill="#222">%s</text>' % (x0 + 4, y0 + cell + 14, name))
    parts.append("</svg>")
    sheet = os.path.join(out, "sheet.svg")
    with open(sheet, "w") as fh:
        fh.write("\n".join(parts))
    subprocess.run(["rsvg-convert", "-o", os.path.join(out, "sheet.png"), sheet], check=True)


if __name__ == "__main__":
    main()
