// The page for everyone, in a real headless Chromium: with the keyboard
// alone, with a screen reader (the accessibility tree Chromium gives one,
// and axe-core's rules), and on phones, upright and held sideways.
//   node page_access.test.js DIST SESSIONS [SHOTS]   (SHOTS: a folder for screenshots)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { END_LINE } from '../page/session.js';
import {
  assertFit,
  chord,
  close,
  CONTINUE,
  needChromium,
  pageServer,
  PROMPT_A,
  rows,
  screen,
  solve,
  terminalFit,
  until,
  PLAIN,
  violations,
  paste,
} from './page_tools.js';
import { layOut, sessionLines, sessionOutput, withEcho } from './screen.js';

const [dist, sessions, shots] = process.argv.slice(2);
needChromium();
const { open } = pageServer(dist);

const TEXTAREA = '.xterm-helper-textarea';
const output = (name) => sessionOutput(sessions, name);
const lines = (name) => sessionLines(sessions, name);

// What the page shows after the first `count` equations of `name`, each
// answered up to its key step, in a terminal `columns` wide.
function answered(name, count, columns = 80) {
  const runs = output(name).split(CONTINUE).slice(0, count);
  return layOut(
    withEcho(`${runs.join(CONTINUE)}${CONTINUE}`, lines(name).slice(0, count)),
    columns,
  );
}

// The terminal's columns.
function columnsOf(page) {
  return page.evaluate(() => globalThis.diofantina.terminal.cols);
}

// Where the focus is: a control's id, 'terminal' for the widget's textarea,
// 'body' once it has left the page's controls.
function focused(page) {
  return page.evaluate((textarea) => {
    const element = document.activeElement;
    if (element === document.body) {
      return 'body';
    }
    return element.matches(textarea) ? 'terminal' : element.id;
  }, TEXTAREA);
}

// Whether a keydown of Tab had its default (moving the focus) prevented, for
// each Tab pressed since; seen once the widget has handled the key.
async function watchTabs(page) {
  await page.evaluate(() => {
    globalThis.tabs = [];
    window.addEventListener('keydown', (event) => {
      if (event.key === 'Tab') {
        globalThis.tabs.push(event.defaultPrevented);
      }
    });
  });
  return () => page.evaluate(() => globalThis.tabs);
}

// Presses Tab (with `modifiers`) until the focus is back in the terminal:
// the page's controls it went through on the way, in order, and how many
// presses it took. Past the last control or the first, the focus may go to
// the browser's own controls (the document has it then) before it comes
// back.
async function tour(page, modifiers) {
  const seen = [];
  for (let presses = 1; presses <= 12; ++presses) {
    await chord(page, modifiers, 'Tab');
    const where = await focused(page);
    if (where === 'terminal') {
      return { seen, presses };
    }
    if (where !== 'body') {
      seen.push(where);
    }
  }
  return assert.fail(`the focus never came back to the terminal: ${seen}`);
}

test('Tab and Shift+Tab at a number prompt move the focus and type nothing', async () => {
  const page = await open();
  const tabs = await watchTabs(page);
  assert.equal(await focused(page), 'terminal');
  const before = await screen(page);
  assert.equal(before.at(-1), PROMPT_A);

  // Half a number typed, then around the page and back: the terminal is the
  // page's last control; the ESC button is disabled, Recomeçar hidden.
  await page.keyboard.type('3 5');
  const forward = await tour(page, []);
  const controls = [
    'passos',
    'geral',
    'naturais',
    'explicar',
    'treino',
    'quantos',
    'lista',
    'versoes',
    'semente',
  ];
  assert.deepEqual(forward.seen, controls, 'Tab');
  const backward = await tour(page, ['Shift']);
  assert.deepEqual(backward.seen, controls.toReversed(), 'Shift+Tab');
  // Ctrl+Tab is the browser's: it types nothing either.
  await chord(page, ['Control'], 'Tab');
  assert.equal(await focused(page), 'terminal');
  const presses = forward.presses + backward.presses + 1;
  assert.deepEqual(await tabs(), Array(presses).fill(false), 'never prevented');
  assert.deepEqual(
    await screen(page),
    [...before.slice(0, -1), `${PROMPT_A}     3 5`],
    'nothing typed',
  );

  await page.keyboard.type(' 7');
  await page.keyboard.press('Enter');
  await until(page, CONTINUE, 1);
  assert.deepEqual(await screen(page), answered('solutions', 1));
  await close(page);
});

