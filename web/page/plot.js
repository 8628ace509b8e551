// The figure of an equation the program judged: which part of the plane it
// shows, the integer solutions there, the line, the ticks, and the words
// that say it all. Pure: an equation in, positions and texts out; figure.js
// draws them.
//
// An equation is what the program tells the page (see equationOf in
// figure.js): { kind, a, b, c, d, x0, xt, y0, yt, naturals: { empty, low,
// high } }, every number a BigInt. kind is 'every' (0X + 0Y = 0), 'none' (0X + 0Y = c != 0),
// 'notDivisible' (d does not divide c) or 'family': then the solutions are
// X = x0 + xt*t, Y = y0 + yt*t for every integer t, and the natural ones are
// those with t from naturals.low to naturals.high (null: not bounded), or
// none when naturals.empty.
//
// Solutions reach 2^62, past what a Number holds exactly: positions are
// Numbers relative to `origin`, an integer point near the window (a solution
// when there are some), and every coordinate shown is a BigInt.

// The figure's own units (its viewBox), and the plot's rectangle in them:
// room on the left for the Y ticks' labels, below for the X ticks'.
export const VIEW = { width: 320, height: 310 };
export const PLOT = { left: 56, top: 22, right: 310, bottom: 258 };
const MARKER = 6;  // units: a marker's radius, and its stroke
const MIN_GAP = 10;  // units between neighbouring markers: told apart
const MAX_MARKERS = 64;  // more are a smear, and cost time to draw
const LISTED = 10;  // solutions named one by one, as the program lists them
const TICKS = 6;  // at most about as many ticks on each axis
const LABEL_ROOM = PLOT.left - 7;  // units: the widest tick label the Y axis has room for

// About how wide `text` is in the figure's 11 px labels (DejaVu Sans, bold:
// 10 % more): a digit or a letter 7 units, a hyphen 4, punctuation and
// blanks 3.6, an exponent's digit 4.5.
export function labelWidth(text, bold = false) {
  let width = 0;
  for (const ch of text) {
    width += ' ,.·()'.includes(ch) ? 3.6 : '⁰¹²³⁴⁵⁶⁷⁸⁹'.includes(ch) ? 4.5 : ch === '-' ? 4 : 7;
  }
  return bold ? width * 1.1 : width;
}

const width = PLOT.right - PLOT.left;
const height = PLOT.bottom - PLOT.top;

// ---- Integers ----------------------------------------------------------------

const min = (p, q) => (p < q ? p : q);
const max = (p, q) => (p > q ? p : q);
// n / d rounded down and up, for BigInts with d > 0.
const floorDiv = (n, d) => (n >= 0n ? n / d : -((-n + d - 1n) / d));
const ceilDiv = (n, d) => -floorDiv(-n, d);

// ---- Words ---------------------------------------------------------------------

const point = (x, y) => `(${x}, ${y})`;

// "3X + 5Y = 30", "-X - 2Y = 7", "5Y = 10", "0X + 0Y = 5".
function equationText({ a, b, c }) {
  const term = (k, name) => `${k === 1n ? '' : k === -1n ? '-' : k}${name}`;
  if (a === 0n && b === 0n) {
    return `0X + 0Y = ${c}`;
  }
  if (a === 0n || b === 0n) {
    return `${a === 0n ? term(b, 'Y') : term(a, 'X')} = ${c}`;
  }
  const sign = b < 0n ? '-' : '+';
  return `${term(a, 'X')} ${sign} ${term(b < 0n ? -b : b, 'Y')} = ${c}`;
}

// The family as the program prints it: "X = 60 + 5t, Y = -30 - 3t",
// "X = t, Y = 2".
function familyText({ a, b, x0, xt, y0, yt }) {
  const inT = (v0, vt) => `${v0} ${vt < 0n ? '-' : '+'} ${vt < 0n ? -vt : vt}t`;
  if (a === 0n) {
    return `X = t, Y = ${y0}`;
  }
  if (b === 0n) {
    return `X = ${x0}, Y = t`;
  }
  return `X = ${inT(x0, xt)}, Y = ${inT(y0, yt)}`;
}

const at = (e, t) => ({ x: e.x0 + e.xt * t, y: e.y0 + e.yt * t });

function countNaturals({ empty, low, high }) {
  if (empty) {
    return 0n;
  }
  return low === null || high === null ? null : high - low + 1n;
}

