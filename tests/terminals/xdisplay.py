"""The X side: an Xvfb display per terminal, its windows, xdotool and Num Lock."""

import ctypes
import ctypes.util
import os
import re
import subprocess
import threading
import time

from results import Skip


class Display:
    def __init__(self, number, work):
        self.name = f":{number}"
        os.makedirs(work, exist_ok=True)
        log = open(os.path.join(work, f"xvfb{number}.log"), "wb")
        self.proc = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            stdout=log,
            stderr=log,
            start_new_session=True,
        )
        sock = f"/tmp/.X11-unix/X{number}"
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise Skip(f"Xvfb {self.name} did not start")
            if os.path.exists(sock) and self.xdotool("getmouselocation").returncode == 0:
                return
            time.sleep(0.05)
        self.close()
        raise Skip(f"Xvfb {self.name} did not answer")

    def xdotool(self, *args):
        """xdotool's run on this display; its status is the caller's to judge."""
        return subprocess.run(
            ["xdotool", *args],
            env={**os.environ, "DISPLAY": self.name},
            capture_output=True,
            text=True,
            check=False,
            timeout=20,
        )

    def windows(self):
        # The root window matches too; a key sent to it while the terminal's
        # window is not yet mapped loses its modifiers in some terminals.
        root = self.xdotool("search", "--maxdepth", "0", "--name", "").stdout.split()
        r = self.xdotool("search", "--onlyvisible", "--name", "")
        return [w for w in r.stdout.split() if w not in root]

    def main_window(self):
        """The largest visible window but the root (the others are a
        terminal's scroll bar or inner parts), or None."""
        best, area = None, 0
        for w in self.windows():
            g = re.search(r"Geometry: (\d+)x(\d+)", self.xdotool("getwindowgeometry", w).stdout)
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
        _fields_ = [
            ("group", ctypes.c_ubyte),
            ("locked_group", ctypes.c_ubyte),
            ("base_group", ctypes.c_ushort),
            ("latched_group", ctypes.c_ushort),
            ("mods", ctypes.c_ubyte),
            ("base_mods", ctypes.c_ubyte),
            ("latched_mods", ctypes.c_ubyte),
            ("locked_mods", ctypes.c_ubyte),
            ("compat_state", ctypes.c_ubyte),
            ("grab_mods", ctypes.c_ubyte),
            ("compat_grab_mods", ctypes.c_ubyte),
            ("lookup_mods", ctypes.c_ubyte),
            ("compat_lookup_mods", ctypes.c_ubyte),
            ("ptr_buttons", ctypes.c_ushort),
        ]

    lib = None
    lock = threading.Lock()

    @classmethod
    def query(cls, display):
        """True if on, False if off, None if unknown."""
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


def free_displays(base, count):
    """count display numbers from base on that no X server holds."""
    out, n = [], base
    while len(out) < count:
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            out.append(n)
        n += 1
    return out
