// Cooked-mode editing: the echo, and the bytes the reader gets.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { LineDiscipline, advance } from '../page/line_discipline.js';
import { prompt } from './dialogue_text.js';
import { Screen } from './terminal_screen.js';

const decoder = new TextDecoder();
const PROMPT = new TextEncoder().encode(prompt('a')); // leaves the cursor at 24

// Types `typed` and reads as the program does, line after line; returns the
// echo and every piece read, as text (<end> for the end of the input).
function session(d, typed, max = 65536) {
  d.typeAhead(typed);
  let echo = '';
  const pieces = [];
  for (;;) {
    echo += d.edit();
    const piece = d.read(max);
    if (piece === null) {
      return { echo, pieces };
    }
    pieces.push(piece.length === 0 ? '<end>' : decoder.decode(piece));
  }
}

test('typing echoes, editing erases on screen, and Enter sends the line', () => {
  const cases = [
    // typed, echo, reads
    ['3 5 7\r', '3 5 7\n', ['3 5 7\n']],
    ['3\r5\r', '3\n5\n', ['3\n', '5\n']],
    ['\r', '\n', ['\n']],
    ['12\x7f3\r', '12\b \b3\n', ['13\n']],
    ['1\b2\r', '1\b \b2\n', ['2\n']], // Ctrl+Backspace sends \b
    ['\x7f\x7f7\r', '7\n', ['7\n']], // nothing to erase: no echo
    ['3 5 7\x15', '3 5 7' + '\b \b'.repeat(5), []], // Ctrl+U
    ['3 55 \x17\r', '3 55 ' + '\b \b'.repeat(3) + '\n', ['3 \n']], // Ctrl+W
    ['3 55\x17\x17\r', '3 55' + '\b \b'.repeat(4) + '\n', ['\n']],
    ['\x1b[A\r', '^[[A\n', ['\x1b[A\n']], // an arrow, as a terminal shows it
    ['\x1b\x7f1\r', '^[\b \b\b \b1\n', ['1\n']], // both columns of ^[ erased
    ['-0x1F\r', '-0x1F\n', ['-0x1F\n']],
    ['3\t5\r', '3 5\n', ['3 5\n']], // a pasted tab is a blank, as a space is
    // No number has a character outside ASCII: it is typed as ?, which shows
    // where it was, and the reader refuses it as any typo.
    ['é\r', '?\n', ['?\n']],
    ['5中\x7f7\r', '5?\b \b7\n', ['57\n']], // a wide character
    ['5\u200b\x7f7\r', '5?\b \b7\n', ['57\n']], // a zero-width space
    ['5\u200b7\r', '5?7\n', ['5?7\n']],
    ['5e\u0301\x7f7\r', '5e?\b \b7\n', ['5e7\n']], // a combining accent
    // The minus signs of a document are kept, one column each, as UTF-8:
    // an answer of --treino takes them.
    ['\u22127\r', '\u22127\n', ['\u22127\n']],
    ['5\u2013\x7f7\r', '5\u2013\b \b7\n', ['57\n']],
    ['1 \u2212\x177\r', '1 \u2212\b \b7\n', ['1 7\n']], // Ctrl+W
    ['3\u00a05\r', '3?5\n', ['3?5\n']], // a non-breaking space
    ['😀\x7f4\r', '?\b \b4\n', ['4\n']], // one character, two UTF-16 units
  ];
  for (const [typed, echo, sent] of cases) {
    const d = new LineDiscipline();
    assert.deepEqual(session(d, typed), { echo, pieces: sent }, JSON.stringify(typed));
  }
});

test('Ctrl+D sends the line as it is, or on an empty line ends the input', () => {
  const d = new LineDiscipline();
  assert.deepEqual(session(d, '3 5\x04\x04'), { echo: '3 5', pieces: ['3 5', '<end>'] });
  assert.equal(d.column, 3, 'the cursor stays after the line');
});

test('a long line is read in pieces, and what follows it waits for the next read', () => {
  const d = new LineDiscipline();
  assert.equal(d.type('123456789\r4 6 10\r'), '123456789\n', 'one line at a time');
  const pieces = [];
  for (let piece; (piece = d.read(4)) !== null;) {
    pieces.push(decoder.decode(piece));
  }
  assert.deepEqual(pieces, ['1234', '5678', '9\n']);
  assert.equal(d.edit(), '4 6 10\n');
  assert.equal(decoder.decode(d.read(100)), '4 6 10\n');
  assert.equal(d.read(100), null);
});

