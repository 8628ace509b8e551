// The page's state in its address, so that a link hands it on: the four
// toggles, a round of --treino with its seed, a worksheet of --lista.
//
//   ?passos&naturais        those toggles on, the others off
//   ?geral=0                every toggle off (an option named is the state)
//   (no option named)       the page's defaults: --geral alone
//   ?treino&semente=7       the round of seed 7 (with the toggles as above)
//   ?treino&equacao=62,11,788&equacao=4,6,7
//                           a round of those equations, in that order
//                           (equacao is the page's one way to write an
//                           equation: a, b and c in decimal, with commas)
//   ?equacao=3,5,30         that equation typed and solved (several: in turn)
//   ?lista=20&semente=7     the worksheet page: 20 exercises of seed 7
//   ?lista=20&semente=7&versoes=3
//                           and 3 versions of them
//
// A value that is not one the key allows is said, in words that name it and
// what is allowed, and never replaced by another.

export const OPTIONS = ['passos', 'geral', 'naturais', 'explicar'];

// With no option named: the complete answer, as the figure draws it.
export const DEFAULTS = Object.freeze({
  passos: false,
  geral: true,
  naturais: false,
  explicar: false,
});

const SEED_MAX = 2n ** 64n - 1n;
export const WORKSHEET_MAX = 100;
export const VERSIONS_MAX = 40;
// A seed drawn here, as one the program draws (classroom/exercises.h), is 1
// to SEED_DRAWN_MAX: short enough to read aloud and type.
const SEED_DRAWN_MAX = 99999;
const SEED_ALLOWED = 'a semente é um inteiro de 0 a 18446744073709551615';

// The toggles an address asks for.
export function optionsOf(search) {
  const asked = new URLSearchParams(search);
  if (!OPTIONS.some((name) => asked.has(name))) {
    return { ...DEFAULTS };
  }
  return Object.fromEntries(
    OPTIONS.map((name) => [name, asked.has(name) && asked.get(name) !== '0']),
  );
}

// A seed as typed (decimal digits, at most 2^64 - 1), as a decimal string;
// null if it is not one.
export function seedValue(text) {
  if (!/^[0-9]{1,20}$/.test(text) || BigInt(text) > SEED_MAX) {
    return null;
  }
  return BigInt(text).toString();
}

// The seed typed in the page's field: { seed } (null when the field is
// blank: the page draws one), or { error } in words.
export function typedSeed(text) {
  const typed = text.trim();
  if (typed === '') {
    return { seed: null };
  }
  const seed = seedValue(typed);
  return seed === null
    ? { error: `Semente inválida: ${typed}; ${SEED_ALLOWED}, ou fica em branco para sortear uma.` }
    : { seed };
}

// One equation as the address writes it: three decimal integers, commas
// between them, each within a signed 32-bit integer, as the program reads
// a, b and c.
const EQUATION = /^-?[0-9]+,-?[0-9]+,-?[0-9]+$/;
const INT32 = 2n ** 31n;
const EQUATION_ALLOWED =
  'são três inteiros a,b,c em decimal, de -2147483648 a 2147483647, como equacao=62,11,788';

// A value as the page says it back: whole, unless it is long.
function quoted(text) {
  return text.length > 40 ? `${text.slice(0, 40)}…` : text;
}

// An equation of the address as the command line's words ("62 11 788", each
// number in its shortest decimal form: 010 is 10), or null if it is not one.
export function equationWords(text) {
  if (!EQUATION.test(text)) {
    return null;
  }
  const values = text.split(',').map((number) => BigInt(number));
  return values.every((n) => n >= -INT32 && n < INT32) ? values.join(' ') : null;
}

// The equations an address names with equacao, as the command line's words
// ("62 11 788"): { equations }, or { error } with the sentence that says
// what is wrong with the address; null when it names none. Whether a and b
// may be what they are is the program's to say.
export function equationsOf(search) {
  const given = new URLSearchParams(search).getAll('equacao');
  if (given.length === 0) {
    return null;
  }
  const words = given.map(equationWords);
  const wrong = words.indexOf(null);
  return wrong >= 0
    ? { error: `Endereço inválido: equacao=${quoted(given[wrong])}; ${EQUATION_ALLOWED}.` }
    : { equations: words };
}

// Whether the address asks for a round of --treino.
export function practiceOf(search) {
  return new URLSearchParams(search).has('treino');
}

