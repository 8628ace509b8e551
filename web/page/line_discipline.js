// Cooked-mode input, as a terminal's line discipline gives it to a program:
// what is typed is echoed and may be edited, and Enter sends the line, with
// its line feed, to the reader. Pure: it returns the echo for the page to
// write, and follows the widget's cursor as the widget moves it.
//
// So that the screen always shows what is sent, the line holds ASCII, one
// column a character: a control character shows in caret notation (^[, two
// columns), a tab is typed as a space (both are blanks between numbers) and
// any character outside ASCII as `?`, which no number has: it shows where it
// was, and the reader refuses it as any typo. The two minus signs of a text
// pasted from a PDF, U+2212 and U+2013, are kept, as UTF-8, one column each:
// an answer of --treino takes them, and a number does not.

const TAB_WIDTH = 8;
const LINE_MAX = 4095; // as a terminal's line buffer
const decoder = new TextDecoder();
const encoder = new TextEncoder();
const MINUS_SIGNS = ['\u2212', '\u2013'];

function isControl(code) {
  return code < 32 || code === 127;
}

// A byte that continues a UTF-8 character: the character takes the column
// of its first byte (the dialogue's letters with accents take one each).
function continues(byte) {
  return (byte & 0xc0) === 0x80;
}

// The columns a byte of a character kept takes on the screen: its first
// byte's.
function width(byte) {
  if (continues(byte)) {
    return 0;
  }
  return isControl(byte) ? 2 : 1;
}

// Blanks between words, for Ctrl+W: a space, and the vertical tab and form
// feed that the reader also skips.
function isBlank(code) {
  return code === 32 || code === 11 || code === 12;
}

// The character kept in the line for a character typed.
function kept(c) {
  const code = c.codePointAt(0);
  if (c === '\t') {
    return ' ';
  }
  return code < 128 || MINUS_SIGNS.includes(c) ? c : '?';
}

// What the screen shows of a character kept: ^[ for Escape, ^? for Delete.
function shown(c) {
  const code = c.charCodeAt(0);
  return isControl(code) ? `^${String.fromCharCode(code === 127 ? 63 : code + 64)}` : c;
}

// What ends a word of the output: a blank, or a line's end.
function endsWord(byte) {
  return byte === 32 || byte === 9 || byte === 10 || byte === 13;
}

// The columns of the characters in bytes[from, to).
function columnsOf(bytes, from, to) {
  let n = 0;
  for (let i = from; i < to; ++i) {
    n += continues(bytes[i]) ? 0 : 1;
  }
  return n;
}

// The tab stop after `column`.
function nextStop(column) {
  return column + TAB_WIDTH - (column % TAB_WIDTH);
}

// The column after writing one byte at `column` of a row `columns` wide, as
// the widget moves its cursor: after the last column it stays there, with
// the wrap pending (`columns`), and the next character starts the next row.
export function advance(column, byte, columns) {
  switch (byte) {
    case 10: // a line feed is shown as a new line
    case 13:
      return 0;
    case 8:
      return Math.max(0, Math.min(column, columns - 1) - 1);
    case 9:
      return column >= columns ? column : Math.min(columns - 1, nextStop(column));
    default:
      if (isControl(byte) || continues(byte)) {
        return column;
      }
      return (column >= columns ? 0 : column) + 1;
  }
}

export class LineDiscipline {
  constructor(columns = 80, rows = 24) {
    this.columns = columns;
    this.rows = rows;
    this.column = 0; // the cursor's column, after output and echo alike
    this.row = 0; // the cursor's row, counted from the row where the line began
    this.start = 0; // the column where the line began
    this.bytes = new Uint8Array(LINE_MAX + 1); // the line being edited, UTF-8, and its line feed
    this.length = 0;
    this.cells = 0; // the columns the line takes
    this.queue = []; // typed and not yet edited: pieces, the first read from `at`
    this.at = 0;
    this.sent = null; // the line sent and not yet read whole; empty: the end of the input
    this.sentAt = 0;
    this.blankBefore = true; // whether the output so far ends in a blank or a line's end
    // Whether part of the line on the screen went to the program by Ctrl+D,
    // its line break still to come: the widget keeps its width until then.
    this.unended = false;
  }

