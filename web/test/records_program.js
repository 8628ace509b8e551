// The program that fills the page's records and lays out its rows for the
// tests (dump_records, named by DIOFANTINA_RECORDS): its command and
// arguments for `args`; built by emscripten, it is a script for node.
export function recordsCommand(args) {
  const program = process.env.DIOFANTINA_RECORDS;
  return program.endsWith('.js') ? [process.execPath, [program, ...args]] : [program, args];
}
