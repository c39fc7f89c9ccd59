#!/usr/bin/python3
"""What the desktop tests' scripts ask of the build's window descriptions and
of the running program, one question a call:

    window_probe.py is WINDOW WIDTH HEIGHT START-WIDTH
        ends with 0 when a window of WIDTH x HEIGHT pixels is WINDOW of the
        design, at the scale the start screen (START-WIDTH pixels wide) shows.
    window_probe.py free WINDOW X Y W H [X Y W H]...
        "X Y": a point inside the window of the design WINDOW, which stands at
        X Y W H on the screen, that no rectangle after it covers (nor the
        invisible borders a window manager may draw around them) and that
        lies on none of the window's own controls (a click there presses
        nothing);
        ends with 1 when there is none.
    window_probe.py focused PID
        the role and name of the object that has the keyboard focus, over
        AT-SPI, as a screen reader hears it.
    window_probe.py text PID WINDOW BOX
        the text of a box of a window, over AT-SPI.
    window_probe.py press PID WINDOW CONTROL
        presses the button at that control's place of the design on the
        showing WINDOW, over AT-SPI, as an assistive tool would.
    window_probe.py type PID WINDOW BOX TEXT
        sets the text of a box of a window, over AT-SPI.
    window_probe.py answer PID
        presses the button of the program's message box once it shows.

The windows' descriptions are the file named by ARITHMISI_WINDOW_DESIGNS."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import places  # noqa: E402

def scale_of(start_width):
    return start_width / (places.designs()[places.start()]["size"][0] / 15)


def is_window(window, width, height, start_width):
    w, h = places.designs()[window]["size"]
    scale = scale_of(start_width)
    return abs(w / 15 * scale - width) <= 2 and abs(h / 15 * scale - height) <= 2


def free(window, rect, covers):
    design = places.designs()[window]
    x0, y0, width, height = rect
    design_width, design_height = design["size"]
    controls = []
    for left, top, w, h in design["controls"].values():
        if w and h:
            controls.append((x0 + left * width / design_width, y0 + top * height / design_height,
                             w * width / design_width, h * height / design_height))

    def inside(x, y, r, margin=0):
        return r[0] - margin <= x < r[0] + r[2] + margin and r[1] - margin <= y < r[1] + r[3] + margin

    step = 4
    for y in range(y0 + 3, y0 + height - 3, step):
        for x in range(x0 + 3, x0 + width - 3, step):
            if any(inside(x, y, c, 16) for c in covers) or any(inside(x, y, c, 3) for c in controls):
                continue
            return x, y
    return None


def atspi_app(pid):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from program_atspi import application
    return application(pid)


def focused(pid):
    import pyatspi
    from program_atspi import frames, walk
    app = atspi_app(pid)
    for frame in frames(app):
        for node in walk(frame):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                # The role by pyatspi's constant (ROLE_PUSH_BUTTON): the
                # name libatspi gives it changes between releases ("push
                # button" in 2.46, "button" in 2.56).
                return f"{pyatspi.Role(int(node.getRole()))}\t{node.name}"
    return ""


def text(pid, window, box):
    import pyatspi
    from program_atspi import frames, walk
    design = places.designs()[window]
    name = design["boxes"][box]["name"]
    for frame in frames(atspi_app(pid)):
        if frame.name != design["accessibleName"]:
            continue
        for node in walk(frame):
            if node.name == name and node.getRole() == pyatspi.ROLE_TEXT:
                t = node.queryText()
                return t.getText(0, t.characterCount)
    sys.exit(f"no box {box} on a showing {window}")


def frame_of(pid, window):
    from program_atspi import frames
    design = places.designs()[window]
    for _ in range(50):
        for frame in frames(atspi_app(pid)):
            if frame.name == design["accessibleName"]:
                return frame
        time.sleep(0.1)
    sys.exit(f"no showing {window}")


def press_control(pid, window, control):
    import pyatspi
    from program_atspi import press, walk
    frame = frame_of(pid, window)
    origin = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = places.middle(window, control, origin.width, origin.height)
    for node in walk(frame):
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            continue
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if e.x <= origin.x + x < e.x + e.width and e.y <= origin.y + y < e.y + e.height:
            press(node)
            return
    sys.exit(f"no button at {window}.{control}")


def type_into(pid, window, box, value):
    import pyatspi
    from program_atspi import walk
    name = places.designs()[window]["boxes"][box]["name"]
    for node in walk(frame_of(pid, window)):
        if node.name == name and node.getRole() == pyatspi.ROLE_TEXT:
            node.queryEditableText().setTextContents(value)
            return
    sys.exit(f"no box {box} on {window}")


def answer(pid):
    import pyatspi
    from program_atspi import frames, press, walk
    for _ in range(50):
        for frame in frames(atspi_app(pid)):
            if frame.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                press(next(n for n in walk(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON))
                return
        time.sleep(0.1)
    sys.exit("no message box showed")


def main(argv):
    what = argv[1]
    if what == "is":
        sys.exit(0 if is_window(argv[2], *map(int, argv[3:6])) else 1)
    elif what == "free":
        numbers = list(map(int, argv[3:]))
        rects = [tuple(numbers[i:i + 4]) for i in range(0, len(numbers), 4)]
        point = free(argv[2], rects[0], rects[1:])
        if point is None:
            sys.exit(f"no free point on {argv[2]}")
        print(round(point[0]), round(point[1]))
    elif what == "focused":
        # The focus follows the window manager's activation within moments.
        pid, found = int(argv[2]), ""
        for _ in range(3):
            found = focused(pid)
            if found:
                break
            time.sleep(0.2)
        print(found)
    elif what == "text":
        print(text(int(argv[2]), argv[3], argv[4]))
    elif what == "press":
        press_control(int(argv[2]), argv[3], argv[4])
    elif what == "type":
        type_into(int(argv[2]), argv[3], argv[4], argv[5])
    elif what == "answer":
        answer(int(argv[2]))
    else:
        sys.exit(f"nothing called {what}")


if __name__ == "__main__":
    main(sys.argv)
