"""A private desktop for one test: an X server, a session bus, the
accessibility bus on it, and the real program, all started here and all
ended here by their process ids. Nothing of the machine's own session is
used: the display is chosen by the X server (-displayfd), the buses are new.

Run with Debian's /usr/bin/python3 (it has gi.repository.Atspi)."""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_session import end_process, start_xvfb  # noqa: E402

PR_SET_CHILD_SUBREAPER = 36


def _become_subreaper():
    # Daemons that fork away (the accessibility bus's own dbus-daemon, the
    # registry) are then our children, so we can end and reap them.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _read_line_from(fd, timeout):
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise TimeoutError("no answer on the pipe")
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            break
        data += chunk
    return data.decode().strip()


def _children_of(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            return [int(c) for c in f.read().split()]
    except OSError:
        return []


class PrivateDesktop:
    """accessibility_on=False: the accessibility bus says accessibility is
    off, as on a desktop where no screen reader has been turned on yet."""

    def __init__(self, width=1280, height=1024, accessibility_on=True):
        self.size = (width, height)
        self.accessibility_on = accessibility_on
        self.procs = []  # (name, Popen), in the order started
        self.home = None
        self.env = None

    # -- services ----------------------------------------------------------

    def _spawn(self, name, argv, **kw):
        p = subprocess.Popen(argv, env=kw.pop("env", self.env), **kw)
        self.procs.append((name, p))
        return p

    def __enter__(self):
        _become_subreaper()
        self.home = tempfile.TemporaryDirectory(prefix="a11y-home-")
        h = self.home.name
        runtime = os.path.join(h, "run")
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "XDG_", "WAYLAND", "QT_", "DISPLAY"))}
        env.update(HOME=h, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(h, "config"),
                   XDG_DATA_HOME=os.path.join(h, "data"),
                   XDG_CACHE_HOME=os.path.join(h, "cache"),
                   XDG_STATE_HOME=os.path.join(h, "state"),
                   NO_AT_BRIDGE="0", GTK_MODULES="gail:atk-bridge",
                   LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.env = env
        try:
            self._start_x()
            self._start_session_bus()
            self._start_accessibility_bus()
            self._start_window_manager()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        # The calling process talks AT-SPI on these buses too.
        for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"):
            os.environ[k] = env[k]
        return self

    def _start_x(self):
        xvfb, self.env["DISPLAY"] = start_xvfb(f"{self.size[0]}x{self.size[1]}x24")
        self.procs.append(("Xvfb", xvfb))
        deadline = time.monotonic() + 20
        while subprocess.run(["xprop", "-root", "-len", "0"], env=self.env,
                             capture_output=True).returncode != 0:
            if time.monotonic() > deadline:
                raise TimeoutError(f"the X server on {self.env['DISPLAY']} never answered")
            time.sleep(0.1)

    def _start_session_bus(self):
        r, w = os.pipe()
        self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    f"--print-address={w}"],
                    pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        try:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line_from(r, 20)
        finally:
            os.close(r)

    def _start_accessibility_bus(self):
        self._spawn("at-spi-bus-launcher",
                    ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1",
                     "--screen-reader=1"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Ready when it answers on the session bus with the address of its bus.
        deadline = time.monotonic() + 20
        while True:
            r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               env=self.env, capture_output=True, text=True)
            if r.returncode == 0 and "unix:" in r.stdout:
                break
            if time.monotonic() > deadline:
                raise TimeoutError("the accessibility bus never answered")
            time.sleep(0.1)
        if not self.accessibility_on:
            # Some launchers say on whatever they were started with.
            for name in self.STATUS:
                self.set_status(name, False)
            if any(self.status(name) for name in self.STATUS):
                raise RuntimeError("the accessibility bus still says accessibility is on")

    # org.a11y.Status of the accessibility bus's launcher: what the desktop
    # turns on when a screen reader starts, and when something else needs it.
    STATUS = ("ScreenReaderEnabled", "IsEnabled")

    def _status_call(self, method, *args):
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", f"org.freedesktop.DBus.Properties.{method}",
                            "string:org.a11y.Status", *args],
                           env=self.env, capture_output=True, text=True, timeout=10)
        if r.returncode != 0:
            raise RuntimeError(f"org.a11y.Status {method} {args}: {r.stderr.strip()}")
        return r.stdout

    def status(self, name):
        said = self._status_call("Get", f"string:{name}").split()
        return said[-2:] == ["boolean", "true"]

    def set_status(self, name, on):
        self._status_call("Set", f"string:{name}", f"variant:boolean:{'true' if on else 'false'}")

    def _start_window_manager(self):
        # A desktop has one: it gives the focus back to a window when a
        # message box over it closes.
        log = os.path.join(self.home.name, "openbox.log")
        with open(log, "w") as out:
            wm = self._spawn("openbox", ["openbox", "--sm-disable"], stdout=out,
                             stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout.find("window id") < 0:
            if wm.poll() is not None or time.monotonic() > deadline:
                with open(log) as f:
                    raise TimeoutError(f"the window manager never started: {f.read()[-2000:]}")
            time.sleep(0.1)

    def start_program(self, argv, extra_env=None, always_on=True):
        # The bus says accessibility is on (the launcher was told so); the
        # variable makes Qt take it so even when that answer comes late.
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        if always_on:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(extra_env or {})
        self.program_log = os.path.join(self.home.name, "program.log")
        with open(self.program_log, "w") as out:
            return self._spawn(os.path.basename(argv[0]), argv, env=env, stdout=out,
                               stderr=subprocess.STDOUT)

    def program_output(self):
        with open(self.program_log, errors="replace") as f:
            return f.read()[-3000:]

    def spawn(self, name, argv, **kw):
        return self._spawn(name, argv, **kw)

    def __exit__(self, *exc):
        for name, p in reversed(self.procs):
            end_process(p, timeout=10)
        # What our services started and left behind is ours to end too.
        deadline = time.monotonic() + 10
        while True:
            try:
                while os.waitpid(-1, os.WNOHANG)[0] > 0:
                    pass
            except ChildProcessError:
                pass
            left = [c for c in _children_of(os.getpid()) if _alive(c)]
            if not left:
                break
            for c in left:
                try:
                    os.kill(c, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)
        if self.home:
            self.home.cleanup()
        return False


def _alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False
