#!/usr/bin/python3
"""Start-up against endpoints that take a connection and never answer (an
X display, a Wayland display, the session bus, the accessibility bus named
by the environment, by the X display's root window or by whoever holds
org.a11y.Bus on the session bus, at start-up or only later) and against an
XAUTHORITY that is no file:
within a few seconds the program either ends with one line that says what
does not answer, or, for a bus, starts with accessibility off and says so in
one line.

    hostile_endpoints.py PATH-TO-PROGRAM
    hostile_endpoints.py --own-a11y-bus ADDRESS|silent   (a helper of the test)
"""

import contextlib
import os
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from checks import check, verdict  # noqa: E402
import places  # noqa: E402
from xsession import Session, end_process  # noqa: E402


def answered_with_windows(joined):
    """Whether the program, asked once over the accessibility bus, answered
    with one window or more (SessionBus.windows_of)."""
    return len(joined) == 1 and isinstance(joined[0], int) and joined[0] >= 1


def silent_socket(path):
    """A Unix socket that takes connections (the kernel queues them) and
    never says a word; '@' names one in the abstract namespace."""
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind("\0" + path[1:] if path.startswith("@") else path)
    s.listen(64)
    return s


def own_accessibility_bus(answer):
    """Holds org.a11y.Bus on the session bus, as any program of the session
    may when no launcher holds it: GetAddress hands out `answer` (and the
    status says accessibility is on), or, for "off", the status says
    accessibility is off, or, for "silent", nothing is ever answered, or,
    for "signalling", nothing is answered either but it says twice a second
    that the status changed, or, for "vanishing", the owner goes at the
    first question and the bus answers that no reply will come. Says "ready"
    on standard output once the name is held."""
    from gi.repository import Gio, GLib

    xml = """<node>
      <interface name="org.a11y.Bus"><method name="GetAddress">
        <arg type="s" direction="out"/></method></interface>
      <interface name="org.a11y.Status">
        <property name="IsEnabled" type="b" access="readwrite"/>
        <property name="ScreenReaderEnabled" type="b" access="readwrite"/></interface>
    </node>"""
    kept = []  # unanswered calls stay unanswered, not refused on collection

    def call(connection, sender, path, interface, method, params, invocation):
        if answer == "vanishing":
            os._exit(0)  # the bus answers for it: no reply will come
        if answer in ("silent", "signalling"):
            kept.append(invocation)
        else:
            invocation.return_value(GLib.Variant("(s)", (answer,)))

    def get(connection, sender, path, interface, name):
        if answer == "vanishing":
            os._exit(0)
        if answer in ("silent", "signalling"):
            # A property getter cannot leave its call open: this one holds
            # the whole connection up instead, as a frozen owner would.
            time.sleep(3600)
        return GLib.Variant("b", answer != "off")

    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    node = Gio.DBusNodeInfo.new_for_xml(xml)
    for interface in node.interfaces:
        bus.register_object("/org/a11y/bus", interface, call, get, None)
    got = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "RequestName", GLib.Variant("(su)", ("org.a11y.Bus", 4)), None, 0, 5000,
                        None).unpack()[0]
    if got != 1:
        print(f"org.a11y.Bus not taken ({got})", flush=True)
        return 1
    print("ready", flush=True)
    if answer == "signalling":
        def changed():
            bus.emit_signal(None, "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                            "PropertiesChanged",
                            GLib.Variant("(sa{sv}as)", ("org.a11y.Status", {
                                "ScreenReaderEnabled": GLib.Variant("b", True)}, [])))
            return True
        GLib.timeout_add(500, changed)
    GLib.MainLoop().run()
    return 0


