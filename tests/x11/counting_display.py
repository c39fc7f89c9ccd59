"""A display of its own in front of a private X server, for one test: X
clients that connect to it are passed through to the server, requests,
replies and the file descriptors sent with them, and the bytes the server
sends each connection are counted, in the order the connections were made,
and which of them have been closed is kept.

It takes a display number as an X server takes one (its lock file, then its
socket in the abstract namespace, which clients on Linux try first) and
gives both back when closed."""

import array
import os
import select
import socket
import threading


class CountingDisplay:
    def __init__(self, display):
        self._server = f"/tmp/.X11-unix/X{display.lstrip(':').split('.')[0]}"
        self._received = []
        self._open = []
        self._guard = threading.Lock()
        self._lock_file = None
        for number in range(200, 1000):
            path = f"/tmp/.X{number}-lock"
            try:
                fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
            except FileExistsError:
                continue
            os.write(fd, b"%10d\n" % os.getpid())
            os.close(fd)
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                listener.bind(f"\0/tmp/.X11-unix/X{number}")
            except OSError:
                listener.close()
                os.unlink(path)
                continue
            self._lock_file = path
            self._listener = listener
            self.display = f":{number}"
            break
        else:
            raise RuntimeError("no display number is free")
        self._listener.listen(16)
        self._stop_r, self._stop_w = os.pipe()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def received(self):
        """The bytes the server has sent each connection so far."""
        with self._guard:
            return list(self._received)

    def open(self):
        """Whether each connection is still open, in the same order."""
        with self._guard:
            return list(self._open)

    def _run(self):
        pairs = {}  # socket: (its peer, the connection's index, whether it is the server's)
        while True:
            ready, _, _ = select.select([self._listener, self._stop_r, *pairs], [], [])
            if self._stop_r in ready:
                break
            for s in ready:
                if s is self._listener:
                    client, _ = self._listener.accept()
                    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                    server.connect(self._server)
                    with self._guard:
                        self._received.append(0)
                        self._open.append(True)
                        index = len(self._received) - 1
                    pairs[client] = (server, index, False)
                    pairs[server] = (client, index, True)
                elif s in pairs:
                    self._pass_on(s, pairs)
        for s in pairs:
            s.close()

    def _pass_on(self, s, pairs):
        peer, index, from_server = pairs[s]
        fds = array.array("i")
        try:
            data, ancillary, _, _ = s.recvmsg(1 << 16, socket.CMSG_SPACE(16 * fds.itemsize))
        except OSError:
            data, ancillary = b"", []
        if not data:
            with self._guard:
                self._open[index] = False
            for one in (s, peer):
                pairs.pop(one, None)
                one.close()
            return
        for level, kind, payload in ancillary:
            if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                fds.frombytes(payload[:len(payload) - len(payload) % fds.itemsize])
        if from_server:
            with self._guard:
                self._received[index] += len(data)
        try:
            if fds:
                peer.sendmsg([data], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, fds)])
            else:
                peer.sendall(data)
        except OSError:
            pass
        finally:
            for fd in fds:
                os.close(fd)

    def close(self):
        os.write(self._stop_w, b"x")
        self._thread.join(10)
        self._listener.close()
        os.unlink(self._lock_file)
        os.close(self._stop_r)
        os.close(self._stop_w)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False
