#include "classroom/worksheet.h"

#include <string_view>

#include "answer/judge.h"
#include "answer/verdict.h"
#include "answer/wording.h"
#include "classroom/exercises.h"
#include "io/texts.h"

namespace diofantina {

namespace {

// Hands what it is given to `out` with each line after the first indented
// under it, as the key's lines stand under their number.
class Indented final : public TextOutput {
 public:
  explicit Indented(TextOutput& out) : out_(out) { write_accented(out.accented()); }
  bool flush() override { return out_.flush(); }
  [[nodiscard]] bool failed() const override { return out_.failed(); }

 private:
  // Nothing is lent, so that every piece comes here.
  void overflow(std::string_view s) override {
    for (std::size_t line = s.find('\n'); line != std::string_view::npos; line = s.find('\n')) {
      out_.put(s.substr(0, line + 1), texts::kKeyIndent);
      s.remove_prefix(line + 1);
    }
    out_.text(s);
  }

  TextOutput& out_;
};

}  // namespace

void write_worksheet(TextOutput& out, std::uint64_t seed, int count, Options options) {
  const bool naturais = options.naturais;
  // The options in the order --help lists them; --geral changes nothing here.
  out.put(texts::kListOf, count, texts::kExercisesSeed, seed, texts::kPrintsItAgain, count,
          texts::kListSeed, seed, options.passos ? texts::kListSteps : std::string_view{},
          naturais ? texts::kListNaturals : std::string_view{},
          options.explicar ? texts::kListExplain : std::string_view{}, texts::kSameOne,
          naturais ? texts::kTaskNaturals : texts::kTask);
  Exercises exercises(seed);
  Round round{};
  // The same draws twice: once for the questions, once for the key.
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      round = exercises.next_round();
    }
    const Exercise& e = round[static_cast<std::size_t>(i % 10)];
    out.put(i + 1, texts::kItem, Equation{e.a, e.b, e.c}, texts::kNewLine);
  }
  out.text(texts::kKey);
  const Options key{
      .passos = options.passos, .geral = true, .naturais = naturais, .explicar = options.explicar};
  Exercises again(seed);
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      round = again.next_round();
    }
    const Exercise& e = round[static_cast<std::size_t>(i % 10)];
    out.put(i + 1, texts::kItem);
    Indented lines(out);
    write_judgement(lines, Judgement(e.a, e.b, e.c, key), key, Start::kKey);
    out.text(texts::kNewLine);
  }
}

}  // namespace diofantina
