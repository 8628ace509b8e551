// What must hold of the page's pure parts for any input, checked on inputs
// fast-check draws: the line discipline (typing, erasing, wrapping, pastes),
// the address (read back as it was written; any value said or taken whole),
// the rows the program lays a line out in, and the records' decoders.
//   node properties.test.js            DIOFANTINA_PROPERTY_RUNS cases each (2000)
// DIOFANTINA_RECORDS names the program that lays lines out (dump_records);
// without fast-check (web/node_modules) the test is skipped.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import {
  equationWords,
  optionsOf,
  pageOf,
  searchFor,
  worksheetOf,
  worksheetSearch,
} from '../page/address.js';
import {
  decode as decodeFigure,
  BYTES,
  TEXT_ROOM,
  TEXTS,
  WORDS,
  VERDICTS,
  SOLUTIONS,
} from '../page/figure/record.js';
import { LineDiscipline } from '../page/line_discipline.js';
import { decode as decodeSheet, KINDS } from '../page/sheet_record.js';
import { wordsOf, wrapped } from './breaks.js';
import { recordsCommand } from './records_program.js';
import { Screen } from './terminal_screen.js';

let fc;
try {
  fc = (await import('fast-check')).default;
} catch {
  console.log('no fast-check (cd web && npm ci)');
  process.exit(process.env.CI ? 1 : 77);
}

const RUNS = Number(process.env.DIOFANTINA_PROPERTY_RUNS || 2000);
const SEED = Number(process.env.DIOFANTINA_PROPERTY_SEED || Date.now() % 2 ** 31);
console.log(`${RUNS} cases each, seed ${SEED}`);
const settings = { numRuns: RUNS, seed: SEED };
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// ---- The line discipline -------------------------------------------------------

// Keys a person types or pastes: digits, signs, blanks, the editing keys,
// control characters, letters outside ASCII, the two minus signs kept.
const KEY = fc.constantFrom(
  ...'0123456789 -+x',
  '\t',
  '\x7f',
  '\b',
  '\x15',
  '\x17',
  '\x1b',
  '\x01',
  'é',
  '中',
  '\u0301',
  '😀',
  '\u2212',
  '\u2013',
);
const SCREEN = fc.record({
  columns: fc.integer({ min: 8, max: 100 }),
  rows: fc.integer({ min: 2, max: 30 }),
});

// What the line shows of what it holds: a control character as ^X.
const caret = (line) =>
  line.replace(/[\x00-\x1f\x7f]/g, (c) => `^${String.fromCharCode((c.charCodeAt(0) + 64) % 128)}`);

test('the line discipline: what the screen shows of a line is what is sent, whatever is typed', () => {
  fc.assert(
    fc.property(
      SCREEN,
      fc.array(KEY, { maxLength: 300, size: 'max' }),
      fc.nat(79),
      ({ columns, rows }, keys, before) => {
        const d = new LineDiscipline(columns, rows);
        const screen = new Screen(columns);
        screen.write(decoder.decode(d.wrote(encoder.encode('y'.repeat(before % columns)))));
        const [y, x] = [screen.y, screen.x];
        for (const key of keys) {
          screen.write(d.type(key));
          assert.equal(d.column, screen.x);
        }
        const shown = caret(d.line);
        const start = x >= columns && shown !== '' ? [y + 1, 0] : [y, x];
        assert.equal(screen.from(...start), shown);
        assert.ok(screen.blankAfterCursor());
        assert.ok(screen.y - start[0] < rows, 'the line stays on the screen');
        const line = d.line;
        screen.write(d.type('\r'));
        assert.equal(decoder.decode(d.read(65536)), `${line}\n`);
      },
    ),
    settings,
  );
});

test('the line discipline: a paste cut anywhere types what it types whole', () => {
  fc.assert(
    fc.property(
      SCREEN,
      fc.array(fc.oneof(KEY, fc.constant('\r')), { maxLength: 200, size: 'max' }),
      fc.array(fc.nat(200), { maxLength: 6 }),
      ({ columns, rows }, keys, cuts) => {
        const text = keys.join('');
        const run = (pieces) => {
          const d = new LineDiscipline(columns, rows);
          let echo = '';
          const lines = [];
          for (const piece of pieces) {
            d.typeAhead(piece);
            for (;;) {
              echo += d.edit();
              const sent = d.read(65536);
              if (sent === null) {
                break;
              }
              lines.push(decoder.decode(sent));
            }
          }
          return { echo, lines, line: d.line };
        };
        // Cut between characters (a surrogate pair stays whole).
        const characters = [...text];
        const at = [...new Set(cuts.map((c) => c % (characters.length + 1)))].sort((p, q) => p - q);
        const pieces = [0, ...at, characters.length]
          .slice(1)
          .map((end, i, ends) => characters.slice(i === 0 ? 0 : ends[i - 1], end).join(''));
        assert.deepEqual(run(pieces), run([text]));
      },
    ),
    settings,
  );
});

