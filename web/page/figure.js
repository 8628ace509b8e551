// The figure beside the terminal: the line a·X + b·Y = c of the last
// equation judged and its integer solutions, drawn as SVG from what plot.js
// works out.

import { labelWidth, PLOT, plot, VIEW } from './plot.js';

const escaped = (text) => String(text).replace(/[&<>"]/g, (ch) => `&#${ch.charCodeAt(0)};`);
const fixed = (n) => n.toFixed(1);

// ---- Labels ----------------------------------------------------------------
// A label goes where its box is inside the plot and clear of the line, of
// every marker and of the labels already placed: beside its point if it can,
// else in a corner of the plot.

const overlap = (p, q) => p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;

// Whether the segment from u to v passes through `box` (Liang and Barsky's clipping).
function crosses(u, v, box) {
  let low = 0;
  let high = 1;
  const dx = v.x - u.x;
  const dy = v.y - u.y;
  const sides = [[-dx, u.x - box.x0], [dx, box.x1 - u.x], [-dy, u.y - box.y0], [dy, box.y1 - u.y]];
  for (const [p, q] of sides) {
    if (p === 0) {
      if (q < 0) {
        return false;
      }
    } else if (p < 0) {
      low = Math.max(low, q / p);
    } else {
      high = Math.min(high, q / p);
    }
  }
  return low <= high;
}

const LINE_HEIGHT = 13;  // units from one line of a label to the next
const SMALL = 9 / 11;  // the smaller font's size (9 px, see style.css) to the labels' own

// A label's box: `lines` of text, the first with its baseline at ly, running
// right from lx (ahead) or left.
function boxOf(lines, lx, ly, ahead, scale) {
  const room = Math.max(...lines.map((line) => labelWidth(line, true))) * scale;
  const x0 = ahead ? lx : lx - room;
  return { x0, x1: x0 + room, y0: ly - 10, y1: ly + 3 + LINE_HEIGHT * (lines.length - 1) };
}

class Labels {
  constructor(p) {
    this.line = p.line;
    this.markers = p.markers;
    this.taken = [];
  }

  clear(box) {
    const inside = box.x0 >= PLOT.left + 2 && box.x1 <= PLOT.right - 2
      && box.y0 >= PLOT.top + 2 && box.y1 <= PLOT.bottom - 2;
    const wide = { x0: box.x0 - 5, x1: box.x1 + 5, y0: box.y0 - 5, y1: box.y1 + 5 };
    const near = { x0: box.x0 - 2, x1: box.x1 + 2, y0: box.y0 - 2, y1: box.y1 + 2 };
    return inside
      && !(this.line && crosses(this.line[0], this.line[1], near))
      && !this.markers.some((m) => m.px > wide.x0 && m.px < wide.x1 && m.py > wide.y0 && m.py < wide.y1)
      && !this.taken.some((t) => overlap(t, box));
  }

  // Places a label at the first clear spot of spots(width, height)
  // ({ lx, ly, ahead, side }, ly the first baseline) in the first of its
  // `layouts` ({ lines, scale }) that has one, else at a clear corner of the
  // plot: its markup, and the spot's side; no markup where nothing is clear.
  place(layouts, kind, spots) {
    const corners = (lines) => {
      const last = LINE_HEIGHT * (lines.length - 1);
      return [
        { lx: PLOT.right - 4, ly: PLOT.top + 14, ahead: false },
        { lx: PLOT.left + 4, ly: PLOT.bottom - 5 - last, ahead: true },
        { lx: PLOT.left + 4, ly: PLOT.top + 14, ahead: true },
        { lx: PLOT.right - 4, ly: PLOT.bottom - 5 - last, ahead: false },
      ];
    };
    const near = ({ lines, scale }) => spots(
      Math.max(...lines.map((line) => labelWidth(line, true))) * scale, LINE_HEIGHT * lines.length);
    for (const where of [near, ({ lines }) => corners(lines)]) {
      for (const layout of layouts) {
        const { lines, scale } = layout;
        for (const spot of where(layout)) {
          const box = boxOf(lines, spot.lx, spot.ly, spot.ahead, scale);
          if (this.clear(box)) {
            this.taken.push(box);
            const x = fixed(spot.lx);
            const text = lines.map((line, i) => `<tspan x="${x}" dy="${i ? LINE_HEIGHT : 0}">${escaped(line)}</tspan>`);
            return {
              markup: `<text class="${kind}${scale === 1 ? '' : ' pequeno'}" x="${x}" y="${fixed(spot.ly)}" `
                + `text-anchor="${spot.ahead ? 'start' : 'end'}">${text.join('')}</text>`,
              side: spot.side ?? null,
            };
          }
        }
      }
    }
    return { markup: '', side: null };
  }
}

// A label's text "name (x, y)" on one line, on two ("name", "(x, y)"), or,
// for long numbers, on three ("name", "(x,", "y)"), and those three in a
// smaller font: the first that fits.
function layouts(name, pair) {
  const [x, y] = pair.split(', ');
  const three = [name, `${x},`, y];
  return [[`${name} ${pair}`], [name, pair], three].map((lines) => ({ lines, scale: 1 }))
    .concat({ lines: three, scale: SMALL });
}

// Spots beside the point (x, y) of a line going (ux, uy) (plot units,
// ux >= 0) for a label `width` by `height`, those on `side` first: 'first'
// is above the line (right of it when it is nearly vertical), 'second' the
// other side. ly is the first line's baseline.
function beside(x, y, [ux, uy], side, width, height) {
  const sides = side === 'first' ? ['first', 'second'] : ['second', 'first'];
  if (ux < 0.2) {
    // Level with the point, its first line just above it (clear of an axis
    // through it).
    return sides.map((where) => ({ lx: where === 'first' ? x + 9 : x - 9, ly: y - 5, ahead: where === 'first', side: where }));
  }
  // Running right from a point above a line going down moves away from it,
  // and so does running left below it; the other ways are tried last.
  const lineAt = (lx) => y + ((lx - x) * uy) / ux;
  const spots = [];
  for (const away of [true, false]) {
    for (const where of sides) {
      const above = where === 'first';
      const ahead = (above === uy > 0) === away;
      const lx = ahead ? x + 4 : x - 4;
      const far = ahead ? lx + width : lx - width;
      // The box's bottom above the line along its width and the marker, or
      // its top below them.
      const top = above
        ? Math.min(lineAt(lx), lineAt(far), y - 5) - 5 - height
        : Math.max(lineAt(lx), lineAt(far), y + 5) + 5;
      if (Math.abs(top + height / 2 - y) <= 36) {  // near enough to be read as its label
        spots.push({ lx, ly: top + 10, ahead, side: where });
      }
    }
  }
  return spots;
}

// The ticks' labels, each whole inside the figure and none touching
// another: an X label that would run past the figure's edge ends at it; one
// that would then touch its neighbour, or a Y label that would touch an X
// label (in the corner), is left out, its grid line kept.
function tickLabels(p) {
  const { left, bottom } = PLOT;
  const parts = [];
  const taken = [];
  for (const tick of p.xAxis.ticks) {
    const x = left + tick.at;
    const width = labelWidth(tick.label);
    let anchor = 'middle';
    let box = { x0: x - width / 2, x1: x + width / 2, y0: bottom + 5, y1: bottom + 18 };
    let at = x;
    if (box.x1 > VIEW.width - 1) {
      anchor = 'end';
      at = VIEW.width - 1;
      box = { ...box, x0: at - width, x1: at };
    }
    if (!taken.some((t) => overlap({ ...t, x1: t.x1 + 4 }, box))) {
      taken.push(box);
      parts.push(`<text class="marca-eixo" x="${fixed(at)}" y="${bottom + 15}" text-anchor="${anchor}">${escaped(tick.label)}</text>`);
    }
  }
  // The Y axis's name, above the plot's top left corner.
  taken.push({ x0: 4, x1: 4 + labelWidth(p.yAxis.name), y0: 4, y1: 17 });
  for (const tick of p.yAxis.ticks) {
    const y = bottom - tick.at + 4;
    const box = { x0: left - 5 - labelWidth(tick.label), x1: left - 5, y0: y - 10, y1: y + 3 };
    if (!taken.some((t) => overlap(t, box))) {
      parts.push(`<text class="marca-eixo" x="${left - 5}" y="${fixed(y)}" text-anchor="end">${escaped(tick.label)}</text>`);
    }
  }
  return parts;
}

// The SVG elements of `p`, as markup.
function markup(p) {
  const parts = [];
  const { left, top, right, bottom } = PLOT;
  parts.push(`<title id="grafico-titulo">${escaped(p.title)}</title>`);
  parts.push(`<desc id="grafico-descricao">${escaped(p.description)}</desc>`);
  parts.push('<defs><marker id="seta" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" '
    + 'orient="auto-start-reverse"><path d="M0,0L10,5L0,10z"/></marker>'
    + `<clipPath id="recorte"><rect x="${left}" y="${top}" width="${right - left}" height="${bottom - top}"/></clipPath></defs>`);
  parts.push(`<rect class="plano" x="${left}" y="${top}" width="${right - left}" height="${bottom - top}"/>`);
  // Ticks: a light line across the plot and the label outside it.
  for (const tick of p.xAxis.ticks) {
    const x = fixed(left + tick.at);
    parts.push(`<line class="grade" x1="${x}" y1="${top}" x2="${x}" y2="${bottom}"/>`);
  }
  for (const tick of p.yAxis.ticks) {
    const y = fixed(bottom - tick.at);
    parts.push(`<line class="grade" x1="${left}" y1="${y}" x2="${right}" y2="${y}"/>`);
  }
  parts.push(...tickLabels(p));
  parts.push(`<text class="nome-eixo" x="${right}" y="${VIEW.height - 6}" text-anchor="end">${escaped(p.xAxis.name)}</text>`);
  parts.push(`<text class="nome-eixo" x="4" y="14">${escaped(p.yAxis.name)}</text>`);
  parts.push('<g clip-path="url(#recorte)">');
  if (p.axes.x !== null) {
    parts.push(`<line class="eixo" x1="${left}" y1="${fixed(p.axes.x)}" x2="${right}" y2="${fixed(p.axes.x)}"/>`);
  }
  if (p.axes.y !== null) {
    parts.push(`<line class="eixo" x1="${fixed(p.axes.y)}" y1="${top}" x2="${fixed(p.axes.y)}" y2="${bottom}"/>`);
  }
  if (p.line) {
    const [u, v] = p.line;
    parts.push(`<line class="reta" x1="${fixed(u.x)}" y1="${fixed(u.y)}" x2="${fixed(v.x)}" y2="${fixed(v.y)}"/>`);
  }
  for (const m of p.markers) {
    const t = m.t === null ? '' : ` data-t="${m.t}"`;
    const natural = m.natural ? ' data-natural=""' : '';
    parts.push(`<circle class="solucao${m.natural ? ' natural' : ''}" cx="${fixed(m.px)}" cy="${fixed(m.py)}" r="4.5" `
      + `data-x="${m.x}" data-y="${m.y}"${t}${natural}/>`);
  }
  if (p.particular) {
    // A ring: the point the label "t = 0" names, wherever the label went.
    parts.push(`<circle class="particular" cx="${fixed(p.particular.px)}" cy="${fixed(p.particular.py)}" r="8.5"/>`);
  }
  parts.push('</g>');
  // The labels go over everything: the particular solution's above the
  // line where there is room, the step's on the other side.
  if (p.direction) {
    const labels = new Labels(p);
    let side = 'first';
    if (p.particular) {
      const { px, py, x, y } = p.particular;
      // Where even those do not fit, "t = 0" alone: the caption has the numbers.
      const placed = labels.place([...layouts('t = 0:', `(${x}, ${y})`), { lines: ['t = 0'], scale: 1 }], 'rotulo',
        (width, height) => beside(px, py, p.direction, 'first', width, height));
      side = placed.side ?? side;
      parts.push(placed.markup);
    }
    if (p.step) {
      const { from, to } = p.step;
      const length = Math.hypot(to.px - from.px, to.py - from.py);
      const [sx, sy] = [(to.px - from.px) / length, (to.py - from.py) / length];
      const cut = Math.min(6, length / 3);  // the arrow stops short of both markers
      parts.push(`<line class="passo" x1="${fixed(from.px + sx * cut)}" y1="${fixed(from.py + sy * cut)}" `
        + `x2="${fixed(to.px - sx * cut)}" y2="${fixed(to.py - sy * cut)}" marker-end="url(#seta)"/>`);
      const [mx, my] = [(from.px + to.px) / 2, (from.py + to.py) / 2];
      const other = side === 'first' ? 'second' : 'first';
      parts.push(labels.place(layouts('passo', p.step.label), 'rotulo-passo',
        (width, height) => beside(mx, my, p.direction, other, width, height)).markup);
    }
  }
  return parts.join('');
}

// ---- The program's record -------------------------------------------------------

const KINDS = ['every', 'none', 'notDivisible', 'family'];

// The equation in the program's record (web/page_io.cpp): 13 signed 64-bit
// numbers as 32-bit words, low first: the kind, a, b, c, d, x0, xt, y0, yt,
// which ends of the natural range there are (1: none at all, 2: low, 4:
// high), those ends, and the run's options (1 passos, 2 geral, 4
// naturais). Its numbers as BigInts, the kind by name.
export function equationOf(words) {
  const at = (i) => (BigInt(words[2 * i + 1]) << 32n) + BigInt(words[2 * i] >>> 0);
  const ends = Number(at(9));
  const options = Number(at(12));
  return {
    kind: KINDS[Number(at(0))],
    a: at(1),
    b: at(2),
    c: at(3),
    d: at(4),
    x0: at(5),
    xt: at(6),
    y0: at(7),
    yt: at(8),
    naturals: {
      empty: (ends & 1) !== 0,
      low: (ends & 2) !== 0 ? at(10) : null,
      high: (ends & 4) !== 0 ? at(11) : null,
    },
    options: { passos: (options & 1) !== 0, geral: (options & 2) !== 0, naturais: (options & 4) !== 0 },
  };
}

// Shows the figure of each equation judged in the page's <figure>: the SVG
// #grafico, its words in #legenda, and the key to its markers, #chave.
export class Figure {
  constructor(figure) {
    this.svg = figure.querySelector('#grafico');
    this.caption = figure.querySelector('#legenda');
    this.key = figure.querySelector('#chave');
    this.pending = false;  // whether a frame will draw
    this.plotted = null;  // what plot() gave for the one drawn
  }

  // Draws, before the next frame, the equation whose record read() gives
  // then: of several judged within one frame (a paste of many), the last.
  show(read) {
    if (!this.pending) {
      this.pending = true;
      requestAnimationFrame(() => {
        this.pending = false;
        const equation = equationOf(read());
        this.draw(equation, equation.options);
      });
    }
  }

  // Draws `equation` now.
  draw(equation, options) {
    const p = plot(equation, options);
    this.svg.innerHTML = markup(p);
    this.svg.removeAttribute('hidden');  // an SVG element has no hidden property
    this.key.hidden = p.markers.length === 0;
    this.caption.replaceChildren(...p.caption.map((text) => {
      const line = document.createElement('span');
      line.textContent = text;
      return line;
    }));
    this.plotted = p;
  }
}
