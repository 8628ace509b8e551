// Cooked-mode input, as a terminal's line discipline gives it to a program:
// what is typed is echoed and may be edited, and Enter sends the line, with
// its line feed, to the reader. Pure: it returns the echo for the page to
// write.

const TAB_WIDTH = 8;
const encoder = new TextEncoder();

// A control character echoed in caret notation, as a terminal echoes it:
// ^[ for Escape, ^? for Delete.
function caret(code) {
  return `^${String.fromCharCode(code === 127 ? 63 : code + 64)}`;
}

function isControl(code) {
  return code < 32 || code === 127;
}

// The column after writing one byte at `column` of a line `columns` wide.
export function advance(column, byte, columns) {
  switch (byte) {
    case 10:  // a line feed is shown as a new line
    case 13:
      return 0;
    case 8:
      return Math.max(0, column - 1);
    case 9:
      return Math.min(columns - 1, column + TAB_WIDTH - (column % TAB_WIDTH));
    default:
      return isControl(byte) ? column : (column + 1) % columns;
  }
}

export class LineDiscipline {
  constructor(columns = 80) {
    this.columns = columns;
    this.column = 0;  // the cursor's column, after output and echo alike
    this.line = [];  // the line being edited: { text, width } per character
    this.sent = [];  // lines sent and not yet read; an empty one ends the input
  }

  // The program wrote `bytes`: the cursor moved.
  wrote(bytes) {
    for (const byte of bytes) {
      this.column = advance(this.column, byte, this.columns);
    }
  }

  // Takes what was typed: characters and editing keys. Returns the echo.
  type(text) {
    let echo = '';
    for (const c of text) {
      switch (c) {
        case '\r':  // Enter
        case '\n':
          echo += this.#send('\n');
          break;
        case '\x7f':  // Backspace
        case '\b':
          echo += this.#erase(Math.min(1, this.line.length));
          break;
        case '\x15':  // Ctrl+U: the whole line
          echo += this.#erase(this.line.length);
          break;
        case '\x17':  // Ctrl+W: the last word
          echo += this.#erase(this.#lastWordLength());
          break;
        case '\x04':  // Ctrl+D: the line as it is, or, on an empty line, the end
          if (this.line.length > 0) {
            this.#send('');
          } else {
            this.sent.push(new Uint8Array(0));
          }
          break;
        default:
          echo += this.#insert(c);
      }
    }
    return echo;
  }

  // Up to `max` bytes of the first line sent, or null if none was. An empty
  // piece is the end of the input.
  read(max) {
    if (this.sent.length === 0) {
      return null;
    }
    const first = this.sent[0];
    if (first.length <= max) {
      this.sent.shift();
      return first;
    }
    this.sent[0] = first.subarray(max);
    return first.subarray(0, max);
  }

  // For the key step: the first byte typed ahead, sent or still on its line,
  // as a terminal in raw mode would read it; null if nothing was typed.
  takeTypedAhead() {
    if (this.sent.length > 0) {
      const first = this.sent.shift();
      if (first.length === 0) {
        return 4;  // the Ctrl+D that ended the input
      }
      if (first.length > 1) {
        this.sent.unshift(first.subarray(1));
      }
      return first[0];
    }
    if (this.line.length > 0) {
      return this.line.shift().text.codePointAt(0);
    }
    return null;
  }

  #insert(c) {
    const code = c.codePointAt(0);
    let shown = c;
    let width = 1;
    if (c === '\t') {
      width = advance(this.column, 9, this.columns) - this.column;
    } else if (isControl(code)) {
      shown = caret(code);
      width = 2;
    }
    this.line.push({ text: c, width });
    this.column = (this.column + width) % this.columns;
    return shown;
  }

  #erase(count) {
    let echo = '';
    for (let i = 0; i < count; ++i) {
      const { width } = this.line.pop();
      echo += '\b \b'.repeat(width);
      this.column = Math.max(0, this.column - width);
    }
    return echo;
  }

  #lastWordLength() {
    let n = this.line.length;
    while (n > 0 && /\s/.test(this.line[n - 1].text)) {
      --n;
    }
    while (n > 0 && !/\s/.test(this.line[n - 1].text)) {
      --n;
    }
    return this.line.length - n;
  }

  #send(end) {
    const text = this.line.map((c) => c.text).join('') + end;
    this.sent.push(encoder.encode(text));
    this.line = [];
    if (end === '\n') {
      this.column = 0;
      return '\n';
    }
    return '';
  }
}
