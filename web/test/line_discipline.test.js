// Cooked-mode editing: the echo, and the bytes the reader gets.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LineDiscipline, advance } from '../page/line_discipline.js';

const decoder = new TextDecoder();
const PROMPT = new TextEncoder().encode('\nDIGITE O VALOR DE a\t');  // leaves the cursor at 24

// Everything sent, as text, one entry per read.
function reads(discipline, max = 65536) {
  const pieces = [];
  for (let piece; (piece = discipline.read(max)) !== null;) {
    pieces.push(piece.length === 0 ? '<end>' : decoder.decode(piece));
  }
  return pieces;
}

test('typing echoes, editing erases on screen, and Enter sends the line', () => {
  const cases = [
    // typed, echo, reads
    ['3 5 7\r', '3 5 7\n', ['3 5 7\n']],
    ['3\r5\r', '3\n5\n', ['3\n', '5\n']],
    ['\r', '\n', ['\n']],
    ['12\x7f3\r', '12\b \b3\n', ['13\n']],
    ['1\b2\r', '1\b \b2\n', ['2\n']],  // Ctrl+Backspace sends \b
    ['\x7f\x7f7\r', '7\n', ['7\n']],  // nothing to erase: no echo
    ['3 5 7\x15', '3 5 7' + '\b \b'.repeat(5), []],  // Ctrl+U
    ['3 55 \x17\r', '3 55 ' + '\b \b'.repeat(3) + '\n', ['3 \n']],  // Ctrl+W
    ['\x1b[A\r', '^[[A\n', ['\x1b[A\n']],  // an arrow, as a terminal shows it
    ['\x1b\x7f1\r', '^[\b \b\b \b1\n', ['1\n']],  // both columns of ^[ erased
    ['-0x1F\r', '-0x1F\n', ['-0x1F\n']],
    ['é\r', 'é\n', ['é\n']],  // sent as UTF-8, which the number reader refuses
  ];
  for (const [typed, echo, sent] of cases) {
    const d = new LineDiscipline();
    assert.equal(d.type(typed), echo, JSON.stringify(typed));
    assert.deepEqual(reads(d), sent, JSON.stringify(typed));
  }
});

test('a tab is echoed to the next tab stop and erased back to where it began', () => {
  const d = new LineDiscipline();
  d.wrote(PROMPT);
  assert.equal(d.column, 24);
  d.type('1');
  assert.equal(d.column, 25);
  assert.equal(d.type('\t'), '\t');
  assert.equal(d.column, 32);
  assert.equal(d.type('\x7f'), '\b \b'.repeat(7));
  assert.equal(d.column, 25);
});

test('Ctrl+D sends the line as it is, or on an empty line ends the input', () => {
  const d = new LineDiscipline();
  assert.equal(d.type('3 5\x04'), '3 5');
  assert.equal(d.type('\x04'), '');
  assert.deepEqual(reads(d), ['3 5', '<end>']);
});

test('a long line is read in pieces, and typing ahead keeps its order', () => {
  const d = new LineDiscipline();
  d.type('123456789\r4 6 10\r');
  assert.deepEqual(reads(d, 4), ['1234', '5678', '9\n', '4 6 ', '10\n']);
});

test('the key step takes the first byte typed ahead, sent or still on its line', () => {
  const d = new LineDiscipline();
  d.type('x4 6 10\r5');
  assert.equal(d.takeTypedAhead(), 120);
  assert.deepEqual(reads(d), ['4 6 10\n']);
  assert.equal(d.takeTypedAhead(), 53);  // the 5 not yet sent
  assert.equal(d.takeTypedAhead(), null);
  d.type('\x04');
  assert.equal(d.takeTypedAhead(), 4);
  assert.equal(d.read(10), null);
});

test('the cursor follows the output: line feeds, tabs, backspaces and wrapping', () => {
  const cases = [
    [0, 'a', 1], [5, '\n', 0], [5, '\r', 0], [3, '\t', 8], [8, '\t', 16],
    [78, '\t', 79], [0, '\b', 0], [4, '\b', 3], [79, 'a', 0], [7, '\x07', 7],
  ];
  for (const [from, c, to] of cases) {
    assert.equal(advance(from, c.charCodeAt(0), 80), to, JSON.stringify([from, c]));
  }
});

test('after any typing and editing, the screen shows the line that is sent', () => {
  // A screen row as a terminal keeps it, written by the echo from column 24.
  const show = (row, start, echo) => {
    let column = start;
    for (const c of echo) {
      if (c === '\b') {
        column = Math.max(0, column - 1);
      } else if (c === '\t') {
        column += 8 - (column % 8);
      } else {
        row[column++] = c;
      }
    }
    return column;
  };
  const keys = ['1', '2', '-', 'x', ' ', '\t', '\x1b', '\x7f', '\x7f', '\x15', '\x17', 'é'];
  let seed = 12345;
  const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  for (let round = 0; round < 500; ++round) {
    const d = new LineDiscipline();
    d.wrote(PROMPT);
    const row = [];
    let column = 24;
    let typed = '';
    for (let i = random(20); i > 0; --i) {
      typed += keys[random(keys.length)];
    }
    for (const c of typed) {
      column = show(row, column, d.type(c));
    }
    assert.equal(column, d.column, JSON.stringify(typed));
    // What the line holds, laid out as its echo was.
    const line = d.line.map((c) => c.text).join('');
    let expected = '';
    for (const c of line) {
      const at = 24 + expected.length;
      expected += c === '\t' ? ' '.repeat(8 - (at % 8)) : c === '\x1b' ? '^[' : c;
    }
    const shown = Array.from({ length: column - 24 }, (_, k) => row[24 + k] ?? ' ').join('');
    assert.equal(shown.trimEnd(), expected.trimEnd(), JSON.stringify(typed));
    d.type('\r');
    assert.equal(decoder.decode(d.read(65536)), `${line}\n`, JSON.stringify(typed));
  }
});
