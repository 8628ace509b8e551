// A release's page file, opened from disk as a teacher opens it: the
// dialogue solves 3 5 30 and the figure draws it. Run by
// tools/check_release.sh with DIOFANTINA_ONE_FILE set to the file.
//   DIOFANTINA_ONE_FILE=FILE node release.test.js FOLDER
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  close,
  needChromium,
  oneFile,
  pageServer,
  PLAIN,
  PROMPT_A,
  screen,
  solve,
  until,
} from './page_tools.js';

const [folder] = process.argv.slice(2);
needChromium();
assert.ok(oneFile, 'DIOFANTINA_ONE_FILE names the page file');

const { open } = pageServer(folder);

test('the page file, opened from disk, solves 3 5 30 and draws it', async () => {
  const page = await open(PLAIN);
  await solve(page, '3 5 30', 1);
  const lines = await screen(page);
  assert.ok(
    lines.some((line) => line.endsWith('Solução:')),
    lines.join('\n'),
  );
  assert.ok(
    lines.some((line) => /^X = 60 \+ 5t\s+Y = -30 - 3t$/.test(line)),
    lines.join('\n'),
  );
  await page.waitForFunction(
    () => document.querySelector('#figura-titulo').textContent === '3X + 5Y = 30',
  );
  await page.keyboard.press('x');
  await until(page, PROMPT_A, 2);
  await close(page);
});