// The main page's address read once: { options, round, typed, error }.
//   round: the round of --treino it asks for, { seed } (a decimal string,
//   null for the page to draw one) or { equations }; null for none.
//   typed: without treino, the equations to type and solve in turn.
//   error: the sentence for a value that is not one the key allows; then
//   neither a round nor an equation is started.
// Keys it does not know (a sharing app's fbclid) are left alone.
export function pageOf(search) {
  const asked = new URLSearchParams(search);
  const state = { options: optionsOf(search), round: null, typed: [], error: null };
  const seedText = asked.get('semente');
  const seed = seedText === null ? null : seedValue(seedText);
  const given = equationsOf(search);
  if (seedText !== null && seed === null) {
    state.error = `Endereço inválido: semente=${quoted(seedText)}; ${SEED_ALLOWED}, como semente=7.`;
  } else if (given?.error) {
    state.error = given.error;
  } else if (!practiceOf(search)) {
    state.typed = given?.equations ?? [];
  } else if (given !== null && seedText !== null) {
    state.error =
      'Endereço inválido: semente não vale com equacao; uma rodada é de uma semente ou das equações dadas.';
  } else {
    state.round = given !== null ? { equations: given.equations } : { seed };
  }
  return state;
}

// Whether `text` is a count from 1 to `max` in decimal digits.
function isCount(text, max = WORKSHEET_MAX) {
  return /^[0-9]{1,10}$/.test(text) && Number(text) >= 1 && Number(text) <= max;
}

// The sentence for a count that is not one, in the address or typed.
function countError(text, where = 'Endereço inválido: lista=', example = 'lista=10') {
  return `${where}${quoted(text)}; uma lista tem de 1 a ${WORKSHEET_MAX} exercícios, como ${example}.`;
}

// The same for a count of versions.
function versionsError(text, where = 'Endereço inválido: versoes=', example = 'versoes=3') {
  return `${where}${quoted(text)}; uma lista tem de 1 a ${VERSIONS_MAX} versões, como ${example}.`;
}

// The worksheet an address asks for: { count, seed, versions, options }
// (seed null when it names none, for the page to draw one), or { error } in
// words; null when it names no count.
export function worksheetOf(search) {
  const asked = new URLSearchParams(search);
  if (!asked.has('lista')) {
    return null;
  }
  const text = asked.get('lista');
  if (!isCount(text)) {
    return { error: countError(text) };
  }
  const seedText = asked.get('semente');
  const seed = seedText === null ? null : seedValue(seedText);
  if (seedText !== null && seed === null) {
    return {
      error: `Endereço inválido: semente=${quoted(seedText)}; ${SEED_ALLOWED}, como semente=7.`,
    };
  }
  const versionsText = asked.get('versoes');
  if (versionsText !== null && !isCount(versionsText, VERSIONS_MAX)) {
    return { error: versionsError(versionsText) };
  }
  return {
    count: Number(text),
    seed,
    versions: versionsText === null ? 1 : Number(versionsText),
    options: worksheetOptionsOf(search),
  };
}

// The count typed in the page's field: { count } or { error } in words.
export function typedCount(text) {
  const typed = text.trim();
  return isCount(typed)
    ? { count: Number(typed) }
    : { error: countError(typed, 'Número de exercícios inválido: ', '10') };
}

// The versions typed in the page's field: { versions } or { error }.
export function typedVersions(text) {
  const typed = text.trim();
  return isCount(typed, VERSIONS_MAX)
    ? { versions: Number(typed) }
    : { error: versionsError(typed, 'Número de versões inválido: ', '3') };
}

// The search part of the address for `options`, and the round being
// played, if one is: its seed, or its equations (the command line's words);
// or else the equations to solve (the same words).
export function searchFor(options, practiceSeed = null, equations = null, solved = []) {
  const named = OPTIONS.filter((name) => options[name]);
  const parts = named.length > 0 ? named : ['geral=0'];
  const written = (list) => list.map((words) => `equacao=${words.split(' ').join(',')}`);
  if (equations !== null) {
    parts.push('treino', ...written(equations));
  } else if (practiceSeed !== null) {
    parts.push('treino', `semente=${practiceSeed}`);
  } else {
    parts.push(...written(solved));
  }
  return `?${parts.join('&')}`;
}

// The options a worksheet's key may show (--geral is always on there).
const WORKSHEET_OPTIONS = ['passos', 'naturais', 'explicar'];

// The worksheet page's search: its count, its seed, its versions (when
// more than one), and the options its key shows.
export function worksheetSearch(count, seed, options, versions = 1) {
  const shown = WORKSHEET_OPTIONS.filter((name) => options[name]);
  const several = versions > 1 ? [`versoes=${versions}`] : [];
  return `?${[`lista=${count}`, `semente=${seed}`, ...several, ...shown].join('&')}`;
}

// The options a worksheet's address asks its key to show.
export function worksheetOptionsOf(search) {
  const asked = new URLSearchParams(search);
  return Object.fromEntries(WORKSHEET_OPTIONS.map((name) => [name, asked.has(name)]));
}

// A fresh seed, 1 to SEED_DRAWN_MAX, from the browser's random numbers
// (uniform: a draw past the last whole multiple is drawn again), as a
// decimal string.
export function freshSeed(random = globalThis.crypto) {
  const limit = 2 ** 32 - (2 ** 32 % SEED_DRAWN_MAX);
  for (;;) {
    const [draw] = random.getRandomValues(new Uint32Array(1));
    if (draw < limit) {
      return String((draw % SEED_DRAWN_MAX) + 1);
    }
  }
}
