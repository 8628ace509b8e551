// The page in a real headless Chromium: what a person types, and what the
// widget then shows, against the sessions the console program's batch tests
// check.
//   node page.test.js DIST SESSIONS [SCREENSHOT]
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { END_LINE } from '../page/session.js';
import {
  assertFit,
  chord,
  close,
  CONTINUE,
  needChromium,
  pageServer,
  paste,
  PROMPT_A,
  screen,
  solve,
  terminalFit,
  until,
  PLAIN,
} from './page_tools.js';
import { layOut, sessionLines, sessionOutput, withEcho } from './screen.js';
import { NOT_A_NUMBER } from './dialogue_text.js';

const [dist, sessions, screenshot] = process.argv.slice(2);
needChromium();

const { open } = pageServer(dist);

const output = (name) => sessionOutput(sessions, name);
const lines = (name) => sessionLines(sessions, name);
const ended = `\n${END_LINE}\n`;

test('the equations of a session give its verdicts; only a key goes on', async () => {
  const page = await open();
  const equations = lines('solutions');
  // A lone modifier first: if it went on, the key after it would be typed
  // into the next equation, and the screen would differ.
  const keys = [
    ['Shift', 'x'],
    ['Control', 'ArrowUp'],
    ['Alt', 'F5'],
    ['Shift', 'Tab'],
  ];
  for (const [i, equation] of equations.entries()) {
    await solve(page, equation, i + 1);
    if (i === 1 && screenshot) {
      await page.screenshot({ path: screenshot });
    }
    if (i < keys.length) {
      if (i === keys.length - 1) {
        // Scrolled back to read: the key brings the prompt into view, as typing does.
        await page.hover('#terminal');
        await page.mouse.wheel({ deltaY: -300 });
        await page.waitForFunction(() => {
          const { viewportY, baseY } = globalThis.diofantina.terminal.buffer.active;
          return viewportY < baseY;
        });
      }
      for (const key of keys[i]) {
        await page.keyboard.press(key);
      }
      await until(page, PROMPT_A, i + 2);
      if (keys[i].includes('Tab')) {
        // Tab also moved the focus on, to the figure after the terminal;
        // Shift+Tab comes back to it.
        assert.equal(
          await page.evaluate(
            () => document.activeElement === globalThis.diofantina.terminal.textarea,
          ),
          false,
        );
        await chord(page, ['Shift'], 'Tab');
      }
      const view = await page.evaluate(() => {
        const { viewportY, baseY } = globalThis.diofantina.terminal.buffer.active;
        return { viewportY, baseY };
      });
      assert.equal(view.viewportY, view.baseY, 'the prompt in view');
    }
  }
  assert.deepEqual(await screen(page), layOut(withEcho(output('solutions'), equations)));
  await close(page);
});

test('every session gives what the console program prints, with the options a link sets', async () => {
  const cases = [
    ['syntax', PLAIN],
    ['steps', '?passos'],
    ['general', '?geral'],
    ['naturals', '?naturais'],
    ['explained', '?explicar'],
  ];
  for (const [name, query] of cases) {
    const page = await open(query);
    const equations = lines(name);
    for (const [i, equation] of equations.entries()) {
      await solve(page, equation, i + 1);
      if (i + 1 < equations.length) {
        await page.keyboard.press('x');
        await until(page, PROMPT_A, i + 2);
      }
    }
    assert.deepEqual(await screen(page), layOut(withEcho(output(name), equations)), name);
    await close(page);
  }
});

test('a link ticks the toggles it names, and only those; the run takes them all', async () => {
  const toggles = ['passos', 'geral', 'naturais', 'explicar'];
  const cases = [
    ['', ['geral']], // the page's defaults: the complete answer
    ['?geral=0', []],
    ['?passos', ['passos']],
    ['?geral', ['geral']],
    ['?naturais', ['naturais']],
    ['?passos&naturais', ['passos', 'naturais']],
    ['?naturais&geral&passos', ['passos', 'geral', 'naturais']],
    ['?explicar&geral', ['geral', 'explicar']],
  ];
  for (const [query, ticked] of cases) {
    const page = await open(query);
    const states = await page.$$eval(toggles.map((id) => `#${id}`).join(','), (boxes) =>
      boxes.map((box) => box.checked),
    );
    assert.deepEqual(
      states,
      toggles.map((id) => ticked.includes(id)),
      query,
    );
    if (query === '?passos&naturais') {
      // Both reach the program: the steps, then the counts after them.
      await solve(page, '3 5 30', 1);
      const all = await screen(page);
      const steps = all.findIndex((line) => line.startsWith('Euclides estendido'));
      const counts = all.findIndex((line) => line.startsWith('Em naturais'));
      assert.ok(steps >= 0 && counts > steps, all.join('\n'));
    }
    await close(page);
  }
});

