#!/usr/bin/python3
"""The real program through AT-SPI, on a private desktop: for entries of
several lengths, every box of every window gives its whole text every way a
screen reader asks; every window is a frame named for what it is, under its
design title; pictures are images with names, the table of 4-bit groups is a
table; a result is announced where it appears, and the focus stays put.

    what_assistive_technology_reads.py PATH-TO-PROGRAM
"""

import os
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
sys.path.insert(2, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from checks import check, verdict  # noqa: E402
from private_desktop import PrivateDesktop  # noqa: E402
from program_driver import Atspi, Events, Program, descendants  # noqa: E402
import places  # noqa: E402

# The windows as this test calls them, by their design names. What each is
# called, its title, the names of its boxes and the routes between them come
# from the build's window descriptions, which ask the program itself what it
# gives assistive technology; the names below that the test looks for are the
# design's. Every other window of the descriptions goes by its design name
# and is opened and checked as the others are.
KEYS = {"start": "Form3", "main": "sarvon", "methods": "Form5", "first": "Form1",
        "second": "Form2", "complement": "sarvon3", "decimal": "dekadikosFrm"}
DESIGNS = places.designs()
KEYS.update({d: d for d in DESIGNS if d not in KEYS.values()})
WINDOWS = {key: (DESIGNS[d]["title"], DESIGNS[d]["accessibleName"]) for key, d in KEYS.items()}
# The boxes of each window by the names a listener hears, and whether each
# shows with its window.
BOXES = {key: {b["name"]: b["shown"] for b in DESIGNS[d]["boxes"].values()}
         for key, d in KEYS.items()}

ENTRY = "ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ"
HEX = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ"
ONES = "ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ"
TWOS = "ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ"
DECIMAL = "ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ"
DEC_BINARY = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ"
DEC_HEX = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ"

# One run for each entry: the binary entry with what the main and the
# complement screens show for it, and a decimal entry with its results.
RUNS = [
    dict(binary="1", hex="1", ones="0", twos="1",
         decimal="5", dec_binary="101", dec_hex="5"),
    dict(binary="1011", hex="B", ones="0100", twos="0101",
         decimal="1234", dec_binary="10011010010", dec_hex="4D2"),
    dict(binary="10011010010", hex="4D2", ones="01100101101", twos="01100101110",
         decimal="1073741823", dec_binary="1" * 30, dec_hex="3FFFFFFF"),
]

BOUNDARIES = [Atspi.TextBoundaryType.SENTENCE_START, Atspi.TextBoundaryType.SENTENCE_END,
              Atspi.TextBoundaryType.LINE_START, Atspi.TextBoundaryType.LINE_END]
GRANULARITIES = [Atspi.TextGranularity.SENTENCE, Atspi.TextGranularity.LINE,
                 Atspi.TextGranularity.PARAGRAPH]
WORDS = [Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.WORD_END]


def every_way(where, acc, expected=None):
    """Asks the box for its text every way a screen reader does."""
    text = acc.get_text_iface()
    if not check(text is not None, f"{where}: no text interface"):
        return
    # Atspi.Text's own call by name: from libatspi 2.56 on, the accessible's
    # get_text (the text interface, deprecated) hides it.
    whole = Atspi.Text.get_text(text, 0, -1)
    n = text.get_character_count()
    if expected is not None:
        check(whole == expected, f"{where}: holds {whole!r}, not {expected!r}")
    check(n == len(whole), f"{where}: {n} characters counted for {whole!r}")
    part = Atspi.Text.get_text(text, 0, n)
    check(part == whole, f"{where}: text 0..{n} is {part!r}")
    for at in range(n + 1):
        for boundary in BOUNDARIES + (WORDS if " " not in whole else []):
            r = text.get_text_at_offset(at, boundary)
            check((r.content, r.start_offset, r.end_offset) == (whole, 0, n),
                  f"{where}: {boundary.value_nick} at {at} is "
                  f"{(r.content, r.start_offset, r.end_offset)}")
        # The newer call, by granularity.
        for granularity in GRANULARITIES + ([Atspi.TextGranularity.WORD] if " " not in whole
                                            else []):
            r = text.get_string_at_offset(at, granularity)
            check((r.content, r.start_offset, r.end_offset) == (whole, 0, n),
                  f"{where}: string of {granularity.value_nick} at {at} is "
                  f"{(r.content, r.start_offset, r.end_offset)}")
        r = text.get_string_at_offset(at, Atspi.TextGranularity.CHAR)
        want = (whole[at], at, at + 1) if at < n else ("", n, n)
        check((r.content, r.start_offset, r.end_offset) == want,
              f"{where}: string of a character at {at} is "
              f"{(r.content, r.start_offset, r.end_offset)}")
        r = text.get_text_at_offset(at, Atspi.TextBoundaryType.CHAR)
        check((r.content, r.start_offset, r.end_offset) == want,
              f"{where}: character at {at} is {(r.content, r.start_offset, r.end_offset)}")
        if at > 0:
            r = text.get_text_before_offset(at, Atspi.TextBoundaryType.CHAR)
            check(r.content == whole[at - 1], f"{where}: character before {at} is {r.content!r}")
        if at + 1 < n:
            r = text.get_text_after_offset(at, Atspi.TextBoundaryType.CHAR)
            check(r.content == whole[at + 1], f"{where}: character after {at} is {r.content!r}")
        attributes, start, end = (lambda r: (r[0], r.start_offset, r.end_offset))(
            text.get_attribute_run(at, False))
        check((start, end) == (0, n) and attributes.get("language") == "el",
              f"{where}: attributes at {at} are {attributes} over {start}..{end}")
    check(acc.get_object_locale() == "el_GR", f"{where}: locale {acc.get_object_locale()}")
    caret = text.get_caret_offset()
    r = text.get_text_at_offset(caret, Atspi.TextBoundaryType.LINE_START)
    check(r.content == whole, f"{where}: line at the caret ({caret}) is {r.content!r}")


def every_box(window):
    for acc in descendants(window):
        if acc.get_role() == Atspi.Role.TEXT:
            yield acc


def check_windows(program):
    seen = {}
    for key, (title, name) in WINDOWS.items():
        window = program.window(name)
        check(window.get_role() == Atspi.Role.FRAME,
              f"«{name}» is a {window.get_role_name()}, not a frame")
        check(window.get_object_locale() == "el_GR",
              f"«{name}» has the locale {window.get_object_locale()}")
        seen[key] = window
    # Every window the program shows is one of these, by the name it gives.
    shown = sorted(w.get_name() for w in program.windows()
                   if w is not None and w.get_state_set().contains(Atspi.StateType.SHOWING))
    check(shown == sorted(name for _, name in WINDOWS.values()),
          f"the windows showing on the accessibility bus: {shown}")
    # The titles on the screen stay as designed.
    env = program.desktop.env
    ids = sorted(set(subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid), "--name", "."],
        env=env, capture_output=True, text=True, timeout=30).stdout.split()))
    titles = sorted(subprocess.run(["xdotool", "getwindowname", i], env=env, capture_output=True,
                                   text=True, timeout=30).stdout.strip() for i in ids)
    check(titles == sorted(title for title, _ in WINDOWS.values()),
          f"window titles on the screen: {titles} ({ids})")
    return seen


