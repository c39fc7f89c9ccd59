#!/usr/bin/python3
"""A huge paste from the X clipboard into the real program, from outside:
time from the paste to the refusal's message box, the memory peak over
that stretch, and what the program still holds after the refusal and "new
data", each above the resident size before the paste.

  bench/paste/paste_bench.py PROGRAM [--chars N ...] [--route R ...] [--runs K]

Routes: ctrl-v and middle (the main screen's entry), decimal (the decimal
screen's entry, Ctrl+V). Prints one line per run and the medians.
"""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "x11"))
import paste  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--chars", type=int, nargs="+", default=[10_000_000, 50_000_000])
    parser.add_argument("--route", nargs="+", default=list(paste.ROUTES),
                        choices=paste.ROUTES)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    print(f"{'route':8} {'characters':>11} {'answered ms':>12} {'peak over MiB':>14} "
          f"{'held after MiB':>15}")
    for chars in args.chars:
        for route in args.route:
            rows = []
            for _ in range(args.runs):
                r = paste.measure(args.program, chars, route)
                rows.append(r)
                print(f"{route:8} {chars:11d} {r['answered_ms']:12.0f} "
                      f"{r['peak_over_kib'] / 1024:14.1f} {r['held_after_kib'] / 1024:15.1f}",
                      flush=True)
            med = {k: statistics.median(r[k] for r in rows)
                   for k in ("answered_ms", "peak_over_kib", "held_after_kib")}
            print(f"{'median':8} {chars:11d} {med['answered_ms']:12.0f} "
                  f"{med['peak_over_kib'] / 1024:14.1f} {med['held_after_kib'] / 1024:15.1f}",
                  flush=True)


if __name__ == "__main__":
    main()
