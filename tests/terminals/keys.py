"""The keys pressed at the program's key step."""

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
LABELS = [label for label, *_ in KEYS + EXIT_KEYS]  # the report's rows, in order

# A key with a modifier must send other bytes than the key alone; the same
# bytes mean the modifier never reached the terminal (a key sent to a window
# that does not have the focus), so the key was not tested.
MODIFIED_KEYS = [("Shift+F5", "F5"), ("Ctrl+Up", "Up"), ("Alt+a", "a"), ("Alt+Escape", "Escape")]
