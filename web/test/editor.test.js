// The page's line editor in the real widget, in a real headless Chromium:
// whatever is typed, pasted and erased, the number the program reads is the
// one on the screen.
//   node editor.test.js DIST
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  chord,
  close,
  CONTINUE,
  needChromium,
  pageServer,
  paste,
  screen,
  until,
} from './page_tools.js';

const [dist] = process.argv.slice(2);
needChromium();
const server = pageServer(dist);

// A fresh page (of `viewport`'s size, if given) with the program waiting
// for a; every line the program reads goes to globalThis.sent.
async function open(viewport = null) {
  const page = await server.open(undefined, viewport);
  await page.evaluate(() => {
    const { discipline } = globalThis.diofantina.session;
    const read = discipline.read.bind(discipline);
    const decoder = new TextDecoder();
    globalThis.sent = [];
    discipline.read = (max) => {
      const piece = read(max);
      if (piece?.length) {
        globalThis.sent.push(decoder.decode(piece));
      }
      return piece;
    };
  });
  return page;
}

// Types a sequence of steps: [how, what], how being 'type', 'paste', 'ctrl' or a key.
async function enter(page, steps) {
  for (const [how, what] of steps) {
    if (how === 'type') {
      await page.keyboard.type(what);
    } else if (how === 'paste') {
      await paste(page, what);
    } else if (how === 'ctrl') {
      await chord(page, ['Control'], what);
    } else {
      await page.keyboard.press(how);
    }
  }
}

// Once the widget has drawn everything written to it.
function drawn(page) {
  return page.evaluate(
    () => new Promise((resolve) => globalThis.diofantina.terminal.write('', resolve)),
  );
}

// Where the cursor is, in the buffer: the line typed next starts there.
async function cursor(page) {
  await drawn(page);
  return page.evaluate(() => {
    const { baseY, cursorY, cursorX } = globalThis.diofantina.terminal.buffer.active;
    return { y: baseY + cursorY, x: cursorX };
  });
}

// What the screen shows from `from` to the end of the line, rows joined
// where it wrapped, once the widget has drawn everything written to it.
async function lineShown(page, from) {
  await drawn(page);
  return page.evaluate(({ y, x }) => {
    const buffer = globalThis.diofantina.terminal.buffer.active;
    let text = buffer.getLine(y).translateToString(false, x);
    for (let row = y + 1; buffer.getLine(row)?.isWrapped; ++row) {
      text += buffer.getLine(row).translateToString(false);
    }
    return text.trimEnd();
  }, from);
}

// Enter, and the program's answer: the line is read, and the program asks
// for a number again (the next one, or the same after a typo); at the key
// step a key goes on. Returns the line read.
async function answer(page) {
  const count = await page.evaluate(() => globalThis.sent.length);
  await page.keyboard.press('Enter');
  const waiting = () =>
    page.waitForFunction(
      (n) => globalThis.sent.length > n && globalThis.diofantina.session.waiting !== null,
      { timeout: 20000 },
      count,
    );
  await waiting();
  if (await page.evaluate(() => globalThis.diofantina.session.awaitingKey())) {
    await page.keyboard.press('x');
    await page.waitForFunction(() => globalThis.diofantina.session.waiting?.kind === 'typed');
  }
  return page.evaluate((n) => globalThis.sent[n], count);
}

test('the number read is the one on the screen: wide, zero-width and combining characters', async () => {
  const page = await open();
  const cases = [
    // steps at a number prompt, and the line then shown and read
    [[['type', '5'], ['paste', '中'], ['Backspace'], ['type', '7']], '57'],
    [[['type', '5'], ['paste', '\u200b'], ['Backspace'], ['type', '7']], '57'],
    [[['type', '5'], ['paste', '\u0301'], ['Backspace'], ['type', '7']], '57'],
    [
      [
        ['type', '5'],
        ['paste', 'e\u0301'],
      ],
      '5e?',
    ],
    // A document's minus signs are kept as they are, one column each, for
    // the answers of --treino; Backspace erases one whole.
    [[['paste', '\u22127']], '\u22127'],
    [[['type', '5'], ['paste', '\u2013'], ['Backspace'], ['type', '7']], '57'],
    [
      [
        ['type', '12'],
        ['paste', '😀'],
        ['type', '3'],
      ],
      '12?3',
    ],
    [
      [
        ['type', '1'],
        ['paste', '\t'],
        ['type', '2'],
      ],
      '1 2',
    ], // a pasted tab is a blank
  ];
  for (const [steps, shown] of cases) {
    const from = await cursor(page);
    await enter(page, steps);
    assert.equal(await lineShown(page, from), shown, JSON.stringify(steps));
    assert.equal(await answer(page), `${shown}\n`, JSON.stringify(steps));
  }
  await close(page);
});

