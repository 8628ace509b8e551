// The program compiled to WebAssembly, started with `settings` (emscripten's
// Module object). Its WebAssembly is the one the page's head began to
// compile, globalThis.diofantinaWasm (index.html as the folder's page
// fetches it, the one file from within), and fetched again if that failed
// (a host that does not name it application/wasm); without it, the
// program's script fetches its own.

import createDiofantina from './diofantina.js';

const WASM = 'diofantina.wasm';

export function startProgram(settings) {
  const compiled = globalThis.diofantinaWasm;
  if (!compiled) {
    return createDiofantina(settings);
  }
  function instantiateWasm(imports, ready) {
    compiled
      .catch(() =>
        fetch(WASM)
          .then((response) => response.arrayBuffer())
          .then((bytes) => WebAssembly.compile(bytes)),
      )
      .then((module) => WebAssembly.instantiate(module, imports).then((i) => ready(i, module)))
      .catch((error) => settings.printErr(`O programa não carregou: ${error.message}`));
    return {};
  }
  return createDiofantina({ ...settings, instantiateWasm });
}
