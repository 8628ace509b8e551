// The figure's record as the program fills it (web/figure_record.cpp, run by
// the dump_records program whose path DIOFANTINA_RECORDS gives) and as the
// page decodes it (page/figure/record.js): every word and text where the
// other side puts it, for every kind of verdict, every option and numbers
// at the ends of their range.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { BYTES, decode } from '../page/figure/record.js';
import { CLOSE, OPEN, decode as decodeSheet, plain } from '../page/sheet_record.js';
import { recordsCommand } from './records_program.js';
import { solved } from './solved.js';

const dump = process.env.DIOFANTINA_RECORDS;

// The records the program fills for `equations` judged with `flags`.
function records(flags, equations) {
  const args = [...flags, ...equations.flat().map(String)];
  const [command, commandArgs] = recordsCommand(args);
  const lines = execFileSync(command, commandArgs, { encoding: 'utf8' }).trim().split('\n');
  return lines.map((line) => Uint8Array.from(Buffer.from(line, 'hex')));
}

const EQUATIONS = [
  [3, 5, 30],
  [4, 6, 10],
  [4, 6, 7],
  [-2, 4, 6],
  [-2, 4, 3],
  [5, 0, 10],
  [5, 0, 3],
  [0, -5, 10],
  [0, 0, 0],
  [0, 0, 5],
  [1, 1, 1000],
  [-1, 1, -7],
  [1134903170, 1836311903, 1],
  [-2147483648, -2147483648, -2147483648],
  [-2147483648, 2147483647, 2147483647],
  [3, 2147483647, -2147483647],
];

test('every record the program fills decodes to the equation judged', { skip: !dump }, () => {
  const options = [{}, { passos: true }, { geral: true }, { naturais: true }];
  for (const o of options) {
    const flags = Object.keys(o).map((name) => `-${name[0]}`);
    const got = records(flags, EQUATIONS);
    assert.equal(got.length, EQUATIONS.length, flags.join(' '));
    for (const [i, [a, b, c]] of EQUATIONS.entries()) {
      assert.equal(got[i].length, BYTES, 'the record is as long on both sides');
      const e = decode(got[i]);
      const expected = solved(a, b, c, o);
      // Words that mean nothing for the kind (a family's with none) are 0.
      assert.deepEqual(e, expected, `${a} ${b} ${c} ${flags.join(' ')}`);
    }
  }
});

test('numbers past 2^53 and the longest texts, whole', { skip: !dump }, () => {
  const [record] = records(['-g'], [[-2147483648, 2147483647, -2147483648]]);
  const e = decode(record);
  // Euclid's pair for 2^31 and 2^31 - 1 is (1, -1); x = -1 for a < 0; both
  // times c / d = -2^31. The simplest form starts from 2^31 mod (2^31 - 1).
  assert.deepEqual([e.x, e.y], [2147483648n, 2147483648n]);
  assert.deepEqual([e.x0, e.xt, e.y0, e.yt], [1n, 2147483647n, 0n, 2147483648n]);
  assert.equal(e.equation, '-2147483648X + 2147483647Y = -2147483648');
  assert.equal(e.complete, 'X = 1 + 2147483647t\tY = 2147483648t');
  const [far] = records(['-g'], [[3, 2147483647, -2147483647]]);
  assert.equal(decode(far).x, -2147483647n * -715827882n);
});

// The worksheet's record (web/sheet_record.cpp, page/sheet_record.js): the
// sheet's parts, each where the page looks for it, marked by the rule of
// where a line breaks, and read back as the console writes them.
function sheets(args) {
  const [command, commandArgs] = recordsCommand(args);
  const hex = execFileSync(command, commandArgs, { encoding: 'utf8' }).trim();
  return decodeSheet(Uint8Array.from(Buffer.from(hex, 'hex')));
}
// The sheet alone of a record without versions.
function sheet(args) {
  const versions = sheets(args);
  assert.equal(versions.length, 1);
  assert.equal(versions[0].version, '');
  return versions[0];
}

test("the worksheet's record holds its parts, marked, with accents", { skip: !dump }, () => {
  const five = sheet(['--lista', '5', '--semente', '7', '-n']);
  assert.equal(five.title, 'Lista de 5 exercícios');
  assert.equal(
    plain(five.task),
    'Resolva em inteiros cada equação: dê uma solução e o passo até a seguinte, ou mostre que ' +
      'não há solução; e diga quantas soluções são naturais (X >= 0 e Y >= 0).',
  );
  assert.deepEqual(five.exercises.map(plain), [
    '16X + 23Y = 97',
    '40X + 92Y = 689',
    '29X + 22Y = 271',
    '43X - 98Y = -87',
    '19X + 61Y = 0',
  ]);
  assert.equal(five.keyTitle, 'Gabarito');
  assert.equal(five.key.length, 5);
  assert.deepEqual(five.key[1].map(plain), [
    'Não possui solução DIOFANTINA',
    'Todo c >= 792 múltiplo de 4 tem solução natural; o maior múltiplo de 4 sem nenhuma é ' +
      '788 = 40*92/4 - 40 - 92',
  ]);
  const [o, c] = [OPEN, CLOSE];
  assert.equal(
    five.key[0][0],
    `${o}X ${o}${o}=\u00a019${c} ${o}+\u00a023t${c}${c}${c}\t${o}Y ${o}${o}=\u00a0-9${c} ${o}-\u00a016t${c}${c}${c}`,
  );
  assert.equal(five.code, 'lista 5, semente 7, -n');

  const one = sheet(['--lista', '1', '--semente', '7', '-p', '-e']);
  assert.equal(one.title, 'Lista de 1 exercício');
  assert.equal(one.code, 'lista 1, semente 7, -p, -e');
  assert.equal(plain(one.key[0][1]), 'Euclides estendido, em cada linha r = 16*u + 23*v:');
  assert.equal(plain(one.key[0][2]), 'linha\tr\tq\tu\tv');
  // An empty cell is a tab more, as the console prints it.
  assert.equal(plain(one.key[0][3]), '0\t16\t\t1\t0');
  // Every mark opens and closes in turn, and nothing else is a control.
  for (const text of [one.task, ...one.exercises, ...one.key.flat()]) {
    let depth = 0;
    for (const c of text) {
      depth += c === OPEN ? 1 : c === CLOSE ? -1 : 0;
      assert.ok(depth >= 0, text);
    }
    assert.equal(depth, 0, text);
    assert.doesNotMatch(plain(text), /[\u0000-\u0008\u000a-\u001f]/, text);
  }
});

test("a record of versions holds each version's parts, in turn", { skip: !dump }, () => {
  const versions = sheets(['--lista', '3', '--semente', '7', '--versoes', '3', '-e']);
  assert.deepEqual(
    versions.map((v) => [v.version, v.title, v.keyTitle, v.code]),
    [1, 2, 3].map((n) => [
      `Versão ${n}`,
      'Lista de 3 exercícios',
      `Gabarito, versão ${n}`,
      `lista 3, semente 7, versão ${n}, -e`,
    ]),
  );
  assert.deepEqual(versions[0].exercises, sheet(['--lista', '3', '--semente', '7']).exercises);
  assert.deepEqual(versions[1].exercises.map(plain), [
    '95X + 6Y = 554',
    '32X + 16Y = 759',
    '98X + 45Y = 536',
  ]);
  for (const v of versions) {
    assert.equal(v.key.length, 3);
    assert.ok(
      v.key.every((lines) => lines.length > 1),
      'each key with its sentences',
    );
  }
  assert.throws(() => decodeSheet(new TextEncoder().encode('Eolá\0')), /out of place/);
});
