// The dialogue's words as the page's tests and benchmark expect them (with
// the accents the page writes them with), written
// apart from the program's own texts (io/texts.h): the JavaScript
// tests' one copy, as tests/expected_texts.h is the C++ tests'.

// "\nDIGITE O VALOR DE a\t", the prompt for a coefficient.
export const prompt = (coefficient) => `\nDIGITE O VALOR DE ${coefficient}\t`;
// The prompt for a as it shows in a row.
export const PROMPT_A = prompt('a').trim();
export const CONTINUE = 'Tecle ESC para sair ou outra tecla para continuar';
// What a typed value that is not a number gets, before its prompt again.
export const NOT_A_NUMBER =
  '\nValor inválido: digite um número inteiro, como 12, -7 ou 0x1A; 010 é octal (8)';
