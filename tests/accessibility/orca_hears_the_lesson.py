#!/usr/bin/python3
"""The real screen reader on the real program: Orca in Greek, speaking
through speech-dispatcher and espeak-ng's Greek voice into a null sound
device, on a private desktop. A blind student walks the lesson by the
keyboard alone: a conversion and the same one again, the result box, the
first method's table, the second method's expansion, the complement's sum,
new data, a refused entry and the decimal screen's successive division. The test reads what reached the
voice from speech-dispatcher's log and what a braille display showed from
Orca's.

    orca_hears_the_lesson.py PATH-TO-PROGRAM
"""

import os
import re
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from checks import check, verdict  # noqa: E402
from private_desktop import PrivateDesktop  # noqa: E402
from program_driver import Program  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402

START = "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ"
MAIN = "Η ΚΥΡΙΑ ΟΘΟΝΗ, ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΥΑΔΙΚΟ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"
COMPLEMENT = "ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΚΑΙ ΩΣ ΠΡΟΣ 2"
DECIMAL_SCREEN = "ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ"
PROMPT = "ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ"
HEX_BOX = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ"
CONVERT = "ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"
NEW_DATA = "ΕΙΣΑΓΩΓΗ ΝΕΩΝ ΣΤΟΙΧΕΙΩΝ"
COMPLEMENT_BUTTON = "ΣΥΜΠΛΗΡΩΜΑ"
METHODS_BUTTON = "ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ"
DECIMAL_BUTTON = "ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΕΚΑΔΙΚΟ ΣΕ ΔΥΑΔΙΚΟ ΚΑΙ ΔΕΚΑΕΞΑΔΙΚΟ"
ONES = "ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ"
METHODS = "ΟΙ ΤΡΟΠΟΙ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ"
FIRST_METHOD = "1ος ΤΡΟΠΟΣ ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ"
FIRST = "Ο 1ος ΤΡΟΠΟΣ, ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ"
SECOND_METHOD = "2ος ΤΡΟΠΟΣ ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΔΕΚΑΔΙΚΟ"
SECOND = "Ο 2ος ΤΡΟΠΟΣ, ΜΕ ΜΕΤΑΤΡΟΠΗ ΣΤΟ ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ"
EXPANSION_BOX = "ΤΟ ΑΝΑΠΤΥΓΜΑ ΣΕ ΔΥΝΑΜΕΙΣ ΤΟΥ 2"
EXPANSION = ("1 επί 2 στην πέμπτη, συν 1 επί 2 στην τετάρτη, συν 0 επί 2 στην τρίτη, "
             "συν 1 επί 2 στη δευτέρα, συν 1 επί 2 στην πρώτη, συν 0 επί 2 στη μηδενική")
TABLE = "ΠΙΝΑΚΑΣ ΤΩΝ 16 ΤΕΤΡΑΔΩΝ, ΔΕΚΑΔΙΚΟΣ, ΔΕΚΑΕΞΑΔΙΚΟΣ, ΔΥΑΔΙΚΟΣ"
# Keys on the table and a cell each brings: down to 3, a row of the number's
# groups (0011 0110), across it to its binary digits and back, each column
# under its head.
HEAD = "{} κεφαλίδα στήλης"
TABLE_WALK = [("Down", "1"), ("Down", "2"), ("Down", "3"), ("Right", "3"),
              ("Right", "0 0 1 1"), ("Left", HEAD.format("ΔΕΚΑΕΞΑΔΙΚΟΣ") + " 3"),
              ("Left", HEAD.format("ΔΕΚΑΔΙΚΟΣ") + " 3")]
