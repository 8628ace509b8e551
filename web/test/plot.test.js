// The figure's geometry and words (page/figure/plot.js), for equations
// solved here on their own (solved.js): every marker a solution where the
// ticks say it is, the window the one that shows what matters, and the
// texts.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PLOT } from '../page/figure/metrics.js';
import { plot } from '../page/figure/plot.js';
import { solved } from './solved.js';

const equation = solved;

// ---- What every figure must be ---------------------------------------------

const RADIUS = 4.5;
const LINE = (x) => `(${x.x}, ${x.y})`;

// "-1,5·10⁹" is -1500000000; "12" is 12.
function valueOf(label) {
  const [mantissa, power] = label.split('·10');
  if (power === undefined) {
    return BigInt(label);
  }
  const exponent = Number([...power].map((ch) => '⁰¹²³⁴⁵⁶⁷⁸⁹'.indexOf(ch)).join(''));
  const [whole, fraction = ''] = mantissa.split(',');
  return BigInt(whole + fraction) * 10n ** BigInt(exponent - fraction.length);
}

// The value each tick names, and where: two ticks give the axis's scale.
function scaleOf(ticks) {
  assert.ok(ticks.length >= 2, 'two ticks at least');
  const [p, q] = ticks;
  return { at: p.at, value: p.value, perUnit: (q.at - p.at) / Number(q.value - p.value) };
}

// Checks what the figure of `e` shows, whatever the equation: markers that
// are solutions, drawn where the ticks put them, consecutive members one
// step apart, the line through them, and short, separate tick labels.
function assertSound(e, p) {
  const name = `${e.a} ${e.b} ${e.c}`;
  const x = scaleOf(p.xAxis.ticks);
  const y = scaleOf(p.yAxis.ticks);
  assert.ok(Math.abs(x.perUnit - y.perUnit) < 1e-9 * x.perUnit, `one scale for both axes: ${name}`);
  for (const axis of [p.xAxis, p.yAxis]) {
    // A label is the tick's value, or its value less the base the axis names.
    const base =
      axis.name.length === 1 ? 0n : BigInt(axis.name.slice(4)) * (axis.name[2] === '+' ? -1n : 1n);
    for (const [i, tick] of axis.ticks.entries()) {
      assert.equal(
        valueOf(tick.label),
        tick.value - base,
        `label ${tick.label} of ${tick.value}: ${name}`,
      );
      assert.ok(tick.label.length <= 8, `a short label ${tick.label}: ${name}`);
      assert.ok(
        tick.at >= 0 && tick.at <= Math.max(PLOT.right - PLOT.left, PLOT.bottom - PLOT.top) + 1e-9,
        name,
      );
      if (i > 0) {
        const gap = tick.at - axis.ticks[i - 1].at;
        const needs =
          axis === p.xAxis ? (tick.label.length + axis.ticks[i - 1].label.length) * 3.2 : 12;
        assert.ok(gap >= needs, `labels apart: ${axis.ticks[i - 1].label}, ${tick.label}: ${name}`);
      }
    }
  }
  const where = (m) => ({
    x: PLOT.left + x.at + Number(m.x - x.value) * x.perUnit,
    y: PLOT.bottom - (y.at + Number(m.y - y.value) * y.perUnit),
  });
  for (const m of p.markers) {
    assert.equal(e.a * m.x + e.b * m.y, e.c, `${LINE(m)} solves ${name}`);
    assert.equal(m.natural, m.x >= 0n && m.y >= 0n, `${LINE(m)} natural: ${name}`);
    const at = where(m);
    assert.ok(
      Math.abs(at.x - m.px) < 0.01 && Math.abs(at.y - m.py) < 0.01,
      `${LINE(m)} where the ticks say: ${name}`,
    );
    assert.ok(
      m.px >= PLOT.left + RADIUS &&
        m.px <= PLOT.right - RADIUS &&
        m.py >= PLOT.top + RADIUS &&
        m.py <= PLOT.bottom - RADIUS,
      `${LINE(m)} whole in the plot: ${name}`,
    );
  }
  if (e.kind === 'family') {
    assert.ok(p.markers.length >= 3, `three solutions at least: ${name}`);
    for (let i = 1; i < p.markers.length; ++i) {
      const [m, n] = [p.markers[i - 1], p.markers[i]];
      assert.equal(n.t, m.t + 1n, name);
      assert.deepEqual([n.x - m.x, n.y - m.y], [e.xt, e.yt], `one step apart: ${name}`);
    }
    // The line goes through every marker, from edge to edge of the plot.
    const [u, v] = p.line;
    for (const m of p.markers) {
      const cross = (v.x - u.x) * (m.py - u.y) - (v.y - u.y) * (m.px - u.x);
      assert.ok(
        Math.abs(cross) / Math.hypot(v.x - u.x, v.y - u.y) < 0.01,
        `the line through ${LINE(m)}: ${name}`,
      );
    }
    const onEdge = (q) =>
      [q.x - PLOT.left, PLOT.right - q.x, q.y - PLOT.top, PLOT.bottom - q.y].some(
        (d) => Math.abs(d) < 1e-6,
      );
    assert.ok(onEdge(u) && onEdge(v), `across the plot: ${name}`);
    assert.equal(p.particular, p.markers.find((m) => m.t === 0n) ?? null);
    assert.equal(p.step.to.t, p.step.from.t + 1n, name);
    if (p.particular && p.markers.some((m) => m.t === 1n)) {
      assert.equal(p.step.from.t, 0n, `the step from t = 0: ${name}`);
    }
    assert.equal(p.step.label, `(${e.xt}, ${e.yt})`);
  }
}

