// Runs of the program in the widget. The module calls write, readTyped,
// readKey, waitForRun, options, judged and runEnded (it gets this object as
// Module.page); the page hands over what is typed and the key presses of the
// key step, and may ask for a round of --treino.

import { ESCAPE, typedKey } from './keys.js';
import { LineDiscipline } from './line_discipline.js';

// Flow control: the widget parses what it is given later, and past 50 MB
// held it drops writes. Once more than this is held, the program's next
// read or key waits until the widget has caught up, as a program at a
// terminal waits on a full pipe: nothing is lost, and what is held stays
// under this and one equation's output.
export const HELD_MAX = 1 << 20;

const encoder = new TextEncoder();

export const END_LINE =
  'Fim da execução. Tecle Enter ou use o botão Recomeçar para começar de novo.';

export class Session {
  // screen.write(data) shows text; options() gives the toggles' { passos,
  // geral, naturais, explicar }, which the program asks for at the start of
  // each equation; onEnd() and onStart(run) tell the page when a run ends
  // and begins (run: { practice, seed, equations }), onWait(kind) what the program now
  // waits for ('typed', 'key', 'run', or null once it goes on),
  // onJudged(read) that the program has judged an equation (read() gives
  // its record's bytes: figure/record.js).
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
    this.next = null; // the run asked for while another goes on: { practice, seed, equations }
    this.ending = false; // whether that one is to end at its wait
    this.held = 0; // bytes written and not yet parsed by the widget
  }

  // ---- The module's side -------------------------------------------------

  write(bytes) {
    const shown = this.discipline.wrote(bytes);
    this.held += shown.length;
    this.screen.write(shown, () => {
      this.held -= shown.length;
      if (this.held <= HELD_MAX) {
        this.#serve();
      }
    });
  }

  // The columns of the widget's rows now, which the program lays its lines
  // out in.
  columnsShown() {
    return this.discipline.columns;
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
    if (this.next !== null) {
      // The run asked for starts at once, on a line of its own.
      this.screen.write('\n');
      this.restart();
      return;
    }
    // Its words wrap as the program's do: none is cut by a row's end.
    this.screen.write(this.discipline.wrote(encoder.encode(`\n${END_LINE}\n`)));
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

  // The terminal is to be `columns` wide and `rows` high. `apply()` resizes
  // the widget; it is called at once, or, while a line is being edited,
  // once it is sent, so that the line on the screen is never laid out anew
  // under the editor.
  setColumns(columns, apply, rows = this.rows) {
    this.columns = columns;
    this.rows = rows;
    this.resize = apply;
    this.#resize();
  }

  // A round of --treino of `seed` (a decimal string), or of `equations`
  // (each the command line's words, "62 11 788"), in place of the run that
  // goes on: that one ends as if the input ended there (or by Escape at its
  // key step), and the round starts.
  practise(seed, equations = null) {
    this.next = { practice: true, seed, equations };
    if (this.phase === 'ended') {
      this.restart();
      return;
    }
    this.#endRun();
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
    if (this.resize && this.discipline.setColumns(this.columns, this.rows)) {
      const apply = this.resize;
      this.resize = null;
      apply();
    }
  }

  // Ends the run that goes on, at the wait it is in or at its next one.
  #endRun() {
    this.ending = true;
    this.discipline = new LineDiscipline(this.columns, this.rows);
    this.#serve();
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

  // Answers the module's wait if what it waits for is there, and the
  // widget is not too far behind.
  #serve() {
    // A read of the program's input: what flow control holds, or an end ends.
    const reading = this.waiting?.kind === 'typed' || this.waiting?.kind === 'key';
    if (reading && this.held > HELD_MAX) {
      return;
    }
    if (reading && this.ending) {
      this.ending = false;
      this.#resolve(this.waiting.kind === 'key' ? ESCAPE : new Uint8Array(0));
      return;
    }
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
          const run = this.next ?? { practice: false, seed: null };
          this.next = null;
          this.ending = false;
          this.phase = 'running';
          this.onStart(run);
          this.#resolve(run);
        }
        break;
      default:
        break;
    }
  }
}
