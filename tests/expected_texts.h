// What the program should say, written out here apart from its own texts, so
// that a slip in either fails a test. The tests' one copy: when a text
// changes, it changes here and in the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace diofantina::testing {

// ---- The dialogue ----------------------------------------------------------

inline const std::string kHeading = "\n\ta.X + b.Y = c\t";
// Each prompt opens with a line feed and ends in a tab, so it starts a line of its own and a typed
// value lands on that same line. prompts() joins these strings with nothing between them, so both
// characters belong to the compared text.
inline const std::string kPromptA = "\nDIGITE O VALOR DE a\t";
inline const std::string kPromptB = "\nDIGITE O VALOR DE b\t";
inline const std::string kPromptC = "\nDIGITE O VALOR DE c\t";

// Used as a verdict for cycle(), which adds no separator: the leading line feed has to be in the
// text itself.
inline const std::string kNotPositive = "\nEntre com numeros positivos";
// The space at the end is part of the expected output. An editor or a tidy-up that trims it makes
// an exact comparison fail.
inline const std::string kNoSolution = "\nNao possui solucao DIOFANTINA ";
// A family: the first, then X's part, the second, then Y's part.
inline const std::string kFamilyX = "Solucao:\nX = ";
// The tab keeps both halves of a family on one line. family() puts X's part directly before it.
inline const std::string kFamilyY = "\tY = ";

// There is no line feed at the end. When another cycle follows, the two that open kHeading finish
// this line and leave an empty one.
inline const std::string kContinue = "\nTecle ESC para sair ou outra tecla para continuar";

// A typed value that cannot be read, before its prompt comes again.
inline const std::string kTypedNotANumber =
    "\nValor invalido: digite um numero inteiro, como 12, -7 ou 0x1A; 010 e octal (8)";
// The limits are those of a signed 32-bit integer. They are also spelled out in out_of_range() and
// argument_out_of_range(), so a new range has to be changed in all three.
inline const std::string kTypedOutOfRange =
    "\nValor fora do intervalo: digite um inteiro de -2147483648 a 2147483647";

// The line on standard error for a value that could not be read, equation n.
inline std::string read_failure(int n, char coefficient, std::string_view why) {
  // The sum starts as literal + std::string, so the char is appended as a letter and not added as
  // a number. The views are wrapped in std::string to join the chain. For example, read_failure(2,
  // 'b', kCannotBeRead) gives "diofantina: equacao 2, valor de b: a entrada nao pode ser lida" and
  // a line feed.
  return "diofantina: equacao " + std::to_string(n) + ", valor de " + coefficient + ": " +
         std::string(why) + "\n";
}
inline std::string not_a_number(std::string_view shown) {
  // A reason to pass as `why` to read_failure(): it brings its own quotes around the value but no
  // prefix and no line feed, since read_failure() supplies those.
  return "'" + std::string(shown) + "' nao e um numero inteiro";
}
inline std::string out_of_range(std::string_view shown) {
  // `shown` is quoted exactly as passed; nothing here shortens or escapes it, so the test gives
  // the form it expects to see.
  return "'" + std::string(shown) + "' esta fora do intervalo de -2147483648 a 2147483647";
}
// Like the result of not_a_number(), this fits the `why` of read_failure(), but it quotes no
// value, because the input ended before one was complete.
inline const std::string kEndedInTheEquation = "a entrada terminou no meio da equacao";
inline const std::string kCannotBeRead = "a entrada nao pode ser lida";

// The heading and the prompts, as one cycle prints them before its verdict.
inline std::string prompts() {
  // Each prompt appears once, so this matches a cycle where all three values are read at the first
  // try. After a typing error the prompt is shown again, and a test has to build that longer text
  // itself.
  return kHeading + kPromptA + kPromptB + kPromptC;
}

// One whole cycle around `verdict`.
inline std::string cycle(std::string_view verdict) {
  // The values typed or piped in are not part of the result. For several equations, join one
  // cycle() per equation in order.
  return prompts() + std::string(verdict) + kContinue;
}

// The verdict of a family, its parts as given ("-5 + 3t", "t").
inline std::string family(std::string_view x, std::string_view y) {
  // Both parts are inserted as given, signs and spaces included: family("5t", "6 - 3t") ends in "X
  // = 5t", a tab and "Y = 6 - 3t".
  return kFamilyX + std::string(x) + kFamilyY + std::string(y);
}

