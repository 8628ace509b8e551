// Writes the one file: the whole page, which is also the folder's
// index.html, so that the hosted page loads as the file does and opens from
// disk, offline, or as an attachment. In it: the page's scripts bundled and
// minified by esbuild, the widget's style and the page's inlined, the
// program's WebAssembly inside, compiled by a script ahead of the rest as
// soon as it has come (program.js takes it from there), and the worksheet
// page kept as a template.
//   node single_file.mjs PAGE DIST WIDGET OUT...
//     PAGE: the page's sources; DIST: where the program was built;
//     WIDGET: the widget's npm package; OUT: each name the file is written as

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import * as esbuild from 'esbuild';

const [page, dist, xterm, ...outs] = process.argv.slice(2);
const read = (name) => readFileSync(join(page, name), 'utf8');

// The widget, a script of its own ahead of the rest of the file: the
// browser compiles and runs it as soon as it has come, while the rest comes.
// The page's scripts take it from the global it sets.
const WIDGET = 'diofantinaXterm';
const widget = await esbuild.build({
  entryPoints: [join(xterm, 'lib/xterm.mjs')],
  bundle: true,
  minify: true,
  format: 'iife',
  globalName: WIDGET,
  target: 'es2022',
  write: false,
  legalComments: 'inline',
});
const fromDist = {
  name: 'from-dist',
  setup(build) {
    build.onResolve({ filter: /^\.\/diofantina\.js$/ }, ({ path }) => ({ path: join(dist, path) }));
    build.onResolve({ filter: /^\.\/xterm\.mjs$/ }, () => ({ path: WIDGET, namespace: WIDGET }));
    build.onLoad({ filter: /.*/, namespace: WIDGET }, () => ({
      contents: `export const { Terminal } = globalThis.${WIDGET};`,
    }));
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
  plugins: [fromDist],
});
const script = bundle.outputFiles[0].text;
const style = (css) => esbuild.transformSync(css, { loader: 'css', minify: true }).code;

// What a script or a style may not hold inside its element.
const inScript = (text) => text.replace(/<\/script/gi, '<\\/script');
const inStyle = (text) => text.replace(/<\/style/gi, '<\\/style');

const widgetStyle = readFileSync(join(xterm, 'css/xterm.css'), 'utf8');
const sheet = read('lista.html');
// Back to the program: the same file, without the worksheet's address.
const sheetMain = /<main>[\s\S]*<\/main>/.exec(sheet)[0].replace('href="index.html"', 'href="?"');
const sheetTitle = /<title>([^<]*)<\/title>/.exec(sheet)[1];
// The program's WebAssembly, compiled as soon as it has come; program.js
// waits for it from the start (globalThis.diofantinaWasm).
const wasm = readFileSync(join(dist, 'diofantina.wasm')).toString('base64');
const promised =
  '<script>globalThis.diofantinaWasm=new Promise((come)=>{globalThis.diofantinaWasmCame=come})</script>\n';
const program =
  `<script id="programa">{const b=atob("${wasm}"),a=new Uint8Array(b.length);` +
  'for(let i=0;i<b.length;++i)a[i]=b.charCodeAt(i);' +
  'globalThis.diofantinaWasmCame(WebAssembly.compile(a))}</script>\n';
// In the order the page needs them, so that each works while the next
// comes: the styles and the widget (run at once), the page itself and the
// worksheet's template, the page's scripts (async: run as soon as they have
// come, the page above them), and last the program's WebAssembly.
const head =
  `<style id="estilo-pagina">${inStyle(style(widgetStyle + read('style.css')))}</style>\n` +
  `<script>${inScript(widget.outputFiles[0].text)}</script>\n` +
  promised;
const tail =
  `<template id="folha" data-title="${sheetTitle}">` +
  `<style>${inStyle(style(read('lista.css')))}</style>\n${sheetMain}</template>\n` +
  `<script type="module" async>${inScript(script)}</script>\n` +
  program;
// (Functions, so that no $ in a script is read as a pattern of replace.)
const html = read('index.html')
  .replace('</head>', () => `${head}</head>`)
  .replace('</body>', () => `${tail}</body>`);
for (const out of outs) writeFileSync(out, html);
