// How long the page takes to show its first prompt, to answer a key at the
// key step with the next cycle's prompt, to answer a paste of many
// equations, and to draw the figure of an equation; and how much it loads.
//   node web/bench/timings.js DIST      (CHROMIUM: the browser, default /usr/bin/chromium)
// A benchmark: it prints figures and checks no limit.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, serve } from '../test/browser.js';
import { CONTINUE, PROMPT_A } from '../test/dialogue_text.js';
import { watch } from './watch.js';

const PROMPT = PROMPT_A;
const LOADS = 5;
const CYCLES = 20;
// 400,000 lines (2.4 MB) overflowed the widget before the page paced the
// program by it (flow control).
const PASTES = [10000, 100000, 400000];
const FIGURES = ['3 5 30', '4 6 10', '1134903170 1836311903 1', '0 0 0'];
const REDRAWS = 200;

const dist = process.argv[2];
if (!dist) {
  console.error('usage: node web/bench/timings.js DIST');
  process.exit(2);
}

// How often `text` occurs in the terminal's buffer (scrollback included).
function occurrences(text) {
  const buffer = globalThis.diofantina?.terminal.buffer.active;
  let count = 0;
  for (let y = 0; buffer && y < buffer.length; ++y) {
    count += buffer.getLine(y).translateToString(true).split(text).length - 1;
  }
  return count;
}
const until = (page, text, count) =>
  page.waitForFunction(`(${occurrences})(${JSON.stringify(text)}) >= ${count}`, { timeout: 30000 });

// Runs in the page: keeps each equation the figure reads to draw it in
// globalThis.judged.
function keepJudged() {
  const { session, decode } = globalThis.diofantina;
  const told = session.onJudged;
  globalThis.judged = [];
  session.onJudged = (read) =>
    told(() => {
      const bytes = read();
      globalThis.judged.push(decode(bytes));
      return bytes;
    });
}

// Runs in the page: draws the figure of each equation kept `count` times,
// each draw with the style and layout it forces; the times, and how much
// the figure holds.
function redraw(count) {
  const { figure } = globalThis.diofantina;
  const svg = document.getElementById('grafico');
  return globalThis.judged.map((equation) => {
    const times = [];
    for (let i = 0; i < count; ++i) {
      const start = performance.now();
      figure.draw(equation);
      svg.getBoundingClientRect();
      times.push(performance.now() - start);
    }
    return {
      times,
      circles: svg.querySelectorAll('circle').length,
      elements: svg.querySelectorAll('*').length,
    };
  });
}

// Runs in the page: for each Enter (its keydown, in the capture phase
// before the widget sees it), when the figure first changes after it and
// when the rows end with the key step's line.
function watchFigure(CONTINUE) {
  const svg = document.getElementById('grafico');
  const rows = document.querySelector('.xterm-rows');
  const watch = { cycles: [], pending: null };
  globalThis.figureWatch = watch;
  document.addEventListener(
    'keydown',
    (event) => {
      if (event.key === 'Enter') watch.pending = { key: event.timeStamp, figure: null, rows: null };
    },
    true,
  );
  const seen = (what) => {
    const cycle = watch.pending;
    if (cycle && cycle[what] === null) {
      cycle[what] = performance.now();
      if (cycle.figure !== null && cycle.rows !== null) {
        watch.cycles.push(cycle);
        watch.pending = null;
      }
    }
  };
  new MutationObserver(() => seen('figure')).observe(svg, { childList: true, subtree: true });
  new MutationObserver(() => {
    if (rows.textContent.trimEnd().endsWith(CONTINUE)) seen('rows');
  }).observe(rows, { childList: true, subtree: true, characterData: true });
}

