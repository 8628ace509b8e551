// The page's state in its address: what a link asks for, and the address
// written for a state, which asks for it again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  DEFAULTS,
  equationsOf,
  freshSeed,
  optionsOf,
  practiceOf,
  searchFor,
  seedOf,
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
      assert.equal(seedOf(search), seed, search);
    }
  }
  assert.equal(searchFor(state([])), '?geral=0');
  assert.equal(searchFor(state(['geral']), '7'), '?geral&treino&semente=7');
});

test('equacao names the equations of a round, in decimal; an address that names them wrongly is said so', () => {
  const cases = [
    ['?treino', null],
    ['?treino&equacao=62,11,788', { equations: ['62 11 788'] }],
    [
      '?treino&equacao=62,11,788&equacao=4,6,7&equacao=-3,5,7&x=1',
      { equations: ['62 11 788', '4 6 7', '-3 5 7'] },
    ],
    // The program says whether a and b may be 0, and whether a number fits.
    ['?treino&equacao=0,5,15', { equations: ['0 5 15'] }],
    ['?treino&equacao=1,1,99999999999', { equations: ['1 1 99999999999'] }],
  ];
  for (const [search, expected] of cases) {
    assert.deepEqual(equationsOf(search), expected, search);
  }
  for (const search of [
    '?treino&equacao=62,11',
    '?treino&equacao=62,11,788,1',
    '?treino&equacao=0x3E,11,788',
    '?treino&equacao=62;11;788',
    '?treino&equacao=62,11,788&equacao=',
    '?treino&equacao=62, 11, 788',
    '?treino&semente=7&equacao=62,11,788',
  ]) {
    const said = equationsOf(search);
    assert.match(said?.error ?? '', /^Endereço inválido: /, search);
    assert.equal(said.equations, undefined, search);
  }
  // Written for a round of them, the address names them again.
  const search = searchFor(state(['geral']), '5', ['62 11 788', '-4 6 7']);
  assert.equal(search, '?geral&treino&equacao=62,11,788&equacao=-4,6,7');
  assert.deepEqual(equationsOf(search), { equations: ['62 11 788', '-4 6 7'] });
});

test('a seed is 0 to 2^64 - 1 in decimal digits; a worksheet 1 to 100 exercises', () => {
  const seeds = [
    ['?semente=7', '7'],
    ['?semente=007', '7'],
    ['?semente=18446744073709551615', '18446744073709551615'],
    ['?semente=18446744073709551616', null],
    ['?semente=-1', null],
    ['?semente=1e3', null],
    ['?semente=', null],
    ['', null],
  ];
  for (const [search, seed] of seeds) {
    assert.equal(seedOf(search), seed, search);
  }
  const counts = [
    ['?lista=1', 1],
    ['?lista=100', 100],
    ['?lista=0', null],
    ['?lista=101', null],
    ['?lista=x', null],
    ['?lista', null],
    ['', null],
  ];
  for (const [search, count] of counts) {
    assert.equal(worksheetOf(search), count, search);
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

test('a fresh seed is two 32-bit halves of random numbers, in decimal', () => {
  const fixed = { getRandomValues: (a) => a.fill(0xffffffff) };
  assert.equal(freshSeed(fixed), '18446744073709551615');
  const zero = { getRandomValues: (a) => a.fill(0) };
  assert.equal(freshSeed(zero), '0');
  assert.match(freshSeed(), /^[0-9]{1,20}$/);
});