// "(0, 6), (5, 3), (10, 0)", or "13, de (0, 12) a (36, 0)"; null: infinitely many.
function listed(e, low, high) {
  const count = high - low + 1n;
  if (count <= BigInt(LISTED)) {
    const all = [];
    for (let t = low; t <= high; ++t) {
      const p = at(e, t);
      all.push(point(p.x, p.y));
    }
    return all.join(', ');
  }
  const first = at(e, low);
  const last = at(e, high);
  return `${count}, de ${point(first.x, first.y)} a ${point(last.x, last.y)}`;
}

// The natural solutions, in the title's words.
function naturalsTitle(e) {
  const count = countNaturals(e.naturals);
  if (count === 0n) {
    return 'nenhuma solução natural';
  }
  if (count === null) {
    return 'infinitas soluções naturais';
  }
  if (count > BigInt(LISTED)) {
    return `${count} soluções naturais`;
  }
  return `${count === 1n ? 'solução natural' : 'soluções naturais'}: ${listed(e, e.naturals.low, e.naturals.high)}`;
}

// The natural solutions, in the caption's words.
function naturalsCaption(e) {
  const { low, high } = e.naturals;
  const count = countNaturals(e.naturals);
  const head = 'Naturais (X ≥ 0 e Y ≥ 0): ';
  if (count === 0n) {
    return `${head}nenhuma.`;
  }
  if (count === null) {
    const from = low === null ? `t ≤ ${high}` : `t ≥ ${low}`;
    return `${head}infinitas, ${low === null && high === null ? 'todo t' : from}.`;
  }
  return `${head}${listed(e, low, high)}${count > BigInt(LISTED) ? `, t de ${low} a ${high}` : ''}.`;
}

// Without --geral the program writes a family only for positive a and b, and
// its t steps by b and a, not b/d and a/d.
function plainNote(e, options) {
  if (!options || options.geral || options.naturais || e.kind === 'none' || e.kind === 'notDivisible') {
    return null;
  }
  if (e.a <= 0n || e.b <= 0n) {
    return 'Sem --geral o programa só escreve a família quando a e b são positivos; '
      + 'a figura mostra todas as soluções.';
  }
  if (e.d === 1n) {
    return null;
  }
  const own = familyText({ ...e, xt: e.b, yt: -e.a });
  return `Sem --geral o programa escreveu ${own}, com os coeficientes b e a: `
    + `essa família passa só por um em cada ${e.d} destes pontos, os de t múltiplo de ${e.d}.`;
}

// ---- Ticks ---------------------------------------------------------------------

const SUPERSCRIPT = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const exponent = (n) => [...String(n)].map((digit) => SUPERSCRIPT[digit]).join('');

// 2000000000 as "2·10⁹", -1500000000 as "-1,5·10⁹"; null with more than
// three significant digits.
function scientific(v) {
  if (v === 0n) {
    return '0';
  }
  const digits = String(v < 0n ? -v : v);
  const significant = digits.replace(/0+$/, '');
  if (significant.length > 3) {
    return null;
  }
  const mantissa = significant.length === 1 ? significant : `${significant[0]},${significant.slice(1)}`;
  return `${v < 0n ? '-' : ''}${mantissa}·10${exponent(digits.length - 1)}`;
}

// The labels of `values`: all in digits when they are short, else all as
// powers of ten; null when neither is short.
function labels(values) {
  const plain = values.map(String);
  if (plain.every((label) => labelWidth(label) <= LABEL_ROOM)) {
    return plain;
  }
  const powers = values.map(scientific);
  return powers.every((label) => label !== null && labelWidth(label) <= LABEL_ROOM) ? powers : null;
}

// One axis: its ticks at round values 1, 2 or 5 times a power of ten apart,
// for the window [from, to] relative to `zero`, each with its position along
// the axis in units of the plot (0 at `from`) and its label. Where the labels
// would be long, every label is the value less a `base`, which the axis's
// name then says: "X - 4294967300".
// `across` is whether the labels stand side by side (the X axis's): then
// they need their width between ticks, else a line's height.
function axis(name, zero, from, to, scale, across) {
  const rough = (to - from) / TICKS;
  const power = 10 ** Math.floor(Math.log10(rough));
  const steps = [1, 2, 5, 10, 20].map((m) => Math.round(m * power)).filter((s) => s >= rough && s >= 1);
  let ticks = null;
  // The first step at which the labels do not touch.
  for (const size of steps.length ? steps : [1]) {
    ticks = axisTicks(name, zero, from, to, scale, BigInt(size));
    const widest = Math.max(...ticks.ticks.map((tick) => labelWidth(tick.label)));
    if ((across ? widest + 8 : 16) <= size * scale) {
      break;
    }
  }
  return ticks;
}

