// The figure beside the terminal: the line a·X + b·Y = c of the last
// equation judged and its integer solutions, drawn as SVG from what plot.js
// works out.

import { CHARACTER, PLOT, plot, VIEW } from './plot.js';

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

class Labels {
  constructor(p) {
    this.line = p.line;
    this.markers = p.markers;
    this.taken = [];
  }

  // The box of `text` with its baseline at (lx, ly), running right from lx
  // (ahead) or left.
  static box(text, lx, ly, ahead) {
    const room = text.length * CHARACTER;
    const x0 = ahead ? lx : lx - room;
    return { x0, x1: x0 + room, y0: ly - 10, y1: ly + 3 };
  }

  clear(box) {
    const inside = box.x0 >= PLOT.left + 2 && box.x1 <= PLOT.right - 2
      && box.y0 >= PLOT.top + 2 && box.y1 <= PLOT.bottom - 2;
    const wide = { x0: box.x0 - 5, x1: box.x1 + 5, y0: box.y0 - 5, y1: box.y1 + 5 };
    return inside
      && !(this.line && crosses(this.line[0], this.line[1], { x0: box.x0 - 2, x1: box.x1 + 2, y0: box.y0 - 2, y1: box.y1 + 2 }))
      && !this.markers.some((m) => m.px > wide.x0 && m.px < wide.x1 && m.py > wide.y0 && m.py < wide.y1)
      && !this.taken.some((t) => overlap(t, box));
  }

  // Places `text` at the first of `spots` ({ lx, ly, ahead, side }) that is
  // clear, else at a clear corner; its markup, and the spot's side, or null
  // where nothing is clear.
  place(text, kind, spots) {
    const corners = [
      { lx: PLOT.right - 4, ly: PLOT.top + 14, ahead: false },
      { lx: PLOT.left + 4, ly: PLOT.bottom - 5, ahead: true },
      { lx: PLOT.left + 4, ly: PLOT.top + 14, ahead: true },
      { lx: PLOT.right - 4, ly: PLOT.bottom - 5, ahead: false },
    ];
    for (const spot of [...spots, ...corners]) {
      const box = Labels.box(text, spot.lx, spot.ly, spot.ahead);
      if (this.clear(box)) {
        this.taken.push(box);
        return {
          markup: `<text class="${kind}" x="${fixed(spot.lx)}" y="${fixed(spot.ly)}" `
            + `text-anchor="${spot.ahead ? 'start' : 'end'}">${escaped(text)}</text>`,
          side: spot.side ?? null,
        };
      }
    }
    return { markup: '', side: null };
  }
}

// Spots beside the point (x, y) of a line going (ux, uy) (plot units,
// ux >= 0) for `text`, those on `side` first: 'first' is above the line
// (right of it when it is nearly vertical), 'second' the other side.
function beside(x, y, [ux, uy], side, text) {
  const room = text.length * CHARACTER;
  const sides = side === 'first' ? ['first', 'second'] : ['second', 'first'];
  if (ux < 0.2) {
    // Just above the point, clear of an axis through it.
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
      const far = ahead ? lx + room : lx - room;
      const ly = above ? Math.min(lineAt(lx), lineAt(far), y - 5) - 8 : Math.max(lineAt(lx), lineAt(far), y + 5) + 15;
      if (Math.abs(ly - y) <= 32) {  // near enough to be read as its label
        spots.push({ lx, ly, ahead, side: where });
      }
    }
  }
  return spots;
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
    parts.push(`<text class="marca-eixo" x="${x}" y="${bottom + 15}" text-anchor="middle">${escaped(tick.label)}</text>`);
  }
  for (const tick of p.yAxis.ticks) {
    const y = fixed(bottom - tick.at);
    parts.push(`<line class="grade" x1="${left}" y1="${y}" x2="${right}" y2="${y}"/>`);
    parts.push(`<text class="marca-eixo" x="${left - 5}" y="${fixed(bottom - tick.at + 4)}" text-anchor="end">${escaped(tick.label)}</text>`);
  }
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
      const text = `t = 0: (${p.particular.x}, ${p.particular.y})`;
      const placed = labels.place(text, 'rotulo', beside(p.particular.px, p.particular.py, p.direction, 'first', text));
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
      const text = `passo ${p.step.label}`;
      const middle = [(from.px + to.px) / 2, (from.py + to.py) / 2];
      parts.push(labels.place(text, 'rotulo-passo',
        beside(...middle, p.direction, side === 'first' ? 'second' : 'first', text)).markup);
    }
  }
  return parts.join('');
}

// Shows the figure of each equation judged in the page's <figure>: the SVG
// #grafico, its words in #legenda, and the key to its markers, #chave.
export class Figure {
  constructor(figure) {
    this.svg = figure.querySelector('#grafico');
    this.caption = figure.querySelector('#legenda');
    this.key = figure.querySelector('#chave');
    this.pending = null;  // the last equation told, not yet drawn
    this.plotted = null;  // what plot() gave for the one drawn
  }

  // Draws `equation` before the next frame; of several told within one
  // frame (a paste of many), only the last.
  show(equation, options) {
    if (this.pending === null) {
      requestAnimationFrame(() => {
        const { equation: e, options: o } = this.pending;
        this.pending = null;
        this.draw(e, o);
      });
    }
    this.pending = { equation, options };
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
