// A run between the module and the widget, with the module's waits called as
// the compiled program calls them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ESCAPE, OTHER } from '../page/keys.js';
import { END_LINE, HELD_MAX, Session } from '../page/session.js';
import { prompt } from './dialogue_text.js';

const decoder = new TextDecoder();

const DIALOGUE = { practice: false, seed: null };

function session(options = { passos: false, geral: false }) {
  const shown = [];
  const events = [];
  const s = new Session({
    screen: {
      write: (data, parsed) => {
        shown.push(typeof data === 'string' ? data : decoder.decode(data));
        parsed?.();
      },
    },
    options: () => options,
    onEnd: () => events.push('end'),
    onStart: () => events.push('start'),
  });
  return { s, shown, events };
}

// Whether the promise has settled, once pending callbacks have run.
async function settled(promise) {
  const pending = Symbol('pending');
  const value = await Promise.race([promise, new Promise((r) => setTimeout(() => r(pending), 0))]);
  return value === pending ? undefined : { value };
}

test('a line is read once Enter is typed, with its echo shown', async () => {
  const { s, shown } = session();
  s.write(new TextEncoder().encode(prompt('a')));
  const read = s.readTyped(65536);
  s.typed('3 5');
  assert.equal(await settled(read), undefined);
  s.typed(' 7\r');
  assert.equal(decoder.decode((await settled(read)).value), '3 5 7\n');
  assert.deepEqual(shown.slice(1), ['3 5', ' 7\n']);
});

test('the key pressed at the key step reaches no number', async () => {
  const { s, shown } = session();
  const key = s.readKey();
  assert.equal(s.awaitingKey(), true);
  s.key(OTHER);
  assert.deepEqual(await settled(key), { value: OTHER });
  assert.equal(s.awaitingKey(), false);
  const read = s.readTyped(65536);
  s.typed('4 6 10\r');
  assert.equal(decoder.decode((await settled(read)).value), '4 6 10\n');
  assert.deepEqual(shown, ['4 6 10\n']); // no x
});

test('text typed at the key step gives the key, and the rest is typed after it', async () => {
  const { s, shown } = session();
  const key = s.readKey();
  s.typed('x3 5 7\r'); // a paste
  assert.deepEqual(await settled(key), { value: OTHER });
  assert.deepEqual(shown, []); // not echoed before the program asks for a line
  const read = s.readTyped(65536);
  assert.equal(decoder.decode((await settled(read)).value), '3 5 7\n');
  assert.deepEqual(shown, ['3 5 7\n']);
});

test('what was typed ahead on the line gives the key, ESC being Escape', async () => {
  const cases = [
    ['3 5 7\r\x1b[A', ESCAPE], // an arrow typed at the next prompt, as at a terminal
    ['3 5 7\rx', OTHER],
    ['3 5 7\r4 6 10\r', OTHER], // a whole line sent and not yet read
  ];
  for (const [text, expected] of cases) {
    const { s } = session();
    const read = s.readTyped(65536);
    s.typed(text);
    assert.equal(decoder.decode((await settled(read)).value), '3 5 7\n', JSON.stringify(text));
    assert.deepEqual(await settled(s.readKey()), { value: expected }, JSON.stringify(text));
  }
});

test('what is typed before the module waits is kept for it', async () => {
  const { s } = session();
  s.typed('3 5 7\r');
  assert.deepEqual(await settled(s.waitForRun()), { value: DIALOGUE });
  assert.equal(decoder.decode((await settled(s.readTyped(65536))).value), '3 5 7\n');
});

test("the end line's words are not cut by a row's end on a narrow terminal", async () => {
  const { s, shown } = session();
  s.setColumns(42, () => {}, 18);
  assert.deepEqual(await settled(s.waitForRun()), { value: DIALOGUE });
  s.runEnded();
  // 42 columns: "Fim da execução. Tecle Enter ou use o" and the rest below.
  const rows = [];
  for (const line of shown.join('').split('\n')) {
    for (let at = 0; at < line.length || at === 0; at += 42) {
      rows.push(line.slice(at, at + 42).trimEnd());
    }
  }
  assert.deepEqual(
    rows.filter((row) => row !== ''),
    ['Fim da execução. Tecle Enter ou use o', 'botão Recomeçar para começar de novo.'],
  );
});

test('a run ends with one line; Enter or restart() starts the next', async () => {
  const { s, shown, events } = session();
  assert.deepEqual(await settled(s.waitForRun()), { value: DIALOGUE });
  s.runEnded();
  assert.deepEqual(shown, [`\n${END_LINE}\n`]);
  assert.deepEqual(events, ['start', 'end']);
  const next = s.waitForRun();
  s.typed('x'); // only Enter starts it
  assert.equal(await settled(next), undefined);
  s.typed('\r');
  assert.deepEqual(await settled(next), { value: DIALOGUE });
  assert.deepEqual(events, ['start', 'end', 'start']);
  s.restart(); // not after the end: nothing
  assert.equal(await settled(s.waitForRun()), undefined);
});

