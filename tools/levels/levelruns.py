#!/usr/bin/env python3
"""Runs levelrun several times on one level and judges the outcomes.

levelruns.py LEVELRUN --level N [--script FILE] [--runs R] [--jitter K] [--min M]
             [--stars S] [--no-victory] [-j J] [-- LEVELRUN OPTIONS...]

Seeds 1..R (default 1). Passes when at least M runs (default all) end in
victory, each with S stars when --stars is given; with --no-victory, when no run
is won. Without jitter every run must also end alike (the seed must not decide).
Prints one line per run and a summary.
"""

import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def run(levelrun, level, script, seed, jitter, extra):
    cmd = [levelrun, "--level", str(level), "--seed", str(seed)]
    if script:
        cmd += ["--script", script]
    if jitter:
        cmd += ["--jitter", str(jitter)]
    cmd += extra
    done = subprocess.run(cmd, capture_output=True, text=True)
    try:
        result = json.loads(done.stdout.strip().splitlines()[-1])
    except (ValueError, IndexError):
        result = {"outcome": "error", "frame": -1, "stars": 0, "stderr": done.stderr.strip()[-300:]}
    result["seed"], result["code"] = seed, done.returncode
    return result


def main(argv):
    extra = []
    if "--" in argv:
        extra = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]

    def option(name, default=None, kind=str):
        return kind(argv[argv.index(name) + 1]) if name in argv else default

    levelrun = argv[0]
    level = option("--level", kind=int)
    script = option("--script")
    runs = option("--runs", 1, int)
    jitter = option("--jitter", 0, int)
    need = option("--min", runs, int)
    stars = option("--stars", None, int)
    jobs = option("-j", 2, int)
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda seed: run(levelrun, level, script, seed, jitter, extra), range(1, runs + 1)))
    for r in results:
        print(json.dumps(r))
    if any(r["code"] != 0 for r in results):
        print("FAIL: a run did not finish cleanly (a bad script step, or the level did not open)")
        return 1
    won = [r for r in results if r["outcome"] == "victory" and (stars is None or r["stars"] == stars)]
    if "--no-victory" in argv:
        ok = not any(r["outcome"] == "victory" for r in results)
        print("%s: %d of %d runs won, none may" % ("ok" if ok else "FAIL", len(won), runs))
        return 0 if ok else 1
    ok = len(won) >= need
    if not jitter and len({(r["outcome"], r["stars"]) for r in results}) > 1:
        print("FAIL: the outcome depends on the seed")
        ok = False
    print("%s: %d of %d runs won%s, %d needed" % ("ok" if ok else "FAIL", len(won), runs,
                                                  "" if stars is None else " with %d stars" % stars, need))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
