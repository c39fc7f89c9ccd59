"""The running program as AT-SPI shows it, for the desktop tests' scripts."""
import sys
import time

import pyatspi


def application(pid):
    """The program's application object; ends the script when it never comes."""
    for _ in range(150):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit("the program never appeared on the accessibility bus")


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def gone(node):
    """The window is closed: no longer showing, or no longer there at all."""
    try:
        state = node.getState()
    except Exception:
        return True
    return state.contains(pyatspi.STATE_DEFUNCT) or not state.contains(pyatspi.STATE_SHOWING)


def frames(app):
    """The program's windows on the screen."""
    return [f for f in app if showing(f)]


def walk(node):
    """Every object below node."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
