// Writes the folder's worksheet page, lista.html, into DIST beside the one
// file (its index.html), for the links to it that are about: its HTML and
// CSS as they are, its script bundled and minified by esbuild, and in the
// HTML a modulepreload link for each script it imports at once, so that the
// browser asks for them all while it reads the HTML. The program
// (diofantina.js) stays a file of its own.
//   node build_page.mjs PAGE DIST

import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join, relative } from 'node:path';

import * as esbuild from 'esbuild';

const [page, dist] = process.argv.slice(2);
const PAGES = { 'lista.html': 'lista.js' };
const HERE = "<!-- The page's own modules: written here by build_page.mjs. -->\n";

// What an earlier build wrote goes first (the page's scripts and chunks of
// older builds among them).
const PROGRAM = 'diofantina.js';
const KEPT = new Set([
  PROGRAM,
  'diofantina.wasm',
  'diofantina.html',
  'index.html',
  'xterm.LICENSE',
]);
mkdirSync(dist, { recursive: true });
rmSync(join(dist, 'figure'), { recursive: true, force: true });
for (const name of readdirSync(dist)) {
  if (!KEPT.has(name)) rmSync(join(dist, name));
}
for (const name of ['lista.css']) {
  copyFileSync(join(page, name), join(dist, name));
}

const built = await esbuild.build({
  entryPoints: Object.values(PAGES).map((script) => join(page, script)),
  bundle: true,
  minify: true,
  format: 'esm',
  target: 'es2022',
  outdir: dist,
  external: [`./${PROGRAM}`],
  legalComments: 'inline',
  metafile: true,
  logLevel: 'warning',
});

// The scripts an output imports at once, and theirs, as the HTML names them.
const outputs = built.metafile.outputs;
function staticImports(output, seen = new Set()) {
  for (const { path, kind, external } of outputs[output].imports) {
    if (kind === 'import-statement' && !seen.has(path)) {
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
