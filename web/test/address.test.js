// The page's state in its address: what a link asks for, and the address
// written for a state, which asks for it again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  DEFAULTS,
  equationWords,
  equationsOf,
  freshSeed,
  optionsOf,
  pageOf,
  practiceOf,
  searchFor,
  typedCount,
  typedSeed,
  typedVersions,
  worksheetOf,
  worksheetOptionsOf,
  worksheetSearch,
} from '../page/address.js';

const state = (on) => ({
  passos: on.includes('passos'),
  geral: on.includes('geral'),
  naturais: on.includes('naturais'),
  explicar: on.includes('explicar'),
});

test('an address that names an option gives all four; one that names none, the defaults', () => {
  const cases = [
    ['', DEFAULTS],
    ['?treino', DEFAULTS],
    ['?x=1', DEFAULTS],
    ['?passos', state(['passos'])], // --geral off: named options are the whole state
    ['?geral', state(['geral'])],
    ['?geral=0', state([])],
    ['?passos&naturais', state(['passos', 'naturais'])],
    ['?explicar&geral=1&passos=0', state(['geral', 'explicar'])],
  ];
  for (const [search, options] of cases) {
    assert.deepEqual(optionsOf(search), options, search);
  }
  assert.deepEqual(DEFAULTS, state(['geral']));
});

test('the address written for a state gives that state back', () => {
  for (let bits = 0; bits < 16; ++bits) {
    const options = state(
      ['passos', 'geral', 'naturais', 'explicar'].filter((_, i) => (bits & (1 << i)) !== 0),
    );
    for (const seed of [null, '0', '18446744073709551615']) {
      const search = searchFor(options, seed);
      assert.deepEqual(optionsOf(search), options, search);
      assert.equal(practiceOf(search), seed !== null, search);
      assert.deepEqual(pageOf(search).round, seed === null ? null : { seed }, search);
    }
  }
  assert.equal(searchFor(state([])), '?geral=0');
  assert.equal(searchFor(state(['geral']), '7'), '?geral&treino&semente=7');
});

test('equacao names equations in decimal, each number within 32 bits; one named wrongly is said so', () => {
  const cases = [
    ['?treino', null],
    ['?treino&equacao=62,11,788', { equations: ['62 11 788'] }],
    [
      '?treino&equacao=62,11,788&equacao=4,6,7&equacao=-3,5,7&x=1',
      { equations: ['62 11 788', '4 6 7', '-3 5 7'] },
    ],
    // The program says whether a and b may be 0.
    ['?treino&equacao=0,5,15', { equations: ['0 5 15'] }],
    // Typed as the shortest decimal: what the terminal shows is the number.
    ['?equacao=010,-05,-0', { equations: ['10 -5 0'] }],
    [
      '?equacao=-2147483648,2147483647,00000000002147483647',
      { equations: ['-2147483648 2147483647 2147483647'] },
    ],
  ];
  for (const [search, expected] of cases) {
    assert.deepEqual(equationsOf(search), expected, search);
  }
  for (const [search, value] of [
    ['?treino&equacao=62,11', '62,11'],
    ['?treino&equacao=62,11,788,1', '62,11,788,1'],
    ['?treino&equacao=0x3E,11,788', '0x3E,11,788'],
    ['?treino&equacao=62;11;788', '62;11;788'],
    ['?treino&equacao=62,11,788&equacao=', ''],
    ['?treino&equacao=62, 11, 788', '62, 11, 788'],
    ['?equacao=%2B3,5,7', '+3,5,7'],
    ['?equacao=3,5,2147483648', '3,5,2147483648'],
    ['?equacao=-2147483649,5,7', '-2147483649,5,7'],
    ['?equacao=1,1,99999999999', '1,1,99999999999'],
    ['?equacao=3,5,7.', '3,5,7.'],
    ['?equacao=<script>alert(1)</script>', '<script>alert(1)</script>'],
  ]) {
    const said = equationsOf(search);
    assert.equal(
      said?.error,
      `Endereço inválido: equacao=${value}; são três inteiros a,b,c em decimal, de -2147483648 a 2147483647, como equacao=62,11,788.`,
      search,
    );
  }
  assert.equal(equationWords('3,5,30'), '3 5 30');
  // Written for a round of them, the address names them again.
  const search = searchFor(state(['geral']), '5', ['62 11 788', '-4 6 7']);
  assert.equal(search, '?geral&treino&equacao=62,11,788&equacao=-4,6,7');
  assert.deepEqual(equationsOf(search), { equations: ['62 11 788', '-4 6 7'] });
  // And for an equation solved, outside a round.
  assert.equal(searchFor(state(['passos']), null, null, ['3 5 30']), '?passos&equacao=3,5,30');
});

