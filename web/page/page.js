// The page: the terminal widget, the four options and the restart button,
// around the program compiled to WebAssembly, and the figure of the last
// equation judged; a round of --treino, and a link to the worksheet page.
// The toggles and the round are in the page's address, for a link to hand on.

import {
  OPTIONS,
  WORKSHEET_MAX,
  freshSeed,
  pageOf,
  searchFor,
  typedCount,
  typedSeed,
  typedVersions,
  worksheetSearch,
} from './address.js';
import { FitAddon } from './fit.js';
import { ESCAPE, keyOf } from './keys.js';
import { startProgram } from './program.js';
import { Session } from './session.js';
import { Terminal } from './xterm.mjs';

const toggles = Object.fromEntries(OPTIONS.map((name) => [name, document.getElementById(name)]));
const restart = document.getElementById('recomecar');
const escape = document.getElementById('esc');
const practice = document.getElementById('treino');
const worksheet = document.getElementById('lista');
const count = document.getElementById('quantos');
count.max = String(WORKSHEET_MAX);
const seedField = document.getElementById('semente');
const versionsField = document.getElementById('versoes');
const classWarning = document.getElementById('aviso-turma');

// The toggles as they are now.
const options = () => Object.fromEntries(OPTIONS.map((name) => [name, toggles[name].checked]));

// A link sets the toggles (address.js), and asks for a round
// (?treino&semente=7, ?treino&equacao=62,11,788) or for equations solved
// (?equacao=3,5,30). A value that is not one is said, and then nothing is
// started: the dialogue waits at its first prompt, and the address stays
// as it was given until the user changes something.
const linked = pageOf(window.location.search);
for (const [name, on] of Object.entries(linked.options)) {
  toggles[name].checked = on;
}
if (linked.error) {
  const warning = document.getElementById('aviso-endereco');
  warning.textContent = linked.error;
  warning.hidden = false;
}
let homework = linked.round?.equations ?? null; // the equations of the round played, if given
let round = linked.round ? (linked.round.seed ?? freshSeed()) : null; // the seed of the round being played, or about to be
let keepAddress = linked.error !== null;
let solved = linked.typed; // outside a round, the equations of the address until a new run

// The address follows the toggles and the round.
function writeAddress() {
  if (!keepAddress) {
    window.history.replaceState(null, '', searchFor(options(), round, homework, solved));
  }
}

// During a round the toggles do nothing: they are disabled, and a note says so.
const roundNote = document.getElementById('nota-treino');
function roundUnderWay(on) {
  for (const toggle of Object.values(toggles)) {
    toggle.disabled = on;
  }
  roundNote.hidden = !on;
}

const box = document.getElementById('terminal');
const work = document.getElementById('trabalho');
const plotBox = document.getElementById('figura');
const title = document.getElementById('figura-titulo');

// The height the terminal's rows may take: the screen's (the page scrolls to
// the work once an equation is judged), less, on a phone, where the figure
// is below the terminal, its title and plot, so that the verdict and the
// whole plot show together.
const phone = window.matchMedia('(max-width: 40rem)');
function heightForRows() {
  const screen = window.visualViewport?.height ?? window.innerHeight;
  const gap = parseFloat(getComputedStyle(work).rowGap) || 0;
  if (!phone.matches) {
    return screen - 2 * gap;
  }
  const line = parseFloat(getComputedStyle(title).fontSize) * 1.6;
  const plot = (plotBox.clientWidth * 310) / 320; // the SVG's viewBox
  return screen - plot - line - 2 * gap;
}

const fit = new FitAddon(box, { height: heightForRows });
const FONT = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
// The widget opens in the columns, rows and font that fit, as near as a
// measure before it can tell (see below).
const estimated = fit.estimate(FONT);
const columns = fit.proposeColumns(estimated);
const rows = fit.proposeRows(estimated);
// What a screen reader says of the widget (its textarea's name and the
// notice of a long output): set before the widget makes its elements.
Terminal.strings.promptLabel = 'Entrada do terminal: digite os números e tecle Enter';
Terminal.strings.tooMuchOutput = 'Saída demais para anunciar; leia as linhas uma a uma';