// The program's words: numbers, terms, products, words with accents, a
// clause's end; and the blanks between them.
const WORD = fc.oneof(
  fc.integer({ min: -2147483648, max: 2147483647 }).map(String),
  fc.bigInt({ min: -(2n ** 62n), max: 2n ** 62n }).map(String),
  fc.constantFrom(
    '16X',
    '23Y',
    '5t',
    '-3t',
    '3*2',
    '5*(-1)',
    '30/1',
    'mdc',
    '<-',
    'solução',
    'não',
  ),
  fc.constantFrom('=', '+', '-', '*', '>=', '(X,', 'Y)', '(5,', '-3)', 'e', 'é', 'X', 'Y', 'd'),
  fc.stringMatching(/^[a-z]{1,12}[,;:.]?$/),
);
const BLANK = fc.constantFrom(' ', ' ', ' ', ' ', '  ', '\t', '\t\t');
const LINE = fc
  .array(fc.tuple(WORD, BLANK), { minLength: 1, maxLength: 30, size: 'max' })
  .map((parts) =>
    parts
      .map(([w, b]) => w + b)
      .join('')
      .trimEnd(),
  );

test("the line discipline: a word or a table's field is never cut by a row's end unless longer than a row", () => {
  fc.assert(
    fc.property(
      fc.integer({ min: 8, max: 100 }),
      fc.array(fc.oneof(LINE, fc.constant('')), { minLength: 1, maxLength: 4 }),
      (columns, lines) => {
        const text = lines.join('\n');
        const d = new LineDiscipline(columns, 24);
        const shown = decoder.decode(d.wrote(encoder.encode(text)));
        // Only blanks were added (or a tab shown as them), where a row ends.
        assert.equal(shown.replace(/[ \t]/g, ''), text.replace(/[ \t]/g, ''));
        const screen = new Screen(columns);
        screen.write(shown.replace(/[^\x20-\x7e\t\n]/g, '?'));
        const screenWords = screen.cells.flatMap((row) =>
          Array.from(row, (c) => c ?? ' ')
            .join('')
            .split(' ')
            .filter((w) => w !== ''),
        );
        const words = text
          .replace(/[^\x20-\x7e\t\n]/g, '?')
          .split(/[ \t\n]+/)
          .filter((w) => w !== '');
        if (words.every((w) => w.length <= columns)) {
          assert.deepEqual(screenWords, words);
        }
      },
    ),
    settings,
  );
});

// ---- The address ---------------------------------------------------------------

const OPTIONS = fc.record({
  passos: fc.boolean(),
  geral: fc.boolean(),
  naturais: fc.boolean(),
  explicar: fc.boolean(),
});
const INT32 = fc.integer({ min: -2147483648, max: 2147483647 });
const EQUATION = fc.tuple(INT32, INT32, INT32).map((abc) => abc.join(' '));
const SEED64 = fc.bigInt({ min: 0n, max: 2n ** 64n - 1n }).map(String);

test('the address: reading what the page writes gives back its state', () => {
  fc.assert(
    fc.property(
      OPTIONS,
      fc.oneof(
        fc.record({ seed: SEED64 }),
        fc.record({ equations: fc.array(EQUATION, { minLength: 1, maxLength: 5 }) }),
        fc.record({ typed: fc.array(EQUATION, { maxLength: 5 }) }),
      ),
      (options, asked) => {
        const search = searchFor(
          options,
          asked.seed ?? null,
          asked.equations ?? null,
          asked.typed ?? [],
        );
        const read = pageOf(search);
        assert.equal(read.error, null, search);
        assert.deepEqual(read.options, { ...options }, search);
        const round =
          asked.seed !== undefined
            ? { seed: asked.seed }
            : asked.equations
              ? { equations: asked.equations }
              : null;
        assert.deepEqual(read.round, round, search);
        assert.deepEqual(read.typed, asked.typed ?? [], search);
      },
    ),
    settings,
  );
  fc.assert(
    fc.property(
      fc.integer({ min: 1, max: 100 }),
      SEED64,
      fc.integer({ min: 1, max: 40 }),
      OPTIONS,
      (count, seed, versions, options) => {
        const search = worksheetSearch(count, seed, options, versions);
        const { passos, naturais, explicar } = options;
        assert.deepEqual(
          worksheetOf(search),
          { count, seed, versions, options: { passos, naturais, explicar } },
          search,
        );
      },
    ),
    settings,
  );
});

// What a value of the address is, by the tests' own reading of its rule.
const seedOracle = (text) =>
  /^[0-9]{1,20}$/.test(text) && BigInt(text) < 2n ** 64n ? BigInt(text).toString() : null;
