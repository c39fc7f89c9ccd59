#!/usr/bin/python3
"""Presses a button of the running program through AT-SPI, as an assistive
tool would, and with --opens waits for a new window of the program to show.

    press.py PID BUTTON-NAME [--opens]
Prints the program's showing windows before and after; ends with 1 when the
button cannot be found, or no new window shows."""
import sys
import time

import pyatspi

from program_atspi import application, frames, press, walk

pid = int(sys.argv[1])
button_name = sys.argv[2]
opens = sys.argv[3:] == ["--opens"]


def names(app):
    return [f.name for f in frames(app)]


app = application(pid)
button = None
for _ in range(100):
    button = next((n for f in frames(app) for n in walk(f)
                   if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == button_name), None)
    if button is not None:
        break
    time.sleep(0.1)
if button is None:
    sys.exit("no button %s in: %s" % (button_name, names(app)))
before = names(app)
print("before:", before)
press(button)
if not opens:
    sys.exit(0)
for _ in range(100):
    if len(names(app)) > len(before):
        print("after:", names(app))
        sys.exit(0)
    time.sleep(0.1)
sys.exit("no new window showed; showing: %s" % names(app))
