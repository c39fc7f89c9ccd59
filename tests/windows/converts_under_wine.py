#!/usr/bin/python3
"""The real Windows program under Wine, driven from outside as a student
would: the start screen's start button, 1011 typed into the main screen's
entry, the convert button, the three message boxes answered, and B read
back from the result box (through the clipboard, which Wine shares with X);
then the exit button ends the program.

The program runs as it is shipped: from the folder `cmake --install` makes
of the build (the one the zip and the installer hold), with nothing on
Wine's path. Wine's log of the DLLs loaded (WINEDEBUG=+loaddll) is compared
with packaging/windows/deploy.txt: every DLL and plugin the program loads
from its folder is on the list, and everything on the list is loaded.

Wine runs on a private Xvfb (tests/x11/xsession.py) with openbox, in a Wine
session made for this run in the session's own folder (a fresh prefix and
its Wine server, tests/windows/wine_session.sh); everything started is ended
by its process id, the Wine server with every program of the prefix.
Screenshots of the windows are left in SCREENS.

  converts_under_wine.py WINE-SH SCREENS BUILD-DIR DEPLOY-LIST
"""

import os
import re
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "x11"))
import places  # noqa: E402
from xsession import Failure, Session, end_process, run_test  # noqa: E402

TITLE = "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ"


def shoot(session, name, folder):
    """A picture of the whole screen, for a person to look at."""
    from PIL import ImageGrab
    ImageGrab.grab(xdisplay=session.display).save(os.path.join(folder, name + ".png"))


def answer_boxes(session, count, timeout=20.0):
    """Answers `count` message boxes, each with Enter once it is up."""
    answered = 0
    deadline = time.monotonic() + timeout
    while answered < count:
        if time.monotonic() > deadline:
            raise Failure(f"{answered} message boxes came, not {count}")
        boxes = session.windows_named(TITLE)
        if not boxes:
            time.sleep(0.05)
            continue
        session.xdotool("windowactivate", "--sync", boxes[0], check=False)
        session.xdotool("key", "Return")
        for _ in range(200):
            if boxes[0] not in session.windows_named(TITLE):
                break
            time.sleep(0.05)
        else:
            raise Failure(f"message box {answered + 1} stayed after Enter")
        answered += 1
        deadline = time.monotonic() + timeout


def clipboard(session):
    out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=session.env,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10,
                         check=False)
    return out.stdout.decode("utf-8", "replace")


def deployed(deploy_list):
    """The files deploy.txt puts in the folder, as paths inside it."""
    files = set()
    with open(deploy_list, encoding="utf-8") as listing:
        for line in listing:
            match = re.match(r"^[a-z]+:(\S+)$", line.strip())
            if not match:
                continue
            path = match.group(1)
            plugin = re.match(r"^plugins/(.+)$", path)
            files.add(plugin.group(1) if plugin else os.path.basename(path))
    return files


def loaded_dlls(log_path, folder):
    """The DLLs Wine's log says were loaded from files (not Wine's own), as
    paths inside the folder; those from anywhere else as they are."""
    inside, outside = set(), set()
    root = "z:" + folder.replace("/", "\\").lower() + "\\"
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = re.search(r'Loaded L"(.*?)" at [0-9A-Fa-f]+: native', line)
            if not match:
                continue
            path = match.group(1).replace("\\\\", "\\")
            if not path.lower().endswith(".dll"):
                continue
            if path.lower().startswith(root):
                inside.add(path[len(root):].replace("\\", "/"))
            else:
                outside.add(path)
    return inside, outside


