// The figure of each equation judged, in a real headless Chromium: what only
// a browser shows. The markers of one equation are its solutions, exactly,
// from the program through the page to the screen (the node tests,
// plot.test.js, check the arithmetic of every other); markers inside the
// plot and on the line drawn, labels apart; it fits beside or below the
// terminal; it is an image to a screen reader; it is drawn by the frame
// after the verdict, and a paste of many equations draws only the last.
//   node figure.test.js DIST [SHOTS]   (SHOTS: a folder for screenshots)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import {
  close,
  CONTINUE,
  needChromium,
  pageServer,
  paste,
  PROMPT_A,
  solve,
  until,
  PLAIN,
} from './page_tools.js';

const [dist, shots] = process.argv.slice(2);
needChromium();
const { open } = pageServer(dist);

const PHONE = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const DESKTOP = { width: 1280, height: 800 };

// ---- What the figure shows -------------------------------------------------

// Runs in the page: the figure as drawn, every coordinate as the page wrote
// it, every box in CSS pixels on the screen.
function figureShown() {
  const svg = document.getElementById('grafico');
  const box = (e) => {
    const { left, top, right, bottom } = e.getBoundingClientRect();
    return { left, top, right, bottom };
  };
  const all = (selector) => [...svg.querySelectorAll(selector)];
  const texts = (selector) => all(selector).map((e) => ({ text: e.textContent, box: box(e) }));
  // Where a point of the viewBox lands on the screen.
  const matrix = svg.getScreenCTM();
  const onScreen = (x, y) => {
    const p = new DOMPoint(x, y).matrixTransform(matrix);
    return { x: p.x, y: p.y };
  };
  const attribute = (e, name) => Number(e.getAttribute(name));
  const { display } = getComputedStyle(svg);
  return {
    display,
    role: svg.getAttribute('role'),
    svg: box(svg),
    title: svg.querySelector('title')?.textContent ?? '',
    description: svg.querySelector('desc')?.textContent ?? '',
    caption: [...document.querySelectorAll('#legenda > span')].map((span) => span.textContent),
    keyShown: !document.getElementById('chave').hidden,
    plane: all('rect.plano').map(box),
    markers: all('circle.solucao').map((c) => {
      const b = box(c);
      return {
        x: c.dataset.x,
        y: c.dataset.y,
        t: c.dataset.t ?? null,
        natural: 'natural' in c.dataset,
        filled: c.classList.contains('natural'),
        box: b,
        centre: { x: (b.left + b.right) / 2, y: (b.top + b.bottom) / 2 },
      };
    }),
    rings: all('circle.particular').map((c) => {
      const b = box(c);
      return { x: (b.left + b.right) / 2, y: (b.top + b.bottom) / 2 };
    }),
    lines: all('line.reta').map((l) => [
      onScreen(attribute(l, 'x1'), attribute(l, 'y1')),
      onScreen(attribute(l, 'x2'), attribute(l, 'y2')),
    ]),
    steps: all('line.passo').length,
    label: texts('text.rotulo'),
    stepLabel: texts('text.rotulo-passo'),
    ticks: texts('text.marca-eixo'),
    axisNames: texts('text.nome-eixo'),
  };
}

const shown = (page) => page.evaluate(figureShown);

// Waits until the figure's title names `equation` ("3X + 5Y = 30").
function drawn(page, equation) {
  return page.waitForFunction(
    (name) => document.getElementById('grafico-titulo')?.textContent.includes(name),
    { timeout: 10000 },
    equation,
  );
}

// Solves `line` as the cycle `cycle` of the run, and waits for its figure.
async function solveDrawn(page, line, cycle, equation) {
  await solve(page, line, cycle);
  await drawn(page, equation);
}

// The key that goes on to the next equation.
async function goOn(page, cycle) {
  await page.keyboard.press('x');
  await until(page, PROMPT_A, cycle + 1);
}

// ---- Checks ------------------------------------------------------------------

const point = (m) => [BigInt(m.x), BigInt(m.y)];

// Every marker is a solution of a·X + b·Y = c, in exact integers.
function assertSolutions(markers, [a, b, c], what) {
  const wrong = markers.filter((m) => {
    const [x, y] = point(m);
    return a * x + b * y !== c;
  });
  assert.deepEqual(
    wrong.map((m) => `(${m.x}, ${m.y})`),
    [],
    `${what}: markers off the equation`,
  );
}

