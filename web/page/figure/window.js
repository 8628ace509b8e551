// Which part of the plane the figure shows: a window with the same scale on
// both axes, so that the line's slope is true, around what matters.
// Coordinates are Numbers relative to an integer origin near the window.

import { at, max, min } from './integers.js';
import { MARKER, PLOT } from './metrics.js';

const MIN_GAP = 10; // units between neighbouring markers: told apart
const MAX_MARKERS = 64; // more are a smear, and cost time to draw

const width = PLOT.right - PLOT.left;
const height = PLOT.bottom - PLOT.top;

// The window around a box (relative coordinates): a margin on every side,
// then widened along one axis so that both have the same scale.
function windowAround({ x0, x1, y0, y1 }) {
  const margin = Math.max(1, 0.08 * Math.max(x1 - x0, y1 - y0));
  const w = x1 - x0 + 2 * margin;
  const h = y1 - y0 + 2 * margin;
  const scale = Math.min(width / w, height / h);
  const cx = (x0 + x1) / 2;
  const cy = (y0 + y1) / 2;
  return {
    x0: cx - width / scale / 2,
    x1: cx + width / scale / 2,
    y0: cy - height / scale / 2,
    y1: cy + height / scale / 2,
    scale,
  };
}

// The t (relative to the origin's) with v*t within [from, to].
function stepsWithin(v, from, to) {
  if (v === 0) {
    return from <= 0 && to >= 0 ? [-Infinity, Infinity] : [1, 0];
  }
  const p = from / v;
  const q = to / v;
  return [Math.ceil(Math.min(p, q)), Math.floor(Math.max(p, q))];
}

// The family's members in `window`, t counted from the origin's.
function membersIn(window, vx, vy) {
  const [xLow, xHigh] = stepsWithin(vx, window.x0, window.x1);
  const [yLow, yHigh] = stepsWithin(vy, window.y0, window.y1);
  return [Math.max(xLow, yLow), Math.min(xHigh, yHigh)];
}

// At least three consecutive t: [low, high] widened on both sides in turn.
function widened(low, high) {
  let [l, h] = [low, high];
  while (h - l < 2n) {
    if ((h - l) % 2n === 0n) {
      l -= 1n;
    } else {
      h += 1n;
    }
  }
  return [l, h];
}

// The ranges of t to show, best first, each [low, high, with (0, 0)]: the
// natural solutions, if they are few, with the particular one (t = 0, and
// t = 1 for the step) if that keeps them at least half as large, and the
// point (0, 0); else the particular one and its neighbours, with the first
// natural ones if they are near, and the point (0, 0) if it is.
function choices({ low, high, empty }) {
  const around = [-1n, 1n];
  const list = [];
  if (!empty && low !== null && high !== null) {
    const [l, h] = widened(low, high);
    list.push(
      { range: [min(l, 0n), max(h, 1n), true], rival: 1 },
      { range: [l, h, true] },
      { range: [l, h, false] },
    );
  } else if (!empty && low !== null) {
    list.push({ range: [min(-1n, low), max(1n, low + 2n), true] });
  } else if (!empty && high !== null) {
    list.push({ range: [min(-1n, high - 2n), max(1n, high), true] });
  }
  list.push({ range: [...around, true] }, { range: [...around, false] });
  return list;
}

// The window for [low, high] of family `e` (with the point (0, 0)), its
// origin (the solution at tOrigin) and the members of the family in view.
function windowOf(e, [low, high, withZero]) {
  const vx = Number(e.xt);
  const vy = Number(e.yt);
  const tOrigin = (low + high) / 2n;
  const origin = at(e, tOrigin);
  const ends = [Number(low - tOrigin), Number(high - tOrigin)];
  const xs = ends.map((t) => t * vx);
  const ys = ends.map((t) => t * vy);
  if (withZero) {
    xs.push(Number(-origin.x));
    ys.push(Number(-origin.y));
  }
  const window = windowAround({
    x0: Math.min(...xs),
    x1: Math.max(...xs),
    y0: Math.min(...ys),
    y1: Math.max(...ys),
  });
  // Members whose marker lies whole inside the plot.
  const inset = MARKER / window.scale;
  const [first, last] = membersIn(
    {
      x0: window.x0 + inset,
      x1: window.x1 - inset,
      y0: window.y0 + inset,
      y1: window.y1 - inset,
    },
    vx,
    vy,
  );
  const fits = Math.hypot(vx, vy) * window.scale >= MIN_GAP && last - first < MAX_MARKERS;
  return { window, origin, tOrigin, first, last, fits };
}

// The window of a family: { window, origin, tOrigin, first, last }, the
// members in view being those of t from tOrigin + first to tOrigin + last.
export function familyWindow(e) {
  const list = choices(e.naturals);
  const windows = list.map((choice) => windowOf(e, choice.range));
  const chosen = windows.find(
    (w, i) =>
      w.fits &&
      (list[i].rival === undefined || w.window.scale >= windows[list[i].rival].window.scale / 2),
  );
  return chosen ?? windows.at(-1); // the particular solution and its neighbours always fit
}

// The window of family `e` around its member of t (a BigInt), `span` steps
// wide: where the figure's marked point has gone.
export function familyWindowAt(e, t, span) {
  const half = BigInt(Math.floor(span / 2));
  return windowOf(e, [t - half, t - half + BigInt(Math.max(2, span)), false]);
}

// The window of 0X + 0Y = 0, whose solutions are every point: around (0, 0).
export function everyWindow() {
  return {
    window: windowAround({ x0: -2.5, x1: 2.5, y0: -2.5, y1: 2.5 }),
    origin: { x: 0n, y: 0n },
  };
}

// The window of an equation with no solution: near (0, 0), with both
// intercepts of its line when it has them.
export function lineWindow(e) {
  const xs = [0];
  const ys = [0];
  if (e.a !== 0n) {
    xs.push(Number(e.c) / Number(e.a));
  }
  if (e.b !== 0n) {
    ys.push(Number(e.c) / Number(e.b));
  }
  const window = windowAround({
    x0: Math.min(...xs, -2),
    x1: Math.max(...xs, 2),
    y0: Math.min(...ys, -2),
    y1: Math.max(...ys, 2),
  });
  return { window, origin: { x: 0n, y: 0n } };
}
