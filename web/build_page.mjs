// Writes the folder's page into DIST: its HTML and CSS as they are, its
// scripts bundled and minified by esbuild (the page's and the worksheet
// page's, with what they share in a chunk of its own, and the figure's code
// in one the page loads after its first prompt), and in each HTML a
// modulepreload link for each script it imports at once, so that the
// browser asks for them all while it reads the HTML. The widget
// (xterm.mjs) and the program (diofantina.js) stay files of their own.
//   node build_page.mjs PAGE DIST

import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join, relative } from 'node:path';

import * as esbuild from 'esbuild';

const [page, dist] = process.argv.slice(2);
const PAGES = { 'index.html': 'page.js', 'lista.html': 'lista.js' };
const HERE = "<!-- The page's own modules: written here by build_page.mjs. -->\n";

// What an earlier build wrote goes first (chunks named by their hash).
const PROGRAM = 'diofantina.js';
mkdirSync(dist, { recursive: true });
rmSync(join(dist, 'figure'), { recursive: true, force: true });
for (const name of readdirSync(dist)) {
  if (name.endsWith('.js') && name !== PROGRAM) rmSync(join(dist, name));
}
for (const name of readdirSync(page)) {
  if (/\.(html|css)$/.test(name) && !(name in PAGES)) {
    copyFileSync(join(page, name), join(dist, name));
  }
}

const built = await esbuild.build({
  entryPoints: Object.values(PAGES).map((script) => join(page, script)),
  bundle: true,
  splitting: true,
  minify: true,
  format: 'esm',
  target: 'es2022',
  outdir: dist,
  chunkNames: '[name]-[hash]',
  external: ['./xterm.mjs', `./${PROGRAM}`],
  legalComments: 'inline',
  metafile: true,
  logLevel: 'warning',
});

// The scripts an output imports at once, and theirs, and the widget, which
// page.js imports once it has done what needs none, as the HTML names them.
// (The figure's chunk waits for the first prompt.)
const outputs = built.metafile.outputs;
function staticImports(output, seen = new Set()) {
  for (const { path, kind, external } of outputs[output].imports) {
    const atOnce = kind === 'import-statement' || (kind === 'dynamic-import' && external);
    if (atOnce && !seen.has(path)) {
      seen.add(path);
      if (!external) staticImports(path, seen);
    }
  }
  return seen;
}
const inDist = (path) => relative(dist, path).split('\\').join('/');
for (const [html, script] of Object.entries(PAGES)) {
  const output = Object.keys(outputs).find((path) => basename(path) === script);
  const links = [...staticImports(output)]
    .map((path) => (path.startsWith('./') ? path.slice(2) : inDist(path)))
    .sort()
    .map((href) => `<link rel="modulepreload" href="${href}">\n`)
    .join('');
  const text = readFileSync(join(page, html), 'utf8');
  if (!text.includes(HERE)) {
    throw new Error(`${html}: no place for its modulepreload links`);
  }
  writeFileSync(join(dist, html), text.replace(HERE, links));
}
