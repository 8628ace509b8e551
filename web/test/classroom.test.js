// The page in a classroom: on a projector and on phones the verdict and the
// figure show together; a round of --treino answered through the page, its
// figure only once an exercise is over. It leaves the screenshots the
// closing notes show in the folder given. (The worksheet page has tests of
// its own: worksheet.test.js.)
//   node classroom.test.js DIST SHOTS

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import {
  chord,
  close,
  CONTINUE,
  needChromium,
  pageServer,
  screen,
  solve,
  until,
  violations,
} from './page_tools.js';

needChromium();
const [dist, shots] = process.argv.slice(2);
const { open, visit } = pageServer(dist);

// Where the terminal, its last row written, the figure's title and its plot
// are, in CSS pixels of the viewport; and the terminal's font.
function placed(page) {
  return page.evaluate(() => {
    const box = (selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, left: r.left, right: r.right, width: r.width };
    };
    const { terminal } = globalThis.diofantina;
    const rows = [...document.querySelectorAll('.xterm-rows > div')];
    const cursor = rows[terminal.buffer.active.cursorY].getBoundingClientRect();
    return {
      view: { width: window.innerWidth, height: window.innerHeight },
      terminal: box('#terminal'),
      verdict: { top: cursor.top - cursor.height, bottom: cursor.bottom },
      title: box('#figura-titulo'),
      plot: box('#grafico'),
      titleText: document.querySelector('#figura-titulo').textContent,
      font: terminal.options.fontSize,
    };
  });
}

const inView = (box, view) => box.top >= 0 && box.bottom <= view.height + 0.5;

// The sizes a class meets: a projector, a laptop zoomed to 150 %, phones.
const SIZES = [
  { name: '1920x1080', width: 1920, height: 1080, terminalWhole: true, font: 20, plot: 600 },
  {
    name: '1280x800 at 150 %',
    width: 853,
    height: 533,
    deviceScaleFactor: 1.5,
    terminalWhole: true,
  },
  {
    name: '375x667',
    width: 375,
    height: 667,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  },
  {
    name: '320x568',
    width: 320,
    height: 568,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  },
];

test('after an equation the verdict and the whole plot, with its title, are in view', async () => {
  for (const { name, terminalWhole, font, plot, ...viewport } of SIZES) {
    const page = await open('', viewport);
    await solve(page, '3 5 30', 1);
    // The figure comes in the frame after the verdict; the page scrolls after it.
    await page.waitForFunction(() => !document.querySelector('#figura-titulo').hidden);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const at = await placed(page);
    const text = `${name}: ${JSON.stringify(at)}`;
    assert.equal(at.titleText, '3X + 5Y = 30', text);
    assert.ok(inView(at.title, at.view) && inView(at.plot, at.view), `the figure: ${text}`);
    assert.ok(inView(at.verdict, at.view), `the verdict: ${text}`);
    if (terminalWhole) {
      assert.ok(inView(at.terminal, at.view), `the whole terminal: ${text}`);
    }
    if (font) {
      assert.ok(at.font >= font && at.plot.width >= plot, `a projector's sizes: ${text}`);
    }
    if (shots) {
      await page.screenshot({ path: join(shots, `sala-${viewport.width}x${viewport.height}.png`) });
    }
    await close(page);
  }
});

// The figure's title and whether its plot shows.
const drawn = (page) =>
  page.evaluate(() => ({
    title: document.querySelector('#figura-titulo').hidden
      ? null
      : document.querySelector('#figura-titulo').textContent,
    plot: !document.querySelector('#grafico').hasAttribute('hidden'),
  }));

// Two frames: time for a figure asked for to be drawn.
const frames = (page) =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );

const ASK_SOLUTION = 'Uma solução X Y (ou N, se não há):';
const ASK_STEP = 'O passo de X e de Y até a solução seguinte:';

test('a round of --treino from a link: each figure only once its exercise is over', async () => {
  // The class's link: every student gets the round of seed 7.
  const page = await visit('?treino&semente=7', { width: 1280, height: 800 });
  await until(page, 'Exercício 1 de 10: 16X + 23Y = 97', 1);
  assert.equal(new URL(page.url()).search, '?geral&treino&semente=7');
  assert.deepEqual(await violations(page), [], 'axe-core, in a round');
  assert.deepEqual(await drawn(page), { title: null, plot: false }, 'before any answer');
  await page.keyboard.type('19 -9');
  await page.keyboard.press('Enter');
  await until(page, ASK_STEP, 1);
  await frames(page);
  assert.deepEqual(await drawn(page), { title: null, plot: false }, 'one answer of two');
  if (shots) {
    await page.screenshot({ path: join(shots, 'treino-antes.png') });
  }
  await page.keyboard.type('46 -32');
  await page.keyboard.press('Enter');
  await until(page, 'Ainda não: (46, -32) é 2 vezes (23, -16)', 1);
  await frames(page);
  assert.deepEqual(await drawn(page), { title: null, plot: false }, 'a wrong step');
  await page.keyboard.type('23 -16');
  await page.keyboard.press('Enter');
  await until(page, CONTINUE, 1);
  await page.waitForFunction(() => !document.querySelector('#figura-titulo').hidden);
  assert.deepEqual(await drawn(page), { title: '16X + 23Y = 97', plot: true }, 'over');
  if (shots) {
    await page.screenshot({ path: join(shots, 'treino-depois.png') });
  }
  // The next exercise: the last figure stays until this one is over.
  await page.keyboard.press('x');
  await until(page, 'Exercício 2 de 10: 40X + 92Y = 689', 1);
  await page.keyboard.type('N');
  await page.keyboard.press('Enter');
  await until(page, CONTINUE, 2);
  await page.waitForFunction(
    () => document.querySelector('#figura-titulo').textContent === '40X + 92Y = 689',
  );
  await close(page);
});