// Markers of a family: consecutive t, each `step` after the one before; a
// natural one marked so, and filled, exactly when X >= 0 and Y >= 0.
function assertFamily(markers, step, what) {
  const sorted = [...markers].sort((m, n) => (BigInt(m.t) < BigInt(n.t) ? -1 : 1));
  for (const [i, m] of sorted.entries()) {
    const [x, y] = point(m);
    const natural = x >= 0n && y >= 0n;
    assert.deepEqual(
      [m.natural, m.filled],
      [natural, natural],
      `${what}: (${m.x}, ${m.y}) natural`,
    );
    if (i > 0) {
      const before = sorted[i - 1];
      const [px, py] = point(before);
      assert.equal(BigInt(m.t) - BigInt(before.t), 1n, `${what}: t ${before.t} then ${m.t}`);
      assert.deepEqual([x - px, y - py], step, `${what}: from t = ${before.t} to ${m.t}`);
    }
  }
}

const inside = (inner, outer, slack = 0.5) =>
  inner.left >= outer.left - slack &&
  inner.right <= outer.right + slack &&
  inner.top >= outer.top - slack &&
  inner.bottom <= outer.bottom + slack;
const overlap = (p, q) =>
  p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;

// The distance from `p` to the segment from u to v.
function toSegment(p, [u, v]) {
  const [dx, dy] = [v.x - u.x, v.y - u.y];
  const along = Math.max(
    0,
    Math.min(1, ((p.x - u.x) * dx + (p.y - u.y) * dy) / (dx * dx + dy * dy)),
  );
  return Math.hypot(p.x - (u.x + along * dx), p.y - (u.y + along * dy));
}

// Markers whole inside the plot and centred on the line drawn; tick labels
// short, apart from one another, inside the figure.
function assertReadable(figure, what) {
  assert.equal(figure.plane.length, 1, what);
  const [plane] = figure.plane;
  assert.ok(plane.right - plane.left > 100, `${what}: the plot shows ${JSON.stringify(plane)}`);
  for (const m of figure.markers) {
    assert.ok(
      inside(m.box, plane),
      `${what}: (${m.x}, ${m.y}) inside the plot ${JSON.stringify([m.box, plane])}`,
    );
  }
  if (figure.lines.length) {
    assert.equal(figure.lines.length, 1, what);
    for (const m of figure.markers) {
      const off = toSegment(m.centre, figure.lines[0]);
      assert.ok(off <= 1, `${what}: (${m.x}, ${m.y}) is ${off.toFixed(2)} px from the line`);
    }
  }
  assert.ok(figure.ticks.length >= 2, `${what}: ticks`);
  for (const [i, tick] of figure.ticks.entries()) {
    assert.ok([...tick.text].length <= 8, `${what}: tick label "${tick.text}"`);
    assert.ok(
      inside(tick.box, figure.svg, 0),
      `${what}: tick label "${tick.text}" inside the figure`,
    );
    for (const other of figure.ticks.slice(i + 1)) {
      assert.ok(
        !overlap(tick.box, other.box),
        `${what}: tick labels "${tick.text}" and "${other.text}" overlap`,
      );
    }
  }
}

const slug = (line) => line.trim().split(/\s+/).join('_');

// ---- The figure's content ------------------------------------------------------

test('before the first equation no empty figure shows, only the words that it will', async () => {
  const page = await open();
  const before = await shown(page);
  assert.equal(before.display, 'none', 'the empty figure is not drawn');
  assert.equal(before.svg.bottom - before.svg.top, 0, 'and takes no room');
  assert.equal(before.keyShown, false, 'nor its key');
  assert.match(await page.$eval('#legenda', (e) => e.textContent), /Depois de cada equação/);
  await solveDrawn(page, '3 5 7', 1, '3X + 5Y = 7');
  const after = await shown(page);
  assert.notEqual(after.display, 'none');
  assert.ok(after.svg.bottom - after.svg.top > 100, JSON.stringify(after.svg));
  assert.equal(after.keyShown, true);
  await close(page);
});

