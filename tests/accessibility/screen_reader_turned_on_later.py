#!/usr/bin/python3
"""A screen reader turned on after the program has started can use it: on a
private desktop whose accessibility bus says accessibility is off, the real
program is started as a desktop starts it; once the bus says a screen reader
is on, the program is on the accessibility bus with its start screen, whose
start button then opens the main screen; and it is found and answers again
after the screen reader has been turned off and on once more. Where the
desktop names its accessibility bus on the root window (an X desktop) and,
with --without-root-window, where it does not (as on Wayland), when the
program keeps off the bus until the screen reader is on. With --while-off
too, only that it keeps off the bus while accessibility is off (a bridge of
Qt 6.4 hears nothing after it starts, so there it stays off for good).

    screen_reader_turned_on_later.py PATH-TO-PROGRAM [--without-root-window [--while-off]]
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from checks import check, verdict  # noqa: E402
from private_desktop import PrivateDesktop  # noqa: E402
from program_driver import Atspi, Program, wait_until  # noqa: E402

START = "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ"
START_BUTTON = "ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ"
MAIN = "Η ΚΥΡΙΑ ΟΘΟΝΗ, ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΥΑΔΙΚΟ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"


def turned_on_later(program_path, root_window, while_off=False):
    what = "the bus named on the root window" if root_window else "no bus on the root window"
    with PrivateDesktop(accessibility_on=False) as desktop:
        if not root_window:
            subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], env=desktop.env,
                           check=True, timeout=10)
        program = Program(desktop, [program_path], always_on=False)
        wait_until("the start screen on the display", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)],
            env=desktop.env, capture_output=True).returncode == 0, 60)
        if not root_window:
            # Long enough for a bridge that joins at start-up to have joined.
            time.sleep(3)
            check(not program.on_bus(), f"{what}: the program is on the accessibility bus "
                  "before any screen reader was turned on")
            if while_off:
                if program.process.poll() is None:
                    print(f"{what}: the program keeps off the accessibility bus while "
                          "accessibility is off", flush=True)
                check(program.process.poll() is None,
                      f"{what}: the program ended ({program.process.returncode})")
                return

        desktop.set_status("ScreenReaderEnabled", True)
        try:
            program.wait_for_app(30)
            start = program.window(START)
        except TimeoutError as e:
            check(False, f"{what}: a screen reader turned on after start-up: {e}")
            return
        program.press(program.child(start, START_BUTTON, Atspi.Role.PUSH_BUTTON))
        program.window(MAIN)
        print(f"{what}: once a screen reader was on, «{START_BUTTON}» pressed through the "
              f"accessibility bus opened «{MAIN}»", flush=True)

        desktop.set_status("ScreenReaderEnabled", False)
        time.sleep(2)
        desktop.set_status("ScreenReaderEnabled", True)
        try:
            program.wait_for_app(30)
            check(program.window(MAIN).get_child_count() > 0, f"{what}: «{MAIN}» has no controls")
            print(f"{what}: found and answering after the screen reader was turned off and on "
                  "again", flush=True)
        except TimeoutError as e:
            check(False, f"{what}: after the screen reader was turned off and on again: {e}")
        check(program.process.poll() is None,
              f"{what}: the program ended ({program.process.returncode})")


if __name__ == "__main__":
    turned_on_later(sys.argv[1], root_window="--without-root-window" not in sys.argv[2:],
                    while_off="--while-off" in sys.argv[2:])
    sys.exit(verdict())
