#!/usr/bin/env python3
"""Runs one of the game's programs and checks how it ends: its exit status and the lines it wrote.

  run_program.py [checks] -- PROGRAM ARG...

--fresh-user-dir gives the run a user folder of its own (removed afterwards), so a run starts as a first
start does; --frame-stats REGEX gives it a --frame-stats file that must match REGEX once it ended; --stop-at REGEX kills the program (SIGKILL, nothing can flush then) as soon as its output, written
to a file, shows REGEX: the lines must already be there.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exit", type=int, default=0, help="the exit status the run must end with")
    parser.add_argument("--match", action="append", default=[], help="a regular expression the output must match")
    parser.add_argument("--never", action="append", default=[], help="a regular expression the output must not match")
    parser.add_argument("--fresh-user-dir", action="store_true")
    parser.add_argument("--frame-stats", help="a regular expression the program's --frame-stats file must match")
    parser.add_argument("--stop-at", help="kill the program once its output matches this expression")
    parser.add_argument("--unset", action="append", default=[], help="an environment variable to remove")
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program to run")

    env = {k: v for k, v in os.environ.items() if k not in args.unset}
    work = tempfile.mkdtemp(prefix="pogglewood-run-")
    try:
        if args.fresh_user_dir:
            command = command + ["--user-dir", os.path.join(work, "user")]
        stats_file = os.path.join(work, "frames.csv")
        if args.frame_stats:
            command = command + ["--frame-stats", stats_file]
        output_file = os.path.join(work, "output.txt")
        with open(output_file, "wb") as out:
            process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, env=env)
            status = wait(process, output_file, args.stop_at, args.timeout)
        with open(output_file, encoding="utf-8", errors="replace") as f:
            output = f.read()
        stats = None
        if args.frame_stats and os.path.exists(stats_file):
            with open(stats_file, encoding="utf-8", errors="replace") as f:
                stats = f.read()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    sys.stdout.write(output)
    faults = []
    if status is None:
        faults.append(f"no end after {args.timeout} s" if not args.stop_at else f"never wrote {args.stop_at!r}")
    elif status != args.exit:
        faults.append(f"exit status {status}, expected {args.exit}")
    for pattern in args.match:
        if not re.search(pattern, output, re.DOTALL):
            faults.append(f"no match for {pattern!r}")
    for pattern in args.never:
        if re.search(pattern, output):
            faults.append(f"unwanted match for {pattern!r}")
    if args.frame_stats and not (stats and re.search(args.frame_stats, stats, re.DOTALL)):
        faults.append(f"the frame statistics do not match {args.frame_stats!r}:\n{stats}")
    for fault in faults:
        print(f"run_program: {fault}", file=sys.stderr)
    return 1 if faults else 0


def wait(process, output_file, stop_at, timeout):
    """The exit status (negative: the signal), or None when the run outlived the time-out."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if stop_at:
            with open(output_file, encoding="utf-8", errors="replace") as f:
                if re.search(stop_at, f.read(), re.DOTALL):
                    process.send_signal(signal.SIGKILL)
                    return process.wait()
        status = process.poll()
        if status is not None:
            return status if not stop_at else None
        time.sleep(0.05)
    process.kill()
    process.wait()
    return None


if __name__ == "__main__":
    sys.exit(main())
