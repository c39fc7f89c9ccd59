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
    # (tests/support/session.sh, press).
    import sys

    x, y = middle(sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    print(x, y)
