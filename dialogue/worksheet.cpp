#include "dialogue/worksheet.h"

#include <string_view>

#include "dialogue/exercises.h"
#include "dialogue/judge.h"
#include "dialogue/texts.h"
#include "dialogue/wording.h"

namespace diofantina {

namespace {

// Hands --geral's lines to `out` as the key writes them: without the line
// break that begins a verdict and "Solucao:", each further line indented
// under the first.
class KeyLines final : public TextOutput {
 public:
  explicit KeyLines(TextOutput& out) : out_(out) { write_accented(out.accented()); }
  bool flush() override { return out_.flush(); }
  [[nodiscard]] bool failed() const override { return out_.failed(); }

 private:
  // Nothing is lent, so that every piece comes here.
  void overflow(std::string_view s) override {
    if (!begun_) {
      if (s.starts_with(texts::kNewLine)) {
        s.remove_prefix(1);
      }
      const std::string_view solution = out_.version(texts::kSolution);
      if (s.starts_with(solution)) {
        s.remove_prefix(solution.size());
      }
      begun_ = !s.empty();
    }
    for (std::size_t line = s.find('\n'); line != std::string_view::npos; line = s.find('\n')) {
      out_.text(s.substr(0, line + 1));
      out_.text(texts::kKeyIndent);
      s.remove_prefix(line + 1);
    }
    out_.text(s);
  }

  TextOutput& out_;
  bool begun_ = false;
};

}  // namespace

void write_worksheet(TextOutput& out, std::uint64_t seed, int count, Options options) {
  const bool naturais = options.naturais;
  out.text(texts::kListOf);
  out.number(count);
  out.text(texts::kExercisesSeed);
  out.number(seed);
  out.text(texts::kPrintsItAgain);
  out.number(count);
  out.text(texts::kListSeed);
  out.number(seed);
  // The options in the order --help lists them; --geral changes nothing here.
  if (options.passos) {
    out.text(texts::kListSteps);
  }
  if (naturais) {
    out.text(texts::kListNaturals);
  }
  if (options.explicar) {
    out.text(texts::kListExplain);
  }
  out.text(texts::kSameOne);
  out.text(naturais ? texts::kTaskNaturals : texts::kTask);
  Exercises exercises(seed);
  Round round{};
  // The same draws twice: once for the questions, once for the key.
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      round = exercises.next_round();
    }
    const Exercise& e = round[static_cast<std::size_t>(i % 10)];
    out.number(i + 1);
    out.text(texts::kItem);
    write_equation(out, e.a, e.b, e.c);
    out.text(texts::kNewLine);
  }
  out.text(texts::kKey);
  Exercises again(seed);
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) {
      round = again.next_round();
    }
    const Exercise& e = round[static_cast<std::size_t>(i % 10)];
    out.number(i + 1);
    out.text(texts::kItem);
    KeyLines key(out);
    (void)judge(key, e.a, e.b, e.c,
                {.passos = options.passos,
                 .geral = true,
                 .naturais = naturais,
                 .explicar = options.explicar});
    out.text(texts::kNewLine);
  }
}

}  // namespace diofantina
