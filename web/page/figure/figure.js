// The figure beside the terminal: the line a·X + b·Y = c of the last
// equation judged and its integer solutions, drawn as SVG from what plot.js
// works out and labels.js places.

import { FONT, LINE_HEIGHT, PLOT, VIEW } from './metrics.js';
import { isFigureKey, moved, pointSaid, tableRows } from './explore.js';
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

// The SVG elements of plot `p`, as markup, with the point of t `marked`
// (a BigInt, or null) marked.
function markup(p, marked = null) {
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
  const mark = marked === null ? null : p.markers.find((m) => m.t === marked);
  if (mark) {
    parts.push(
      `<rect class="marcado" x="${fixed(mark.px - 11)}" y="${fixed(mark.py - 11)}" width="22" height="22" rx="3"/>`,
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

const KEYS_SAID =
  'Setas: a solução anterior ou a seguinte; Page Up e Page Down: dez adiante ou atrás; Home e End: a primeira e a última natural.';

// Shows the figure of each equation judged in the page's <figure>: its
// equation as a title, #figura-titulo, the SVG #grafico in #figura-plano,
// which takes the focus and the keys that move a marked point along the
// solutions, said in #figura-ponto; its words in #legenda, the key to its
// markers, #chave, and the table of the points in view, #figura-tabela,
// shown by the toggle #tabela-botao.
export class Figure {
  // drawn(equation): called once a figure of `equation` (record.js) is drawn.
  constructor(figure, { drawn = () => {} } = {}) {
    this.drawn = drawn;
    this.title = figure.querySelector('#figura-titulo');
    this.plane = figure.querySelector('#figura-plano');
    this.svg = figure.querySelector('#grafico');
    this.point = figure.querySelector('#figura-ponto');
    this.caption = figure.querySelector('#legenda');
    this.key = figure.querySelector('#chave');
    this.table = figure.querySelector('#figura-tabela');
    this.tableButton = figure.querySelector('#tabela-botao');
    this.waiting = [...this.caption.childNodes]; // what the caption says before a figure
    this.pending = false; // whether a frame will draw
    this.cleared = false; // whether clear() came after the last show()
    this.equation = null; // the equation drawn
    this.shown = null; // its plot as drawn
    this.marked = null; // the t of the point marked, once a key has moved it
    this.plane.addEventListener('keydown', (event) => this.#key(event));
    this.plane.addEventListener('focus', () => this.#focused());
    this.tableButton.addEventListener('click', () => {
      const on = this.tableButton.getAttribute('aria-pressed') !== 'true';
      this.tableButton.setAttribute('aria-pressed', String(on));
      this.table.hidden = !on;
    });
  }

  // Back to the caption before any figure (a figure asked for and not yet
  // drawn is not drawn).
  clear() {
    this.cleared = true;
    this.equation = null;
    this.title.hidden = true;
    this.svg.setAttribute('hidden', '');
    this.plane.removeAttribute('tabindex');
    this.point.textContent = '';
    this.key.hidden = true;
    this.tableButton.disabled = true;
    this.table.replaceChildren();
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
    this.equation = equation;
    this.marked = null;
    this.point.textContent = '';
    this.#render(plot(equation));
    this.title.textContent = equation.equation;
    this.title.hidden = false;
    this.svg.removeAttribute('hidden'); // an SVG element has no hidden property
    this.plane.tabIndex = 0;
    this.key.hidden = this.shown.markers.length === 0;
    this.caption.replaceChildren(
      ...this.shown.caption.map((text) => {
        const line = document.createElement('span');
        line.textContent = text;
        return line;
      }),
    );
    this.drawn(equation);
  }

  // The plot `p` drawn, with the point marked, and its table.
  #render(p) {
    this.shown = p;
    this.svg.innerHTML = markup(p, this.marked);
    this.tableButton.disabled = false;
    this.#fillTable(p);
  }

  #fillTable(p) {
    const table = document.createElement('table');
    const caption = table.createCaption();
    caption.textContent = `Os pontos na figura de ${this.equation.equation}`;
    const head = table.createTHead().insertRow();
    for (const name of ['t', 'X', 'Y', 'natural']) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = name;
      head.append(cell);
    }
    const body = table.createTBody();
    for (const [i, row] of tableRows(p.markers).entries()) {
      const line = body.insertRow();
      if (this.marked !== null && p.markers[i].t === this.marked) {
        line.className = 'marcado';
      }
      for (const text of row) {
        line.insertCell().textContent = text;
      }
    }
    if (p.markers.length === 0) {
      body.insertRow().insertCell().textContent = 'Nenhum ponto inteiro da reta na figura.';
    }
    this.table.replaceChildren(table);
  }

  // The words of the figure for a key where there is no point to move.
  #verdict() {
    return this.shown.caption.join(' ');
  }

  // Focused, the figure marks its point of t = 0 (where none is yet) and
  // says it, and which keys move it.
  #focused() {
    if (this.equation === null || this.point.textContent !== '') {
      return;
    }
    if (this.equation.kind !== 'family') {
      this.point.textContent = this.#verdict();
      return;
    }
    this.#mark(0n);
    this.point.textContent = `${pointSaid(this.equation, 0n)}. ${KEYS_SAID}`;
  }

  // Marks the point of t, the view following it, as wide as it was.
  #mark(t) {
    this.marked = t;
    const inView = this.shown.markers.some((m) => m.t === t);
    const span = this.shown.markers.length - 1;
    this.#render(inView ? this.shown : plot(this.equation, { around: t, span }));
  }

  #key(event) {
    if (
      this.equation === null ||
      !isFigureKey(event.key) ||
      event.altKey ||
      event.ctrlKey ||
      event.metaKey
    ) {
      return;
    }
    event.preventDefault(); // no scrolling of the page
    const { t, said } = moved(this.equation, this.marked, event.key, this.#verdict());
    if (t !== null) {
      this.#mark(t);
    }
    this.point.textContent = said;
  }
}
