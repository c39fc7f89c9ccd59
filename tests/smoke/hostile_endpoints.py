#!/usr/bin/python3
"""Start-up against endpoints that take a connection and never answer (an
X display, a Wayland display, the session bus, the accessibility bus named
by the environment or by the X display's root window) and against an
XAUTHORITY that is no file: within a few seconds the program either ends
with one line that says what does not answer, or, for a bus, starts with
accessibility off and says so in one line.

    hostile_endpoints.py PATH-TO-PROGRAM
"""

import os
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))

import places  # noqa: E402
from xsession import Session, end_process  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def silent_socket(path):
    """A Unix socket that takes connections (the kernel queues them) and
    never says a word; '@' names one in the abstract namespace."""
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind("\0" + path[1:] if path.startswith("@") else path)
    s.listen(64)
    return s


def free_display():
    n = 7000
    taken = open("/proc/net/unix").read()
    while os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}") \
            or f"/tmp/.X11-unix/X{n}" in taken:
        n += 1
    return n


def run(program, env, until_window=None, session=None, limit=15):
    """The program's status (None: still running, with its window shown) and
    what it said on standard error."""
    with tempfile.TemporaryFile("w+") as err:
        began = time.monotonic()
        p = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err,
                             stdin=subprocess.DEVNULL)
        status = None
        try:
            while time.monotonic() - began < limit:
                if p.poll() is not None:
                    status = p.returncode
                    break
                if until_window and session.windows_named(until_window):
                    break
                time.sleep(0.1)
            else:
                status = "hung"
        finally:
            took = time.monotonic() - began
            end_process(p)
        err.seek(0)
        return status, err.read(), took


def main():
    program = sys.argv[1]
    places.set_program(program)
    start_title = places.designs()["Form3"]["title"]
    home = tempfile.TemporaryDirectory(prefix="arithmisi-endpoints-")
    sockets = []

    def quiet(name):
        path = os.path.join(home.name, name)
        sockets.append(silent_socket(path))
        return path

    fifo = os.path.join(home.name, "authority-fifo")
    os.mkfifo(fifo)
    n = free_display()
    sockets.append(silent_socket(f"@/tmp/.X11-unix/X{n}"))
    silent_bus = "unix:path=" + quiet("bus")
    silent_a11y = "unix:path=" + quiet("a11y")
    silent_wayland = quiet("wayland-silent")

    base = {k: v for k, v in os.environ.items()
            if not k.startswith(("DBUS_", "AT_SPI", "WAYLAND", "QT_", "DISPLAY", "XAUTHORITY"))}
    base.update(HOME=home.name, XDG_RUNTIME_DIR=home.name, LANG="C.UTF-8")

    # Without a display: the program ends with 1 and one line.
    # environment | what the one line must name
    ending = [
        ({"DISPLAY": f":{n}"}, f"the X display DISPLAY=:{n} does not answer"),
        ({"WAYLAND_DISPLAY": silent_wayland},
         f"the Wayland display WAYLAND_DISPLAY={silent_wayland} does not answer"),
        ({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": silent_wayland},
         "does not answer"),
    ]
    for extra, expected in ending:
        status, said, took = run(program, dict(base, **extra))
        what = " ".join(f"{k}={v}" for k, v in extra.items())
        check(status == 1, f"{what}: status {status} after {took:.1f} s, not 1")
        check(took < 10, f"{what}: took {took:.1f} s to end")
        check(said.count("\n") == 1 and expected in said,
              f"{what}: said {said!r}, not one line naming {expected!r}")
        print(f"{what}: {status} after {took:.1f} s: {said.strip()}", flush=True)

    # On a real display.
    with Session(program) as session:
        display = session.display
        env = dict(base, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        for authority in ("/dev/zero", fifo):
            status, said, took = run(program, dict(env, XAUTHORITY=authority))
            what = f"XAUTHORITY={authority}"
            expected = f"XAUTHORITY={authority} is not a file"
            check(status == 1 and took < 10, f"{what}: status {status} after {took:.1f} s")
            check(said.count("\n") == 1 and expected in said,
                  f"{what}: said {said!r}, not one line naming {expected!r}")
            print(f"{what}: {status} after {took:.1f} s: {said.strip()}", flush=True)

        # A bus that does not answer: the windows come, accessibility is off.
        # environment | what the one line must name
        starting = [
            ({"DBUS_SESSION_BUS_ADDRESS": silent_bus}, "the session bus"),
            ({"DBUS_SESSION_BUS_ADDRESS": "disabled:", "AT_SPI_BUS_ADDRESS": silent_a11y,
              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, "the accessibility bus"),
            ({"DBUS_SESSION_BUS_ADDRESS": "disabled:", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
              "root": silent_a11y}, "AT_SPI_BUS of the X display"),
        ]
        for extra, expected in starting:
            extra = dict(extra)
            root = extra.pop("root", None)
            if root:
                session_env = dict(env)
                subprocess.run(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS",
                                root], env=session_env, check=True, timeout=10)
            status, said, took = run(program, dict(env, **extra), start_title, session)
            what = " ".join(f"{k}={v}" for k, v in extra.items()) + \
                (f" AT_SPI_BUS={root}" if root else "")
            check(status is None, f"{what}: status {status} after {took:.1f} s, no start screen")
            check(took < 12, f"{what}: the start screen took {took:.1f} s")
            lines = [line for line in said.splitlines() if line.startswith("arithmisi:")]
            check(len(lines) == 1 and expected in lines[0] and "accessibility off" in lines[0],
                  f"{what}: said {said!r}, not one line naming {expected!r}")
            print(f"{what}: start screen after {took:.1f} s: {' / '.join(lines)}", flush=True)
            if root:
                subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], env=env, timeout=10)
            # The session's windows are gone before the next case.
            deadline = time.monotonic() + 10
            while session.windows_named(start_title) and time.monotonic() < deadline:
                time.sleep(0.1)

        # An autolaunching address starts no bus: nothing is left behind.
        status, said, took = run(program, dict(env, DBUS_SESSION_BUS_ADDRESS="autolaunch:"),
                                 start_title, session)
        check(status is None, f"autolaunch: status {status}, no start screen")
        time.sleep(1)
        left = subprocess.run(["pgrep", "-u", str(os.getuid()), "-f",
                               f"dbus-daemon.*{home.name}|dbus-launch.*{display}"],
                              capture_output=True, text=True).stdout.split()
        check(not left, f"autolaunch: buses started: {left}")
        check(not os.path.exists(os.path.join(home.name, ".dbus")),
              "autolaunch: the session bus's address was written into the home folder")
        print(f"autolaunch: start screen after {took:.1f} s, no bus started", flush=True)

    for s in sockets:
        s.close()
    home.cleanup()
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
