#!/usr/bin/python3
"""When the real program tells assistive technology something, seen from
outside through AT-SPI events on a private desktop: an announcement is made
when the student acts and at no other time (not at start-up, not when a
window opens), once, with its text, after the message boxes of the action
have closed and the focus is back in the window (a window manager slow to
give it back too), and from a window that does not have the keyboard too; a
name or a description changes, and is said to change, only when its text is
new: none when a window opens, in any of the seven.

    when_assistive_technology_is_told.py PATH-TO-PROGRAM
"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
sys.path.insert(2, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from checks import check, verdict  # noqa: E402
from private_desktop import PrivateDesktop  # noqa: E402
from program_driver import Atspi, GLib, Program, wait_until  # noqa: E402
import places  # noqa: E402

MAIN_ENTRY = "ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ"
HEX = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ"
CONVERT = "ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"
NEW_DATA = "ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"
DECIMAL_BUTTON = "ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ"
DECIMAL_ENTRY = "ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ"
DECIMAL_CONVERT = "ΜΕΤΑΤΡΟΠΗ"
DEC_BINARY = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ"
DEC_HEX = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ"
EMPTIED = "ΤΑ ΠΛΑΙΣΙΑ ΑΔΕΙΑΣΑΝ"
# The successive division, read in the binary box's description: its start,
# and the first step for 5 and for 6.
DIVISION = "ΔΙΑΙΡΟΥΜΕ ΔΙΑΔΟΧΙΚΑ ΜΕ ΤΟ 2."
DIVISION_5 = "5 ΔΙΑ 2, ΠΗΛΙΚΟ 2, ΥΠΟΛΟΙΠΟ 1."
DIVISION_6 = "6 ΔΙΑ 2, ΠΗΛΙΚΟ 3, ΥΠΟΛΟΙΠΟ 0."

# Longer than anything the program defers an announcement by (a window that
# does not become active is spoken from after a second).
QUIET = 2.5


def window_of(acc):
    while acc is not None and acc.get_role() not in (Atspi.Role.FRAME, Atspi.Role.DIALOG,
                                                      Atspi.Role.ALERT):
        acc = acc.get_parent()
    return acc.get_name() if acc is not None else None


class Heard:
    """The events a screen reader acts on, in the order they came: a
    notification shown or hidden, a name or a description changed, the
    focus given."""

    KINDS = ["object:state-changed:showing", "object:state-changed:focused",
             "object:property-change:accessible-name",
             "object:property-change:accessible-description"]

    def __init__(self):
        self.seen = []
        self._listener = Atspi.EventListener.new(self._heard)
        for kind in self.KINDS:
            self._listener.register(kind)

    def _heard(self, event):
        try:
            source = event.source
            role = source.get_role()
            if event.type.startswith("object:state-changed:showing") and role not in (
                    Atspi.Role.NOTIFICATION, Atspi.Role.DIALOG, Atspi.Role.ALERT):
                return
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return
            value = None
            if event.type.endswith("accessible-description"):
                value = source.get_description()
            elif event.type.endswith("accessible-name"):
                value = source.get_name()
            self.seen.append(dict(type=event.type, on=event.detail1, role=role,
                                  name=source.get_name(), value=value, window=window_of(source)))
        except GLib.Error:
            pass

    def mark(self):
        return len(self.seen)

    def since(self, mark):
        return self.seen[mark:]


def settle(seconds=QUIET):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)


def announcement_of(window):
    """The line a window's notification holds."""
    for i in range(window.get_child_count()):
        a = window.get_child_at_index(i)
        if a is not None and a.get_role() == Atspi.Role.NOTIFICATION and a.get_child_count() == 1:
            return a.get_child_at_index(0).get_name()
    return None


def is_showing(e, role, on):
    return e["type"].startswith("object:state-changed:showing") and e["role"] in role \
        and e["on"] == on


NOTIFICATION = (Atspi.Role.NOTIFICATION,)
BOXES = (Atspi.Role.DIALOG, Atspi.Role.ALERT)


def told(events, windows=None):
    """What was told in the program's windows (not its message boxes; None:
    in any): the windows whose notification showed, and whose was hidden;
    the names and the descriptions said to change, as (name, new text)."""
    def of(suffix):
        return [(e["name"], e["value"]) for e in events
                if e["type"].endswith(suffix) and (windows is None or e["window"] in windows)]
    return ([e["window"] for e in events if is_showing(e, NOTIFICATION, 1)],
            [e["window"] for e in events if is_showing(e, NOTIFICATION, 0)],
            of("accessible-name"), of("accessible-description"))


def set_entry(program, window, name, text):
    box = program.child(window, name, Atspi.Role.TEXT)
    box.grab_focus()
    program.focus_on(name)
    program.keys("ctrl+a", "BackSpace")
    if text:
        program.type(text)


def press_by_keyboard(program, window, name):
    program.child(window, name, Atspi.Role.PUSH_BUTTON).grab_focus()
    program.focus_on(name)
    program.keys("space")


