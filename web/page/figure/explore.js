// The figure explored by keyboard: a marked point moved along the family's
// solutions, said in words, and the points in view as a table's rows. Pure:
// an equation (record.js) and a t in, a t and words out. Every number is a
// BigInt, in the t of the family the figure shows (its simplest form).

import { at } from './integers.js';

// The keys that move the marked point, and by how many steps.
const STEPS = new Map([
  ['ArrowRight', 1n],
  ['ArrowUp', 1n],
  ['ArrowLeft', -1n],
  ['ArrowDown', -1n],
  ['PageUp', 10n],
  ['PageDown', -10n],
]);

// Whether `key` (a keydown's) is one the figure takes.
export const isFigureKey = (key) => STEPS.has(key) || key === 'Home' || key === 'End';

// The solution of t in words: "t = 1: X = 19, Y = -10, não natural".
export function pointSaid(e, t) {
  const { x, y } = at(e, t);
  const natural = x >= 0n && y >= 0n ? 'natural' : 'não natural';
  return `t = ${t}: X = ${x}, Y = ${y}, ${natural}`;
}

// Where `key` takes the point marked at t (null: none yet, as t = 0) of
// equation `e`: { t, said }, t null where there is no family to move along
// (then said is `verdict`, the figure's words for it). Home and End go to
// the first and the last natural solution when there are finitely many and
// one at least; otherwise the point stays, and said says why.
export function moved(e, t, key, verdict) {
  if (e.kind !== 'family') {
    return { t: null, said: verdict };
  }
  const from = t ?? 0n;
  if (STEPS.has(key)) {
    const to = from + STEPS.get(key);
    return { t: to, said: pointSaid(e, to) };
  }
  const { empty, low, high } = e.naturals;
  if (empty) {
    return { t: from, said: `${pointSaid(e, from)}; nenhuma solução natural` };
  }
  if (low === null || high === null) {
    return { t: from, said: `${pointSaid(e, from)}; infinitas soluções naturais` };
  }
  const to = key === 'Home' ? low : high;
  return { t: to, said: pointSaid(e, to) };
}

// The rows of the table of the points in view (plot.js's markers):
// [t, X, Y, natural] as texts; t is "–" for 0X + 0Y = 0, whose points are
// every point.
export function tableRows(markers) {
  return markers.map((m) => [
    m.t === null ? '–' : String(m.t),
    String(m.x),
    String(m.y),
    m.natural ? 'sim' : 'não',
  ]);
}