// The plain dialogue's family, X = x0 + bt, Y = y0 - at.
inline std::string plain_family(std::int64_t x0, std::int64_t b, std::int64_t y0, std::int64_t a) {
  // The signs before b and a are fixed text, so both are expected positive; a negative a would
  // read "- -3t". The steps are printed as passed, with no division by a common divisor, and a
  // step of 1 stays "1t". All four parameters have one type, so a swapped pair still compiles:
  // mind the order x0, b, y0, a. For 3X + 5Y = 7, plain_family(4, 5, -1, 3) gives "4 + 5t" and "-1
  // - 3t".
  return family(std::to_string(x0) + " + " + std::to_string(b) + "t",
                std::to_string(y0) + " - " + std::to_string(a) + "t");
}

// What a terminal shows of `text`: each line feed as carriage return and line
// feed.
inline std::string on_terminal(std::string_view text) {
  // Wrap the whole expected text once, as the last step. A second pass would turn each "\r\n" into
  // "\r\r\n", because a carriage return already there is not recognised.
  std::string shown;
  for (const char ch : text) {
    if (ch == '\n') {
      shown += '\r';
    }
    // Runs for the line feed too, so "\n" becomes the pair in the right order and other characters
    // pass unchanged.
    shown += ch;
  }
  return shown;
}

// ---- --geral ---------------------------------------------------------------

inline const std::string kEveryPair = "\nTodo par de inteiros X, Y e solucao";
// With a = b = 0 the left side is 0 for any X and Y: if c is also 0 each pair is a solution,
// otherwise none is.
inline const std::string kNoPair = "\nNenhum par de inteiros X, Y e solucao";

// ---- --naturais ------------------------------------------------------------

// The lines after a family: how many of its solutions are natural, how many
// positive, and the natural pairs as given ("(0, 6), (5, 3)"), if listed.
inline std::string naturals(std::string_view natural, std::string_view positive,
                            std::string_view pairs = "") {
  // The two counts are texts, built with the helpers below. For 3X + 5Y = 30 the call is
  // naturals(solutions(3, 0, 2), one_solution(1), "(0, 6), (5, 3), (10, 0)").
  std::string lines = "\nEm naturais (X >= 0, Y >= 0): " + std::string(natural) +
                      "\nEm positivos (X > 0, Y > 0): " + std::string(positive);
  // An empty `pairs` drops the whole line, label included. The counts are not looked at, so the
  // test itself leaves the pairs out when the program should not list them, as with more than 10
  // natural solutions.
  if (!pairs.empty()) {
    lines += "\n(X, Y) = " + std::string(pairs);
  }
  return lines;
}
// The counts.
inline const std::string kNoneCounted = "nenhuma solucao";
// Also the opening of infinitely_many_from() and infinitely_many_up_to(), so a change here reaches
// those texts as well.
inline const std::string kInfinitelyMany = "infinitas solucoes";
inline std::string one_solution(std::int64_t t) {
  // Separate from solutions() because the noun is singular and a single t replaces the range.
  return "1 solucao, t = " + std::to_string(t);
}
inline std::string solutions(std::uint64_t n, std::int64_t low, std::int64_t high) {
  // n is printed as given and not checked against the bounds, both of which count: t from 0 to 2
  // goes with n = 3. Use one_solution() for a single one, since the plural here is fixed.
  return std::to_string(n) + " solucoes, t de " + std::to_string(low) + " a " +
         std::to_string(high);
}
inline std::string infinitely_many_from(std::int64_t low) {
  // The bound is itself a solution. For 3X - 5Y = 0, with X = 5t and Y = 3t, both are natural from
  // t = 0 on, so low is 0.
  return kInfinitelyMany + ", t >= " + std::to_string(low);
}
inline std::string infinitely_many_up_to(std::int64_t high) {
  // The mirror case, where high is the last t that counts.
  return kInfinitelyMany + ", t <= " + std::to_string(high);
}
// For a > 0 and b > 0: the line of the c that have a natural solution, with
// d = gcd(a, b) and f = ab/d - a - b, the largest (multiple of d) with none.
inline std::string right_sides(std::int64_t a, std::int64_t b, std::int64_t d, std::int64_t f) {
  // Carries its own leading space and is empty for d = 1, so the sentences below read correctly
  // with or without it. d and f are taken as passed, not worked out from a and b.
  const std::string multiple = d > 1 ? " multiplo de " + std::to_string(d) : "";
  // f is negative exactly when one coefficient divides the other, and then it equals -d: a = 1, b
  // = 5 gives 5 - 1 - 5 = -1. No multiple of d from 0 up lacks a natural solution, so there is no
  // largest one to name. f cannot be 0: that would need a/d = b/d = 2, which share a factor.
  if (f < 0) {
    return "\nTodo c >= 0" + multiple + " tem solucao natural";
  }
  // The solvable c are multiples of d, so the one after f is f + d, not f + 1. For a = 4, b = 6: d
  // = 2 and f = 24/2 - 4 - 6 = 2, so the text says c >= 4, multiple of 2. For 3 and 5, f = 7 and
  // the text says c >= 8.
  const std::string sides = "\nTodo c >= " + std::to_string(f + d) + multiple +
                            " tem solucao natural; o maior " +
                            (d > 1 ? "multiplo de " + std::to_string(d) : "c") + " sem nenhuma e " +
                            std::to_string(f) + " = " + std::to_string(a) + "*" + std::to_string(b);
  // The division is written out just for d > 1: "4*6/2 - 4 - 6" against "3*5 - 3 - 5". The
  // parentheses are needed, since + binds tighter than the conditional operator.
  return sides + (d > 1 ? "/" + std::to_string(d) : "") + " - " + std::to_string(a) + " - " +
         std::to_string(b);
}