def main():
    wine, shots, build, deploy_list = sys.argv[1:5]
    os.makedirs(shots, exist_ok=True)
    # The desktop's windows come from the program; Wine's own are kept away.
    # Wine logs each DLL it loads.
    env = {"QT_QPA_PLATFORM": "windows", "WINEDEBUG": "-all,+loaddll"}
    with Session(wine, env_extra=env) as s:
        shipped = os.path.join(s.home.name, "arithmisi")
        subprocess.run(["cmake", "--install", build, "--prefix", shipped], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        program = os.path.join(shipped, "arithmisi.exe")
        places.set_program(program)
        dll_path = ""
        openbox = subprocess.Popen(["openbox", "--sm-disable"], env=s.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        s.helpers.append(openbox)
        # wine.sh runs the program in the Wine session of the folder it is
        # given.
        folder = os.path.join(s.home.name, "wine")
        wine_session = [os.path.join(here, "wine_session.sh"), "start",
                        os.path.join(folder, "session"), s.display]
        try:
            subprocess.run(wine_session, env=s.env, check=True, stdout=subprocess.DEVNULL,
                           timeout=180)
            app = s.start_program(folder, dll_path, program)
            # On a busy machine Wine takes a while to show it.
            start = s.wait_window(places.START_SCREEN["title"], *places.START_SCREEN["size"],
                                  timeout=120.0)
            time.sleep(1.0)
            shoot(s, "start", shots)
            start.click(places.START_BUTTON)
            main_screen = s.wait_window(places.MAIN_SCREEN["title"], *places.MAIN_SCREEN["size"],
                                        timeout=30.0)
            time.sleep(0.5)
            main_screen.click(places.MAIN_ENTRY)
            s.xdotool("type", "--delay", "50", "1011")
            shoot(s, "typed", shots)
            main_screen.click(places.MAIN_CONVERT)
            time.sleep(0.3)
            shoot(s, "first-box", shots)
            answer_boxes(s, 3)
            time.sleep(0.3)
            shoot(s, "result", shots)

            result = places.designs()["sarvon"]["controls"]["Text2"]
            main_screen.click(result)
            s.xdotool("key", "ctrl+a", "ctrl+c")
            got = ""
            for _ in range(50):
                got = clipboard(s).strip()
                if got:
                    break
                time.sleep(0.1)
            print(f"the result box holds {got!r}")
            if got != "B":
                raise Failure(f"1011 gave {got!r}, not 'B'")

            # The main screen closed, the start screen is the only window
            # left; its exit button ends the program. Wine may have made the
            # main screen a new X window meanwhile: it is found again, and
            # closed by a real key press, as Wine takes no key sent to a
            # window from outside.
            title = places.MAIN_SCREEN["title"]
            closing = s.wait_window(title, *places.MAIN_SCREEN["size"], timeout=10.0)
            s.xdotool("windowactivate", "--sync", closing.wid, check=False)
            s.xdotool("key", "alt+F4")
            for _ in range(100):
                if not s.windows_named(title):
                    break
                time.sleep(0.05)
            else:
                raise Failure("Alt+F4 left the main screen open")
            shoot(s, "closed", shots)
            start.click(places.EXIT_BUTTON)
            for _ in range(200):
                if app.poll() is not None:
                    break
                time.sleep(0.05)
            if app.returncode != 0:
                raise Failure(f"the exit button left the program running or ended it "
                              f"with {app.returncode}")
            print("the exit button ended the program")

            inside, outside = loaded_dlls(os.path.join(s.home.name, "program.log"), shipped)
            listed = deployed(deploy_list)
            print(f"loaded from the folder: {' '.join(sorted(inside))}")
            if outside:
                raise Failure(f"loaded from outside the folder: {sorted(outside)}")
            if inside != listed:
                raise Failure(f"deploy.txt lists, never loaded: {sorted(listed - inside)}; "
                              f"loaded, not listed: {sorted(inside - listed)}")
            print(f"the {len(listed)} files of deploy.txt are exactly those loaded")
        finally:
            if s.app is not None:
                end_process(s.app)
            subprocess.run([wine_session[0], "end", wine_session[2]], env=s.env, timeout=60,
                           check=False)
    return 0


if __name__ == "__main__":
    run_test(main)
