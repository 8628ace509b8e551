// The worksheet page: the program, given --lista N --semente S (and
// --versoes K, and -p, -n, -e for its key), hands over the sheet's record
// (sheet_record.js); the page lays it out as a document: for each version
// the title, lines for the name, the class and the date, the task, the
// exercises with room to work; then each version's key, hidden on the
// screen until asked for and printed on pages of its own if the box says
// so. Each sheet's code goes at the foot of its printed pages. The same
// sheet for Moodle and for LaTeX is the program's too, given --formato.
// The address holds the count, the seed, the versions and the options, so
// that it prints the same sheet again; a value there that is not one is
// said, and no sheet is shown.

import { freshSeed, worksheetOf, worksheetOptionsOf, worksheetSearch } from './address.js';
import { startProgram } from './program.js';
import { decode, laidOut, plain } from './sheet_record.js';

const search = window.location.search;
const asked = worksheetOf(search) ?? {
  count: 10,
  seed: null,
  versions: 1,
  options: worksheetOptionsOf(search),
};
const firstSheet = document.getElementById('exercicios');
const firstKey = document.getElementById('gabarito');
const showKey = document.getElementById('mostrar-gabarito');
const printKey = document.getElementById('imprimir-gabarito');
const actions = ['imprimir', 'baixar-moodle', 'baixar-latex'].map((id) =>
  document.getElementById(id),
);

document.getElementById('imprimir').addEventListener('click', () => window.print());
// Ticked on every load: a box left unticked the last time is not kept.
printKey.checked = true;
printKey.addEventListener('change', () => {
  document.body.classList.toggle('sem-gabarito', !printKey.checked);
});
showKey.addEventListener('click', () => {
  const hidden = !firstKey.hidden;
  for (const key of document.querySelectorAll('.gabarito')) {
    key.hidden = hidden;
  }
  showKey.setAttribute('aria-expanded', String(!hidden));
  showKey.textContent = hidden ? 'Mostrar gabarito' : 'Esconder gabarito';
});

if (asked.error) {
  warn(asked.error);
} else {
  const seed = asked.seed ?? freshSeed();
  window.history.replaceState(
    null,
    '',
    worksheetSearch(asked.count, seed, asked.options, asked.versions),
  );
  const commandLine = [
    '--lista',
    String(asked.count),
    '--semente',
    seed,
    ...(asked.versions > 1 ? ['--versoes', String(asked.versions)] : []),
    ...(asked.options.passos ? ['-p'] : []),
    ...(asked.options.naturais ? ['-n'] : []),
    ...(asked.options.explicar ? ['-e'] : []),
  ];
  const name = `lista-${asked.count}-${seed}${asked.versions > 1 ? `-v${asked.versions}` : ''}`;
  download('baixar-moodle', commandLine, 'moodle', `${name}.xml`, 'application/xml');
  download('baixar-latex', commandLine, 'latex', `${name}.tex`, 'application/x-tex');
  const versions = await written(commandLine).then(decode, () => []);
  if (versions.length > 0) {
    show(versions);
  } else {
    warn('A lista não pôde ser escrita: recarregue a página.');
  }
}

// Says `what` is wrong, in place of a sheet, and offers nothing to do.
function warn(what) {
  const warning = document.getElementById('aviso');
  warning.textContent = what;
  warning.hidden = false;
  firstSheet.hidden = true;
  for (const control of [showKey, printKey, ...actions]) {
    control.disabled = true;
  }
  firstSheet.removeAttribute('aria-busy');
}

// What the program writes, given `commandLine`: all of it, once its main
// has returned.
async function written(commandLine) {
  const pieces = [];
  await startProgram({
    arguments: commandLine,
    page: { write: (bytes) => pieces.push(bytes) },
    print: () => {},
    printErr: () => {},
  });
  return new Uint8Array(await new Blob(pieces).arrayBuffer());
}

// The button `id` saves the file that the program writes in `format`.
function download(id, commandLine, format, fileName, type) {
  const button = document.getElementById(id);
  button.addEventListener('click', async () => {
    button.disabled = true;
    const bytes = await written([...commandLine, '--formato', format]);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href));
    button.disabled = false;
  });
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

// The first sheet's or key's elements for version `n` (from 2): a copy,
// each id and each reference to one given the version's number.
function copyFor(element, n) {
  const copy = element.cloneNode(true);
  for (const node of [copy, ...copy.querySelectorAll('*')]) {
    for (const attribute of ['id', 'aria-labelledby', 'aria-controls']) {
      if (node.hasAttribute(attribute)) {
        const ids = node.getAttribute(attribute).split(' ');
        node.setAttribute(attribute, ids.map((id) => `${id}-${n}`).join(' '));
      }
    }
  }
  return copy;
}

// Version `n`'s sheet and key, laid out in `article` and `section`; its
// code at the foot of their printed pages, a page style of their own.
function fill(article, section, sheet, n) {
  article.querySelector('h1').textContent = sheet.title;
  const version = article.querySelector('.versao');
  version.textContent = sheet.version;
  version.hidden = sheet.version === '';
  if (sheet.version !== '') {
    article.setAttribute('aria-labelledby', `${version.id} ${article.querySelector('h1').id}`);
  }
  article.querySelector('.tarefa').replaceChildren(laidOut(document, sheet.task));
  article.querySelector('.questoes').replaceChildren(
    ...sheet.exercises.map((exercise) => {
      const li = document.createElement('li');
      li.append(laidOut(document, exercise));
      return li;
    }),
  );
  section.querySelector('h2').textContent = `${sheet.keyTitle}: ${sheet.title}`;
  section.querySelector('.respostas').replaceChildren(...sheet.key.map(item));
  const code = plain(sheet.code);
  const pageName = `versao-${n}`;
  article.style.setProperty('page', pageName);
  section.style.setProperty('page', pageName);
  const style = document.createElement('style');
  style.textContent = `@page ${pageName} { @bottom-right { content: ${JSON.stringify(code)}; font-size: 8pt; white-space: nowrap; } }`;
  document.head.append(style);
  return code;
}

function show(versions) {
  const [first] = versions;
  document.title = `${first.title}: diofantina`;
  const codes = versions.map((sheet, i) => {
    const n = i + 1;
    const article = n === 1 ? firstSheet : copyFor(firstSheet, n);
    const section = n === 1 ? firstKey : copyFor(firstKey, n);
    if (n > 1) {
      document.getElementById('folhas').append(article);
      document.getElementById('gabaritos').append(section);
    }
    return fill(article, section, sheet, n);
  });
  showKey.setAttribute(
    'aria-controls',
    [...document.querySelectorAll('.gabarito')].map((key) => key.id).join(' '),
  );
  // On the screen a sheet alone has its code at the foot of the page, and
  // each of several at the end of its own.
  if (versions.length === 1) {
    document.getElementById('codigo').textContent = codes[0];
  } else {
    for (const [i, article] of document.querySelectorAll('.folha').entries()) {
      const code = article.querySelector('.codigo-versao');
      code.textContent = codes[i];
      code.hidden = false;
    }
  }
  for (const article of document.querySelectorAll('.folha')) {
    article.removeAttribute('aria-busy');
  }
}