test('Backspace, Ctrl+U and Ctrl+W erase what the screen shows, across wrapped rows', async () => {
  const page = await open();
  const columns = await page.evaluate(() => globalThis.diofantina.terminal.cols);
  const long = '7'.repeat(columns); // from column 24, this crosses a row
  const cases = [
    [[['type', long], ['Backspace'], ['Backspace']], long.slice(2)],
    [[['type', `1${long}`], ...Array(columns - 20).fill(['Backspace'])], `1${long}`.slice(0, 21)],
    [
      [
        ['type', `${long} 1${long}`],
        ['ctrl', 'w'],
      ],
      `${long} `,
    ],
    [
      [
        ['type', `${long}${long}`],
        ['ctrl', 'u'],
        ['type', 'x9'],
      ],
      'x9',
    ],
    [
      [['type', long], ['Escape'], ['Backspace'], ['Backspace'], ['type', 'x']],
      `${long.slice(1)}x`,
    ],
  ];
  for (const [steps, shown] of cases) {
    const from = await cursor(page);
    await enter(page, steps);
    assert.equal(await lineShown(page, from), shown.trimEnd(), JSON.stringify(steps).slice(0, 80));
    assert.equal(await answer(page), `${shown}\n`);
  }
  await close(page);
});

test('after random typing, pasting and erasing, the line read is the line shown', async () => {
  const page = await open();
  const steps = [
    ['type', '1'],
    ['type', '-'],
    ['type', '0x'],
    ['type', ' '],
    ['type', '777777777777'],
    ['paste', '中'],
    ['paste', '\u200b'],
    ['paste', '\u0301'],
    ['paste', 'é'],
    ['paste', '−'],
    ['type', '–'],
    ['paste', '3\t4'],
    ['Escape'],
    ['ArrowLeft'],
    ['Backspace'],
    ['Backspace'],
    ['Backspace'],
    ['ctrl', 'w'],
    ['ctrl', 'u'],
  ];
  let seed = 2024;
  const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor(seed / 65536) % n; // the high bits: the low ones repeat soon
  };
  for (let round = 1; round <= 30; ++round) {
    const typed = Array.from({ length: random(16) }, () => steps[random(steps.length)]);
    const from = await cursor(page);
    await enter(page, typed);
    const shown = await lineShown(page, from);
    const context = `${round}: ${JSON.stringify(typed)}\n${(await screen(page)).slice(-6).join('\n')}`;
    // A control character shows in caret notation: ^[ for Escape.
    const caret = (c) => `^${String.fromCharCode(c.charCodeAt(0) + 64)}`;
    const read = (await answer(page)).replace(/\n$/, '').replace(/[\x00-\x1f]/g, caret);
    assert.equal(read.trimEnd(), shown, context);
  }
  await close(page);
});

test('a paste of many equations is read a line at a time, each line after its key', async () => {
  const page = await open();
  const count = 2000;
  // Each line after the first begins with the key that goes on.
  await paste(page, `3 5 7\n${'x3 5 7\n'.repeat(count - 1)}`);
  await page.waitForFunction((n) => globalThis.sent.length >= n, { timeout: 60000 }, count);
  await until(page, CONTINUE, 1);
  const sent = await page.evaluate(() => globalThis.sent);
  assert.deepEqual(new Set(sent), new Set(['3 5 7\n']));
  assert.equal(sent.length, count);
  await drawn(page);
  assert.deepEqual((await screen(page)).slice(-3), [
    'DIGITE O VALOR DE c     Solução:',
    'X = 14 + 5t     Y = -7 - 3t',
    CONTINUE,
  ]);
  await close(page);
});