function equationOracle(text) {
  const parts = text.split(',');
  if (parts.length !== 3 || !parts.every((p) => /^-?[0-9]+$/.test(p))) {
    return null;
  }
  const values = parts.map(BigInt);
  return values.every((v) => v >= -(2n ** 31n) && v < 2n ** 31n) ? values.join(' ') : null;
}

// Values as links carry them: digits and signs mostly, and anything else.
const VALUE = fc.oneof(
  fc.stringMatching(/^-?[0-9]{0,22}$/),
  fc.stringMatching(/^-?0*[0-9]{1,11},-?[0-9]{1,11},-?0*[0-9]{1,11}$/),
  fc.string({ unit: 'binary', maxLength: 60 }),
  fc.string({ unit: fc.constantFrom(...'0123456789,-+. e<>&"\'x'), maxLength: 30 }),
);

test('the address: any value is taken whole or said, never replaced by another', () => {
  fc.assert(
    fc.property(VALUE, (value) => {
      const seedRead = pageOf(`?treino&semente=${encodeURIComponent(value)}`);
      const seed = seedOracle(value);
      if (seed === null) {
        assert.equal(seedRead.round, null);
        assert.ok(
          seedRead.error.startsWith(`Endereço inválido: semente=${value.slice(0, 40)}`),
          seedRead.error,
        );
      } else {
        assert.deepEqual([seedRead.round, seedRead.error], [{ seed }, null]);
      }
      const words = equationOracle(value);
      assert.equal(equationWords(value), words);
      const typed = pageOf(`?equacao=3,5,30&equacao=${encodeURIComponent(value)}`);
      if (words === null) {
        assert.deepEqual(typed.typed, []);
        assert.ok(
          typed.error.startsWith(`Endereço inválido: equacao=${value.slice(0, 40)}`),
          typed.error,
        );
      } else {
        assert.deepEqual(typed.typed, ['3 5 30', words]);
      }
    }),
    settings,
  );
  // Whatever the address, reading it throws nothing and gives the toggles.
  fc.assert(
    fc.property(fc.string({ maxLength: 200 }), (search) => {
      const read = pageOf(search);
      assert.deepEqual(read.options, optionsOf(search));
      assert.ok(read.error === null || read.error.startsWith('Endereço inválido: '));
    }),
    settings,
  );
});

// ---- The rows of a line ----------------------------------------------------------

// The columns a row takes: a letter one, a tab to the next multiple of 8.
function columnsOf(row) {
  let column = 0;
  for (const c of row) {
    column = c === '\t' ? (Math.floor(column / 8) + 1) * 8 : column + 1;
  }
  return column;
}

// The rows the program lays each line out in, through dump_records --rows.
function programRows(cases) {
  const input = cases.map(([columns, line]) => `${columns} ${line}\n`).join('');
  const [command, args] = recordsCommand(['--rows']);
  const done = spawnSync(command, args, { input, maxBuffer: 1 << 30 });
  assert.equal(done.status, 0, String(done.stderr));
  return done.stdout
    .toString('utf8')
    .split('\n')
    .slice(0, -1)
    .map((rows) => rows.split('\x1e').slice(0, -1));
}

