#!/usr/bin/env python3
"""fixture_data.py DATA OUT: a data folder for levelrun's own tests: everything
of the built DATA linked in, the game store's layout dictionary made from the
fixture level sources instead."""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
import generate  # noqa: E402


def main(data, out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(os.path.join(out, "layouts"))
    for name in os.listdir(data):
        if name != "layouts":
            os.symlink(os.path.abspath(os.path.join(data, name)), os.path.join(out, name))
    for name in os.listdir(os.path.join(data, "layouts")):
        if name != "depositary_game.json":
            os.symlink(os.path.abspath(os.path.join(data, "layouts", name)), os.path.join(out, "layouts", name))
    sources = os.path.join(ROOT, "tests", "fixtures", "levels", "sources")
    dictionary, errors = generate.build(sources, {1: "LevelInit1Clip"})
    if errors:
        print("\n".join(errors))
        return 1
    with open(os.path.join(out, "layouts", "depositary_game.json"), "w", encoding="utf-8") as f:
        f.write(generate.dump(dictionary))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
