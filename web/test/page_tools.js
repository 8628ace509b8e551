// What the page's tests in Chromium share: the page served and a browser
// started around the tests, a fresh page with the program waiting, and what
// its terminal shows.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { after, before } from 'node:test';

import { launch, serve } from './browser.js';
import { CONTINUE, PROMPT_A } from './dialogue_text.js';

export { CONTINUE, PROMPT_A };

// Without Chromium the tests are skipped, except in CI.
export function needChromium() {
  if (!existsSync(process.env.CHROMIUM || '/usr/bin/chromium')) {
    console.log('no Chromium (Debian: chromium)');
    process.exit(process.env.CI ? 1 : 77);
  }
}

// The address of the console's plain dialogue: every toggle off.
export const PLAIN = '?geral=0';

// With DIOFANTINA_ONE_FILE set to the one file (dist/diofantina.html), the
// tests open it from disk instead: an address's query goes after it, and
// the worksheet page is the same file with its query.
export const oneFile = process.env.DIOFANTINA_ONE_FILE
  ? pathToFileURL(process.env.DIOFANTINA_ONE_FILE).href
  : null;

// Serves `dist` and starts the browser before the tests, and stops both
// after them. `open(query, viewport)` gives a fresh page with the program
// waiting for a and the figure's code loaded, by default in the plain dialogue ('' gives the page's own
// defaults); what it writes to the browser's console, and any error, goes
// to `page.messages`.
export function pageServer(dist) {
  let server;
  let browser;
  before(async () => {
    server = await serve(dist);
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  // Any page of `dist` (or any whole address), its messages watched;
  // prepare(page), if given, before it is asked for.
  const visit = async (path, viewport, prepare = async () => {}) => {
    const page = await browser.newPage();
    if (viewport) {
      await page.setViewport(viewport);
    }
    await prepare(page);
    page.messages = [];
    page.on('console', (m) => page.messages.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => page.messages.push(`error: ${e.message}`));
    page.on('requestfailed', (r) => page.messages.push(`failed: ${r.url()}`));
    page.on('response', (r) => r.ok() || page.messages.push(`${r.status()}: ${r.url()}`));
    const at = oneFile ? oneFile + path.replace(/^lista\.html/, '') : server.url + path;
    await page.goto(/^[a-z]+:/.test(path) ? path : at); // a whole address as it is
    return page;
  };
  return {
    async open(query = PLAIN, viewport = null) {
      const page = await visit(query, viewport);
      await until(page, PROMPT_A, 1);
      // The figure's code comes after the first prompt.
      await page.waitForFunction('globalThis.diofantina.figure');
      return page;
    },
    visit,
  };
}

export async function close(page) {
  assert.deepEqual(page.messages, [], 'the browser console stays empty');
  await page.close();
}

// Runs in the page: the terminal's lines, each the rows it takes (more than
// one where a long line wrapped; a row that wraps keeps its blanks), up to
// the cursor's line, or all of them.
function terminalRows(all) {
  const buffer = globalThis.diofantina.terminal.buffer.active;
  const last = all ? buffer.length - 1 : buffer.baseY + buffer.cursorY;
  const lines = [];
  for (let y = 0; y <= last; ++y) {
    const row = buffer.getLine(y);
    const text = row.translateToString(!buffer.getLine(y + 1)?.isWrapped);
    if (row.isWrapped) {
      lines[lines.length - 1].push(text);
    } else {
      lines.push([text]);
    }
  }
  return lines;
}

// The terminal's lines up to the cursor's, each as the rows it takes.
export function rows(page) {
  return page.evaluate(terminalRows, false);
}

// The widget's text: one entry per line, rows joined, without blanks at the ends.
export async function screen(page) {
  return (await rows(page)).map((line) => line.join('').trimEnd());
}

// Waits until `text` shows on `count` lines. Blanks count as one: the end of
// a row may come between two words, after the blanks up to it.
export function until(page, text, count) {
  const words = JSON.stringify(text.replace(/ +/g, ' '));
  const found = `(${terminalRows})(true).filter((line) => line.join('').replace(/ +/g, ' ').includes(${words})).length`;
  return page.waitForFunction(`globalThis.diofantina && ${found} >= ${count}`, { timeout: 10000 });
}

// Types an equation at the prompt and waits for the key step.
export async function solve(page, line, cycle) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
  await until(page, CONTINUE, cycle);
}

// Pastes `text` into the terminal, as the browser's paste does.
export function paste(page, text) {
  return page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    const event = new ClipboardEvent('paste', {
      clipboardData: data,
      bubbles: true,
      cancelable: true,
    });
    document.querySelector('.xterm-helper-textarea').dispatchEvent(event);
  }, text);
}

