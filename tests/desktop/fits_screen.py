#!/usr/bin/python3
"""Opens every window of the running program through AT-SPI, each by the
route or the key its description names (tests/x11/places.py; the main
screen converts an entry with its three explanations as soon as it is open,
so that its methods button works), then checks from outside that
  - every window, its frame included (_NET_FRAME_EXTENTS), lies inside the
    root window, and
  - every control of every window lies inside its window.

    fits_screen.py PID
Ends with 1 and says what is outside, or what could not be opened."""
import os
import subprocess
import sys
import time

import pyatspi

from program_atspi import application, frames, gone, press, showing, walk

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import places  # noqa: E402

pid = int(sys.argv[1])
problems = []


def button(app, prefix, window=None):
    """The showing, enabled button whose name begins with prefix, on the
    window of that accessible name or on any."""
    for _ in range(100):
        for frame in frames(app):
            if window is not None and frame.name != window:
                continue
            for node in walk(frame):
                if (node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.startswith(prefix)
                        and showing(node) and node.getState().contains(pyatspi.STATE_ENABLED)):
                    return node
        time.sleep(0.1)
    sys.exit("no button %r among %s" % (prefix, [f.name for f in frames(app)]))


def wait_frames(app, count):
    for _ in range(100):
        if len(frames(app)) >= count:
            return
        time.sleep(0.1)
    sys.exit("%d windows showing, %d expected: %s" % (len(frames(app)), count,
                                                    [f.name for f in frames(app)]))


def convert():
    """A conversion on the main screen, its three explanations answered."""
    entry = None
    for frame in frames(app):
        for node in walk(frame):
            if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE):
                entry = entry or node
    if entry is None:
        sys.exit("the main screen has no entry box")
    entry.queryEditableText().setTextContents("101")
    press(button(app, "ΜΕΤΑΤΡΟΠΗ ΣΕ"))
    for n in range(3):  # the three explanations, each a box with one button
        wait_frames(app, 3)
        box = [f for f in frames(app) if f.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]
        target = box[0] if box else frames(app)[-1]
        ok = [b for b in walk(target) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if not ok:
            sys.exit("explanation %d has no button" % (n + 1))
        press(ok[0])
        # The next explanation follows at once; this one is gone first.
        for _ in range(50):
            if gone(target):
                break
            time.sleep(0.1)
        else:
            sys.exit("explanation %d stays after its button" % (n + 1))


designs = places.designs()
app = application(pid)
for opened, (design, how) in enumerate(places.routes(), start=2):
    if "key" in how:
        subprocess.run(["xdotool", "key", places.xdotool_key(how["key"])], check=True)
    else:
        press(button(app, how["name"], designs[how["from"]]["accessibleName"]))
    wait_frames(app, opened)
    if design == "sarvon":
        convert()
time.sleep(0.5)  # every window placed

# Every control inside its window (screen coordinates, the window's inside).
for frame in frames(app):
    e = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for node in walk(frame):
        if not showing(node):
            continue
        try:
            c = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            continue
        if c.width <= 0 or c.height <= 0:
            continue
        if c.x < e.x or c.y < e.y or c.x + c.width > e.x + e.width or c.y + c.height > e.y + e.height:
            problems.append("%s: %s %r at %d,%d %dx%d is outside its window at %d,%d %dx%d" % (
                frame.name, node.getRoleName(), node.name, c.x, c.y, c.width, c.height,
                e.x, e.y, e.width, e.height))
print("%d windows, every control checked" % len(frames(app)))


# Every window, frame included, inside the root window.
def xprop(*args):
    return subprocess.run(["xprop"] + list(args), capture_output=True, text=True).stdout


root = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
rw = int(root.split("Width:")[1].split()[0])
rh = int(root.split("Height:")[1].split()[0])
clients = xprop("-root", "_NET_CLIENT_LIST").split("#")[-1].replace(",", " ").split()
checked = 0
for w in clients:
    if xprop("-id", w, "_NET_WM_PID").strip().endswith("= %d" % pid) is False:
        continue
    info = subprocess.run(["xwininfo", "-id", w], capture_output=True, text=True).stdout
    if "IsViewable" not in info:
        continue
    x = int(info.split("Absolute upper-left X:")[1].split()[0])
    y = int(info.split("Absolute upper-left Y:")[1].split()[0])
    width = int(info.split("Width:")[1].split()[0])
    height = int(info.split("Height:")[1].split()[0])
    extents = xprop("-id", w, "_NET_FRAME_EXTENTS")
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    fx, fy, fw, fh = x - left, y - top, width + left + right, height + top + bottom
    name = xprop("-id", w, "WM_NAME").split("=")[-1].strip()
    checked += 1
    if fx < 0 or fy < 0 or fx + fw > rw or fy + fh > rh:
        problems.append("window %s %s: frame %d,%d %dx%d not inside the %dx%d screen" % (
            w, name, fx, fy, fw, fh, rw, rh))
    else:
        print("window %s: frame %d,%d %dx%d inside %dx%d" % (name, fx, fy, fw, fh, rw, rh))
if checked < len(designs):
    problems.append("only %d windows of the program on the screen" % checked)

if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)

press(button(app, "ΕΞΟΔΟΣ"))
