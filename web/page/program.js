// The program compiled to WebAssembly, started with `settings` (emscripten's
// Module object). In the page's file its WebAssembly is the one the file
// began to compile, globalThis.diofantinaWasm; without it (the worksheet
// page of its own), the program's script fetches its own.

import createDiofantina from './diofantina.js';

export function startProgram(settings) {
  const compiled = globalThis.diofantinaWasm;
  if (!compiled) {
    return createDiofantina(settings);
  }
  function instantiateWasm(imports, ready) {
    compiled
      .then((module) => WebAssembly.instantiate(module, imports).then((i) => ready(i, module)))
      .catch((error) => settings.printErr(`O programa não carregou: ${error.message}`));
    return {};
  }
  return createDiofantina({ ...settings, instantiateWasm });
}
