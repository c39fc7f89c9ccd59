"""The real program seen from outside, as assistive technology sees it:
its windows, boxes and buttons through AT-SPI, the keyboard through the X
server."""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# A call that gets no answer within this time is a fault of the program.
Atspi.set_timeout(5000, 15000)


def wait_until(what, predicate, timeout=30):
    deadline = time.monotonic() + timeout
    while True:
        GLib.MainContext.default().iteration(False)
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {timeout}s for {what}")
        time.sleep(0.05)


def descendants(acc):
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def has_state(acc, state):
    return acc.get_state_set().contains(state)


class Program:
    """always_on=False: the program is started as on a desktop, to learn
    from the session whether accessibility is on, and not waited for on the
    accessibility bus (wait_for_app() does that)."""

    def __init__(self, desktop, argv, always_on=True):
        self.desktop = desktop
        self.process = desktop.start_program(argv, always_on=always_on)
        self.app = None
        if always_on:
            self.wait_for_app(60)

    def wait_for_app(self, timeout):
        try:
            self.app = wait_until("the program on the accessibility bus", self._find_app,
                                  timeout)
        except TimeoutError as e:
            raise TimeoutError(f"{e}; the program said: {self.desktop.program_output()}") \
                from None
        return self.app

    def on_bus(self):
        return self._find_app() is not None

    def _find_app(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"the program ended with {self.process.returncode}")
        desk = Atspi.get_desktop(0)
        for i in range(desk.get_child_count()):
            try:
                app = desk.get_child_at_index(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except GLib.Error:
                continue  # an application that went away meanwhile
        return None

    def locale(self):
        """The locale the program gives assistive technology for its texts."""
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, None, 0, 5000, None).unpack()[0]
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            apps = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                 "org.a11y.atspi.Accessible", "GetChildren", None, None, 0, 5000,
                                 None).unpack()[0]
            locales = set()
            for name, path in apps:
                pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                    GLib.Variant("(s)", (name,)), None, 0, 5000, None).unpack()[0]
                if pid == self.process.pid:
                    # Asked for all its properties at once, the application
                    # answers (it may refuse) and lives on.
                    try:
                        bus.call_sync(name, path, "org.freedesktop.DBus.Properties", "GetAll",
                                      GLib.Variant("(s)", ("org.a11y.atspi.Application",)),
                                      None, 0, 5000, None)
                    except GLib.Error as e:
                        if "NoReply" in str(e) or self.process.poll() is not None:
                            raise
                    # LC_MESSAGES is 5 in AT-SPI's locale types.
                    locales.add(bus.call_sync(name, path, "org.a11y.atspi.Application",
                                              "GetLocale", GLib.Variant("(u)", (5,)), None, 0,
                                              5000, None).unpack()[0])
            return locales
        finally:
            bus.close_sync(None)

    # -- windows -------------------------------------------------------------

    def windows(self):
        return [self.app.get_child_at_index(i) for i in range(self.app.get_child_count())]

    def window(self, name, timeout=20):
        def shown():
            for w in self.windows():
                if w is not None and w.get_name() == name and has_state(w, Atspi.StateType.SHOWING):
                    return w
            return None
        return wait_until(f"the window «{name}»", shown, timeout)

    def dialog(self, timeout=20):
        """The message box on screen, once it has the keyboard: a key pressed
        before the window system has given it the box goes to the window
        behind, and the box answers only a key that went down in it."""
        def shown():
            for w in self.windows():
                if w is not None and w.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT) \
                        and has_state(w, Atspi.StateType.SHOWING) \
                        and any(has_state(a, Atspi.StateType.FOCUSED) for a in descendants(w)):
                    return w
            return None
        return wait_until("a message box with the keyboard", shown, timeout)

    @staticmethod
    def gone(window, timeout=20):
        def closed():
            try:
                state = window.get_state_set()
            except GLib.Error:
                return True
            return state.contains(Atspi.StateType.DEFUNCT) or \
                not state.contains(Atspi.StateType.SHOWING)
        return wait_until(f"«{window.get_name()}» to close", closed, timeout)

    @staticmethod
    def child(window, name, role=None):
        for acc in descendants(window):
            if acc.get_name() == name and (role is None or acc.get_role() == role):
                return acc
        raise LookupError(f"no «{name}» in «{window.get_name()}»")

    def focused(self):
        for w in self.windows():
            if w is None:
                continue
            for acc in descendants(w):
                if has_state(acc, Atspi.StateType.FOCUSED):
                    return acc
        return None

    # -- input ---------------------------------------------------------------

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "120", *keys], env=self.desktop.env,
                       check=True, timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.desktop.env,
                       check=True, timeout=30)

    @staticmethod
    def press(button):
        # Only for buttons whose handler shows no message box: the call
        # returns when the handler has run.
        action = button.get_action_iface()
        for i in range(action.get_n_actions()):
            if action.get_action_name(i) == "Press":
                action.do_action(i)
                return
        raise LookupError(f"«{button.get_name()}» cannot be pressed")

    def focus_on(self, name, timeout=20):
        return wait_until(f"the focus on «{name}»", lambda: (
            lambda f: f if f is not None and f.get_name() == name else None)(self.focused()),
            timeout)


class Events:
    """AT-SPI events of one kind, as a screen reader receives them."""

    def __init__(self, kind):
        self.seen = []
        self._listener = Atspi.EventListener.new(self._heard)
        self._listener.register(kind)

    def _heard(self, event):
        try:
            self.seen.append((event.type, event.source.get_role(), event.source.get_name(),
                              event.detail1))
        except GLib.Error:
            pass

    def wait_for(self, what, predicate, timeout=20):
        return wait_until(what, lambda: [e for e in self.seen if predicate(e)], timeout)