// ---- --treino ----------------------------------------------------------------

inline const std::string kAskSolution = "Uma solucao X Y (ou N, se nao ha):\t";
// Like kAskSolution, it ends in a tab for the answer and has no line feed in front, unlike the
// prompts of the dialogue.
inline const std::string kAskStep = "O passo de X e de Y ate a solucao seguinte:\t";
// A typed answer that cannot be read, before its question comes again.
inline const std::string kTypedNotAnAnswer =
    "Resposta invalida: digite dois inteiros, como 4 -1, ou N\n";
// The limits are those of a signed 64-bit integer, wider than the 32-bit range of the
// coefficients. The line feed at the end puts the repeated question on a new line.
inline const std::string kTypedAnswerOutOfRange =
    "Resposta invalida: numero fora do intervalo de -9223372036854775808 a 9223372036854775807\n";
// The line on standard error for an answer that could not be read.
inline std::string answer_failure(int exercise, std::string_view shown, std::string_view why) {
  // Here the quotes around the answer are added by the function, whereas read_failure() expects
  // them inside `why`. Passing a text from not_a_number() would therefore quote the value twice.
  return "diofantina: exercicio " + std::to_string(exercise) + ", resposta: '" +
         std::string(shown) + "' " + std::string(why) + "\n";
}
// A predicate without a subject: answer_failure() puts the quoted answer in front, as in "'4 x'
// nao e um par de inteiros nem N".
inline const std::string kNotAnAnswer = "nao e um par de inteiros nem N";
inline const std::string kAnswerOutOfRange = "tem um numero fora do intervalo";

// ---- The command line ------------------------------------------------------