test('a typo is said and its value asked for again; Ctrl+D at a prompt ends the run', async () => {
  const page = await open();
  await page.keyboard.type('abc');
  await page.keyboard.press('Enter');
  await until(page, PROMPT_A, 2);
  await solve(page, '3 5 7', 1);
  const prompt = `${PROMPT_A}\t`;
  const said = output('solutions')
    .split(CONTINUE)[0]
    .replace(prompt, `${prompt}${NOT_A_NUMBER}\n${prompt}`);
  assert.deepEqual(await screen(page), layOut(withEcho(`${said}${CONTINUE}`, ['abc', '3 5 7'])));
  await page.keyboard.press('x');
  await until(page, PROMPT_A, 3);
  await page.keyboard.down('Control');
  await page.keyboard.press('d');
  await page.keyboard.up('Control');
  await until(page, END_LINE, 1);
  await close(page);
});

test('Escape, alone or with Shift or Ctrl, ends the run; Enter or the button starts another', async () => {
  const page = await open();
  const restart = '#recomecar';
  const first = lines('solutions')[0];
  const run = withEcho(output('solutions').split(CONTINUE)[0] + CONTINUE, [first]);
  const escapes = [['Escape'], ['Shift', 'Escape'], ['Control', 'Escape']];
  for (const [i, keys] of escapes.entries()) {
    assert.equal(await page.$eval(restart, (b) => b.hidden), true, 'no button during a run');
    await solve(page, first, i + 1);
    for (const key of keys) {
      await page.keyboard.down(key);
    }
    for (const key of keys.reverse()) {
      await page.keyboard.up(key);
    }
    await until(page, END_LINE, i + 1);
    assert.equal(await page.$eval(restart, (b) => b.hidden), false, 'the button after the end');
    if (i === escapes.length - 1) {
      break;
    }
    await page.keyboard.press('x'); // not a way to start again
    if (i % 2 === 0) {
      await page.keyboard.press('Enter');
    } else {
      await page.click(restart);
    }
    await until(page, PROMPT_A, i + 2);
  }
  assert.deepEqual(await screen(page), layOut(`${run}${ended}${run}${ended}${run}${ended}`));
  await close(page);
});

test('the ESC button, for keyboards without Escape, ends the run at the key step only', async () => {
  const page = await open();
  const disabled = () => page.$eval('#esc', (b) => b.disabled);
  assert.equal(await disabled(), true, 'at a number prompt');
  await solve(page, '3 5 7', 1);
  assert.equal(await disabled(), false, 'at the key step');
  await page.click('#esc');
  await until(page, END_LINE, 1);
  assert.equal(await disabled(), true, 'after the end');
  await page.keyboard.press('Enter'); // the terminal has the focus again
  await until(page, PROMPT_A, 2);
  await close(page);
});

test('a toggle applies from the next equation of the same run, and the address follows it', async () => {
  const page = await open();
  // Half an equation typed, then --passos ticked: the equation under way
  // is judged as it began, without the steps.
  await page.keyboard.type('1 1');
  await page.click('#passos');
  assert.equal(
    await page.evaluate(() => document.activeElement.id),
    'passos',
    'the toggle keeps the focus',
  );
  assert.equal(new URL(page.url()).search, '?passos');
  await page.click('#terminal');
  await page.keyboard.type(' 1');
  await page.keyboard.press('Enter');
  await until(page, CONTINUE, 1);
  assert.ok(!(await screen(page)).some((line) => line.startsWith('Euclides')));
  // The next one has the steps, with no ESC and no Recomeçar.
  await page.keyboard.press('x');
  await solve(page, lines('steps')[0], 2);
  const all = await screen(page);
  // In the middle of a run a cycle begins on the key step's line.
  const steps = cycle('steps', 0).slice(1);
  assert.deepEqual(all.slice(-steps.length), steps);
  assert.ok(!all.includes(END_LINE));
  await close(page);
});

