#!/usr/bin/env python3
"""diofantina's key step in real terminal emulators, typed into with xdotool.

Usage: tests/terminals/run.py PATH/TO/diofantina [--jobs N] [--only NAME,...]
                              [--keep DIR] [--display-base N] [--verbose]

Each terminal runs on its own Xvfb display. In it, session.sh records the
terminal's mode (stty -g), runs the program under strace and records its exit
status and the mode after. The test types 3 5 7 Enter, then for every key of
KEYS: presses it, waits until the terminal is back in cooked mode, types
4 6 10 Enter, waits for raw mode again, and checks from strace's log that the
key's bytes were read from /dev/tty, that the next number read was exactly
"4 6 10\\n" and that exactly one more equation was solved. A lone modifier
must leave the program waiting, and a key with a modifier must send other
bytes than the key alone. Escape, Shift+Escape and Ctrl+[ (each in a
run of its own) must end the program with status 0 and the mode restored.

Exit status: 0 if every check passed or was skipped with a reason, 1 if any
failed, 2 on bad usage.
"""

import argparse
import concurrent.futures
import ctypes
import ctypes.util
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION = os.path.join(HERE, "session.sh")

SOLUTION_357 = b"X = 14 + 5t\tY = -7 - 3t"
SOLUTION_4610 = b"X = -5 + 6t\tY = 5 - 4t"
PROMPT_A = b"DIGITE O VALOR DE a"
KEY_PROMPT = b"Tecle ESC para sair ou outra tecla para continuar"
OTHER_VERDICTS = (b"Nao possui solucao DIOFANTINA", b"Entre com numeros positivos")

# (label, xdotool key arguments, kind): "cycle" keys start the next equation,
# "none" keys (a modifier alone) must start nothing.
KEYS = [
    ("Shift alone", ["Shift_L"], "none"),
    ("Ctrl alone", ["Control_L"], "none"),
    ("Alt alone", ["Alt_L"], "none"),
    ("a", ["a"], "cycle"),
    ("Shift+q (Q)", ["shift+q"], "cycle"),
    ("7", ["7"], "cycle"),
    ("0", ["0"], "cycle"),
    ("Enter", ["Return"], "cycle"),
    ("Tab", ["Tab"], "cycle"),
    ("Backspace", ["BackSpace"], "cycle"),
    ("Space", ["space"], "cycle"),
    ("Ctrl+C", ["ctrl+c"], "cycle"),
    ("Ctrl+D", ["ctrl+d"], "cycle"),
    ("Ctrl+Z", ["ctrl+z"], "cycle"),
    ("Up", ["Up"], "cycle"),
    ("Down", ["Down"], "cycle"),
    ("Right", ["Right"], "cycle"),
    ("Left", ["Left"], "cycle"),
    ("Home", ["Home"], "cycle"),
    ("End", ["End"], "cycle"),
    ("Page Up", ["Prior"], "cycle"),
    ("Page Down", ["Next"], "cycle"),
    ("Insert", ["Insert"], "cycle"),
    ("Delete", ["Delete"], "cycle"),
    ("F1", ["F1"], "cycle"),
    ("F5", ["F5"], "cycle"),
    ("F12", ["F12"], "cycle"),
    ("Shift+F5", ["shift+F5"], "cycle"),
    ("Ctrl+Up", ["ctrl+Up"], "cycle"),
    ("Alt+a", ["alt+a"], "cycle"),
    ("Alt+Escape", ["alt+Escape"], "cycle"),
    ("keypad Enter", ["KP_Enter"], "cycle"),
    # xdotool turns Num Lock on to type KP_5; it is turned off again after
    # every key, so keypad Left is the cursor key, not a 4.
    ("keypad 5", ["KP_5"], "cycle"),
    ("keypad Left", ["KP_Left"], "cycle"),
    ("ç", ["ccedilla"], "cycle"),
    ("ã", ["atilde"], "cycle"),
    ("€", ["EuroSign"], "cycle"),
    ("emoji 😀", ["U1F600"], "cycle"),
]
# Each of these ends a run of its own: (label, xdotool key arguments).
EXIT_KEYS = [
    ("Escape", ["Escape"]),
    ("Shift+Escape", ["shift+Escape"]),
    ("Ctrl+[", ["ctrl+bracketleft"]),
]

STEP_TIMEOUT = 5.0  # seconds for the mode to change after a key or a line
LONE_MODIFIER_WAIT = 0.3  # seconds a lone modifier must leave things alone
START_TIMEOUT = 20.0  # seconds for a terminal to show its window