const OPERATOR_END = /[=+\-*/<>(]$/;

test(
  'the rows of a line: by the rule of where a line breaks, each row fitting, nothing lost',
  { skip: !process.env.DIOFANTINA_RECORDS },
  () => {
    // Drawn here, laid out by the program in one batch (a run of it per case
    // would take minutes), checked case by case.
    const cases = fc.sample(fc.tuple(fc.integer({ min: 8, max: 100 }), LINE), {
      numRuns: RUNS,
      seed: SEED,
    });
    const laid = [];
    for (let at = 0; at < cases.length; at += 100000) {
      laid.push(...programRows(cases.slice(at, at + 100000)));
    }
    assert.equal(laid.length, cases.length);
    for (const [i, [columns, line]] of cases.entries()) {
      const rows = laid[i];
      const name = JSON.stringify({ columns, line, rows });
      // The rule, as the tests state it apart from the program.
      assert.deepEqual(rows, wrapped(line, columns), name);
      for (const row of rows) {
        assert.ok(columnsOf(row) <= columns, `a row fits: ${name}`);
        assert.ok(!/^[ \t]|[ \t]$/.test(row), `no blank at a row's ends: ${name}`);
      }
      assert.equal(
        rows.join('').replace(/[ \t]/g, ''),
        line.replace(/[ \t]/g, ''),
        `nothing lost: ${name}`,
      );
      // Where nothing glued is longer than a row, no row ends wanting more:
      // each row after the first begins with a word that may begin one.
      // (A row that ends at a tab ends a table's field, whole.)
      const words = wordsOf(line);
      const glued = [];
      for (const w of words) {
        if (glued.length > 0 && w.gap === 0) {
          glued[glued.length - 1] += ` ${w.text}`;
        } else {
          glued.push(w.text);
        }
      }
      if (glued.every((unit) => [...unit].length <= columns)) {
        let next = 0; // the index of the first word of the row after
        for (const row of rows.slice(0, -1)) {
          next += row.split(/[ \t]+/).length;
          if (words[next].tabs === 0) {
            assert.doesNotMatch(row, OPERATOR_END, `a row ends wanting more: ${name}`);
          }
        }
        let first = 0; // the index of the row's first word
        for (const row of rows) {
          assert.ok(first === 0 || words[first].gap !== 0, `a break where none may be: ${name}`);
          first += row.split(/[ \t]+/).length;
        }
      }
    }
  },
);

// ---- The records -----------------------------------------------------------------

// The figure's record in bytes as its layout says (web/figure_record.h):
// the signed 64-bit words, little-endian, then each text in its room.
function figureBytes(words, texts) {
  const bytes = new Uint8Array(BYTES);
  const view = new DataView(bytes.buffer);
  WORDS.forEach((name, i) => view.setBigInt64(8 * i, words[name], true));
  TEXTS.forEach((name, i) => bytes.set(texts[name], 8 * WORDS.length + TEXT_ROOM * i));
  return bytes;
}

const INT64 = fc.bigInt({ min: -(2n ** 63n), max: 2n ** 63n - 1n });
const TEXT = fc
  .string({ unit: 'grapheme', maxLength: 40 })
  .filter((t) => encoder.encode(t).length <= TEXT_ROOM);

test("the records' decoders give back what was written", () => {
  fc.assert(
    fc.property(
      fc.record(Object.fromEntries(WORDS.map((name) => [name, INT64]))),
      fc.nat(VERDICTS.length - 1),
      fc.nat(SOLUTIONS.length - 1),
      fc.array(fc.boolean(), { minLength: 4, maxLength: 4 }),
      fc.record(Object.fromEntries(TEXTS.map((name) => [name, TEXT]))),
      (words, verdict, solution, flags, texts) => {
        const encoded = Object.fromEntries(
          TEXTS.map((name) => [name, encoder.encode(texts[name])]),
        );
        const all = {
          ...words,
          verdict: BigInt(verdict),
          solution: BigInt(solution),
          naturalsEmpty: BigInt(flags[0]),
          naturalsHasLow: BigInt(flags[1]),
          naturalsHasHigh: BigInt(flags[2]),
          naturalsListed: BigInt(flags[3]),
          ...Object.fromEntries(TEXTS.map((name) => [`${name}Size`, BigInt(encoded[name].length)])),
        };
        const e = decodeFigure(figureBytes(all, encoded));
        assert.equal(e.verdict, VERDICTS[verdict]);
        assert.equal(e.kind, SOLUTIONS[solution]);
        for (const name of ['a', 'b', 'c', 'd', 'x', 'y', 'x0', 'xt', 'y0', 'yt']) {
          assert.equal(e[name], words[name]);
        }
        assert.deepEqual(e.naturals, {
          empty: flags[0],
          low: flags[1] ? words.naturalsLow : null,
          high: flags[2] ? words.naturalsHigh : null,
          listed: flags[3],
        });
        for (const name of TEXTS) {
          assert.equal(e[name], texts[name]);
        }
      },
    ),
    settings,
  );

  // The worksheet's: entries of a kind letter, their text and a NUL.
  const letter = Object.fromEntries(Object.entries(KINDS).map(([k, v]) => [v, k]));
  const ENTRY = fc.string({ unit: 'grapheme', maxLength: 30 }).filter((t) => !t.includes('\0'));
  const SHEET = fc.record({
    version: ENTRY,
    title: ENTRY,
    task: ENTRY,
    exercises: fc.array(ENTRY, { maxLength: 5 }),
    keyTitle: ENTRY,
    key: fc.array(fc.array(ENTRY, { minLength: 1, maxLength: 3 }), { maxLength: 5 }),
    code: ENTRY,
  });
  fc.assert(
    fc.property(fc.array(SHEET, { minLength: 1, maxLength: 4 }), (sheets) => {
      const entry = (kind, text) => `${letter[kind]}${text}\0`;
      const text = sheets
        .map(
          (s) =>
            entry('version', s.version) +
            entry('title', s.title) +
            entry('task', s.task) +
            s.exercises.map((e) => entry('exercise', e)).join('') +
            entry('keyTitle', s.keyTitle) +
            s.key
              .map(
                ([first, ...more]) =>
                  entry('key', first) + more.map((m) => entry('keyMore', m)).join(''),
              )
              .join('') +
            entry('code', s.code),
        )
        .join('');
      assert.deepEqual(
        decodeSheet(encoder.encode(text)),
        sheets.map((sheet) => ({ ...sheet })),
      );
    }),
    settings,
  );
});