test('3 5 30: the solutions on the line, the naturals filled, one step apart, the equation named', async () => {
  const page = await open();
  await solveDrawn(page, '3 5 30', 1, '3X + 5Y = 30');
  const figure = await shown(page);
  assert.ok(figure.markers.length >= 3, `${figure.markers.length} markers`);
  assertSolutions(figure.markers, [3n, 5n, 30n], '3 5 30');
  assert.deepEqual(
    figure.markers
      .filter((m) => m.natural)
      .map((m) => [m.x, m.y])
      .sort(),
    [
      ['0', '6'],
      ['10', '0'],
      ['5', '3'],
    ],
    'the natural solutions',
  );
  assertFamily(figure.markers, [5n, -3n], '3 5 30');
  assertReadable(figure, '3 5 30');
  assert.ok(`${figure.title} ${figure.description}`.includes('3X + 5Y = 30'), figure.title);

  // The particular solution: ringed and labelled where it is in view.
  const zero = figure.markers.find((m) => m.t === '0');
  if (zero) {
    assert.equal(figure.rings.length, 1, 'the ring');
    assert.ok(
      Math.hypot(figure.rings[0].x - zero.centre.x, figure.rings[0].y - zero.centre.y) < 1,
      'around t = 0',
    );
    assert.equal(figure.label.length, 1, 'its label');
    assert.match(figure.label[0].text, /^t = 0/);
    assert.ok(figure.label[0].text.includes(`(${zero.x}, ${zero.y})`), figure.label[0].text);
  } else {
    assert.equal(figure.rings.length, 0, 'no ring out of view');
  }
  assert.equal(figure.steps, 1, 'the step arrow');
  assert.deepEqual(
    figure.stepLabel.map((l) => l.text),
    ['passo (5, -3)'],
  );

  // An image, named by its title.
  assert.equal(figure.role, 'img');
  const node = await page.accessibility.snapshot({
    root: await page.$('#grafico'),
    interestingOnly: false,
  });
  assert.match(node?.role ?? '', /^(img|image)$/, 'an image to a screen reader');
  assert.ok(node.name.includes('3X + 5Y = 30'), `the accessible name: ${node.name}`);
  await close(page);
});

test('4 6 10: one step (3, -2); without --geral the caption says the program takes one in every 2', async () => {
  const note = 'um em cada 2';
  const cases = [
    [PLAIN, true],
    ['', false], // the page's defaults: --geral
    ['?geral', false],
    ['?naturais', false],
  ];
  for (const [query, noted] of cases) {
    const what = `4 6 10 ${query}`;
    const page = await open(query);
    await solveDrawn(page, '4 6 10', 1, '4X + 6Y = 10');
    const figure = await shown(page);
    assert.ok(figure.markers.length >= 3, what);
    assertReadable(figure, what);
    assert.equal(
      figure.caption.some((sentence) => sentence.includes(note)),
      noted,
      `${what}: ${figure.caption}`,
    );
    await close(page);
  }
});

test('large and signed coefficients: inside the plot, on the line, readable ticks', async () => {
  // [typed, the equation as named]
  const cases = [
    ['1134903170 1836311903 1', '1134903170X + 1836311903Y = 1'],
    ['-3 5 7', '-3X + 5Y = 7'],
    ['2147483647 -1 5', '2147483647X - Y = 5'],
    ['-2147483648 -2147483648 -2147483648', '-2147483648X - 2147483648Y = -2147483648'],
    ['3 5 2147483647', '3X + 5Y = 2147483647'],
    ['-2147483648 2147483647 2147483647', '-2147483648X + 2147483647Y = 2147483647'],
    ['2147483647 2147483646 -2147483648', '2147483647X + 2147483646Y = -2147483648'],
  ];
  const page = await open();
  for (const [i, [line, equation]] of cases.entries()) {
    await solveDrawn(page, line, i + 1, equation);
    const figure = await shown(page);
    assert.ok(figure.markers.length >= 3, `${line}: ${figure.markers.length} markers`);
    assertReadable(figure, line);
    await goOn(page, i + 1);
  }
  await close(page);
});

test('no solution, every point, a or b zero: the caption says so, with markers and their key where there are solutions', async () => {
  // [typed, named, words of the caption, markers drawn]
  const cases = [
    ['4 6 7', '4X + 6Y = 7', ['não divide 7', '= 2'], false],
    ['0 0 0', '0X + 0Y = 0', ['todo ponto'], true],
    ['0 0 5', '0X + 0Y = 5', ['nenhum ponto'], false],
    ['0 5 10', '5Y = 10', ['X = t, Y = 2'], true],
    ['0 5 7', '5Y = 7', ['não divide 7', '= 5'], false],
    ['5 0 10', '5X = 10', ['X = 2, Y = t'], true],
    ['0 -1 2147483647', '-Y = 2147483647', ['X = t, Y = -2147483647'], true],
    ['-2147483648 0 -2147483648', '-2147483648X = -2147483648', ['X = 1, Y = t'], true],
  ];
  const page = await open();
  for (const [i, [line, equation, words, marked]] of cases.entries()) {
    await solveDrawn(page, line, i + 1, equation);
    const figure = await shown(page);
    const caption = figure.caption.join(' ');
    for (const word of words) {
      assert.ok(caption.includes(word), `${line}: "${word}" in "${caption}"`);
    }
    assert.equal(figure.markers.length > 0, marked, `${line}: ${figure.markers.length} markers`);
    assert.equal(figure.keyShown, marked, `${line}: the markers' key`);
    assertReadable(figure, line);
    await goOn(page, i + 1);
  }
  await close(page);
});

