#!/usr/bin/python3
"""Presses a button of the running program through AT-SPI, as an assistive
tool would, and with --opens waits for a new window of the program to show.

    press.py PID BUTTON-NAME [--opens]
Prints the program's showing windows before and after; ends with 1 when the
button cannot be found, or no new window shows."""
import sys
import time

import pyatspi

pid = int(sys.argv[1])
button_name = sys.argv[2]
opens = sys.argv[3:] == ["--opens"]


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def showing_frames(app):
    frames = []
    for frame in app:
        if frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING):
            frames.append(frame.name)
    return frames


def find(node, role, name):
    if node is None:
        return None
    if node.getRole() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


app = application()
if app is None:
    sys.exit("the program never appeared on the accessibility bus")
button = None
for _ in range(100):
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, button_name)
    if button is not None:
        break
    time.sleep(0.1)
if button is None:
    sys.exit("no button %s in: %s" % (button_name, showing_frames(app)))
before = showing_frames(app)
print("before:", before)
action = button.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
action.doAction(names.index("Press") if "Press" in names else 0)
if not opens:
    sys.exit(0)
for _ in range(100):
    frames = showing_frames(app)
    if len(frames) > len(before):
        print("after:", frames)
        sys.exit(0)
    time.sleep(0.1)
sys.exit("no new window showed; showing: %s" % showing_frames(app))