class Skip(Exception):
    """The terminal cannot be tested here; the message says why."""


class Broken(Exception):
    """The program did not get as far as the first key: every check fails."""


# ---------------------------------------------------------------- terminals

def xterm_argv(extra=()):
    return ["xterm", "-fa", "DejaVu Sans Mono", "-fs", "11", *extra]


class Terminal:
    def __init__(self, name, binaries, argv, env=None, note="", setup=None):
        self.name = name
        self.binaries = binaries  # needed on PATH
        self.argv = argv  # function(workdir, command list) -> argv
        self.env = env or {}
        self.note = note
        self.setup = setup  # function(workdir) writing config files


def tmux_setup(work):
    with open(os.path.join(work, "tmux.conf"), "w") as f:
        # tmux's default escape-time (500 ms) holds an Escape back that long
        # and splits Alt+key sequences typed slower than it.
        f.write("set -s escape-time 10\nset -g status off\n")


def screen_setup(work):
    with open(os.path.join(work, "screenrc"), "w") as f:
        # screen's default maptimeout (300 ms) holds an Escape back that long.
        f.write("startup_message off\nmaptimeout 10\n")
    os.makedirs(os.path.join(work, "screen"), mode=0o700, exist_ok=True)


def alacritty_setup(work):
    with open(os.path.join(work, "alacritty.yml"), "w") as f:
        # alacritty sends a lone ESC for Alt+Escape, the same as Escape.
        f.write('key_bindings:\n  - { key: Escape, mods: Alt, chars: "\\x1b\\x1b" }\n')


XFCE_SETTINGS = [
    # F1 opens the help (a dialog that takes the keys that follow), F10 the
    # menu, Alt+letter the menu bar's menus.
    ("ShortcutsNoHelpkey", "TRUE"),
    ("ShortcutsNoMenukey", "TRUE"),
    ("ShortcutsNoMnemonics", "TRUE"),
    ("MiscMenubarDefault", "FALSE"),
]


def xfce_setup(work):
    # xfce4-terminal's own settings file; XDG_CONFIG_HOME is the run's folder.
    d = os.path.join(work, "config", "xfce4", "terminal")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "terminalrc"), "w") as f:
        f.write("[Configuration]\n")
        for key, value in XFCE_SETTINGS:
            f.write(f"{key}={value}\n")


TERMINALS = [
    Terminal("xterm", ["xterm"], lambda w, c: xterm_argv() + ["-e", *c]),
    Terminal("urxvt", ["urxvt"], lambda w, c: ["urxvt", "-fn", "xft:DejaVu Sans Mono:size=11", "-e", *c]),
    Terminal("st", ["st"], lambda w, c: ["st", "-f", "DejaVu Sans Mono:size=11", "-e", *c]),
    Terminal("mlterm", ["mlterm"], lambda w, c: ["mlterm", "-k", "esc", "-e", *c],
             note="-k esc (Alt sends ESC first; its default 8bit mode sends a lone ESC for Alt+Escape)"),
    Terminal("xfce4-terminal", ["xfce4-terminal", "dbus-run-session"],
             lambda w, c: ["dbus-run-session", "--", "xfce4-terminal", "--disable-server",
                           "--hide-menubar", "--hide-toolbar", "-x", *c],
             setup=xfce_setup,
             note="VTE; no F1 help key, no F10 menu key, no Alt+letter menu mnemonics"),
    Terminal("lxterminal", ["lxterminal"], lambda w, c: ["lxterminal", "--no-remote", "-e", " ".join(map(shq, c))],
             note="VTE"),
    Terminal("kitty", ["kitty"], lambda w, c: ["kitty", "--config", "NONE", *c],
             env={"LIBGL_ALWAYS_SOFTWARE": "1"}, note="LIBGL_ALWAYS_SOFTWARE=1"),
    Terminal("alacritty", ["alacritty"],
             lambda w, c: ["alacritty", "--config-file", os.path.join(w, "alacritty.yml"), "-e", *c],
             env={"LIBGL_ALWAYS_SOFTWARE": "1"}, setup=alacritty_setup,
             note="LIBGL_ALWAYS_SOFTWARE=1; Alt+Escape bound to ESC ESC"),
    Terminal("tmux", ["xterm", "tmux"],
             lambda w, c: xterm_argv(["-xrm", "XTerm*metaSendsEscape: true"]) +
             ["-e", "tmux", "-S", os.path.join(w, "tmux.sock"), "-f", os.path.join(w, "tmux.conf"),
              "new-session", " ".join(map(shq, c))],
             setup=tmux_setup, note="in xterm with metaSendsEscape; escape-time 10 ms"),
    Terminal("screen", ["xterm", "screen"],
             lambda w, c: xterm_argv() + ["-e", "screen", "-c", os.path.join(w, "screenrc"), *c],
             env={}, setup=screen_setup, note="in xterm; maptimeout 10 ms"),
]
# The VTE entry: lxterminal is tried only if xfce4-terminal cannot start.
VTE_FALLBACK = {"xfce4-terminal": "lxterminal"}