test('the score of a round counts the exercises right at the first try', async () => {
  const page = await visit('?treino&semente=7', { width: 1280, height: 800 });
  const answer = async (line, reply, count) => {
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
    await until(page, reply, count);
  };
  await until(page, 'Exercício 1 de 10: 16X + 23Y = 97', 1);
  await answer('19 -9', ASK_STEP, 1);
  // The step given away after three wrong tries: the exercise does not score.
  await answer('0 0', 'o passo (0, 0) não leva a outra solução', 1);
  await answer('0 0', 'o passo (0, 0) não leva a outra solução', 2);
  await answer('0 0', 'A resposta: o passo é (23, -16)', 1);
  await page.keyboard.press('x');
  await until(page, 'Exercício 2 de 10: 40X + 92Y = 689', 1);
  // N at the third try: right, but late.
  await answer('1 1', 'veja se mdc(40, 92) divide 689', 1);
  await answer('2 2', 'responda N', 1);
  await answer('N', CONTINUE, 2);
  await page.keyboard.press('x');
  await until(page, 'Exercício 3 de 10: ', 1);
  await chord(page, ['Control'], 'd');
  await until(page, 'Acertos: 0 de 3', 1);
  await close(page);
});

test("a round of the student's own equations from a link, answered with a family and a pair", async () => {
  const page = await visit('?treino&equacao=62,11,788&equacao=4,6,7', { width: 1280, height: 800 });
  await until(page, 'Exercício 1 de 2: 62X + 11Y = 788', 1);
  assert.equal(new URL(page.url()).search, '?geral&treino&equacao=62,11,788&equacao=4,6,7');
  assert.equal(
    (await screen(page)).some((line) => line.startsWith('Semente')),
    false,
  );
  await page.keyboard.type('x = 12 + 11k; y = 4 − 62k');
  await page.keyboard.press('Enter');
  await until(page, 'com t = k + 1', 1);
  await until(page, CONTINUE, 1);
  await page.waitForFunction(
    () => document.querySelector('#figura-titulo').textContent === '62X + 11Y = 788',
  );
  await page.keyboard.press('x');
  await until(page, 'Exercício 2 de 2: 4X + 6Y = 7', 1);
  await page.keyboard.type('(1; 1)');
  await page.keyboard.press('Enter');
  await until(page, 'veja se mdc(4, 6) divide 7', 1);
  await page.keyboard.type('N');
  await page.keyboard.press('Enter');
  await until(page, 'Acertos: 1 de 2', 1);
  await close(page);
});

test('an address whose equations cannot be a round says why, in words', async () => {
  // Its form: the page says so, and the dialogue starts.
  for (const search of ['?treino&semente=7&equacao=62,11,788', '?treino&equacao=62,11']) {
    const page = await visit(search, { width: 1280, height: 800 });
    await page.waitForFunction(() => !document.querySelector('#aviso-endereco').hidden);
    const said = await page.$eval('#aviso-endereco', (p) => [
      p.textContent,
      p.getAttribute('role'),
    ]);
    assert.match(said[0], /^Endereço inválido: /, search);
    assert.equal(said[1], 'alert');
    await until(page, 'DIGITE O VALOR DE a', 1);
    await close(page);
  }
  // An equation the program cannot pose: the program says which.
  const page = await visit('?treino&equacao=3,5,7&equacao=0,5,15', { width: 1280, height: 800 });
  await until(page, "diofantina: --treino pede a e b diferentes de zero: '0 5 15'", 1);
  await close(page);
});

test('the Treino button ends the run under way and starts a round of a seed of its own', async () => {
  const page = await open();
  await solve(page, '3 5 30', 1); // its figure shows
  await page.keyboard.press('x');
  await until(page, 'DIGITE O VALOR DE a', 2);
  await page.keyboard.type('4 6'); // half an equation, dropped
  await page.click('#treino');
  await until(page, 'Exercício 1 de 10: ', 1);
  const lines = await screen(page);
  // (A long line wraps at a blank: the blanks up to the row's end show.)
  const announced = lines.find((line) => line.startsWith('Semente '))?.replace(/ +/g, ' ');
  const seed = /^Semente ([0-9]+): diofantina --treino --semente \1 repete esta rodada$/.exec(
    announced,
  )?.[1];
  assert.ok(seed, announced);
  assert.equal(new URL(page.url()).search, `?geral=0&treino&semente=${seed}`);
  assert.deepEqual(await drawn(page), { title: null, plot: false }, 'the last figure is gone');
  assert.equal(lines.at(-1), ASK_SOLUTION);
  // The focus is back in the terminal: the answer is typed there, and
  // judged (right or not, N is told about the gcd).
  await page.keyboard.type('N');
  await page.keyboard.press('Enter');
  await until(page, 'mdc(', 1);
  await close(page);
});
