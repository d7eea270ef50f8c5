#!/usr/bin/env python3
"""Plays one diving level with levelrun's bot and judges the runs.

divingruns.py LEVELRUN --level N --time SECONDS [--runs R] [-j J]

Seeds 1..R (default 3). Every run must be won by the bot, with three stars
(the stars lie within reach), on time (the victory 30 frames after the clock's
end, the frame count as the level state keeps it), and with pools that stop
growing: in the last third of the clock they grow by less than a quarter of the
objects placed meanwhile.
"""

import sys
from concurrent.futures import ThreadPoolExecutor

import levelruns


def judge(r, seconds):
    problems = []
    if r["code"] != 0 or r["outcome"] != "victory":
        return ["not won: %s" % r.get("outcome")]
    if r["stars"] != 3:
        problems.append("%d stars" % r["stars"])
    end = seconds * 30
    if not end + 28 <= r["levelFrames"] <= end + 31:
        problems.append("victory at level frame %d, the clock ends at %d" % (r["levelFrames"], end))
    pooled, placed = r.get("pooled", []), r.get("placed", [])
    if len(pooled) != 3 or len(placed) != 3:
        problems.append("pools measured %d times" % len(pooled))
    elif (pooled[2] - pooled[1]) * 4 > placed[2] - placed[1]:
        problems.append("pools still growing: %s for %s placed" % (pooled, placed))
    return problems


def main(argv):
    def option(name, default=None, kind=str):
        return kind(argv[argv.index(name) + 1]) if name in argv else default

    levelrun = argv[0]
    level = option("--level", kind=int)
    seconds = option("--time", kind=int)
    runs = option("--runs", 3, int)
    jobs = option("-j", 2, int)
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda seed: levelruns.run(levelrun, level, None, seed, 0, ["--bot"]),
                                range(1, runs + 1)))
    failed = 0
    for r in results:
        problems = judge(r, seconds)
        failed += bool(problems)
        print(r, "ok" if not problems else "FAIL: " + "; ".join(problems))
    print("%s: %d of %d runs" % ("ok" if not failed else "FAIL", runs - failed, runs))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