  // The line being edited, as text.
  get line() {
    return decoder.decode(this.bytes.subarray(0, this.length));
  }

  // The program writes `bytes`: returns what to show, and follows the
  // cursor. (It writes only while no line is being edited: it waits for the
  // line to be sent.) Neither a word nor a table's field is cut by a row's
  // end: a word that would cross it, a tab whose field would, or whose stop
  // is past it, shows after the blanks up to the next row, where the word or
  // the field then starts whole. Only one longer than a row is cut.
  wrote(bytes) {
    let shown = null;
    const padToRowEnd = (i) => {
      shown ??= Array.from(bytes.subarray(0, i));
      for (let blanks = Math.max(0, this.columns - this.column); blanks > 0; --blanks) {
        shown.push(32);
      }
      this.column = this.columns;
    };
    for (let i = 0; i < bytes.length; ++i) {
      const byte = bytes[i];
      const blankBefore = i === 0 ? this.blankBefore || this.column === 0 : endsWord(bytes[i - 1]);
      if (byte === 9 && this.#wrapsField(bytes, i)) {
        padToRowEnd(i);
        continue;
      }
      if (blankBefore && !endsWord(byte) && this.#wrapsWord(bytes, i)) {
        padToRowEnd(i);
      }
      shown?.push(byte);
      this.column = advance(this.column, byte, this.columns);
    }
    if (bytes.length > 0) {
      this.blankBefore = endsWord(bytes[bytes.length - 1]);
    }
    return shown === null ? bytes : Uint8Array.from(shown);
  }