def check_pictures(windows):
    images = {
        "start": ["ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ. ΔΥΑΔΙΚΟ, ΔΕΚΑΔΙΚΟ, ΔΕΚΑΕΞΑΔΙΚΟ. ΜΕΤΑΤΡΟΠΕΣ ΚΑΙ ΣΥΜΠΛΗΡΩΜΑΤΑ",
                  "ΒΑΣΗ 2, ΒΑΣΗ 10, ΒΑΣΗ 16",
                  "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΕΚΔΟΣΗ 1.0. ΕΚΠΑΙΔΕΥΤΙΚΟ ΠΡΟΓΡΑΜΜΑ ΓΙΑ ΜΑΘΗΤΕΣ. "
                  "ΕΛΕΥΘΕΡΟ ΛΟΓΙΣΜΙΚΟ, ΑΔΕΙΑ MIT"],
        "complement": ["ΣΥΝ 1"],
        "second": ["ΒΕΛΟΣ, ΤΟ ΕΝΑ ΓΙΝΕΤΑΙ ΤΟ ΑΛΛΟ"] * 3,
        "decimal": ["ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΥΑΔΙΚΟ", "ΒΕΛΟΣ ΠΡΟΣ ΤΟΝ ΔΕΚΑΕΞΑΔΙΚΟ"],
    }
    for key, window in windows.items():
        found = sorted(a.get_name() for a in descendants(window) if a.get_role() == Atspi.Role.IMAGE)
        check(found == sorted(images.get(key, [])), f"images of «{window.get_name()}»: {found}")
        # Nothing nameless and empty (a drawing that only decorates) in the way.
        for a in descendants(window):
            check(a.get_name() or a.get_child_count() or a.get_role() in (
                Atspi.Role.TEXT, Atspi.Role.NOTIFICATION),
                f"«{window.get_name()}» holds a nameless, empty {a.get_role_name()}")

    tables = [a for a in descendants(windows["first"]) if a.get_role() == Atspi.Role.TABLE]
    if not check(len(tables) == 1, f"tables in the first method: {len(tables)}"):
        return
    table = tables[0].get_table_iface()
    check((table.get_n_rows(), table.get_n_columns()) == (16, 3),
          f"the table is {table.get_n_rows()} x {table.get_n_columns()}")
    heads = [table.get_column_header(c).get_name() for c in range(3)]
    check(heads == ["ΔΕΚΑΔΙΚΟΣ", "ΔΕΚΑΕΞΑΔΙΚΟΣ", "ΔΥΑΔΙΚΟΣ"], f"column heads: {heads}")
    rows = [[table.get_accessible_at(r, c).get_name() for c in range(3)] for r in range(16)]
    # The binary digits one by one, as a listener hears them.
    check(rows == [[str(v), f"{v:X}", " ".join(f"{v:04b}")] for v in range(16)],
          f"table rows: {rows}")


