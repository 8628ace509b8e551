// A terminal's screen, for the tests of the line discipline.
import assert from 'node:assert/strict';

// The screen of a terminal as the widget keeps it, for what the echo uses:
// characters, with the wrap waiting at the row end; backspace, carriage
// return and line feed; cursor up (CSI n A), to a column (CSI n G) and the
// rest of the screen cleared (CSI J). Written apart from the editor.
export class Screen {
  constructor(columns) {
    this.columns = columns;
    this.cells = [[]];
    this.y = 0;
    this.x = 0; // `columns` while a wrap waits
  }

  write(text) {
    for (let i = 0; i < text.length; ++i) {
      const c = text[i];
      if (c === '\x1b') {
        const [sequence, count, final] = /^\x1b\[(\d*)([AGJ])/.exec(text.slice(i));
        const n = Number(count || 1);
        if (final === 'A') {
          this.y = Math.max(0, this.y - n);
          this.x = Math.min(this.x, this.columns - 1);
        } else if (final === 'G') {
          this.x = Math.min(n, this.columns) - 1;
        } else {
          this.cells[this.y].length = Math.min(this.cells[this.y].length, this.x);
          this.cells.length = this.y + 1;
        }
        i += sequence.length - 1;
      } else if (c === '\b') {
        this.x = Math.max(0, Math.min(this.x, this.columns - 1) - 1);
      } else if (c === '\n') {
        this.#row(this.y + 1);
        this.x = 0;
      } else if (c === '\t') {
        this.x = this.x >= this.columns ? this.x : Math.min(this.columns - 1, (this.x & ~7) + 8);
      } else {
        // Printable ASCII, and the two minus signs a line keeps.
        assert.ok(
          (c >= ' ' && c <= '~') || c === '\u2212' || c === '\u2013',
          `only printable ASCII and minus signs are drawn: ${JSON.stringify(c)}`,
        );
        if (this.x >= this.columns) {
          this.#row(this.y + 1);
          this.x = 0;
        }
        this.cells[this.y][this.x++] = c;
      }
    }
  }

  // The text from column `x` of row `y` to the cursor, rows joined.
  from(y, x) {
    let text = '';
    for (let row = y; row <= this.y; ++row) {
      const end = row === this.y ? this.x : this.columns;
      for (let col = row === y ? x : 0; col < end; ++col) {
        text += this.cells[row][col] ?? ' ';
      }
    }
    return text;
  }

  // Whether nothing shows after the cursor.
  blankAfterCursor() {
    const rest = this.cells[this.y].slice(this.x).concat(...this.cells.slice(this.y + 1));
    return rest.every((c) => c === undefined || c === ' ');
  }

  #row(y) {
    this.y = y;
    while (this.cells.length <= y) {
      this.cells.push([]);
    }
  }
}
