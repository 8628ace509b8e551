"""What the checks find: one Result per key, one Findings per terminal."""


class Skip(Exception):
    """The terminal cannot be tested here; the message says why."""


class Broken(Exception):
    """The program did not get as far as the first key: every check fails."""


class Result:
    def __init__(self, state, reason="", detail="", sent=None):
        self.state = state  # pass, FAIL, skip
        self.reason = reason
        self.detail = detail
        self.sent = sent  # the bytes the key sent, when it passed


class Findings:
    """One terminal's column of the report."""

    def __init__(self, term, results=None, skipped=None):
        self.term = term
        self.results = results or {}  # key label -> Result
        # exit key label -> (read->exit ms, press->exit ms), or None if it
        # did not end the program
        self.times = {}
        self.restarts = []  # the labels of the keys after which the program was run again
        self.notes = []
        self.skipped = skipped  # why the terminal was not tested at all
        self.fell_back_from = []  # "terminal: why it could not be tested"
        self.seconds = 0.0
