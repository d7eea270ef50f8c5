#!/usr/bin/env python3
"""Writes every SVG source of the screen art into assets/.

Run from anywhere: python3 tools/art/make_art.py. The output is committed; the
atlas builder rasterises it at build time.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

import make_buttons  # noqa: E402
import make_scenes  # noqa: E402
import make_title  # noqa: E402
import make_screens  # noqa: E402
import make_help  # noqa: E402
import make_symbols  # noqa: E402
import make_bear  # noqa: E402
import make_pieces  # noqa: E402
import make_mechs  # noqa: E402
import make_diving  # noqa: E402
import json  # noqa: E402


def write(folder, docs):
    path = os.path.join(ROOT, folder)
    os.makedirs(path, exist_ok=True)
    for name, doc in sorted(docs.items()):
        target = os.path.join(path, name + ".svg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as fh:
            fh.write(doc.svg())
    return len(docs)


def main():
    screens = make_buttons.buttons()
    screens["AssetSelectLevelBg"] = make_scenes.select_level_bg()
    screens["AssetGameTittle"] = make_title.title()
    screens.update(make_screens.screens())
    write("assets/art/depositary", screens)
    game = {"AssetsGameBg%d" % i: make_scenes.level_bg(i) for i in (1, 2, 3)}
    game.update(make_help.helps())
    game.update(make_bear.clips())
    game.update(make_pieces.pieces())
    game.update(make_mechs.mechs())
    game.update(make_diving.diving())
    write("assets/art/depositary_game", game)
    write("assets/art/preroll", {"preroll": make_scenes.preroll()})
    svgs, manifests = make_symbols.symbols()
    write("assets/symbols", svgs)
    for name, node in sorted(manifests.items()):
        with open(os.path.join(ROOT, "assets/symbols", name + ".json"), "w", encoding="utf-8") as fh:
            json.dump(node, fh, indent=2)
            fh.write("\n")


if __name__ == "__main__":
    main()
