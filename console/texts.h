// The console program's own texts: its usage, its version and what it says
// of a wrong command line or of output that cannot be written. The
// dialogue's words are in dialogue/texts.h.
#pragma once

#include <string_view>

#include "dialogue/texts.h"

namespace diofantina::console_texts {

using texts::kErrorStart;
using texts::kIsNotANumber;
using texts::kIsOutOfRange;
using texts::kNewLine;
using texts::kSpace;

// ---- The command line -------------------------------------------------------

inline constexpr std::string_view kUsage =
    "Uso: diofantina [OPCAO]...\n"
    "Resolve a equacao diofantina linear a.X + b.Y = c: pede os inteiros a, b e c,\n"
    "diz se ha solucoes inteiras e, se ha, mostra uma familia delas num inteiro t.\n"
    "\n"
    "  -p, --passos    mostra os passos: a tabela do algoritmo de Euclides\n"
    "                  estendido, a verificacao de Bezout e a solucao particular\n"
    "  -g, --geral     todas as solucoes, para quaisquer a e b (negativos ou zero):\n"
    "                  X = X0 + (b/d)t, Y = Y0 - (a/d)t, com d = mdc(|a|, |b|)\n"
    "  -n, --naturais  --geral, e quantas dessas solucoes sao naturais (X >= 0 e\n"
    "                  Y >= 0) e quantas positivas, com os valores de t; e quais\n"
    "                  sao as naturais, se forem de 1 a 10\n"
    "  -h, --help      mostra esta ajuda e sai\n"
    "  -V, --version   mostra a versao e sai\n"
    "\n"
    "Sem opcoes, a e b devem ser positivos e a familia e X = X0 + bt, Y = Y0 - at.\n"
    "\n"
    "Para sair: ESC quando uma tecla e pedida, depois de cada equacao (outra tecla\n"
    "continua), ou Ctrl+D quando um numero e pedido. Ctrl+C interrompe o programa.\n"
    "Um erro de digitacao (um valor que nao e um inteiro valido): no terminal, o\n"
    "valor e pedido de novo; com a entrada vinda de um arquivo ou pipe, o programa\n"
    "para com uma mensagem e o codigo 1.\n"
    "\n"
    "Exemplo, a equacao 3.X + 5.Y = 7 lida de um pipe:\n"
    "  echo 3 5 7 | diofantina\n"
    "\n"
    "Exemplo, as solucoes naturais de 3.X + 5.Y = 30 (X = 60 + 5t, Y = -30 - 3t):\n"
    "  echo 3 5 30 | diofantina --naturais\n"
    "  ...\n"
    "  Em naturais (X >= 0, Y >= 0): 3 solucoes, t de -12 a -10\n"
    "  Em positivos (X > 0, Y > 0): 1 solucao, t = -11\n"
    "  (X, Y) = (0, 6), (5, 3), (10, 0)\n"
    "\n"
    "Codigos de saida: 0 (ESC, Ctrl+D ou fim da entrada; --help, --version),\n"
    "1 (valor ilegivel com a entrada de um arquivo ou pipe; erro de entrada ou de\n"
    "saida), 2 (opcao invalida).\n"
    "\n"
    "Manual completo: man diofantina\n";

// --version: kVersionBefore, the version, kVersionAfter.
inline constexpr std::string_view kVersionBefore = "diofantina ";
inline constexpr std::string_view kVersionAfter =
    "\n"
    "Copyright (C) 2026 the diofantina developers\n"
    "Licenca MIT: <https://opensource.org/licenses/MIT>\n"
    "Este programa e software livre: voce pode modifica-lo e redistribui-lo.\n"
    "Nao ha GARANTIA, na medida permitida pela lei.\n";

// A wrong command line, on standard error: kErrorStart, what is wrong,
// kQuoteOpen, the option (its dashes, its name) or argument, kQuoteClose,
// anything more, kSeeHelp.
inline constexpr std::string_view kUnknownOption = "opcao desconhecida";
inline constexpr std::string_view kTheOption = "a opcao";
inline constexpr std::string_view kTakesNoValue = " nao aceita argumento";
inline constexpr std::string_view kTheArgument = "o argumento";
// An incomplete last equation: kIncompleteEquation, its numbers quoted,
// kThreeNumbersEach.
inline constexpr std::string_view kIncompleteEquation = "a ultima equacao,";
inline constexpr std::string_view kThreeNumbersEach =
    ", esta incompleta: sao tres numeros por equacao, a b c";
inline constexpr std::string_view kQuoteOpen = " '";
inline constexpr std::string_view kQuoteClose = "'";
inline constexpr std::string_view kLongDashes = "--";
inline constexpr std::string_view kShortDash = "-";
inline constexpr std::string_view kSeeHelp = "; veja 'diofantina --help'\n";

// ---- Standard output that cannot be written -------------------------------

// On standard error: kErrorStart, kWriteFailed, the reason, kNewLine; an
// error with no text of its own is kErrorNumber and its number.
inline constexpr std::string_view kWriteFailed = "erro ao escrever a saida: ";
inline constexpr std::string_view kNoSpace = "nao ha espaco no dispositivo";
inline constexpr std::string_view kReaderGone = "quem lia a saida fechou o pipe";
inline constexpr std::string_view kNotOpenToWrite = "a saida padrao nao esta aberta para escrita";
inline constexpr std::string_view kDeviceError = "erro de entrada e saida no dispositivo";
inline constexpr std::string_view kFileTooLarge = "o arquivo passou do tamanho maximo permitido";
inline constexpr std::string_view kQuotaExceeded = "a cota de disco foi excedida";
inline constexpr std::string_view kErrorNumber = "erro do sistema numero ";

}  // namespace diofantina::console_texts