test('At the key step Tab and Shift+Tab go on to the next equation, and move the focus too', async () => {
  const page = await open();
  const tabs = await watchTabs(page);
  await solve(page, lines('solutions')[0], 1);
  await page.keyboard.press('Tab');
  await until(page, PROMPT_A, 2);
  assert.equal(await focused(page), 'figura-plano'); // the figure, next in the page's order
  await chord(page, ['Shift'], 'Tab');
  assert.equal(await focused(page), 'terminal');

  await solve(page, lines('solutions')[1], 2);
  await chord(page, ['Shift'], 'Tab');
  await until(page, PROMPT_A, 3);
  assert.equal(await focused(page), 'semente');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'terminal');

  // Neither Tab reached the next number.
  await solve(page, lines('solutions')[2], 3);
  assert.deepEqual(await screen(page), answered('solutions', 3));
  assert.deepEqual(await tabs(), [false, false, false, false]);
  await close(page);
});

// The focus outline of the focused element (`selector`, or the terminal's
// box when the widget's textarea has the focus), and its contrast on the
// page's background.
function outline(page, selector) {
  return page.evaluate((which) => {
    const style = getComputedStyle(document.querySelector(which));
    const channels = (color) =>
      color
        .match(/[\d.]+/g)
        .slice(0, 3)
        .map(Number);
    const luminance = (color) => {
      const [r, g, b] = channels(color).map((c) => {
        const s = c / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [style.outlineColor, getComputedStyle(document.body).backgroundColor]
      .map(luminance)
      .sort((x, y) => y - x);
    return {
      style: style.outlineStyle,
      width: parseFloat(style.outlineWidth),
      contrast: (light + 0.05) / (dark + 0.05),
    };
  }, selector);
}

function assertOutline(seen, what) {
  const clear = seen.style !== 'none' && seen.width >= 2 && seen.contrast >= 3;
  assert.ok(clear, `${what}: ${JSON.stringify(seen)}`);
}

test('The keyboard alone: a toggle keeps the focus, all four options run, Recomeçar starts again', async () => {
  const page = await open();
  assertOutline(await outline(page, '#terminal'), 'the terminal');
  const checked = (id) => page.$eval(`#${id}`, (box) => box.checked);
  // Shift+Tab past the class's controls to each toggle, Space sets it, and
  // the focus stays there.
  for (const id of ['semente', 'versoes', 'lista', 'quantos', 'treino']) {
    await chord(page, ['Shift'], 'Tab');
    assert.equal(await focused(page), id);
    assertOutline(await outline(page, `#${id}`), id);
  }
  for (const id of ['explicar', 'naturais', 'geral', 'passos']) {
    await chord(page, ['Shift'], 'Tab');
    assert.equal(await focused(page), id);
    assertOutline(await outline(page, `#${id}`), id);
    await page.keyboard.press('Space');
    assert.equal(await checked(id), true, id);
    assert.equal(await focused(page), id, `${id} keeps the focus`);
  }
  // This run ends, and Recomeçar is the first control before the class's.
  assert.deepEqual(
    (await tour(page, ['Shift'])).seen,
    [],
    'from the first control back to the last',
  );
  await solve(page, '3 5 7', 1);
  await page.keyboard.press('Escape');
  await until(page, END_LINE, 1);
  for (const id of ['semente', 'versoes', 'lista', 'quantos', 'treino', 'recomecar']) {
    await chord(page, ['Shift'], 'Tab');
    assert.equal(await focused(page), id);
  }
  assertOutline(await outline(page, '#recomecar'), 'Recomeçar');
  await page.keyboard.press('Enter');
  await until(page, PROMPT_A, 2);
  assert.equal(await focused(page), 'terminal', 'typing goes on in the terminal');

  // The run with the four options shows what the link with the four gives.
  const equations = lines('general').slice(0, 2);
  for (const [i, equation] of equations.entries()) {
    await solve(page, equation, i + 2);
    await page.keyboard.press('x');
    await until(page, PROMPT_A, i + 3);
  }
  const run = await screen(page);
  const reference = await open('?passos&geral&naturais&explicar');
  for (const [i, equation] of equations.entries()) {
    await solve(reference, equation, i + 1);
    await reference.keyboard.press('x');
    await until(reference, PROMPT_A, i + 2);
  }
  const expected = await screen(reference);
  await close(reference);
  await page.bringToFront();
  assert.deepEqual(run.slice(-expected.length), expected);
  assert.ok(
    expected.some((line) => line.startsWith('Euclides estendido')),
    'the steps',
  );
  assert.ok(
    expected.some((line) => line.startsWith('Em naturais')),
    'the counts',
  );

  // A click sets a toggle and leaves the focus on it too.
  await page.click('#passos');
  assert.equal(await checked('passos'), false);
  assert.equal(await focused(page), 'passos');
  await close(page);
});

// The accessibility tree's names and texts, depth first.
function names(node) {
  return [node.name ?? '', ...(node.children ?? []).flatMap(names)];
}

// Waits until the widget's accessibility rows (refreshed at most once a
// second) show `text`.
function spoken(page, text) {
  return page.waitForFunction(
    (wanted) => document.querySelector('.xterm-accessibility-tree').textContent.includes(wanted),
    { timeout: 5000 },
    text,
  );
}

test('A screen reader: prompts, verdict, a live region; controls and rows named in Portuguese', async () => {
  const page = await open();
  assert.equal(await page.$eval('html', (html) => html.lang), 'pt-BR');
  assert.equal(
    await page.$eval(TEXTAREA, (textarea) => textarea.getAttribute('aria-label')),
    'Entrada do terminal: digite os números e tecle Enter',
  );
  await spoken(page, PROMPT_A);
  const tree = async () => names(await page.accessibility.snapshot({ interestingOnly: false }));
  assert.ok(
    (await tree()).some((name) => name.startsWith(PROMPT_A)),
    'the prompt',
  );

  await solve(page, '3 5 7', 1);
  const verdict = 'X = 14 + 5t     Y = -7 - 3t';
  await spoken(page, verdict);
  assert.ok((await tree()).includes(verdict), 'the verdict');
  // Each accessibility row lies over the row it reads, as high as it (where
  // a screen reader draws its cursor, and where touch finds the row).
  const misplaced = await page.evaluate(() => {
    const read = document.querySelectorAll('.xterm-accessibility-tree > div');
    const shown = document.querySelectorAll('.xterm-rows > div');
    return [...shown].flatMap((row, i) => {
      const [a, b] = [read[i].getBoundingClientRect(), row.getBoundingClientRect()];
      return Math.abs(a.top - b.top) < 1 && Math.abs(a.height - b.height) < 1 ? [] : [i];
    });
  });
  assert.deepEqual(misplaced, [], 'rows misplaced');
  // What the program writes is said through the live region.
  await page.waitForFunction(
    (wanted) =>
      [...document.querySelectorAll('#terminal [aria-live]')].some((region) =>
        region.textContent.includes(wanted),
      ),
    { timeout: 5000 },
    verdict.split('     ')[0],
  );

  await page.keyboard.press('Escape');
  await until(page, END_LINE, 1);
  // The toggles are also described by the note that they count from the next equation.
  const note = '(valem a partir da próxima equação)';
  const controls = [
    ['#passos', 'checkbox', 'mostrar os passos (--passos)', note],
    ['#geral', 'checkbox', 'todas as soluções, quaisquer sinais (--geral)', note],
    [
      '#naturais',
      'checkbox',
      'contar as soluções naturais e positivas (--naturais, inclui --geral)',
      note,
    ],
    ['#explicar', 'checkbox', 'explicar em frases por que a resposta vale (--explicar)', note],
    ['#esc', 'button', 'Termina a execução, como a tecla ESC'],
    ['#recomecar', 'button', 'Recomeçar'],
    ['#treino', 'button', 'Treino', 'dez exercícios, as respostas conferidas (--treino)'],
    ['#quantos', 'spinbutton', 'Lista de'],
    ['#lista', 'link', 'exercícios para imprimir, com gabarito (--lista)'],
    [
      '#semente',
      'textbox',
      'Semente',
      '(a mesma semente dá os mesmos exercícios, no Treino e na Lista; em branco, uma é sorteada)',
    ],
    [TEXTAREA, 'textbox', 'Entrada do terminal: digite os números e tecle Enter'],
    ['.xterm-accessibility-tree', 'list', 'Saída do terminal'],
  ];
  for (const [selector, role, name, description] of controls) {
    const node = await page.accessibility.snapshot({
      root: await page.$(selector),
      interestingOnly: false,
    });
    assert.deepEqual([node?.role, node?.name], [role, name], selector);
    if (description) {
      assert.equal(node.description, description, selector);
    }
  }
  await close(page);

  // More than a screenful at once: the live region says so, in Portuguese.
  const steps = await open('?passos');
  await solve(steps, '1134903170 1836311903 1', 1);
  await steps.waitForFunction(
    () =>
      document
        .querySelector('#terminal [aria-live]')
        .textContent.includes('Saída demais para anunciar'),
    { timeout: 5000 },
  );
  await close(steps);
});

// The heights of the toggles' labels and the buttons shown.
function targets(page) {
  return page.$$eval('#opcoes label, #opcoes button:not([hidden])', (elements) =>
    elements.map((e) => Math.round(e.getBoundingClientRect().height)),
  );
}

test('axe-core finds no violation: at the start, after an equation, at the end; on a phone too', async () => {
  const viewports = [
    null,
    { width: 320, height: 568, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  ];
  for (const viewport of viewports) {
    const page = await open(PLAIN, viewport);
    assert.deepEqual(await violations(page), [], 'at the start');
    const heights = await targets(page);
    assert.ok(
      heights.every((height) => height >= 24),
      `targets 24 px high or more: ${heights}`,
    );
    await solve(page, '3 5 7', 1);
    await spoken(page, CONTINUE.slice(-9));
    assert.deepEqual(await violations(page), [], 'at the key step');
    await page.keyboard.press('Escape');
    await until(page, END_LINE, 1);
    assert.deepEqual(await violations(page), [], 'at the end');
    await close(page);
  }
});

// Phones upright and sideways (a phone's screen, touch, 2 or 3 device
// pixels to a CSS pixel).
const PHONES = [
  [320, 568, 2],
  [375, 667, 2],
  [414, 896, 3],
  [568, 320, 2],
  [667, 375, 2],
  [896, 414, 3],
].map(([width, height, deviceScaleFactor]) => ({
  width,
  height,
  deviceScaleFactor,
  isMobile: true,
  hasTouch: true,
  isLandscape: width > height,
}));

// The elements wider inside than they are, and the page itself. Out of this
// count: the widget's live region and textarea, out of sight on purpose (the
// live region 1 px wide and clipped, the usual way to keep from sight what a
// screen reader is to say; the textarea transparent, with what was typed in
// it for the screen reader); and, by up to a pixel, the widget's rows,
// clipped at their width: their glyphs, placed in Chromium's layout units,
// may add up to a fraction of a pixel more.
function sideways(page) {
  return page.evaluate(() => {
    const hidden = '.xterm .live-region, .xterm .xterm-helper-textarea';
    const wide = [...document.querySelectorAll('body *')]
      .filter((e) => !e.matches(hidden))
      .filter((e) => e.scrollWidth > e.clientWidth + (e.matches('.xterm-rows > div') ? 1 : 0))
      .map((e) => `${e.tagName.toLowerCase()}.${e.className} ${e.scrollWidth} > ${e.clientWidth}`);
    const { scrollWidth, clientWidth } = document.documentElement;
    return scrollWidth > clientWidth ? [...wide, `the page ${scrollWidth} > ${clientWidth}`] : wide;
  });
}

// Runs in the page: whether the cursor's row is in the terminal's rows
// shown, and on the screen (the visual viewport).
function cursorOnScreen() {
  const { terminal } = globalThis.diofantina;
  const { viewportY, baseY, cursorY } = terminal.buffer.active;
  const row = baseY + cursorY - viewportY;
  if (row < 0 || row >= terminal.rows) {
    return false;
  }
  const rowsShown = document.querySelectorAll('.xterm-rows > div');
  const { top, bottom } = rowsShown[row].getBoundingClientRect();
  const view = window.visualViewport;
  return top >= view.offsetTop && bottom <= view.offsetTop + view.height;
}

// Once the page has had a frame, with its resize events.
const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));

test('Phones, upright and sideways: nothing scrolls sideways, 12 px or more, the ESC button', async () => {
  for (const phone of PHONES) {
    const name = `${phone.width}x${phone.height}`;
    const page = await open(PLAIN, phone);
    assert.deepEqual(await sideways(page), [], name);
    assertFit(await terminalFit(page));
    const heights = await targets(page);
    assert.ok(
      heights.every((height) => height >= 44),
      `${name}: ${heights}`,
    );

    await page.keyboard.type('3 5');
    assert.ok(await page.evaluate(cursorOnScreen), `${name}: the number being typed shows`);
    await page.keyboard.type(' 7');
    await page.keyboard.press('Enter');
    await until(page, CONTINUE, 1);
    assert.deepEqual(await screen(page), answered('solutions', 1, await columnsOf(page)), name);
    // The page scrolls in a frame or two, if it has to.
    await page
      .waitForFunction(cursorOnScreen, { timeout: 2000 })
      .catch(() => assert.fail(`${name}: the verdict shows, and the cursor after it`));
    assert.deepEqual(await sideways(page), [], name);
    if (shots && name === '375x667') {
      await page.screenshot({ path: join(shots, 'pagina-375.png') });
    }

    await page.tap('#esc');
    await until(page, END_LINE, 1);
    const shown = await targets(page);
    assert.ok(
      shown.every((height) => height >= 44),
      `${name}, with Recomeçar: ${shown}`,
    );
    await page.tap('#recomecar');
    await until(page, PROMPT_A, 2);
    await close(page);
  }
});

test('A new width with a number half typed: the line is kept, the columns follow it', async () => {
  const [upright320, upright375, , sideways568] = PHONES;
  const turns = [
    [upright375, upright320],
    [upright375, sideways568],
    [sideways568, upright375],
  ];
  for (const [from, to] of turns) {
    const name = `${from.width} to ${to.width}`;
    const page = await open(PLAIN, from);
    await page.keyboard.type('3 5');
    await page.setViewport(to);
    await frame(page);
    // Until the session applies new columns, the old ones still fit.
    const now = await terminalFit(page);
    assert.ok(now.width <= now.room, `${name}: ${JSON.stringify(now)}`);
    assert.deepEqual(await sideways(page), [], name);
    await page.keyboard.type(' 7');
    await page.keyboard.press('Enter');
    await until(page, CONTINUE, 1);
    assert.deepEqual(await screen(page), answered('solutions', 1, await columnsOf(page)), name);
    assertFit(await terminalFit(page));
    await close(page);
  }
});

// The words of every line the program wrote, row after row: a word cut
// where a row ends shows as two. (What is typed after a prompt wraps where
// the row ends, as at any terminal.)
// The words of the rows, in order (a line the program wrote may take rows
// of its own, by the rule of where it breaks).
const wordsByRow = (lines) =>
  lines
    .filter((line) => !line[0].startsWith(PROMPT_A.slice(0, -1)))
    .flatMap((line) => line.flatMap((row) => row.split(/\s+/).filter((f) => f !== '')));

test('On phones no word or number of a paste is cut across rows: the --passos table, the counts of --naturais', async () => {
  const equations = ['1134903170 1836311903 1', '-1 -1 -2147483648', '3 -5 7'];
  // Pasted, each line after the first beginning with the key that goes on.
  const run = async (page) => {
    await paste(page, `${equations.join('\nx')}\n`);
    await until(page, CONTINUE, equations.length);
  };
  const wide = await open('?passos&naturais');
  await run(wide);
  const reference = (await screen(wide)).map((line) => [line]);
  await close(wide);

  for (const phone of PHONES.filter((p) => !p.isLandscape)) {
    const page = await open('?passos&naturais', phone);
    await run(page);
    const fit = await terminalFit(page);
    assert.ok(fit.cols < 80, JSON.stringify(fit));
    // The words, row after row, are the wide screen's: none is cut.
    assert.deepEqual(wordsByRow(await rows(page)), wordsByRow(reference), `${phone.width} px`);
    assert.deepEqual(await sideways(page), []);
    if (shots && phone.width === 320) {
      // The middle of the table, where its rows are widest.
      await page.evaluate(() => globalThis.diofantina.terminal.scrollToLine(30));
      await page.screenshot({ path: join(shots, 'pagina-320-passos.png'), fullPage: true });
    }
    await close(page);
  }
});

test("At a desktop's width: 80 columns in the largest font", async () => {
  const page = await open(PLAIN, { width: 1280, height: 800 });
  const fit = await terminalFit(page);
  assert.ok(fit.cols === 80 && fit.font >= 15 && fit.rows === 24, JSON.stringify(fit));
  assert.deepEqual(await sideways(page), []);
  await solve(page, '3 5 7', 1);
  await page.keyboard.press('x');
  await until(page, PROMPT_A, 2);
  await solve(page, '4 6 10', 2);
  assert.deepEqual(await screen(page), answered('solutions', 2));
  if (shots) {
    await page.screenshot({ path: join(shots, 'pagina-1280.png') });
  }
  await close(page);
});