def press(program, window, name):
    program.press(program.child(window, name, Atspi.Role.PUSH_BUTTON))


class Lesson:
    def __init__(self, program, heard, windows):
        self.program = program
        self.heard = heard
        self.windows = windows
        self.announced = set()

    def quiet(self, what):
        """Nothing is told while nothing is done."""
        mark = len(self.heard.seen)
        settle()
        shown, hidden, names, descriptions = told(self.heard.seen[mark:], self.windows)
        check(not shown and not hidden and not names and not descriptions,
              f"{what}: announced {shown}, hidden {hidden}, names changed {names}, "
              f"descriptions changed {descriptions}")

    def step(self, what, act, boxes, window, line, new_line, reading=None, new_reading=False,
             closing=None):
        """The student does `act`, which shows `boxes` message boxes; then
        `window` announces `line` once (None: nothing is announced, and no
        name or description is said to change in any window), its line said
        to change only if `new_line`; `reading` is what the decimal screen's
        binary box's description then holds of the division ("" none), said
        to change only if `new_reading`. `closing` closes a message box
        (given the box) instead of the Return key."""
        seen = self.heard.seen
        mark = len(seen)
        act()
        for _ in range(boxes):
            box = self.program.dialog()
            if closing:
                closing(box)
            else:
                self.program.keys("Return")
            self.program.gone(box)
        if line is not None:
            try:
                wait_until(f"{what}: the announcement",
                           lambda: any(is_showing(e, NOTIFICATION, 1) for e in seen[mark:]), 20)
            except TimeoutError:
                pass
        settle()
        events = seen[mark:]
        shown, hidden, names, descriptions = told(events, None if line is None else self.windows)
        print(f"{what}: announced by {shown}, hidden {hidden}, names said to change {names}, "
              f"{len(descriptions)} descriptions", flush=True)
        if line is None:
            check(not shown and not names and not descriptions,
                  f"{what}: announced {shown}, names changed {names}, descriptions changed "
                  f"{descriptions}, not nothing")
            return
        if not check(shown == [window], f"{what}: announced by {shown}, not once by «{window}»"):
            return
        showing = next(i for i, e in enumerate(events) if is_showing(e, NOTIFICATION, 1))
        if boxes:
            # After the last message box has gone and the window has the
            # focus again, so that a screen reader's word on the focus does
            # not cut it off.
            last = max((i for i, e in enumerate(events) if is_showing(e, BOXES, 1)), default=-1)
            check(0 <= last < showing, f"{what}: announced before the last message box showed")
            check(any(e["type"].startswith("object:state-changed:focused")
                      and e["window"] == window for e in events[last + 1:showing]),
                  f"{what}: announced before the focus was back in «{window}»")
        if window in self.announced:
            # A notification that showed before is hidden first, so that
            # showing it again is news.
            hiding = [i for i, e in enumerate(events) if is_showing(e, NOTIFICATION, 0)]
            check(hidden == [window] and hiding[0] < showing,
                  f"{what}: hidden {hidden} before showing again")
        self.announced.add(window)
        said = announcement_of(self.program.window(window))
        check(said == line, f"{what}: the announcement says {said!r}, not {line!r}")
        expected = [(line, line)] if new_line else []
        check(names == expected, f"{what}: names said to change {names}, not {expected}")
        if reading is None:
            check(not descriptions, f"{what}: descriptions said to change {descriptions}")
            return
        box = self.program.child(self.program.window(window), DEC_BINARY, Atspi.Role.TEXT)
        description = box.get_description()
        check(DIVISION + " " + reading in description if reading else DIVISION not in description,
              f"{what}: the binary box's description is {description!r}")
        expected = [(DEC_BINARY, description)] if new_reading else []
        check(descriptions == expected,
              f"{what}: descriptions said to change {descriptions}, not {expected}")


