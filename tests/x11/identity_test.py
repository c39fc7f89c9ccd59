#!/usr/bin/python3
"""The program's identity on the desktop, seen from outside the real program.

What ties a running window to the program's desktop entry is set in
app/main.cpp alone (its application name, its desktop file name, its window
icon), and no in-process test runs main(). So the real program is started
and its windows are read the way a desktop reads them:

- on X11 (a private Xvfb): every window of the program carries WM_CLASS,
  whose class is the desktop entry's StartupWMClass and whose instance is
  the command its Exec line starts; every window carries an icon
  (_NET_WM_ICON) at 16 and at 32 pixels or more, each size with visible,
  not single-coloured pixels;
- on Wayland (weston's headless backend): the application id the program
  gives its windows (xdg_toplevel.set_app_id, as the protocol log of the
  program's own Wayland connection shows it) is the desktop entry's file
  name, without ".desktop".

  identity_test.py PROGRAM DESKTOP-FILE
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import places  # noqa: E402
from xsession import Failure, Session, end_process, run_test  # noqa: E402


def desktop_entry(path):
    entry = {}
    for line in open(path, encoding="utf-8"):
        m = re.match(r"^([A-Za-z]+)=(.*)$", line.strip())
        if m:
            entry[m.group(1)] = m.group(2)
    return entry


def icons(session, wid):
    """The images of _NET_WM_ICON: a list of (width, height, pixels)."""
    out = subprocess.run(["xprop", "-id", wid, "-notype", "32c", "_NET_WM_ICON"],
                         env=session.env, stdout=subprocess.PIPE, text=True, timeout=10).stdout
    if "=" not in out:
        return []
    values = [int(v) for v in out.split("=", 1)[1].replace("\n", " ").split(",") if v.strip()]
    images = []
    while len(values) >= 2:
        w, h = values[0], values[1]
        images.append((w, h, values[2:2 + w * h]))
        values = values[2 + w * h:]
    return images


def wm_class(session, wid):
    out = subprocess.run(["xprop", "-id", wid, "WM_CLASS"], env=session.env,
                         stdout=subprocess.PIPE, text=True, timeout=10).stdout
    return re.findall(r'"([^"]*)"', out)


def check_x11(program, entry, failures):
    with Session(program) as s:
        app = s.start_program()
        start = s.wait_window(places.START_SCREEN["title"], *places.START_SCREEN["size"])
        time.sleep(0.3)
        start.click(places.START_BUTTON)
        main = s.wait_window(places.MAIN_SCREEN["title"], *places.MAIN_SCREEN["size"])
        time.sleep(0.3)
        command = os.path.basename(entry.get("Exec", "").split()[0]) if entry.get("Exec") else ""
        for name, window in (("start screen", start), ("main screen", main)):
            klass = wm_class(s, window.wid)
            print(f"{name}: WM_CLASS {klass}")
            if klass != [command, entry.get("StartupWMClass")]:
                failures.append(f"{name}: WM_CLASS {klass}, the desktop entry expects "
                                f"instance {command!r} (Exec) and class "
                                f"{entry.get('StartupWMClass')!r} (StartupWMClass)")
            images = icons(s, window.wid)
            print(f"{name}: icon sizes {[(w, h) for w, h, _ in images]}")
            sizes = {w for w, h, _ in images}
            if 16 not in sizes or not any(w >= 32 for w in sizes):
                failures.append(f"{name}: icon sizes {sorted(sizes)}, not 16 and 32 or more")
            for w, h, pixels in images:
                visible = [p for p in pixels if (p >> 24) & 0xFF]
                if len(visible) < len(pixels) // 8 or len({p & 0xFFFFFF for p in visible}) < 3:
                    failures.append(f"{name}: the {w}x{h} icon is empty or of one colour")
        if app.poll() is not None:
            failures.append(f"the program ended with status {app.returncode}")


def check_wayland(program, entry_path, failures):
    expected = os.path.basename(entry_path)
    if expected.endswith(".desktop"):
        expected = expected[:-len(".desktop")]
    with tempfile.TemporaryDirectory(prefix="arithmisi-wayland-") as runtime:
        os.chmod(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update({"XDG_RUNTIME_DIR": runtime, "HOME": runtime})
        socket = f"weston-{os.getpid()}"
        log = os.path.join(runtime, "weston.log")
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so", f"--socket={socket}",
                                   "--idle-time=0", f"--log={log}"],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        app = None
        try:
            deadline = time.monotonic() + 15
            while not os.path.exists(os.path.join(runtime, socket)):
                if weston.poll() is not None or time.monotonic() > deadline:
                    raise Failure("weston did not start")
                time.sleep(0.05)
            env.update({"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland",
                        "WAYLAND_DEBUG": "client"})
            protocol = os.path.join(runtime, "protocol.log")
            with open(protocol, "w") as err:
                app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err)
                ids = []
                deadline = time.monotonic() + 15
                while time.monotonic() < deadline and not ids:
                    if app.poll() is not None:
                        break
                    time.sleep(0.1)
                    ids = re.findall(r'set_app_id\("([^"]*)"\)', open(protocol).read())
            print(f"on Wayland: application ids {sorted(set(ids))}")
            if not ids or set(ids) != {expected}:
                failures.append(f"on Wayland the windows' application id is {sorted(set(ids))}, "
                                f"the desktop entry's name is {expected!r}")
        finally:
            for process in (app, weston):
                if process is not None:
                    end_process(process)


def main():
    program, entry_path = sys.argv[1], sys.argv[2]
    entry = desktop_entry(entry_path)
    failures = []
    check_x11(program, entry, failures)
    check_wayland(program, entry_path, failures)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    run_test(main)
