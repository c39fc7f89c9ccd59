"""Where the controls that the outside tests press stand, in the design's
twips (left, top, width, height), with each window's title and client size;
the session scales them to the window as it is on the screen.

The places are the windows' own descriptions, as the build writes them out
(tests/designs/window_designs.cpp): the file named by the environment
variable ARITHMISI_WINDOW_DESIGNS, or else tests/window_designs.json of the
build tree that holds the program (set_program)."""

import json
import os

_designs = None
_program = None

# name: (window, control); a window alone stands for its title and size.
_NAMES = {
    "START_SCREEN": ("Form3", None),
    "START_BUTTON": ("Form3", "Command1"),
    "EXIT_BUTTON": ("Form3", "Command2"),
    "MAIN_SCREEN": ("sarvon", None),
    "MAIN_ENTRY": ("sarvon", "Text1"),
    "MAIN_CONVERT": ("sarvon", "Command1"),
    "MAIN_NEW_DATA": ("sarvon", "Command3"),
    "MAIN_DECIMAL": ("sarvon", "Command6"),
    "MAIN_OK": ("sarvon", "Command5"),
    "DECIMAL_SCREEN": ("dekadikosFrm", None),
    "DECIMAL_ENTRY": ("dekadikosFrm", "dekadTxt"),
    "DECIMAL_CONVERT": ("dekadikosFrm", "transformCmd"),
    "DECIMAL_NEW_DATA": ("dekadikosFrm", "Command1"),
}


def set_program(program):
    """The program under test: its build tree holds the descriptions."""
    global _program
    _program = program


def _path():
    path = os.environ.get("ARITHMISI_WINDOW_DESIGNS")
    if path:
        return path
    if _program:
        build = os.path.dirname(os.path.dirname(os.path.abspath(_program)))
        return os.path.join(build, "tests", "window_designs.json")
    raise RuntimeError("no window descriptions: set ARITHMISI_WINDOW_DESIGNS")


def designs():
    """Every window's description, by design name: title, size, controls'
    places, the window's accessible name and its text boxes ("boxes": by
    design name, their accessible "name" and whether they are "shown")."""
    global _designs
    if _designs is None:
        with open(_path(), encoding="utf-8") as f:
            _designs = json.load(f)
    return _designs


def __getattr__(name):
    if name not in _NAMES:
        raise AttributeError(name)
    window, control = _NAMES[name]
    design = designs()[window]
    if control is None:
        return {"title": design["title"], "size": tuple(design["size"])}
    return tuple(design["controls"][control])


def start():
    """The design name of the window the program starts on."""
    return min(designs(), key=lambda name: designs()[name]["order"])


def routes():
    """How every window is reached, in the order a walk from the start
    screen meets them: (window, how) pairs, `how` being the route that opens
    it from a window met before (its "button" by design name, the "name" a
    screen reader gives that button, and "from", the window it stands on;
    a window's buttons in the order of their names) or {"key": K} for
    a window that a key (as Qt writes it: "F1", "Ctrl+H") opens from any
    window. A window the walk cannot reach is an error, as the build makes
    it."""
    met = [start()]
    ways = []
    keyed = sorted((d for d in designs() if "openingKey" in designs()[d]),
                   key=lambda d: designs()[d]["order"])
    at = 0
    while True:
        while at < len(met):
            here = designs()[met[at]]
            for button, opened in sorted(here["opens"].items()):
                if opened not in met:
                    met.append(opened)
                    ways.append((opened, {"button": button, "name": here["buttons"][button],
                                          "from": met[at]}))
            at += 1
        unmet = [d for d in keyed if d not in met]
        if not unmet:
            break
        met.append(unmet[0])
        ways.append((unmet[0], {"key": designs()[unmet[0]]["openingKey"]}))
    missing = sorted(set(designs()) - set(met))
    if missing:
        raise RuntimeError("no route and no key reaches %s" % ", ".join(missing))
    return ways


def xdotool_key(key):
    """A key as Qt writes it ("F1", "Ctrl+Shift+H") as xdotool names it."""
    names = {"Ctrl": "ctrl", "Shift": "shift", "Alt": "alt", "Meta": "super"}
    parts = key.split("+")
    return "+".join([names.get(p, p) for p in parts[:-1]] + [parts[-1]])


def middle(window, control, width, height):
    """The middle of a control of a window's design, in pixels inside the
    window as it is on the screen (client size width x height)."""
    design = designs()[window]
    left, top, w, h = design["controls"][control]
    design_width, design_height = design["size"]
    return (round((left + w / 2) * width / design_width),
            round((top + h / 2) * height / design_height))


if __name__ == "__main__":
    # places.py WINDOW CONTROL WIDTH HEIGHT: "X Y", for the shell tests
    # (tests/support/session.sh, press); places.py --routes: one line per
    # window after the start screen, "WINDOW FROM BUTTON" or "WINDOW key KEY"
    # (the key as xdotool names it).
    import sys

    if sys.argv[1] == "--routes":
        for window, how in routes():
            if "key" in how:
                print(window, "key", xdotool_key(how["key"]))
            else:
                print(window, how["from"], how["button"])
    else:
        x, y = middle(sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
        print(x, y)