def spelled(number):
    """Digits one by one, in groups of four from the right, as a listener
    hears them."""
    groups = []
    while number:
        groups.insert(0, " ".join(number[-4:]))
        number = number[:-4]
    return ", ".join(groups)


def announced(window):
    """What the window's notification says: the line it holds, which a
    braille display shows."""
    for a in descendants(window):
        if a.get_role() == Atspi.Role.NOTIFICATION and a.get_child_count() == 1:
            return a.get_child_at_index(0).get_name()
    return None


def convert(program, run):
    main = program.window(WINDOWS["main"][1])
    program.focus_on(ENTRY)
    program.type(run["binary"])
    showing = Events("object:state-changed:showing")
    # Text1 -> Text2 -> Command4 -> Command1; the methods button is still off.
    program.keys("Tab", "Tab", "Tab")
    program.focus_on("ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ")
    program.keys("space")
    for _ in range(3):
        box = program.dialog()
        program.keys("Return")
        program.gone(box)
    said = f"{HEX}, {spelled(run['hex'])}"
    showing.wait_for(f"the announcement «{said}»", lambda e: e[1] == Atspi.Role.NOTIFICATION
                     and e[3] == 1 and announced(main) == said)
    # The focus is back where the student left it, not on the result.
    program.focus_on("ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ")
    return main


def decimal(program, run):
    window = program.window(WINDOWS["decimal"][1])
    showing = Events("object:state-changed:showing")
    box = program.child(window, DECIMAL, Atspi.Role.TEXT)
    box.get_component_iface().grab_focus()
    program.focus_on(DECIMAL)
    program.type(run["decimal"])
    convert_button = program.child(window, "ΜΕΤΑΤΡΟΠΗ", Atspi.Role.PUSH_BUTTON)
    program.press(convert_button)
    said = (f"{DEC_BINARY}, {spelled(run['dec_binary'])}. "
            f"{DEC_HEX}, {spelled(run['dec_hex'])}")
    showing.wait_for(f"the announcement «{said}»", lambda e: e[1] == Atspi.Role.NOTIFICATION
                     and e[3] == 1 and announced(window) == said)
    program.focus_on(DECIMAL)