const terminal = new Terminal({
  cols: columns,
  rows,
  convertEol: true, // a line feed starts the next line at column 0
  fontFamily: FONT,
  fontSize: fit.fontFor(estimated, columns, rows),
  scrollback: 5000,
  screenReaderMode: true, // the rows as a list, and what is written in a live region
});
terminal.open(box);
// The rows as a screen reader reads them: a list, named.
box.querySelector('.xterm-accessibility-tree')?.setAttribute('aria-label', 'Saída do terminal');

// ---- The terminal's width ------------------------------------------------
// Long lines wrap as at a terminal (a table's field starts the next row
// whole: see the line discipline).

terminal.loadAddon(fit);
// Before the session: the widget takes its width and height at once.
{
  const room = fit.measure();
  terminal.resize(fit.proposeColumns(room), fit.proposeRows(room));
  fit.fitFont(fit.measure());
}

// Where the figure is beside the terminal, the terminal grows, past the
// screen if it must, to hold the whole of the last answer (the steps and
// the sentences, read without the terminal's scrollback), and the figure
// stays in view beside it as the page scrolls (style.css). On a phone the
// rows stay those that leave room for the figure below.
const beside = window.matchMedia('(min-width: 52rem)');
const ROWS_MAX = 200; // a paste's answers beyond them scroll as at a terminal
let answerRows = 0; // the rows the last answer asks for, where the terminal grows
let answerStart = null; // a marker on the row before the answer under way
let answerFirst = null; // the row the last answer is shown from, if the terminal grew

// The page scrolls, if it has to and as little as it can, so that the
// terminal's rows from `first` (a row of the buffer; by default its last
// rows) down to the cursor, and the figure's title and plot, show together;
// where they cannot, the rows from `first` on show from the top of the
// screen, the figure beside them.
function keepInView(first = null) {
  const screen = window.visualViewport?.height ?? window.innerHeight;
  const rows = box.getBoundingClientRect();
  const buffer = terminal.buffer.active;
  const rowHeight = rows.height / terminal.rows;
  const firstTop =
    first === null ? rows.top : rows.top + Math.max(0, first - buffer.viewportY) * rowHeight;
  const drawn = document.getElementById('grafico').getBoundingClientRect();
  const top = Math.min(firstTop, title.getBoundingClientRect().top);
  const last = first === null ? rows.bottom : rows.top + (buffer.cursorY + 1) * rowHeight;
  const bottom = Math.max(last, drawn.bottom);
  if (bottom > screen) {
    window.scrollBy(0, Math.ceil(Math.min(first === null ? top : firstTop, bottom - screen)));
  } else if (top < 0) {
    window.scrollBy(0, Math.floor(top));
  }
}

// The answer under way starts after the cursor's row now.
function markAnswer() {
  answerStart?.dispose();
  answerStart = terminal.registerMarker(0);
}

// Once the widget has shown the answer the program now waits after, the
// terminal grows to hold it, and the page shows it; the next starts below.
let answerPending = false;
function showAnswer() {
  if (answerPending) {
    return;
  }
  answerPending = true;
  terminal.write('', () => {
    answerPending = false;
    if (session.awaitingKey()) {
      const buffer = terminal.buffer.active;
      const end = buffer.baseY + buffer.cursorY;
      const start = answerStart && !answerStart.isDisposed ? answerStart.line : end;
      answerRows = beside.matches ? Math.min(ROWS_MAX, end - start + 1) : 0;
      // Grown, the terminal shows the answer from its start; else whole.
      answerFirst = answerRows > refit() ? start : null;
      keepInView(answerFirst);
    }
    markAnswer();
  });
}

// The figure's code, a third of the page's own, is run once the first prompt
// is on the screen, which does not wait for it; what the figure is asked to
// do before then waits for it, in order.
let figure = null;
let shownEquation = null; // the equation drawn last (figure/record.js)
const forFigure = [];
const toFigure = (call) => (figure ? call(figure) : forFigure.push(call));
let figureAsked = false;
async function loadFigure() {
  figureAsked = true;
  const { Figure, decode } = await import('./figure/figure.js');
  figure = new Figure(plotBox, {
    drawn: (equation) => {
      shownEquation = equation;
      copyLink.disabled = false;
      keepInView(answerFirst);
    },
  });
  Object.assign(globalThis.diofantina, { figure, decode });
  forFigure.splice(0).forEach(toFigure);
}

