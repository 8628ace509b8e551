// The page: the terminal widget, the two options and the restart button,
// around the program compiled to WebAssembly.

import { Terminal } from './xterm.mjs';
import createDiofantina from './diofantina.js';
import { ESCAPE, keyOf } from './keys.js';
import { Session } from './session.js';

const COLUMNS = 80;
const FONT_SIZE = 15;  // the largest; see fitFont
const passos = document.getElementById('passos');
const geral = document.getElementById('geral');
const restart = document.getElementById('recomecar');
const escape = document.getElementById('esc');

// A link can set the options: index.html?passos&geral.
const asked = new URLSearchParams(window.location.search);
passos.checked = asked.has('passos');
geral.checked = asked.has('geral');

const terminal = new Terminal({
  cols: COLUMNS,
  rows: 24,
  convertEol: true,  // a line feed starts the next line at column 0
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
  fontSize: FONT_SIZE,
  scrollback: 5000,
});
const box = document.getElementById('terminal');
terminal.open(box);

// On a narrow screen the font shrinks, down to 8 px, until the 80 columns fit.
function fitFont() {
  // A column's width per pixel of font size, as the widget measured it.
  const perPixel = box.querySelector('.xterm-screen').offsetWidth / COLUMNS / terminal.options.fontSize;
  const style = getComputedStyle(box);
  const room = box.parentElement.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const size = Math.max(8, Math.min(FONT_SIZE, Math.floor(room / COLUMNS / perPixel)));
  if (size !== terminal.options.fontSize) {
    terminal.options.fontSize = size;
  }
}
fitFont();
window.addEventListener('resize', fitFont);

const session = new Session({
  screen: terminal,
  columns: COLUMNS,
  options: () => ({ passos: passos.checked, geral: geral.checked }),
  onEnd: () => {
    restart.hidden = false;
  },
  onStart: () => {
    restart.hidden = true;
  },
  // Only the key step takes the button's Escape.
  onWait: (kind) => {
    escape.disabled = kind !== 'key';
  },
});

// Copy and paste keep the browser's shortcuts; the widget pastes as typing.
function isClipboardShortcut(event) {
  const key = event.key.toLowerCase();
  const command = (event.ctrlKey || event.metaKey) && !event.altKey;
  return command && (key === 'v' || (key === 'c' && (event.shiftKey || terminal.hasSelection())));
}

// The key step takes its key from the keydown itself, which the widget then
// ignores; its default action is prevented, so that no keypress or input
// types it into the next number. Elsewhere the widget types as usual.
terminal.attachCustomKeyEventHandler((event) => {
  if (event.type !== 'keydown') {
    return true;
  }
  if (session.awaitingKey()) {
    const key = keyOf(event);
    if (key === null) {
      return true;  // a modifier alone, or text still to come
    }
    // Tab would move the focus, F5 reload the page. The browser's own
    // shortcuts (Ctrl or Cmd) keep working: they type nothing.
    if (!event.ctrlKey && !event.metaKey) {
      event.preventDefault();
    }
    // Told of the user's input (with no data), the widget parses the
    // program's next output at once rather than in a later task, and scrolls
    // to the bottom as it does for typing: the prompt can show in the next
    // frame.
    terminal.input('', true);
    session.key(key);
    return false;
  }
  return !isClipboardShortcut(event);
});
terminal.onData((data) => session.typed(data));

// Escape for keyboards that have none (a phone's, a tablet's).
escape.addEventListener('click', () => {
  if (session.awaitingKey()) {
    session.key(ESCAPE);
  }
  terminal.focus();
});
restart.addEventListener('click', () => {
  session.restart();
  terminal.focus();
});
// Typing goes on in the terminal after an option is set.
for (const box of [passos, geral]) {
  box.addEventListener('change', () => terminal.focus());
}

// For the page's tests, and for anyone at the browser's console.
globalThis.diofantina = { terminal, session };
terminal.focus();

createDiofantina({
  page: session,
  print: () => {},
  // Emscripten's own messages, if ever there is one, go to the terminal.
  printErr: (text) => terminal.write(`\n${text}\n`),
});
