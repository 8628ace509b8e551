#include "dialogue/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "dialogue/number_reader.h"
#include "io/escaped_byte.h"
#include "io/texts.h"

namespace diofantina {

namespace {

using Action = CommandLine::Action;

// What a flag takes after it: nothing, or a value of its own (--semente N,
// --lista N, --versoes K, --formato F, or --semente=N).
enum class Value { kNone, kSeed, kCount, kVersions, kFormat };

// A flag sets an option, or asks for a round of practice, or takes a value,
// or else decides the action. A letter 0 has no short form.
struct Flag {
  char letter;
  std::string_view name;
  bool Options::*option;
  Action action;
  Value value = Value::kNone;
};
constexpr std::array<Flag, 11> kFlags = {{
    {'p', "passos", &Options::passos, Action::kRun},
    {'g', "geral", &Options::geral, Action::kRun},
    {'n', "naturais", &Options::naturais, Action::kRun},
    {'e', "explicar", &Options::explicar, Action::kRun},
    {0, "treino", nullptr, Action::kPractice},
    {0, "lista", nullptr, Action::kWorksheet, Value::kCount},
    {0, "semente", nullptr, Action::kRun, Value::kSeed},
    {0, "versoes", nullptr, Action::kRun, Value::kVersions},
    {0, "formato", nullptr, Action::kRun, Value::kFormat},
    {'h', "help", nullptr, Action::kHelp},
    {'V', "version", nullptr, Action::kVersion},
}};

// Ends parsing with the error; the value is moved out, not copied.
CommandLine fail(CommandLine& line, const UsageError& error) {
  line.action = Action::kError;
  line.equations.clear();
  line.error = error;
  return std::move(line);
}

// Ends parsing with the action a flag decided: the equations are only for
// kSolve and kPractice.
CommandLine decided(CommandLine& line) {
  line.equations.clear();
  return std::move(line);
}

// Applies a flag that takes no value; true when it decides the action.
bool apply(const Flag& flag, CommandLine& line) {
  if (flag.option != nullptr) {
    line.options.*flag.option = true;
    return false;
  }
  if (flag.action == Action::kPractice) {
    line.practice = true;
    return false;
  }
  line.action = flag.action;
  return true;
}

// A seed: decimal digits, at most 2^64 - 1.
bool parse_seed(std::string_view text, std::uint64_t& seed) {
  seed = 0;
  if (text.empty() || text.size() > 20) {
    return false;
  }
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (seed > (UINT64_MAX - digit) / 10) {
      return false;
    }
    seed = seed * 10 + digit;
  }
  return true;
}

// A count from 1 to `largest`, in decimal.
bool parse_count(std::string_view text, int largest, int& count) {
  std::uint64_t n = 0;
  if (!parse_seed(text, n) || n < 1 || n > static_cast<std::uint64_t>(largest)) {
    return false;
  }
  count = static_cast<int>(n);
  return true;
}

// A format's name, in full.
bool parse_format(std::string_view text, Format& format) {
  constexpr std::array<std::pair<std::string_view, Format>, 3> kFormats = {{
      {"texto", Format::kText},
      {"moodle", Format::kMoodle},
      {"latex", Format::kLatex},
  }};
  for (const auto& [name, value] : kFormats) {
    if (text == name) {
      format = value;
      return true;
    }
  }
  return false;
}

// Reads a flag's value into `line`; false, with what is wrong after the
// option in `after`, when it is not one.
bool parse_value(Value value, std::string_view text, CommandLine& line, std::string_view& after) {
  switch (value) {
    case Value::kSeed:
      after = texts::kSeedRange;
      return parse_seed(text, line.seed);
    case Value::kCount:
      after = texts::kCountRange;
      return parse_count(text, kLargestWorksheet, line.worksheet);
    case Value::kVersions:
      after = texts::kVersionsRange;
      return parse_count(text, kLargestVersions, line.versions);
    case Value::kFormat:
      after = texts::kFormats;
      return parse_format(text, line.format);
    case Value::kNone:
      break;
  }
  return false;
}

// The flag named by `name`, in full or by a prefix no other name shares;
// `prefixed` counts the names it begins (more than one: it is ambiguous).
const Flag* find_long(std::string_view name, int& prefixed) {
  const Flag* found = nullptr;
  prefixed = 0;
  for (const Flag& flag : kFlags) {
    if (flag.name == name) {
      prefixed = 1;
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
    if (flag.letter != 0 && flag.letter == letter) {
      return &flag;
    }
  }
  return nullptr;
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

// The character that starts `rest`, whole, or its first byte where it
// begins no whole character.
std::string_view character_at(std::string_view rest) {
  return rest.substr(0, std::max<std::size_t>(1, character_size(rest)));
}

// A control character: C0, DEL, or C1 as UTF-8 writes it (U+0080 to U+009F).
bool is_control(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) {
    return first < 0x20 || first == 0x7F;
  }
  return character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

// `text` as typed, after `before` unless it is empty, but each byte of a
// control character or of no whole character as \xHH.
struct Shown {
  std::string_view text;
  std::string_view before{};

  void write(TextOutput& err) const {
    if (text.empty()) {
      return;
    }
    err.text(before);
    for (std::string_view rest = text; !rest.empty();) {
      const std::size_t size = character_size(rest);
      const std::string_view character = rest.substr(0, std::max<std::size_t>(1, size));
      if (size == 0 || is_control(character)) {
        for (const char byte : character) {
          err.text(escaped_byte(static_cast<unsigned char>(byte)));
        }
      } else {
        err.text(character);
      }
      rest.remove_prefix(character.size());
    }
  }
};

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Whether an argument is an operand, given whether "--" came before it. An
// option begins with '-' and then anything but a digit: "-", "-2" and "-08"
// are operands.
bool is_operand(std::string_view arg, bool options_ended) {
  return options_ended || arg.size() < 2 || arg[0] != '-' || is_digit(arg[1]);
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  std::string_view wrong;  // the first operand that is not a number, and why
  WholeNumber::Kind why = WholeNumber::Kind::kNumber;
  std::string_view held[2];  // the operands since the last whole equation
  int values[3] = {};        // and their numbers
  // The first equation with a = 0 or b = 0, which a round cannot pose.
  std::array<std::string_view, 3> zero{};
  int operands = 0;
  bool options_ended = false;
  bool seeded = false;
  bool versioned = false;  // --versoes given
  bool formatted = false;  // --formato given
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_ended && arg == "--") {
      options_ended = true;
    } else if (is_operand(arg, options_ended)) {
      const WholeNumber n = whole_number(arg, kCoefficientSyntax);
      if (n.kind != WholeNumber::Kind::kNumber && why == WholeNumber::Kind::kNumber) {
        wrong = arg;
        why = n.kind;
      }
      if (operands % 3 < 2) {
        held[operands % 3] = arg;
      }
      values[operands % 3] = static_cast<int>(n.value);
      if (operands % 3 == 2 && why == WholeNumber::Kind::kNumber) {
        line.equations.push_back({values[0], values[1], values[2]});
        if ((values[0] == 0 || values[1] == 0) && zero[0].empty()) {
          zero = {held[0], held[1], arg};
        }
      }
      ++operands;
    } else if (arg[1] == '-') {
      // No substr: its range check could throw, and would link that code in.
      const std::string_view body(arg.data() + 2, arg.size() - 2);
      const std::size_t equals = body.find('=');
      int prefixed = 0;
      const Flag* flag = find_long({body.data(), std::min(equals, body.size())}, prefixed);
      if (flag == nullptr) {
        return fail(line, {.what = prefixed > 1 ? texts::kAmbiguousOption : texts::kUnknownOption,
                           .name = arg});
      }
      const UsageError of_flag{
          .what = texts::kTheOption, .dashes = texts::kLongDashes, .name = flag->name};
      if (flag->value == Value::kNone) {
        if (equals != std::string_view::npos) {
          UsageError error = of_flag;
          error.after = texts::kTakesNoValue;
          return fail(line, error);
        }
        if (apply(*flag, line)) {
          return decided(line);
        }
        continue;
      }
      // Its value: after '=', or the next argument.
      std::string_view value;
      if (equals != std::string_view::npos) {
        value = {body.data() + equals + 1, body.size() - equals - 1};
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        UsageError error = of_flag;
        error.after = texts::kNeedsAValue;
        return fail(line, error);
      }
      if (UsageError error = of_flag; !parse_value(flag->value, value, line, error.after)) {
        // A count of versions or a format is named as given.
        if (flag->value == Value::kVersions || flag->value == Value::kFormat) {
          error.more = value;
        }
        return fail(line, error);
      }
      seeded = seeded || flag->value == Value::kSeed;
      versioned = versioned || flag->value == Value::kVersions;
      formatted = formatted || flag->value == Value::kFormat;
    } else {
      for (std::size_t k = 1; k < arg.size(); ++k) {
        const Flag* flag = find_short(arg[k]);
        if (flag == nullptr) {
          // A '-' is named alone: "--" would read as the end of the options.
          const std::string_view dash = arg[k] == '-' ? "" : texts::kShortDash;
          return fail(line, {.what = texts::kUnknownOption,
                             .dashes = dash,
                             .name = character_at({arg.data() + k, arg.size() - k})});
        }
        if (apply(*flag, line)) {
          return decided(line);
        }
      }
    }
  }
  if (why != WholeNumber::Kind::kNumber) {
    return fail(line, {.what = texts::kTheArgument,
                       .name = wrong,
                       .after = why == WholeNumber::Kind::kOutOfRange ? texts::kIsOutOfRange
                                                                      : texts::kIsNotANumber});
  }
  if (operands % 3 != 0) {
    return fail(line, {.what = texts::kIncompleteEquation,
                       .name = held[0],
                       .more = operands % 3 == 2 ? held[1] : std::string_view(),
                       .after = texts::kThreeNumbersEach});
  }
  // A worksheet is drawn from a seed, and takes no equations; a round poses
  // the equations given, or else those its seed draws.
  const bool worksheet = line.worksheet > 0;
  const UsageError of_round{.what = texts::kTheOption,
                            .dashes = texts::kLongDashes,
                            .name = worksheet ? "lista" : "treino"};
  if (line.practice && worksheet) {
    UsageError error = of_round;
    error.after = texts::kNotWithPractice;
    return fail(line, error);
  }
  if (worksheet && operands > 0) {
    UsageError error = of_round;
    error.after = texts::kNotWithEquations;
    return fail(line, error);
  }
  // A round asks for its own answers: none of the options of a verdict applies.
  for (const Flag& flag : kFlags) {
    if (line.practice && flag.option != nullptr && line.options.*flag.option) {
      return fail(line, {.what = texts::kTheOption,
                         .dashes = texts::kLongDashes,
                         .name = flag.name,
                         .after = texts::kNotWithPractice});
    }
  }
  // The versions and the format are the worksheet's.
  for (const auto& [given, name] :
       {std::pair{versioned, "versoes"}, std::pair{formatted, "formato"}}) {
    if (given && !worksheet) {
      return fail(line, {.what = texts::kTheOption,
                         .dashes = texts::kLongDashes,
                         .name = name,
                         .after = line.practice ? texts::kNotWithPractice : texts::kOnlyWithAList});
    }
  }
  if (seeded && !line.practice && !worksheet) {
    return fail(line, {.what = texts::kTheOption,
                       .dashes = texts::kLongDashes,
                       .name = "semente",
                       .after = texts::kOnlyWithARound});
  }
  if (line.practice && operands > 0 && seeded) {
    return fail(line, {.what = texts::kTheOption,
                       .dashes = texts::kLongDashes,
                       .name = "semente",
                       .after = texts::kNotWithEquations});
  }
  if (line.practice && !zero[0].empty()) {
    return fail(line,
                {.what = texts::kNeedsNonZero, .name = zero[0], .more = zero[1], .third = zero[2]});
  }
  line.seeded = seeded;
  if (operands > 0) {
    line.action = line.practice ? Action::kPractice : Action::kSolve;
  } else if (line.practice) {
    line.action = Action::kPractice;
  } else if (worksheet) {
    line.action = Action::kWorksheet;
  }
  return line;
}

void write_usage_error(TextOutput& err, const UsageError& error, std::string_view end) {
  err.put(texts::kErrorStart, error.what, texts::kQuoteOpen, error.dashes, Shown{error.name},
          Shown{error.more, texts::kSpace}, Shown{error.third, texts::kSpace}, texts::kQuoteClose,
          error.after, end);
}

}  // namespace diofantina