// The page's lines for the equation `index` of session `name`, from the
// empty line that starts its cycle to its key step.
function cycle(name, index) {
  const piece = output(name).split(CONTINUE)[index];
  return layOut(withEcho(`${piece}${CONTINUE}`, [lines(name)[index]]));
}

test('the --naturais toggle, by a click or Space, counts from the next equation; unticked, it is plain', async () => {
  const equation = '4 6 10';
  // In the middle of a run a cycle begins on the key step's line.
  const plain = cycle('solutions', lines('solutions').indexOf(equation)).slice(1);
  const counted = cycle('naturals', lines('naturals').indexOf(equation)).slice(1);
  assert.notDeepEqual(plain, counted);
  const page = await open();
  const last = async (n) => (await screen(page)).slice(-n);
  await solve(page, equation, 1);
  assert.deepEqual(await last(plain.length), plain, 'plain');
  await page.click('#naturais');
  assert.equal(
    await page.evaluate(() => document.activeElement.id),
    'naturais',
    'the toggle keeps the focus',
  );
  assert.equal(new URL(page.url()).search, '?naturais');
  await page.click('#terminal');
  await page.keyboard.press('x');
  await solve(page, equation, 2);
  assert.deepEqual(await last(counted.length), counted, 'ticked');
  await page.focus('#naturais');
  await page.keyboard.press('Space');
  assert.equal(await page.$eval('#naturais', (box) => box.checked), false);
  assert.equal(new URL(page.url()).search, '?geral=0');
  await page.focus('#terminal textarea');
  await page.keyboard.press('x');
  await solve(page, equation, 3);
  assert.deepEqual(await last(plain.length), plain, 'unticked');
  await close(page);
});

test('typed as at a terminal: Backspace edits the line, and a paste types', async () => {
  const page = await open();
  await page.keyboard.type('3 5 8');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('7');
  await page.keyboard.press('Enter');
  await until(page, CONTINUE, 1);
  await page.keyboard.press('x');
  await until(page, PROMPT_A, 2);
  await paste(page, '4 6 10');
  await page.keyboard.press('Enter');
  await until(page, CONTINUE, 2);
  await page.keyboard.press('x');
  await until(page, PROMPT_A, 3);
  await paste(page, '4 6 7\n'); // the line feed of the paste is an Enter
  await until(page, CONTINUE, 3);
  const expected = output('solutions').split(CONTINUE).slice(0, 3).join(CONTINUE) + CONTINUE;
  // The 8 was echoed and then erased with a blank: its column ends blank.
  assert.deepEqual(await screen(page), layOut(withEcho(expected, ['3 5 7', '4 6 10', '4 6 7'])));
  await close(page);
});

test('the widget: 24 rows, the DOM renderer, a monospace font; as many columns as fit at 12 px', async () => {
  const page = await open();
  const widget = await page.evaluate(() => {
    const { terminal } = globalThis.diofantina;
    const rows = document.querySelector('.xterm-rows');
    return {
      dom: rows !== null && document.querySelector('.xterm-screen canvas') === null,
      font: getComputedStyle(rows).fontFamily,
      title: document.title,
      screenReader: terminal.options.screenReaderMode,
    };
  });
  assert.ok(widget.dom);
  assert.match(widget.font, /monospace/);
  assert.match(widget.title, /diofantina/);
  assert.ok(widget.screenReader);
  // 80 columns at a desktop's width, in the largest font.
  const wide = await terminalFit(page);
  assert.ok(wide.cols === 80 && wide.font === 15, JSON.stringify(wide));
  assertFit(wide);
  await close(page);

  // Narrower: 80 columns at a smaller font while they fit at 12 px, then
  // fewer columns; never a sideways scroll.
  const widths = [700, 600, 480];
  for (const width of widths) {
    const narrow = await open(PLAIN, { width, height: 800 });
    const fit = await terminalFit(narrow);
    assertFit(fit);
    if (width === 700) {
      assert.equal(fit.cols, 80, JSON.stringify(fit));
    }
    if (width === 480) {
      assert.ok(fit.cols < 80, JSON.stringify(fit));
    }
    const still = await narrow.evaluate(() => {
      const { scrollWidth, clientWidth } = document.documentElement;
      return scrollWidth <= clientWidth;
    });
    assert.ok(still, `no sideways scroll at ${width} px`);
    await close(narrow);
  }
});
