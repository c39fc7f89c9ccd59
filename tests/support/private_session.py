"""Starting and ending what a test runs on its own: an X server on a display
it picks itself (-displayfd, so it never collides with another), and the end
of every process the test started, by its id, asked first and then made to.

The Python tests use it through tests/x11/xsession.py and
tests/accessibility/private_desktop.py; the shell tests through
tests/support/session.sh, which runs it as a program:

    private_session.py xvfb SCREEN LOG [XVFB-ARGUMENT...]
        starts Xvfb, its errors to LOG, and prints "PID DISPLAY" once the
        server takes connections; the server goes on running
    private_session.py end PID...
        ends the processes: all asked at once, the last started first, then
        each made to end that has not within a few seconds
"""

import os
import select
import signal
import subprocess
import sys
import time


class Failure(Exception):
    pass


def start_xvfb(screen, extra_args=(), stderr=subprocess.DEVNULL, timeout=20.0):
    """Xvfb with one screen of SCREEN (WxHxD): (its Popen, ":N") once it
    takes connections. -noreset: a bare Xvfb resets when its last client
    leaves, and a client connecting during the reset is refused."""
    read_end, write_end = os.pipe()
    try:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
             "-noreset", *extra_args],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=stderr)
    except BaseException:
        os.close(read_end)
        os.close(write_end)
        raise
    os.close(write_end)
    try:
        number = _read_line(read_end, timeout)
    except Failure:
        end_process(xvfb)
        raise
    finally:
        os.close(read_end)
    return xvfb, ":" + number


def _read_line(fd, timeout):
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise Failure(f"Xvfb gave no display number within {timeout} s")
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        chunk = os.read(fd, 64)
        if not chunk:
            raise Failure("Xvfb ended without a display number")
        data += chunk
    return data.decode().strip()


def end_process(process, timeout=5.0):
    """Ends a process this test started (a Popen): asked first, then made to."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def _running(pid):
    """Whether the process is there and not a zombie left for its parent."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def end_pids(pids, timeout=2.5):
    """Ends processes by id that need not be our children (a shell's): all
    asked at once, the last started first; each that is still running after
    `timeout` seconds is made to end."""
    for pid in reversed(pids):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    for pid in pids:
        deadline = time.monotonic() + timeout
        while _running(pid) and time.monotonic() < deadline:
            time.sleep(0.05)
        if _running(pid):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def main(argv):
    if len(argv) >= 3 and argv[0] == "xvfb":
        with open(argv[2], "w") as log:
            try:
                xvfb, display = start_xvfb(argv[1], argv[3:], stderr=log)
            except Failure as e:
                print(f"FAIL: {e}", file=sys.stderr)
                return 1
        print(xvfb.pid, display, flush=True)
        return 0
    if argv and argv[0] == "end":
        end_pids([int(pid) for pid in argv[1:]])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
