// The key step's decisions on keydown events, as browsers report them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ESCAPE, OTHER, keyOf, typedKey } from '../page/keys.js';

test('Escape ends the run alone or with Shift or Ctrl, and only then', () => {
  const cases = [
    [{ key: 'Escape' }, ESCAPE],
    [{ key: 'Escape', shiftKey: true }, ESCAPE],
    [{ key: 'Escape', ctrlKey: true }, ESCAPE],
    [{ key: 'Esc' }, ESCAPE], // older browsers' name
    [{ key: '\x1b' }, ESCAPE], // the ESC character itself, as typed text gives it
    [{ key: 'Escape', altKey: true }, OTHER], // as Alt+Escape at the console
    [{ key: 'Escape', metaKey: true }, OTHER],
    [{ key: '[', ctrlKey: true }, OTHER], // a terminal's Escape, not the browser's
  ];
  for (const [event, key] of cases) {
    assert.equal(keyOf(event), key, JSON.stringify(event));
  }
});

test('every key that gives a character or has a name goes on', () => {
  const events = [
    { key: 'x' },
    { key: 'X', shiftKey: true },
    { key: ' ' },
    { key: 'c', ctrlKey: true },
    { key: 'ç' },
    { key: '😀' }, // one character, two UTF-16 units
    { key: 'Enter' },
    { key: 'Tab' },
    { key: 'Backspace' },
    { key: 'ArrowUp' },
    { key: 'F5' },
    { key: 'F12' },
    { key: 'Delete' },
    { key: 'Home' },
    { key: 'PageDown' },
  ];
  for (const event of events) {
    assert.equal(keyOf(event), OTHER, JSON.stringify(event));
  }
});

test('a modifier alone, a dead key or text still to come is no key', () => {
  const keys = [
    'Shift',
    'Control',
    'Alt',
    'AltGraph',
    'Meta',
    'OS',
    'CapsLock',
    'NumLock',
    'ScrollLock',
    'Fn',
    'Dead',
    'Process',
    'Unidentified',
    '',
  ];
  for (const key of keys) {
    assert.equal(keyOf({ key }), null, key);
    assert.equal(keyOf({ key, shiftKey: true, ctrlKey: true }), null, key);
  }
  assert.equal(keyOf({}), null);
  assert.equal(keyOf({ key: 'a', isComposing: true }), null);
});

test('a character typed ahead is Escape only if it is ESC', () => {
  const cases = [
    [27, ESCAPE],
    [0, OTHER],
    [4, OTHER],
    [91, OTHER],
    [155, OTHER],
    [0x1f600, OTHER],
  ];
  for (const [code, key] of cases) {
    assert.equal(typedKey(code), key, String(code));
  }
});
