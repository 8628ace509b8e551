// The record of one equation judged, as the program leaves it in its memory
// for the figure. Its twin in C++, web/figure_record.h, lists the same words
// and texts in the same order: a change here is a change there
// (web/test/record.test.js reads records the program filled).

// The signed 64-bit words, in order.
export const WORDS = [
  'verdict',
  'solution',
  'a',
  'b',
  'c',
  'd',
  'x',
  'y',
  'x0',
  'xt',
  'y0',
  'yt',
  'naturalsEmpty',
  'naturalsHasLow',
  'naturalsLow',
  'naturalsHasHigh',
  'naturalsHigh',
  'naturalsListed',
  'equationSize',
  'familySize',
  'completeSize',
];

// The texts after the words, in order, each in a room of TEXT_ROOM bytes.
export const TEXTS = ['equation', 'family', 'complete'];
export const TEXT_ROOM = 128;
export const BYTES = 8 * WORDS.length + TEXT_ROOM * TEXTS.length;

// The words' values for the kinds: Verdict (answer/verdict.h) and
// Solution::Kind (euclid/solution.h), in their order.
export const VERDICTS = ['notPositive', 'noSolution', 'everyPair', 'noPair', 'family', 'everyDth'];
export const SOLUTIONS = ['every', 'none', 'notDivisible', 'family'];

const utf8 = new TextDecoder();

// The equation in a record's bytes (little-endian, as WebAssembly and the
// machines that fill records in tests keep them): every number a BigInt,
// the kinds by name, the texts as strings.
//   verdict: what the program printed (VERDICTS); kind: which solutions
//   there are (SOLUTIONS); a, b, c, d; for a family, (x, y) Euclid's pair
//   times c/d (where the plain family's t is 0) and X = x0 + xt*t and
//   Y = y0 + yt*t in the simplest form; naturals: { empty, low, high (null: not bounded), listed };
//   equation ("3X + 5Y = 30"), family (the family printed, "" if none) and
//   complete (every solution, as --geral writes them, "" if none).
export function decode(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const word = Object.fromEntries(WORDS.map((name, i) => [name, view.getBigInt64(8 * i, true)]));
  const text = Object.fromEntries(
    TEXTS.map((name, i) => {
      const at = 8 * WORDS.length + TEXT_ROOM * i;
      return [name, utf8.decode(bytes.subarray(at, at + Number(word[`${name}Size`])))];
    }),
  );
  return {
    verdict: VERDICTS[Number(word.verdict)],
    kind: SOLUTIONS[Number(word.solution)],
    a: word.a,
    b: word.b,
    c: word.c,
    d: word.d,
    x: word.x,
    y: word.y,
    x0: word.x0,
    xt: word.xt,
    y0: word.y0,
    yt: word.yt,
    naturals: {
      empty: word.naturalsEmpty !== 0n,
      low: word.naturalsHasLow !== 0n ? word.naturalsLow : null,
      high: word.naturalsHasHigh !== 0n ? word.naturalsHigh : null,
      listed: word.naturalsListed !== 0n,
    },
    ...text,
  };
}
