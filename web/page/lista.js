// The worksheet page: the program, given --lista N --semente S (and -p, -n,
// -e for its key), hands over the sheet's record (sheet_record.js); the
// page lays it out as a document: the title, lines for the name, the class
// and the date, the task, the exercises with room to work, and the key,
// hidden on the screen until asked for and printed on a page of its own if
// the box says so. The sheet's code goes at the foot of every printed page.
// Its address holds the count, the seed and the options, so that it prints
// the same sheet again; a value there that is not one is said, and no sheet
// is shown.

import { freshSeed, worksheetOf, worksheetOptionsOf, worksheetSearch } from './address.js';
import { startProgram } from './program.js';
import { decode, laidOut, plain } from './sheet_record.js';

const search = window.location.search;
const asked = worksheetOf(search) ?? { count: 10, seed: null, options: worksheetOptionsOf(search) };
const sheetPart = document.getElementById('exercicios');
const key = document.getElementById('gabarito');
const showKey = document.getElementById('mostrar-gabarito');
const printKey = document.getElementById('imprimir-gabarito');

document.getElementById('imprimir').addEventListener('click', () => window.print());
// Ticked on every load: a box left unticked the last time is not kept.
printKey.checked = true;
printKey.addEventListener('change', () => {
  document.body.classList.toggle('sem-gabarito', !printKey.checked);
});
showKey.addEventListener('click', () => {
  key.hidden = !key.hidden;
  showKey.setAttribute('aria-expanded', String(!key.hidden));
  showKey.textContent = key.hidden ? 'Mostrar gabarito' : 'Esconder gabarito';
});

if (asked.error) {
  const warning = document.getElementById('aviso');
  warning.textContent = asked.error;
  warning.hidden = false;
  sheetPart.hidden = true;
  showKey.disabled = true;
  printKey.disabled = true;
  document.getElementById('imprimir').disabled = true;
  sheetPart.removeAttribute('aria-busy');
} else {
  const seed = asked.seed ?? freshSeed();
  window.history.replaceState(null, '', worksheetSearch(asked.count, seed, asked.options));
  const written = [];
  await startProgram({
    arguments: [
      '--lista',
      String(asked.count),
      '--semente',
      seed,
      ...(asked.options.passos ? ['-p'] : []),
      ...(asked.options.naturais ? ['-n'] : []),
      ...(asked.options.explicar ? ['-e'] : []),
    ],
    page: { write: (bytes) => written.push(bytes) },
    print: () => {},
    printErr: () => {},
  });
  // The program wrote the whole record before its main returned.
  show(decode(new Uint8Array(await new Blob(written).arrayBuffer())));
}

function item(lines) {
  const li = document.createElement('li');
  for (const line of lines) {
    const p = document.createElement('p');
    p.append(laidOut(document, line));
    li.append(p);
  }
  return li;
}

function show(sheet) {
  document.title = `${sheet.title}: diofantina`;
  document.getElementById('titulo').textContent = sheet.title;
  document.getElementById('tarefa').append(laidOut(document, sheet.task));
  document.getElementById('questoes').replaceChildren(
    ...sheet.exercises.map((exercise) => {
      const li = document.createElement('li');
      li.append(laidOut(document, exercise));
      return li;
    }),
  );
  document.getElementById('gabarito-titulo').textContent = `${sheet.keyTitle}: ${sheet.title}`;
  document.getElementById('respostas').replaceChildren(...sheet.key.map(item));
  const code = plain(sheet.code);
  document.getElementById('codigo').textContent = code;
  // At the foot of every printed page, whole.
  const style = document.createElement('style');
  style.textContent = `@page { @bottom-right { content: ${JSON.stringify(code)}; font-size: 8pt; white-space: nowrap; } }`;
  document.head.append(style);
  sheetPart.removeAttribute('aria-busy');
}
