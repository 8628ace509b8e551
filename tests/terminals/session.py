"""One run of the program in one terminal: session.sh inside it, strace's
log and the terminal's mode read from outside."""

import fcntl
import os
import signal
import subprocess
import sys
import termios
import time

from dialogue_text import FIRST_EQUATION, FIRST_SOLUTION, PROMPT_A
from results import Broken, Skip
from strace_log import Log
from terminals import shq

SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session.sh")
START_TIMEOUT = 20.0  # seconds for a terminal to show its window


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
        env = {
            **os.environ,
            "DISPLAY": display.name,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "HOME": os.path.join(work, "home"),
            "XDG_CONFIG_HOME": os.path.join(work, "config"),
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
            "SCREENDIR": os.path.join(work, "screen"),
            **term.env,
        }
        for var in ("TMUX", "STY", "DBUS_SESSION_BUS_ADDRESS", "WINDOWID", "TERM_PROGRAM"):
            env.pop(var, None)
        self.stderr_path = os.path.join(work, "terminal.stderr")
        argv = term.argv(work, [SESSION, work, program])
        with open(os.path.join(work, "argv"), "w") as f:
            f.write(" ".join(map(shq, argv)) + "\n")
        self.proc = subprocess.Popen(
            argv,
            env=env,
            cwd=work,
            stdin=subprocess.DEVNULL,
            stdout=open(self.stderr_path, "wb"),
            stderr=subprocess.STDOUT,
            start_new_session=True,
        )
        self.log = Log(os.path.join(work, "strace.log"))
        self.window = None
        self.tty = None

    def file(self, name):
        """What session.sh wrote in a file of the run's folder, or None."""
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
                raise Skip(
                    f"{self.term.name} ended at start (status {self.proc.returncode}): "
                    f"{self.stderr_tail()}"
                )
            if self.window is None and self.file("tty"):
                # The shell inside has started: the terminal's window is up.
                self.window = self.display.main_window()
            if self.window and self.file("tty"):
                break
            if time.monotonic() > deadline:
                raise Skip(
                    f"{self.term.name} showed no window within {START_TIMEOUT:.0f} s: "
                    f"{self.stderr_tail()}"
                )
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
        self.display.xdotool("windowfocus", "--sync", self.window)
        open(os.path.join(self.work, "go"), "w").close()
        if (
            not self.wait(lambda: self.log.printed(PROMPT_A) >= 1 or self.ended(), 10)
            or self.ended()
        ):
            why = self.end_status() if self.ended() else "still running after 10 s"
            raise Broken(f"no first prompt ({why})")

    def press(self, keys):
        return self.display.xdotool(
            "windowfocus", "--sync", self.window, "key", "--delay", "20", *keys
        )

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
        return self.on_tty(
            lambda fd: int.from_bytes(fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"), sys.byteorder)
        )

    def awaits_key(self):
        """Raw and in a read of /dev/tty: the program waits at its key step."""
        return self.raw() is True and self.log.awaits_key()

    def untouched(self):
        """Still raw, still in the same read of /dev/tty, nothing queued: as
        far as the program can tell, no key was pressed."""
        return self.awaits_key() and self.queued() == 0

    def state(self):
        fd = self.log.blocked_on()
        return (
            f"mode {'raw' if self.raw() else 'cooked'}, "
            f"{'in no read' if fd is None else f'reading fd {fd}'}, {self.queued()} bytes queued"
        )

    def mode_is(self, saved):
        """True if the terminal's mode now is the one `stty -g` saved."""
        a = self.mode_attrs()
        if a is None or not saved:
            return False
        fields = [int(x, 16) for x in saved.split(":")]
        cc = [c if isinstance(c, int) else ord(c) for c in a[6]]
        return fields[:4] == a[:4] and fields[4:] == cc[: len(fields) - 4]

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
            while (
                self.file("status") is None
                and self.proc.poll() is None
                and time.monotonic() < deadline
            ):
                time.sleep(0.02)
            self.log.update()
            return True
        return False

    def wait(self, cond, timeout):
        """Reads the log until cond() holds (True) or timeout seconds pass (False)."""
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


def run_session(term, display, work, program, body):
    """Starts a session, types the first equation, and once the program waits
    for a key returns body(session); the session is closed in any case."""
    s = Session(term, display, work, program)
    try:
        s.start()
        s.type_line(FIRST_EQUATION)
        if not s.wait(
            lambda: (s.awaits_key() and s.log.printed(FIRST_SOLUTION) >= 1) or s.ended(), 10
        ):
            raise Broken(
                f"not waiting for a key after {FIRST_EQUATION} "
                f"({s.end_status() if s.ended() else 'still running'};"
                f" printed {s.log.since(0, 'out')[-300:]!r})"
            )
        return body(s)
    finally:
        s.close()