ENTRY = "110110"
EXPLANATIONS = [
    "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΤΟ ΠΛΗΘΟΣ ΤΩΝ BITS ΠΟΥ ΔΩΣΑΤΕ ΕΙΝΑΙ, 6",
    "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΘΑ ΠΡΟΣΤΕΘΟΥΝ, 2 ΜΗΔΕΝΙΚΑ ΣΤΗΝ ΑΡΧΗ ΤΟΥ ΔΥΑΔΙΚΟΥ ΑΡΙΘΜΟΥ",
    "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ 0 0 1 1, 0 1 1 0",
]
REFUSAL = "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, ΠΡΟΣΟΧΗ ΔΕ ΔΩΣΑΤΕ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ"
RESULT = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ, 3 6"
EMPTIED = "ΤΑ ΠΛΑΙΣΙΑ ΑΔΕΙΑΣΑΝ"
SUM = ("ΣΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1, 0 0, 1 0 0 1, ΠΡΟΣΘΕΤΟΥΜΕ 1, ΑΠΟ ΔΕΞΙΑ ΠΡΟΣ ΤΑ "
       "ΑΡΙΣΤΕΡΑ. 1 ΣΥΝ 1 ΚΑΝΕΙ 0, ΚΡΑΤΑΜΕ 1. 0 ΣΥΝ 1 ΚΑΝΕΙ 1. ΤΑ ΥΠΟΛΟΙΠΑ ΨΗΦΙΑ ΜΕΝΟΥΝ "
       "ΙΔΙΑ. ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ 0 0, 1 0 1 0.")
DECIMAL_ENTRY = "54"
DECIMAL_RESULTS = ("Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ, 1 1, 0 1 1 0. "
                   "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ, 3 6")
DIVISIONS = ("54 ΔΙΑ 2, ΠΗΛΙΚΟ 27, ΥΠΟΛΟΙΠΟ 0. 27 ΔΙΑ 2, ΠΗΛΙΚΟ 13, ΥΠΟΛΟΙΠΟ 1. 13 ΔΙΑ 2, "
             "ΠΗΛΙΚΟ 6, ΥΠΟΛΟΙΠΟ 1. 6 ΔΙΑ 2, ΠΗΛΙΚΟ 3, ΥΠΟΛΟΙΠΟ 0. 3 ΔΙΑ 2, ΠΗΛΙΚΟ 1, "
             "ΥΠΟΛΟΙΠΟ 1. ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ ΕΙΝΑΙ 1. ΜΕ ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ ΠΡΩΤΟ ΚΑΙ ΤΑ ΥΠΟΛΟΙΠΑ "
             "ΑΠΟ ΤΟ ΤΕΛΕΥΤΑΙΟ ΣΤΟ ΠΡΩΤΟ, Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΙΝΑΙ 1 1, 0 1 1 0.")
# What the boxes the walk reaches hold, read as they stand.
BOX_TEXTS = {ENTRY, "001001", "001010"}
# Words a Greek voice says for symbols, and Orca's English.
SYMBOL_WORDS = ["άνω κάτω τελεία", "παύλα", "μεγαλύτερο", "ίσον", "αστερίσκος", "δύναμη",
                "κόμμα", "χαρακτήρες"]
SYMBOLS = re.compile(r"[:=*^>]|-->")
ENGLISH = ["selected", "unselected", "Text unselected", "push button", "frame", "notification"]


def main():
    argv = sys.argv[1:]
    with PrivateDesktop() as desktop:
        orca = ScreenReader(desktop, greek=True)
        try:
            orca.start()
            result_box, table, expansion_box = walk(orca, Program(desktop, argv))
            voiced, brailled = orca.voiced(), orca.brailled()
        finally:
            orca.keep_log()
    report(voiced, brailled, result_box, table, expansion_box)
    return verdict()


