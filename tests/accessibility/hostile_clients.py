#!/usr/bin/python3
"""The real program asked by hostile AT-SPI clients, on a private desktop:
every method every object offers (as the program introspects itself) called
with its arguments missing and of the wrong types, every interface asked
for all its properties, properties asked for without their arguments; then
a table of calls whose answers an assistive technology relies on, on the
main screen's entry and on a locked and a dimmed box; then a window
unloaded from outside while a menu and a message box of it wait. After every call the
program must have answered and still run.

    hostile_clients.py PATH-TO-PROGRAM
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
sys.path.insert(2, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from checks import check, verdict  # noqa: E402
from private_desktop import PrivateDesktop  # noqa: E402
from program_driver import Atspi, Gio, GLib, Program, wait_until  # noqa: E402
import places  # noqa: E402
from xsession import cpu_seconds, wait_idle  # noqa: E402

DESIGNS = places.designs()
PROPERTIES = "org.freedesktop.DBus.Properties"
ACCESSIBLE = "org.a11y.atspi.Accessible"
TEXT = "org.a11y.atspi.Text"
EDITABLE = "org.a11y.atspi.EditableText"
LONGEST = 1 << 19  # a box's room, in UTF-16 units
CALLS = 1000  # of each text answer, on a short box and on a full one


class Client:
    """A raw client of the program's objects on the accessibility bus."""

    def __init__(self, program):
        self.program = program
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, None, 0, 5000, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.name = self._name_of(program.process.pid)
        self.calls = 0

    def _name_of(self, pid):
        apps = self.bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                  ACCESSIBLE, "GetChildren", None, None, 0, 5000,
                                  None).unpack()[0]
        for name, _ in apps:
            owner = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                       GLib.Variant("(s)", (name,)), None, 0, 5000,
                                       None).unpack()[0]
            if owner == pid:
                return name
        raise LookupError("the program is not on the accessibility bus")

    def call(self, path, interface, member, signature=None, args=None, timeout=5000):
        """(reply, None) or (None, error name); NoReply and a dead program
        are failures of the program."""
        self.calls += 1
        params = GLib.Variant(f"({signature})", tuple(args)) if signature is not None else None
        try:
            reply = self.bus.call_sync(self.name, path, interface, member, params, None, 0,
                                       timeout, None)
            return reply.unpack(), None
        except GLib.Error as e:
            error = Gio.DBusError.get_remote_error(e) or e.message
            return None, error
        finally:
            if self.program.process.poll() is not None:
                raise RuntimeError(f"the program ended ({self.program.process.returncode}) after "
                                   f"{interface}.{member}({signature}) on {path}")

    def value(self, path, interface, member, signature=None, args=None):
        reply, error = self.call(path, interface, member, signature, args)
        check(error is None, f"{interface}.{member}({signature}) on {path}: {error}")
        return reply

    def alive(self, where):
        _, error = self.call("/org/a11y/atspi/accessible/root", ACCESSIBLE, "GetRole")
        check(error is None, f"{where}: the program no longer answers ({error})")

    def objects(self, path="/org/a11y/atspi/accessible/root"):
        """Every object under `path`, with its role name."""
        out = []
        stack = [path]
        while stack:
            p = stack.pop()
            role, error = self.call(p, ACCESSIBLE, "GetRoleName")
            if error:
                continue
            out.append((p, role[0]))
            children, error = self.call(p, ACCESSIBLE, "GetChildren")
            if not error:
                stack.extend(c[1] for c in children[0] if c[0] == self.name)
        return out

    def design_name(self, path):
        return self.value(path, PROPERTIES, "Get", "ss", [ACCESSIBLE, "AccessibleId"])[0]

    def window(self, design, timeout=20):
        def shown():
            for path, _ in self.children("/org/a11y/atspi/accessible/root"):
                if self.design_name(path) == design:
                    return path
            return None
        return wait_until(f"the window {design}", shown, timeout)

    def window_with_role(self, role):
        return [p for p, _ in self.children("/org/a11y/atspi/accessible/root")
                if self.call(p, ACCESSIBLE, "GetRoleName")[0] == (role,)]

    def children(self, path):
        reply, error = self.call(path, ACCESSIBLE, "GetChildren")
        return [(c[1], c[0]) for c in reply[0]] if reply else []

    def control(self, design, name):
        """The path of a control by its design name, in a window by its own."""
        for path, _ in self.objects(self.window(design)):
            if self.design_name(path) == name:
                return path
        raise LookupError(f"no {name} in {design}")

    def press(self, design, name, wait=True):
        path = self.control(design, name)
        actions = self.value(path, "org.a11y.atspi.Action", "GetActions")[0]
        names = [a[0].lower() for a in actions]
        check("press" in names, f"{design}.{name} cannot be pressed: {names}")
        if wait:
            self.value(path, "org.a11y.atspi.Action", "DoAction", "i", [names.index("press")])
        else:
            self.bus.call(self.name, path, "org.a11y.atspi.Action", "DoAction",
                          GLib.Variant("(i)", (names.index("press"),)), None, 0, 60000, None,
                          None, None)

    def methods(self, path):
        """{interface: {method: [argument types]}}, as the object says."""
        xml, error = self.call(path, "org.freedesktop.DBus.Introspectable", "Introspect")
        if error:
            return {}
        node = Gio.DBusNodeInfo.new_for_xml(xml[0])
        return {i.name: {m.name: [a.signature for a in m.in_args] for m in i.methods}
                for i in node.interfaces if i.name.startswith("org.a11y.atspi.")}