let runs = 0; // started so far
const session = new Session({
  screen: terminal,
  columns: terminal.cols,
  rows: terminal.rows,
  options,
  onEnd: () => {
    restart.hidden = false;
    roundUnderWay(false);
  },
  onStart: (run) => {
    restart.hidden = true;
    if (runs++ > 0) {
      solved = [];
      keepAddress = false;
    }
    round = run.practice ? run.seed : null;
    homework = run.practice ? (run.equations ?? null) : null;
    roundUnderWay(run.practice);
    terminal.write('', markAnswer);
    if (run.practice) {
      toFigure((f) => f.clear()); // an exercise's figure comes once it is over
    }
    writeAddress();
  },
  // Only the key step takes the button's Escape.
  onWait: (kind) => {
    escape.disabled = kind !== 'key';
    if (kind === 'key') {
      showAnswer();
    }
    if (!figureAsked) {
      loadFigure();
    }
  },
  onJudged: (read) => toFigure((f) => f.show(read)),
});

// On a new width the session is asked for new columns; it applies them once
// the line being edited is sent, and until then the font shrinks as far as
// the columns shown need, so that nothing scrolls sideways. Returns the rows
// that fit the screen (the terminal may have more, to hold an answer).
let asked = { columns: terminal.cols, rows: terminal.rows };
function refit() {
  const room = fit.measure();
  const fitting = fit.proposeRows(room);
  fit.fitFont(room, fitting);
  const columns = fit.proposeColumns(room);
  const rows = Math.max(fitting, beside.matches ? answerRows : 0);
  if (columns !== asked.columns || rows !== asked.rows) {
    asked = { columns, rows };
    session.setColumns(
      columns,
      () => {
        terminal.resize(columns, rows);
        refit();
      },
      rows,
    );
  }
  return fitting;
}
window.addEventListener('resize', refit);
window.addEventListener('orientationchange', refit);
window.visualViewport?.addEventListener('resize', refit);

// On a short screen (a phone held sideways, or with its keyboard up) the
// terminal is taller than what shows: while one types there, the page
// scrolls, as little as it can, to keep the cursor's row on the screen, and
// with it what the program has just written above it. The widget's textarea
// sits at the cursor; after each render an observer, watching it anew, is
// told where it is once the browser has laid out the page, and no sooner.
function shown() {
  const view = window.visualViewport;
  return view
    ? { top: view.offsetTop, height: view.height }
    : { top: 0, height: window.innerHeight };
}
// At the key step nothing is typed: the answer shown (showAnswer) stays put.
function showCursor(cursor) {
  if (document.activeElement !== terminal.textarea || session.awaitingKey()) {
    return;
  }
  const view = shown();
  const below = cursor.bottom - (view.top + view.height);
  const above = view.top - cursor.top;
  if (below > 0) {
    window.scrollBy(0, Math.ceil(below));
  } else if (above > 0) {
    window.scrollBy(0, -Math.ceil(above));
  }
}
// Once told, it stops watching: a person who scrolls away (to a button above
// the terminal, say) is not brought back until the terminal shows more.
const cursorWatch = new IntersectionObserver(([seen]) => {
  cursorWatch.unobserve(terminal.textarea);
  showCursor(seen.boundingClientRect);
});
terminal.onRender(() => {
  cursorWatch.unobserve(terminal.textarea);
  cursorWatch.observe(terminal.textarea);
});
// The keyboard coming up shrinks the visual viewport only.
window.visualViewport?.addEventListener('resize', () => {
  showCursor(terminal.textarea.getBoundingClientRect());
});

// ---- Keys ------------------------------------------------------------------

// Copy and paste keep the browser's shortcuts; the widget pastes as typing.
function isClipboardShortcut(event) {
  const key = event.key.toLowerCase();
  const command = (event.ctrlKey || event.metaKey) && !event.altKey;
  return command && (key === 'v' || (key === 'c' && (event.shiftKey || terminal.hasSelection())));
}

// Tab and Shift+Tab move the focus, here as anywhere on a page: the browser
// does that, and nothing is typed. With Ctrl, Alt or Cmd they are the
// browser's (or the system's) shortcuts.
const isFocusKey = (event) => event.key === 'Tab';

