#!/usr/bin/python3
"""A huge paste from the X clipboard into the real program, from outside.

For ten and fifty million characters, pasted with Ctrl+V and with the middle
button into the main screen's entry and with Ctrl+V into the decimal
screen's entry, then the convert button: the refusal's message box must be
up within 1.5 s of the paste, the memory peak over that stretch must stay
within 150 MiB of the resident size before the paste, and after the refusal
and "new data" the program may hold no more than 30 MiB over that size.
Other programs on a busy machine hold the program up: the time that counts
is the time to the box less what the program's main thread spent waiting
for a processor they held (the scheduler's own account), and a run that
still misses is tried again (three runs at most, the fastest counts). The
measurements run three at a time, each with a display and a program of its
own.

What the main screen's entry took is read back through the clipboard
(select all, copy, xclip reads the program's copy; the program is known to
have read the paste once it answers for the selection it then owns): an entry of 32768
characters is taken whole, and one of ten million is cut, yet holds more
than the longest text the program itself writes into a box; left alone
with the full entry focused, the program stays nearly idle.

  huge_paste_test.py PROGRAM [--sanitized]

Built with the sanitizers the program is several times slower and its
allocator keeps freed memory on purpose, so there only the time (five times
the limit) and the behaviour are checked.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import places  # noqa: E402
import paste  # noqa: E402
from xsession import Failure, Session, cpu_share, run_test, wait_idle  # noqa: E402

ANSWER_MS = 1500
TRIES = 3
PEAK_MIB = 150
HELD_MIB = 30
# The expansion of a 32767-digit text, the longest text the program puts in a
# box itself.
LONGEST_WRITTEN = 414861
# Left alone with the focus in a box that holds a whole paste, the program
# uses at most this share of a processor (a blinking caret redrew the whole
# text each time: 40 % of one).
IDLE_SECONDS = 3
IDLE_SHARE = 0.10


def copied_back(program, chars):
    """Pastes `chars` ones into the main screen's entry, copies the entry
    back to the clipboard and returns what xclip reads there, and the share
    of a processor the program used meanwhile, idle with the entry full and
    focused."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("1" * chars)
        path = f.name
    try:
        with Session(program) as s:
            app, main = paste.open_main_screen(s)
            helper = s.serve_clipboard(path, "clipboard")
            main.click(places.MAIN_ENTRY)
            # The program takes the next key only once it has read the
            # paste: selecting everything, it offers the selection (PRIMARY)
            # itself.
            s.xdotool("key", "ctrl+v")
            # Keys pressed while the paste is read go unheard: select all
            # until the entry is selected.
            deadline = time.monotonic() + 60
            while True:
                s.xdotool("key", "ctrl+a")
                try:
                    s.wait_selection_offers("text/plain", "primary", timeout=2)
                    break
                except Failure:
                    if time.monotonic() > deadline:
                        raise
            # Selecting half a million characters is drawn once; on a busy
            # machine that drawing ends late, and is not what is measured.
            wait_idle(app.pid, quiet_ms=300, timeout=30)
            idle = cpu_share(app.pid, IDLE_SECONDS)
            s.stop_helper(helper)
            s.xdotool("key", "ctrl+c")
            s.wait_selection_offers("text/plain", "clipboard")
            out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=s.env,
                                 stdout=subprocess.PIPE, timeout=30, check=True).stdout
            return out.decode(), idle
    finally:
        os.unlink(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--sanitized", action="store_true")
    args = parser.parse_args()
    slowdown = 5 if args.sanitized else 1

    def timed(chars, route):
        """One paste, tried again while too slow; its lines and failures."""
        lines, failures = [], []
        for _ in range(TRIES):
            r = paste.measure(args.program, chars, route)
            own_ms = r["answered_ms"] - r["held_up_ms"]
            line = (f"{route:8} {chars:>9} characters: answered in "
                    f"{r['answered_ms']:.0f} ms ({r['held_up_ms']:.0f} ms held up by others), "
                    f"peak {r['peak_over_kib'] / 1024:.1f} MiB over, "
                    f"{r['held_after_kib'] / 1024:.1f} MiB held after")
            lines.append(line)
            if own_ms <= ANSWER_MS * slowdown:
                break
        else:
            failures.append(f"{line}: more than {ANSWER_MS * slowdown} ms in {TRIES} runs")
        if not args.sanitized:
            if r["peak_over_kib"] > PEAK_MIB * 1024:
                failures.append(f"{line}: peak more than {PEAK_MIB} MiB")
            if r["held_after_kib"] > HELD_MIB * 1024:
                failures.append(f"{line}: more than {HELD_MIB} MiB held")
        return lines, failures

    def whole():
        whole, _ = copied_back(args.program, 32768)
        failures = [] if whole == "1" * 32768 else [
            f"an entry of 32768 ones came back as {len(whole)} characters"]
        return [f"32768 ones pasted: the entry holds {len(whole)}"], failures

    def cut():
        cut, idle = copied_back(args.program, 10_000_000)
        failures = [] if LONGEST_WRITTEN < len(cut) < 10_000_000 and not cut.strip("1") else [
            f"ten million ones came back as {len(cut)} characters"]
        line = (f"ten million ones pasted: the entry holds {len(cut)}; idle with it focused, "
                f"the program used {idle:.0%} of a processor")
        if idle > IDLE_SHARE:
            failures.append(f"{line}: more than {IDLE_SHARE:.0%}")
        return [line], failures

    # Each measurement on a display and a program of its own, three at a
    # time: what the others cost the program is left out of its time.
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        jobs = [pool.submit(timed, chars, route)
                for chars in (10_000_000, 50_000_000) for route in paste.ROUTES]
        jobs += [pool.submit(whole), pool.submit(cut)]
        failures = []
        for job in jobs:
            lines, failed = job.result()
            print("\n".join(lines), flush=True)
            failures += failed

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    run_test(main)
