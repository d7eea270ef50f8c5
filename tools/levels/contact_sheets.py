#!/usr/bin/env python3
"""Contact sheets of the levels for review: per level its first frame and
frames along its solution, and one overview of every level's first frame.

contact_sheets.py LEVELRUN OUT_DIR [--levels 1,2,6] [--frames 6] [-- LEVELRUN OPTIONS...]

Plays each level that the dictionary holds with levelrun (its solution from
assets/levels/solutions when there is one, otherwise no input for 10 seconds)
and writes OUT_DIR/level<NN>.png and OUT_DIR/levels.png. Needs rsvg-convert.
"""

import base64
import glob
import json
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check as CHECK  # noqa: E402

SOLUTIONS = os.path.join(CHECK.ROOT, "assets", "levels", "solutions")
CELL_W, CELL_H, LABEL = 341, 192, 22


def script_frames(path):
    """How many frames a script takes (a tap two, a key one, a drag its moves and two)."""
    frames = 0
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.split()
            if not w or w[0].startswith("#"):
                continue
            if w[0] == "wait":
                frames += int(w[1])
            elif w[0] in ("tap", "tap_leaf"):
                frames += 2
            elif w[0] == "drag":
                frames += int(w[5]) + 2
            elif w[0] == "key":
                frames += 1
    return frames


def data_uri(png):
    with open(png, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def sheet(cells, cols, out_png, title=None):
    """cells: (png, label); laid out in rows at a quarter of the screen's size."""
    rows = max(1, math.ceil(len(cells) / cols))
    top = 30 if title else 0
    width, height = cols * CELL_W, top + rows * (CELL_H + LABEL)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             'width="%d" height="%d">' % (width, height), '<rect width="100%" height="100%" fill="#30343a"/>']
    if title:
        parts.append('<text x="8" y="21" font-family="DejaVu Sans" font-size="16" fill="#fff">%s</text>' % title)
    for i, (png, label) in enumerate(cells):
        x, y = (i % cols) * CELL_W, top + (i // cols) * (CELL_H + LABEL)
        parts.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="%s"/>'
                     % (x + 1, y + 1, CELL_W - 2, CELL_H - 2, data_uri(png)))
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="13" fill="#ddd">%s</text>'
                     % (x + 4, y + CELL_H + 15, label))
    parts.append("</svg>")
    svg = out_png[:-4] + ".svg"
    with open(svg, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    subprocess.run(["rsvg-convert", "-o", out_png, svg], check=True)
    os.remove(svg)


def main(argv):
    extra = argv[argv.index("--") + 1:] if "--" in argv else []
    argv = argv[:argv.index("--")] if "--" in argv else argv
    levelrun, out = argv[0], argv[1]
    frames = int(argv[argv.index("--frames") + 1]) if "--frames" in argv else 6
    dictionary_file = CHECK.DICTIONARY
    if "--data-dir" in extra:  # the levels that data folder holds
        dictionary_file = os.path.join(extra[extra.index("--data-dir") + 1], "layouts", "depositary_game.json")
    with open(dictionary_file, encoding="utf-8") as f:
        dictionary = json.load(f)
    levels = {i: c for i, c in CHECK.pack_levels().items() if c in dictionary}
    if "--levels" in argv:
        wanted = {int(v) for v in argv[argv.index("--levels") + 1].split(",")}
        levels = {i: c for i, c in levels.items() if i in wanted}
    os.makedirs(out, exist_ok=True)
    overview = []
    for ident, clip in sorted(levels.items()):
        shots = os.path.join(out, "shots%02d" % ident)
        for old in glob.glob(os.path.join(shots, "*.png")):
            os.remove(old)
        solution = os.path.join(SOLUTIONS, "level%02d.txt" % ident)
        cmd = [levelrun, "--level", str(ident), "--shots", shots]
        if os.path.exists(solution):
            length = script_frames(solution) + 90
            cmd += ["--script", solution]
        else:
            length = 300
        cmd += ["--timeout", "%g" % (length / 30)] + extra
        # A first run finds where the level ends, so the pictures spread over the whole run.
        first = subprocess.run([c for c in cmd if c not in ("--shots", shots)], capture_output=True, text=True)
        try:
            length = max(1, json.loads(first.stdout.strip().splitlines()[-1])["frame"])
        except (ValueError, IndexError, KeyError):
            pass
        every = max(1, math.ceil(length / max(1, frames - 1)))
        done = subprocess.run(cmd + ["--every", str(every)], capture_output=True, text=True)
        result = done.stdout.strip().splitlines()[-1] if done.stdout.strip() else done.stderr.strip()
        pictures = sorted(glob.glob(os.path.join(shots, "level*.png")))
        if not pictures:
            print("level %d: no pictures (%s)" % (ident, result))
            continue
        cells = [(p, "frame %d%s" % (int(os.path.basename(p)[8:13]), " (end)" if p.endswith("_end.png") else ""))
                 for p in pictures]
        sheet(cells, min(len(cells), 4), os.path.join(out, "level%02d.png" % ident),
              "Level %d (%s): %s" % (ident, clip, result))
        overview.append((pictures[0], "%d %s" % (ident, clip)))
        print("level %d: %s" % (ident, result))
    if overview:
        sheet(overview, 5, os.path.join(out, "levels.png"), "Levels")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