test('the options are the toggles as they are whenever the program asks, run or not', () => {
  const options = { passos: false, geral: true };
  const { s } = session(options);
  assert.deepEqual(s.options(), { passos: false, geral: true });
  options.passos = true;
  assert.deepEqual(s.options(), { passos: true, geral: true });
});

test('a round of practice asked for ends the run at its wait, and starts at once', async () => {
  // At a number being typed, at the key step, and after the end of a run.
  for (const at of ['typed', 'key', 'ended']) {
    const { s, shown, events } = session();
    assert.ok(await settled(s.waitForRun()));
    let wait = null;
    if (at === 'typed') {
      wait = s.readTyped(65536);
      s.typed('3 5'); // half typed: dropped with the run
    } else if (at === 'key') {
      wait = s.readKey();
    } else {
      s.runEnded();
    }
    s.practise('7');
    if (wait) {
      const ended = await settled(wait);
      assert.deepEqual(ended.value, at === 'key' ? ESCAPE : new Uint8Array(0), at);
      s.runEnded();
    }
    assert.deepEqual(
      await settled(s.waitForRun()),
      { value: { practice: true, seed: '7', equations: null } },
      at,
    );
    // No end line between the two, but after the run that ended by itself.
    assert.equal(shown.includes(`\n${END_LINE}\n`), at === 'ended', at);
    // The round's answers are typed anew.
    const read = s.readTyped(65536);
    s.typed('19 -9\r');
    assert.equal(decoder.decode((await settled(read)).value), '19 -9\n', at);
    // After the round, the dialogue again.
    s.runEnded();
    s.restart();
    assert.deepEqual(await settled(s.waitForRun()), { value: DIALOGUE }, at);
    assert.equal(events.filter((e) => e === 'start').length, 3, at);
  }
});

test('what was typed in a run that ended is not typed into the next', async () => {
  const { s } = session();
  assert.ok(await settled(s.waitForRun()));
  s.typed('9 9'); // no Enter
  s.runEnded();
  s.restart();
  assert.ok(await settled(s.waitForRun()));
  const read = s.readTyped(65536);
  s.typed('1 2 3\r');
  assert.equal(decoder.decode((await settled(read)).value), '1 2 3\n');
});

test('a paste is edited a line at a time, each line echoed when the program asks for it', async () => {
  const { s, shown } = session();
  s.typed('3\r5\r7\r');
  for (const [name, line] of [
    ['a', '3'],
    ['b', '5'],
    ['c', '7'],
  ]) {
    s.write(new TextEncoder().encode(prompt(name)));
    assert.equal(decoder.decode((await settled(s.readTyped(65536))).value), `${line}\n`);
  }
  assert.deepEqual(shown, [prompt('a'), '3\n', prompt('b'), '5\n', prompt('c'), '7\n']);
});

test('the widget is resized at once, or once the line being edited is sent', async () => {
  const { s } = session();
  const resized = [];
  const resize = (columns) => s.setColumns(columns, () => resized.push(columns));
  resize(48); // nothing is being edited
  assert.deepEqual(resized, [48]);
  const read = s.readTyped(65536);
  s.typed('3 5');
  resize(40);
  resize(56); // the last one asked for counts
  assert.deepEqual(resized, [48], 'not under the line being edited');
  s.typed(' 7\r');
  assert.equal(decoder.decode((await settled(read)).value), '3 5 7\n');
  assert.deepEqual(resized, [48, 56]);
  assert.equal(s.discipline.columns, 56);
  // A run that ends with a line half typed: the next run starts resized.
  assert.ok(await settled(s.waitForRun()));
  s.readTyped(65536);
  s.typed('9');
  resize(64);
  s.runEnded();
  s.restart();
  assert.deepEqual(resized, [48, 56, 64]);
  assert.equal(s.discipline.columns, 64);
});

test('past what the widget may hold, the next read and key wait until it has caught up', async () => {
  const parsedLater = [];
  const s = new Session({
    screen: { write: (data, parsed) => parsed && parsedLater.push(parsed) },
    options: () => ({}),
  });
  assert.ok(await settled(s.waitForRun()));
  s.typed('3 5 7\rx');
  // Under the bound: read at once.
  s.write(new Uint8Array(HELD_MAX));
  assert.ok(await settled(s.readTyped(65536)));
  // Past it: the key waits, typed ahead as it is, until the widget parses.
  s.write(new Uint8Array(1));
  const key = s.readKey();
  assert.equal(await settled(key), undefined);
  parsedLater.shift()();
  assert.deepEqual(await settled(key), { value: OTHER });
  parsedLater.shift()();
});