test('the key step takes the first character typed ahead, sent or not yet edited', () => {
  const d = new LineDiscipline();
  d.type('1234\r');
  assert.equal(decoder.decode(d.read(2)), '12');
  assert.equal(d.takeTypedAhead(), 51, 'the rest of a line the program has not read whole');
  assert.equal(decoder.decode(d.read(10)), '4\n');
  const cases = [
    // typed ahead, the keys taken one after the other
    ['x4', [120, 52]],
    ['\x1b4', [27, 52]],
    ['😀a', [0x1f600, 97]], // the whole character, both UTF-16 units
    ['\x7f\r', [127, 13]], // not edited: typed at the key step, they are keys
  ];
  for (const [typed, codes] of cases) {
    const ahead = new LineDiscipline();
    ahead.typeAhead(typed);
    assert.deepEqual(
      codes.map(() => ahead.takeTypedAhead()),
      codes,
      JSON.stringify(typed),
    );
    assert.equal(ahead.takeTypedAhead(), null, JSON.stringify(typed));
  }
  d.type('\x04');
  assert.equal(d.takeTypedAhead(), 4, 'the Ctrl+D that ended the input');
  assert.equal(d.read(10), null);
});

test('the cursor follows the output as the widget moves it: wrapping waits at the row end', () => {
  const cases = [
    [0, 'a', 1],
    [5, '\n', 0],
    [5, '\r', 0],
    [3, '\t', 8],
    [8, '\t', 16],
    [78, '\t', 79],
    [79, '\t', 79],
    [80, '\t', 80],
    [0, '\b', 0],
    [4, '\b', 3],
    [79, 'a', 80],
    [80, 'a', 1],
    [80, '\b', 78],
    [7, '\x07', 7],
  ];
  for (const [from, c, to] of cases) {
    assert.equal(advance(from, c.charCodeAt(0), 80), to, JSON.stringify([from, c]));
  }
});

test("a table's field is never cut by a row's end: it starts the next row whole", () => {
  const encoder = new TextEncoder();
  const cases = [
    // columns, written, shown
    [80, '33\t377\t1\t-2178309\t1346269\n', '33\t377\t1\t-2178309\t1346269\n'],
    [40, '33\t377\t1\t-2178309\t1346269\n', `33\t377\t1\t-2178309${' '.repeat(8)}1346269\n`], // a stop at the end
    [41, '9\t39088169\t1\t-21\t13\n', `9\t39088169\t1\t-21${' '.repeat(6)}13\n`], // a field that would cross it
    [42, '9\t39088169\t1\t-21\t13\n', '9\t39088169\t1\t-21\t13\n'], // ends in the last column
    [40, '12\t9227465\t1\t89\t-55\n', '12\t9227465\t1\t89\t-55\n'], // every field within the row
    [
      49,
      'X = -701408733 + 1836311903t\tY = 433494437 - 1134903170t\n',
      `X = -701408733 + 1836311903t${' '.repeat(21)}Y = 433494437 - 1134903170t\n`,
    ],
    [20, `x\t${'y'.repeat(30)}\n`, `x\t${'y'.repeat(30)}\n`], // longer than a row: cut anyway
    [40, `${'y'.repeat(40)}\tx`, `${'y'.repeat(40)}x`], // the wrap waiting: the field starts the next row
    [40, `${'y'.repeat(50)}\tx\t`, `${'y'.repeat(50)}\tx\t`], // on the next row, as any row
  ];
  for (const [columns, written, shown] of cases) {
    const d = new LineDiscipline(columns);
    assert.equal(
      decoder.decode(d.wrote(encoder.encode(written))),
      shown,
      JSON.stringify([columns, written]),
    );
  }
});

test("a word is never cut by a row's end: it starts the next row whole, unless longer than a row", () => {
  const encoder = new TextEncoder();
  const cases = [
    // columns, written in one piece or several, shown
    [20, ['Em naturais: t de -12 a -10\n'], `Em naturais: t de${' '.repeat(3)}-12 a -10\n`],
    [20, ['Em naturais: t de -1 a -10\n'], 'Em naturais: t de -1 a -10\n'], // ends in the last column
    [
      16,
      ['1836311903*433494437 = 1'],
      '1836311903*433494437 = 1', // longer than a row: cut anyway
    ],
    [22, ['X = 1836311903*433494437'], `X = ${' '.repeat(18)}1836311903*433494437`],
    [10, ['ab cdefgh', ' ijk'], `ab cdefgh${' '}ijk`], // the blank at the row's end
    [10, ['abc ', 'defghijk'], `abc ${' '.repeat(6)}defghijk`], // a word in the next piece
    [10, ['Solução: né'], `Solução: ${' '}né`], // a letter with an accent is one column
    [12, ['Solução: não'], 'Solução: não'],
    [10, [`${'y'.repeat(10)}xy z`], `${'y'.repeat(10)}xy z`], // the wrap waiting: already on the next row
  ];
  for (const [columns, pieces, shown] of cases) {
    const d = new LineDiscipline(columns);
    const out = pieces.map((piece) => decoder.decode(d.wrote(encoder.encode(piece)))).join('');
    assert.equal(out, shown, JSON.stringify([columns, pieces]));
  }
});