# A session bus that starts no service on demand: org.a11y.Bus is held only
# by the owners the test makes.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionBus:
    """A private session bus (dbus-daemon --print-address) and, on it, the
    helpers that hold org.a11y.Bus; all ended by their ids."""

    def __init__(self):
        self.config = tempfile.NamedTemporaryFile("w", suffix=".conf")
        self.config.write(BUS_CONFIG)
        self.config.flush()
        r, w = os.pipe()
        self.procs = [subprocess.Popen(["dbus-daemon", f"--config-file={self.config.name}",
                                        "--nofork", "--nopidfile", f"--print-address={w}"],
                                       pass_fds=(w,), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)]
        os.close(w)
        with os.fdopen(r) as pipe:
            self.address = pipe.readline().strip()

    def own_accessibility_bus(self, answer):
        owner = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--own-a11y-bus",
                                  answer], env=dict(os.environ,
                                                    DBUS_SESSION_BUS_ADDRESS=self.address),
                                 stdout=subprocess.PIPE, text=True)
        self.procs.append(owner)
        said = owner.stdout.readline().strip()
        if said != "ready":
            raise RuntimeError(f"the owner of org.a11y.Bus: {said!r}")
        return owner

    def windows_of(self, pid):
        """What the process answers on this bus as assistive technology asks
        it: how many windows its application says it has (None: no
        connection of the process is on this bus; an error's name: it did
        not answer)."""
        from gi.repository import Gio, GLib
        bus = Gio.DBusConnection.new_for_address_sync(
            self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            daemon = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
            names = bus.call_sync(*daemon, "ListNames", None, None, 0, 5000, None).unpack()[0]
            for name in names:
                if name.startswith(":"):
                    owner = bus.call_sync(*daemon, "GetConnectionUnixProcessID",
                                          GLib.Variant("(s)", (name,)), None, 0, 5000,
                                          None).unpack()[0]
                    if owner == pid:
                        try:
                            return bus.call_sync(
                                name, "/org/a11y/atspi/accessible/root",
                                "org.freedesktop.DBus.Properties", "Get",
                                GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")),
                                None, 0, 5000, None).unpack()[0]
                        except GLib.Error as e:
                            return Gio.DBusError.get_remote_error(e) or e.message
            return None
        finally:
            bus.close_sync(None)

    def close(self):
        for p in reversed(self.procs):
            end_process(p)
        self.config.close()


@contextlib.contextmanager
def on_buses_of_its_own(first):
    """A private session bus, and on it an owner of org.a11y.Bus from the
    start answering `first` (None: no one holds the name; "a bus": it hands
    out a second private bus, which the program should join). Yields the
    session bus, that second bus (or None) and the owner (or None); all are
    ended by their ids on leaving."""
    with contextlib.ExitStack() as buses:
        bus = SessionBus()
        buses.callback(bus.close)
        accessibility_bus = None
        if first == "a bus":
            accessibility_bus = SessionBus()
            buses.callback(accessibility_bus.close)
        owner = None
        if first:
            owner = bus.own_accessibility_bus(accessibility_bus.address if accessibility_bus
                                              else first)
        yield bus, accessibility_bus, owner


@contextlib.contextmanager
def root_window_naming(env, address):
    """The X display's root window names `address` as its accessibility bus
    (None: it names none), as any program on the display may."""
    if address:
        subprocess.run(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS",
                        address], env=env, check=True, timeout=10)
    try:
        yield
    finally:
        if address:
            subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], env=env, timeout=10)


def windows_gone(session, title):
    """The ended program's windows are gone from the session before the next
    case looks for its own."""
    deadline = time.monotonic() + 10
    while session.windows_named(title) and time.monotonic() < deadline:
        time.sleep(0.1)


def free_display():
    n = 7000
    taken = open("/proc/net/unix").read()
    while os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}") \
            or f"/tmp/.X11-unix/X{n}" in taken:
        n += 1
    return n


def run(program, env, until_window=None, session=None, limit=15, then=None):
    """The program's status (None: still running, with its window shown) and
    what it said on standard error; `then` is called while the window is
    shown, before the program is ended."""
    with tempfile.TemporaryFile("w+") as err:
        began = time.monotonic()
        p = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err,
                             stdin=subprocess.DEVNULL)
        status = None
        took = None
        try:
            while time.monotonic() - began < limit:
                if p.poll() is not None:
                    status = p.returncode
                    break
                if until_window and session.windows_named(until_window):
                    took = time.monotonic() - began
                    if then:
                        then(p)
                    break
                time.sleep(0.1)
            else:
                status = "hung"
        finally:
            if took is None:
                took = time.monotonic() - began
            end_process(p)
        err.seek(0)
        return status, err.read(), took


