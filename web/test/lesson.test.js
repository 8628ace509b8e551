// The page in a lesson: a link that opens an equation solved, and one whose
// values are wrong said in words; the whole answer in view beside its
// figure on a projector and a laptop; long lines wrapped by the rule of
// where a line breaks; the toggles at rest during a round; and the figure
// explored by keyboard, with its table. It leaves the screenshots the
// closing notes show in the folder given.
//   node lesson.test.js DIST [SHOTS]

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { END_LINE } from '../page/session.js';
import {
  chord,
  close,
  CONTINUE,
  needChromium,
  oneFile,
  pageServer,
  PROMPT_A,
  rows,
  until,
  violations,
} from './page_tools.js';

needChromium();
const [dist, shots] = process.argv.slice(2);
const { open, visit } = pageServer(dist);

// A desktop's window, where the figure is beside the terminal.
const DESKTOP = { width: 1280, height: 800 };

// The figure drawn of `equation`, in the next frames.
const figureOf = (page, equation) =>
  page.waitForFunction(
    (text) => document.querySelector('#figura-titulo').textContent === text,
    { timeout: 10000 },
    equation,
  );

// The terminal's rows as shown, up to the cursor's.
async function shownRows(page) {
  return (await rows(page)).flat().map((row) => row.trimEnd());
}

const EQUATION_ALLOWED =
  'são três inteiros a,b,c em decimal, de -2147483648 a 2147483647, como equacao=62,11,788.';
const SEED_ALLOWED = 'a semente é um inteiro de 0 a 18446744073709551615, como semente=7.';

test('?equacao= opens the page with the equation typed and solved, the figure drawn; a link copies it', async () => {
  const page = await open('?equacao=3,5,30&fbclid=IwAR0', DESKTOP);
  await until(page, CONTINUE, 1);
  await figureOf(page, '3X + 5Y = 30');
  const screen = await shownRows(page);
  // Typed as a person types it, each number after its prompt.
  for (const [coefficient, value] of [
    ['a', '3'],
    ['b', '5'],
    ['c', '30'],
  ]) {
    assert.ok(screen.includes(`DIGITE O VALOR DE ${coefficient}     ${value}`), screen.join('\n'));
  }
  assert.ok(screen.includes('X = 5t  Y = 6 - 3t'), "the family, of the page's --geral");
  assert.equal(await page.$eval('#aviso-endereco', (p) => p.hidden), true);
  await close(page);

  // Several, in turn, each as its shortest decimal; the figure shows the last.
  const two = await open('?passos&equacao=010,5,30&equacao=4,6,7', DESKTOP);
  await until(two, CONTINUE, 2);
  await figureOf(two, '4X + 6Y = 7');
  assert.ok((await shownRows(two)).includes('DIGITE O VALOR DE a     10'));
  // The link names the equation drawn and the toggles.
  await two.click('#copiar-link');
  await two.waitForFunction(() => document.querySelector('#link-nota').textContent !== '');
  const note = await two.$eval('#link-nota', (p) => p.textContent);
  const link = note.slice(note.indexOf(': ') + 2);
  assert.match(note, /^(Link copiado|Copie o link)/, note);
  assert.equal(new URL(link).search, '?passos&equacao=4,6,7');
  assert.equal(note.includes('(abre este arquivo só neste computador)'), oneFile !== null, note);
  await close(two);

  // The link opens that equation solved again.
  const again = await visit(link, DESKTOP);
  await until(again, CONTINUE, 1);
  await figureOf(again, '4X + 6Y = 7');
  assert.equal(await again.$eval('#passos', (box) => box.checked), true);
  await close(again);
});

