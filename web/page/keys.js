// The key step: which key presses count as a key, and the code each gives.
// As at the console, Escape is 27 and ends the run; any other key goes on.

export const ESCAPE = 27;

// Pressed alone, these give no key: the key step goes on waiting.
const MODIFIERS = new Set([
  'Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'Super', 'Hyper',
  'CapsLock', 'NumLock', 'ScrollLock', 'Fn', 'FnLock', 'Symbol', 'SymbolLock',
]);

// No character yet: a dead key waits for the next one, a composition or a
// phone's keyboard ('Unidentified') sends its text as input instead.
const NOT_YET = new Set(['Dead', 'Process', 'Unidentified', '']);

// The codes a terminal sends for these; other named keys (arrows, F-keys,
// Insert, Home...) give 0, as the console program's cursor and function keys.
const NAMED = { Enter: 13, Tab: 9, Backspace: 127 };

// The code of the key pressed in a keydown event (only `key`, `altKey`,
// `metaKey` and `isComposing` are read), or null when it is not a key.
export function keyCode(event) {
  const { key } = event;
  if (key === undefined || event.isComposing || MODIFIERS.has(key) || NOT_YET.has(key)) {
    return null;
  }
  if (key === 'Escape' || key === 'Esc') {
    // With Shift or Ctrl still Escape; Alt+Escape is 0 at the console too.
    return event.altKey || event.metaKey ? 0 : ESCAPE;
  }
  const characters = [...key];
  if (characters.length === 1) {
    return characters[0].codePointAt(0);
  }
  return NAMED[key] ?? 0;
}

// The code of the first character of text typed while the key is awaited
// (a paste, a phone's keyboard), and the text after it.
export function firstKey(text) {
  const [first, ...rest] = text;
  return { code: first.codePointAt(0), rest: rest.join('') };
}