def still_answers(session, what):
    """A check for run(): a while after the start screen shows, the start
    button still opens the main screen within 6 s (a bus that holds the
    program up after its first window would stop it there)."""
    def press(process):
        time.sleep(4)
        start = places.START_SCREEN
        window = session.wait_window(start["title"], *start["size"])
        pressed = time.monotonic()
        window.click(places.START_BUTTON)
        main = places.MAIN_SCREEN["title"]
        while not session.windows_named(main) and time.monotonic() - pressed < 6:
            time.sleep(0.1)
        took = time.monotonic() - pressed
        if check(session.windows_named(main),
                 f"{what}: the start button opened no main screen within 6 s"):
            print(f"{what}: the start button opened the main screen after {took:.1f} s",
                  flush=True)
        check(process.poll() is None, f"{what}: the program ended ({process.returncode})")
    return press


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
            what = " ".join(f"{k}={v}" for k, v in extra.items()) + \
                (f" AT_SPI_BUS={root}" if root else "")
            with root_window_naming(env, root):
                status, said, took = run(program, dict(env, **extra), start_title, session,
                                         then=still_answers(session, what))
            check(status is None, f"{what}: status {status} after {took:.1f} s, no start screen")
            check(took < 12, f"{what}: the start screen took {took:.1f} s")
            lines = [line for line in said.splitlines() if line.startswith("arithmisi:")]
            check(len(lines) == 1 and expected in lines[0] and "accessibility off" in lines[0],
                  f"{what}: said {said!r}, not one line naming {expected!r}")
            print(f"{what}: start screen after {took:.1f} s: {' / '.join(lines)}", flush=True)
            windows_gone(session, start_title)

        # The session bus answers, but whoever holds org.a11y.Bus on it
        # hands out a bus that never answers, or answers nothing at all; or
        # it hands out one that answers, which the program then joins; or it
        # says accessibility is off, while the root window may name a bus
        # that never answers.
        # what it answers | accessibility always on | the bus the root window
        # names | what the one line must name (None: there is no line)
        for answer, always_on, root, expected in [
                (silent_a11y, False, None, "org.a11y.Bus"),
                (silent_a11y, True, None, "org.a11y.Bus"),
                ("silent", False, None, "org.a11y.Bus"),
                ("silent", True, None, "org.a11y.Bus"),
                ("vanishing", True, None, "org.a11y.Bus"),
                ("a bus", False, None, None),
                ("off", False, None, None),
                ("off", False, silent_a11y, "AT_SPI_BUS of the X display")]:
            joined = []
            extra = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"} if always_on else {}
            what = f"org.a11y.Bus answering {answer}" + (", always on" if always_on else "") + \
                (f", AT_SPI_BUS={root}" if root else "")
            with on_buses_of_its_own(answer) as (bus, accessibility_bus, owner), \
                    root_window_naming(env, root):
                answers = still_answers(session, what)

                def then(process):
                    answers(process)
                    if accessibility_bus:
                        joined.append(accessibility_bus.windows_of(process.pid))
                status, said, took = run(program, dict(env, DBUS_SESSION_BUS_ADDRESS=bus.address,
                                                       **extra),
                                         start_title, session, then=then)
            check(status is None, f"{what}: status {status} after {took:.1f} s, no start screen")
            check(took < 12, f"{what}: the start screen took {took:.1f} s")
            lines = [line for line in said.splitlines() if line.startswith("arithmisi:")]
            if expected:
                check(len(lines) == 1 and expected in lines[0] and "accessibility off" in lines[0],
                      f"{what}: said {said!r}, not one line naming {expected!r}")
            else:
                check(not lines, f"{what}: said {lines}")
            if accessibility_bus:
                check(answered_with_windows(joined),
                      f"{what}: on the bus handed out the program answers {joined}, not its "
                      "windows")
            print(f"{what}: start screen after {took:.1f} s: {' / '.join(lines)}", flush=True)
            windows_gone(session, start_title)

        # Whoever holds org.a11y.Bus only after the start screen has shown,
        # or takes the name from the owner there was, is not followed: the
        # program answers on, on the bus it started with, or none; an owner
        # that said accessibility is off is heard until it goes, no one after.
        # what the newcomer answers | accessibility always on | what the
        # owner at start-up answers (None: there is none)
        for answer, always_on, first in [("silent", False, None), (silent_a11y, True, None),
                                         ("silent", False, "a bus"), ("silent", False, "off"),
                                         ("signalling", False, "off")]:
            joined = []
            extra = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"} if always_on else {}
            what = f"org.a11y.Bus taken after start-up, answering {answer}" + \
                (", always on" if always_on else "") + \
                (f", from an owner answering {first}" if first else "")
            with on_buses_of_its_own(first) as (bus, accessibility_bus, owner):
                answers = still_answers(session, what)

                def then(process):
                    if owner:
                        end_process(owner)
                    bus.own_accessibility_bus(answer)
                    answers(process)
                    if accessibility_bus:
                        joined.append(accessibility_bus.windows_of(process.pid))
                status, said, took = run(program, dict(env, DBUS_SESSION_BUS_ADDRESS=bus.address,
                                                       **extra),
                                         start_title, session, then=then)
            check(status is None, f"{what}: status {status} after {took:.1f} s, no start screen")
            check(answered_with_windows(joined) if accessibility_bus else not joined,
                  f"{what}: on the bus it started with the program answers {joined}, not its "
                  "windows")
            print(f"{what}: answered on", flush=True)
            windows_gone(session, start_title)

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
    return verdict()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--own-a11y-bus"]:
        sys.exit(own_accessibility_bus(sys.argv[2]))
    sys.exit(main())
