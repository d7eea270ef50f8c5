#!/usr/bin/env python3
"""Writes the game store's layout dictionary from the level and figure sources.

generate.py [--sources DIR] [--out FILE] [--check] [--complete] [--force]

Sources: DIR/<Clip>.py per puzzle level (the clip the pack table names) and
DIR/figures/<Clip>.py per figure clip (default DIR: assets/levels). Out:
assets/layouts/depositary_game.json. The layout check runs on the result; with
errors nothing is written (--force writes anyway and succeeds: the build uses
it). --check writes nothing and fails when the file differs from what the
sources give or the check fails.
"""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check as CHECK  # noqa: E402
import classes as C  # noqa: E402
import levelkit  # noqa: E402
import tables  # noqa: E402

ROOT = CHECK.ROOT
SOURCES = os.path.join(ROOT, "assets", "levels")

# Instance numbers: level N uses N*100 and up, figure i 5000 + i*100 and up.
FIGURE_BLOCK = 5000


def _r(v):
    v = round(v, 4)
    return int(v) if float(v).is_integer() and abs(v) < 1e15 else v


def leaf_node(leaf, number):
    pr = leaf.params()
    component = "componentInspectorSetting" in pr
    natural = C.SIZE.get(leaf.short, (leaf.w, leaf.h))
    scaled = C.is_platform(leaf.short) or leaf.short == "Chain"
    sx = leaf.w / natural[0] if scaled and natural[0] else 1
    sy = leaf.h / natural[1] if scaled and natural[1] else 1
    return {
        "t": 0,
        "n": ("__id%d_" % number) if component else ("instance%d" % number),
        "cl": leaf.short + "Symbol",
        "x": _r(leaf.x), "y": _r(leaf.y),
        "dxX": _r(leaf.x - leaf.w / 2), "dyY": _r(leaf.y - leaf.h / 2),
        "w": _r(leaf.w), "h": _r(leaf.h),
        "sx": _r(sx), "sy": _r(sy),
        "r": _r(leaf.r),
        "nf": 1,
        "pr": pr,
        "ch": [],
    }


def root_node(key, block, leaves, level=True):
    """A level root's bounds start at the level's corner or above it; a figure's lie around its anchor."""
    children = [leaf_node(leaf, block + 1 + i) for i, leaf in enumerate(leaves)]
    boxes = [CHECK.Leaf(i, n).extent() for i, n in enumerate(children)]
    if level or not boxes:
        boxes.append((0, 0, 0, 0))
    bounds = CHECK.G.union(boxes)
    return {
        "t": 0, "n": "instance%d" % block, "cl": key,
        "x": 0, "y": 0, "dxX": _r(bounds[0]), "dyY": _r(bounds[1]),
        "w": _r(bounds[2] - bounds[0]), "h": _r(bounds[3] - bounds[1]),
        "sx": 1, "sy": 1, "r": 0, "nf": 1, "pr": {}, "ch": children,
    }


def read_source(path):
    with open(path, encoding="utf-8") as f:
        return levelkit.evaluate(f.read(), os.path.relpath(path, ROOT))


def build(sources=SOURCES, levels=None):
    """The dictionary of every source found, levels by level id, then figures in table order."""
    levels = CHECK.pack_levels() if levels is None else levels
    errors = []
    out = {}
    clips = {clip: ident for ident, clip in levels.items()}
    found = {os.path.splitext(os.path.basename(p))[0]: p for p in glob.glob(os.path.join(sources, "*.py"))}
    for name in sorted(set(found) - set(clips)):
        errors.append("%s: no level of the pack table has the clip %s" % (os.path.relpath(found[name], ROOT), name))
    for ident, clip in sorted(levels.items()):
        if clip in found:
            try:
                out[clip] = root_node(clip, ident * 100, read_source(found[clip]))
            except levelkit.SourceError as e:
                errors.append(str(e))
    figure_names = [row[0] for row in tables.FIGURES]
    figure_files = {os.path.splitext(os.path.basename(p))[0]: p
                    for p in glob.glob(os.path.join(sources, "figures", "*.py"))}
    for name in sorted(set(figure_files) - set(figure_names)):
        errors.append("%s: %s is not a figure clip" % (os.path.relpath(figure_files[name], ROOT), name))
    for i, clip in enumerate(figure_names):
        if clip in figure_files:
            try:
                out[clip] = root_node(clip, FIGURE_BLOCK + i * 100, read_source(figure_files[clip]), False)
            except levelkit.SourceError as e:
                errors.append(str(e))
    return out, errors


def dump(dictionary):
    return json.dumps(dictionary, indent=1, ensure_ascii=False) + "\n"


def main(argv):
    def option(name, default):
        return argv[argv.index(name) + 1] if name in argv else default

    sources = option("--sources", SOURCES)
    out = option("--out", CHECK.DICTIONARY)
    dictionary, errors = build(sources)
    for e in errors:
        print("error: " + e)
    if errors:
        return 1
    report = CHECK.check(dictionary, complete="--complete" in argv)
    CHECK.print_report(report, "--quiet" in argv)
    text = dump(dictionary)
    if "--check" in argv:
        try:
            with open(out, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print("error: %s does not match its sources; run tools/levels/generate.py" % os.path.relpath(out, ROOT))
            return 1
        return 1 if report.errors else 0
    if report.errors and "--force" not in argv:
        print("nothing written: the layout check failed")
        return 1
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    if "--quiet" not in argv:
        print("wrote %s (%d entries)" % (os.path.relpath(out, ROOT), len(dictionary)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
