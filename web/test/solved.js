// Equations solved in BigInts by the tests themselves, apart from the
// program: the record the program should give the page for a.X + b.Y = c
// judged with `options`, in the shape figure/record.js decodes.

const abs = (n) => (n < 0n ? -n : n);
const floorDiv = (n, d) => (n >= 0n ? n / d : -((-n + d - 1n) / d)); // d > 0
const ceilDiv = (n, d) => -floorDiv(-n, d);

// g, s, t with p*s + q*t = g = gcd(p, q), for p, q >= 0, as Euclid's table
// gives them.
function bezout(p, q) {
  let [r0, s0, t0, r1, s1, t1] = [p, 1n, 0n, q, 0n, 1n];
  while (r1 !== 0n) {
    const k = r0 / r1;
    [r0, s0, t0, r1, s1, t1] = [r1, s1, t1, r0 - k * r1, s0 - k * s1, t0 - k * t1];
  }
  return [r0, s0, t0];
}

// The t with v0 + vt*t >= 0, narrowing [low, high] (null: open).
function narrow(range, v0, vt) {
  if (vt === 0n) {
    return v0 < 0n ? { ...range, empty: true } : range;
  }
  if (vt > 0n) {
    const low = ceilDiv(-v0, vt);
    return { ...range, low: range.low === null || low > range.low ? low : range.low };
  }
  const high = floorDiv(v0, -vt);
  return { ...range, high: range.high === null || high < range.high ? high : range.high };
}

// The words, as the program writes them.
const term = (k, name) => `${k === 1n ? '' : k === -1n ? '-' : k}${name}`;
export function equationText(a, b, c) {
  if (a === 0n && b === 0n) {
    return `0X + 0Y = ${c}`;
  }
  if (a === 0n || b === 0n) {
    return `${a === 0n ? term(b, 'Y') : term(a, 'X')} = ${c}`;
  }
  return `${term(a, 'X')} ${b < 0n ? '-' : '+'} ${term(abs(b), 'Y')} = ${c}`;
}
// v0 + vt*t as a textbook writes it: "5t", "6 - 3t", "t", "-t".
function inT(v0, vt) {
  const step = `${abs(vt) === 1n ? '' : abs(vt)}t`;
  if (v0 === 0n) {
    return vt < 0n ? `-${step}` : step;
  }
  return `${v0} ${vt < 0n ? '-' : '+'} ${step}`;
}
function generalText({ a, b, x0, xt, y0, yt }) {
  if (a === 0n) {
    return `X = t\tY = ${y0}`;
  }
  if (b === 0n) {
    return `X = ${x0}\tY = t`;
  }
  return `X = ${inT(x0, xt)}\tY = ${inT(y0, yt)}`;
}

export function solved(a, b, c, options = {}) {
  [a, b, c] = [BigInt(a), BigInt(b), BigInt(c)];
  const geral = Boolean(options.geral || options.naturais);
  const none = { empty: false, low: null, high: null, listed: false };
  const base = {
    a,
    b,
    c,
    x: 0n,
    y: 0n,
    x0: 0n,
    xt: 0n,
    y0: 0n,
    yt: 0n,
    naturals: none,
    equation: equationText(a, b, c),
    family: '',
    complete: '',
  };
  if (a === 0n && b === 0n) {
    const kind = c === 0n ? 'every' : 'none';
    const verdict = !geral ? 'notPositive' : c === 0n ? 'everyPair' : 'noPair';
    return { ...base, kind, verdict, d: 0n };
  }
  const [d, s, t] = bezout(abs(a), abs(b));
  if (c % d !== 0n) {
    const verdict = !geral && b === 0n ? 'notPositive' : 'noSolution';
    return { ...base, kind: 'notDivisible', verdict, d };
  }
  const k = c / d;
  const x = k * (a < 0n ? -s : s);
  const y = k * (b < 0n ? -t : t);
  // The simplest form: X grows with t from the least X >= 0.
  let family;
  if (a === 0n) {
    family = { x0: 0n, xt: 1n, y0: y, yt: 0n };
  } else if (b === 0n) {
    family = { x0: x, xt: 0n, y0: 0n, yt: 1n };
  } else {
    const step = abs(b) / d;
    const x0 = ((x % step) + step) % step;
    family = { x0, xt: step, y0: (c - a * x0) / b, yt: b < 0n ? a / d : -a / d };
  }
  let naturals = narrow(none, family.x0, family.xt);
  naturals = narrow(naturals, family.y0, family.yt);
  if (naturals.low !== null && naturals.high !== null && naturals.low > naturals.high) {
    naturals = { ...naturals, empty: true };
  }
  if (naturals.empty) {
    naturals = { ...naturals, low: null, high: null };
  }
  const bounded = !naturals.empty && naturals.low !== null && naturals.high !== null;
  naturals.listed = bounded && naturals.high - naturals.low + 1n <= 10n;
  const complete = generalText({ a, b, ...family });
  let verdict = 'family';
  let printed = complete;
  if (!geral) {
    const positive = a > 0n && b > 0n;
    verdict = !positive ? 'notPositive' : d === 1n ? 'family' : 'everyDth';
    printed = positive ? `X = ${x} + ${b}t\tY = ${y} - ${a}t` : '';
  }
  return {
    ...base,
    ...family,
    kind: 'family',
    verdict,
    d,
    x,
    y,
    naturals,
    family: printed,
    complete,
  };
}
