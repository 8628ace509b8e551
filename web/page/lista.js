// The worksheet page: the program, given --lista N --semente S (and -p, -n,
// -e for its key), writes the worksheet; the page shows the exercises, and
// the key after the form feed on a page of its own when printed. Its
// address holds the count, the seed and the options, so that it prints the
// same sheet again.

import { freshSeed, seedOf, worksheetOf, worksheetSearch } from './address.js';
import { startProgram } from './program.js';

const search = window.location.search;
const asked = new URLSearchParams(search);
const count = worksheetOf(search) ?? 10;
const seed = seedOf(search) ?? freshSeed();
const shown = {
  passos: asked.has('passos'),
  naturais: asked.has('naturais'),
  explicar: asked.has('explicar'),
};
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
// The program wrote the whole sheet before its main returned.
const bytes = new Uint8Array(written.reduce((n, piece) => n + piece.length, 0));
written.reduce((at, piece) => {
  bytes.set(piece, at);
  return at + piece.length;
}, 0);
const [exercises, key = ''] = new TextDecoder().decode(bytes).split('\f');
const questions = document.getElementById('questoes');
questions.textContent = exercises.trimEnd();
questions.removeAttribute('aria-busy');
document.getElementById('respostas').textContent = key.trimEnd();
document.getElementById('imprimir').addEventListener('click', () => window.print());
