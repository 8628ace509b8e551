#!/usr/bin/env python3
"""diofantina's key step in real terminal emulators, typed into with xdotool.

Usage: tests/terminals/run.py PATH/TO/diofantina [--jobs N] [--only NAME,...]
                              [--keep DIR] [--display-base N] [--verbose]

Each terminal runs on its own Xvfb display. In it, session.sh records the
terminal's mode (stty -g), runs the program under strace and records its exit
status and the mode after. The test types 3 5 7 Enter, then for every key of
KEYS in keys.py: presses it, waits until the terminal is back in cooked mode,
types 4 6 10 Enter, waits for raw mode again, and checks from strace's log that
the key's bytes were read from /dev/tty, that the next number read was exactly
"4 6 10\\n" and that exactly one more equation was solved. A lone modifier
must leave the program waiting, and a key with a modifier must send other
bytes than the key alone. Escape, Shift+Escape and Ctrl+[ (each in a
run of its own) must end the program with status 0 and the mode restored.

Exit status: 0 if every check passed or was skipped with a reason, 1 if any
failed, 2 on bad usage.

Packages (Debian): the role "terminals" of tools/packages.txt, installed by
sudo apt-get install $(tools/packages.sh terminals). A terminal that is not
installed is skipped.
"""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

from keys import LABELS
from one_terminal import test_terminal
from report import print_report
from results import Broken, Findings, Result, Skip
from terminals import TERMINALS, VTE_FALLBACK
from xdisplay import free_displays


def parse_args():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("program")
    jobs = max(1, min(5, (os.cpu_count() or 2) // 2))
    ap.add_argument(
        "--jobs", type=int, default=jobs, help=f"terminals run at once (here {jobs} by default)"
    )
    ap.add_argument("--only", help="comma-separated terminal names")
    ap.add_argument("--keep", help="keep the logs in this folder")
    ap.add_argument("--display-base", type=int, default=57, help="first X display number to use")
    ap.add_argument("--verbose", action="store_true", help="print the bytes of every key")
    return ap.parse_args()


def cannot_run():
    """Why nothing can be tested here, or None."""
    for tool in ("Xvfb", "xdotool", "strace"):
        if not shutil.which(tool):
            return f"{tool} is not installed (see the role 'terminals' in tools/packages.txt)"
    trial = subprocess.run(["strace", "-o", os.devnull, "true"], capture_output=True, text=True)
    if trial.returncode != 0:
        return f"strace cannot trace here: {trial.stderr.strip()}"
    return None


def main():
    args = parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        print(f"{args.program}: not an executable program", file=sys.stderr)
        return 2
    why_not = cannot_run()
    if why_not:
        print(f"SKIP: everything, {why_not}")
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

    work = (
        os.path.abspath(args.keep)
        if args.keep
        else tempfile.mkdtemp(prefix="diofantina-terminals-")
    )
    os.makedirs(work, exist_ok=True)
    numbers = free_displays(args.display_base, len(terms) + len(fallback))
    started = time.monotonic()

    def test_one(idx, term):
        """The Findings of one terminal, or of its fallback if it cannot
        start; a fault anywhere fails its checks instead of the whole run."""
        t0 = time.monotonic()
        tried = []
        while True:
            try:
                found = test_terminal(term, numbers[idx], os.path.join(work, term.name), program)
            except Skip as e:
                nxt = VTE_FALLBACK.get(term.name)
                if nxt and nxt in fallback:
                    tried.append(f"{term.name}: {e}")
                    term = fallback[nxt]
                    idx = len(terms) + list(fallback).index(nxt)
                    continue
                found = Findings(term, skipped=str(e))
            except Broken as e:
                err = Result("FAIL", str(e))
                found = Findings(term, {label: err for label in LABELS})
            except Exception as e:  # a fault of this test or of the machine: every check fails
                traceback.print_exc()
                err = Result("FAIL", f"the test itself failed: {e!r}")
                found = Findings(term, {label: err for label in LABELS})
            found.fell_back_from = tried
            found.seconds = time.monotonic() - t0
            return found

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(test_one, i, t) for i, t in enumerate(terms)]
        outcomes = [f.result() for f in futures]
    total = time.monotonic() - started

    failed = print_report(outcomes, args.verbose)
    print(
        f"total time {total:.1f} s; logs in {work}"
        if (failed or args.keep)
        else f"total time {total:.1f} s"
    )
    if not failed and not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
