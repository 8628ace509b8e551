// Runs of the program in the widget. The module calls write, readTyped,
// readKey, waitForRun and runEnded (it gets this object as Module.page); the
// page hands over what is typed and the key presses of the key step.

import { firstKey, typedKey } from './keys.js';
import { LineDiscipline } from './line_discipline.js';

export const END_LINE =
  'Fim da execução. Tecle Enter ou use o botão Recomeçar para começar de novo.';

export class Session {
  // screen.write(data) shows text; options() gives the toggles' { passos,
  // geral }; onEnd() and onStart() tell the page when a run ends and begins,
  // onWait(kind) what the program now waits for ('typed', 'key', 'run', or
  // null once it goes on).
  constructor({
    screen, options, onEnd = () => {}, onStart = () => {}, onWait = () => {}, columns = 80,
  }) {
    this.screen = screen;
    this.options = options;
    this.onEnd = onEnd;
    this.onStart = onStart;
    this.onWait = onWait;
    this.columns = columns;
    this.discipline = new LineDiscipline(columns);
    this.held = '';  // typed, and not yet asked for: edited when a line is read
    // 'starting' until the module takes the run's options (the first run
    // starts as soon as it can), then 'running', then 'ended'.
    this.phase = 'starting';
    this.waiting = null;  // { kind: 'typed' | 'key' | 'run', resolve, max }
  }

  // ---- The module's side -------------------------------------------------

  write(bytes) {
    this.discipline.wrote(bytes);
    this.screen.write(bytes);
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
    this.held += text;
    this.#serve();
  }

  // The terminal is to be `columns` wide. `apply()` resizes the widget; it is
  // called at once, or, while a line is being edited, once it is sent, so
  // that the line on the screen is never laid out anew under the editor.
  setColumns(columns, apply) {
    this.columns = columns;
    this.discipline.columns = columns;
    apply();
  }

  // Starts a new run once the last one has ended (the button, or Enter).
  restart() {
    if (this.phase !== 'ended') {
      return;
    }
    this.phase = 'starting';
    this.held = '';
    this.discipline = new LineDiscipline(this.columns);
    this.#serve();
  }

  // ---- Between the two ---------------------------------------------------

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
        if (this.held) {
          const echo = this.discipline.type(this.held);
          this.held = '';
          this.screen.write(echo);
        }
        const piece = this.discipline.read(this.waiting.max);
        if (piece !== null) {
          this.#resolve(piece);
        }
        break;
      }
      case 'key': {
        // What was typed ahead comes first, as at a terminal.
        const ahead = this.discipline.takeTypedAhead();
        let key = ahead === null ? null : typedKey(ahead);
        if (key === null && this.held) {
          ({ key, rest: this.held } = firstKey(this.held));
        }
        if (key !== null) {
          this.#resolve(key);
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
