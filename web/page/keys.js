// The key step: which key presses count as a key, and whether the key is
// Escape, which ends the run, or any other key, which goes on.

export const ESCAPE = 'escape';
export const OTHER = 'other';

// Pressed alone, these give no key: the key step goes on waiting.
const MODIFIERS = new Set([
  'Shift',
  'Control',
  'Alt',
  'AltGraph',
  'Meta',
  'OS',
  'Super',
  'Hyper',
  'CapsLock',
  'NumLock',
  'ScrollLock',
  'Fn',
  'FnLock',
  'Symbol',
  'SymbolLock',
]);

// No character yet: a dead key waits for the next one, a composition or a
// phone's keyboard ('Unidentified') sends its text as input instead.
const NOT_YET = new Set(['Dead', 'Process', 'Unidentified', '']);

// The key of a character typed at the key step, by its code: as at a
// terminal, the ESC character is Escape.
export function typedKey(code) {
  return code === 27 ? ESCAPE : OTHER;
}

// The key pressed in a keydown event (only `key`, `altKey`, `metaKey` and
// `isComposing` are read), or null when it is not a key.
export function keyOf(event) {
  const { key } = event;
  if (key === undefined || event.isComposing || MODIFIERS.has(key) || NOT_YET.has(key)) {
    return null;
  }
  if (key === 'Escape' || key === 'Esc') {
    // With Shift or Ctrl still Escape; Alt+Escape goes on, as at the console.
    return event.altKey || event.metaKey ? OTHER : ESCAPE;
  }
  // A character, or a named key (Enter, arrows, F-keys...).
  const characters = [...key];
  return characters.length === 1 ? typedKey(characters[0].codePointAt(0)) : OTHER;
}