test('a value of an address that is not one is said, named, and nothing is started on it', async () => {
  const dialogs = [];
  const cases = [
    ['?treino&semente=-1', `Endereço inválido: semente=-1; ${SEED_ALLOWED}`],
    [
      '?treino&semente=18446744073709551616',
      `Endereço inválido: semente=18446744073709551616; ${SEED_ALLOWED}`,
    ],
    ['?geral&treino&semente=7.', `Endereço inválido: semente=7.; ${SEED_ALLOWED}`],
    ['?equacao=3,5', `Endereço inválido: equacao=3,5; ${EQUATION_ALLOWED}`],
    ['?equacao=3,5,2147483648', `Endereço inválido: equacao=3,5,2147483648; ${EQUATION_ALLOWED}`],
    ['?equacao=3,5,7&equacao=1.5,2,3', `Endereço inválido: equacao=1.5,2,3; ${EQUATION_ALLOWED}`],
    ['?treino&equacao=62,11,x', `Endereço inválido: equacao=62,11,x; ${EQUATION_ALLOWED}`],
    [
      '?equacao=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E',
      `Endereço inválido: equacao=<img src=x onerror=alert(1)>; ${EQUATION_ALLOWED}`,
    ],
    [
      '?treino&semente=7&equacao=62,11,788',
      'Endereço inválido: semente não vale com equacao; uma rodada é de uma semente ou das equações dadas.',
    ],
  ];
  for (const [query, said] of cases) {
    const page = await open(query, DESKTOP);
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss();
    });
    assert.equal(await page.$eval('#aviso-endereco', (p) => p.textContent), said, query);
    assert.equal(await page.$eval('#aviso-endereco', (p) => p.hidden), false, query);
    // The plain page waits at its first prompt: no round, nothing typed.
    await new Promise((resolve) => setTimeout(resolve, 300));
    const screen = await shownRows(page);
    assert.equal(screen.filter((row) => row !== '').at(-1), PROMPT_A, `${query}: ${screen}`);
    assert.equal(await page.$eval('#passos', (box) => box.disabled), false, query);
    // The address stays as given, to be read and mended; no markup came of it.
    assert.equal(await page.evaluate(() => window.location.search), query, query);
    assert.equal(await page.$$eval('img', (images) => images.length), 0, query);
    await close(page);
  }
  assert.deepEqual(dialogs, []);
});

// Where the rows of the last answer are: its verdict's row and the one
// after it (the family, or the next sentence), the first row of the answer
// and the cursor's, and the figure's plot, in the viewport's pixels.
function answerPlaces(page) {
  return page.evaluate(() => {
    const { terminal } = globalThis.diofantina;
    const buffer = terminal.buffer.active;
    const text = (y) => buffer.getLine(y)?.translateToString(true) ?? '';
    const end = buffer.baseY + buffer.cursorY;
    let start = end;
    while (start > 0 && !text(start).includes('a.X + b.Y = c')) {
      --start;
    }
    let verdict = start;
    while (verdict < end && !/^(Solução:|Não possui|Toda|Nenhuma)/.test(text(verdict))) {
      ++verdict;
    }
    const shown = [...document.querySelectorAll('.xterm-rows > div')];
    const box = (y) => {
      const r = shown[y - buffer.viewportY]?.getBoundingClientRect();
      return r ? { top: r.top, bottom: r.bottom } : null;
    };
    const plot = document.querySelector('#grafico').getBoundingClientRect();
    return {
      screen: window.innerHeight,
      answerInRows: start >= buffer.viewportY,
      verdict: box(verdict),
      next: box(verdict + 1),
      verdictText: text(verdict),
      plot: { top: plot.top, bottom: plot.bottom },
      rows: terminal.rows,
    };
  });
}

const within = (box, height) => box !== null && box.top >= -0.5 && box.bottom <= height + 0.5;

// Solves `equation` ("a,b,c") as the `count`-th of the page's run: the
// first from the page's link, each further one typed after the key step's
// key; waits for its figure.
async function solveNext(page, equation, count) {
  if (count > 1) {
    await page.keyboard.press('x');
    await until(page, PROMPT_A, count);
    // Each number after its prompt, as the link types them.
    for (const number of equation.split(',')) {
      await page.keyboard.type(number);
      await page.keyboard.press('Enter');
    }
  }
  await until(page, CONTINUE, count);
  await page.waitForFunction(
    (a) => String(globalThis.diofantina.figure.equation?.a) === a,
    {},
    equation.split(',')[0],
  );
}