test('the cursor counts a character of several bytes as one column', () => {
  const d = new LineDiscipline(80);
  d.wrote(new TextEncoder().encode('\nDIGITE O VALOR DE c\tSolução:'));
  assert.equal(d.column, 32);
  d.wrote(new TextEncoder().encode('\nNão possui solução DIOFANTINA '));
  assert.equal(d.column, 30);
});

test('the widget is laid out anew only while no line is being edited', () => {
  const d = new LineDiscipline();
  d.wrote(PROMPT);
  d.type('3 5');
  assert.equal(d.setColumns(40), false);
  assert.equal(d.columns, 80);
  d.type(' 7\r');
  assert.equal(d.setColumns(40), true);
  assert.equal(d.columns, 40);
  // A line sent in part by Ctrl+D is still on the screen until its Enter.
  assert.equal(decoder.decode(d.read(10)), '3 5 7\n');
  d.type('3\x04');
  assert.equal(decoder.decode(d.read(10)), '3');
  assert.equal(d.setColumns(20), false);
  d.type('5\r');
  assert.equal(decoder.decode(d.read(10)), '5\n');
  assert.equal(d.setColumns(20), true);
  assert.equal(d.columns, 20);
});

// ---- Against a terminal --------------------------------------------------------

test('after any typing and editing, the screen shows the line that is sent', () => {
  // Wide, zero-width and combining characters, a surrogate pair, control
  // keys, and lines longer than a row, on screens of a few sizes.
  const keys = [
    '1',
    '2',
    '-',
    'x',
    ' ',
    '\t',
    '\x1b',
    '\x01',
    '\x7f',
    '\x7f',
    '\x7f',
    '\b',
    '\x15',
    '\x17',
    'é',
    '中',
    '\u200b',
    '\u0301',
    '😀',
    '\ufeff',
    '777777777',
  ];
  const screens = [
    [80, 24],
    [20, 24],
    [16, 3],
    [41, 2],
  ];
  let seed = 12345;
  const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  for (let round = 0; round < 2000; ++round) {
    const [columns, rows] = screens[round % screens.length];
    const d = new LineDiscipline(columns, rows);
    const screen = new Screen(columns);
    const written = round % 2 === 0 ? prompt('a') : `\n${'y'.repeat(columns)}`;
    screen.write(decoder.decode(d.wrote(new TextEncoder().encode(written))));
    const [y, x] = [screen.y, screen.x];
    let typed = '';
    for (let i = random(60); i > 0; --i) {
      typed += keys[random(keys.length)];
    }
    const context = JSON.stringify({ columns, rows, written, typed });
    for (const c of typed) {
      screen.write(d.type(c));
      assert.equal(d.column, screen.x, context);
    }
    // What the line holds, as shown: one column per character, but two for
    // a control character (^[).
    const shown = d.line.replace(
      /[\x00-\x1f\x7f]/g,
      (c) => `^${String.fromCharCode((c.charCodeAt(0) + 64) % 128)}`,
    );
    const start = x >= columns && shown !== '' ? [y + 1, 0] : [y, x];
    assert.equal(screen.from(...start), shown, context);
    assert.ok(screen.blankAfterCursor(), context);
    assert.ok(screen.y - start[0] < rows, `the line stays on the screen: ${context}`);
    const line = d.line;
    screen.write(d.type('\r'));
    assert.equal(decoder.decode(d.read(65536)), `${line}\n`, context);
  }
});

test('a line is at most 4095 characters, and what fits on the screen', () => {
  const cases = [
    // columns, rows, typed: the line sent
    [80, 1000, '1'.repeat(5000), 4095],
    [80, 24, '1'.repeat(5000), 80 * 24 - 24 - 1],
    [80, 24, '\x01'.repeat(5000), Math.floor((80 * 24 - 24 - 1) / 2)],
  ];
  for (const [columns, rows, typed, length] of cases) {
    const d = new LineDiscipline(columns, rows);
    d.wrote(PROMPT);
    const echo = d.type(`${typed}\r`);
    const line = d.read(65536);
    assert.equal(line.length, length + 1, JSON.stringify([columns, rows]));
    assert.equal(line[length], 10, 'ended by its line feed');
    assert.equal(echo.length, length * (typed[0] === '\x01' ? 2 : 1) + 1);
  }
});
