// The key step's decisions on keydown events, as browsers report them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ESCAPE, firstKey, keyCode } from '../page/keys.js';

test('Escape ends the run alone or with Shift or Ctrl, and only then', () => {
  const cases = [
    [{ key: 'Escape' }, ESCAPE],
    [{ key: 'Escape', shiftKey: true }, ESCAPE],
    [{ key: 'Escape', ctrlKey: true }, ESCAPE],
    [{ key: 'Esc' }, ESCAPE],  // older browsers' name
    [{ key: 'Escape', altKey: true }, 0],  // as Alt+Escape at the console
    [{ key: 'Escape', metaKey: true }, 0],
    [{ key: '[', ctrlKey: true }, '['.codePointAt(0)],  // a terminal's Escape, not the browser's
  ];
  for (const [event, code] of cases) {
    assert.equal(keyCode(event), code, JSON.stringify(event));
  }
});

test('every key that gives a character or has a name goes on', () => {
  const cases = [
    [{ key: 'x' }, 120],
    [{ key: 'X', shiftKey: true }, 88],
    [{ key: ' ' }, 32],
    [{ key: 'c', ctrlKey: true }, 99],
    [{ key: 'ç' }, 231],
    [{ key: '😀' }, 0x1f600],  // one character, two UTF-16 units
    [{ key: 'Enter' }, 13],
    [{ key: 'Tab' }, 9],
    [{ key: 'Backspace' }, 127],
    [{ key: 'ArrowUp' }, 0],
    [{ key: 'F5' }, 0],
    [{ key: 'F12' }, 0],
    [{ key: 'Delete' }, 0],
    [{ key: 'Home' }, 0],
    [{ key: 'PageDown' }, 0],
  ];
  for (const [event, code] of cases) {
    const got = keyCode(event);
    assert.equal(got, code, JSON.stringify(event));
    assert.notEqual(got, ESCAPE);
  }
});

test('a modifier alone, a dead key or text still to come is no key', () => {
  const keys = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock',
    'ScrollLock', 'Fn', 'Dead', 'Process', 'Unidentified', ''];
  for (const key of keys) {
    assert.equal(keyCode({ key }), null, key);
    assert.equal(keyCode({ key, shiftKey: true, ctrlKey: true }), null, key);
  }
  assert.equal(keyCode({}), null);
  assert.equal(keyCode({ key: 'a', isComposing: true }), null);
});

test('text typed at the key step gives its first character as the key', () => {
  assert.deepEqual(firstKey('x'), { code: 120, rest: '' });
  assert.deepEqual(firstKey('3 5 7\r'), { code: 51, rest: ' 5 7\r' });
  assert.deepEqual(firstKey('\x1b'), { code: ESCAPE, rest: '' });
  assert.deepEqual(firstKey('😀a'), { code: 0x1f600, rest: 'a' });
});
