// What the widget should show: the page's expected output (the sessions the
// batch tests check, in the accented form the page writes, NAME.page.out),
// with the echo of what was typed, laid out as a terminal lays out text.

import { readFileSync } from 'node:fs';

import { wrapped } from './breaks.js';
import { prompt } from './dialogue_text.js';

const PROMPT_A = prompt('a').slice(1);
const TAB_WIDTH = 8;

// The expected output of a session on the page.
export function sessionOutput(dir, name) {
  return readFileSync(`${dir}/${name}.page.out`, 'utf8');
}

// The equations of a session, one line each.
export function sessionLines(dir, name) {
  return readFileSync(`${dir}/${name}.in`, 'latin1')
    .split('\n')
    .filter((line) => line !== '');
}

// The output with each typed line echoed, and its Enter, after the first
// prompt of a cycle: one equation per line, as the page's test types them.
// Once the lines run out, nothing is echoed (a failed read asks no more).
export function withEcho(output, typed) {
  const pieces = output.split(PROMPT_A);
  return pieces.reduce((text, piece, i) => {
    const echo = i - 1 < typed.length ? `${typed[i - 1]}\n` : '';
    return `${text}${PROMPT_A}${echo}${piece}`;
  });
}

// A row with its tabs as the blanks up to the next multiple of 8.
function untabbed(row) {
  let out = '';
  for (const c of row) {
    out += c === '\t' ? ' '.repeat(TAB_WIDTH - (out.length % TAB_WIDTH)) : c;
  }
  return out;
}

// The lines of a terminal `columns` wide showing `text`, as the page's
// screen() reads them. A line the program writes whole takes the rows of
// the rule of where a line breaks (breaks.js), each a line of its own. A
// line it leaves open for what is typed (a prompt and its echo, the key
// step's line) wraps as at a terminal (terminalRows).
export function layOut(text, columns = 80) {
  return text.split('\n').flatMap((line) => {
    if (
      line.startsWith('DIGITE O VALOR DE') ||
      line.startsWith('Tecle ESC') ||
      line.startsWith('Fim da')
    ) {
      return [terminalRows(line, columns)];
    }
    return untabbed(line).length <= columns
      ? [untabbed(line).trimEnd()]
      : wrapped(line, columns).map((row) => untabbed(row).trimEnd());
  });
}

// A line laid out as a terminal's rows, joined: a line feed starts a new
// line, a tab moves to the next multiple of 8; a word, or a field after a
// tab, that would cross a row's end starts the next row whole, unless it is
// longer than a row; blanks at a line's end do not show.
function terminalRows(line, columns) {
  {
    const chars = [...line];
    let rows = '';
    let row = 0; // the columns taken in the last row; `columns`: the wrap waits
    const put = (c) => {
      if (row === columns) {
        row = 0;
      }
      rows += c;
      ++row;
    };
    const toRowEnd = () => {
      rows += ' '.repeat(columns - row);
      row = columns;
    };
    for (let i = 0; i < chars.length; ++i) {
      const c = chars[i];
      if (c === '\t') {
        const stop = row + TAB_WIDTH - (row % TAB_WIDTH);
        let end = i + 1;
        while (end < chars.length && chars[end] !== '\t') {
          ++end;
        }
        const field = end - i - 1;
        if (row >= columns || stop >= columns || (stop + field > columns && field <= columns)) {
          toRowEnd();
        } else {
          rows += ' '.repeat(stop - row);
          row = stop;
        }
        continue;
      }
      if (c !== ' ' && (i === 0 || chars[i - 1] === ' ' || chars[i - 1] === '\t')) {
        let end = i;
        while (end < chars.length && chars[end] !== ' ' && chars[end] !== '\t') {
          ++end;
        }
        const word = end - i;
        if (row > 0 && row < columns && row + word > columns && word <= columns) {
          toRowEnd();
        }
      }
      put(c);
    }
    return rows.trimEnd();
  }
}