// The labels of the equations where they are hardest to place: a tick label
// near the plot's right edge, the Y axis's lowest label near the X axis's
// first, and long numbers beside a steep line.
test('labels: each tick label whole in the figure and apart; the ring and the step arrow labelled', async () => {
  const cases = [
    ['8 -3 2265', '8X - 3Y = 2265'],
    ['-2 -52 -18571', '-2X - 52Y = -18571'],
    ['-24197 9 2065014886', '-24197X + 9Y = 2065014886'],
    ['2147483647 -1 5', '2147483647X - Y = 5'],
    ['2147483647 145 169', '2147483647X + 145Y = 169'],
  ];
  const page = await open();
  const faults = [];
  for (const [i, [line, equation]] of cases.entries()) {
    await solveDrawn(page, line, i + 1, equation);
    const figure = await shown(page);
    try {
      assertReadable(figure, line);
      assert.equal(
        figure.label.length,
        figure.rings.length,
        `${line}: the label of the ring at t = 0`,
      );
      assert.equal(figure.stepLabel.length, figure.steps, `${line}: the label of the step arrow`);
    } catch (fault) {
      faults.push(fault.message.split('\n')[0]);
    }
    await goOn(page, i + 1);
  }
  await close(page);
  assert.deepEqual(faults, []);
});

// ---- Where it goes -----------------------------------------------------------------

// Runs in the page: the terminal's box and the figure's, and whether the
// document scrolls sideways.
function layout() {
  const box = (id) => {
    const { left, top, right, bottom } = document.getElementById(id).getBoundingClientRect();
    return { left, top, right, bottom };
  };
  const { scrollWidth, clientWidth } = document.documentElement;
  return { terminal: box('terminal'), figure: box('figura'), scrollWidth, clientWidth };
}

test('the figure: on phones within the width, beside the terminal on a desktop, below it at 800 px', async () => {
  // The long equation gives the figure's words their longest numbers.
  const [line, equation] = ['1134903170 1836311903 1', '1134903170X + 1836311903Y = 1'];
  for (const width of [320, 375]) {
    const page = await open(PLAIN, { width, height: 640, ...PHONE });
    await solveDrawn(page, line, 1, equation);
    const seen = await page.evaluate(layout);
    const what = `${width} px: ${JSON.stringify(seen)}`;
    assert.ok(seen.figure.left >= 0 && seen.figure.right <= width, what);
    assert.ok(seen.scrollWidth <= seen.clientWidth, what);
    assertReadable(await shown(page), `${width} px`);
    await close(page);
  }

  const wide = await open(PLAIN, DESKTOP);
  await solveDrawn(wide, line, 1, equation);
  const beside = await wide.evaluate(layout);
  assert.ok(beside.figure.left >= beside.terminal.right, `beside: ${JSON.stringify(beside)}`);
  assert.ok(
    Math.abs(beside.figure.top - beside.terminal.top) <= 16,
    `tops aligned: ${JSON.stringify(beside)}`,
  );
  assert.ok(
    beside.figure.right <= DESKTOP.width && beside.scrollWidth <= beside.clientWidth,
    JSON.stringify(beside),
  );
  await close(wide);

  const narrow = await open(PLAIN, { width: 800, height: 600 });
  await solveDrawn(narrow, line, 1, equation);
  const below = await narrow.evaluate(layout);
  assert.ok(below.figure.top >= below.terminal.bottom, `below: ${JSON.stringify(below)}`);
  assert.ok(
    below.figure.right <= 800 && below.scrollWidth <= below.clientWidth,
    JSON.stringify(below),
  );
  await close(narrow);
});

// ---- When it is drawn ----------------------------------------------------------------

