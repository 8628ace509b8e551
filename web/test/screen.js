// What the widget should show: the console program's expected output (the
// sessions its batch tests check), with the echo of what was typed, laid out
// as a terminal lays out text.

import { readFileSync } from 'node:fs';

import { prompt } from './dialogue_text.js';

const PROMPT_A = prompt('a').slice(1);
const TAB_WIDTH = 8;

// The expected output of a session, as the batch tests read it.
export function sessionOutput(dir, name) {
  return readFileSync(`${dir}/${name}.out`, 'latin1');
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

// The rows of a terminal showing `text`: a line feed starts a new line,
// a tab moves to the next multiple of 8; blanks at a row's end do not show.
export function layOut(text) {
  return text.split('\n').map((line) => {
    let row = '';
    for (const c of line) {
      row += c === '\t' ? ' '.repeat(TAB_WIDTH - (row.length % TAB_WIDTH)) : c;
    }
    return row.trimEnd();
  });
}
