#include "console/options.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "console/texts.h"
#include "dialogue/escaped_byte.h"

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
constexpr std::array<Flag, 5> kFlags = {{
    {'p', "passos", &Options::passos, Action::kRun},
    {'g', "geral", &Options::geral, Action::kRun},
    {'n', "naturais", &Options::naturais, Action::kRun},
    {'h', "help", nullptr, Action::kHelp},
    {'V', "version", nullptr, Action::kVersion},
}};

// The version line, put together when compiled: one text, as the others.
constexpr std::string_view kVersion = DIOFANTINA_VERSION;
constexpr std::size_t kVersionLineSize =
    console_texts::kVersionBefore.size() + kVersion.size() + console_texts::kVersionAfter.size();
constexpr std::array<char, kVersionLineSize> kVersionLine = [] {
  std::array<char, kVersionLineSize> line{};
  char* end = std::copy(console_texts::kVersionBefore.begin(), console_texts::kVersionBefore.end(),
                        line.data());
  end = std::copy(kVersion.begin(), kVersion.end(), end);
  std::copy(console_texts::kVersionAfter.begin(), console_texts::kVersionAfter.end(), end);
  return line;
}();

// Ends parsing with the message "what 'dashes name'after".
CommandLine& fail(CommandLine& line, std::string_view what, std::string_view dashes,
                  std::string_view name, std::string_view after = "") {
  line.action = Action::kError;
  line.error = {console_texts::kErrorStart, what,  console_texts::kQuoteOpen, dashes, name,
                console_texts::kQuoteClose, after, console_texts::kSeeHelp};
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

// How many bytes of `s` the character at its start takes: the UTF-8 lead
// byte's count when that many continuation bytes follow it, else 0 (a byte
// that begins no whole character).
std::size_t character_size(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t size = 0;
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
  }
  if (size == 0 || size > s.size()) {
    return 0;
  }
  for (std::size_t i = 1; i < size; ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      return 0;
    }
  }
  return size;
}

// The character of a cluster that starts `rest`, whole, or its byte escaped.
std::string_view character_at(std::string_view rest) {
  const std::size_t size = character_size(rest);
  if (size > 0) {
    return {rest.data(), size};
  }
  return escaped_byte(static_cast<unsigned char>(rest[0]));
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
        return fail(line, console_texts::kUnknownOption, "", arg);
      }
      if (equals != std::string_view::npos) {
        return fail(line, console_texts::kTheOption, console_texts::kLongDashes, flag->name,
                    console_texts::kTakesNoValue);
      }
      if (apply(*flag, line)) {
        return line;
      }
    } else {
      for (std::size_t k = 1; k < arg.size(); ++k) {
        const Flag* flag = find_short(arg[k]);
        if (flag == nullptr) {
          // A '-' is named alone: "--" would read as the end of the options.
          const std::string_view dash = arg[k] == '-' ? "" : console_texts::kShortDash;
          return fail(line, console_texts::kUnknownOption, dash,
                      character_at({arg.data() + k, arg.size() - k}));
        }
        if (apply(*flag, line)) {
          return line;
        }
      }
    }
  }
  if (stray != nullptr) {
    return fail(line, console_texts::kUnexpectedArgument, "", stray);
  }
  return line;
}

std::string_view version_text() {
  return {kVersionLine.data(), kVersionLine.size()};
}

}  // namespace diofantina
