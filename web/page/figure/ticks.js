// The ticks of one axis: round values 1, 2 or 5 times a power of ten apart,
// with labels short enough to stand apart.

import { ceilDiv } from './integers.js';
import { labelWidth, PLOT } from './metrics.js';

const TICKS = 6; // at most about as many ticks on each axis
const LABEL_ROOM = PLOT.left - 7; // the widest tick label the Y axis has room for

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
  const mantissa =
    significant.length === 1 ? significant : `${significant[0]},${significant.slice(1)}`;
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

function axisTicks(name, zero, from, to, scale, step) {
  const values = [];
  for (
    let v = ceilDiv(zero + BigInt(Math.ceil(from)), step) * step;
    Number(v - zero) <= to;
    v += step
  ) {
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
  const narrower = (v) =>
    [String(v), scientific(v) ?? String(v)].reduce((p, q) =>
      labelWidth(q) < labelWidth(p) ? q : p,
    );
  const offsets = labels(values.map((v) => v - base)) ?? values.map((v) => narrower(v - base));
  const named = `${name} ${base < 0n ? '+' : '−'} ${base < 0n ? -base : base}`;
  return {
    name: named,
    ticks: values.map((v, i) => ({ value: v, at: along(v), label: offsets[i] })),
  };
}

// One axis named `name` for the window [from, to] relative to `zero`: its
// ticks, each with its position along the axis in units of the plot (0 at
// `from`) and its label. Where the labels would be long, every label is the
// value less a `base`, which the axis's name then says: "X − 4294967300".
// `across` is whether the labels stand side by side (the X axis's): then
// they need their width between ticks, else a line's height.
export function axis(name, zero, from, to, scale, across) {
  const rough = (to - from) / TICKS;
  const power = 10 ** Math.floor(Math.log10(rough));
  const steps = [1, 2, 5, 10, 20]
    .map((m) => Math.round(m * power))
    .filter((s) => s >= rough && s >= 1);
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