  // Whether the word that begins at `bytes[i]` starts the next row.
  #wrapsWord(bytes, i) {
    let end = i;
    while (end < bytes.length && !endsWord(bytes[end])) {
      ++end;
    }
    const word = columnsOf(bytes, i, end);
    return (
      this.column > 0 &&
      this.column < this.columns &&
      this.column + word > this.columns &&
      word <= this.columns
    );
  }

  // Whether the field after the tab at `bytes[i]` starts the next row.
  #wrapsField(bytes, i) {
    const stop = nextStop(this.column);
    let end = i + 1;
    while (end < bytes.length && bytes[end] !== 9 && bytes[end] !== 10 && bytes[end] !== 13) {
      ++end;
    }
    const field = columnsOf(bytes, i + 1, end);
    return (
      this.column >= this.columns ||
      stop >= this.columns ||
      (stop + field > this.columns && field <= this.columns)
    );
  }

  // The widget is now `columns` wide (and `rows` high). Only while no line
  // is being edited, nor one sent in part by Ctrl+D, so that no echo is laid
  // out anew under the editor (the widget would cut its row, and the screen
  // would no longer show what the program reads); false otherwise.
  setColumns(columns, rows = this.rows) {
    if (this.length > 0 || this.unended) {
      return false;
    }
    this.columns = columns;
    this.rows = rows;
    this.column = Math.min(this.column, columns - 1);
    return true;
  }

  // Takes what was typed: characters and editing keys, edited once the
  // program asks for a line.
  typeAhead(text) {
    if (text !== '') {
      this.queue.push(text);
    }
  }

  // Edits what was typed until a line is sent, or all of it; returns the echo.
  edit() {
    let echo = '';
    while (this.sent === null && this.queue.length > 0) {
      echo += this.#key(String.fromCodePoint(this.#next()));
    }
    return echo;
  }

  // Typed and edited at once; returns the echo.
  type(text) {
    this.typeAhead(text);
    return this.edit();
  }

  // Up to `max` bytes of the line sent, or null if none was. An empty piece
  // is the end of the input.
  read(max) {
    if (this.sent === null) {
      return null;
    }
    const piece = this.sent.subarray(this.sentAt, this.sentAt + max);
    this.sentAt += piece.length;
    if (this.sentAt >= this.sent.length) {
      this.sent = null;
      this.sentAt = 0;
    }
    return piece;
  }

  // For the key step: the first character typed ahead, sent or not yet
  // edited, as a terminal in raw mode would read it (its code); null if
  // nothing was typed.
  takeTypedAhead() {
    if (this.sent !== null) {
      const sent = this.sent;
      const at = this.sentAt;
      this.read(1);
      return at < sent.length ? sent[at] : 4; // an empty line: the Ctrl+D that ended the input
    }
    return this.queue.length > 0 ? this.#next() : null;
  }

  // The code of the next character typed, taken from the queue.
  #next() {
    const piece = this.queue[0];
    const code = piece.codePointAt(this.at);
    this.at += code > 0xffff ? 2 : 1;
    if (this.at >= piece.length) {
      this.queue.shift();
      this.at = 0;
    }
    return code;
  }

  #key(c) {
    switch (c) {
      case '\r': // Enter
      case '\n':
        return this.#send('\n');
      case '\x7f': // Backspace
      case '\b':
        return this.#eraseTo(this.#lastCharacterStart());
      case '\x15': // Ctrl+U: the whole line
        return this.#eraseTo(0);
      case '\x17': // Ctrl+W: the last word
        return this.#eraseTo(this.#lastWordStart());
      case '\x04': // Ctrl+D: the line as it is, or, on an empty line, the end
        return this.#send('');
      default:
        return this.#insert(kept(c));
    }
  }

  #insert(c) {
    const bytes = encoder.encode(c);
    const cells = width(bytes[0]);
    if (this.length === 0) {
      this.start = this.column;
      this.row = 0;
    }
    // The whole line stays on the screen, where the cursor can reach it.
    const room = this.rows * this.columns - this.start - 1;
    if (this.length + bytes.length > LINE_MAX || this.cells + cells > room) {
      return '';
    }
    this.bytes.set(bytes, this.length);
    this.length += bytes.length;
    this.cells += cells;
    for (let i = 0; i < cells; ++i) {
      if (this.column >= this.columns) {
        ++this.row;
        this.column = 0;
      }
      ++this.column;
    }
    return shown(c);
  }

  // Erases the line from its character `length` on, as drawn: a blank
  // where a character was, or, when the erasing crosses a row or the cursor
  // waits at the end of a row, the cursor taken to the first column erased
  // and the rest of the screen cleared.
  #eraseTo(length) {
    if (length >= this.length) {
      return '';
    }
    const cells = this.cells;
    while (this.length > length) {
      this.cells -= width(this.bytes[--this.length]);
    }
    const to = this.start + this.cells;
    const row = Math.floor(to / this.columns);
    const column = to % this.columns;
    let echo;
    if (row === this.row && this.column < this.columns) {
      echo = '\b \b'.repeat(cells - this.cells);
    } else {
      echo = `${this.row > row ? `\x1b[${this.row - row}A` : ''}\x1b[${column + 1}G\x1b[J`;
    }
    this.row = row;
    this.column = column;
    return echo;
  }

  // Where the last character of the line begins, in bytes.
  #lastCharacterStart() {
    let n = Math.max(0, this.length - 1);
    while (n > 0 && continues(this.bytes[n])) {
      --n;
    }
    return n;
  }

  #lastWordStart() {
    let n = this.length;
    while (n > 0 && isBlank(this.bytes[n - 1])) {
      --n;
    }
    while (n > 0 && !isBlank(this.bytes[n - 1])) {
      --n;
    }
    return n;
  }

  #send(end) {
    this.unended = end === '' ? this.unended || this.length > 0 : false;
    const line = this.bytes.slice(0, this.length + end.length);
    if (end !== '') {
      line[this.length] = end.charCodeAt(0);
    }
    this.sent = line;
    this.sentAt = 0;
    this.length = 0;
    this.cells = 0;
    if (end === '\n') {
      this.column = 0;
      return '\n';
    }
    return '';
  }
}
