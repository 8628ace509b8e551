"""Every key in one terminal, in as few runs of the program as the keys allow."""

import os
import shutil

from checks import check_modifiers, cycle_key, escape_key, lone_modifier
from keys import EXIT_KEYS, KEYS
from results import Findings, Result, Skip
from session import run_session
from xdisplay import Display

NUM_LOCK_UNKNOWN = "Num Lock's state unknown (libX11 not loaded)"


def turn_num_lock_off(s, display, label, notes):
    num_lock = display.num_lock_on()
    if num_lock:
        s.press(["Num_Lock"])
        num_lock = display.num_lock_on()
        notes.append(
            f"Num Lock was on after {label}; turned off" + (" (still on!)" if num_lock else "")
        )
    elif num_lock is None and NUM_LOCK_UNKNOWN not in notes:
        notes.append(NUM_LOCK_UNKNOWN)


def press_keys(s, display, pending, found):
    """Presses the pending keys in order, then Escape. Returns the label of
    the key after which the program no longer waited for a key, or None if
    Escape was reached."""
    while pending:
        label, keys, kind = pending.pop(0)
        found.results[label] = cycle_key(s, keys) if kind == "cycle" else lone_modifier(s, keys)
        turn_num_lock_off(s, display, label, found.notes)
        if s.ended() or not s.awaits_key():
            return label
    label, keys = EXIT_KEYS[0]
    found.results[label], found.times[label] = escape_key(s, keys)
    return None


def test_terminal(term, number, work, program):
    """All runs for one terminal on display number. Returns its Findings;
    raises Skip if it cannot be tested at all."""
    missing = [b for b in term.binaries if not shutil.which(b)]
    if missing:
        raise Skip(f"{', '.join(missing)} not installed")
    found = Findings(term)
    display = Display(number, work)
    try:
        # A run where the program no longer waits for a key is given up; a
        # new run takes the keys that are left.
        pending = list(KEYS)
        run = 0
        while True:
            try:
                stopped_after = run_session(
                    term,
                    display,
                    os.path.join(work, f"main{run}"),
                    program,
                    lambda s: press_keys(s, display, pending, found),
                )
            except Skip as e:
                if run == 0:
                    raise
                for label, *_ in pending + EXIT_KEYS[:1]:
                    found.results[label] = Result(
                        "FAIL", f"not reached: a new run could not start: {e}"
                    )
                break
            if stopped_after is None:
                break
            run += 1
            found.restarts.append(stopped_after)
        for n, (label, keys) in enumerate(EXIT_KEYS[1:], 1):

            def body(s, label=label, keys=keys):
                found.results[label], found.times[label] = escape_key(s, keys)

            try:
                run_session(term, display, os.path.join(work, f"exit{n}"), program, body)
            except Skip as e:
                found.results[label] = Result("skip", str(e))
    finally:
        display.close()
    check_modifiers(found.results)
    return found