inline const std::string kUsage =
    "Uso: diofantina [OPCAO]... [A B C]...\n"
    "  ou: diofantina --treino [--semente N | A B C...]\n"
    "  ou: diofantina --lista N [--semente N] [--versoes K] [--formato F] [-pne]\n"
    "Resolve a equacao diofantina linear a.X + b.Y = c: pede os inteiros a, b e c,\n"
    "diz se ha solucoes inteiras e, se ha, mostra uma familia delas num inteiro t.\n"
    "Com numeros A B C depois do comando, resolve cada equacao A.X + B.Y = C e sai,\n"
    "sem perguntar nada (um numero negativo vale: diofantina -2 4 6).\n"
    "\n"
    "  -p, --passos    mostra os passos: a tabela do algoritmo de Euclides\n"
    "                  estendido, a verificacao de Bezout e a solucao particular\n"
    "  -g, --geral     todas as solucoes, para quaisquer a e b (negativos ou zero),\n"
    "                  com d = mdc(|a|, |b|): X = X0 + (|b|/d)t, com X0 o menor\n"
    "                  X >= 0, e o Y de cada X\n"
    "  -n, --naturais  --geral, e quantas dessas solucoes sao naturais (X >= 0 e\n"
    "                  Y >= 0) e quantas positivas, com os valores de t; quais sao\n"
    "                  as naturais, se forem de 1 a 10; e, com a e b positivos,\n"
    "                  quais c tem alguma solucao natural\n"
    "  -e, --explicar  depois de cada resposta, frases numeradas que dizem por que\n"
    "                  ela vale, com os numeros da equacao\n"
    "      --treino    dez exercicios, um de cada vez: para cada um, uma solucao e o\n"
    "                  passo ate a seguinte (ou N), ou a familia toda; uma resposta\n"
    "                  errada ouve o que esta errado nela, e depois da terceira vem\n"
    "                  a resposta. Com equacoes A B C, os exercicios sao elas, na\n"
    "                  ordem (a e b diferentes de zero): para conferir o dever de\n"
    "                  casa ou o gabarito de um livro\n"
    "      --lista N   N exercicios (de 1 a 100) e o gabarito numa pagina a parte,\n"
    "                  para imprimir: os mesmos de --treino com a mesma semente;\n"
    "                  com -p, -n ou -e, o gabarito mostra tambem o que eles mostram\n"
    "      --semente N a rodada ou a lista da semente N (sem ela, uma de 1 a 99999,\n"
    "                  que o programa mostra)\n"
    "      --versoes K K versoes da lista (de 1 a 40), com o mesmo tipo de exercicio\n"
    "                  em cada posicao e numeros proprios: uma para cada fileira\n"
    "      --formato F a lista em texto (o padrao), moodle (um questionario em XML\n"
    "                  para importar no Moodle) ou latex (um documento para o\n"
    "                  pdflatex); esses dois arquivos tem acentos\n"
    "  -h, --help      mostra esta ajuda e sai\n"
    "  -V, --version   mostra a versao e sai\n"
    "\n"
    "Sem opcoes, a e b devem ser positivos e a familia e X = X0 + bt, Y = Y0 - at.\n"
    "Coeficientes: 12, -7, +7, 0x1A (hexadecimal); com um 0 na frente, octal: 010\n"
    "e 8. Um coeficiente acaba num espaco ou no fim da linha: 1o, 08 e 3.5 nao sao\n"
    "coeficientes. As respostas de --treino e os valores das opcoes sao decimais:\n"
    "neles 010 e 10 e 08 e 8. Uma resposta: 32 8, (32, 8), (32; 8), x = 32, y = 8,\n"
    "N, ou a familia X = 20 + 9t, Y = -15 - 7t (em t, k, n ou m); 32,8 e decimal.\n"
    "\n"
    "Para sair: ESC quando uma tecla e pedida, depois de cada equacao (outra tecla\n"
    "continua), ou Ctrl+D quando um numero e pedido. Ctrl+C interrompe o programa\n"
    "quando um numero ou uma resposta e pedida; quando uma tecla e pedida, Ctrl+C\n"
    "e Ctrl+Z sao teclas como as outras, e continuam.\n"
    "Um erro de digitacao (um valor que nao e um inteiro valido): no terminal, o\n"
    "valor e pedido de novo; com a entrada vinda de um arquivo ou pipe, o programa\n"
    "para com uma mensagem e o codigo 1.\n"
    "\n"
    "Exemplo, a equacao 3.X + 5.Y = 7 lida de um pipe:\n"
    "  echo 3 5 7 | diofantina\n"
    "\n"
    "Exemplo, as solucoes naturais de 3.X + 5.Y = 30:\n"
    "  diofantina --naturais 3 5 30\n"
    "  3X + 5Y = 30\n"
    "  Solucao:\n"
    "  X = 5t  Y = 6 - 3t\n"
    "  Em naturais (X >= 0, Y >= 0): 3 solucoes, t de 0 a 2\n"
    "  Em positivos (X > 0, Y > 0): 1 solucao, t = 1\n"
    "  (X, Y) = (0, 6), (5, 3), (10, 0)\n"
    "  Todo c >= 8 tem solucao natural; o maior c sem nenhuma e 7 = 3*5 - 3 - 5\n"
    "\n"
    "Exemplo, por que 4.X + 6.Y = 7 nao tem solucao inteira, em frases:\n"
    "  diofantina --explicar 4 6 7\n"
    "\n"
    "Exemplo, uma rodada de exercicios que se repete com a mesma semente:\n"
    "  diofantina --treino --semente 7\n"
    "\n"
    "Exemplo, conferir o dever de casa (62.X + 11.Y = 788 e 4.X + 6.Y = 7):\n"
    "  diofantina --treino 62 11 788 4 6 7\n"
    "\n"
    "Exemplo, uma lista de 20 exercicios com o gabarito, para imprimir:\n"
    "  diofantina --lista 20 --semente 7\n"
    "  Lista de 20 exercicios, semente 7\n"
    "  ...\n"
    "\n"
    "Exemplo, tres versoes de uma lista de 10, uma para cada fileira:\n"
    "  diofantina --lista 10 --semente 7 --versoes 3\n"
    "\n"
    "Exemplo, as mesmas tres versoes num arquivo para importar no Moodle:\n"
    "  diofantina --lista 10 --semente 7 --versoes 3 --formato moodle > lista.xml\n"
    "\n"
    "Exemplo, a lista em LaTeX, para compilar com pdflatex:\n"
    "  diofantina --lista 10 --semente 7 --formato latex > lista.tex\n"
    "\n"
    "Codigos de saida: 0 (ESC, Ctrl+D ou fim da entrada; equacoes na linha de\n"
    "comando; --lista, --help, --version), 1 (valor ou resposta ilegivel com a\n"
    "entrada de um arquivo ou pipe; erro de entrada ou de saida), 2 (opcao ou\n"
    "argumento invalido).\n"
    "\n"
    "Manual completo: man diofantina\n"
    "Guia para a aula: /usr/share/doc/diofantina/LEIAME.md (no zip, ao lado do .exe)\n";