const natural = (p) => p.markers.filter((m) => m.natural).map(LINE);

test('3X + 5Y = 30: the natural solutions in view, named in the title', () => {
  const e = equation(3, 5, 30, { geral: true });
  const p = plot(e);
  assertSound(e, p);
  assert.deepEqual(natural(p), ['(0, 6)', '(5, 3)', '(10, 0)']);
  assert.equal(p.title, 'Reta 3X + 5Y = 30; soluções naturais: (0, 6), (5, 3), (10, 0)');
  assert.match(p.description, /X = 5t, Y = 6 - 3t/);
  assert.match(p.caption.join(' '), /Naturais \(X ≥ 0 e Y ≥ 0\): \(0, 6\), \(5, 3\), \(10, 0\)\./);
  assert.equal(
    p.caption.some((line) => /--geral/.test(line)),
    false,
  );
});

test('large and signed coefficients, and solutions past 2^53, are shown exactly', () => {
  const cases = [
    [1134903170, 1836311903, 1],
    [-3, 5, 7],
    [2147483647, -1, 5],
    [3, 5, 2147483647], // X0 near 2^32, steps of 5: the ticks count from a base
    [3, 2147483647, 2147483647], // one natural solution, (0, 1); X0 near -1.5 * 10^18
    [3, 2147483647, -2147483647], // none: X0 near 1.5 * 10^18 in view
    [-2147483648, -2147483648, -2147483648],
    [-2147483648, 2147483647, 2147483647],
    [2147483647, 2147483646, -2147483648],
    [1, 1, 1000],
    [7, 11, 1000],
  ];
  for (const [a, b, c] of cases) {
    const e = equation(a, b, c);
    assertSound(e, plot(e));
  }
  // Far from 0 the labels are offsets, and the axis names their base.
  const far = plot(equation(3, 5, 2147483647));
  assert.match(far.yAxis.name, /^Y [−+] \d{9}$/);
  // Round values in powers of ten.
  const fibonacci = plot(equation(1134903170, 1836311903, 1));
  assert.ok(
    fibonacci.xAxis.ticks.some((tick) => /^-?\d(,\d+)?·10⁹$/.test(tick.label)),
    fibonacci.xAxis.ticks.map((tick) => tick.label).join(' '),
  );
});

test('every small equation: sound, and its few natural solutions all in view', () => {
  for (let a = -12; a <= 12; ++a) {
    for (let b = -12; b <= 12; ++b) {
      for (let c = -40; c <= 60; c += 1) {
        const e = equation(a, b, c);
        const p = plot(e);
        assertSound(e, p);
        const { empty, low, high } = e.naturals;
        if (e.kind === 'family' && !empty && low !== null && high !== null && high - low < 10n) {
          const shown = new Set(natural(p));
          for (let t = low; t <= high; ++t) {
            const q = { x: e.x0 + e.xt * t, y: e.y0 + e.yt * t };
            assert.ok(shown.has(LINE(q)), `${a} ${b} ${c}: ${LINE(q)} in view`);
          }
        }
      }
    }
  }
});