# Wrong values for each type of argument: another type, of the same count.
WRONG = {"i": ("s", "x"), "u": ("s", "x"), "s": ("i", 7), "b": ("s", "x"),
         "n": ("s", "x"), "d": ("s", "x"), "v": ("i", 7)}


def wrong_calls(types):
    """The argument lists that break the signature: none at all, one short,
    one too many, and each argument of another type."""
    if types:
        yield "", []
        yield "".join(types[:-1]), [sample(t) for t in types[:-1]]
    yield "".join(types) + "i", [sample(t) for t in types] + [1]
    for k, t in enumerate(types):
        other, v = WRONG.get(t, ("i", 7))
        sig = types[:k] + [other] + types[k + 1:]
        yield "".join(sig), [sample(x) for x in types[:k]] + [v] + \
            [sample(x) for x in types[k + 1:]]


def sample(t):
    return {"i": 0, "u": 0, "s": "x", "b": False, "n": 0, "d": 0.0,
            "v": GLib.Variant("i", 0)}.get(t, 0)


def hostile_calls(client, objects):
    """Every method of one object of each role with its arguments wrong;
    every interface asked for all its properties; properties asked for
    with their arguments wrong."""
    one_of_each = {}
    for path, role in objects:
        one_of_each.setdefault(role, path)
    refused = 0
    for role, path in sorted(one_of_each.items()):
        interfaces = client.methods(path)
        check(interfaces, f"{role} at {path}: introspection names no interface")
        for interface, methods in sorted(interfaces.items()):
            for method, types in sorted(methods.items()):
                for sig, args in wrong_calls(types):
                    _, error = client.call(path, interface, method, sig, args)
                    check(error is not None and "NoReply" not in error and "Timeout" not in error,
                          f"{role}: {interface}.{method}({sig}) was not refused: {error}")
                    refused += 1
            # All the properties of each interface at once: answered or
            # refused, never left without an answer.
            for _ in range(2):
                reply, error = client.call(path, PROPERTIES, "GetAll", "s", [interface])
                check(reply is not None or "NoReply" not in error,
                      f"{role}: GetAll({interface}) got no answer: {error}")
        for sig, args in [("", []), ("s", [ACCESSIBLE]), ("si", [ACCESSIBLE, 1]),
                          ("ss", [ACCESSIBLE, "Name"]), ("i", [3])]:
            for member in ("Get", "Set", "GetAll"):
                client.call(path, PROPERTIES, member, sig, args)
        for interface in ("org.a11y.atspi.Text", "org.a11y.atspi.Nothing", ""):
            client.call(path, PROPERTIES, "GetAll", "s", [interface])
        client.alive(f"after the calls on the {role}")
    return refused


