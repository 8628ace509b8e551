// The worksheet's record as the program writes it for the page. Its twin in
// C++, web/sheet_record.h, writes the same kinds: a change here is a change
// there (web/test/record.test.js reads records the program wrote).
//   Each entry: its kind (a letter), its text in UTF-8, a NUL.

export const KINDS = {
  V: 'version',
  T: 'title',
  A: 'task',
  E: 'exercise',
  G: 'keyTitle',
  K: 'key',
  L: 'keyMore',
  C: 'code',
};

// Where a marked text's parts begin and end (layout/breaks.h).
export const OPEN = '\u0001';
export const CLOSE = '\u0002';

// The versions of a sheet in a record's bytes, each { version, title,
// task, exercises: [text], keyTitle, key: [[line]] (each exercise's lines),
// code }, version '' for a sheet alone; the marked texts as they came. A
// version's entries begin with its version, or else its title.
export function decode(bytes) {
  const versions = [];
  let version = null;
  const text = new TextDecoder().decode(bytes);
  for (const entry of text.split('\0').slice(0, -1)) {
    const kind = KINDS[entry[0]];
    const value = entry.slice(1);
    if (kind === 'version') {
      version = value;
      continue;
    }
    if (kind === 'title') {
      versions.push({
        version: version ?? '',
        title: value,
        task: '',
        exercises: [],
        keyTitle: '',
        key: [],
        code: '',
      });
      version = null;
      continue;
    }
    const sheet = versions.at(-1);
    if (kind === undefined || sheet === undefined) {
      throw new Error(`the worksheet's record has an entry out of place: ${JSON.stringify(entry)}`);
    }
    if (kind === 'exercise') {
      sheet.exercises.push(value);
    } else if (kind === 'key') {
      sheet.key.push([value]);
    } else if (kind === 'keyMore') {
      sheet.key.at(-1).push(value);
    } else {
      sheet[kind] = value;
    }
  }
  return versions;
}

// A marked text as the page shows it: each part between OPEN and CLOSE a
// box (span.parte) kept whole on a row where it fits, in `document`.
export function laidOut(document, marked) {
  const root = document.createDocumentFragment();
  const open = [root];
  let at = 0;
  for (let i = 0; i <= marked.length; ++i) {
    const mark = marked[i];
    if (i < marked.length && mark !== OPEN && mark !== CLOSE) {
      continue;
    }
    if (i > at) {
      open.at(-1).append(marked.slice(at, i));
    }
    if (mark === OPEN) {
      const part = document.createElement('span');
      part.className = 'parte';
      open.at(-1).append(part);
      open.push(part);
    } else if (mark === CLOSE && open.length > 1) {
      open.pop();
    }
    at = i + 1;
  }
  return root;
}

// A marked text without its marks, as it reads.
export function plain(marked) {
  return marked.split(OPEN).join('').split(CLOSE).join('').replaceAll('\u00a0', ' ');
}