def main():
    program_path = sys.argv[1]
    places.set_program(program_path)
    designs = places.designs()
    start_name = designs[places.start()]["accessibleName"]
    main_name = designs["sarvon"]["accessibleName"]
    decimal_name = designs["dekadikosFrm"]["accessibleName"]
    start_button = next(how["name"] for design, how in places.routes() if design == "sarvon")

    with PrivateDesktop() as desktop:
        # Listening before the program starts: it learns of its listeners
        # from the registry as it comes up.
        heard = Heard()
        program = Program(desktop, [program_path])
        program.window(start_name)
        # The names of the windows that are there; a window that opens names
        # its controls as it is made.
        lesson = Lesson(program, heard, {start_name})
        lesson.quiet("at start-up")

        def open_main():
            program.focus_on(start_button)
            program.keys("space")
            program.window(main_name)
        lesson.step("opening the main screen", open_main, 0, None, None, False)
        main = program.window(main_name)
        lesson.windows.add(main_name)
        hexadecimal = f"{HEX}, B"
        # What the student does | message boxes | the window that announces,
        # its line, and whether that line is new
        for what, act, boxes, window, line, new_line in [
            ("converting 1011", lambda: (set_entry(program, main, MAIN_ENTRY, "1011"),
                                         press_by_keyboard(program, main, CONVERT)),
             3, main_name, hexadecimal, True),
            ("converting 1011 again", lambda: press_by_keyboard(program, main, CONVERT),
             3, main_name, hexadecimal, False),
            ("converting 102, refused", lambda: (set_entry(program, main, MAIN_ENTRY, "102"),
                                                 press_by_keyboard(program, main, CONVERT)),
             1, main_name, EMPTIED, True),
            ("new data on the main screen", lambda: press(program, main, NEW_DATA),
             0, main_name, EMPTIED, False),
            ("opening the decimal screen", lambda: press(program, main, DECIMAL_BUTTON),
             0, None, None, False),
        ]:
            lesson.step(what, act, boxes, window, line, new_line)

        decimal = program.window(decimal_name)
        lesson.windows.add(decimal_name)

        def convert_decimal(number):
            return lambda: (set_entry(program, decimal, DECIMAL_ENTRY, number),
                            press(program, decimal, DECIMAL_CONVERT))

        five = f"{DEC_BINARY}, 1 0 1. {DEC_HEX}, 5"
        # ... and what the binary box's description holds of the division,
        # and whether that is new
        for what, act, boxes, line, new_line, reading, new_reading in [
            ("converting 5", convert_decimal("5"), 0, five, True, DIVISION_5, True),
            ("converting 5 again", convert_decimal("5"), 0, five, False, DIVISION_5, False),
            ("converting 6", convert_decimal("6"), 0, f"{DEC_BINARY}, 1 1 0. {DEC_HEX}, 6",
             True, DIVISION_6, True),
            ("new data on the decimal screen", lambda: press(program, decimal, NEW_DATA), 0,
             EMPTIED, True, "", True),
            ("new data again", lambda: press(program, decimal, NEW_DATA), 0, EMPTIED, False,
             "", False),
            ("converting 12a, refused", convert_decimal("12a"), 1, EMPTIED, False, "", False),
        ]:
            lesson.step(what, act, boxes, decimal_name, line, new_line, reading, new_reading)

        # The window manager is slow to give the focus back as the message box
        # closes (stopped for a quarter of a second): the announcement waits
        # for the focus.
        wm = next(p for name, p in desktop.procs if name == "openbox")

        def close_slowly(box):
            os.kill(wm.pid, signal.SIGSTOP)
            try:
                program.keys("Return")
                settle(0.25)
            finally:
                os.kill(wm.pid, signal.SIGCONT)
        lesson.step("converting 12a, refused, the focus given back late", convert_decimal("12a"),
                    1, decimal_name, EMPTIED, False, "", False, closing=close_slowly)

        kept = []

        def convert_behind():
            # Pressed by assistive technology while the main screen has the
            # keyboard: the decimal screen does not become active, and
            # announces all the same.
            set_entry(program, decimal, DECIMAL_ENTRY, "7")
            # A click in a corner of the main screen, where no control is.
            where = main.get_extents(Atspi.CoordType.SCREEN)
            subprocess.run(["xdotool", "mousemove", str(where.x + 3), str(where.y + 3), "click",
                            "1"], env=desktop.env, check=True, timeout=30)
            wait_until("the focus in the main screen", lambda: (
                lambda f: f is not None and window_of(f) == main_name)(program.focused()))
            kept.append(program.focused().get_name())
            press(program, decimal, DECIMAL_CONVERT)
        lesson.step("converting 7 behind the main screen", convert_behind, 0, decimal_name,
                    f"{DEC_BINARY}, 1 1 1. {DEC_HEX}, 7", True, "7 ΔΙΑ 2, ΠΗΛΙΚΟ 3, ΥΠΟΛΟΙΠΟ 1.",
                    True)
        focused = program.focused()
        check(window_of(focused) == main_name and [focused.get_name()] == kept,
              f"after converting behind the main screen the focus is on «{focused.get_name()}» "
              f"in «{window_of(focused)}», not on {kept}")
        lesson.quiet("with nothing done")

        # The windows not yet opened, each from the first that opens it (the
        # methods wait for a conversion).
        lesson.step("converting 1011 for the methods",
                    lambda: (set_entry(program, main, MAIN_ENTRY, "1011"),
                             press_by_keyboard(program, main, CONVERT)),
                    3, main_name, hexadecimal, True)
        opened = {places.start(), "sarvon", "dekadikosFrm"}
        for design, how in places.routes():
            if design in opened:
                continue
            name = designs[design]["accessibleName"]

            def open_it():
                if "key" in how:
                    program.keys(places.xdotool_key(how["key"]))
                else:
                    press(program, program.window(designs[how["from"]]["accessibleName"]),
                          how["name"])
            lesson.step(f"opening «{name}»", open_it, 0, None, None, False)
            program.window(name)
            lesson.windows.add(name)
            opened.add(design)
        check(opened == set(designs), f"windows opened: {sorted(opened)}, not {sorted(designs)}")
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