test('after any equation with any toggles the verdict and the family are in view beside the figure', async () => {
  const sizes = [
    { width: 1920, height: 1080 },
    DESKTOP,
    { width: 853, height: 533, deviceScaleFactor: 1.5 },
  ];
  const toggles = ['passos&geral&naturais&explicar', 'passos&explicar', 'geral=0', 'naturais'];
  const equations = ['62,11,788', '4,6,7', '1134903170,1836311903,1', '3,5,30'];
  for (const viewport of sizes) {
    for (const options of toggles) {
      const page = await open(`?${options}&equacao=${equations[0]}`, viewport);
      for (const [i, equation] of equations.entries()) {
        await solveNext(page, equation, i + 1);
        await new Promise((resolve) => setTimeout(resolve, 250));
        const at = await answerPlaces(page);
        const name = `${viewport.width}x${viewport.height} ?${options}, ${equation}: ${JSON.stringify(at)}`;
        // The whole answer is on the terminal's rows, none in its scrollback.
        assert.ok(at.answerInRows, `the answer on the rows: ${name}`);
        assert.ok(within(at.verdict, at.screen), `the verdict: ${name}`);
        assert.ok(within(at.next, at.screen), `the family: ${name}`);
        assert.ok(within(at.plot, at.screen), `the plot: ${name}`);
        if (shots && viewport.width === 1920 && options === 'passos&explicar' && i === 0) {
          await page.screenshot({ path: join(shots, 'aula-1920x1080.png') });
        }
      }
      await close(page);
    }
  }
});

test("the terminal grown for an answer takes a phone's rows again on a phone", async () => {
  const page = await open('?passos&naturais&explicar&equacao=62,11,788', DESKTOP);
  await until(page, CONTINUE, 1);
  await page.waitForFunction(() => globalThis.diofantina.terminal.rows > 24);
  // A window made narrow (a change of isMobile would reload the page).
  await page.evaluate(() => {
    globalThis.notReloaded = true;
  });
  await page.setViewport({ width: 375, height: 667 });
  await page.waitForFunction(() => globalThis.diofantina.terminal.cols < 80);
  await page.waitForFunction(() => globalThis.diofantina.terminal.rows <= 24);
  assert.equal(await page.evaluate(() => globalThis.notReloaded), true);
  await close(page);
});