def open_every_window(program, run, start):
    """Every window, opened by the route or the key its description names:
    the start screen's buttons by the keyboard, the others pressed. The main
    screen converts the entry as soon as it is open (its methods button waits
    for a conversion), the decimal screen its number."""
    opened = {places.start(): start}
    for design, how in places.routes():
        if "key" in how:
            program.keys(places.xdotool_key(how["key"]))
        elif how["from"] == places.start():
            program.focus_on(how["name"])
            program.keys("space")
        else:
            program.press(program.child(opened[how["from"]], how["name"], Atspi.Role.PUSH_BUTTON))
        opened[design] = program.window(DESIGNS[design]["accessibleName"])
        if design == KEYS["main"]:
            convert(program, run)
        elif design == KEYS["decimal"]:
            decimal(program, run)


def one_run(argv, run, first):
    with PrivateDesktop() as desktop:
        program = Program(desktop, argv)
        start = program.window(WINDOWS["start"][1])
        open_every_window(program, run, start)
        windows = check_windows(program)
        if first:
            check_pictures(windows)
            # The texts are Greek, whatever the locale the program was started in.
            locales = program.locale()
            check(locales == {"el_GR"}, f"the program's locale: {locales}")
        expected = {
            ("main", ENTRY): run["binary"], ("main", HEX): run["hex"],
            ("complement", ONES): run["ones"], ("complement", TWOS): run["twos"],
            ("decimal", DECIMAL): run["decimal"], ("decimal", DEC_BINARY): run["dec_binary"],
            ("decimal", DEC_HEX): run["dec_hex"],
        }
        for key, window in windows.items():
            names = []
            for box in every_box(window):
                name = box.get_name()
                names.append(name)
                every_way(f"{run['binary']}: «{window.get_name()}» / «{name}»", box,
                          expected.pop((key, name), None))
                showing = box.get_state_set().contains(Atspi.StateType.SHOWING)
                check(name not in BOXES[key] or showing == BOXES[key][name],
                      f"«{window.get_name()}» / «{name}» is {'' if showing else 'not '}showing")
            check(sorted(names) == sorted(BOXES[key]),
                  f"boxes of «{window.get_name()}»: {names}, described: {sorted(BOXES[key])}")
        # Every box whose text is known was found by its name.
        check(not expected, f"boxes not found: {sorted(expected)}")
        del start


def main():
    if sys.argv[1] == "--run":
        # One desktop for each run, in a process of its own: a process keeps
        # its first accessibility bus.
        # Ended from outside, the run still ends its desktop.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        i = int(sys.argv[2])
        one_run(sys.argv[3:], RUNS[i], i == 0)
        return verdict()
    # The runs side by side, each on its desktop; what each says, in turn.
    runs = []
    for i in range(len(RUNS)):
        log = tempfile.TemporaryFile("w+")
        runs.append((subprocess.Popen([sys.executable, os.path.abspath(__file__), "--run", str(i)]
                                      + sys.argv[1:], stdout=log, stderr=subprocess.STDOUT), log))
    status = 0
    for run, (process, log) in zip(RUNS, runs):
        try:
            code = process.wait(timeout=240)
        except subprocess.TimeoutExpired:
            # Ended so that it ends what it started; killed only if it cannot.
            process.terminate()
            try:
                code = process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()
                code = process.wait()
            print("FAIL: the run did not end within 240 s")
        log.seek(0)
        sys.stdout.write(log.read())
        log.close()
        print(f"entry {run['binary']}, decimal {run['decimal']}:",
              "read whole" if code == 0 else "FAILED", flush=True)
        status = status or code
    return 1 if status else 0


if __name__ == "__main__":
    sys.exit(main())