// Runs in the page: watches for the verdict `verdict` in the terminal's rows
// and for the figure of `equation`; in the first animation frame after the
// rows show the verdict, notes whether the figure already shows it.
function watchVerdict(verdict, equation) {
  const rows = document.querySelector('.xterm-rows');
  const svg = document.getElementById('grafico');
  const showsIt = () =>
    document.getElementById('grafico-titulo')?.textContent.includes(equation) ?? false;
  const seen = { verdict: null, figure: null, frame: null };
  globalThis.verdictWatch = seen;
  const figureWatch = new MutationObserver(() => {
    if (seen.figure === null && showsIt()) {
      seen.figure = performance.now();
      figureWatch.disconnect();
    }
  });
  figureWatch.observe(svg, { childList: true, subtree: true });
  const rowsWatch = new MutationObserver(() => {
    if (seen.verdict === null && rows.textContent.includes(verdict)) {
      seen.verdict = performance.now();
      rowsWatch.disconnect();
      requestAnimationFrame(() => {
        seen.frame = { at: performance.now(), shown: showsIt() };
      });
    }
  });
  rowsWatch.observe(rows, { childList: true, subtree: true, characterData: true });
}

test('the figure is drawn by the frame after the terminal shows the verdict', async () => {
  // [typed, a line of its verdict, the equation as named]
  const cases = [
    ['3 5 30', 'X = 60 + 5t', '3X + 5Y = 30'],
    ['4 6 7', 'Não possui solução DIOFANTINA', '4X + 6Y = 7'],
    ['4 6 10', 'X = -5 + 6t', '4X + 6Y = 10'],
    ['1134903170 1836311903 1', 'X = -701408733 + 1836311903t', '1134903170X + 1836311903Y = 1'],
  ];
  const page = await open();
  for (const [i, [line, verdict, equation]] of cases.entries()) {
    await page.keyboard.type(line);
    await page.evaluate(watchVerdict, verdict, equation);
    await page.keyboard.press('Enter');
    await until(page, CONTINUE, i + 1);
    await page.waitForFunction(() => globalThis.verdictWatch.frame !== null, { timeout: 10000 });
    const seen = await page.evaluate(() => globalThis.verdictWatch);
    assert.ok(
      seen.frame.shown,
      `${line}: the figure shows it in the frame after the verdict: ${JSON.stringify(seen)}`,
    );
    assert.ok(
      seen.figure !== null && seen.figure <= seen.frame.at,
      `${line}: ${JSON.stringify(seen)}`,
    );
    await goOn(page, i + 1);
  }
  await close(page);
});

test('a paste of many equations draws the last, at most once a frame, in order', async () => {
  // 200 equations 3 5 c, c from 206 down to 7, each after the first led by
  // the key that goes on.
  const count = 200;
  const cs = Array.from({ length: count }, (_, i) => 206 - i);
  const text = cs.map((c, i) => `${i ? 'x' : ''}3 5 ${c}\n`).join('');
  const page = await open();
  await page.evaluate(() => {
    const { figure } = globalThis.diofantina;
    const draw = figure.draw.bind(figure);
    const seen = { draws: [], frames: 0 };
    globalThis.pasteWatch = seen;
    figure.draw = (equation) => {
      seen.draws.push(String(equation.c));
      draw(equation);
    };
    const frame = () => {
      seen.frames += 1;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  await paste(page, text);
  await until(page, CONTINUE, count);
  // Two frames more: the last equation's draw, due in the next, is done.
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
  const seen = await page.evaluate(() => globalThis.pasteWatch);
  assert.equal(seen.draws.at(-1), '7', 'the last equation drawn last');
  assert.ok(
    seen.draws.length <= seen.frames,
    `${seen.draws.length} draws in ${seen.frames} frames`,
  );
  const order = seen.draws.map(Number);
  assert.deepEqual(
    order,
    [...order].sort((p, q) => q - p),
    'drawn in the order judged',
  );
  assert.ok(
    order.every((c) => cs.includes(c)),
    'only equations pasted',
  );
  assert.match((await shown(page)).title, /3X \+ 5Y = 7;/, 'the last of the paste shown');
  await close(page);
});

// ---- Screenshots ------------------------------------------------------------------------

test("screenshots of the figure at a desktop's width and a phone's", { skip: !shots }, async () => {
  const cases = [
    ['3 5 30', '3X + 5Y = 30'],
    ['4 6 10', '4X + 6Y = 10'],
    ['1134903170 1836311903 1', '1134903170X + 1836311903Y = 1'],
    ['4 6 7', '4X + 6Y = 7'],
  ];
  for (const viewport of [DESKTOP, { width: 375, height: 740, ...PHONE }]) {
    const page = await open(PLAIN, viewport);
    for (const [i, [line, equation]] of cases.entries()) {
      await solveDrawn(page, line, i + 1, equation);
      await page.screenshot({
        path: join(shots, `figura-${slug(line)}-${viewport.width}.png`),
        fullPage: true,
      });
      await goOn(page, i + 1);
    }
    await close(page);
  }
});