def walk(orca, program):
    def voiced_text():
        return [t for _, t in orca.voiced()]

    def hear(what, times=1, timeout=30):
        return orca.wait_for(lambda _: sum(t.count(what) for t in voiced_text()) >= times,
                             timeout, what=f"«{what}» {times} times")

    def tab(*names, back=False):
        # One key at a time, each once the focus has followed the one before
        # and the screen reader has said where it went.
        for name in names:
            times = sum(t.count(name) for t in voiced_text()) + 1
            program.keys("shift+Tab" if back else "Tab")
            program.focus_on(name)
            hear(name, times)

    def explanations(times):
        for message in EXPLANATIONS:
            box = program.dialog()
            hear(message, times)
            program.keys("Return")
            program.gone(box)

    # A fresh machine loads Orca's scripts for the program slowly.
    hear(START, timeout=90)
    program.focus_on("ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ")
    program.keys("space")
    hear(MAIN)
    program.focus_on(PROMPT)
    program.type(ENTRY)
    tab(HEX_BOX, COMPLEMENT_BUTTON, CONVERT)
    # A conversion, and the same one again: the result is said each time.
    # The button is pressed by Space, then by Enter.
    for times, key in ((1, "space"), (2, "Return")):
        program.keys(key)
        explanations(times)
        hear(RESULT, times)
        program.focus_on(CONVERT)
    # The first method: the table reached by the keyboard, read cell by cell.
    tab(METHODS_BUTTON, back=True)
    program.keys("space")
    hear(METHODS)
    program.focus_on(FIRST_METHOD)
    program.keys("space")
    hear(FIRST)
    program.focus_on("Ο ΔΕΚΑΕΞΑΔΙΚΟΣ ΑΡΙΘΜΟΣ")
    before = len(orca.voiced())
    tab(TABLE, back=True)
    for key, cell in TABLE_WALK:
        times = sum(t.count(cell) for t in voiced_text()) + 1
        program.keys(key)
        hear(cell, times)
    table = [t for _, t in orca.voiced()[before:]]
    program.keys("alt+F4")
    program.focus_on(FIRST_METHOD)
    # The second method: the expansion told in words from its box.
    tab(SECOND_METHOD)
    program.keys("space")
    hear(SECOND)
    program.focus_on("Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ")
    tab(EXPANSION_BOX)
    hear(EXPANSION)
    expansion_box = Atspi.Text.get_text(program.focused(), 0, -1)
    program.keys("alt+F4")
    program.focus_on(SECOND_METHOD)
    tab("ΠΙΣΩ")
    program.keys("space")
    program.focus_on(METHODS_BUTTON)
    # The result box: its value once, in the box's own text.
    tab(COMPLEMENT_BUTTON, HEX_BOX, back=True)
    before = len(orca.voiced())
    tab(COMPLEMENT_BUTTON)
    result_box = [t for _, t in orca.voiced()[before - 1:]]
    # The complement: the written sum told from the box the focus opens in.
    program.keys("space")
    hear(COMPLEMENT)
    program.focus_on(ONES)
    hear(SUM)
    program.keys("alt+F4")
    program.focus_on(COMPLEMENT_BUTTON)
    # New data, then a refused entry: each emptying is said.
    tab(METHODS_BUTTON, CONVERT, NEW_DATA)
    program.keys("space")
    hear(EMPTIED)
    tab(CONVERT, back=True)
    tab(METHODS_BUTTON, COMPLEMENT_BUTTON, HEX_BOX, PROMPT, back=True)
    program.type("102")
    tab(HEX_BOX, COMPLEMENT_BUTTON, METHODS_BUTTON, CONVERT)
    program.keys("space")
    box = program.dialog()
    hear(REFUSAL)
    program.keys("Return")
    program.gone(box)
    hear(EMPTIED, 2)
    # The decimal screen: both results said, and the divisions from the
    # binary result.
    program.focus_on(CONVERT)
    tab(NEW_DATA, "ΟΚ", DECIMAL_BUTTON)
    program.keys("space")
    hear(DECIMAL_SCREEN)
    program.focus_on("ΜΕΤΑΤΡΟΠΗ")
    tab("ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ")
    program.type(DECIMAL_ENTRY)
    tab("ΜΕΤΑΤΡΟΠΗ", back=True)
    program.keys("space")
    hear(DECIMAL_RESULTS)
    tab("ΔΩΣΕ ΤΟ ΔΕΚΑΔΙΚΟ ΑΡΙΘΜΟ", "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ ΕΙΝΑΙ",
        "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΥΑΔΙΚΟΣ ΕΙΝΑΙ")
    hear(DIVISIONS)
    return result_box, table, expansion_box