test('a long line wraps by the rule: no row ends with an operator and no family is split', async () => {
  const widths = [320, 375, 1280];
  const equations = ['62,11,788', '1134903170,1836311903,1', '-2147483648,2147483647,-1', '3,5,30'];
  for (const width of widths) {
    const page = await open(`?passos&naturais&explicar&equacao=${equations[0]}`, {
      width,
      height: width < 500 ? 667 : 800,
      isMobile: width < 500,
      hasTouch: width < 500,
    });
    const columns = await page.evaluate(() => globalThis.diofantina.terminal.cols);
    const families = [];
    for (const [i, equation] of equations.entries()) {
      await solveNext(page, equation, i + 1);
      families.push(await page.evaluate(() => globalThis.diofantina.figure.equation.complete));
    }
    const screen = (await shownRows(page)).filter((row) => !row.startsWith('DIGITE'));
    for (const row of screen) {
      assert.doesNotMatch(row, /[=+\-*/<>(]$/, `${width} px: a row ends with an operator: ${row}`);
    }
    // Each of the family's X and Y is whole on a row (where it fits one).
    for (const part of families.flatMap((family) => family.split('\t'))) {
      if (part.length <= columns) {
        assert.ok(
          screen.some((row) => row.includes(part)),
          `${width} px: ${part} split in\n${screen.join('\n')}`,
        );
      }
    }
    await close(page);
  }
});

test('during a round of --treino the toggles are disabled, with a note; they come back when it ends', async () => {
  const toggles = ['passos', 'geral', 'naturais', 'explicar'];
  const state = (page) =>
    page.evaluate(
      (ids) => ({
        disabled: ids.map((id) => document.getElementById(id).disabled),
        note: !document.getElementById('nota-treino').hidden,
      }),
      toggles,
    );
  const page = await visit('?treino&semente=7', DESKTOP);
  await until(page, 'Exercício 1 de 10', 1);
  assert.deepEqual(await state(page), { disabled: [true, true, true, true], note: true });
  assert.equal(
    await page.$eval('#nota-treino', (p) => p.textContent),
    'As opções não valem no Treino: voltam quando a rodada acabar.',
  );
  // Ctrl+D at an empty prompt ends the round.
  await chord(page, ['Control'], 'd');
  await until(page, END_LINE, 1);
  assert.deepEqual(await state(page), { disabled: [false, false, false, false], note: false });
  // The button starts another; Recomeçar then starts the dialogue, toggles on.
  await page.click('#treino');
  await until(page, 'Exercício 1 de 10', 2);
  assert.deepEqual((await state(page)).disabled, [true, true, true, true]);
  await close(page);
});

test('every page says it is in Brazilian Portuguese', async () => {
  for (const path of ['', 'lista.html?lista=3&semente=7']) {
    const page = await visit(path);
    assert.equal(await page.$eval('html', (html) => html.lang), 'pt-BR', path);
    await close(page);
  }
});

// What the figure says of its marked point, once a key has moved it.
const said = (page) => page.$eval('#figura-ponto', (p) => p.textContent);

// The point a text says, checked against the equation in exact integers.
function checkPoint(text, [a, b, c]) {
  const match = /^t = (-?\d+): X = (-?\d+), Y = (-?\d+), (natural|não natural)/.exec(text);
  assert.ok(match, text);
  const [t, x, y] = match.slice(1, 4).map(BigInt);
  assert.equal(a * x + b * y, c, `a solution: ${text}`);
  assert.equal(match[4] === 'natural', x >= 0n && y >= 0n, text);
  return t;
}

test('the figure by keyboard: Tab to it, the arrows, Page Up and Down, Home and End, said exactly', async () => {
  const page = await open('?equacao=62,11,788', DESKTOP);
  await until(page, CONTINUE, 1);
  await figureOf(page, '62X + 11Y = 788');
  const equation = [62n, 11n, 788n];
  // Tab goes from the terminal to the figure, then its two buttons.
  const order = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['figura-plano', 'tabela-botao', 'copiar-link']);
  await chord(page, ['Shift'], 'Tab');
  await chord(page, ['Shift'], 'Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'figura-plano');
  assert.match(await said(page), /^t = 0: X = 1, Y = 66, natural\. Setas/);
  // A screen reader meets an application, named, which takes the keys.
  const node = await page.accessibility.snapshot({ root: await page.$('#figura-plano') });
  assert.deepEqual(
    [node.role, node.name],
    ['application', 'A reta e as soluções: as setas passam de uma solução à seguinte'],
  );
  // The keys move the point, not the page: their default is prevented.
  await page.evaluate(() => {
    globalThis.prevented = [];
    window.addEventListener('keydown', (event) =>
      globalThis.prevented.push(event.defaultPrevented),
    );
  });
  const moves = [
    ['ArrowRight', 1n],
    ['ArrowRight', 2n],
    ['ArrowLeft', 1n],
    ['ArrowUp', 2n],
    ['ArrowDown', 1n],
    ['Home', 0n],
    ['End', 1n],
    ['PageUp', 11n],
    ['PageUp', 21n],
    ['PageDown', 11n],
    ['PageDown', 1n],
    ['PageDown', -9n],
  ];
  for (const [key, t] of moves) {
    await page.keyboard.press(key);
    const text = await said(page);
    assert.equal(checkPoint(text, equation), t, `${key}: ${text}`);
    // The view follows: the point marked is in the figure.
    const marked = await page.evaluate(
      (at) => document.querySelector(`#grafico circle[data-t="${at}"]`) !== null,
      String(t),
    );
    assert.ok(marked, `t = ${t} in view`);
    assert.equal(await page.$$eval('#grafico .marcado', (m) => m.length), 1);
  }
  assert.equal(await said(page), 't = -9: X = -98, Y = 624, não natural');
  assert.deepEqual(
    await page.evaluate(() => globalThis.prevented),
    moves.map(() => true),
    'the keys do not scroll the page',
  );
  // The live region says it.
  assert.equal(await page.$eval('#figura-ponto', (p) => p.getAttribute('aria-live')), 'polite');
  assert.deepEqual(await violations(page), [], 'axe-core, the figure focused');
  await close(page);
});

test('Home and End at their edges, and a figure with no family: the live region says why', async () => {
  const cases = [
    // Endless natural solutions: 3X - 5Y = 7.
    { equation: '3,-5,7', keys: ['Home', 'End'], says: /^t = 0: .*; infinitas soluções naturais$/ },
    // None natural: 3X + 5Y = 7.
    { equation: '3,5,7', keys: ['End', 'Home'], says: /^t = 0: .*; nenhuma solução natural$/ },
    // No family: no step, the verdict said.
    { equation: '4,6,7', keys: ['ArrowRight', 'Home'], says: /^Sem soluções inteiras/ },
    { equation: '0,0,0', keys: ['ArrowLeft', 'End'], says: /todo ponto/i },
  ];
  for (const { equation, keys, says } of cases) {
    const page = await open(`?equacao=${equation}`, DESKTOP);
    await until(page, CONTINUE, 1);
    await page.waitForFunction(() => !document.querySelector('#figura-titulo').hidden);
    await page.focus('#figura-plano');
    for (const key of keys) {
      await page.keyboard.press(key);
      assert.match(await said(page), says, `${equation} ${key}`);
    }
    await close(page);
  }
  // Exact past what a Number holds: int32's ends, and t far out.
  const edge = [2147483647n, -2147483648n, 2147483647n];
  const page = await open(`?equacao=${edge.join(',')}`, DESKTOP);
  await until(page, CONTINUE, 1);
  await page.waitForFunction(() => !document.querySelector('#figura-titulo').hidden);
  await page.focus('#figura-plano');
  for (let i = 0; i < 25; ++i) {
    await page.keyboard.press('PageDown');
  }
  assert.equal(checkPoint(await said(page), edge), -250n);
  await close(page);
});

test('the Tabela toggle shows the points in view as a table, exact, the marked one marked', async () => {
  const page = await open('?equacao=3,5,30', DESKTOP);
  await until(page, CONTINUE, 1);
  await figureOf(page, '3X + 5Y = 30');
  assert.equal(await page.$eval('#figura-tabela', (t) => t.hidden), true);
  await page.focus('#figura-plano');
  await page.keyboard.press('ArrowRight');
  await page.focus('#tabela-botao');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#tabela-botao', (b) => b.getAttribute('aria-pressed')), 'true');
  const table = await page.evaluate(() => {
    const t = document.querySelector('#figura-tabela table');
    return {
      shown: !document.querySelector('#figura-tabela').hidden,
      caption: t.caption.textContent,
      head: [...t.tHead.rows[0].cells].map((c) => [c.tagName, c.scope, c.textContent]),
      rows: [...t.tBodies[0].rows].map((r) => ({
        cells: [...r.cells].map((c) => c.textContent),
        marked: r.className === 'marcado',
      })),
      points: [...document.querySelectorAll('#grafico circle.solucao')].map((m) => [
        m.dataset.t,
        m.dataset.x,
        m.dataset.y,
      ]),
    };
  });
  assert.equal(table.shown, true);
  assert.equal(table.caption, 'Os pontos na figura de 3X + 5Y = 30');
  assert.deepEqual(table.head, [
    ['TH', 'col', 't'],
    ['TH', 'col', 'X'],
    ['TH', 'col', 'Y'],
    ['TH', 'col', 'natural'],
  ]);
  assert.deepEqual(
    table.rows.map((r) => r.cells.slice(0, 3)),
    table.points,
  );
  for (const { cells, marked } of table.rows) {
    const [t, x, y] = cells.slice(0, 3).map(BigInt);
    assert.equal(3n * x + 5n * y, 30n);
    assert.equal(cells[3], x >= 0n && y >= 0n ? 'sim' : 'não');
    assert.equal(marked, t === 1n);
  }
  assert.deepEqual(await violations(page), [], 'axe-core, with the table');
  if (shots) {
    const figure = await page.$('#figura');
    await figure.screenshot({ path: join(shots, 'aula-tabela.png') });
  }
  await close(page);
});

test('the screenshots of a lesson: 62 11 788 with the steps and sentences, on a phone', async () => {
  if (!shots) {
    return;
  }
  const page = await open('?equacao=62,11,788&passos&explicar', {
    width: 375,
    height: 667,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  await until(page, CONTINUE, 1);
  await figureOf(page, '62X + 11Y = 788');
  await new Promise((resolve) => setTimeout(resolve, 250));
  await page.screenshot({ path: join(shots, 'aula-375x667.png') });
  await close(page);
});
