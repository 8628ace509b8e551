// The figure's records, as the program fills them for the page, for the
// page's node tests to decode (record.test.js): runs the dialogue on the
// equations given, with the options given, and prints each record's bytes
// in hexadecimal, one record a line; or the worksheet's record, the same
// way, on one line.
//   dump_records [-p] [-g] [-n] A B C [A B C ...]
//   dump_records --lista N --semente S [-p] [-n] [-e]
// Or, for the page's property tests, the rows the program lays a line out
// in (layout/breaks.h): each line read, "COLUMNS LINE", is answered by a line
// of its rows, each ended by U+001E.
//   dump_records --rows
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "layout/breaks.h"
#include "web/figure_record.h"
#include "web/sheet_record.h"

namespace {

class Discarded final : public diofantina::TextOutput {
 public:
  bool flush() override { return true; }
  [[nodiscard]] bool failed() const override { return false; }

 private:
  void overflow(std::string_view /*s*/) override {}
};

class NoConsole final : public diofantina::KeySource {
 public:
  bool has_console() override { return false; }
  diofantina::Key read_key() override { return diofantina::Key::kLost; }
};

// Each byte in hexadecimal.
class Hex final : public diofantina::TextOutput {
 public:
  bool flush() override { return true; }
  [[nodiscard]] bool failed() const override { return false; }

 private:
  void overflow(std::string_view s) override {
    for (const char c : s) {
      std::printf("%02x", static_cast<unsigned char>(c));
    }
  }
};

class Dumper final : public diofantina::VerdictObserver {
 public:
  void judged(const diofantina::Judged& judged) override {
    diofantina::figure_record::Record record{};
    diofantina::figure_record::fill(record, judged);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i) {
      std::printf("%02x", bytes[i]);
    }
    std::printf("\n");
  }
};

// Each line of standard input, "COLUMNS LINE", in its rows.
int dump_rows() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::size_t blank = line.find(' ');
    const auto columns = static_cast<std::size_t>(std::strtoul(line.c_str(), nullptr, 10));
    for (const std::string& row : diofantina::layout::wrap(
             std::string_view(line).substr(blank == std::string::npos ? line.size() : blank + 1),
             columns)) {
      std::printf("%s\x1e", row.c_str());
    }
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--rows") {
    return dump_rows();
  }
  const diofantina::CommandLine line = diofantina::parse_command_line(argc, argv);
  if (line.action == diofantina::CommandLine::Action::kWorksheet) {
    Hex out;
    diofantina::sheet_record::write(
        out, diofantina::versions_of(line.seed, line.worksheet, line.options, line.versions));
    std::printf("\n");
    return 0;
  }
  if (line.action != diofantina::CommandLine::Action::kSolve) {
    return 2;
  }
  std::string equations;
  for (const diofantina::GivenEquation& e : line.equations) {
    equations += std::to_string(e.a) + " " + std::to_string(e.b) + " " + std::to_string(e.c) + "\n";
  }
  diofantina::NumberReader in(
      [&equations, at = std::size_t{0}](char* buf, std::size_t size) mutable {
        const std::size_t n = equations.copy(buf, size, at);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
      });
  Discarded out;
  NoConsole keys;
  Dumper dumper;
  return diofantina::run_dialogue(in, out, keys, line.options, &dumper).status;
}
