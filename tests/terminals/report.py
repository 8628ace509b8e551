"""The report: a table of keys by terminal, the exit keys' times, the skip
reasons, the terminals' settings and notes, and every failure."""

from keys import EXIT_KEYS, LABELS


def print_report(outcomes, verbose):
    """Prints the report of a list of Findings; returns True if any check failed."""
    failed = False
    reasons = []

    def reason_no(text):
        if text not in reasons:
            reasons.append(text)
        return reasons.index(text) + 1

    def row(title, cells):
        print(title.ljust(lw) + "".join(c.ljust(width) for c in cells))

    names = [o.term.name for o in outcomes]
    width = max(10, *(len(n) + 1 for n in names))
    lw = max(len(t) for t in LABELS + [label + ": press->exit ms" for label, _ in EXIT_KEYS]) + 2
    print()
    print("diofantina's key step in terminal emulators (pass / FAIL / skip:n, reasons below)")
    print()
    row("key", names)
    print("-" * (lw + width * len(names)))
    for label in LABELS:
        cells = []
        for o in outcomes:
            if o.skipped:
                cells.append(f"skip:{reason_no(o.term.name + ' not tested: ' + o.skipped)}")
                continue
            r = o.results.get(label)
            if r is None:
                cells.append("-")
            elif r.state == "skip":
                cells.append(f"skip:{reason_no(o.term.name + ', ' + label + ': ' + r.reason)}")
            else:
                cells.append(r.state)
                failed |= r.state == "FAIL"
        row(label, cells)
    print("-" * (lw + width * len(names)))
    # Read to exit: the program's own wait for the rest of a sequence. Press
    # to exit: also xdotool, the X server and the terminal (tmux's and
    # screen's hold of an Escape among them).
    for label, _ in EXIT_KEYS:
        for n, what in enumerate(("read->exit ms", "press->exit ms")):
            cells = []
            for o in outcomes:
                ms = (o.times.get(label) or (None, None))[n]
                cells.append(f"{ms:.1f}" if ms is not None else "-")
            row(f"{label}: {what}", cells)
    row("run time s", [f"{o.seconds:.0f}" for o in outcomes])
    print()
    if reasons:
        print("skipped:")
        for n, text in enumerate(reasons, 1):
            print(f"  {n}. {text}")
        print()
    print("terminal settings and notes:")
    for o in outcomes:
        if o.term.note:
            print(f"  {o.term.name}: {o.term.note}")
        for label in o.restarts:
            print(f"  {o.term.name}: the program was run again for the keys after {label}")
        for note in o.notes:
            print(f"  {o.term.name}: {note}")
        for t in o.fell_back_from:
            print(f"  fell back from {t}")
    print()
    for o in outcomes:
        for label, r in o.results.items():
            if r.state == "FAIL":
                print(f"FAIL {o.term.name}, {label}: {r.reason}")
                if r.detail:
                    print(f"     {r.detail}")
            elif verbose:
                print(f"{r.state} {o.term.name}, {label}: {r.reason or r.detail}")
    return failed
