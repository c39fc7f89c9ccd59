"""A huge paste from the X clipboard into the real program, measured from
outside: xclip serves the text, xdotool presses the keys and the mouse
buttons, and the program's memory is read from /proc.

One measurement: the program is started on a private display, the start
button opens the main screen (and, for the decimal route, its decimal
button the decimal screen); once the window stands still the resident size
is the baseline. Then the paste (Ctrl+V into the focused entry, or the
middle button over it) and at once the convert button; the time runs from
the paste until the refusal's message box is on the screen, and the peak is
VmHWM over that stretch; how long of it the program's main thread waited
for a processor that other programs held is read from the scheduler. The box is answered with Enter, "new data" is
pressed, and the resident size is read again once the program has settled.
"""

import os
import tempfile
import time

import places
from xsession import Failure, Session, proc_status_kib, reset_peak, run_delay_ms, wait_idle

ROUTES = ("ctrl-v", "middle", "decimal")


def _new_window(session, pid, before, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = session.xdotool("search", "--onlyvisible", "--pid", str(pid), check=False)
        for w in out.split():
            # A message box: a new window of the program that stays mapped
            # and carries a title.
            if w not in before and session.xdotool("getwindowname", w, check=False).strip():
                return w, time.monotonic()
        time.sleep(0.005)
    raise Failure(f"no message box within {timeout} s")


def _visible(session, pid):
    out = session.xdotool("search", "--onlyvisible", "--pid", str(pid), check=False)
    return set(out.split())


def open_main_screen(session):
    """Starts the program in the session and opens its main screen with the
    start button, once the start screen stands still; the program's process
    and the main screen's window."""
    app = session.start_program()
    start = session.wait_window(places.START_SCREEN["title"], *places.START_SCREEN["size"])
    wait_idle(app.pid)
    start.click(places.START_BUTTON)
    main = session.wait_window(places.MAIN_SCREEN["title"], *places.MAIN_SCREEN["size"])
    return app, main


def measure(program, chars, route, text_char=None, timeout=60.0):
    """One paste of `chars` characters along `route`; returns the figures."""
    if route not in ROUTES:
        raise ValueError(route)
    places.set_program(program)
    digit = text_char or ("9" if route == "decimal" else "1")
    with tempfile.NamedTemporaryFile("w", prefix="paste-", suffix=".txt", delete=False) as f:
        f.write(digit * chars)
        path = f.name
    try:
        with Session(program) as s:
            app, main = open_main_screen(s)
            target, entry, convert, new_data = main, places.MAIN_ENTRY, places.MAIN_CONVERT, \
                places.MAIN_NEW_DATA
            if route == "decimal":
                wait_idle(app.pid)
                main.click(places.MAIN_DECIMAL)
                target = s.wait_window(places.DECIMAL_SCREEN["title"],
                                       *places.DECIMAL_SCREEN["size"])
                entry, convert, new_data = places.DECIMAL_ENTRY, places.DECIMAL_CONVERT, \
                    places.DECIMAL_NEW_DATA
            selection = "primary" if route == "middle" else "clipboard"
            s.serve_clipboard(path, selection)
            # The entry takes the focus (and the pointer rests on it).
            target.click(entry)
            wait_idle(app.pid)
            baseline = proc_status_kib(app.pid, "VmRSS")
            before = _visible(s, app.pid)
            reset_peak(app.pid)

            began = time.monotonic()
            delayed = run_delay_ms(app.pid)
            if route == "middle":
                x, y = target.point(*entry)
                s.xdotool("mousemove", "--window", target.wid, str(x), str(y))
                s.xdotool("click", "2")
            else:
                s.xdotool("key", "ctrl+v")
            # A click made while the paste is read goes unheard: clicked
            # again until the message box is there.
            deadline = time.monotonic() + timeout
            while True:
                target.click(convert)
                try:
                    box, shown = _new_window(s, app.pid, before, 1.0)
                    break
                except Failure:
                    if time.monotonic() > deadline:
                        raise
            answered_ms = (shown - began) * 1000
            held_up_ms = run_delay_ms(app.pid) - delayed
            peak = proc_status_kib(app.pid, "VmHWM")

            deadline = time.monotonic() + 10
            while box in _visible(s, app.pid):
                if time.monotonic() > deadline:
                    raise Failure("the message box did not go")
                s.xdotool("key", "Return")
                time.sleep(0.05)
            target.click(new_data)
            wait_idle(app.pid, quiet_ms=500)
            after = proc_status_kib(app.pid, "VmRSS")
            if app.poll() is not None:
                raise Failure(f"the program ended with status {app.returncode}")
            return {
                "route": route,
                "chars": chars,
                "answered_ms": answered_ms,
                "held_up_ms": held_up_ms,
                "baseline_kib": baseline,
                "peak_over_kib": peak - baseline,
                "held_after_kib": after - baseline,
            }
    finally:
        os.unlink(path)
