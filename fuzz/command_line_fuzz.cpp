// The command-line parser over arbitrary arguments (the input's bytes, cut
// at each NUL into at most 16 of them): what it returns is consistent with
// itself, and the line it writes for a wrong command line is one line that
// is safe for a terminal: printable, valid UTF-8, with no control character
// but its final line feed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "dialogue/command_line.h"
#include "in_memory.h"

namespace {

using diofantina::CommandLine;
using Action = CommandLine::Action;

// Whether `line` is UTF-8 with no control character (C0, DEL or C1) before
// its one line feed, at its end.
bool safe_for_a_terminal(std::string_view line) {
  if (line.empty() || line.back() != '\n') {
    return false;
  }
  line.remove_suffix(1);
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    std::size_t size = 1;
    if (lead < 0x20 || lead == 0x7F) {
      return false;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      size = 4;
    } else if (lead >= 0xE0) {
      size = 3;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      size = 2;
    } else if (lead >= 0x80) {
      return false;
    }
    if (i + size > line.size()) {
      return false;
    }
    for (std::size_t k = 1; k < size; ++k) {
      if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) {
        return false;
      }
    }
    if (size == 2 && lead == 0xC2 && static_cast<unsigned char>(line[i + 1]) < 0xA0) {
      return false;  // C1
    }
    i += size;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMostArguments = 16;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments = {"diofantina"};
  for (std::size_t at = 0; at <= input.size() && arguments.size() <= kMostArguments;) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    arguments.emplace_back(input.substr(at, end - at));
    at = end + 1;
  }
  std::vector<const char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size() - 1);

  const CommandLine line = diofantina::parse_command_line(argc, argv.data());
  // The same arguments, the same value.
  const CommandLine again = diofantina::parse_command_line(argc, argv.data());
  check(line.action == again.action && line.equations == again.equations);

  // The equations belong to kSolve, which has at least one and is neither a
  // round nor a worksheet, and to a round of given equations: unseeded,
  // each with a and b not 0.
  if (line.action != Action::kPractice) {
    check(line.equations.empty() == (line.action != Action::kSolve));
  }
  if (line.action == Action::kSolve) {
    check(!line.practice && line.worksheet == 0 && !line.seeded);
  }
  if (line.action == Action::kPractice && !line.equations.empty()) {
    check(!line.seeded);
    for (const diofantina::GivenEquation& e : line.equations) {
      check(e.a != 0 && e.b != 0);
    }
  }
  if (line.action == Action::kWorksheet) {
    check(line.worksheet >= 1 && line.worksheet <= diofantina::kLargestWorksheet);
    check(!line.practice);
  }
  if (line.action == Action::kPractice) {
    const diofantina::Options none{};
    check(line.worksheet == 0 && line.options.passos == none.passos &&
          line.options.geral == none.geral && line.options.naturais == none.naturais &&
          line.options.explicar == none.explicar);
  }

  // A wrong command line is said in one line a terminal can show.
  if (line.action == Action::kError) {
    diofantina::testing::StringOutput err;
    diofantina::write_usage_error(err, line.error);
    check(err.out.starts_with("diofantina: "));
    check(err.out.ends_with("; veja 'diofantina --help'\n"));
    check(safe_for_a_terminal(err.out));
  }
  return 0;
}
