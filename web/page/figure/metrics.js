// The figure's own units (its viewBox) and the sizes drawn in them: the
// plot's rectangle, the markers, and the labels' fonts with how wide their
// text runs. figure.js writes the font sizes into the SVG, so that these are
// the only ones.

export const VIEW = { width: 320, height: 310 };
// Room on the left for the Y ticks' labels, below for the X ticks'.
export const PLOT = { left: 56, top: 22, right: 310, bottom: 258 };
export const MARKER = 6; // a marker's radius, and its stroke
export const FONT = 11; // the labels' size (DejaVu Sans)
export const SMALL_FONT = 9; // a label that fits only smaller
export const LINE_HEIGHT = 13; // from one line of a label to the next

// About how wide `text` is in the labels' font (bold: 10 % more): a digit or
// a letter 7 units, a hyphen 4, punctuation and blanks 3.6, an exponent's
// digit 4.5.
export function labelWidth(text, bold = false) {
  let width = 0;
  for (const ch of text) {
    width += ' ,.·()'.includes(ch) ? 3.6 : '⁰¹²³⁴⁵⁶⁷⁸⁹'.includes(ch) ? 4.5 : ch === '-' ? 4 : 7;
  }
  return bold ? width * 1.1 : width;
}