def shq(s):
    if re.fullmatch(r"[\w@%+=:,./-]+", s):
        return s
    return "'" + s.replace("'", "'\\''") + "'"


# ------------------------------------------------------------- strace's log

ESCAPES = {"n": 10, "t": 9, "r": 13, "v": 11, "f": 12, "a": 7, "b": 8, '"': 34, "\\": 92, "e": 27}


def c_unescape(s):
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
            out.append(int(s[i + 1:j], 8) & 0xFF)
            i = j
        elif nxt == "x":
            out.append(int(s[i + 2:i + 4], 16))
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
        m = re.match(rb"^\d+\s+\d+\.\d+\s+poll\(\[\{fd=(\d+), events=POLLIN\}.*\], \d+, -1$", self.tail)
        return int(m.group(1)) if m else None

    def awaits_key(self):
        fd = self.blocked_on()
        return fd is not None and fd in self.tty_fds

    def awaits_number(self):
        return self.blocked_on() == 0

    def exited(self, index=0):
        return any(e[1] == "exit" for e in self.events[index:])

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

    def count(self, index, text):
        return self.since(index, "out").count(text)


def show(data):
    """Bytes as a short readable string: ESC, ^X for other controls, \\xNN
    above ASCII, with the UTF-8 text after it."""
    if not data:
        return "(nothing)"
    out = []
    for b in data:
        if b == 27:
            out.append("ESC")
        elif b < 32 or b == 127:
            out.append("^" + chr(b ^ 64))
        elif b == 32:
            out.append("SP")
        elif b < 127:
            out.append(chr(b))
        else:
            out.append(f"\\x{b:02x}")
    s = " ".join(out)
    try:
        u = data.decode("utf-8")
        if any(ord(c) > 127 for c in u):
            s += f" (UTF-8 {u!r})"
    except UnicodeDecodeError:
        pass
    return s


# --------------------------------------------------------------- X and keys

class Display:
    def __init__(self, number, work):
        self.name = f":{number}"
        self.number = number
        os.makedirs(work, exist_ok=True)
        log = open(os.path.join(work, f"xvfb{number}.log"), "wb")
        self.proc = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            stdout=log, stderr=log, start_new_session=True)
        sock = f"/tmp/.X11-unix/X{number}"
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise Skip(f"Xvfb {self.name} did not start")
            if os.path.exists(sock) and self.xdotool("getmouselocation", check=False).returncode == 0:
                return
            time.sleep(0.05)
        self.close()
        raise Skip(f"Xvfb {self.name} did not answer")

    def env(self):
        return {**os.environ, "DISPLAY": self.name}

    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool", *args], env=self.env(), capture_output=True,
                              text=True, check=check, timeout=20)

    def windows(self):
        # The root window matches too; a key sent to it while the terminal's
        # window is not yet mapped loses its modifiers in some terminals.
        root = self.xdotool("search", "--maxdepth", "0", "--name", "", check=False).stdout.split()
        r = self.xdotool("search", "--onlyvisible", "--name", "", check=False)
        return [w for w in r.stdout.split() if w not in root]

    def main_window(self):
        """The largest visible window but the root (the others are a
        terminal's scroll bar or inner parts), or None."""
        best, area = None, 0
        for w in self.windows():
            g = re.search(r"Geometry: (\d+)x(\d+)", self.xdotool("getwindowgeometry", w, check=False).stdout)
            if g and int(g.group(1)) * int(g.group(2)) > area:
                best, area = w, int(g.group(1)) * int(g.group(2))
        return best

    def num_lock_on(self):
        return NumLock.query(self.name)

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class NumLock:
    """Num Lock's state through Xlib: xdotool turns it on to type KP_5 and
    leaves it on. Mod2 is Num Lock in Xvfb's keymap."""

    class XkbState(ctypes.Structure):
        _fields_ = [("group", ctypes.c_ubyte), ("locked_group", ctypes.c_ubyte),
                    ("base_group", ctypes.c_ushort), ("latched_group", ctypes.c_ushort),
                    ("mods", ctypes.c_ubyte), ("base_mods", ctypes.c_ubyte),
                    ("latched_mods", ctypes.c_ubyte), ("locked_mods", ctypes.c_ubyte),
                    ("compat_state", ctypes.c_ubyte), ("grab_mods", ctypes.c_ubyte),
                    ("compat_grab_mods", ctypes.c_ubyte), ("lookup_mods", ctypes.c_ubyte),
                    ("compat_lookup_mods", ctypes.c_ubyte), ("ptr_buttons", ctypes.c_ushort)]

    lib = None
    lock = threading.Lock()

    @classmethod
    def query(cls, display):
        with cls.lock:
            if cls.lib is None:
                name = ctypes.util.find_library("X11") or "libX11.so.6"
                cls.lib = ctypes.CDLL(name)
                cls.lib.XOpenDisplay.restype = ctypes.c_void_p
                cls.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
                cls.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
                cls.lib.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_void_p]
        dpy = cls.lib.XOpenDisplay(display.encode())
        if not dpy:
            return None
        try:
            st = cls.XkbState()
            if cls.lib.XkbGetState(dpy, 0x100, ctypes.byref(st)) != 0:
                return None
            return bool(st.locked_mods & 0x10)  # Mod2, Num Lock
        finally:
            cls.lib.XCloseDisplay(dpy)


