// The figure of an equation the program judged: the window it shows, the
// integer solutions there, the line, the ticks and the words. Pure: an
// equation (record.js) in, positions in the figure's units and texts out;
// labels.js places the labels and figure.js draws it all.
//
// Solutions reach 2^62, past what a Number holds exactly: positions are
// Numbers relative to `origin`, an integer point near the window (a solution
// when there are some), and every coordinate shown is a BigInt.

import { at } from './integers.js';
import { PLOT } from './metrics.js';
import { axis } from './ticks.js';
import { everyWindow, familyWindow, familyWindowAt, lineWindow } from './window.js';
import { stepText, words } from './words.js';

// The end points, in the plot's units, of the line p*x + q*y = r (relative
// coordinates) across `window`; null if it misses it.
function lineAcross(window, p, q, r, toPlot) {
  const found = [];
  // An edge's point counts despite rounding.
  const slack = 1e-9 * Math.max(window.x1 - window.x0, window.y1 - window.y0);
  const add = (x, y) => {
    const inside =
      x >= window.x0 - slack &&
      x <= window.x1 + slack &&
      y >= window.y0 - slack &&
      y <= window.y1 + slack;
    if (inside) {
      found.push(toPlot(x, y));
    }
  };
  if (q !== 0) {
    add(window.x0, (r - p * window.x0) / q);
    add(window.x1, (r - p * window.x1) / q);
  }
  if (p !== 0) {
    add((r - q * window.y0) / p, window.y0);
    add((r - q * window.y1) / p, window.y1);
  }
  if (found.length < 2) {
    return null;
  }
  // The two farthest apart (a corner is found twice).
  let ends = [found[0], found[1]];
  let far = -1;
  for (const u of found) {
    for (const v of found) {
      const d = Math.hypot(u.x - v.x, u.y - v.y);
      if (d > far) {
        far = d;
        ends = [u, v];
      }
    }
  }
  return ends;
}

// The members of a family in view, or every integer point in view of
// 0X + 0Y = 0, each with its position relative to the origin.
function markersOf(e, chosen) {
  const markers = [];
  if (e.kind === 'family') {
    for (let i = chosen.first; i <= chosen.last; ++i) {
      const t = chosen.tOrigin + BigInt(i);
      const p = at(e, t);
      const natural = p.x >= 0n && p.y >= 0n;
      markers.push({ t, x: p.x, y: p.y, rx: i * Number(e.xt), ry: i * Number(e.yt), natural });
    }
  } else if (e.kind === 'every') {
    const { window } = chosen;
    for (let x = Math.ceil(window.x0); x <= window.x1; ++x) {
      for (let y = Math.ceil(window.y0); y <= window.y1; ++y) {
        const natural = x >= 0 && y >= 0;
        markers.push({ t: null, x: BigInt(x), y: BigInt(y), rx: x, ry: y, natural });
      }
    }
  }
  return markers;
}

// Everything the figure of equation `e` shows; of a family, around its
// member of t `around` (a BigInt), `span` steps wide, if asked.
export function plot(e, { around = null, span = 2 } = {}) {
  let chosen;
  if (e.kind === 'family') {
    chosen = around === null ? familyWindow(e) : familyWindowAt(e, around, span);
  } else {
    chosen = e.kind === 'every' ? everyWindow() : lineWindow(e);
  }
  const { window, origin } = chosen;
  const { scale } = window;
  const toPlot = (rx, ry) => ({
    x: PLOT.left + (rx - window.x0) * scale,
    y: PLOT.bottom - (ry - window.y0) * scale,
  });
  const markers = markersOf(e, chosen);
  for (const m of markers) {
    const { x, y } = toPlot(m.rx, m.ry);
    m.px = x;
    m.py = y;
  }
  let line = null;
  if (e.kind !== 'every' && e.kind !== 'none') {
    // Through the origin, a solution, when there are some: a*x + b*y = 0.
    const r = e.kind === 'family' ? 0 : Number(e.c);
    line = lineAcross(window, Number(e.a), Number(e.b), r, toPlot);
  }

  const xAxis = axis('X', origin.x, window.x0, window.x1, scale, true);
  const yAxis = axis('Y', origin.y, window.y0, window.y1, scale, false);
  // The axes themselves, where X = 0 and Y = 0 are in view.
  const zeroX = -Number(origin.x);
  const zeroY = -Number(origin.y);
  const axes = {
    x: zeroY >= window.y0 && zeroY <= window.y1 ? toPlot(0, zeroY).y : null,
    y: zeroX >= window.x0 && zeroX <= window.x1 ? toPlot(zeroX, 0).x : null,
  };
  const range = (zero, from, to) =>
    `${zero + BigInt(Math.ceil(from))} a ${zero + BigInt(Math.floor(to))}`;
  const view = `Na figura, X de ${range(origin.x, window.x0, window.x1)} e Y de ${range(origin.y, window.y0, window.y1)}`;

  let particular = null;
  let step = null;
  let direction = null;
  if (e.kind === 'family') {
    particular = markers.find((m) => m.t === 0n) ?? null;
    // One step from t = 0, or else between the first two members in view.
    const next = (m) => markers.find((n) => n.t === m.t + 1n);
    const from = particular && next(particular) ? particular : markers[0];
    step = { from, to: next(from), label: stepText(e) };
    // The line's direction on the screen (y grows downwards), left to right.
    const dx = Number(e.xt);
    const dy = -Number(e.yt);
    const length = Math.hypot(dx, dy);
    direction =
      dx < 0 || (dx === 0 && dy < 0) ? [-dx / length, -dy / length] : [dx / length, dy / length];
  }
  const { title, description, caption } = words(e, {
    view,
    markers,
    particularShown: particular !== null,
  });
  return {
    kind: e.kind,
    title,
    description,
    caption,
    markers,
    line,
    particular,
    step,
    direction,
    axes,
    xAxis,
    yAxis,
  };
}
