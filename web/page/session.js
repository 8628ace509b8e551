// Runs of the program in the widget. The module calls write, readTyped,
// readKey, waitForRun, judged and runEnded (it gets this object as
// Module.page); the page hands over what is typed and the key presses of the
// key step.

import { typedKey } from './keys.js';
import { LineDiscipline } from './line_discipline.js';

export const END_LINE =
  'Fim da execução. Tecle Enter ou use o botão Recomeçar para começar de novo.';

export class Session {
  // screen.write(data) shows text; options() gives the toggles' { passos,
  // geral, naturais, explicar }; onEnd() and onStart() tell the page when a run ends
  // and begins, onWait(kind) what the program now waits for ('typed', 'key',
  // 'run', or null once it goes on), onJudged(read) that the program has
  // judged an equation (read() gives its record's bytes: figure/record.js).
  constructor({
    screen,
    options,
    onEnd = () => {},
    onStart = () => {},
    onWait = () => {},
    onJudged = () => {},
    columns = 80,
    rows = 24,
  }) {
    this.screen = screen;
    this.options = options;
    this.onEnd = onEnd;
    this.onStart = onStart;
    this.onWait = onWait;
    this.onJudged = onJudged;
    this.columns = columns;
    this.rows = rows;
    this.discipline = new LineDiscipline(columns, rows);
    this.resize = null; // the page's resize, until the discipline can follow it
    // 'starting' until the module takes the run's options (the first run
    // starts as soon as it can), then 'running', then 'ended'.
    this.phase = 'starting';
    this.waiting = null; // { kind: 'typed' | 'key' | 'run', resolve, max }
  }

  // ---- The module's side -------------------------------------------------

  write(bytes) {
    this.screen.write(this.discipline.wrote(bytes));
  }

  readTyped(max) {
    return this.#wait({ kind: 'typed', max });
  }

  readKey() {
    return this.#wait({ kind: 'key' });
  }

  waitForRun() {
    return this.#wait({ kind: 'run' });
  }

  // An equation judged: read() gives the record of the last one judged (its
  // bytes), and until it is called the program judges more without saying so.
  judged(read) {
    this.onJudged(read);
  }

  runEnded() {
    this.phase = 'ended';
    this.screen.write(`\n${END_LINE}\n`);
    this.onEnd();
  }

  // ---- The page's side ---------------------------------------------------

  // Whether the program waits for the key that ends or continues the run.
  awaitingKey() {
    return this.waiting?.kind === 'key';
  }

  // A key pressed at the key step, ESCAPE or OTHER (the page asks
  // awaitingKey() first).
  key(key) {
    this.#resolve(key);
  }

  // Text typed or pasted. After the end of a run, Enter starts the next.
  typed(text) {
    if (this.phase === 'ended') {
      if (text.includes('\r')) {
        this.restart();
      }
      return;
    }
    // Edited when the program asks for a line, one line at a time, as it reads.
    this.discipline.typeAhead(text);
    this.#serve();
  }

  // The terminal is to be `columns` wide. `apply()` resizes the widget; it is
  // called at once, or, while a line is being edited, once it is sent, so
  // that the line on the screen is never laid out anew under the editor.
  setColumns(columns, apply) {
    this.columns = columns;
    this.resize = apply;
    this.#resize();
  }

  // Starts a new run once the last one has ended (the button, or Enter).
  restart() {
    if (this.phase !== 'ended') {
      return;
    }
    this.phase = 'starting';
    this.discipline = new LineDiscipline(this.columns, this.rows);
    this.#resize();
    this.#serve();
  }

  // ---- Between the two ---------------------------------------------------

  // Resizes the widget, if the page asked for it and no line is being edited.
  #resize() {
    if (this.resize && this.discipline.setColumns(this.columns)) {
      const apply = this.resize;
      this.resize = null;
      apply();
    }
  }

  #wait(request) {
    return new Promise((resolve) => {
      this.waiting = { ...request, resolve };
      this.onWait(request.kind);
      this.#serve();
    });
  }

  #resolve(value) {
    const { resolve } = this.waiting;
    this.waiting = null;
    this.onWait(null);
    resolve(value);
  }

  // Answers the module's wait if what it waits for is there.
  #serve() {
    switch (this.waiting?.kind) {
      case 'typed': {
        const echo = this.discipline.edit();
        if (echo) {
          this.screen.write(echo);
        }
        const piece = this.discipline.read(this.waiting.max);
        if (piece !== null) {
          this.#resize(); // the line is sent: the widget may be laid out anew
          this.#resolve(piece);
        }
        break;
      }
      case 'key': {
        // What was typed ahead comes first, as at a terminal.
        const ahead = this.discipline.takeTypedAhead();
        if (ahead !== null) {
          this.#resolve(typedKey(ahead));
        }
        break;
      }
      case 'run':
        if (this.phase === 'starting') {
          this.phase = 'running';
          this.onStart();
          this.#resolve(this.options());
        }
        break;
      default:
        break;
    }
  }
}
