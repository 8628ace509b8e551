// The terminal's columns, rows and font for the room of its box, in the
// manner of xterm.js's fit addon: the terminal loads it, and the page asks
// it what fits and applies it when it can. 80 columns when they fit at the
// smallest font, in the largest font up to 28 px (a projector's) that fits
// them across and their rows down; on a narrower box, the most columns that
// fit at the smallest font. 24 rows when they fit at the smallest font, or
// as many as do down to 8 (a phone, where the figure shares the screen).

const pixels = (value) => parseFloat(value) || 0;

export class FitAddon {
  // box: the element the terminal is open in; height(): the height its rows
  // may take, in pixels.
  constructor(
    box,
    {
      widest = 80,
      largestFont = 28,
      smallestFont = 12,
      narrowest = 20,
      tallest = 24,
      shortest = 8,
      height = () => Infinity,
    } = {},
  ) {
    this.box = box;
    this.widest = widest;
    this.largestFont = largestFont; // px
    this.smallestFont = smallestFont; // px: still readable on a phone
    this.narrowest = narrowest; // columns: fewer would hold no prompt and its number
    this.tallest = tallest; // rows
    this.shortest = shortest; // rows: fewer would hold no verdict and its prompt
    this.height = height;
    this.terminal = null;
  }

  // The addon's side of terminal.loadAddon().
  activate(terminal) {
    this.terminal = terminal;
  }

  dispose() {
    this.terminal = null;
  }

  // The room there is now ({ width, perPixel, height, rowPerPixel }): the
  // width the terminal's rows may take (its box's parent's, less the
  // paddings and borders), a column's width per pixel of font, as the widget
  // measured it, the height the rows may take, and a row's height per pixel
  // of font.
  measure() {
    const { cols, rows, options } = this.terminal;
    const perPixel = this.#screen().offsetWidth / cols / options.fontSize;
    const rowPerPixel = this.#screen().offsetHeight / rows / options.fontSize;
    return this.#room(perPixel, rowPerPixel);
  }

  // The room before the terminal is open, its cells measured as the widget
  // measures them (a line of W's in its font), so that it opens in the
  // columns, rows and font it keeps: each change of font has the widget
  // measure and lay out its rows again.
  estimate(fontFamily) {
    const probe = document.createElement('span');
    probe.textContent = 'W'.repeat(32);
    probe.setAttribute('aria-hidden', 'true');
    Object.assign(probe.style, {
      position: 'absolute',
      visibility: 'hidden',
      whiteSpace: 'pre',
      fontFamily,
      fontSize: '100px',
      lineHeight: 'normal',
    });
    this.box.append(probe);
    const perPixel = probe.offsetWidth / 32 / 100;
    const rowPerPixel = probe.offsetHeight / 100;
    probe.remove();
    return this.#room(perPixel, rowPerPixel);
  }

  #room(perPixel, rowPerPixel) {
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
    const height =
      this.height() -
      pixels(own.paddingTop) -
      pixels(own.paddingBottom) -
      pixels(own.borderTopWidth) -
      pixels(own.borderBottomWidth);
    return { width, perPixel, height, rowPerPixel };
  }

  // The columns for `room`: the widest, or the most that fit at the smallest font.
  proposeColumns({ width, perPixel }) {
    const columns = Math.floor(width / (this.smallestFont * perPixel));
    return Math.max(this.narrowest, Math.min(this.widest, columns));
  }

  // The rows for `room`: the tallest, or the most that fit at the smallest font.
  proposeRows({ height, rowPerPixel }) {
    const rows = Math.floor(height / (this.smallestFont * rowPerPixel));
    return Math.max(this.shortest, Math.min(this.tallest, rows));
  }

  // The largest font at which `columns` and `rows` fit in `room` (the rows
  // not, if even the smallest font is too tall for them).
  fontFor({ width, perPixel, height, rowPerPixel }, columns, rows) {
    const fits = Math.floor(width / (columns * perPixel));
    const fitsDown = Math.floor(height / (rows * rowPerPixel));
    return Math.max(1, Math.min(this.largestFont, fits, Math.max(this.smallestFont, fitsDown)));
  }

  // Sets the font for the columns shown now and `rows` in `room` (the rows
  // shown, unless the terminal has grown past the screen to hold an answer:
  // then those that fit it); a pixel less while a rounding still leaves them
  // too wide.
  fitFont(room, rows = this.terminal.rows) {
    this.#setFont(this.fontFor(room, this.terminal.cols, rows), room.width);
  }

  #setFont(from, width) {
    let size = from;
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