// A page in a browser context of its own, so that nothing is cached; what
// the browser reports goes to `messages`, the files it loaded to `loaded`.
async function open(browser, url, messages, loaded) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('console', (m) => messages.push(`console ${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => messages.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => messages.push(`failed: ${r.url()}`));
  page.on('response', (r) => {
    if (!r.ok()) messages.push(`${r.status()}: ${r.url()}`);
    if (r.url().startsWith(url))
      loaded.push({ path: new URL(r.url()).pathname, cached: r.fromCache() });
  });
  await page.evaluateOnNewDocument(watch, PROMPT, CONTINUE);
  await page.goto(url);
  await until(page, PROMPT, 1);
  await page.waitForFunction('globalThis.bench.first?.painted && globalThis.diofantina.figure');
  return { page, context };
}

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => {
  const s = sorted(xs);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const ms = (x) => `${x.toFixed(1)} ms`;
const bytes = (n) => String(n).padStart(10);

const server = await serve(dist);
const { url } = server;
const messages = [];
let browser;
try {
  browser = await launch();
  console.log(`diofantina page timings (${await browser.version()}, headless, ${url})\n`);

  // 1. First prompt, each load in a new context: a cold HTTP cache.
  const firsts = [];
  let loaded = [];
  let responses = 0;
  let cached = 0;
  for (let i = 0; i < LOADS; ++i) {
    loaded = [];
    const { page, context } = await open(browser, url, messages, loaded);
    firsts.push(await page.evaluate(() => globalThis.bench.first));
    await context.close();
    responses += loaded.length;
    cached += loaded.filter((f) => f.cached).length;
  }
  console.log(
    `First prompt "${PROMPT}", from navigation start (${LOADS} loads, new browser context each:`,
  );
  console.log(`cold cache, ${cached} of ${responses} responses came from a cache):`);
  console.log(
    `  in the DOM rows:      ${firsts.map((f) => ms(f.dom)).join(', ')};  median ${ms(median(firsts.map((f) => f.dom)))}`,
  );
  console.log(
    `  painted (next frame): ${firsts.map((f) => ms(f.painted)).join(', ')};  median ${ms(median(firsts.map((f) => f.painted)))}\n`,
  );

  // 2. Key step to the next prompt, on one page: 3 5 7, then a key, again.
  const { page, context } = await open(browser, url, messages, []);
  const answer = async (n) => {
    await page.keyboard.type('3 5 7');
    await page.keyboard.press('Enter');
    await until(page, CONTINUE, n);
  };
  await answer(1);
  for (let i = 1; i <= CYCLES; ++i) {
    await page.keyboard.press('x');
    await until(page, PROMPT, i + 1);
    await page.waitForFunction(`globalThis.bench.cycles[${i - 1}]?.painted`);
    await answer(i + 1);
  }
  const cycles = await page.evaluate(() => globalThis.bench.cycles);
  await context.close();
  const dom = cycles.map((c) => c.dom - c.key);
  const painted = cycles.map((c) => c.painted - c.key);
  console.log(
    `Key to the next prompt (${cycles.length} cycles, key 'x' after "${CONTINUE}", from keydown):`,
  );
  console.log(`  in the DOM rows:      median ${ms(median(dom))}, max ${ms(Math.max(...dom))}`);
  console.log(
    `  painted (next frame): median ${ms(median(painted))}, max ${ms(Math.max(...painted))}`,
  );
  // The event reaches the page's handler a few ms after its timeStamp: time
  // spent in the browser before the page can do anything.
  const handled = cycles.map((c) => c.dom - c.handled);
  console.log(
    `  in the DOM rows, from the keydown handler: median ${ms(median(handled))}, max ${ms(Math.max(...handled))}\n`,
  );

  // 3. A paste of n equations, one per line, each line after the first
  // beginning with the key that goes on: from the paste to the program
  // waiting after the last verdict, and to the widget having drawn it all;
  // and the most the widget held unparsed meanwhile.
  console.log('Paste of n lines "3 5 7" (each after the first led by the key x):');
  const pasted = [];
  for (const n of PASTES) {
    const { page: pastePage, context: pasteContext } = await open(browser, url, messages, []);
    const times = await pastePage.evaluate(async (count) => {
      const { session, terminal } = globalThis.diofantina;
      const { discipline } = session;
      const read = discipline.read.bind(discipline);
      let lines = 0;
      let done;
      const all = new Promise((resolve) => {
        done = resolve;
      });
      discipline.read = (max) => {
        const piece = read(max);
        if (piece?.length && ++lines === count) queueMicrotask(() => done(performance.now()));
        return piece;
      };
      // The most the widget holds unparsed, after each write.
      let most = 0;
      const write = session.write.bind(session);
      session.write = (bytes) => {
        write(bytes);
        most = Math.max(most, session.held);
      };
      const data = new DataTransfer();
      data.setData('text/plain', `3 5 7\n${'x3 5 7\n'.repeat(count - 1)}`);
      const start = performance.now();
      document
        .querySelector('.xterm-helper-textarea')
        .dispatchEvent(
          new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
        );
      const program = (await all) - start;
      await new Promise((resolve) => terminal.write('', resolve));
      return { program, drawn: performance.now() - start, most };
    }, n);
    await pasteContext.close();
    pasted.push(times);
    console.log(
      `  ${String(n).padStart(7)} lines: read and answered ${ms(times.program)}, drawn by the widget ${ms(times.drawn)}; ` +
        `the widget held at most ${(times.most / 2 ** 20).toFixed(2)} MiB unparsed`,
    );
  }
  const ratio = (key) => (pasted[1][key] / pasted[0][key]).toFixed(1);
  console.log(
    `  ${PASTES[1]} against ${PASTES[0]}: ${ratio('program')} times (answered), ${ratio('drawn')} times (drawn)\n`,
  );

  // 4. The figure: each equation's record drawn again and again; then from
  // Enter to the figure of the equation in the DOM, cycle after cycle.
  const { page: figurePage, context: figureContext } = await open(browser, url, messages, []);
  await figurePage.evaluate(keepJudged);
  for (const [i, line] of FIGURES.entries()) {
    await figurePage.keyboard.type(line);
    await figurePage.keyboard.press('Enter');
    await until(figurePage, CONTINUE, i + 1);
    await figurePage.keyboard.press('x');
    await until(figurePage, PROMPT, i + 2);
  }
  const redraws = await figurePage.evaluate(redraw, REDRAWS);
  const ms2 = (x) => `${x.toFixed(2)} ms`;
  console.log(
    `Figure: redraw (figure.draw of the equation's record, then svg.getBoundingClientRect(), ${REDRAWS} times each):`,
  );
  for (const [i, line] of FIGURES.entries()) {
    const { times, circles, elements } = redraws[i];
    const shape = `${circles} circles, ${elements} elements`;
    console.log(
      `  ${line.padEnd(24)} median ${ms2(median(times))}, max ${ms2(Math.max(...times))}  (${shape})`,
    );
  }
  console.log('');
  await figurePage.evaluate(watchFigure, CONTINUE);
  const shownBefore = FIGURES.length;
  for (let i = 1; i <= CYCLES; ++i) {
    await figurePage.keyboard.type(i % 2 ? '3 5 30' : '1134903170 1836311903 1');
    await figurePage.keyboard.press('Enter');
    await until(figurePage, CONTINUE, shownBefore + i);
    await figurePage.waitForFunction(`globalThis.figureWatch.cycles.length >= ${i}`);
    await figurePage.keyboard.press('x');
    await until(figurePage, PROMPT, shownBefore + i + 1);
  }
  const figureCycles = await figurePage.evaluate(() => globalThis.figureWatch.cycles);
  await figureContext.close();
  const toFigure = figureCycles.map((c) => c.figure - c.key);
  const toRows = figureCycles.map((c) => c.rows - c.key);
  console.log(
    `Figure: from Enter to the figure (${figureCycles.length} cycles, 3 5 30 and 1134903170 1836311903 1 in turns, from keydown):`,
  );
  console.log(
    `  the figure changed in the DOM: median ${ms(median(toFigure))}, max ${ms(Math.max(...toFigure))}`,
  );
  console.log(
    `  the key step's line in the DOM rows: median ${ms(median(toRows))}, max ${ms(Math.max(...toRows))}\n`,
  );

  // 5. What the page loads (as requested on the last load), raw and gzip -9.
  const files = [...new Set(loaded.map((f) => f.path.replace(/\/$/, '/index.html').slice(1)))];
  const sizes = files.map((name) => {
    const body = readFileSync(join(dist, name));
    return { name, raw: body.length, gzip: gzipSync(body, { level: 9 }).length };
  });
  console.log('Files the page loads (bytes)  raw   gzip -9');
  for (const s of sizes) console.log(`  ${s.name.padEnd(20)}${bytes(s.raw)}${bytes(s.gzip)}`);
  const total = (list) => list.reduce((t, s) => [t[0] + s.raw, t[1] + s.gzip], [0, 0]);
  const all = total(sizes);
  console.log(`  ${'total'.padEnd(20)}${bytes(all[0])}${bytes(all[1])}`);
  const unused = readdirSync(dist, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name).slice(dist.length + 1))
    .filter((name) => !files.includes(name));
  console.log(`  not loaded: ${unused.join(', ') || 'none'}\n`);

  console.log(
    messages.length ? `Browser messages:\n  ${messages.join('\n  ')}` : 'Browser console: empty',
  );
} finally {
  await browser?.close();
  server.close();
}