def report(voiced, brailled, result_box, table, expansion_box):
    print("Reached the voice (language: text):")
    for language, text in voiced:
        print(f"    {language}: {text}")
    texts = [t for _, t in voiced]
    said = "\n".join(texts)
    for message in EXPLANATIONS:
        check(said.count(message) == 2, f"«{message}» said {said.count(message)} times, not twice")
    check(said.count(RESULT) == 2, f"the result said {said.count(RESULT)} times, not twice")
    check(said.count(EMPTIED) == 2, f"the emptying said {said.count(EMPTIED)} times, not twice")
    for words in (REFUSAL, SUM, EXPANSION, DECIMAL_RESULTS, DIVISIONS):
        check(said.count(words) == 1, f"«{words}» said {said.count(words)} times")
    # The result box as the focus reaches it and leaves it: its value once,
    # and nothing said about the selection the focus itself makes and drops.
    print("At the result box:", result_box)
    value = sum(len(re.findall(r"\b36\b", t)) for t in result_box)
    check(value == 1, f"the result box's value said {value} times: {result_box}")
    selections = sum(t.count("επιλεγμένο") for t in result_box)
    check(selections <= 1 and not any("unselected" in t or "ανεπίλεκτο" in t for t in result_box),
          f"the selection told more than once: {result_box}")
    # The table: its name, then each cell under its column's head, the rows
    # of the number's groups marked.
    print("At the table:", table)
    heard = " ".join(table)
    check(TABLE in heard and "πίνακας" in heard, f"the table not named: {table}")
    for head in ("ΔΕΚΑΔΙΚΟΣ", "ΔΕΚΑΕΞΑΔΙΚΟΣ", "ΔΥΑΔΙΚΟΣ"):
        check(HEAD.format(head) in heard, f"the head «{head}» not heard at the table: {table}")
    check("ΤΕΤΡΑΔΑ ΤΟΥ ΑΡΙΘΜΟΥ" in heard, f"the number's groups not marked: {table}")
    check(said.count(FIRST.split(",")[0] + ", ΜΕ ΧΡΗΣΗ ΠΙΝΑΚΑ πίνακας") == 0,
          "the frame of the boxes is heard as a table")
    # Every announcement and explanation also on the braille display.
    for words, times in [(RESULT, 2), (EMPTIED, 2), (DECIMAL_RESULTS, 1)] + \
            [(m, 2) for m in EXPLANATIONS]:
        shown = sum(line.count(words) for line in brailled)
        check(shown >= times, f"«{words}» brailled {shown} times, not {times}")
    for name in (START, MAIN, SECOND, COMPLEMENT, DECIMAL_SCREEN):
        check(name in said, f"the window «{name}» not named")
    # No symbol, nor a word a voice says for one, nor Orca's English.
    for text in texts:
        # The expansion's box, read as it stands, shows the signs of its sum.
        as_shown = expansion_box and text.startswith(expansion_box.rstrip())
        check(as_shown or not SYMBOLS.search(text), f"a symbol reached the voice: «{text}»")
        for word in SYMBOL_WORDS + ENGLISH:
            check(word not in text, f"«{word}» reached the voice: «{text}»")
        # A box's own text is read as it stands; every other number of
        # binary or hexadecimal digits comes in groups.
        long = set(re.findall(r"[0-9A-F]{5,}", text))
        check(long <= BOX_TEXTS, f"a long number not in groups reached the voice: «{text}»")
    # Everything Greek reached a Greek voice.
    for language, text in voiced:
        check(not re.search("[Α-Ωα-ω]", text) or (language or "").startswith("el"),
              f"«{text}» reached the voice in {language}")


if __name__ == "__main__":
    sys.exit(main())
