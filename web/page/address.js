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

// The seed an address names, as a decimal string; null if none or not one.
export function seedOf(search) {
  const text = new URLSearchParams(search).get('semente');
  return text === null ? null : seedValue(text);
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
// between them.
const EQUATION = /^[+-]?[0-9]+,[+-]?[0-9]+,[+-]?[0-9]+$/;

// The equations an address names with equacao, as the command line's words
// ("62 11 788"), for the program to read and judge: { equations }, or
// { error } with the sentence that says what is wrong with the address; null
// when it names none. Whether a and b may be what they are is the
// program's to say.
export function equationsOf(search) {
  const asked = new URLSearchParams(search);
  const given = asked.getAll('equacao');
  if (given.length === 0) {
    return null;
  }
  const wrong = given.find((text) => !EQUATION.test(text));
  if (wrong !== undefined) {
    return {
      error: `Endereço inválido: equacao=${wrong} não são três inteiros a,b,c em decimal, como equacao=62,11,788.`,
    };
  }
  if (asked.has('semente')) {
    return {
      error:
        'Endereço inválido: semente não vale com equacao; uma rodada é de uma semente ou das equações dadas.',
    };
  }
  return { equations: given.map((text) => text.split(',').join(' ')) };
}

// Whether the address asks for a round of --treino.
export function practiceOf(search) {
  return new URLSearchParams(search).has('treino');
}

// Whether `text` is a count from 1 to `max` in decimal digits.
function isCount(text, max = WORKSHEET_MAX) {
  return /^[0-9]{1,10}$/.test(text) && Number(text) >= 1 && Number(text) <= max;
}

// The sentence for a count that is not one, in the address or typed.
function countError(text, where = 'Endereço inválido: lista=', example = 'lista=10') {
  return `${where}${text}; uma lista tem de 1 a ${WORKSHEET_MAX} exercícios, como ${example}.`;
}

// The same for a count of versions.
function versionsError(text, where = 'Endereço inválido: versoes=', example = 'versoes=3') {
  return `${where}${text}; uma lista tem de 1 a ${VERSIONS_MAX} versões, como ${example}.`;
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
      error: `Endereço inválido: semente=${seedText}; ${SEED_ALLOWED}, como semente=7.`,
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
// played, if one is: its seed, or its equations (the command line's words).
export function searchFor(options, practiceSeed = null, equations = null) {
  const named = OPTIONS.filter((name) => options[name]);
  const parts = named.length > 0 ? named : ['geral=0'];
  if (equations !== null) {
    parts.push('treino', ...equations.map((words) => `equacao=${words.split(' ').join(',')}`));
  } else if (practiceSeed !== null) {
    parts.push('treino', `semente=${practiceSeed}`);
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
