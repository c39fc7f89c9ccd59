"""Pastes from clipboard owners written to hurt, into the real program's
main entry: one that never answers (pressed five times), one that answers
too late, one whose text ends in NUL, one that offers only the MIME form,
one that offers UTF-8 and Latin-1 differently, one that sends bytes that
make no character without end (in pieces, and in one property of 12 MB),
one that stalls after its first piece, one that ends its pieces with a NUL,
one that sends characters of four bytes without end in pieces that cut them
in two, one that offers only Latin-1 and fills the room exactly with a text
that ends in NUL. For each, what the entry
holds afterwards (copied back out through the clipboard), how long the
program took to answer again (less the time other programs held the
processor it waited for), and how far its memory rose. Then a middle click
with the primary selection and the clipboard held by two other programs.
Last, what the X server sends the program for a paste of the 12 MB property
into an entry with room for all but one of its characters, and into one with
room for a few, counted on a display in front of the server.

  hostile_clipboard_test.py PROGRAM OWNER [--sanitized]
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import places  # noqa: E402
from counting_display import CountingDisplay  # noqa: E402
from xsession import (Failure, Session, end_process, proc_status_kib, reset_peak,  # noqa: E402
                      run_delay_ms, run_test, wait_idle)

ROOM = 1 << 19  # a box's room, in UTF-16 units
PEAK_MIB = 60  # a full box of replacement characters, laid out, takes 40

# owner | presses of Ctrl+V | what the entry holds after "0" and the paste
# (None: replacement characters for bytes that make none, up to the room) | seconds
# until the program answers again
CASES = [
    ("silent", 5, "0", 8),
    ("slow", 1, "0", 8),
    ("nul", 1, "01011", 3),
    ("mime", 1, "01011", 3),
    ("both", 1, "01011", 3),  # UTF-8 before Latin-1
    ("stall", 1, "01011", 8),
    ("incr", 1, "01011", 3),  # its NUL goes, as in one property
    ("continuation", 1, None, 8),
    ("property", 1, None, 8),
    # four bytes a character: as many as the room takes after the "0", none
    # cut in two, and no more of the owner's bytes read than they take
    ("astral", 1, "0" + "\U0001F600" * ((ROOM - 1) // 2), 8),
    # as many bytes as the room after the "0", the last a NUL: it goes, as it
    # goes from a shorter text
    (f"latin1 {ROOM - 1}", 1, "0" + "1" * (ROOM - 2), 8),
]
PIECE = 16383  # the astral owner's piece, in bytes
LEFT = 8  # the room a full entry has with this many characters selected


class ClipboardProbes:
    """Tells whether the program (not a hostile owner) owns the clipboard,
    by asking the owner what it offers: Qt offers TIMESTAMP, the hostile
    owners do not. A question an owner leaves unanswered for a second is
    kept open, not ended, until the copy has been read: once a client has
    gone, the X server may give its window's id to the next one, and a late
    answer meant for the old window then reaches the copy (it was read back
    once as the list of targets)."""

    def __init__(self, session):
        self.session = session
        self.waiting = []

    def program_owns(self):
        probe = subprocess.Popen(["xclip", "-selection", "clipboard", "-o", "-target", "TARGETS"],
                                 env=self.session.env, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, text=True)
        try:
            out, _ = probe.communicate(timeout=1)
        except subprocess.TimeoutExpired:
            self.waiting.append(probe)
            return False
        return "TIMESTAMP" in out.split()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for probe in self.waiting:
            end_process(probe)
        return False


def read_clipboard(session):
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=session.env,
                          capture_output=True, timeout=30, check=True).stdout.decode()


def copy_until_owned(session, probes, began, patience, failure):
    """Asks the program to copy the entry until it owns the clipboard: what
    is pressed while it waits for an owner goes unheard."""
    while not probes.program_owns():
        if time.monotonic() - began > patience:
            raise Failure(failure)
        session.xdotool("key", "ctrl+a", "ctrl+c")
        time.sleep(0.3)


def one_case(session, app, main, owner_path, kind, presses, expected, limit, patience):
    owner = subprocess.Popen([owner_path, *kind.split()], env=session.env, stdout=subprocess.PIPE,
                             text=True)
    with ClipboardProbes(session) as probes:
        took, peak, sent, asked = paste_once(session, app, main, owner, kind, presses, probes,
                                             patience)
        held = read_clipboard(session)
    return held, took, peak, sent, asked


def paste_once(session, app, main, owner, kind, presses, probes, patience):
    sent = asked = 0
    try:
        if owner.stdout.readline().strip() != "ready":
            raise Failure(f"{kind}: the owner did not start")
        main.click(places.MAIN_ENTRY)
        session.xdotool("key", "ctrl+a", "BackSpace", "0")
        wait_idle(app.pid)
        reset_peak(app.pid)
        before = proc_status_kib(app.pid, "VmRSS")
        began = time.monotonic()
        held_up = run_delay_ms(app.pid)
        session.xdotool("key", "--delay", "100", *(["ctrl+v"] * presses))
        copy_until_owned(session, probes, began, patience,
                         f"{kind}: the program never answered again")
        # Less the time other programs held the processor the program
        # waited for (tests run side by side).
        took = time.monotonic() - began - (run_delay_ms(app.pid) - held_up) / 1000
        peak = proc_status_kib(app.pid, "VmHWM") - before
    finally:
        end_process(owner)
        for line in owner.stdout.read().splitlines():
            if line.startswith("sent "):
                sent = int(line.split()[1])
            elif line.startswith("asked "):
                asked = int(line.split()[1])
    return took, peak, sent, asked


def copied_back(session, patience):
    with ClipboardProbes(session) as probes:
        copy_until_owned(session, probes, time.monotonic(), patience,
                         "the program never took the clipboard")
        return read_clipboard(session)


def pasted(counted, before, patience):
    """What the server sent the connections made since the first `before`,
    once there is one and every one of them has been closed: the program
    reads a paste over a connection of its own and ends it when the paste is
    done. (Waiting for the program to rest, then for the counts to stand
    still a while, was not enough on busy cores: the counting display passes
    bytes on in its own time, and the program rests while it waits for them.)"""
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        still = counted.open()[before:]
        if still and not any(still):
            return counted.received()[before:]
        time.sleep(0.1)
    raise Failure(f"the paste never came to an end: its connections were sent "
                  f"{counted.received()[before:]} bytes, open {counted.open()[before:]}")


def read_for_the_room(session, program, owner_path, patience):
    """The program on a counting display pastes the 12 MB property into an
    entry holding "0", then into the full entry with LEFT characters
    selected: what the entry then holds, the bytes the server sent the
    connections each paste made, and what a client that asks one thing is
    sent (the server's greeting and an answer)."""
    with CountingDisplay(session.display) as counted:
        env = dict(session.env, DISPLAY=counted.display)
        subprocess.run(["xprop", "-root", "-len", "0", "RESOURCE_MANAGER"], env=env,
                       capture_output=True, timeout=30, check=True)
        client = counted.received()[-1]
        app = session.app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                             stderr=subprocess.DEVNULL)
        owner = subprocess.Popen([owner_path, "property"], env=session.env,
                                 stdout=subprocess.PIPE, text=True)
        try:
            start = session.wait_window(places.START_SCREEN["title"], *places.START_SCREEN["size"])
            wait_idle(app.pid)
            start.click(places.START_BUTTON)
            main = session.wait_window(places.MAIN_SCREEN["title"], *places.MAIN_SCREEN["size"])
            if owner.stdout.readline().strip() != "ready":
                raise Failure("property: the owner did not start")
            main.click(places.MAIN_ENTRY)
            session.xdotool("key", "ctrl+a", "BackSpace", "0")
            wait_idle(app.pid, timeout=patience)
            before = len(counted.received())
            session.xdotool("key", "ctrl+v")
            whole = pasted(counted, before, patience)
            session.xdotool("key", "Home", *(["shift+Right"] * LEFT))
            wait_idle(app.pid, timeout=patience)
            before = len(counted.received())
            session.xdotool("key", "ctrl+v")
            paste = pasted(counted, before, patience)
            held = copied_back(session, patience)
        finally:
            end_process(owner)
            end_process(app)
            session.app = None
    return held, whole, paste, client


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("owner")
    parser.add_argument("--sanitized", action="store_true")
    args = parser.parse_args()
    slowdown = 3 if args.sanitized else 1
    places.set_program(args.program)
    failures = []
    with Session(args.program) as s:
        app = s.start_program()
        start = s.wait_window(places.START_SCREEN["title"], *places.START_SCREEN["size"])
        wait_idle(app.pid)
        start.click(places.START_BUTTON)
        main = s.wait_window(places.MAIN_SCREEN["title"], *places.MAIN_SCREEN["size"])
        for kind, presses, expected, limit in CASES:
            # A wall-clock bound on a hang only: a sanitized program beside
            # the rest of the suite on two cores can take a minute; the limit
            # checked below is on the time it really had the processor for.
            held, took, peak, sent, asked = one_case(s, app, main, args.owner, kind, presses,
                                                     expected, limit, 60 * slowdown)
            print(f"{kind:12} x{presses}: answered again after {took:.1f} s, memory up "
                  f"{peak / 1024:.1f} MiB, the entry holds {len(held)} characters "
                  f"{held[:12]!r}", flush=True)
            if expected is not None and held != expected:
                failures.append(f"{kind}: the entry holds {len(held)} characters, {held[:12]!r}…"
                                f"{held[-12:]!r}, not {len(expected)}, {expected[:12]!r}…"
                                f"{expected[-12:]!r}")
            if expected is None and not (held.startswith("0") and len(held) == ROOM and
                                         not held[1:].strip("\ufffd")):
                failures.append(f"{kind}: the entry holds {len(held)} characters {held[:12]!r}")
            if kind == "silent" and asked != 1:
                # One paste reached it (the presses while it was asked go
                # unheard), and an owner that did not answer is asked no
                # more, in no other form either.
                failures.append(f"{kind}: asked {asked} times for {presses} presses")
            if kind == "astral":
                # Four bytes for each pair of units the room takes, and the
                # pieces that held the last of them (one asked for after).
                needed = 4 * ((ROOM - 1) // 2)
                print(f"{'':16}the owner sent {sent} bytes for {needed}", flush=True)
                if not needed <= sent <= needed + 3 * PIECE:
                    failures.append(f"{kind}: {sent} bytes read for the {needed} the room takes")
            if took > limit * slowdown:
                failures.append(f"{kind}: {took:.1f} s before the program answered again, "
                                f"more than {limit * slowdown} s")
            if not args.sanitized and peak > PEAK_MIB * 1024:
                failures.append(f"{kind}: memory rose {peak / 1024:.0f} MiB")
            if app.poll() is not None:
                raise Failure(f"{kind}: the program ended ({app.returncode})")
        # A middle click pastes the primary selection, not the clipboard,
        # each held by another program.
        main.click(places.MAIN_ENTRY)
        s.xdotool("key", "ctrl+a", "BackSpace")
        # Emptied, and done with the selection it made, before the others
        # take theirs.
        wait_idle(app.pid)
        with tempfile.TemporaryDirectory() as folder:
            helpers = []
            for selection, text in [("primary", "1011"), ("clipboard", "0000")]:
                path = os.path.join(folder, selection)
                with open(path, "w") as f:
                    f.write(text)
                helpers.append(s.serve_clipboard(path, selection))
            main.click(places.MAIN_ENTRY, button=2)
            wait_idle(app.pid)
            for helper in helpers:
                s.stop_helper(helper)
        held = copied_back(s, 30)
        print(f"middle click: the entry holds {held!r}", flush=True)
        if held != "1011":
            failures.append(f"middle click: the entry holds {held!r}, not the primary selection")
        end_process(app)
        s.app = None
        # No more than three bytes for each unit of room, each once: not
        # the first piece twice, nor the pieces of a quarter of a megabyte a
        # large room asks for when the room is small.
        held, whole, paste, client = read_for_the_room(s, args.program, args.owner,
                                                       60 * slowdown)
        budget = 3 * (ROOM - 1) + 4
        print(f"room for {ROOM - 1}: the paste's connections were sent {whole} bytes; for "
              f"{LEFT}: {paste}; a client asking one thing {client}", flush=True)
        if len(whole) != 1 or not budget <= whole[0] - client <= budget + 4096:
            failures.append(f"room for {ROOM - 1}: the paste's connections were sent {whole} "
                            f"bytes, a client asking one thing {client}")
        if held != "\ufffd" * ROOM:
            failures.append(f"room for {LEFT}: the entry holds {len(held)} characters "
                            f"{held[:12]!r}")
        if len(paste) != 1 or not client <= paste[0] <= client + 4 * LEFT + 4096:
            failures.append(f"room for {LEFT}: the paste's connections were sent {paste} bytes, "
                            f"a client asking one thing {client}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    run_test(main)
