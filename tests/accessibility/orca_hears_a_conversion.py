#!/usr/bin/python3
"""The real screen reader on the real program: Orca, speaking through
speech-dispatcher and espeak-ng into a null sound device, on a private
desktop. A student walks one conversion by the keyboard alone, then opens
the complement; the test reads from Orca's log what it said.

    orca_hears_a_conversion.py PATH-TO-PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from private_desktop import PrivateDesktop  # noqa: E402
from program_driver import Program  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402

START = "ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ, Η ΟΘΟΝΗ ΕΝΑΡΞΗΣ"
MAIN = "Η ΚΥΡΙΑ ΟΘΟΝΗ, ΜΕΤΑΤΡΟΠΗ ΑΠΟ ΔΥΑΔΙΚΟ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"
COMPLEMENT = "ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΚΑΙ ΩΣ ΠΡΟΣ 2"
PROMPT = "ΔΩΣΕ ΤΟ ΔΥΑΔΙΚΟ ΑΡΙΘΜΟ"
CONVERT = "ΜΕΤΑΤΡΟΠΗ ΣΕ ΔΕΚΑΕΞΑΔΙΚΟ"
COMPLEMENT_BUTTON = "ΣΥΜΠΛΗΡΩΜΑ"
METHODS_BUTTON = "ΠΑΡΟΥΣΙΑΣΗ ΤΩΝ ΤΡΟΠΩΝ ΠΟΥ ΓΙΝΕΤΑΙ Η ΜΕΤΑΤΡΟΠΗ"
ENTRY = "110110"
EXPLANATIONS = [
    "TO ΠΛΗΘΟΣ ΤΩΝ BITS ΠΟΥ ΔΩΣΑΤΕ EINAI--->>, 6",
    "ΘΑ ΠΡΟΣΤΕΘΟΥΝ ,2 ΜΗΔΕΝΙΚΑ ΣΤΗΝ ΑΡΧΗ ΤΟΥ ΔΥΑΔΙΚΟΥ ΑΡΙΘΜΟΥ",
    "ΔΗΛΑΔΗ Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΓΙΝΕ  00110110",
]
# Hexadecimal 36 is heard as three, six, not as thirty-six.
RESULT = "Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ: 3 6"
ONES = "TO ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1 ΕΙΝΑΙ"
TWOS = "ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def bare(utterance):
    return utterance.strip().rstrip(".").strip()


def main():
    argv = sys.argv[1:]
    with PrivateDesktop() as desktop:
        orca = ScreenReader(desktop)
        try:
            orca.start()
            spoken = walk(orca, Program(desktop, argv))
        finally:
            orca.keep_log()
    report(spoken)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


def walk(orca, program):

    def hear(what, timeout=30):
        return orca.wait_for(lambda s: what in s, timeout, what=f"«{what}»")

    hear(START)
    program.focus_on("ΕΚΚΙΝΗΣΗ ΕΦΑΡΜΟΓΗΣ")
    program.keys("space")
    hear(MAIN)
    hear(PROMPT)
    program.focus_on(PROMPT)
    program.type(ENTRY)
    # One key at a time, each once the focus has followed the one before.
    for name in ("Ο ΑΝΤΙΣΤΟΙΧΟΣ ΔΕΚΑΕΞΑΔΙΚΟΣ", COMPLEMENT_BUTTON, CONVERT):
        program.keys("Tab")
        program.focus_on(name)
    hear(CONVERT)
    program.keys("space")
    for message in EXPLANATIONS:
        box = program.dialog()
        hear(message)
        program.keys("Return")
        program.gone(box)
    hear(RESULT)

    # The complement screen opens with the focus in the one's complement.
    program.focus_on(CONVERT)
    for name in (METHODS_BUTTON, COMPLEMENT_BUTTON):
        program.keys("shift+Tab")
        program.focus_on(name)
    program.keys("space")
    hear(COMPLEMENT)
    hear("001001")
    # With its digits one by one, leading zeros and all.
    hear("0 0 1 0 0 1")
    program.focus_on(ONES)
    program.keys("Tab")
    program.focus_on(TWOS)
    hear("001010")
    return orca.spoken()


def report(spoken):
    print("Orca said:")
    for s in spoken:
        print("   ", s)
    for message in EXPLANATIONS:
        times = sum(s.count(message) for s in spoken)
        check(times == 1, f"«{message}» said {times} times")
    check(sum(s.count(RESULT) for s in spoken) == 1, "the result not said once")
    check(any(PROMPT in s and "-->" not in s for s in spoken), "the prompt not said without its arrow")
    # The values whole, never a character short.
    values = [bare(s) for s in spoken]
    check("001001" in values and "00100" not in values, "the one's complement not said whole")
    check(any(v.startswith("001010") for v in values), "the two's complement not said whole")
    for name in (START, MAIN, COMPLEMENT):
        check(any(name in s for s in spoken), f"the window «{name}» not named")


if __name__ == "__main__":
    sys.exit(main())