// Presses `key` with the modifiers held.
export async function chord(page, modifiers, key) {
  for (const modifier of modifiers) {
    await page.keyboard.down(modifier);
  }
  await page.keyboard.press(key);
  for (const modifier of [...modifiers].reverse()) {
    await page.keyboard.up(modifier);
  }
}

// The terminal's size and font, and the width its rows may take (the page's
// content less the terminal's own padding and border).
export function terminalFit(page) {
  return page.evaluate(() => {
    const { terminal } = globalThis.diofantina;
    const box = document.getElementById('terminal');
    const px = (value) => parseFloat(value) || 0;
    const outer = getComputedStyle(box.parentElement);
    const own = getComputedStyle(box);
    const room =
      box.parentElement.clientWidth -
      px(outer.paddingLeft) -
      px(outer.paddingRight) -
      px(own.paddingLeft) -
      px(own.paddingRight) -
      px(own.borderLeftWidth) -
      px(own.borderRightWidth);
    const screen = box.querySelector('.xterm-screen');
    return {
      cols: terminal.cols,
      rows: terminal.rows,
      font: terminal.options.fontSize,
      room,
      width: screen.offsetWidth,
      height: screen.offsetHeight,
      view: window.innerHeight,
    };
  });
}

// The width rule: 80 columns when they fit at 12 px, in the largest font up
// to 28 px that fits them, across and, unless even 12 px is too tall, down
// the screen; else the most columns that fit at 12 px, in the largest font
// that fits those. 8 to 24 rows.
export function assertFit(fit) {
  const text = JSON.stringify(fit);
  const perPixel = fit.width / fit.cols / fit.font;
  const fits = (columns, font) => columns * font * perPixel <= fit.room;
  const fitsDown = (font) => (fit.height / fit.font) * font <= fit.view;
  assert.ok(fit.rows >= 8 && fit.rows <= 24, `8 to 24 rows: ${text}`);
  assert.ok(fit.width <= fit.room, `the columns fit: ${text}`);
  assert.ok(fit.font >= 12 && fit.font <= 28, `a font of 12 to 28 px: ${text}`);
  assert.ok(
    fit.font === 28 || !fits(fit.cols, fit.font + 1) || !fitsDown(fit.font + 1),
    `the largest font: ${text}`,
  );
  if (fit.cols === 80) {
    return;
  }
  assert.ok(fit.cols < 80 && !fits(fit.cols + 1, 12), `the most columns at 12 px: ${text}`);
}

const AXE = fileURLToPath(new URL('../node_modules/axe-core/axe.min.js', import.meta.url));

// axe-core's violations on the page as it is, with the WCAG 2.2 size of
// targets too. Its contrast rule leaves the terminal's rows undecided, not
// failed: the accessibility rows lie, transparent, over the rendered ones.
export async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in globalThis))) {
    await page.addScriptTag({ path: AXE });
  }
  return page.evaluate(async () => {
    const result = await globalThis.axe.run(document, {
      rules: { 'target-size': { enabled: true } },
    });
    return result.violations.map(
      (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
    );
  });
}
