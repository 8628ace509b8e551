// Writes the one file, diofantina.html: the page's scripts bundled and
// minified by esbuild (the program built with SINGLE_FILE, its WebAssembly
// inside), the widget's style and the page's inlined, and the worksheet
// page kept as a template, so that it opens from disk, offline, or as an
// attachment.
//   node single_file.mjs PAGE DIST PROGRAM OUT
//     PAGE: the page's sources; DIST: the folder's page (its widget);
//     PROGRAM: diofantina.js built with SINGLE_FILE

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import * as esbuild from 'esbuild';

const [page, dist, program, out] = process.argv.slice(2);
const read = (name) => readFileSync(join(name.startsWith('xterm.') ? dist : page, name), 'utf8');

// The program: the one built with its WebAssembly inside; the widget: the
// folder's copy of it.
const oneFileProgram = {
  name: 'one-file-program',
  setup(build) {
    build.onResolve({ filter: /^\.\/diofantina\.js$/ }, () => ({ path: program }));
    build.onResolve({ filter: /^\.\/xterm\.mjs$/ }, () => ({ path: join(dist, 'xterm.mjs') }));
  },
};
const bundle = await esbuild.build({
  entryPoints: [join(page, 'entry.js')],
  bundle: true,
  minify: true,
  format: 'esm',
  target: 'es2022',
  write: false,
  legalComments: 'inline',
  plugins: [oneFileProgram],
});
const script = bundle.outputFiles[0].text;
const style = (css) => esbuild.transformSync(css, { loader: 'css', minify: true }).code;

// What a script or a style may not hold inside its element.
const inScript = (text) => text.replace(/<\/script/gi, '<\\/script');
const inStyle = (text) => text.replace(/<\/style/gi, '<\\/style');

let html = read('index.html');
// The folder's links give way to the file's own.
html = html
  .replace(/^<link rel="stylesheet"[^>]*>\n/gm, '')
  .replace(/^<link rel="(modulepreload|preload)"[^>]*>\n/gm, '')
  .replace(/^<script type="module" src="page\.js"><\/script>\n/m, '')
  .replace(/^<!--[\s\S]*?-->\n/gm, '')
  // The warning for the folder's page opened from disk.
  .replace(/<script id="no-disco">[\s\S]*?<\/script>\n/, '')
  // The program's WebAssembly is inside its script.
  .replace(/<script id="programa">[\s\S]*?<\/script>\n/, '');
const sheet = read('lista.html');
// Back to the program: the same file, without the worksheet's address.
const sheetMain = /<main>[\s\S]*<\/main>/.exec(sheet)[0].replace('href="index.html"', 'href="?"');
const sheetTitle = /<title>([^<]*)<\/title>/.exec(sheet)[1];
const head =
  `<style id="estilo-pagina">${inStyle(style(read('xterm.css') + read('style.css')))}</style>\n` +
  `<script type="module">${inScript(script)}</script>\n`;
const template =
  `<template id="folha" data-title="${sheetTitle}">` +
  `<style>${inStyle(style(read('lista.css')))}</style>\n${sheetMain}</template>\n`;
html = html.replace('</head>', `${head}</head>`).replace('</body>', `${template}</body>`);
writeFileSync(out, html);
