"""The terminal emulators under test: how each is started and configured."""

import os
import re


class Terminal:
    def __init__(self, name, binaries, argv, env=None, note="", setup=None):
        self.name = name
        self.binaries = binaries  # needed on PATH
        self.argv = argv  # function(workdir, command list) -> argv
        self.env = env or {}
        self.note = note
        self.setup = setup  # function(workdir) writing config files


def shq(s):
    """s quoted for a shell, for the terminals that take one command line."""
    if re.fullmatch(r"[\w@%+=:,./-]+", s):
        return s
    return "'" + s.replace("'", "'\\''") + "'"


def xterm_argv(extra=()):
    return ["xterm", "-fa", "DejaVu Sans Mono", "-fs", "11", *extra]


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
    Terminal(
        "urxvt", ["urxvt"], lambda w, c: ["urxvt", "-fn", "xft:DejaVu Sans Mono:size=11", "-e", *c]
    ),
    Terminal("st", ["st"], lambda w, c: ["st", "-f", "DejaVu Sans Mono:size=11", "-e", *c]),
    Terminal(
        "mlterm",
        ["mlterm"],
        lambda w, c: ["mlterm", "-k", "esc", "-e", *c],
        note="-k esc (Alt sends ESC first; its default 8bit mode sends a lone ESC for Alt+Escape)",
    ),
    Terminal(
        "xfce4-terminal",
        ["xfce4-terminal", "dbus-run-session"],
        lambda w, c: [
            "dbus-run-session",
            "--",
            "xfce4-terminal",
            "--disable-server",
            "--hide-menubar",
            "--hide-toolbar",
            "-x",
            *c,
        ],
        setup=xfce_setup,
        note="VTE; no F1 help key, no F10 menu key, no Alt+letter menu mnemonics",
    ),
    Terminal(
        "lxterminal",
        ["lxterminal"],
        lambda w, c: ["lxterminal", "--no-remote", "-e", " ".join(map(shq, c))],
        note="VTE",
    ),
    Terminal(
        "kitty",
        ["kitty"],
        lambda w, c: ["kitty", "--config", "NONE", *c],
        env={"LIBGL_ALWAYS_SOFTWARE": "1"},
        note="LIBGL_ALWAYS_SOFTWARE=1",
    ),
    Terminal(
        "alacritty",
        ["alacritty"],
        lambda w, c: ["alacritty", "--config-file", os.path.join(w, "alacritty.yml"), "-e", *c],
        env={"LIBGL_ALWAYS_SOFTWARE": "1"},
        setup=alacritty_setup,
        note="LIBGL_ALWAYS_SOFTWARE=1; Alt+Escape bound to ESC ESC",
    ),
    Terminal(
        "tmux",
        ["xterm", "tmux"],
        lambda w, c: xterm_argv(["-xrm", "XTerm*metaSendsEscape: true"])
        + [
            "-e",
            "tmux",
            "-S",
            os.path.join(w, "tmux.sock"),
            "-f",
            os.path.join(w, "tmux.conf"),
            "new-session",
            " ".join(map(shq, c)),
        ],
        setup=tmux_setup,
        note="in xterm with metaSendsEscape; escape-time 10 ms",
    ),
    Terminal(
        "screen",
        ["xterm", "screen"],
        lambda w, c: xterm_argv() + ["-e", "screen", "-c", os.path.join(w, "screenrc"), *c],
        setup=screen_setup,
        note="in xterm; maptimeout 10 ms",
    ),
]
# The VTE entry: lxterminal is tried only if xfce4-terminal cannot start.
VTE_FALLBACK = {"xfce4-terminal": "lxterminal"}
