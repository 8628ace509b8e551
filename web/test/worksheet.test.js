// The worksheet page, as a teacher uses it: printed by Chromium on A4 and
// Letter, read back with pdftotext (Debian: poppler-utils); on the screen
// with its key hidden until asked for; an address whose values are not ones
// said in words; and the main page's fields that open it. It leaves the
// screenshots the closing notes show in the folder given.
//   node worksheet.test.js DIST SHOTS

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { close, needChromium, pageServer, screen, until, violations } from './page_tools.js';

needChromium();
const [dist, shots] = process.argv.slice(2);
const { open, visit } = pageServer(dist);
const folder = mkdtempSync(join(tmpdir(), 'lista-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// The worksheet page of `query`, once it has shown its sheet.
async function sheetPage(query) {
  const page = await visit(`lista.html${query}`);
  await page.waitForFunction(
    () => !document.getElementById('exercicios').hasAttribute('aria-busy'),
  );
  return page;
}

// What the page shows, as it reads: the exercises, and each key's lines.
function shown(page) {
  return page.evaluate(() => {
    const text = (node) => node.textContent.replace(/\u00a0/g, ' ');
    return {
      title: document.getElementById('titulo').textContent,
      exercises: [...document.querySelectorAll('#questoes li')].map(text),
      key: [...document.querySelectorAll('#respostas li')].map((li) =>
        [...li.querySelectorAll('p')].map(text),
      ),
    };
  });
}

// The pages of a PDF as pdftotext reads them, each its rows, blanks
// collapsed.
function printed(pdf) {
  return execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' })
    .split('\f')
    .filter((p) => p.trim() !== '')
    .map((p) =>
      p
        .split('\n')
        .map((row) => row.replace(/\s+/g, ' ').trim())
        .filter((row) => row !== ''),
    );
}

const collapsed = (line) => line.replace(/\s+/g, ' ').trim();

// Each count with each key: -n's lines are short, -e's sentences long.
const SHEETS = [1, 10, 40].flatMap((count) =>
  ['n', 'e'].map((flag) => ({
    count,
    flags: flag === 'n' ? '&naturais' : '&explicar',
    code: `lista ${count}, semente 7, -${flag}`,
    title: count === 1 ? 'Lista de 1 exercício' : `Lista de ${count} exercícios`,
  })),
);

for (const format of ['A4', 'Letter']) {
  test(`printed on ${format}: a header to fill, whole lines, the key on its own pages, the code on each`, async () => {
    for (const sheet of SHEETS) {
      const page = await sheetPage(`?lista=${sheet.count}&semente=7${sheet.flags}`);
      const what = `${sheet.count}${sheet.flags} on ${format}`;
      const { title, exercises, key } = await shown(page);
      assert.equal(title, sheet.title);
      assert.equal(exercises.length, sheet.count);
      const pdf = join(folder, `${sheet.count}${sheet.flags.slice(1)}-${format}.pdf`);
      writeFileSync(pdf, await page.pdf({ format }));
      const pages = printed(pdf);
      const keyAt = pages.findIndex((rows) => rows.some((row) => row.startsWith('Gabarito')));
      assert.ok(keyAt > 0, what);
      // The header: the title and the lines to write on.
      for (const field of [sheet.title, 'Nome:', 'Turma:', 'Data:']) {
        assert.ok(
          pages[0].some((row) => row.includes(field)),
          `${what}: ${field}`,
        );
      }
      // The key starts a page, after every exercise and before none.
      assert.equal(pages[keyAt][0], `Gabarito: ${sheet.title}`, what);
      const before = pages.slice(0, keyAt).flat().join('\n');
      assert.ok(!before.includes('Não possui') && !before.includes('Gabarito'), what);
      if (sheet.count === 10) {
        assert.ok(keyAt <= 2, `${what}: ${keyAt} pages of exercises`);
      }
      // Each page has the code at its foot, on one row.
      for (const [i, rows] of pages.entries()) {
        assert.equal(rows.at(-1), sheet.code, `${what}, page ${i + 1}`);
      }
      const rows = pages.flatMap((p) => p.slice(0, -1));
      // Every exercise and every family whole on a row of its own number.
      for (const [i, exercise] of exercises.entries()) {
        assert.ok(rows.includes(`${i + 1}. ${exercise}`), `${what}: ${exercise}`);
        const family = collapsed(key[i][0]);
        assert.ok(rows.includes(`${i + 1}. ${family}`), `${what}: ${family}`);
      }
      // Where a line wraps: never after an operator or an opening
      // parenthesis, never inside parentheses, never before an operator
      // but an =.
      for (const row of rows) {
        assert.doesNotMatch(row, /[=+*(-]$|^[+*/-] /, `${what}: ${row}`);
        const open = [...row].filter((c) => c === '(').length;
        assert.equal(open, [...row].filter((c) => c === ')').length, `${what}: ${row}`);
      }
      // Every word of the key is printed, in its order.
      const words = key.flat().join(' ').split(/\s+/);
      const text = rows.join(' ').split(' ');
      let at = text.indexOf('Gabarito:');
      for (const word of words) {
        at = text.indexOf(word, at + 1);
        assert.ok(at >= 0, `${what}: ${word}`);
      }
      if (shots && format === 'A4' && sheet.count === 10 && sheet.flags === '&naturais') {
        execFileSync('pdftoppm', ['-png', '-r', '60', pdf, join(shots, 'lista')]);
      }
      await close(page);
    }
  });
}

test('on the screen the key waits behind a button; the box decides whether it prints', async () => {
  const page = await sheetPage('?lista=5&semente=7');
  assert.equal(await page.$eval('#gabarito', (key) => key.hidden), true);
  assert.deepEqual(await violations(page), [], 'axe-core, the key hidden');
  await page.click('#mostrar-gabarito');
  assert.equal(await page.$eval('#gabarito', (key) => key.hidden), false);
  assert.deepEqual((await shown(page)).key[0], ['X = 19 + 23t\tY = -9 - 16t']);
  assert.equal(
    await page.$eval('#mostrar-gabarito', (b) => b.getAttribute('aria-expanded')),
    'true',
  );
  assert.deepEqual(await violations(page), [], 'axe-core, the key shown');
  // Unticked, the print has no key, though the screen shows it.
  await page.click('#imprimir-gabarito');
  const pdf = join(folder, 'sem-gabarito.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  assert.ok(
    !printed(pdf)
      .flat()
      .some((row) => row.startsWith('Gabarito')),
  );
  // Ticked again on the next load, and not in the address.
  assert.equal(await page.evaluate(() => window.location.search), '?lista=5&semente=7');
  await page.reload();
  await page.waitForFunction(
    () => !document.getElementById('exercicios').hasAttribute('aria-busy'),
  );
  assert.equal(await page.$eval('#imprimir-gabarito', (box) => box.checked), true);
  assert.equal(await page.$eval('#gabarito', (key) => key.hidden), true);
  if (shots) {
    await page.screenshot({ path: join(shots, 'lista-tela.png'), fullPage: true });
  }
  await close(page);
});

// The program's memory is fixed (web/CMakeLists.txt): the largest sheet,
// in the most versions, with every option, fits in it.
test('the largest sheet, in 40 versions with every option, is shown whole', async () => {
  const page = await sheetPage('?lista=100&semente=18446744073709551615&passos&naturais&explicar');
  const { exercises, key } = await shown(page);
  assert.deepEqual([exercises.length, key.length], [100, 100]);
  assert.ok(key.every((lines) => lines.length > 5));
  const most = await sheetPage('?lista=100&semente=7&versoes=40&passos&naturais&explicar');
  assert.deepEqual(
    await most.evaluate(() =>
      ['.folha', '.questoes li', '.respostas li'].map((s) => document.querySelectorAll(s).length),
    ),
    [40, 4000, 4000],
  );
  await close(most);
  assert.equal(
    await page.$eval('#codigo', (code) => code.textContent),
    'lista 100, semente 18446744073709551615, -p, -n, -e',
  );
  await close(page);
});

// Three versions, as a teacher prints them for three rows of desks.
test('printed versions: each sheet and each key on pages of their own, with their own code', async () => {
  const page = await sheetPage('?lista=10&semente=7&versoes=3&naturais');
  const versions = await page.evaluate(() =>
    [...document.querySelectorAll('.folha')].map((sheet) => ({
      heading: sheet.querySelector('.versao').textContent,
      exercises: [...sheet.querySelectorAll('.questoes li')].map((li) =>
        li.textContent.replace(/\u00a0/g, ' '),
      ),
    })),
  );
  assert.deepEqual(
    versions.map((v) => v.heading),
    ['Versão 1', 'Versão 2', 'Versão 3'],
  );
  assert.deepEqual(versions[0].exercises, (await shown(page)).exercises);
  assert.notDeepEqual(versions[1].exercises, versions[0].exercises);
  assert.deepEqual(await violations(page), [], 'axe-core, three versions');
  const pdf = join(folder, 'versoes.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  const pages = printed(pdf);
  // Whose each page is: the version of the code at its foot.
  const owner = pages.map((rows) => {
    const [, n] = /^lista 10, semente 7, versão ([123]), -n$/.exec(rows.at(-1)) ?? [];
    return Number(n);
  });
  assert.ok(
    owner.every((n) => n >= 1),
    JSON.stringify(pages.map((rows) => rows.at(-1))),
  );
  const starts = pages.map((rows) => rows[0]);
  const sheetsAt = [1, 2, 3].map((n) => starts.indexOf(`Lista de 10 exercícios Versão ${n}`));
  const keysAt = [1, 2, 3].map((n) =>
    starts.indexOf(`Gabarito, versão ${n}: Lista de 10 exercícios`),
  );
  assert.ok(
    [...sheetsAt, ...keysAt].every((at, i, all) => at >= 0 && (i === 0 || at > all[i - 1])),
    JSON.stringify(starts),
  );
  for (const [v, at] of sheetsAt.entries()) {
    const end = v < 2 ? sheetsAt[v + 1] : keysAt[0];
    const rows = pages.slice(at, end).flat();
    assert.ok(
      owner.slice(at, end).every((n) => n === v + 1),
      `version ${v + 1}'s pages`,
    );
    for (const [i, exercise] of versions[v].exercises.entries()) {
      assert.ok(rows.includes(`${i + 1}. ${exercise}`), `version ${v + 1}: ${exercise}`);
    }
  }
  assert.ok(
    owner.slice(keysAt[1], keysAt[2]).every((n) => n === 2),
    "version 2's key",
  );
  if (shots) {
    // One page each, named as given.
    const shot = (at, name) =>
      execFileSync('pdftoppm', ['-png', '-r', '60', '-f', at, '-l', at, '-singlefile', pdf, name]);
    shot('1', join(shots, 'versoes-1'));
    shot(String(keysAt[0] + 1), join(shots, 'versoes-gabarito'));
  }
  await close(page);
});

// The program writes the files; the page hands them over, named by the sheet.
test('the buttons save the sheet for Moodle and for LaTeX, as the program writes them', async () => {
  for (const [query, name] of [
    ['?lista=10&semente=7&versoes=3&naturais', 'lista-10-7-v3'],
    ['?lista=5&semente=2026', 'lista-5-2026'],
  ]) {
    const page = await sheetPage(query);
    // What a click on a download link would save: its name and its bytes.
    await page.evaluate(() => {
      globalThis.saved = [];
      const blobs = new Map();
      const create = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        const url = create(blob);
        blobs.set(url, blob);
        return url;
      };
      HTMLAnchorElement.prototype.click = function save() {
        const blob = blobs.get(this.href);
        blob
          .text()
          .then((text) => globalThis.saved.push({ name: this.download, type: blob.type, text }));
      };
    });
    const exercises = (await shown(page)).exercises;
    for (const id of ['#baixar-moodle', '#baixar-latex']) {
      await page.click(id);
    }
    await page.waitForFunction(() => globalThis.saved.length === 2);
    const saved = await page.evaluate(() => globalThis.saved);
    saved.sort((a, b) => a.name.localeCompare(b.name));
    const [tex, xml] = saved;
    assert.deepEqual(
      saved.map((file) => [file.name, file.type]),
      [
        [`${name}.tex`, 'application/x-tex'],
        [`${name}.xml`, 'application/xml'],
      ],
    );
    assert.ok(xml.text.startsWith('<?xml version="1.0" encoding="UTF-8"?>\n<quiz>\n'), query);
    assert.equal(xml.text.split('<question type="category">').length - 1, exercises.length);
    assert.ok(xml.text.includes(`Resolva em inteiros a equação ${exercises[0]}.`), query);
    const command = `% diofantina --lista ${exercises.length} --semente ${name.split('-')[2]}`;
    assert.ok(tex.text.startsWith(command), tex.text.slice(0, 80));
    assert.ok(tex.text.includes(`$${exercises[0]}$`) && tex.text.endsWith('\\end{document}\n'));
    await close(page);
  }
});

test('an address whose count, seed or versions are not ones says so, and shows no sheet', async () => {
  const cases = [
    ['?lista=0', 'lista=0; uma lista tem de 1 a 100 exercícios'],
    ['?lista=101', 'lista=101; uma lista tem de 1 a 100 exercícios'],
    ['?lista=-5', 'lista=-5; uma lista tem de 1 a 100 exercícios'],
    ['?lista=1e2', 'lista=1e2; uma lista tem de 1 a 100 exercícios'],
    ['?lista=10&semente=-1', 'semente=-1; a semente é um inteiro de 0 a 18446744073709551615'],
    ['?lista=10&semente=7.', 'semente=7.; a semente é um inteiro de 0 a 18446744073709551615'],
    ['?lista=%3Cimg%20src%3Dx%3E', 'lista=<img src=x>; uma lista'],
    ['?lista=10&versoes=0', 'versoes=0; uma lista tem de 1 a 40 versões'],
    ['?lista=10&versoes=41', 'versoes=41; uma lista tem de 1 a 40 versões'],
  ];
  for (const [query, said] of cases) {
    const page = await visit(`lista.html${query}`);
    await page.waitForFunction(() => !document.getElementById('aviso').hidden);
    const seen = await page.evaluate(() => ({
      warning: document.getElementById('aviso').textContent,
      sheet: document.getElementById('exercicios').hidden,
      exercises: document.querySelectorAll('#questoes li').length,
      images: document.images.length,
      search: window.location.search,
    }));
    assert.ok(seen.warning.startsWith(`Endereço inválido: ${said}`), `${query}: ${seen.warning}`);
    assert.deepEqual([seen.sheet, seen.exercises, seen.images], [true, 0, 0], query);
    const enabled = await page.$$eval('#acoes button', (all) => all.filter((b) => !b.disabled));
    assert.deepEqual(enabled, [], `${query}: nothing to print or save`);
    assert.equal(seen.search, query, 'the address is left as it was');
    await close(page);
  }
});

test("the main page's fields: the count, the versions and the seed for the sheet and the round", async () => {
  const page = await open('?geral');
  await page.click('#quantos', { clickCount: 3 });
  await page.keyboard.type('5');
  await page.type('#semente', '7');
  await page.click('#naturais');
  // Clicked, the link is written; the test's own listener, after the
  // page's, keeps it from opening.
  await page.$eval('#lista', (link) => link.addEventListener('click', (e) => e.preventDefault()));
  const href = () =>
    page.$eval('#lista', (link) => {
      link.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
      return link.getAttribute('href');
    });
  // (The one file holds the worksheet page: its link is the file's own query.)
  assert.match(await href(), /^(lista\.html)?\?lista=5&semente=7&naturais$/);
  await page.click('#versoes', { clickCount: 3 });
  await page.keyboard.type('3');
  assert.match(await href(), /^(lista\.html)?\?lista=5&semente=7&versoes=3&naturais$/);
  await page.click('#versoes', { clickCount: 3 });
  await page.keyboard.type('41');
  assert.match(await href(), /versoes=3&/, 'the link is left as it was');
  assert.equal(
    await page.$eval('#aviso-turma', (w) => (w.hidden ? '' : w.textContent)),
    'Número de versões inválido: 41; uma lista tem de 1 a 40 versões, como 3.',
  );
  await page.click('#versoes', { clickCount: 3 });
  await page.keyboard.type('1');
  assert.match(await href(), /^(lista\.html)?\?lista=5&semente=7&naturais$/);
  // A value that is not one is said beside the fields, and opens nothing.
  await page.click('#semente', { clickCount: 3 });
  await page.keyboard.type('-1');
  const link = await href();
  assert.match(link, /semente=7&/, 'the link is left as it was');
  assert.equal(
    await page.$eval('#aviso-turma', (w) => (w.hidden ? '' : w.textContent)),
    'Semente inválida: -1; a semente é um inteiro de 0 a 18446744073709551615, ou fica em branco para sortear uma.',
  );
  // Left blank, a seed of 1 to 99999 is drawn.
  await page.click('#semente', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  const drawn = Number(/semente=([0-9]+)/.exec(await href())[1]);
  assert.ok(drawn >= 1 && drawn <= 99999, String(drawn));
  assert.equal(await page.$eval('#aviso-turma', (w) => w.hidden), true);
  // The round of the seed typed.
  await page.type('#semente', '7');
  await page.click('#treino');
  await until(page, 'Exercício 1 de 10: 16X + 23Y = 97', 1);
  assert.ok((await screen(page)).some((line) => line.startsWith('Semente 7: ')));
  await close(page);
});