function axisTicks(name, zero, from, to, scale, step) {
  const values = [];
  for (let v = ceilDiv(zero + BigInt(Math.ceil(from)), step) * step; Number(v - zero) <= to; v += step) {
    values.push(v);
  }
  const along = (v) => (Number(v - zero) - from) * scale;
  const direct = labels(values);
  if (direct) {
    return { name, ticks: values.map((v, i) => ({ value: v, at: along(v), label: direct[i] })) };
  }
  const base = values[values.length >> 1];
  // Small multiples of the step, short for the windows drawn; else each
  // in the narrower of its two forms.
  const narrower = (v) => [String(v), scientific(v) ?? String(v)]
    .reduce((p, q) => (labelWidth(q) < labelWidth(p) ? q : p));
  const offsets = labels(values.map((v) => v - base)) ?? values.map((v) => narrower(v - base));
  const named = `${name} ${base < 0n ? '+' : '−'} ${base < 0n ? -base : base}`;
  return { name: named, ticks: values.map((v, i) => ({ value: v, at: along(v), label: offsets[i] })) };
}

// ---- The window ------------------------------------------------------------------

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
    x0: cx - width / scale / 2, x1: cx + width / scale / 2, y0: cy - height / scale / 2, y1: cy + height / scale / 2, scale,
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
    list.push({ range: [min(l, 0n), max(h, 1n), true], rival: 1 }, { range: [l, h, true] }, { range: [l, h, false] });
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
    x0: Math.min(...xs), x1: Math.max(...xs), y0: Math.min(...ys), y1: Math.max(...ys),
  });
  // Members whose marker lies whole inside the plot.
  const inset = MARKER / window.scale;
  const [first, last] = membersIn({
    x0: window.x0 + inset, x1: window.x1 - inset, y0: window.y0 + inset, y1: window.y1 - inset,
  }, vx, vy);
  const fits = Math.hypot(vx, vy) * window.scale >= MIN_GAP && last - first < MAX_MARKERS;
  return { window, origin, tOrigin, first, last, fits };
}

function familyWindow(e) {
  const list = choices(e.naturals);
  const windows = list.map((choice) => windowOf(e, choice.range));
  const chosen = windows.find((w, i) => w.fits
    && (list[i].rival === undefined || w.window.scale >= windows[list[i].rival].window.scale / 2));
  return chosen ?? windows.at(-1);  // the particular solution and its neighbours always fit
}

// ---- The figure ----------------------------------------------------------------

