// The worksheet page: the program, given --lista N --semente S (and -p, -n,
// -e for its key), writes the worksheet; the page shows the exercises, and
// the key after the form feed on a page of its own when printed. Its
// address holds the count, the seed and the options, so that it prints the
// same sheet again.

import { freshSeed, seedOf, worksheetOf, worksheetOptionsOf, worksheetSearch } from './address.js';
import { startProgram } from './program.js';

const search = window.location.search;
const count = worksheetOf(search) ?? 10;
const seed = seedOf(search) ?? freshSeed();
const shown = worksheetOptionsOf(search);
window.history.replaceState(null, '', worksheetSearch(count, seed, shown));

const written = [];
await startProgram({
  arguments: [
    '--lista',
    String(count),
    '--semente',
    seed,
    ...(shown.passos ? ['-p'] : []),
    ...(shown.naturais ? ['-n'] : []),
    ...(shown.explicar ? ['-e'] : []),
  ],
  page: { write: (bytes) => written.push(bytes) },
  print: () => {},
  printErr: () => {},
});
// The program wrote the whole sheet before its main returned (a character
// may be split between two pieces: the decoder streams).
const decoder = new TextDecoder();
const sheet =
  written.map((piece) => decoder.decode(piece, { stream: true })).join('') + decoder.decode();
const [exercises, key = ''] = sheet.split('\f');
const questions = document.getElementById('questoes');
questions.textContent = exercises.trimEnd();
questions.removeAttribute('aria-busy');
document.getElementById('respostas').textContent = key.trimEnd();
document.getElementById('imprimir').addEventListener('click', () => window.print());