// The key step takes its key from the keydown itself, which the widget then
// ignores; its default action is prevented, so that no keypress or input
// types it into the next number. Elsewhere the widget types as usual.
terminal.attachCustomKeyEventHandler((event) => {
  if (event.type !== 'keydown') {
    return !isFocusKey(event);
  }
  if (session.awaitingKey()) {
    const key = keyOf(event);
    if (key === null) {
      return true; // a modifier alone, or text still to come
    }
    // F5 would reload the page. Tab still moves the focus, and the browser's
    // own shortcuts (Ctrl or Cmd) keep working: they type nothing.
    if (!event.ctrlKey && !event.metaKey && !isFocusKey(event)) {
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
  return !isFocusKey(event) && !isClipboardShortcut(event);
});
terminal.onData((data) => session.typed(data));

// Text that comes with no key event (insertText, dictation, a phone
// keyboard's word, a commit outside a composition): xterm.js in screen
// reader mode leaves it alone, so the page types it, as a paste is typed.
// What keys type, and what a composition commits, the widget types itself.
let keyed = false;
terminal.textarea.addEventListener('keypress', () => {
  keyed = true;
});
terminal.textarea.addEventListener('input', (event) => {
  const byKey = keyed;
  keyed = false;
  const inserted = ['insertText', 'insertReplacementText', 'insertFromDictation'];
  if (!byKey && !event.isComposing && event.data && inserted.includes(event.inputType)) {
    session.typed(event.data.replace(/\r?\n/g, '\r'));
  }
});

// ---- Buttons -----------------------------------------------------------------
// A toggle keeps the focus (Space or a click sets it, Tab goes on); after a
// button has acted, typing goes on in the terminal.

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
for (const toggle of Object.values(toggles)) {
  toggle.addEventListener('change', () => {
    keepAddress = false;
    writeAddress();
  });
}
// The link to the equation drawn last, with the toggles: copied, and shown
// to be read or copied by hand where the clipboard is refused.
const copyLink = document.getElementById('copiar-link');
const linkNote = document.getElementById('link-nota');
copyLink.addEventListener('click', async () => {
  const { a, b, c } = shownEquation;
  const link = new URL(searchFor(options(), null, null, [`${a} ${b} ${c}`]), window.location.href);
  const local = link.protocol === 'file:' ? ' (abre este arquivo só neste computador)' : '';
  try {
    await navigator.clipboard.writeText(link.href);
    linkNote.textContent = `Link copiado${local}: ${link.href}`;
  } catch {
    linkNote.textContent = `Copie o link${local}: ${link.href}`;
  }
});

// What the classroom's fields ask for: { count, seed, versions } (the seed
// typed, or one drawn), or null, with what is wrong said beside them. A
// round reads the seed only.
function classroomAsks(withCount) {
  const typed = [
    withCount ? typedCount(count.value) : {},
    typedSeed(seedField.value),
    withCount ? typedVersions(versionsField.value) : {},
  ];
  const wrong = typed.find((field) => field.error);
  classWarning.textContent = wrong?.error ?? '';
  classWarning.hidden = !wrong;
  return wrong
    ? null
    : { count: typed[0].count, seed: typed[1].seed ?? freshSeed(), versions: typed[2].versions };
}
// A new round, of the seed typed or of one of its own: its address hands
// it on.
practice.addEventListener('click', () => {
  const asks = classroomAsks(false);
  if (asks) {
    keepAddress = false;
    session.practise(asks.seed);
    terminal.focus();
  }
});
// The worksheet page, of the seed typed or of one drawn as it is opened,
// with the toggles' -p, -n and -e for its key.
function worksheetAddress(event) {
  const asks = classroomAsks(true);
  if (!asks) {
    event?.preventDefault();
    return;
  }
  // The page's own file holds the worksheet page too (entry.js).
  worksheet.href = worksheetSearch(asks.count, asks.seed, options(), asks.versions);
}
worksheet.addEventListener('click', worksheetAddress);
worksheet.addEventListener('auxclick', worksheetAddress);
worksheetAddress();
if (round !== null) {
  session.practise(round, homework);
}
// The equations of a link are typed as a paste would type them, each
// number on its line, and a key between two equations.
if (solved.length > 0) {
  session.typed(solved.map((words) => `${words.split(' ').join('\r')}\r`).join('\r'));
}

// For the page's tests, and for anyone at the browser's console (with
// `figure` and `decode` once the figure's code has come).
globalThis.diofantina = { terminal, session };
terminal.focus();

startProgram({
  page: session,
  print: () => {},
  // Emscripten's own messages, if ever there is one, go to the terminal.
  printErr: (text) => terminal.write(`\n${text}\n`),
});