// No value of an address is ever replaced by another: a wrong one is said,
// and the page then starts nothing it did not ask for.
test('the main page reads its address whole: a round, equations to solve, or what is wrong', () => {
  const seedError = (text) =>
    `Endereço inválido: semente=${text}; a semente é um inteiro de 0 a 18446744073709551615, como semente=7.`;
  const cases = [
    ['', { round: null, typed: [], error: null }],
    ['?fbclid=IwAR0abc&utm_source=x', { round: null, typed: [], error: null }],
    ['?treino', { round: { seed: null }, typed: [], error: null }],
    ['?treino&semente=007', { round: { seed: '7' }, typed: [], error: null }],
    ['?treino&semente=-1', { round: null, typed: [], error: seedError('-1') }],
    [
      '?treino&semente=18446744073709551616',
      { round: null, typed: [], error: seedError('18446744073709551616') },
    ],
    ['?treino&semente=7.', { round: null, typed: [], error: seedError('7.') }],
    ['?treino&semente=', { round: null, typed: [], error: seedError('') }],
    ['?semente=x', { round: null, typed: [], error: seedError('x') }],
    [
      `?treino&semente=${'9'.repeat(60)}`,
      { round: null, typed: [], error: seedError(`${'9'.repeat(40)}…`) },
    ],
    ['?equacao=3,5,30', { round: null, typed: ['3 5 30'], error: null }],
    ['?equacao=3,5,30&equacao=4,6,7', { round: null, typed: ['3 5 30', '4 6 7'], error: null }],
    ['?treino&equacao=4,6,7', { round: { equations: ['4 6 7'] }, typed: [], error: null }],
    [
      '?treino&semente=7&equacao=62,11,788',
      {
        round: null,
        typed: [],
        error:
          'Endereço inválido: semente não vale com equacao; uma rodada é de uma semente ou das equações dadas.',
      },
    ],
  ];
  for (const [search, expected] of cases) {
    const { options, ...read } = pageOf(search);
    assert.deepEqual(read, expected, search);
    assert.deepEqual(options, optionsOf(search), search);
  }
  assert.match(pageOf('?equacao=3,5,x').error, /^Endereço inválido: equacao=3,5,x; /);
});

test('a seed is 0 to 2^64 - 1 in decimal digits', () => {
  const seeds = [
    ['?treino&semente=7', '7'],
    ['?treino&semente=007', '7'],
    ['?treino&semente=18446744073709551615', '18446744073709551615'],
  ];
  for (const [search, seed] of seeds) {
    assert.deepEqual(pageOf(search).round, { seed }, search);
  }
  assert.equal(
    worksheetSearch(20, '7', state(['passos', 'geral', 'explicar'])),
    '?lista=20&semente=7&passos&explicar',
  );
  // The worksheet page reads back what the link wrote.
  assert.deepEqual(worksheetOptionsOf('?lista=20&semente=7&passos&explicar'), {
    passos: true,
    naturais: false,
    explicar: true,
  });
});

