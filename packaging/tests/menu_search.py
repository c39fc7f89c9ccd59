"""Searches the installed menu entry as a desktop's menu does (GLib's search
of desktop entries, which GNOME's and other menus use), under one locale:
the words a student may type, in Greek with and without accents and in
English, find the program; a word it has nothing to do with does not.

    LANG=<locale> menu_search.py DATA_DIR

DATA_DIR is the installed share/ folder; it is the only one searched.
"""
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio  # noqa: E402

ENTRY = "gr.arithmisi.Arithmisi.desktop"

# query -> found; the same under every locale, Greek or not.
QUERIES = {
    "δυαδικό": True,
    "δυαδικο": True,
    "δεκαεξαδικό": True,
    "δεκαεξαδικο": True,
    "δεκαδικο": True,
    "συστήματα αρίθμησης": True,
    "συστηματα αριθμησης": True,
    "αριθμηση": True,
    "συμπληρωμα": True,
    "binary": True,
    "hexadecimal": True,
    "number systems": True,
    "complement": True,
    "ημερολόγιο": False,
    "calendar": False,
}


def main():
    data = sys.argv[1]
    if not os.path.isfile(os.path.join(data, "applications", ENTRY)):
        sys.exit(f"no {ENTRY} under {data}/applications")
    failures = []
    for query, expected in QUERIES.items():
        found = any(ENTRY in group for group in Gio.DesktopAppInfo.search(query))
        if found != expected:
            failures.append(f"{query!r}: {'found' if found else 'not found'}")
    locale = os.environ.get("LC_ALL") or os.environ.get("LANG") or "no locale"
    if failures:
        sys.exit(f"under {locale}: " + "; ".join(failures))
    print(f"under {locale}: {len(QUERIES)} searches as expected")


main()