def text_of(client, path):
    return client.value(path, TEXT, "GetText", "ii", [0, -1])[0]


def middle(extents):
    x, y, w, h = extents
    return [x + w // 2, y + h // 2]


def semantic_cases(client, entry, locked):
    """What assistive technology is told about a box and does to it."""
    set_text = lambda t: client.value(entry, EDITABLE, "SetTextContents", "s", [t])  # noqa: E731
    # description | call | what the answer, or the box's text afterwards, must be
    cases = [
        ("a Greek letter is one code point",
         lambda: (set_text("αβγ"), client.value(entry, TEXT, "GetCharacterAtOffset", "i", [0]))[1],
         (ord("α"),)),
        ("a character beyond the four bytes of UTF-16's pair",
         lambda: (set_text("a😀b"), client.value(entry, TEXT, "GetCharacterAtOffset", "i", [1]))[1],
         (ord("😀"),)),
        ("no character past the end",
         lambda: client.value(entry, TEXT, "GetCharacterAtOffset", "i", [3]), (0,)),
        ("a range that ends before it starts holds nothing",
         lambda: (set_text("1011"), client.value(entry, TEXT, "GetText", "ii", [3, 1]))[1],
         ("",)),
        ("a range past the end holds the text to its end",
         lambda: client.value(entry, TEXT, "GetText", "ii", [2, 100]), ("11",)),
        ("an insertion longer than its text takes only the text",
         lambda: (set_text("αβγ"), client.value(entry, EDITABLE, "InsertText", "isi",
                                                [0, "a", 41253]), text_of(client, entry))[2],
         "aαβγ"),
        ("an insertion takes the characters its length names, pairs whole",
         lambda: (set_text("x"), client.value(entry, EDITABLE, "InsertText", "isi",
                                              [1, "😀😀😀", 2]), text_of(client, entry))[2],
         "x😀😀"),
        ("an insertion of a negative length takes the whole text",
         lambda: (set_text(""), client.value(entry, EDITABLE, "InsertText", "isi",
                                             [0, "10", -1]), text_of(client, entry))[2],
         "10"),
        ("over an empty box, no character is at a point of its text's band",
         lambda: (set_text(""), client.value(
             entry, TEXT, "GetOffsetAtPoint", "iiu",
             middle(client.value(entry, "org.a11y.atspi.Component", "GetExtents", "u", [0])[0])
             + [0]))[1],
         (-1,)),
        ("a text too long for the box is cut in whole characters",
         lambda: (set_text("😀" * (LONGEST // 2) + "z"), len(text_of(client, entry)))[1],
         LONGEST // 2),
        ("an insertion into a full box cuts nothing in two",
         lambda: (set_text("a" * (LONGEST - 1)),
                  client.value(entry, EDITABLE, "InsertText", "isi", [0, "😀", 1]),
                  len(text_of(client, entry)))[2],
         LONGEST - 1),
    ]
    for what, call, expected in cases:
        got = call()
        check(got == expected, f"{what}: {str(got)[:80]!r}, not {str(expected)[:80]!r}")

    # Every text answer costs on a full box what it costs on a short one
    # (laid out anew for each, a character's extents took 0.13 s; measured
    # by adding up the glyphs before it, 200 of them took 3 s, and 1000 on
    # one line of right-to-left or mixed writing 1 s). Counted in
    # the program's processor time, which other tests running beside this
    # one do not stretch; the first call on each text may lay it out once.
    pid = client.program.process.pid
    # call | its arguments for an offset
    answers = [
        ("GetCharacterExtents", "iu", lambda o: [o, 0]),
        ("GetRangeExtents", "iiu", lambda o: [o, o + 2, 0]),
        ("GetOffsetAtPoint", "iiu", lambda o: [o % 4000, 300, 0]),
        ("GetStringAtOffset", "iu", lambda o: [o, 0]),
        ("GetTextAfterOffset", "iu", lambda o: [o, 0]),
        ("GetCharacterAtOffset", "i", lambda o: [o]),
        ("GetText", "ii", lambda o: [o, o + 3]),
    ]
    # writing | the text repeated to fill a box
    writings = [
        ("digits", "0"),
        ("Hebrew", "שלום עולם "),
        ("Arabic with its digits", "مرحبا ١٢٣ "),
        ("Greek with Hebrew words and digits", "ΑΥΤΟ שלום 1011 "),
        ("Greek with marks, embeddings and isolates of Hebrew",
         "ΑΥΤΟ \u2067שלום 12\u2069 \u202bאב\u202c \u200f1011 "),
        ("Greek, then one Hebrew word to the end", "ΑΥΤΟ " + "א" * LONGEST),
        ("Hebrew, then one Latin word to the end", "שלום " + "a" * LONGEST),
    ]
    for writing, piece in writings:
        short = None
        for length in (40, LONGEST):
            set_text((piece * (length // len(piece) + 1))[:length])
            # The box draws its new text after it answered; that drawing (a
            # whole line of both directions is long to lay out) is not what
            # is measured.
            wait_idle(pid, quiet_ms=300, timeout=60)
            costs = {}
            for member, signature, arguments in answers:
                client.value(entry, TEXT, member, signature, arguments(length // 2))
                began = cpu_seconds(pid)
                for offset in (i * length // CALLS for i in range(CALLS)):
                    client.value(entry, TEXT, member, signature, arguments(offset))
                costs[member] = cpu_seconds(pid) - began
            print(f"{CALLS} of each text answer on a box of {length} characters, {writing}: " +
                  ", ".join(f"{m} {t:.2f} s" for m, t in costs.items()), flush=True)
            if short is None:
                short = costs
                continue
            for member, took in costs.items():
                check(took < max(0.5, 4 * short[member]),
                      f"{CALLS} {member} on a full box of {writing} took {took:.2f} s of "
                      f"processor time, on a short one {short[member]:.2f} s")
    for start, end in [(2147483644, 2147483647), (0, LONGEST), (-5, 2147483647)]:
        began = cpu_seconds(pid)
        client.value(entry, TEXT, "GetRangeExtents", "iiu", [start, end, 0])
        took = cpu_seconds(pid) - began
        check(took < 2, f"GetRangeExtents({start}, {end}) on a full box took {took:.1f} s")
    set_text("")
    x = client.value(entry, TEXT, "GetRangeExtents", "iiu", [2147483644, 2147483647, 0])
    check(x == (0, 0, 0, 0), f"the extents of a range beyond an empty text: {x}")

    # One character's range is as wide as the character.
    set_text("1011")
    one = client.value(entry, TEXT, "GetCharacterExtents", "iu", [0, 0])
    rng = client.value(entry, TEXT, "GetRangeExtents", "iiu", [0, 1, 0])
    check(rng == one, f"GetRangeExtents(0, 1) {rng} against the character's extents {one}")
    whole = client.value(entry, TEXT, "GetRangeExtents", "iiu", [0, 4, 0])
    last = client.value(entry, TEXT, "GetCharacterExtents", "iu", [3, 0])
    check(whole[0] == one[0] and whole[0] + whole[2] == last[0] + last[2],
          f"the range of the whole text {whole} from {one} to {last}")
    bounded_ranges(client, entry, set_text, whole)

    # Where writing directions meet, the character at the middle of each
    # character's extents is that character.
    for text in ["ΑΥΤΟ שלום ΕΓΙΝΕ", "שלום 1011 אב 0101.", "AB مرحبا ١٢ CD"]:
        set_text(text)
        wait_idle(pid, quiet_ms=300, timeout=60)
        found = []
        for offset in range(len(text)):
            x, y, w, h = client.value(entry, TEXT, "GetCharacterExtents", "iu", [offset, 0])
            found.append(client.value(entry, TEXT, "GetOffsetAtPoint", "iiu",
                                      [x + w // 2, y + h // 2, 0])[0])
        check(found == list(range(len(text))),
              f"the characters at the middles of those of {text!r}: {found}")

    # A locked box takes nothing, and says so.
    before = text_of(client, locked)
    for member, sig, args in [("SetTextContents", "s", ["1"]), ("InsertText", "isi", [0, "1", 1]),
                              ("DeleteText", "ii", [0, 5]), ("CutText", "ii", [0, 5]),
                              ("PasteText", "i", [0])]:
        answer = client.value(locked, EDITABLE, member, sig, args)
        check(answer == (False,), f"{member} on a locked box answered {answer}")
    check(text_of(client, locked) == before, "a locked box changed")

    # The application's id, as the registry sets it, is answered and kept.
    root = "/org/a11y/atspi/accessible/root"
    client.value(root, PROPERTIES, "Set", "ssv",
                 ["org.a11y.atspi.Application", "Id", GLib.Variant("i", 4242)])
    got = client.value(root, PROPERTIES, "Get", "ss", ["org.a11y.atspi.Application", "Id"])
    check(got == (4242,), f"the application's id read back: {got}")
    allp = client.value(entry, PROPERTIES, "GetAll", "s", [ACCESSIBLE])
    check(allp and allp[0].get("Name") == DESIGNS["sarvon"]["boxes"]["Text1"]["name"],
          f"all the entry's properties: {allp}")


def bounded_ranges(client, entry, set_text, whole):
    """GetBoundedRanges names the characters the box shows in an area, by
    where they are drawn, as the clip types say; where writing directions
    meet, each character's own extents hold that character and no other, and
    the whole box holds the characters on view, which are several runs of the
    text; on a full box it costs what it costs on a short one, whatever the
    area. `whole` is where the box's text "1011" is drawn."""
    pid = client.program.process.pid
    component = "org.a11y.atspi.Component"

    def within(area, clip_x=0, clip_y=0):
        return [r[:3] for r in client.value(entry, TEXT, "GetBoundedRanges", "iiiiuuu",
                                            list(area) + [0, clip_x, clip_y])[0]]

    def extents(offset):
        return client.value(entry, TEXT, "GetCharacterExtents", "iu", [offset, 0])

    # Clip types: 1 leaves out what the lower side cuts (left, top), 2 what
    # the upper side cuts, 3 both; an area past any screen's edge, or of no
    # size, holds nothing and overflows nothing.
    x, y, w, h = whole
    far = 2147483647
    # area | clip types along x and y | the ranges
    cases = [
        ((x, y, w, h), 0, 0, [(0, 4, "1011")]),
        ((x, y, w, h), 3, 3, [(0, 4, "1011")]),
        ((x + 1, y, w - 1, h), 0, 0, [(0, 4, "1011")]),
        ((x + 1, y, w - 1, h), 1, 0, [(1, 4, "011")]),
        ((x, y, w - 1, h), 2, 0, [(0, 3, "101")]),
        ((x, y, w - 1, h), 1, 0, [(0, 4, "1011")]),
        ((x, y + 1, w, h - 1), 0, 1, []),
        ((x, y, w, h - 1), 0, 1, [(0, 4, "1011")]),
        ((x, y, w, h - 1), 0, 2, []),
        ((far, far, far, far), 0, 0, []),
        ((-far - 1, -far - 1, far, far), 0, 0, []),
        ((-(far // 2), -(far // 2), far, far), 3, 3, [(0, 4, "1011")]),
        ((x, y, -w, -h), 0, 0, []),
        ((x + w, y, 0, h), 0, 0, []),
    ]
    for area, clip_x, clip_y, expected in cases:
        got = within(area, clip_x, clip_y)
        check(got == expected, f"the ranges in {area} clipped {clip_x}, {clip_y} of '1011' "
              f"drawn at {whole}: {got}, not {expected}")
    _, error = client.call(entry, TEXT, "GetBoundedRanges", "iiiiuuu", list(whole) + [0, 4, 0])
    check(error == "org.freedesktop.DBus.Error.InvalidArgs", f"a clip type of 4: {error}")

    for text in ["ΑΥΤΟ שלום ΕΓΙΝΕ", "שלום 1011 אב 0101.", "AB مرحبا ١٢ CD"]:
        set_text(text)
        wait_idle(pid, quiet_ms=300, timeout=60)
        for offset in range(len(text)):
            got = within(extents(offset))
            check(got == [(offset, offset + 1, text[offset])],
                  f"the ranges in the extents of {text!r}'s character {offset}: {got}")

    # The box shows runs of a long mixed text: scrolled to its middle, and
    # at its start, where the end of a long Hebrew word stands on view after
    # the Greek. Each character on view is named, in ranges of the text in
    # its order, and none that the box does not show; the whole screen names
    # no more.
    # text | where the caret stands | whether what is on view is several runs
    for text, caret, several in [("ΑΥΤΟ שלום 1011 ΕΓΙΝΕ " * 12, 126, False),
                                 ("ΑΒ " + "שלום" * 20 + " ΓΔ", 0, True)]:
        set_text(text)
        client.value(entry, TEXT, "SetCaretOffset", "i", [caret])
        wait_idle(pid, quiet_ms=300, timeout=60)
        x, y, w, h = client.value(entry, component, "GetExtents", "u", [0])[0]
        got = within((x, y, w, h))
        named = {o for start, end, _ in got for o in range(start, end)}
        check(got and all(a[1] < b[0] for a, b in zip(got, got[1:])) and
              all(t == text[start:end] for start, end, t in got),
              f"the whole box's ranges are not runs of the text in its order: {got}")
        check(len(got) > 1 or not several, f"the whole box shows one run: {got}")
        for offset in range(len(text)):
            cx, _, cw, _ = extents(offset)
            if cx >= x + 4 and cx + cw <= x + w - 4:
                check(offset in named, f"character {offset}, on view at {cx}+{cw}, is not named")
            elif cx + cw <= x or cx >= x + w:
                check(offset not in named,
                      f"character {offset}, out of view at {cx}+{cw}, is named")
        check(within((-20000, -20000, 40000, 40000)) == got,
              "the whole screen names other characters than the box")

    # The cost on a full box: over the whole screen, one column of pixels,
    # and three columns where half a million direction marks stand, drawn as
    # nothing; an answer that walked every character took seconds.
    # writing | the text of a box of n characters | where its caret stands
    writings = [
        ("Greek with Hebrew words and digits", lambda n: ("ΑΥΤΟ שלום 1011 " * n)[:n],
         lambda n: n // 2),
        ("Greek around direction marks", lambda n: "ΑΥΤΟ " + "\u200f" * (n - 11) + " ΕΓΙΝΕ",
         lambda n: 6),
    ]
    for writing, make, caret in writings:
        short = None
        for length in (40, LONGEST):
            set_text(make(length))
            client.value(entry, TEXT, "SetCaretOffset", "i", [caret(length)])
            wait_idle(pid, quiet_ms=300, timeout=60)
            x, y, w, h = client.value(entry, component, "GetExtents", "u", [0])[0]
            mark_x = extents(6)[0]
            areas = {"the whole screen": (-20000, -20000, 40000, 40000),
                     "one column": (x + w // 2, y, 1, h),
                     "three columns over the marks": (mark_x - 1, y, 3, h)}
            # Each area's answers, and the sending of their text alone.
            costs = {}
            sending = {}
            for area, rect in areas.items():
                within(rect)
                began = cpu_seconds(pid)
                for _ in range(20):
                    got = within(rect)
                costs[area] = cpu_seconds(pid) - began
                began = cpu_seconds(pid)
                for _ in range(20):
                    for start, end, _ in got:
                        client.value(entry, TEXT, "GetText", "ii", [start, end])
                sending[area] = cpu_seconds(pid) - began
            print(f"20 GetBoundedRanges on a box of {length} characters, {writing}: " +
                  ", ".join(f"{a} {t:.2f} s (its text {sending[a]:.2f} s)"
                            for a, t in costs.items()), flush=True)
            if writing.endswith("marks"):
                check(any(s <= 5 and e >= length - 6 for s, e, _ in got),
                      f"the {length - 11} marks are not all named where they stand: "
                      f"{[r[:2] for r in got]}")
            if short is None:
                short = costs
                continue
            for area, took in costs.items():
                check(took < max(0.5, 4 * short[area]) + 2 * sending[area],
                      f"20 GetBoundedRanges over {area} on a full box of {writing} took "
                      f"{took:.2f} s of processor time, on a short one {short[area]:.2f} s, "
                      f"their text {sending[area]:.2f} s")


def states(client, path):
    """The states an object says it is in (the bits of GetState)."""
    words = client.value(path, ACCESSIBLE, "GetState")[0]
    return {bit for bit in range(32 * len(words)) if words[bit // 32] >> (bit % 32) & 1}


def states_caret_and_table(client, entry, locked):
    """What a screen reader is told of a box before it reads it (whether it
    can be typed into), where the caret stands after it moves it, and what
    the table tells of its cells."""
    editable, read_only = int(Atspi.StateType.EDITABLE), int(Atspi.StateType.READ_ONLY)
    for path, what, has, lacks in [(entry, "the entry", editable, read_only),
                                   (locked, "a locked box", read_only, editable)]:
        s = states(client, path)
        check(has in s and lacks not in s, f"{what} says it is in the states {sorted(s)}")

    # The caret, in characters, where the box counts UTF-16 units.
    client.value(entry, EDITABLE, "SetTextContents", "s", ["a😀b😀c"])
    for offset in (0, 2, 4, 5):
        client.value(entry, TEXT, "SetCaretOffset", "i", [offset])
        got = client.value(entry, PROPERTIES, "Get", "ss", [TEXT, "CaretOffset"])
        at = client.value(entry, TEXT, "GetStringAtOffset", "iu", [offset, 0])
        check(got == (offset,) and at[0] == "a😀b😀c"[offset:offset + 1],
              f"the caret moved to {offset} is at {got}, on {at}")

    # A body cell knows its row and column, its table and the head of its
    # column; the head is not one of the cells.
    window = client.window("Form1")
    tables = [p for p, role in client.objects(window) if role == "table"]
    check(len(tables) == 1, f"tables in the first method: {tables}")
    if not tables:
        return
    table = tables[0]
    TABLE, CELL = "org.a11y.atspi.Table", "org.a11y.atspi.TableCell"
    for row, column in [(0, 0), (2, 1), (15, 2)]:
        cell = client.value(table, TABLE, "GetAccessibleAt", "ii", [row, column])[0][1]
        position = client.value(cell, PROPERTIES, "Get", "ss", [CELL, "Position"])
        owner = client.value(cell, PROPERTIES, "Get", "ss", [CELL, "Table"])
        spans = [client.value(cell, PROPERTIES, "Get", "ss", [CELL, k]) for k in
                 ("RowSpan", "ColumnSpan")]
        check(position == ((row, column),) and owner[0][1] == table and spans == [(1,), (1,)],
              f"the cell at {row}, {column}: position {position}, table {owner}, spans {spans}")
        heads = client.value(cell, CELL, "GetColumnHeaderCells")
        head = client.value(table, TABLE, "GetColumnHeader", "i", [column])
        check(heads and head and [h[1] for h in heads[0]] == [head[0][1]] and head[0][1] != cell,
              f"the head of the cell at {row}, {column}: {heads}, the column's {head}")
        span = client.value(cell, CELL, "GetRowColumnSpan")
        check(span == (row, column, 1, 1), f"the cell at {row}, {column} spans {span}")
    names = [client.value(client.value(table, TABLE, "GetColumnHeader", "i", [c])[0][1],
                          PROPERTIES, "Get", "ss", [ACCESSIBLE, "Name"])[0] for c in range(3)]
    check(names == ["ΔΕΚΑΔΙΚΟΣ", "ΔΕΚΑΕΞΑΔΙΚΟΣ", "ΔΥΑΔΙΚΟΣ"], f"the column heads: {names}")


def unloaded_under_a_menu_and_a_message_box(program, client):
    """A window unloaded from outside while its box's menu, then its
    message box, waits: the program lives on and still works."""
    client.press("sarvon", "Command6")
    client.value(client.control("dekadikosFrm", "dekadTxt"), "org.a11y.atspi.Component",
                 "GrabFocus")
    program.focus_on(DESIGNS["dekadikosFrm"]["boxes"]["dekadTxt"]["name"])
    before = top_level_windows(program)
    program.keys("Menu")
    wait_until("the box's menu", lambda: top_level_windows(program) - before, 10)
    client.press("dekadikosFrm", "Command2")  # its OK: the window unloads
    client.alive("the decimal screen unloaded under its box's menu")
    program.keys("Escape")

    client.value(client.control("sarvon", "Text1"), EDITABLE, "SetTextContents", "s", ["2"])
    # Pressed without waiting: the press ends when the box is dismissed.
    client.press("sarvon", "Command1", wait=False)
    program.dialog()
    client.press("sarvon", "Command5")  # its OK: the window unloads
    client.alive("the main screen unloaded under its message box")
    program.keys("Return")
    time.sleep(1)
    client.alive("the message box of an unloaded window dismissed")


def top_level_windows(program):
    """The X server's top-level windows (the menu is one of its own)."""
    out = subprocess.run(["xwininfo", "-root", "-children"], env=program.desktop.env,
                         capture_output=True, text=True, check=True).stdout
    return {line.split()[0] for line in out.splitlines() if line.strip().startswith("0x")}


def focus_on_button(program, client, design, name):
    path = client.control(design, name)
    client.value(path, "org.a11y.atspi.Component", "GrabFocus")
    wait_until(f"the focus on {design}.{name}", lambda: (
        lambda f: f is not None and f.get_role() == Atspi.Role.PUSH_BUTTON)(program.focused()))


def open_first_method(program, client):
    """The first method's screen, whose boxes are locked."""
    client.value(client.control("sarvon", "Text1"), EDITABLE, "SetTextContents", "s", ["1011"])
    focus_on_button(program, client, "sarvon", "Command1")
    program.keys("space")
    for _ in range(3):
        program.dialog()
        program.keys("Return")
    client.press("sarvon", "Command2")
    client.press("Form5", "Command1")
    return client.control("Form1", "Text1")


def dimmed_box(client):
    """A dimmed box takes nothing from outside either, and says so: the
    complement screen dims its two's complement when the sum carries out of
    the top digit (an entry of zeros)."""
    client.value(client.control("sarvon", "Text1"), EDITABLE, "SetTextContents", "s", ["0"])
    client.press("sarvon", "Command4")
    client.window("sarvon3")
    dimmed = client.control("sarvon3", "Text2")
    check(int(Atspi.StateType.ENABLED) not in states(client, dimmed),
          "the carried-out two's complement is not dimmed")
    before = text_of(client, dimmed)
    for member, sig, args in [("SetTextContents", "s", ["1"]), ("InsertText", "isi", [0, "1", 1]),
                              ("DeleteText", "ii", [0, 5])]:
        answer = client.value(dimmed, EDITABLE, member, sig, args)
        check(answer == (False,), f"{member} on a dimmed box answered {answer}")
    check(text_of(client, dimmed) == before, f"a dimmed box changed from {before!r}")


def main():
    argv = sys.argv[1:]
    places.set_program(argv[0])
    with PrivateDesktop() as desktop:
        program = Program(desktop, argv)
        client = Client(program)
        client.press("Form3", "Command1")
        client.window("sarvon")
        objects = client.objects()
        refused = hostile_calls(client, objects)
        print(f"{client.calls} calls to {len(objects)} objects, {refused} with wrong arguments "
              f"refused", flush=True)
        entry = client.control("sarvon", "Text1")
        locked = open_first_method(program, client)
        semantic_cases(client, entry, locked)
        states_caret_and_table(client, entry, locked)
        dimmed_box(client)
        client.value(entry, EDITABLE, "SetTextContents", "s", [""])
        unloaded_under_a_menu_and_a_message_box(program, client)
        client.alive("the end")
        print(f"{client.calls} calls in all", flush=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
