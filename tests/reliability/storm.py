"""A storm of random keys and clicks on the real program, from outside: for
SECONDS, clicks (left, middle, right) at random points of its windows, menus
and message boxes, and random keys (digits, letters, Tab, Space, Enter,
Escape, the menu key, Ctrl+V, Ctrl+A, Shift+Insert). The program may end
only through its own exit button (then it is started again); under the
sanitizers any fault they find ends it otherwise, and fails the storm.

  storm.py PROGRAM SECONDS [SEED]
"""

import os
import random
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import places  # noqa: E402
from xsession import Failure, Session, run_test  # noqa: E402

KEYS = ["0", "1", "5", "a", "Tab", "shift+Tab", "space", "Return", "Escape", "Menu", "ctrl+v",
        "ctrl+a", "ctrl+c", "shift+Insert", "BackSpace", "Left", "End", "F1", "F2", "F3"]


def windows(session, pid):
    out = session.xdotool("search", "--onlyvisible", "--pid", str(pid), check=False)
    return out.split()


def main():
    program, seconds = sys.argv[1], float(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 30)
    print(f"seed {seed}, {seconds:.0f} s", flush=True)
    rng = random.Random(seed)
    places.set_program(program)
    steps = starts = 0
    with Session(program) as s:
        log = os.path.join(s.home.name, "program.log")
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            app = s.start_program()
            starts += 1
            s.wait_window(places.START_SCREEN["title"], *places.START_SCREEN["size"], timeout=60)
            while time.monotonic() < end and app.poll() is None:
                steps += 1
                shown = windows(s, app.pid)
                if shown and rng.random() < 0.6:
                    w = rng.choice(shown)
                    g = dict(re.findall(r"(\w+)=(\d+)",
                                        s.xdotool("getwindowgeometry", "--shell", w, check=False)))
                    if "WIDTH" in g:
                        x = rng.randrange(max(1, int(g["WIDTH"])))
                        y = rng.randrange(max(1, int(g["HEIGHT"])))
                        s.xdotool("mousemove", "--window", w, str(x), str(y), check=False)
                        s.xdotool("click", str(rng.choice([1, 1, 1, 2, 3])), check=False)
                else:
                    s.xdotool("key", rng.choice(KEYS), check=False)
            if app.poll() not in (None, 0):
                with open(log, errors="replace") as f:
                    said = f.read()[-4000:]
                raise Failure(f"the program ended with {app.returncode} after {steps} steps "
                              f"(seed {seed}): {said}")
    print(f"{steps} keys and clicks, the program started {starts} times, no fault", flush=True)
    return 0


if __name__ == "__main__":
    run_test(main)