// The end points, in the plot's units, of the line p*x + q*y = r (relative
// coordinates) across `window`; null if it misses it.
function lineAcross(window, p, q, r, toPlot) {
  const found = [];
  // An edge's point counts despite rounding.
  const slack = 1e-9 * Math.max(window.x1 - window.x0, window.y1 - window.y0);
  const add = (x, y) => {
    const inside = x >= window.x0 - slack && x <= window.x1 + slack && y >= window.y0 - slack && y <= window.y1 + slack;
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

// Everything figure.js draws for equation `e`, judged in a run with
// `options` ({ passos, geral, naturais }, or null if not known).
export function plot(e, options = null) {
  const equation = equationText(e);
  let window;
  let origin;
  const markers = [];
  let tOrigin = 0n;
  const caption = [];
  let title;
  let description;
  let line = null;

  if (e.kind === 'family') {
    const chosen = familyWindow(e);
    ({ window, origin, tOrigin } = chosen);
    for (let i = chosen.first; i <= chosen.last; ++i) {
      const t = tOrigin + BigInt(i);
      const p = at(e, t);
      markers.push({ t, x: p.x, y: p.y, rx: i * Number(e.xt), ry: i * Number(e.yt), natural: p.x >= 0n && p.y >= 0n });
    }
  } else if (e.kind === 'every') {
    origin = { x: 0n, y: 0n };
    window = windowAround({ x0: -2.5, x1: 2.5, y0: -2.5, y1: 2.5 });
    for (let x = Math.ceil(window.x0); x <= window.x1; ++x) {
      for (let y = Math.ceil(window.y0); y <= window.y1; ++y) {
        markers.push({ t: null, x: BigInt(x), y: BigInt(y), rx: x, ry: y, natural: x >= 0 && y >= 0 });
      }
    }
  } else {
    // No solution: the line, if there is one, near (0, 0); both intercepts
    // when it has two.
    origin = { x: 0n, y: 0n };
    const xs = [0];
    const ys = [0];
    if (e.a !== 0n) {
      xs.push(Number(e.c) / Number(e.a));
    }
    if (e.b !== 0n) {
      ys.push(Number(e.c) / Number(e.b));
    }
    window = windowAround({
      x0: Math.min(...xs, -2), x1: Math.max(...xs, 2), y0: Math.min(...ys, -2), y1: Math.max(...ys, 2),
    });
  }

  const { scale } = window;
  const toPlot = (rx, ry) => ({ x: PLOT.left + (rx - window.x0) * scale, y: PLOT.bottom - (ry - window.y0) * scale });
  for (const m of markers) {
    const { x, y } = toPlot(m.rx, m.ry);
    m.px = x;
    m.py = y;
  }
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
  const range = (zero, from, to) => `${zero + BigInt(Math.ceil(from))} a ${zero + BigInt(Math.floor(to))}`;
  const view = `Na figura, X de ${range(origin.x, window.x0, window.x1)} e Y de ${range(origin.y, window.y0, window.y1)}`;

  let particular = null;
  let step = null;
  let direction = null;
  if (e.kind === 'family') {
    const family = familyText(e);
    const at0 = at(e, 0n);
    const stepText = point(e.xt, e.yt);
    particular = markers.find((m) => m.t === 0n) ?? null;
    // One step from t = 0, or else between the first two members in view.
    const next = (m) => markers.find((n) => n.t === m.t + 1n);
    const from = particular && next(particular) ? particular : markers[0];
    step = { from, to: next(from), label: stepText };
    // The line's direction on the screen (y grows downwards), left to right.
    const dx = Number(e.xt);
    const dy = -Number(e.yt);
    const length = Math.hypot(dx, dy);
    direction = dx < 0 || (dx === 0 && dy < 0) ? [-dx / length, -dy / length] : [dx / length, dy / length];
    title = `Reta ${equation}; ${naturalsTitle(e)}`;
    const shown = markers.length <= LISTED + 2
      ? markers.map((m) => point(m.x, m.y)).join(', ')
      : `de ${point(markers[0].x, markers[0].y)} a ${point(markers.at(-1).x, markers.at(-1).y)}`;
    description = `Soluções inteiras: ${family}, para todo t inteiro; de cada uma à seguinte, `
      + `o passo ${stepText}. Solução particular (t = 0): ${point(at0.x, at0.y)}. `
      + `${view}, ${markers.length} soluções: ${shown}. `
      + 'As naturais (X ≥ 0 e Y ≥ 0) de marca cheia, as outras de marca vazada.';
    caption.push(`${family} (t inteiro): de t a t + 1, o passo ${stepText}.`);
    caption.push(`Solução particular (t = 0): ${point(at0.x, at0.y)}${particular ? '' : ', fora da figura'}.`);
    caption.push(naturalsCaption(e));
  } else if (e.kind === 'notDivisible') {
    title = `Reta ${equation}; sem soluções inteiras`;
    const why = `d = mdc(${e.a}, ${e.b}) = ${e.d} não divide ${e.c}`;
    description = `${why}: a reta não passa por nenhum ponto de coordenadas inteiras. ${view}.`;
    caption.push(`Sem soluções inteiras: ${why}.`);
  } else if (e.kind === 'every') {
    title = `Equação ${equation}; todo ponto (X, Y) é solução`;
    description = `Todo ponto (X, Y) do plano é solução de ${equation}. ${view}, cada ponto de coordenadas inteiras `
      + 'marcado: os naturais (X ≥ 0 e Y ≥ 0) de marca cheia, os outros de marca vazada.';
    caption.push(`${equation}: todo ponto (X, Y) do plano é solução.`);
  } else {
    title = `Equação ${equation}; nenhuma solução`;
    description = `Nenhum ponto (X, Y) é solução de ${equation}: 0X + 0Y é sempre 0, não ${e.c}. ${view}.`;
    caption.push(`${equation}: nenhum ponto (X, Y) é solução, porque 0X + 0Y é sempre 0.`);
  }
  const note = plainNote(e, options);
  if (note) {
    caption.push(note);
  }
  return {
    kind: e.kind, title, description, caption, markers, line, particular, step, direction, axes, xAxis, yAxis,
  };
}
