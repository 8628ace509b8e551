"""The checks of one key each, read from strace's log and the terminal's mode."""

import time

from dialogue_text import KEY_PROMPT, NEXT_EQUATION, NEXT_SOLUTION, OTHER_VERDICTS, PROMPT_A
from keys import MODIFIED_KEYS
from results import Result

STEP_TIMEOUT = 5.0  # seconds for the mode to change after a key or a line
LONE_MODIFIER_WAIT = 0.3  # seconds a lone modifier must leave things alone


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


def segment_report(log, i):
    return (
        f"the program read the key as {show(log.since(i, 'key'))}; the next number read "
        f"{show(log.since(i, 'in'))}; the program printed {log.since(i, 'out')!r}"
    )


def cycle_key(s, keys):
    """A key that must start the next equation, which must then be read whole."""
    log = s.log
    log.update()
    i = len(log.events)
    if s.press(keys).returncode != 0:
        return Result("FAIL", "xdotool could not press it")
    if not s.wait(lambda: (s.raw() is False and log.awaits_number()) or s.ended(), STEP_TIMEOUT):
        if not log.since(i, "key") and s.untouched():
            return Result("skip", "the terminal sends no bytes for it")
        return Result(
            "FAIL",
            f"not reading the next number {STEP_TIMEOUT:.0f} s after it ({s.state()})",
            segment_report(log, i),
        )
    restored = s.ended() or s.mode_is(s.file("before"))
    if s.ended():
        left = s.leftover()
        if log.since(i, "key") == b"\x1b" and not left and s.file("status") == "0":
            return Result(
                "skip",
                "the terminal sends a lone ESC for it, as for Escape "
                "(so the program ended, status 0)",
            )
        return Result(
            "FAIL",
            f"the program ended ({s.end_status()}), leaving {show(left)} unread",
            segment_report(log, i),
        )
    s.type_line(NEXT_EQUATION)
    if not s.wait(lambda: s.awaits_key() or s.ended(), STEP_TIMEOUT):
        return Result(
            "FAIL",
            f"not waiting for a key again after {NEXT_EQUATION} ({s.state()})",
            segment_report(log, i),
        )
    if s.ended():
        return Result("FAIL", f"the program ended ({s.end_status()})", segment_report(log, i))
    sent, line, out = log.since(i, "key"), log.since(i, "in"), log.since(i, "out")
    problems = []
    if not restored:
        problems.append(f"the mode after the key was not the one before it ({s.file('before')})")
    if not sent:
        problems.append("nothing was read from /dev/tty")
    if line != NEXT_EQUATION.encode() + b"\n":
        problems.append(f"the next number read {show(line)}, not {NEXT_EQUATION}")
    if out.count(NEXT_SOLUTION) != 1 or out.count(PROMPT_A) != 1 or out.count(KEY_PROMPT) != 1:
        problems.append(
            f"{out.count(NEXT_SOLUTION)} solutions, {out.count(PROMPT_A)} equations begun"
        )
    for v in OTHER_VERDICTS:
        if v in out:
            problems.append(f"printed {v.decode()!r}")
    if problems:
        return Result("FAIL", "; ".join(problems), segment_report(log, i))
    return Result("pass", detail=f"sent {show(sent)}", sent=sent)


def lone_modifier(s, keys):
    """A modifier pressed alone, which must leave the program waiting."""
    log = s.log
    log.update()
    i = len(log.events)
    if s.press(keys).returncode != 0:
        return Result("FAIL", "xdotool could not press it")
    start = time.monotonic()
    changed = s.wait(
        lambda: not s.awaits_key() or s.ended() or log.since(i, "key") or log.since(i, "out"),
        LONE_MODIFIER_WAIT,
    )
    if changed:
        s.wait(lambda: False, 0.2)
        return Result(
            "FAIL",
            f"something happened {time.monotonic() - start:.2f} s after it",
            segment_report(log, i),
        )
    return Result("pass", detail="nothing sent, still waiting")


def escape_key(s, keys):
    """A key that must end the program. Returns (Result, times): times is
    None if the program did not exit, else (ms from the return of the read
    that got the Escape byte to the exit, or None if no read got one; ms
    from just before xdotool was started to the exit), on strace's clock."""
    before = s.file("before")
    log = s.log
    log.update()
    i = len(log.events)
    pressed = time.time()
    if s.press(keys).returncode != 0:
        return Result("FAIL", "xdotool could not press it"), None
    if not s.wait(lambda: s.ended(), STEP_TIMEOUT):
        if not log.since(i, "key") and s.untouched():
            return Result("skip", "the terminal sends no bytes for it"), None
        return (
            Result(
                "FAIL",
                f"the program did not end within {STEP_TIMEOUT:.0f} s ({s.state()})",
                segment_report(log, i),
            ),
            None,
        )
    status, after = s.file("status"), s.file("after")
    keyev = [e for e in log.events[i:] if e[1] == "key"]
    exitev = [e for e in log.events[i:] if e[1] == "exit"]
    esc = [e for e in keyev if b"\x1b" in e[2]]
    ms = (
        ((exitev[0][0] - esc[-1][0]) * 1000 if esc else None, (exitev[0][0] - pressed) * 1000)
        if exitev
        else None
    )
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


def check_modifiers(results):
    """Fails a modified key that sent the same bytes as its plain key."""
    for modified, plain in MODIFIED_KEYS:
        m, p = results.get(modified), results.get(plain)
        if m and p and m.sent is not None and m.sent == p.sent:
            results[modified] = Result(
                "FAIL",
                f"it sent the same bytes as {plain}, {show(m.sent)}: "
                "the modifier did not reach the terminal",
            )
