#!/usr/bin/python3
"""Compares screenshots of the same window taken on the light theme and on a
dark one: every pixel that inks clearly (at least 2 : 1 on the window's
background) on the light theme must keep its contrast on the dark one, for
the body of the strokes (90th percentile) and their softened edges (10th);
and each colour that covers a good many pixels on the light theme (a prompt's
dark red, an entry's navy) keeps, where it was, its contrast on the dark one.

    contrast.py LIGHT.png DARK.png   -> prints the figures; exit 1 if faded
    contrast.py --background IMAGE   -> prints the luminance of the background
"""
import sys
from collections import Counter

from PIL import Image


def luminance(rgb):
    def channel(v):
        c = v / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = rgb[:3]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(la, lb):
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixels(path):
    image = Image.open(path).convert("RGB")
    return image.size, list(image.getdata())


def background(data):
    return Counter(data).most_common(1)[0][0]


def quantiles(values):
    values = sorted(values)
    at = lambda share: values[int(share * (len(values) - 1))]
    return at(0.9), at(0.1)


def main(argv):
    if argv[1] == "--background":
        _, data = pixels(argv[2])
        print("%.3f" % luminance(background(data)))
        return 0
    (size_l, light), (size_d, dark) = pixels(argv[1]), pixels(argv[2])
    if size_l != size_d:
        print("FAIL: %s is %s, %s is %s" % (argv[1], size_l, argv[2], size_d))
        return 1
    lum = {}

    def lu(rgb):
        if rgb not in lum:
            lum[rgb] = luminance(rgb)
        return lum[rgb]

    ground_l, ground_d = lu(background(light)), lu(background(dark))
    ink = [i for i, p in enumerate(light) if ratio(lu(p), ground_l) >= 2.0]
    if not ink:
        print("FAIL: nothing drawn on %s" % argv[1])
        return 1
    body_l, edges_l = quantiles(ratio(lu(light[i]), ground_l) for i in ink)
    body_d, edges_d = quantiles(ratio(lu(dark[i]), ground_d) for i in ink)
    faded = body_d < 0.95 * body_l or edges_d < 0.95 * edges_l
    print("%s: %.2f : 1 (edges %.2f : 1) on light, %.2f : 1 (edges %.2f : 1) on dark, "
          "%d ink pixels: %s" % (argv[2], body_l, edges_l, body_d, edges_d, len(ink),
                                 "FAIL" if faded else "ok"))

    where = {}
    for i in ink:
        where.setdefault(light[i], []).append(i)
    for colour, places in sorted(where.items(), key=lambda item: -len(item[1])):
        if len(places) < 100:
            break
        before = ratio(lu(colour), ground_l)
        after = sorted(ratio(lu(dark[i]), ground_d) for i in places)[len(places) // 2]
        lost = after < 0.95 * before
        faded = faded or lost
        print("    ink #%02x%02x%02x on %d pixels: %.2f : 1 on light, %.2f : 1 on dark%s"
              % (*colour, len(places), before, after, ": FAIL" if lost else ""))
    return 1 if faded else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
