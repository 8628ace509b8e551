// The figure explored by keyboard (page/figure/explore.js), for equations
// solved by the tests themselves (solved.js): each point said is a solution
// in exact integers, the keys move it as they say, Home and End find the
// natural solutions' ends or say why not, and the table is the points in view.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { isFigureKey, moved, pointSaid, tableRows } from '../page/figure/explore.js';
import { plot } from '../page/figure/plot.js';
import { solved } from './solved.js';

// X, Y and whether natural, as a point said gives them.
function read(said) {
  const match = /^t = (-?\d+): X = (-?\d+), Y = (-?\d+), (natural|não natural)/.exec(said);
  assert.ok(match, said);
  return {
    t: BigInt(match[1]),
    x: BigInt(match[2]),
    y: BigInt(match[3]),
    natural: match[4] === 'natural',
  };
}

const INT32_MIN = -(2n ** 31n);
const INT32_MAX = 2n ** 31n - 1n;

// Families of every kind of natural solutions: a few, one, none, endless;
// and int32's ends, where X and Y pass 2^53 and 2^62.
const FAMILIES = [
  [62n, 11n, 788n],
  [3n, 5n, 30n],
  [4n, 6n, 10n],
  [3n, 5n, 7n],
  [3n, -5n, 7n],
  [-3n, -5n, 7n],
  [0n, 5n, 15n],
  [7n, 0n, -14n],
  [INT32_MAX, INT32_MAX - 1n, INT32_MAX],
  [INT32_MIN, INT32_MAX, INT32_MIN],
  [1134903170n, 1836311903n, INT32_MAX],
  [INT32_MAX, 1n, INT32_MIN],
];

test('the arrows and Page Up and Page Down move the marked point by 1 and by 10, each a solution', () => {
  const steps = [
    ['ArrowRight', 1n],
    ['ArrowUp', 1n],
    ['ArrowLeft', -1n],
    ['ArrowDown', -1n],
    ['PageUp', 10n],
    ['PageDown', -10n],
  ];
  for (const [a, b, c] of FAMILIES) {
    const e = solved(a, b, c, { geral: true });
    for (const from of [null, 0n, -7n, 3n * 10n ** 18n]) {
      for (const [key, step] of steps) {
        const { t, said } = moved(e, from, key, 'nunca');
        assert.equal(t, (from ?? 0n) + step, `${a} ${b} ${c} ${key}`);
        const point = read(said);
        assert.equal(point.t, t);
        assert.equal(a * point.x + b * point.y, c, `a solution: ${said}`);
        assert.equal(point.natural, point.x >= 0n && point.y >= 0n, said);
      }
    }
    // One step apart, X growing (Y where b is 0).
    const [p, q] = [read(pointSaid(e, 0n)), read(pointSaid(e, 1n))];
    assert.equal(a * (q.x - p.x) + b * (q.y - p.y), 0n);
    assert.ok(q.x > p.x || (b === 0n && q.y > p.y), `${a} ${b} ${c}`);
  }
});

test('Home and End go to the first and the last natural solution, or stay and say why', () => {
  for (const [a, b, c] of FAMILIES) {
    const e = solved(a, b, c, { geral: true });
    const natural = (t) => read(pointSaid(e, t)).natural;
    const home = moved(e, 5n, 'Home', 'nunca');
    const end = moved(e, 5n, 'End', 'nunca');
    const name = `${a} ${b} ${c}`;
    if (e.naturals.empty) {
      assert.equal(home.t, 5n, name);
      assert.match(home.said, /; nenhuma solução natural$/, name);
      assert.equal(natural(-1n) || natural(0n) || natural(1n), false, name);
    } else if (e.naturals.low === null || e.naturals.high === null) {
      assert.deepEqual([home.t, end.t], [5n, 5n], name);
      assert.match(end.said, /; infinitas soluções naturais$/, name);
    } else {
      // Natural at both ends, and not one past them.
      assert.ok(natural(home.t) && natural(end.t), name);
      assert.equal(natural(home.t - 1n) || natural(end.t + 1n), false, name);
      assert.equal(read(home.said).t, home.t);
    }
  }
  // 3X + 5Y = 7: finitely many candidates, none natural.
  assert.equal(solved(3n, 5n, 7n, { geral: true }).naturals.empty, true);
  // 3X - 5Y = 7 has endless natural solutions.
  assert.equal(solved(3n, -5n, 7n, { geral: true }).naturals.high, null);
});

test('with no family to move along, a key says the verdict and marks nothing', () => {
  for (const [a, b, c] of [
    [4n, 6n, 7n],
    [0n, 0n, 0n],
    [0n, 0n, 5n],
  ]) {
    const e = solved(a, b, c, { geral: true });
    for (const key of ['ArrowRight', 'Home', 'End', 'PageDown']) {
      assert.deepEqual(moved(e, null, key, 'o veredito'), { t: null, said: 'o veredito' });
    }
  }
  assert.deepEqual(
    ['ArrowLeft', 'PageUp', 'Home', 'End', 'Enter', 'a', 'Tab', 'Escape'].map(isFigureKey),
    [true, true, true, true, false, false, false, false],
  );
});

test('the table has a row for each point in view: its t, X, Y and whether natural', () => {
  for (const [a, b, c] of [...FAMILIES, [0n, 0n, 0n]]) {
    const e = solved(a, b, c, { geral: true });
    for (const p of [
      plot(e),
      ...(e.kind === 'family' ? [plot(e, { around: 10n ** 15n, span: 4 })] : []),
    ]) {
      const rows = tableRows(p.markers);
      assert.equal(rows.length, p.markers.length);
      for (const [t, x, y, natural] of rows) {
        assert.equal(a * BigInt(x) + b * BigInt(y), c, `${a} ${b} ${c}: ${x}, ${y}`);
        assert.equal(natural, BigInt(x) >= 0n && BigInt(y) >= 0n ? 'sim' : 'não');
        if (e.kind === 'family') {
          assert.deepEqual(read(pointSaid(e, BigInt(t))), {
            t: BigInt(t),
            x: BigInt(x),
            y: BigInt(y),
            natural: natural === 'sim',
          });
        } else {
          assert.equal(t, '–');
        }
      }
    }
  }
  // The view around a point far out holds it.
  const e = solved(62n, 11n, 788n, { geral: true });
  const far = plot(e, { around: 10n ** 15n, span: 2 });
  assert.ok(far.markers.some((m) => m.t === 10n ** 15n));
});
