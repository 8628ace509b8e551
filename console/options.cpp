#include "console/options.h"

#include <algorithm>
#include <array>

namespace diofantina {

namespace {

using Action = CommandLine::Action;

// A flag sets an option, or else decides the action.
struct Flag {
  char letter;
  std::string_view name;
  bool Options::*option;
  Action action;
};
constexpr std::array<Flag, 4> kFlags = {{
    {'p', "passos", &Options::passos, Action::kRun},
    {'g', "geral", &Options::geral, Action::kRun},
    {'h', "help", nullptr, Action::kHelp},
    {'V', "version", nullptr, Action::kVersion},
}};

// Ends parsing with the message "what 'dashes name'after".
CommandLine& fail(CommandLine& line, std::string_view what, std::string_view dashes,
                  std::string_view name, std::string_view after = "") {
  line.action = Action::kError;
  line.error = {"diofantina: ", what, " '",  dashes,
                name,           "'",  after, "; veja 'diofantina --help'\n"};
  return line;
}

// Applies the flag; true when it decides the action.
bool apply(const Flag& flag, CommandLine& line) {
  if (flag.option != nullptr) {
    line.options.*flag.option = true;
    return false;
  }
  line.action = flag.action;
  return true;
}

// The flag named by `name`, in full or by a prefix no other name shares.
const Flag* find_long(std::string_view name) {
  const Flag* found = nullptr;
  int prefixed = 0;
  for (const Flag& flag : kFlags) {
    if (flag.name == name) {
      return &flag;
    }
    if (!name.empty() && flag.name.starts_with(name)) {
      found = &flag;
      ++prefixed;
    }
  }
  return prefixed == 1 ? found : nullptr;
}

const Flag* find_short(char letter) {
  for (const Flag& flag : kFlags) {
    if (flag.letter == letter) {
      return &flag;
    }
  }
  return nullptr;
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  const char* stray = nullptr;  // the first argument that is not an option
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      if (stray == nullptr) {
        stray = argv[i];
      }
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg[1] == '-') {
      // No substr: its range check could throw, and would link that code in.
      const std::string_view body(arg.data() + 2, arg.size() - 2);
      const std::size_t equals = body.find('=');
      const Flag* flag = find_long({body.data(), std::min(equals, body.size())});
      if (flag == nullptr) {
        return fail(line, "opcao desconhecida", "", arg);
      }
      if (equals != std::string_view::npos) {
        return fail(line, "a opcao", "--", flag->name, " nao aceita argumento");
      }
      if (apply(*flag, line)) {
        return line;
      }
    } else {
      for (std::size_t k = 1; k < arg.size(); ++k) {
        const Flag* flag = find_short(arg[k]);
        if (flag == nullptr) {
          return fail(line, "opcao desconhecida", "-", {arg.data() + k, 1});
        }
        if (apply(*flag, line)) {
          return line;
        }
      }
    }
  }
  if (stray != nullptr) {
    return fail(line, "argumento inesperado", "", stray);
  }
  return line;
}

std::string_view help_text() {
  return "Uso: diofantina [OPCAO]...\n"
         "Resolve a equacao diofantina linear a.X + b.Y = c: pede os inteiros a, b e c,\n"
         "diz se ha solucoes inteiras e, se ha, mostra uma familia delas num inteiro t.\n"
         "Depois de cada equacao, ESC sai e outra tecla continua.\n"
         "\n"
         "  -p, --passos   mostra os passos: a tabela do algoritmo de Euclides\n"
         "                 estendido, a verificacao de Bezout e a solucao particular\n"
         "  -g, --geral    todas as solucoes, para quaisquer a e b (negativos ou zero):\n"
         "                 X = X0 + (b/d)t, Y = Y0 - (a/d)t, com d = mdc(|a|, |b|)\n"
         "  -h, --help     mostra esta ajuda e sai\n"
         "  -V, --version  mostra a versao e sai\n"
         "\n"
         "Sem opcoes, a e b devem ser positivos e a familia e X = X0 + bt, Y = Y0 - at.\n"
         "Codigos de saida: 0 (ESC ou fim da entrada), 1 (erro de entrada ou de saida),\n"
         "2 (opcao invalida).\n";
}

std::string_view version_text() {
  return "diofantina " DIOFANTINA_VERSION "\n";
}

}  // namespace diofantina
