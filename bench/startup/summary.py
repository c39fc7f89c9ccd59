"""The figures of a start-up run of the program beside the bare window
(scripts/bench-startup.sh, scripts/bench-windows.sh): reads the watcher's
lines, "program ..." and "bare ...", and prints the medians and the ratios.

  summary.py LOG
"""
import re, statistics, sys

runs = {"program": [], "bare": []}
for line in open(sys.argv[1]):
    name, rest = line.split(" ", 1)
    runs[name].append(dict(re.findall(r"(\w+)=(\S+)", rest)))

rows = [("map_ms", "to the map, ms"),
        ("drawn_ms", "to the first drawing, ms"),
        ("map_cpu_ms", "CPU used by the map, ms"),
        ("rss_kb", "VmRSS 1 s after map, kB")]
print()
print(f"{'median of ' + str(len(runs['program'])) + ' runs':28}{'program':>10}{'bare':>10}"
      f"{'ratio':>8}{'pairwise':>10}   program min-max / bare min-max")
for key, label in rows:
    p = [float(r[key]) for r in runs["program"] if r.get(key, "unavailable") != "unavailable"]
    b = [float(r[key]) for r in runs["bare"] if r.get(key, "unavailable") != "unavailable"]
    if not p or not b:
        print(f"{label:28}{'unavailable':>10}")
        continue
    pairs = [float(x[key]) / float(y[key]) for x, y in zip(runs["program"], runs["bare"])
             if x.get(key, "unavailable") != "unavailable" and y.get(key, "unavailable") != "unavailable"]
    pm, bm = statistics.median(p), statistics.median(b)
    print(f"{label:28}{pm:10.1f}{bm:10.1f}{pm / bm:8.3f}{statistics.median(pairs):10.3f}"
          f"   {min(p):.1f}-{max(p):.1f} / {min(b):.1f}-{max(b):.1f}")
print("aims: time within 1.15 of the bare window, memory within 1.10 "
      "(ratio: of the medians; pairwise: median of the run-by-run ratios)")
