"""The real program on a private X display, driven from outside.

A Session starts its own Xvfb on a display it picks itself, starts the
program on it, and ends both by their process ids when it closes
(tests/support/private_session.py). Windows are found and
driven with xdotool, the X clipboard is served with xclip, and memory is read
from /proc of the program's own process.

Places inside a window are given in the design's twips and scaled to the
window's size on the screen, so the helpers work at any scale.
"""

import os
import re
import sys
import subprocess
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
# The tests that use this module take these from it too.
from private_session import Failure, end_process, start_xvfb  # noqa: E402,F401


def _run(*args, check=True, timeout=10, env=None):
    result = subprocess.run(
        list(args),
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        text=True,
        timeout=timeout,
        env=env,
        check=False,
    )
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)}: status {result.returncode}: {result.stderr.strip()}")
    return result.stdout


def proc_status_kib(pid, key):
    """A 'kB' line of /proc/PID/status (VmRSS, VmHWM, ...), in KiB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    raise Failure(f"no {key} in /proc/{pid}/status")


def run_delay_ms(pid):
    """How long the process's main thread has so far waited, ready to run,
    for a processor that other programs held (/proc/PID/schedstat)."""
    with open(f"/proc/{pid}/schedstat") as stat:
        return int(stat.read().split()[1]) / 1e6


def cpu_seconds(pid):
    """The processor time the process has used so far, user and system
    (/proc/PID/stat)."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_share(pid, seconds):
    """The share of one processor the process used over the next `seconds`."""
    before, began = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / (time.monotonic() - began)


def wait_idle(pid, quiet_ms=300, timeout=20.0):
    """Waits until the process has used no processor time for quiet_ms."""
    deadline = time.monotonic() + timeout
    last = cpu_seconds(pid)
    quiet_since = time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = cpu_seconds(pid)
        if now != last:
            last = now
            quiet_since = time.monotonic()
        elif (time.monotonic() - quiet_since) * 1000 >= quiet_ms:
            return
    raise Failure("the program did not come to rest")


def reset_peak(pid):
    """Starts VmHWM afresh from the resident size now."""
    with open(f"/proc/{pid}/clear_refs", "w") as refs:
        refs.write("5")


class Window:
    def __init__(self, session, wid, design_width, design_height):
        self.session = session
        self.wid = wid
        self.design_width = design_width
        self.design_height = design_height

    def geometry(self):
        out = self.session.xdotool("getwindowgeometry", "--shell", self.wid)
        values = dict(re.findall(r"(\w+)=(\d+)", out))
        return {k: int(v) for k, v in values.items()}

    def point(self, left, top, width=0, height=0):
        """The middle of a place of the design (twips), in window pixels."""
        g = self.geometry()
        x = (left + width / 2) * g["WIDTH"] / self.design_width
        y = (top + height / 2) * g["HEIGHT"] / self.design_height
        return round(x), round(y)

    def click(self, place, button=1):
        x, y = self.point(*place)
        self.session.xdotool("mousemove", "--window", self.wid, str(x), str(y))
        self.session.xdotool("click", str(button))


class Session:
    """Xvfb, then the program, on a display of their own."""

    def __init__(self, program, env_extra=None, screen="1280x1024x24"):
        self.program = program
        self.screen = screen
        self.env_extra = env_extra or {}
        self.xvfb = None
        self.app = None
        self.helpers = []
        self.home = None

    # -- start and stop ---------------------------------------------------

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            # Nothing started may outlive a start that failed.
            self.__exit__(None, None, None)
            raise

    def _start(self):
        self.home = tempfile.TemporaryDirectory(prefix="arithmisi-x11-")
        self.xvfb, self.display = start_xvfb(self.screen)
        self.env = dict(os.environ)
        for key in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                    "QT_LOGGING_RULES"):
            self.env.pop(key, None)
        self.env.update({
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "HOME": self.home.name,
            "XDG_RUNTIME_DIR": self.home.name,
            "XDG_CONFIG_HOME": os.path.join(self.home.name, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home.name, "cache"),
        })
        self.env.update(self.env_extra)
        return self

    def start_program(self, *args):
        # What the program says goes to a file, which no one has to keep
        # reading for the program to go on.
        with open(os.path.join(self.home.name, "program.log"), "w") as log:
            self.app = subprocess.Popen([self.program, *args], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=log)
        return self.app

    def __exit__(self, *exc):
        for helper in self.helpers:
            end_process(helper)
        if self.app is not None:
            end_process(self.app)
        if self.xvfb is not None:
            end_process(self.xvfb)
        if self.home is not None:
            self.home.cleanup()
        return False

    # -- X helpers -----------------------------------------------------------

    def xdotool(self, *args, check=True):
        return _run("xdotool", *args, env=self.env, check=check)

    def windows_named(self, title):
        out = self.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$",
                           check=False)
        return out.split()

    def wait_window(self, title, design_width, design_height, timeout=10.0, settle=None):
        """The first visible window of that title, once it stands still."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.app is not None and self.app.poll() is not None:
                raise Failure(f"the program ended (status {self.app.returncode}) "
                              f"while waiting for {title}")
            found = self.windows_named(title)
            if found:
                window = Window(self, found[0], design_width, design_height)
                if settle is None or settle(window.geometry()):
                    return window
            time.sleep(0.02)
        raise Failure(f"no window {title} within {timeout} s")

    def serve_clipboard(self, path, selection):
        """xclip serves the file's contents as the given selection (UTF-8 text)."""
        helper = subprocess.Popen(
            ["xclip", "-quiet", "-selection", selection, "-target", "UTF8_STRING", "-i", path],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.helpers.append(helper)
        # Wait until the selection has its owner.
        self.wait_selection_offers("UTF8_STRING", selection)
        return helper

    def wait_selection_offers(self, target, selection, timeout=10):
        """Waits until the owner of the selection offers the target: the
        owner answers, so it has handled what came before."""
        deadline = time.monotonic() + timeout
        out = ""
        while time.monotonic() < deadline:
            try:
                out = _run("xclip", "-selection", selection, "-o", "-target", "TARGETS",
                           env=self.env, check=False, timeout=max(1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                break
            if target in out.split():
                return
            time.sleep(0.05)
        raise Failure(f"the {selection} selection offers no {target} within {timeout} s: "
                      f"{out.split()}")

    def stop_helper(self, helper):
        end_process(helper)
        self.helpers.remove(helper)


def run_test(main):
    """Runs a test's main(): its status, with a Failure told on standard error."""
    try:
        sys.exit(main())
    except Failure as e:
        print("FAIL:", e, file=sys.stderr)
        sys.exit(1)
