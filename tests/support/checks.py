"""What a test has found wrong. check() keeps every check that failed and
says it at once on a FAIL line, so that what was found before a test hangs
or is ended from outside has still been said; verdict() says them all again
at the end and gives the test's exit status:

    from checks import check, verdict
    check(found == expected, f"found {found}, not {expected}")
    sys.exit(verdict())
"""

failures = []


def check(condition, message):
    """Whether condition holds; if not, message is kept and said."""
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def verdict():
    """Every failure said again, and 1 if there was one, else 0."""
    for f in failures:
        print("FAIL:", f, flush=True)
    return 1 if failures else 0