# -------------------------------------------------------------- one session

class Session:
    """One run of the program in one terminal on one display."""

    def __init__(self, term, display, work, program):
        self.term = term
        self.display = display
        self.work = work
        os.makedirs(work, exist_ok=True)
        for d in ("home", "config", "runtime"):
            os.makedirs(os.path.join(work, d), mode=0o700, exist_ok=True)
        if term.setup:
            term.setup(work)
        env = {**os.environ, "DISPLAY": display.name, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
               "HOME": os.path.join(work, "home"), "XDG_CONFIG_HOME": os.path.join(work, "config"),
               "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
               "SCREENDIR": os.path.join(work, "screen"), **term.env}
        for var in ("TMUX", "STY", "DBUS_SESSION_BUS_ADDRESS", "WINDOWID", "TERM_PROGRAM"):
            env.pop(var, None)
        self.stderr_path = os.path.join(work, "terminal.stderr")
        argv = term.argv(work, [SESSION, work, program])
        with open(os.path.join(work, "argv"), "w") as f:
            f.write(" ".join(map(shq, argv)) + "\n")
        self.proc = subprocess.Popen(argv, env=env, cwd=work, stdin=subprocess.DEVNULL,
                                     stdout=open(self.stderr_path, "wb"), stderr=subprocess.STDOUT,
                                     start_new_session=True)
        self.log = Log(os.path.join(work, "strace.log"))
        self.window = None
        self.tty = None

    def file(self, name):
        try:
            with open(os.path.join(self.work, name)) as f:
                return f.read().strip()
        except FileNotFoundError:
            return None

    def stderr_tail(self):
        try:
            with open(self.stderr_path, "rb") as f:
                lines = f.read().decode("utf-8", "replace").strip().splitlines()
            return " | ".join(lines[-3:]) or "no message"
        except FileNotFoundError:
            return "no message"

    def start(self):
        """Wait for the window and the shell; take the mode; wait for the
        program's first prompt."""
        deadline = time.monotonic() + START_TIMEOUT
        while True:
            if self.proc.poll() is not None and self.file("tty") is None:
                raise Skip(f"{self.term.name} ended at start (status {self.proc.returncode}): "
                           f"{self.stderr_tail()}")
            if self.window is None and self.file("tty"):
                # The shell inside has started: the terminal's window is up.
                self.window = self.display.main_window()
            if self.window and self.file("tty"):
                break
            if time.monotonic() > deadline:
                raise Skip(f"{self.term.name} showed no window within {START_TIMEOUT:.0f} s: "
                           f"{self.stderr_tail()}")
            time.sleep(0.05)
        self.tty = self.file("tty")
        # The mode must have settled (VTE sets IUTF8 just after its child
        # starts) before the session takes it as the mode to restore.
        last, stable_since = None, time.monotonic()
        while time.monotonic() < deadline:
            mode = self.mode_attrs()
            if mode != last:
                last, stable_since = mode, time.monotonic()
            elif time.monotonic() - stable_since >= 0.2:
                break
            time.sleep(0.02)
        self.focus()
        open(os.path.join(self.work, "go"), "w").close()
        if not self.wait(lambda: self.log.count(0, PROMPT_A) >= 1 or self.ended(), 10) or self.ended():
            raise Broken(f"no first prompt ({self.end_status() if self.ended() else 'still running after 10 s'})")

    def focus(self):
        self.display.xdotool("windowfocus", "--sync", self.window, check=False)

    def press(self, keys):
        return self.display.xdotool("windowfocus", "--sync", self.window, "key", "--delay", "20", *keys,
                                    check=False)

    def type_line(self, text):
        keys = ["space" if c == " " else c for c in text] + ["Return"]
        self.press(keys)

    def on_tty(self, ask):
        """ask(fd) on the terminal, opened without becoming its controller;
        None if it cannot be opened or asked."""
        try:
            fd = os.open(self.tty, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        except OSError:
            return None
        try:
            return ask(fd)
        except (OSError, termios.error):
            return None
        finally:
            os.close(fd)

    def mode_attrs(self):
        return self.on_tty(termios.tcgetattr)

    def queued(self):
        """How many bytes wait unread in the terminal's input queue."""
        return self.on_tty(lambda fd: int.from_bytes(fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"),
                                                     sys.byteorder))

    def untouched(self):
        """Still raw, still in the same read of /dev/tty, nothing queued: as
        far as the program can tell, no key was pressed."""
        return self.raw() is True and self.log.awaits_key() and self.queued() == 0

    def state(self):
        fd = self.log.blocked_on()
        return (f"mode {'raw' if self.raw() else 'cooked'}, "
                f"{'in no read' if fd is None else f'reading fd {fd}'}, {self.queued()} bytes queued")

    def mode_is(self, saved):
        """True if the terminal's mode now is the one `stty -g` saved."""
        a = self.mode_attrs()
        if a is None or not saved:
            return False
        fields = [int(x, 16) for x in saved.split(":")]
        cc = [c if isinstance(c, int) else ord(c) for c in a[6]]
        return fields[:4] == a[:4] and fields[4:] == cc[:len(fields) - 4]

    def raw(self):
        """True if raw (ICANON off), False if cooked, None if unknown."""
        a = self.mode_attrs()
        return None if a is None else not (a[3] & termios.ICANON)

    def end_status(self):
        exits = [e[2].decode() for e in self.log.events if e[1] == "exit"]
        if exits:
            return exits[-1]
        if self.file("status") is None:
            return "the terminal closed without a status"
        return f"status {self.file('status')}"

    def leftover(self):
        """What the terminal sent that the program left unread (known once the
        session has ended)."""
        try:
            with open(os.path.join(self.work, "leftover"), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def ended(self):
        """The program has exited (or the terminal has gone)."""
        if self.log.exited() or self.file("status") is not None or self.proc.poll() is not None:
            # Let session.sh record the status, the mode and the bytes left.
            deadline = time.monotonic() + 3
            while self.file("status") is None and self.proc.poll() is None and time.monotonic() < deadline:
                time.sleep(0.02)
            self.log.update()
            return True
        return False

    def wait(self, cond, timeout):
        deadline = time.monotonic() + timeout
        while True:
            self.log.update()
            if cond():
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.01)

    def close(self):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(self.proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.proc.wait()


class Result:
    def __init__(self, state, reason="", detail="", sent=None):
        self.state = state  # pass, FAIL, skip
        self.reason = reason
        self.detail = detail
        self.sent = sent  # the bytes the key sent, when it passed


# A key with a modifier must send other bytes than the key alone; the same
# bytes mean the modifier never reached the terminal (a key sent to a window
# that does not have the focus), so the key was not tested.
MODIFIED_KEYS = [("Shift+F5", "F5"), ("Ctrl+Up", "Up"), ("Alt+a", "a"), ("Alt+Escape", "Escape")]


def check_modifiers(results):
    for modified, plain in MODIFIED_KEYS:
        m, p = results.get(modified), results.get(plain)
        if m and p and m.sent is not None and m.sent == p.sent:
            results[modified] = Result("FAIL", f"it sent the same bytes as {plain}, {show(m.sent)}: "
                                       "the modifier did not reach the terminal")


def segment_report(log, i):
    return (f"the program read the key as {show(log.since(i, 'key'))}; the next number read "
            f"{show(log.since(i, 'in'))}; the program printed {log.since(i, 'out')!r}")


def cycle_key(s, keys):
    log = s.log
    log.update()
    i = len(log.events)
    if s.press(keys).returncode != 0:
        return Result("FAIL", "xdotool could not press it")
    if not s.wait(lambda: (s.raw() is False and log.awaits_number()) or s.ended(), STEP_TIMEOUT):
        if not log.since(i, "key") and s.untouched():
            return Result("skip", "the terminal sends no bytes for it")
        return Result("FAIL", f"not reading the next number {STEP_TIMEOUT:.0f} s after it ({s.state()})",
                      segment_report(log, i))
    restored = s.ended() or s.mode_is(s.file("before"))
    if s.ended():
        left = s.leftover()
        if log.since(i, "key") == b"\x1b" and not left and s.file("status") == "0":
            return Result("skip", "the terminal sends a lone ESC for it, as for Escape "
                          "(so the program ended, status 0)")
        return Result("FAIL", f"the program ended ({s.end_status()}), leaving {show(left)} unread",
                      segment_report(log, i))
    s.type_line("4 6 10")
    if not s.wait(lambda: (s.raw() is True and log.awaits_key()) or s.ended(), STEP_TIMEOUT):
        return Result("FAIL", f"not waiting for a key again after 4 6 10 ({s.state()})", segment_report(log, i))
    if s.ended():
        return Result("FAIL", f"the program ended ({s.end_status()})", segment_report(log, i))
    sent, line, out = log.since(i, "key"), log.since(i, "in"), log.since(i, "out")
    problems = []
    if not restored:
        problems.append(f"the mode after the key was not the one before it ({s.file('before')})")
    if not sent:
        problems.append("nothing was read from /dev/tty")
    if line != b"4 6 10\n":
        problems.append(f"the next number read {show(line)}, not 4 6 10")
    if out.count(SOLUTION_4610) != 1 or out.count(PROMPT_A) != 1 or out.count(KEY_PROMPT) != 1:
        problems.append(f"{out.count(SOLUTION_4610)} solutions, {out.count(PROMPT_A)} equations begun")
    for v in OTHER_VERDICTS:
        if v in out:
            problems.append(f"printed {v.decode()!r}")
    if problems:
        return Result("FAIL", "; ".join(problems), segment_report(log, i))
    return Result("pass", detail=f"sent {show(sent)}", sent=sent)


def lone_modifier(s, keys):
    log = s.log
    log.update()
    i = len(log.events)
    if s.press(keys).returncode != 0:
        return Result("FAIL", "xdotool could not press it")
    start = time.monotonic()
    changed = s.wait(lambda: s.raw() is not True or not log.awaits_key() or s.ended()
                     or log.since(i, "key") or log.since(i, "out"),
                     LONE_MODIFIER_WAIT)
    if changed:
        s.wait(lambda: False, 0.2)
        return Result("FAIL", f"something happened {time.monotonic() - start:.2f} s after it",
                      segment_report(log, i))
    return Result("pass", detail="nothing sent, still waiting")


def escape_key(s, keys, before):
    """Returns (Result, (ms from the return of the read that got the Escape
    byte to the program's exit, ms from just before xdotool was started to
    the exit)), the times from strace's clock."""
    log = s.log
    log.update()
    i = len(log.events)
    pressed = time.time()
    if s.press(keys).returncode != 0:
        return Result("FAIL", "xdotool could not press it"), None
    if not s.wait(lambda: s.ended(), STEP_TIMEOUT):
        if not log.since(i, "key") and s.untouched():
            return Result("skip", "the terminal sends no bytes for it"), None
        return Result("FAIL", f"the program did not end within {STEP_TIMEOUT:.0f} s ({s.state()})",
                      segment_report(log, i)), None
    status, after = s.file("status"), s.file("after")
    keyev = [e for e in log.events[i:] if e[1] == "key"]
    exitev = [e for e in log.events[i:] if e[1] == "exit"]
    esc = [e for e in keyev if b"\x1b" in e[2]]
    ms = ((exitev[0][0] - esc[-1][0]) * 1000 if esc else None,
          (exitev[0][0] - pressed) * 1000) if exitev else None
    problems = []
    if status != "0":
        problems.append(f"exit status {status}")
    if after != before:
        problems.append(f"mode after {after} differs from before {before}")
    sent = log.since(i, "key")
    if sent != b"\x1b":
        problems.append(f"the program read {show(sent)}, not a lone ESC")
    left = s.leftover()
    if left:
        problems.append(f"the program left {show(left)} unread")
    if problems:
        return Result("FAIL", "; ".join(problems), segment_report(log, i)), ms
    return Result("pass", detail=f"sent {show(sent)}, status 0, mode restored", sent=sent), ms


def run_session(term, display, work, program, body):
    s = Session(term, display, work, program)
    try:
        s.start()
        s.type_line("3 5 7")
        if not s.wait(lambda: (s.raw() is True and s.log.awaits_key() and s.log.count(0, SOLUTION_357) >= 1)
                      or s.ended(), 10):
            raise Broken(f"not waiting for a key after 3 5 7 ({s.end_status() if s.ended() else 'still running'};"
                         f" printed {s.log.since(0, 'out')[-300:]!r})")
        return body(s)
    finally:
        s.close()


def test_terminal(term, number, work, program, keys_only=None):
    """All runs for one terminal. Returns (name, results dict, times dict, note)."""
    results, times, restarts, notes = {}, {}, [], []
    missing = [b for b in term.binaries if not shutil.which(b)]
    if missing:
        raise Skip(f"{', '.join(missing)} not installed")
    display = Display(number, work)
    try:
        # The keys in order; if a key ends the program, a new run takes the
        # keys that are left.
        pending = [k for k in KEYS if not keys_only or k[0] in keys_only]

        label_before_restart = [None]

        def main_body(s):
            while pending:
                label, keys, kind = pending.pop(0)
                label_before_restart[0] = label
                results[label] = cycle_key(s, keys) if kind == "cycle" else lone_modifier(s, keys)
                num_lock = display.num_lock_on()
                if num_lock:
                    s.press(["Num_Lock"])
                    num_lock = display.num_lock_on()
                    notes.append(f"Num Lock was on after {label}; turned off"
                                 + (" (still on!)" if num_lock else ""))
                elif num_lock is None and "unknown" not in " ".join(notes):
                    notes.append("Num Lock's state unknown (libX11 not loaded)")
                # A run where the program no longer waits for a key is given
                # up; a new run takes the keys that are left.
                if s.ended() or not (s.raw() is True and s.log.awaits_key()):
                    return False
            label, keys = EXIT_KEYS[0]
            results[label], times[label] = escape_key(s, keys, s.file("before"))
            return True

        run = 0
        while True:
            try:
                if run_session(term, display, os.path.join(work, f"main{run}"), program, main_body):
                    break
            except Skip as e:
                if run == 0:
                    raise
                for label, *_ in pending + EXIT_KEYS[:1]:
                    results[label] = Result("FAIL", f"not reached: a new run could not start: {e}")
                break
            run += 1
            restarts.append(label_before_restart[0])
        for n, (label, keys) in enumerate(EXIT_KEYS[1:], 1):
            def body(s, label=label, keys=keys):
                results[label], times[label] = escape_key(s, keys, s.file("before"))
            try:
                run_session(term, display, os.path.join(work, f"exit{n}"), program, body)
            except Skip as e:
                results[label] = Result("skip", str(e))
    finally:
        display.close()
    check_modifiers(results)
    times["restarts"] = restarts
    times["notes"] = notes
    return results, times


# ----------------------------------------------------------------- report

def free_displays(base, count):
    out, n = [], base
    while len(out) < count:
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            out.append(n)
        n += 1
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("program")
    jobs = max(1, min(5, (os.cpu_count() or 2) // 2))
    ap.add_argument("--jobs", type=int, default=jobs, help=f"terminals run at once (here {jobs} by default)")
    ap.add_argument("--only", help="comma-separated terminal names")
    ap.add_argument("--keep", help="keep the logs in this folder")
    ap.add_argument("--display-base", type=int, default=57, help="first X display number to use")
    ap.add_argument("--verbose", action="store_true", help="print the bytes of every key")
    args = ap.parse_args()

    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        print(f"{args.program}: not an executable program", file=sys.stderr)
        return 2
    for tool in ("Xvfb", "xdotool", "strace"):
        if not shutil.which(tool):
            print(f"SKIP: everything, {tool} is not installed (see tests/terminals/run.py's packages)")
            return 0

    trial = subprocess.run(["strace", "-o", os.devnull, "true"], capture_output=True, text=True)
    if trial.returncode != 0:
        print(f"SKIP: everything, strace cannot trace here: {trial.stderr.strip()}")
        return 0

    terms = [t for t in TERMINALS if t.name not in VTE_FALLBACK.values()]
    if args.only:
        wanted = args.only.split(",")
        terms = [t for t in TERMINALS if t.name in wanted]
        unknown = set(wanted) - {t.name for t in TERMINALS}
        if unknown:
            print(f"unknown terminal(s): {', '.join(sorted(unknown))}", file=sys.stderr)
            return 2
    # A fallback is tried for a terminal that cannot start, unless it runs
    # anyway.
    fallback = {t.name: t for t in TERMINALS if t.name in VTE_FALLBACK.values() and t not in terms}

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="diofantina-terminals-")
    os.makedirs(work, exist_ok=True)
    numbers = free_displays(args.display_base, len(terms) + len(fallback))
    started = time.monotonic()

    def one(idx, term):
        t0 = time.monotonic()
        tried = []
        cur = term
        while True:
            try:
                res, times = test_terminal(cur, numbers[idx], os.path.join(work, cur.name), program)
                return cur, res, times, None, time.monotonic() - t0, tried
            except Skip as e:
                nxt = VTE_FALLBACK.get(cur.name)
                if nxt and nxt in fallback:
                    tried.append(f"{cur.name}: {e}")
                    cur = fallback[nxt]
                    idx = len(terms) + list(fallback).index(nxt)
                    continue
                return cur, {}, {}, str(e), time.monotonic() - t0, tried
            except Broken as e:
                err = Result("FAIL", str(e))
                return cur, {label: err for label, *_ in KEYS + EXIT_KEYS}, {}, None, time.monotonic() - t0, tried
            except Exception as e:  # a fault of this test or of the machine: every check fails
                import traceback
                traceback.print_exc()
                err = Result("FAIL", f"the test itself failed: {e!r}")
                res = {label: err for label, *_ in KEYS + EXIT_KEYS}
                return cur, res, {}, None, time.monotonic() - t0, tried

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(one, i, t) for i, t in enumerate(terms)]
        outcomes = [f.result() for f in futures]
    total = time.monotonic() - started

    failed = False
    reasons = []

    def reason_no(text):
        if text not in reasons:
            reasons.append(text)
        return reasons.index(text) + 1

    names = [o[0].name for o in outcomes]
    width = max(10, *(len(n) + 1 for n in names))
    rows = [(label, kind) for label, _, kind in KEYS] + [(label, "exit") for label, _ in EXIT_KEYS]
    lw = max(len(r[0]) for r in rows + [(label + ": press->exit ms", "") for label, _ in EXIT_KEYS]) + 2
    print()
    print("diofantina's key step in terminal emulators (pass / FAIL / skip:n, reasons below)")
    print()
    print("key".ljust(lw) + "".join(n.ljust(width) for n in names))
    print("-" * (lw + width * len(names)))
    for label, kind in rows:
        cells = []
        for term, res, times, skipped, _, _ in outcomes:
            if skipped:
                cells.append(f"skip:{reason_no(term.name + ' not tested: ' + skipped)}")
                continue
            r = res.get(label)
            if r is None:
                cells.append("-")
            elif r.state == "skip":
                cells.append(f"skip:{reason_no(term.name + ', ' + label + ': ' + r.reason)}")
            else:
                cells.append(r.state)
                failed |= r.state == "FAIL"
        print(label.ljust(lw) + "".join(c.ljust(width) for c in cells))
    print("-" * (lw + width * len(names)))
    # Read to exit: the program's own wait for the rest of a sequence. Press
    # to exit: also xdotool, the X server and the terminal (tmux's and
    # screen's hold of an Escape among them).
    for label, _ in EXIT_KEYS:
        for n, what in enumerate(("read->exit ms", "press->exit ms")):
            cells = []
            for _, _, times, _, _, _ in outcomes:
                ms = (times.get(label) or (None, None))[n]
                cells.append(f"{ms:.1f}" if ms is not None else "-")
            print(f"{label}: {what}".ljust(lw) + "".join(c.ljust(width) for c in cells))
    cells = [f"{o[4]:.0f}" for o in outcomes]
    print("run time s".ljust(lw) + "".join(c.ljust(width) for c in cells))
    print()
    if reasons:
        print("skipped:")
        for n, text in enumerate(reasons, 1):
            print(f"  {n}. {text}")
        print()
    print("terminal settings and notes:")
    for term, _, times, _, _, tried in outcomes:
        if term.note:
            print(f"  {term.name}: {term.note}")
        for label in times.get("restarts", []):
            print(f"  {term.name}: the program was run again for the keys after {label}")
        for note in times.get("notes", []):
            print(f"  {term.name}: {note}")
        for t in tried:
            print(f"  fell back from {t}")
    print()
    for term, res, _, _, _, _ in outcomes:
        for label, r in res.items():
            if r.state == "FAIL":
                print(f"FAIL {term.name}, {label}: {r.reason}")
                if r.detail:
                    print(f"     {r.detail}")
            elif args.verbose:
                print(f"{r.state} {term.name}, {label}: {r.reason or r.detail}")
    print(f"total time {total:.1f} s; logs in {work}" if (failed or args.keep) else f"total time {total:.1f} s")
    if not failed and not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
