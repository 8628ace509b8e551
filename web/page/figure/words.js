// The figure's words: its title and description, for a screen reader, and
// its caption, for everyone. The equation and its families are written as
// the program wrote them (its record's texts).

import { at } from './integers.js';

const NAMED = 12; // at most this many solutions in view are named one by one

const point = (x, y) => `(${x}, ${y})`;
// A family as the program writes it, its two parts joined for a sentence.
const sentence = (family) => family.replace('\t', ', ');

function countNaturals({ empty, low, high }) {
  if (empty) {
    return 0n;
  }
  return low === null || high === null ? null : high - low + 1n;
}

// The natural solutions, bounded and some: "(0, 6), (5, 3), (10, 0)" when
// the program lists them, else "13, de (0, 12) a (36, 0)".
function listed(e) {
  const { low, high } = e.naturals;
  if (e.naturals.listed) {
    const all = [];
    for (let t = low; t <= high; ++t) {
      const p = at(e, t);
      all.push(point(p.x, p.y));
    }
    return all.join(', ');
  }
  const first = at(e, low);
  const last = at(e, high);
  return `${high - low + 1n}, de ${point(first.x, first.y)} a ${point(last.x, last.y)}`;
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
  if (!e.naturals.listed) {
    return `${count} soluções naturais`;
  }
  return `${count === 1n ? 'solução natural' : 'soluções naturais'}: ${listed(e)}`;
}

// The natural solutions, in the caption's words.
function naturalsCaption(e) {
  const { low, high, listed: named } = e.naturals;
  const count = countNaturals(e.naturals);
  const head = 'Naturais (X ≥ 0 e Y ≥ 0): ';
  if (count === 0n) {
    return `${head}nenhuma.`;
  }
  if (count === null) {
    return `${head}infinitas, ${low === null ? `t ≤ ${high}` : `t ≥ ${low}`}.`;
  }
  return `${head}${listed(e)}${named ? '' : `, t de ${low} a ${high}`}.`;
}

// What the program printed, where the figure shows more or counts t
// otherwise: no family for a or b not positive; one whose t steps by b and
// a, not b/d and a/d; or the same solutions from another t = 0.
function printedNote(e) {
  if (e.verdict === 'notPositive' && (e.kind === 'family' || e.kind === 'every')) {
    return (
      'Sem --geral o programa só escreve a família quando a e b são positivos; ' +
      'a figura mostra todas as soluções.'
    );
  }
  if (e.verdict === 'everyDth') {
    return (
      `Sem --geral o programa escreveu ${sentence(e.family)}, com os coeficientes b e a: ` +
      `essa família passa só por um em cada ${e.d} destes pontos, a partir de ${point(e.x, e.y)}.`
    );
  }
  if (e.verdict === 'family' && e.family !== e.complete) {
    return (
      `Sem --geral o programa escreveu ${sentence(e.family)}: as mesmas soluções, ` +
      `com t = 0 em ${point(e.x, e.y)}.`
    );
  }
  return null;
}

// The title, description and caption lines of equation `e`, drawn with
// `markers` (the solutions in view, in increasing t) in the window that
// `view` names ("Na figura, X de 0 a 10 e Y de 0 a 6"); `particularShown`
// says whether t = 0 is in view.
export function words(e, { view, markers, particularShown }) {
  const equation = e.equation;
  const caption = [];
  let title;
  let description;
  if (e.kind === 'family') {
    const family = sentence(e.complete);
    const at0 = at(e, 0n);
    const step = stepText(e);
    title = `Reta ${equation}; ${naturalsTitle(e)}`;
    const first = markers[0];
    const last = markers.at(-1);
    const shown =
      markers.length <= NAMED
        ? markers.map((m) => point(m.x, m.y)).join(', ')
        : `de ${point(first.x, first.y)} a ${point(last.x, last.y)}`;
    description =
      `Soluções inteiras: ${family}, para todo t inteiro; de cada uma à seguinte, ` +
      `o passo ${step}. Solução particular (t = 0): ${point(at0.x, at0.y)}. ` +
      `${view}, ${markers.length} soluções: ${shown}. ` +
      'As naturais (X ≥ 0 e Y ≥ 0) de marca cheia, as outras de marca vazada.';
    caption.push(`${family} (t inteiro): de t a t + 1, o passo ${step}.`);
    caption.push(
      `Solução particular (t = 0): ${point(at0.x, at0.y)}${particularShown ? '' : ', fora da figura'}.`,
    );
    caption.push(naturalsCaption(e));
  } else if (e.kind === 'notDivisible') {
    title = `Reta ${equation}; sem soluções inteiras`;
    const why = `d = mdc(${e.a}, ${e.b}) = ${e.d} não divide ${e.c}`;
    description = `${why}: a reta não passa por nenhum ponto de coordenadas inteiras. ${view}.`;
    caption.push(`Sem soluções inteiras: ${why}.`);
  } else if (e.kind === 'every') {
    title = `Equação ${equation}; todo ponto (X, Y) é solução`;
    description =
      `Todo ponto (X, Y) do plano é solução de ${equation}. ${view}, cada ponto de coordenadas inteiras ` +
      'marcado: os naturais (X ≥ 0 e Y ≥ 0) de marca cheia, os outros de marca vazada.';
    caption.push(`${equation}: todo ponto (X, Y) do plano é solução.`);
  } else {
    title = `Equação ${equation}; nenhuma solução`;
    description = `Nenhum ponto (X, Y) é solução de ${equation}: 0X + 0Y é sempre 0, não ${e.c}. ${view}.`;
    caption.push(`${equation}: nenhum ponto (X, Y) é solução, porque 0X + 0Y é sempre 0.`);
  }
  const note = printedNote(e);
  if (note) {
    caption.push(note);
  }
  return { title, description, caption };
}

// The step from one solution to the next, "(5, -3)".
export const stepText = (e) => point(e.xt, e.yt);
