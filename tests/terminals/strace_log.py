"""strace's log of the program, read as it grows."""

import re

ESCAPES = {"n": 10, "t": 9, "r": 13, "v": 11, "f": 12, "a": 7, "b": 8, '"': 34, "\\": 92, "e": 27}


def c_unescape(s):
    """The bytes of a string as strace quotes it."""
    out = bytearray()
    i = 0
    while i < len(s):
        ch = s[i]
        if ch != "\\":
            out += ch.encode("latin-1", "replace") if ord(ch) < 256 else ch.encode()
            i += 1
            continue
        nxt = s[i + 1]
        if nxt in "01234567":
            j = i + 1
            while j < len(s) and j < i + 4 and s[j] in "01234567":
                j += 1
            out.append(int(s[i + 1 : j], 8) & 0xFF)
            i = j
        elif nxt == "x":
            out.append(int(s[i + 2 : i + 4], 16))
            i += 4
        else:
            out.append(ESCAPES.get(nxt, ord(nxt)))
            i += 2
    return bytes(out)


LINE_RE = re.compile(r"^(\d+)\s+(\d+\.\d+)\s+(.*)$")
IO_RE = re.compile(r'^(read|write)\((\d+), "((?:[^"\\]|\\.)*)"(?:\.\.\.)?, \d+\)\s+= (-?\d+)')
# strace -ttt stamps a call when it begins; -T adds how long it took.
DURATION_RE = re.compile(r"<(\d+\.\d+)>$")
OPEN_RE = re.compile(r'^openat\(AT_FDCWD, "/dev/tty", [^)]*\)\s+= (\d+)')
CLOSE_RE = re.compile(r"^close\((\d+)\)\s+= 0")
EXIT_RE = re.compile(r"^\+\+\+ (exited with (\d+)|killed by (\w+).*) \+\+\+")


class Log:
    """strace's log, read as it grows: the program's output, what it read
    from standard input and what it read from /dev/tty, in order."""

    def __init__(self, path):
        self.path = path
        self.pos = 0
        self.tail = b""
        self.events = []  # (time, kind, bytes); kind: out, in, key, exit
        self.tty_fds = set()
        self.started = False

    def blocked_on(self):
        """The descriptor of the read the program has begun and not finished
        (strace writes a call's beginning at once), or None."""
        m = re.match(rb"^\d+\s+\d+\.\d+\s+read\((\d+), $", self.tail)
        if m:
            return int(m.group(1))
        # A wait with no time limit on several descriptors (the terminal and
        # a wake-up pipe): the first one is the one waited on.
        m = re.match(
            rb"^\d+\s+\d+\.\d+\s+poll\(\[\{fd=(\d+), events=POLLIN\}.*\], \d+, -1$", self.tail
        )
        return int(m.group(1)) if m else None

    def awaits_key(self):
        fd = self.blocked_on()
        return fd is not None and fd in self.tty_fds

    def awaits_number(self):
        return self.blocked_on() == 0

    def exited(self):
        return any(e[1] == "exit" for e in self.events)

    def update(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.pos)
                data = f.read()
        except FileNotFoundError:
            return
        self.pos += len(data)
        data = self.tail + data
        lines = data.split(b"\n")
        self.tail = lines.pop()
        for raw in lines:
            self._line(raw.decode("utf-8", "replace"))

    def _line(self, line):
        m = LINE_RE.match(line)
        if not m:
            return
        t, rest = float(m.group(2)), m.group(3)
        d = DURATION_RE.search(rest)
        if d:
            t += float(d.group(1))  # the time the call returned
        m = OPEN_RE.match(rest)
        if m:
            self.tty_fds.add(int(m.group(1)))
            return
        m = CLOSE_RE.match(rest)
        if m:
            self.tty_fds.discard(int(m.group(1)))
            return
        m = EXIT_RE.match(rest)
        if m:
            self.events.append((t, "exit", m.group(1).encode()))
            return
        m = IO_RE.match(rest)
        if not m or int(m.group(4)) < 0:
            return
        call, fd, data = m.group(1), int(m.group(2)), c_unescape(m.group(3))
        if call == "write" and fd == 1:
            self.started = True
            self.events.append((t, "out", data))
        elif call == "read" and fd == 0 and self.started:
            self.events.append((t, "in", data))
        elif call == "read" and fd in self.tty_fds:
            self.events.append((t, "key", data))

    def since(self, index, kind):
        return b"".join(e[2] for e in self.events[index:] if e[1] == kind)

    def printed(self, text):
        """How many times the program has printed text."""
        return self.since(0, "out").count(text)