inline std::string version_text(std::string_view version) {
  // The version is the one part that varies; the rest must match to the character, the final line
  // feed included.
  return "diofantina " + std::string(version) +
         "\n"
         "Copyright (C) 2026 the diofantina developers\n"
         "Licenca MIT: <https://opensource.org/licenses/MIT>\n"
         "Este programa e software livre: voce pode modifica-lo e redistribui-lo.\n"
         "Nao ha GARANTIA, na medida permitida pela lei.\n";
}

// The lines for standard error, an option or argument named as given.
inline std::string unknown_option(std::string_view option) {
  // The closing hint about --help is repeated in each of the six functions of this group, so
  // rewording it means changing them all.
  return "diofantina: opcao desconhecida '" + std::string(option) + "'; veja 'diofantina --help'\n";
}
inline std::string ambiguous_option(std::string_view option) {
  // For a shortened name that fits more than one option: "--vers" begins both --versoes and
  // --version.
  return "diofantina: opcao ambigua '" + std::string(option) + "'; veja 'diofantina --help'\n";
}
inline std::string takes_no_value(std::string_view option) {
  // The message has room for the option but not for the value that was refused with it.
  return "diofantina: a opcao '" + std::string(option) +
         "' nao aceita argumento; veja 'diofantina --help'\n";
}
inline std::string argument_not_a_number(std::string_view argument) {
  // A complete line, with prefix and line feed, unlike not_a_number(), which gives a fragment for
  // read_failure(). Do not pass this one through that function.
  return "diofantina: o argumento '" + std::string(argument) +
         "' nao e um numero inteiro; veja 'diofantina --help'\n";
}
inline std::string argument_out_of_range(std::string_view argument) {
  // Command-line coefficients have the same 32-bit limits as typed ones, here followed by the
  // hint.
  return "diofantina: o argumento '" + std::string(argument) +
         "' esta fora do intervalo de -2147483648 a 2147483647; veja 'diofantina --help'\n";
}
inline std::string incomplete_equation(std::string_view numbers) {
  // `numbers` holds what is left after the full groups of three, as one text in one pair of
  // quotes: the arguments 3 5 7 4 6 leave "4 6".
  return "diofantina: a ultima equacao, '" + std::string(numbers) +
         "', esta incompleta: sao tres numeros por equacao, a b c; veja 'diofantina --help'\n";
}

// ---- Standard output that cannot be written --------------------------------

inline const std::string kNoSpace = "nao ha espaco no dispositivo";
// The case POSIX reports as EPIPE. Like the other reasons here, it has no prefix or line feed,
// because write_error() adds both.
inline const std::string kReaderGone = "quem lia a saida fechou o pipe";
inline const std::string kNotOpenToWrite = "a saida padrao nao esta aberta para escrita";
inline const std::string kDeviceError = "erro de entrada e saida no dispositivo";
// The file's size is the limit here, as with EFBIG, and not the free space on the device, which is
// kNoSpace.
inline const std::string kFileTooLarge = "o arquivo passou do tamanho maximo permitido";

// The line for standard error, with one of the reasons above.
inline std::string write_error(std::string_view reason) {
  // `reason` goes in unchanged, so a test can pass one of the constants above or, as
  // write_error_number() does, a text of its own.
  return "diofantina: erro ao escrever a saida: " + std::string(reason) + "\n";
}
// An error with no text of its own, by its number.
inline std::string write_error_number(int error) {
  // Built through write_error(), so the prefix and the line feed stay the same as for the named
  // reasons. An error of 99 ends in "erro do sistema numero 99".
  return write_error("erro do sistema numero " + std::to_string(error));
}

}  // namespace diofantina::testing