// Text that comes with no key event is typed too: inserted as an input
// method or dictation inserts it, or committed after a composition.
test('text inserted without keys, or composed by an input method, is typed into the line', async () => {
  const ways = [
    ['insertText', [['Input.insertText', { text: '3 5 7' }]]],
    [
      'a composition, then its commit',
      [
        ['Input.imeSetComposition', { text: '3 5', selectionStart: 3, selectionEnd: 3 }],
        ['Input.imeSetComposition', { text: '3 5 7', selectionStart: 5, selectionEnd: 5 }],
        ['Input.insertText', { text: '3 5 7' }],
      ],
    ],
    [
      'typed keys, then insertText',
      [
        ['keys', '3 '],
        ['Input.insertText', { text: '5 7' }],
      ],
    ],
  ];
  for (const [name, steps] of ways) {
    const page = await open();
    const cdp = await page.createCDPSession();
    for (const [method, params] of steps) {
      if (method === 'keys') {
        await page.keyboard.type(params);
      } else {
        await cdp.send(method, params);
      }
    }
    await page.keyboard.press('Enter');
    await until(page, CONTINUE, 1);
    assert.deepEqual(await page.evaluate(() => globalThis.sent), ['3 5 7\n'], name);
    await drawn(page);
    assert.equal((await screen(page))[2], 'DIGITE O VALOR DE a     3 5 7', name);
    await close(page);
  }
});

// The widget holds at most 50 MB it has not parsed, and drops what comes
// past that; the program waits for it instead, as at a full pipe. The
// smallest paste that overflowed it, 200,000 equations with --passos and
// --naturais: all of it answered, and an equation typed after it too.
test('a paste of any size is answered whole: the program waits while the widget is behind', async () => {
  const page = await server.open('?passos&naturais');
  await page.evaluate(() => {
    const { terminal } = globalThis.diofantina;
    const write = terminal.write.bind(terminal);
    let held = 0;
    globalThis.mostHeld = 0;
    terminal.write = (data, parsed) => {
      held += data.length;
      globalThis.mostHeld = Math.max(globalThis.mostHeld, held);
      write(data, () => {
        held -= data.length;
        parsed?.();
      });
    };
  });
  const count = 200000;
  await paste(page, `3 5 7\n${'x3 5 7\n'.repeat(count - 1)}`);
  await page.waitForFunction(
    () => {
      const { session } = globalThis.diofantina;
      return session.waiting?.kind === 'key' && session.discipline.queue.length === 0;
    },
    { timeout: 240000, polling: 250 },
  );
  await drawn(page);
  const last = (await screen(page)).slice(-2);
  assert.deepEqual(last, [
    'Todo c >= 8 tem solução natural; o maior c sem nenhuma é 7 = 3*5 - 3 - 5',
    CONTINUE,
  ]);
  await page.keyboard.press('x');
  await page.keyboard.type('4 6 10');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => globalThis.diofantina.session.waiting?.kind === 'key', {
    timeout: 10000,
  });
  await drawn(page);
  const answered = await screen(page);
  assert.ok(
    answered.some((line) => /^X = 1 \+ 3t +Y = 1 - 2t$/.test(line)),
    answered.slice(-20).join('\n'),
  );
  const mostHeld = await page.evaluate(() => globalThis.mostHeld);
  assert.ok(mostHeld < 2 * 1024 * 1024, `held at most ${mostHeld} bytes`);
  await close(page);
});

// Ctrl+D sends the line as it is, with no line break: the program holds its
// part of a number, and the screen must go on showing it. A new width waits
// for the line's Enter.
test('a line sent in part by Ctrl+D stays on the screen as read, across a new width', async () => {
  const page = await open({ width: 1280, height: 800 });
  await page.keyboard.type('3');
  await chord(page, ['Control'], 'd');
  await page.setViewport({ width: 160, height: 800 }); // 20 columns
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  await page.keyboard.type('1'.repeat(24));
  await chord(page, ['Control'], 'u');
  for (const value of ['5', '1', '0']) {
    await page.keyboard.type(value);
    await page.keyboard.press('Enter');
  }
  await until(page, CONTINUE, 1);
  assert.deepEqual(await page.evaluate(() => globalThis.sent), ['3', '5\n', '1\n', '0\n']);
  await drawn(page);
  const a = (await screen(page)).find((line) => line.startsWith('DIGITE O VALOR DE a'));
  assert.equal(a.replace(/ +/g, ' '), 'DIGITE O VALOR DE a 35', 'the screen shows what was read');
  await close(page);
});
