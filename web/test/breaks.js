// The tests' own statement of where a line of the program's text breaks
// in rows narrower than the line, written from its rule and not from the
// program's code:
//   - a line breaks at a blank, and rather at one after , ; or : or a tab;
//   - a row never ends with an operator or an opening parenthesis, and
//     nothing inside parentheses breaks;
//   - an expression stays whole; one longer than the row breaks before an =,
//     and a sum longer than the row before a + or - outside parentheses;
//   - only a part longer than the row is cut.

const OPERATORS = new Set(['=', '+', '-', '*', '/', '<', '>', '<=', '>=', '<-']);

// How early a gap breaks: 0 never, 1 before a + or - of a sum, 2 before an
// = of a chain, 3 between words, 4 after , ; or : and at a tab.
const GLUED = 0;
const TERM = 1;
const CHAIN = 2;
const WORD = 3;
const CLAUSE = 4;

// The words of a line, each { text, gap, tabs } (tabs: for a gap of tabs,
// how many).
export function wordsOf(line) {
  const words = [];
  let depth = 0;
  for (const match of line.matchAll(/([ \t]*)([^ \t]+)/g)) {
    const [, blanks, text] = match;
    const tabs = [...blanks].filter((c) => c === '\t').length;
    let gap = CLAUSE;
    const last = words.at(-1)?.text;
    if (last !== undefined) {
      if (tabs > 0) {
        gap = CLAUSE;
      } else if (depth === 0 && !/[=+\-*/<>(]$/.test(last) && (text === '+' || text === '-')) {
        gap = TERM;
      } else if (depth > 0 || /[=+\-*/<>(]$/.test(last) || (OPERATORS.has(text) && text !== '=')) {
        gap = GLUED;
      } else if (text === '=') {
        gap = CHAIN;
      } else {
        gap = /[,;:]$/.test(last) ? CLAUSE : WORD;
      }
    }
    words.push({ text, gap, tabs: last === undefined ? 0 : tabs });
    depth = Math.max(
      0,
      depth + (text.match(/\(/g) ?? []).length - (text.match(/\)/g) ?? []).length,
    );
  }
  return words;
}

const width = (text) => [...text].length;

// The rows of `line` at most `columns` wide (a tab to the next multiple of
// 8), tabs kept in them.
export function wrapped(line, columns) {
  const words = wordsOf(line);
  const rows = [];
  let row = '';
  let used = 0;
  const end = () => {
    if (row !== '') {
      rows.push(row);
    }
    row = '';
    used = 0;
  };
  const whole = (list) => list.map((w) => w.text).join(' ');
  // The parts of a list of words: split at its highest gaps.
  const partsOf = (list) => {
    const top = Math.max(GLUED, ...list.slice(1).map((w) => w.gap));
    if (top === GLUED) {
      return null;
    }
    const parts = [];
    list.forEach(
      (w, i) => (i === 0 || w.gap !== top ? parts.at(-1)?.push(w) : null) ?? parts.push([w]),
    );
    return parts;
  };
  const place = (list) => {
    const text = whole(list);
    const first = list[0];
    const gap = row === '' ? 0 : first.tabs > 0 ? 8 * first.tabs - (used % 8) : 1;
    if (used + gap + width(text) <= columns) {
      row += row === '' ? text : (first.tabs > 0 ? '\t'.repeat(first.tabs) : ' ') + text;
      used += gap + width(text);
      return;
    }
    end();
    if (width(text) <= columns) {
      row = text;
      used = width(text);
      return;
    }
    const parts = partsOf(list);
    if (parts === null) {
      // Cut in rows of `columns` letters, no blank at a row's ends.
      for (const c of text) {
        if (used === columns) {
          row = row.trimEnd();
          end();
        }
        if (c === ' ' && row === '') {
          continue;
        }
        row += c;
        ++used;
      }
      row = row.trimEnd();
    } else {
      parts.forEach(place);
    }
    end();
  };
  if (words.length > 0) {
    (partsOf(words) ?? [words]).forEach(place);
  }
  end();
  return rows;
}