// A worksheet's address: its count and seed as given, or what is wrong with
// them in words that name the value and what is allowed, never another.
test('a worksheet is 1 to 100 exercises of a seed given or none; a wrong value is said', () => {
  const none = { passos: false, naturais: false, explicar: false };
  const cases = [
    ['?lista=1', { count: 1, seed: null, versions: 1, options: none }],
    ['?lista=100&semente=7', { count: 100, seed: '7', versions: 1, options: none }],
    ['?lista=010&semente=007', { count: 10, seed: '7', versions: 1, options: none }],
    [
      '?lista=12&semente=18446744073709551615&naturais',
      {
        count: 12,
        seed: '18446744073709551615',
        versions: 1,
        options: { ...none, naturais: true },
      },
    ],
    ['?lista=10&semente=7&versoes=3', { count: 10, seed: '7', versions: 3, options: none }],
    ['?lista=10&versoes=040', { count: 10, seed: null, versions: 40, options: none }],
    ['', null],
    ['?treino', null],
  ];
  for (const [search, asked] of cases) {
    assert.deepEqual(worksheetOf(search), asked, search);
  }
  const wrong = [
    ['?lista=0', 'lista=0'],
    ['?lista=101', 'lista=101'],
    ['?lista=-5', 'lista=-5'],
    ['?lista=1e2', 'lista=1e2'],
    ['?lista=x', 'lista=x'],
    ['?lista', 'lista='],
    ['?lista=10&semente=-1', 'semente=-1'],
    ['?lista=10&semente=18446744073709551616', 'semente=18446744073709551616'],
    ['?lista=10&semente=7.', 'semente=7.'],
    ['?lista=10&semente=%3Cb%3E', 'semente=<b>'],
    ['?lista=10&versoes=0', 'versoes=0'],
    ['?lista=10&versoes=41', 'versoes=41'],
    ['?lista=10&semente=7&versoes=3.', 'versoes=3.'],
    ['?lista=10&versoes', 'versoes='],
  ];
  const allowed = {
    lista: /de 1 a 100 exercícios/,
    semente: /de 0 a 18446744073709551615/,
    versoes: /de 1 a 40 versões, como versoes=3\.$/,
  };
  for (const [search, named] of wrong) {
    const { error } = worksheetOf(search) ?? {};
    assert.ok(error?.startsWith(`Endereço inválido: ${named}; `), `${search}: ${error}`);
    assert.match(error, allowed[named.split('=')[0]]);
  }
  // The address written for a worksheet names its versions when they are several.
  assert.equal(worksheetSearch(10, '7', none, 1), '?lista=10&semente=7');
  assert.equal(
    worksheetSearch(10, '7', { ...none, explicar: true }, 3),
    '?lista=10&semente=7&versoes=3&explicar',
  );
});

test("the classroom's fields: a count of 1 to 100, a seed or none; a wrong one said", () => {
  assert.deepEqual(typedCount(' 12 '), { count: 12 });
  assert.deepEqual(typedVersions(' 3 '), { versions: 3 });
  for (const text of ['0', '41', '1.5', '']) {
    assert.match(
      typedVersions(text).error,
      /^Número de versões inválido: .*de 1 a 40 versões/,
      text,
    );
  }
  assert.deepEqual(typedSeed(''), { seed: null });
  assert.deepEqual(typedSeed(' 00042 '), { seed: '42' });
  for (const text of ['0', '101', '-1', '2.5', '']) {
    assert.match(typedCount(text).error, /^Número de exercícios inválido: .*de 1 a 100/, text);
  }
  for (const text of ['-1', '7.', 'sete', '18446744073709551616']) {
    assert.match(
      typedSeed(text).error,
      new RegExp(`^Semente inválida: ${text.replace('.', '\\.')};`),
      text,
    );
  }
});

test('a fresh seed is 1 to 99999, uniform: a draw past the last whole multiple is drawn again', () => {
  const draws = (values) => {
    let i = 0;
    return { getRandomValues: (a) => a.fill(values[i++]) };
  };
  assert.equal(freshSeed(draws([0])), '1');
  assert.equal(freshSeed(draws([99998])), '99999');
  assert.equal(freshSeed(draws([99999])), '1');
  // 2^32 - 1 is past the last whole multiple of 99999: drawn again.
  assert.equal(freshSeed(draws([2 ** 32 - 1, 5])), '6');
  for (let i = 0; i < 1000; ++i) {
    const seed = Number(freshSeed());
    assert.ok(Number.isInteger(seed) && seed >= 1 && seed <= 99999, String(seed));
  }
});
