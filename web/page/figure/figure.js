// The figure beside the terminal: the line a·X + b·Y = c of the last
// equation judged and its integer solutions, drawn as SVG from what plot.js
// works out and labels.js places.

import { FONT, LINE_HEIGHT, PLOT, VIEW } from './metrics.js';
import { placeLabels } from './labels.js';
import { plot } from './plot.js';
import { decode } from './record.js';

export { decode }; // for the page's tests, with the figure

const escaped = (text) => String(text).replace(/[&<>"]/g, (ch) => `&#${ch.charCodeAt(0)};`);
const fixed = (n) => n.toFixed(1);

// A label on one or more lines, of class `kind`.
function labelMarkup(label, kind) {
  const x = fixed(label.x);
  const small = label.size === FONT ? '' : ' pequeno';
  const lines = label.lines.map(
    (line, i) => `<tspan x="${x}" dy="${i ? LINE_HEIGHT : 0}">${escaped(line)}</tspan>`,
  );
  return (
    `<text class="${kind}${small}" x="${x}" y="${fixed(label.y)}" font-size="${label.size}" ` +
    `text-anchor="${label.anchor}">${lines.join('')}</text>`
  );
}

// The SVG elements of plot `p`, as markup.
function markup(p) {
  const parts = [];
  const { left, top, right, bottom } = PLOT;
  const labels = placeLabels(p);
  parts.push(`<title id="grafico-titulo">${escaped(p.title)}</title>`);
  parts.push(`<desc id="grafico-descricao">${escaped(p.description)}</desc>`);
  parts.push(
    '<defs><marker id="seta" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" ' +
      'orient="auto-start-reverse"><path d="M0,0L10,5L0,10z"/></marker>' +
      `<clipPath id="recorte"><rect x="${left}" y="${top}" width="${right - left}" height="${bottom - top}"/></clipPath></defs>`,
  );
  parts.push(
    `<rect class="plano" x="${left}" y="${top}" width="${right - left}" height="${bottom - top}"/>`,
  );
  // Ticks: a light line across the plot and the label outside it.
  for (const tick of p.xAxis.ticks) {
    const x = fixed(left + tick.at);
    parts.push(`<line class="grade" x1="${x}" y1="${top}" x2="${x}" y2="${bottom}"/>`);
  }
  for (const tick of p.yAxis.ticks) {
    const y = fixed(bottom - tick.at);
    parts.push(`<line class="grade" x1="${left}" y1="${y}" x2="${right}" y2="${y}"/>`);
  }
  for (const tick of labels.ticks) {
    parts.push(
      `<text class="marca-eixo" x="${fixed(tick.x)}" y="${fixed(tick.y)}" font-size="${FONT}" ` +
        `text-anchor="${tick.anchor}">${escaped(tick.text)}</text>`,
    );
  }
  parts.push(
    `<text class="nome-eixo" x="${right}" y="${VIEW.height - 6}" font-size="${FONT}" text-anchor="end">${escaped(p.xAxis.name)}</text>`,
  );
  parts.push(
    `<text class="nome-eixo" x="4" y="14" font-size="${FONT}">${escaped(p.yAxis.name)}</text>`,
  );
  parts.push('<g clip-path="url(#recorte)">');
  if (p.axes.x !== null) {
    const y = fixed(p.axes.x);
    parts.push(`<line class="eixo" x1="${left}" y1="${y}" x2="${right}" y2="${y}"/>`);
  }
  if (p.axes.y !== null) {
    const x = fixed(p.axes.y);
    parts.push(`<line class="eixo" x1="${x}" y1="${top}" x2="${x}" y2="${bottom}"/>`);
  }
  if (p.line) {
    const [u, v] = p.line;
    parts.push(
      `<line class="reta" x1="${fixed(u.x)}" y1="${fixed(u.y)}" x2="${fixed(v.x)}" y2="${fixed(v.y)}"/>`,
    );
  }
  for (const m of p.markers) {
    const t = m.t === null ? '' : ` data-t="${m.t}"`;
    const natural = m.natural ? ' data-natural=""' : '';
    parts.push(
      `<circle class="solucao${m.natural ? ' natural' : ''}" cx="${fixed(m.px)}" cy="${fixed(m.py)}" r="4.5" ` +
        `data-x="${m.x}" data-y="${m.y}"${t}${natural}/>`,
    );
  }
  if (p.particular) {
    // A ring: the point the label "t = 0" names, wherever the label went.
    parts.push(
      `<circle class="particular" cx="${fixed(p.particular.px)}" cy="${fixed(p.particular.py)}" r="8.5"/>`,
    );
  }
  parts.push('</g>');
  // The labels go over everything.
  if (labels.particular) {
    parts.push(labelMarkup(labels.particular, 'rotulo'));
  }
  if (p.step) {
    const { from, to } = p.step;
    const length = Math.hypot(to.px - from.px, to.py - from.py);
    const [sx, sy] = [(to.px - from.px) / length, (to.py - from.py) / length];
    const cut = Math.min(6, length / 3); // the arrow stops short of both markers
    parts.push(
      `<line class="passo" x1="${fixed(from.px + sx * cut)}" y1="${fixed(from.py + sy * cut)}" ` +
        `x2="${fixed(to.px - sx * cut)}" y2="${fixed(to.py - sy * cut)}" marker-end="url(#seta)"/>`,
    );
  }
  if (labels.step) {
    parts.push(labelMarkup(labels.step, 'rotulo-passo'));
  }
  return parts.join('');
}

// Shows the figure of each equation judged in the page's <figure>: its
// equation as a title, #figura-titulo, the SVG #grafico, its words in
// #legenda, and the key to its markers, #chave.
export class Figure {
  // drawn(): called once a figure is drawn.
  constructor(figure, { drawn = () => {} } = {}) {
    this.drawn = drawn;
    this.title = figure.querySelector('#figura-titulo');
    this.svg = figure.querySelector('#grafico');
    this.caption = figure.querySelector('#legenda');
    this.key = figure.querySelector('#chave');
    this.waiting = [...this.caption.childNodes]; // what the caption says before a figure
    this.pending = false; // whether a frame will draw
    this.cleared = false; // whether clear() came after the last show()
  }

  // Back to the caption before any figure (a figure asked for and not yet
  // drawn is not drawn).
  clear() {
    this.cleared = true;
    this.title.hidden = true;
    this.svg.setAttribute('hidden', '');
    this.key.hidden = true;
    this.caption.replaceChildren(...this.waiting);
  }

  // Draws, before the next frame, the equation whose record read() gives
  // then (its bytes): of several judged within one frame (a paste of many),
  // the last.
  show(read) {
    this.cleared = false;
    if (!this.pending) {
      this.pending = true;
      requestAnimationFrame(() => {
        this.pending = false;
        if (!this.cleared) {
          this.draw(decode(read()));
        }
      });
    }
  }

  // Draws `equation` (record.js) now.
  draw(equation) {
    const p = plot(equation);
    this.title.textContent = equation.equation;
    this.title.hidden = false;
    this.svg.innerHTML = markup(p);
    this.svg.removeAttribute('hidden'); // an SVG element has no hidden property
    this.key.hidden = p.markers.length === 0;
    this.caption.replaceChildren(
      ...p.caption.map((text) => {
        const line = document.createElement('span');
        line.textContent = text;
        return line;
      }),
    );
    this.drawn();
  }
}