test("without --geral, the program's own family is said to take every d-th point", () => {
  const e = equation(4, 6, 10);
  const plain = plot(e);
  assertSound(e, plain);
  assert.equal(plain.step.label, '(3, -2)');
  assert.match(
    plain.caption.join(' '),
    /o programa escreveu X = -5 \+ 6t, Y = 5 - 4t, com os coeficientes b e a: essa família passa só por um em cada 2 destes pontos, a partir de \(-5, 5\)\./,
  );
  // One in every two consecutive markers is the program's, X = -5 + 6t'.
  const program = plain.markers.map((m) => (m.x + 5n) % 6n === 0n && (m.y - 5n) % 4n === 0n);
  program.forEach(
    (own, i) => i === 0 || assert.notEqual(own, program[i - 1], LINE(plain.markers[i])),
  );
  // d = 1: the same solutions, with t = 0 elsewhere.
  assert.match(
    plot(equation(3, 5, 7)).caption.join(' '),
    /o programa escreveu X = 14 \+ 5t, Y = -7 - 3t: as mesmas soluções, com t = 0 em \(14, -7\)\./,
  );
  for (const options of [{ geral: true }, { naturais: true }]) {
    assert.doesNotMatch(plot(equation(4, 6, 10, options)).caption.join(' '), /um em cada/);
  }
  // With --geral the family printed is the complete one.
  assert.doesNotMatch(plot(equation(3, 5, 7, { geral: true })).caption.join(' '), /--geral/);
  // No family without --geral for a or b not positive, nor for b = 0; but
  // none to miss where there is no solution.
  for (const [a, b, c] of [
    [-3, 5, 7],
    [5, 0, 10],
    [0, 0, 0],
  ]) {
    assert.match(
      plot(equation(a, b, c)).caption.join(' '),
      /só escreve a família quando a e b são positivos/,
      `${a} ${b} ${c}`,
    );
  }
  for (const [a, b, c] of [
    [-2, 4, 3],
    [5, 0, 3],
    [0, 0, 5],
  ]) {
    assert.doesNotMatch(plot(equation(a, b, c)).caption.join(' '), /--geral/, `${a} ${b} ${c}`);
  }
});

test('no solution, every point, no point, and a free unknown: said in words', () => {
  const cases = [
    [4, 6, 7, 'Sem soluções inteiras: d = mdc(4, 6) = 2 não divide 7.', 0],
    [0, 5, 7, 'Sem soluções inteiras: d = mdc(0, 5) = 5 não divide 7.', 0],
    [0, 0, 5, '0X + 0Y = 5: nenhum ponto (X, Y) é solução, porque 0X + 0Y é sempre 0.', 0],
    [0, 0, 0, '0X + 0Y = 0: todo ponto (X, Y) do plano é solução.', null],
  ];
  for (const [a, b, c, said, markers] of cases) {
    const e = equation(a, b, c);
    const p = plot(e);
    assertSound(e, p);
    assert.equal(p.caption[0], said);
    if (markers !== null) {
      assert.equal(p.markers.length, markers, `${a} ${b} ${c}`);
    }
  }
  // No solution: the line is drawn, where the equation puts it.
  const none = plot(equation(4, 6, 7));
  const x = scaleOf(none.xAxis.ticks);
  const y = scaleOf(none.yAxis.ticks);
  for (const end of none.line) {
    const ex = Number(x.value) + (end.x - PLOT.left - x.at) / x.perUnit;
    const ey = Number(y.value) + (PLOT.bottom - end.y - y.at) / y.perUnit;
    assert.ok(Math.abs(4 * ex + 6 * ey - 7) < 1e-9, `${ex}, ${ey}`);
  }
  assert.equal(plot(equation(0, 0, 5)).line, null);
  // 0X + 0Y = 0: every integer point in view, the natural ones filled.
  const every = plot(equation(0, 0, 0));
  assert.ok(every.markers.length >= 25);
  assert.ok(every.markers.some((m) => m.natural) && every.markers.some((m) => !m.natural));
  // a = 0, b = 0: a horizontal line and a vertical one; t is the free unknown.
  for (const [a, b, c, family] of [
    [0, 5, 10, 'X = t, Y = 2'],
    [5, 0, 10, 'X = 2, Y = t'],
    [0, -5, 10, 'X = t, Y = -2'],
  ]) {
    const p = plot(equation(a, b, c));
    assert.match(p.description, new RegExp(`Soluções inteiras: ${family},`));
    const [u, v] = p.line;
    assert.ok(a === 0 ? Math.abs(u.y - v.y) < 1e-9 : Math.abs(u.x - v.x) < 1e-9, `${a} ${b} ${c}`);
  }
});
