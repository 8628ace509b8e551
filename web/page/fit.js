// The terminal's columns and font for the width of its box, in the manner
// of xterm.js's fit addon: the terminal loads it, and the page asks it what
// fits and applies it when it can. 80 columns when they fit at the smallest
// font, in the largest font up to 15 px that fits them; on a narrower box,
// the most columns that fit at the smallest font.

const pixels = (value) => parseFloat(value) || 0;

export class FitAddon {
  // box: the element the terminal is open in.
  constructor(box, { widest = 80, largestFont = 15, smallestFont = 12, narrowest = 20 } = {}) {
    this.box = box;
    this.widest = widest;
    this.largestFont = largestFont; // px
    this.smallestFont = smallestFont; // px: still readable on a phone
    this.narrowest = narrowest; // columns: fewer would hold no prompt and its number
    this.terminal = null;
  }

  // The addon's side of terminal.loadAddon().
  activate(terminal) {
    this.terminal = terminal;
  }

  dispose() {
    this.terminal = null;
  }

  // The room there is now ({ width, perPixel }): the width the terminal's
  // rows may take (its box's parent's, less the paddings and borders), and
  // a column's width per pixel of font, as the widget measured it.
  measure() {
    const page = getComputedStyle(this.box.parentElement);
    const own = getComputedStyle(this.box);
    const width =
      this.box.parentElement.clientWidth -
      pixels(page.paddingLeft) -
      pixels(page.paddingRight) -
      pixels(own.paddingLeft) -
      pixels(own.paddingRight) -
      pixels(own.borderLeftWidth) -
      pixels(own.borderRightWidth);
    const perPixel =
      this.#screen().offsetWidth / this.terminal.cols / this.terminal.options.fontSize;
    return { width, perPixel };
  }

  // The columns for `room`: the widest, or the most that fit at the smallest font.
  proposeColumns({ width, perPixel }) {
    const columns = Math.floor(width / (this.smallestFont * perPixel));
    return Math.max(this.narrowest, Math.min(this.widest, columns));
  }

  // Sets the largest font at which the columns shown now fit in `room`; a
  // pixel less while a rounding still leaves them too wide.
  fitFont({ width, perPixel }) {
    const fits = Math.floor(width / (this.terminal.cols * perPixel));
    let size = Math.max(1, Math.min(this.largestFont, fits));
    for (;;) {
      if (size !== this.terminal.options.fontSize) {
        this.terminal.options.fontSize = size;
      }
      if (size === 1 || this.#screen().offsetWidth <= width) {
        return;
      }
      size -= 1;
    }
  }

  #screen() {
    return this.box.querySelector('.xterm-screen');
  }
}
