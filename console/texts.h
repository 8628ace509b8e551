// The console program's own texts: its usage, its version and what it says
// of output that cannot be written. The dialogue's words, and those of a
// wrong command line, are in io/texts.h.
#pragma once

#include <string_view>

#include "io/texts.h"

namespace diofantina::console_texts {

using texts::kErrorStart;
using texts::kNewLine;

// ---- The command line -------------------------------------------------------

inline constexpr std::string_view kUsage =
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

// --version: kVersionBefore, the version, kVersionAfter.
inline constexpr std::string_view kVersionBefore = "diofantina ";
// Starts with a line feed because it follows the version on the same line: kVersionBefore ends in
// a blank, so the three pieces read "diofantina ", the version, then the end of that line and the
// notice below it. It ends its own last line too, so a line feed added after it would print an
// empty line. The words carry no accents, as in kUsage: plain ASCII gives the same bytes in UTF-8
// and in the usual console code pages.
inline constexpr std::string_view kVersionAfter =
    "\n"
    "Copyright (C) 2026 the diofantina developers\n"
    "Licenca MIT: <https://opensource.org/licenses/MIT>\n"
    "Este programa e software livre: voce pode modifica-lo e redistribui-lo.\n"
    "Nao ha GARANTIA, na medida permitida pela lei.\n";

// ---- Standard output that cannot be written -------------------------------

// On standard error: kErrorStart, kWriteFailed, the reason, kNewLine; an
// error with no text of its own is kErrorNumber and its number.
inline constexpr std::string_view kWriteFailed = "erro ao escrever a saida: ";
// Each reason from here to kQuotaExceeded is the tail of a sentence that kWriteFailed begins, so
// it starts in lower case and has no full stop or line feed: "erro ao escrever a saida: nao ha
// espaco no dispositivo". A capital or a line feed put here would break that one line in two.
inline constexpr std::string_view kNoSpace = "nao ha espaco no dispositivo";
// For output piped to a program that stops reading early, as in "diofantina --lista 20 | head -1".
// On POSIX systems a write to such a pipe returns an error only while SIGPIPE is ignored, blocked
// or caught; by default the signal ends the process before any message can be written.
inline constexpr std::string_view kReaderGone = "quem lia a saida fechou o pipe";
// Fits a standard output that was closed before the program started, as the shell's ">&-" does,
// and also a descriptor that is open for reading only: in both cases a write fails at once,
// whatever the state of the disk.
inline constexpr std::string_view kNotOpenToWrite = "a saida padrao nao esta aberta para escrita";
// A failure of the device itself, not of its free space, which kNoSpace tells. Systems may hold
// written data in memory first, so such a failure can surface at a later write or at the close,
// and the message does not say how much of the output arrived.
inline constexpr std::string_view kDeviceError = "erro de entrada e saida no dispositivo";
// A limit on one file's size, which can be reached with plenty of disk space left, hence a text
// apart from kNoSpace. The limit may be the file system's or the process's own (the shell's
// "ulimit -f"); on POSIX systems passing the latter also raises SIGXFSZ, which by default ends the
// process.
inline constexpr std::string_view kFileTooLarge = "o arquivo passou do tamanho maximo permitido";
// A quota limits what one user or group may store, so it can run out while the device still has
// room; saying kNoSpace then would send the user to look at the wrong thing.
inline constexpr std::string_view kQuotaExceeded = "a cota de disco foi excedida";
// Unlike the reasons above, this one is not complete by itself: it ends in a blank because the
// number comes right after it, as in "erro ao escrever a saida: erro do sistema numero 71".
// Without the blank the number would run into the word.
inline constexpr std::string_view kErrorNumber = "erro do sistema numero ";

}  // namespace diofantina::console_texts
