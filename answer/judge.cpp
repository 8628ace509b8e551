#include "answer/judge.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

#include "answer/wording.h"
#include "io/texts.h"

namespace diofantina {

namespace {

// Text kept for an observer: the short words of one verdict.
class ShortText final : public TextOutput {
 public:
  ShortText() { lend(buf_.begin(), buf_.end()); }
  ShortText(const ShortText&) = delete;
  ShortText& operator=(const ShortText&) = delete;
  ~ShortText() override = default;

  bool flush() override { return true; }
  [[nodiscard]] bool failed() const override { return false; }
  [[nodiscard]] std::string_view view() const {
    return {buf_.data(), static_cast<std::size_t>(filled_end() - buf_.data())};
  }

 private:
  // A number near the end, which text() hands over when less than its widest
  // room is left. The words of a verdict fit: at most 90 bytes.
  void overflow(std::string_view s) override {
    char* end = filled_end();
    assert(s.size() <= static_cast<std::size_t>(buf_.end() - end));
    end = std::copy(s.begin(), s.end(), end);
    lend(end, buf_.end());
  }

  std::array<char, 128> buf_;
};

}  // namespace

Judgement judge(TextOutput& out, int a, int b, int c, Options options) {
  const Judgement judgement(a, b, c, options);
  write_judgement(out, judgement, options);
  return judgement;
}

void write_answer(TextOutput& out, int a, int b, int c, Options options) {
  out.put(Equation{a, b, c}, texts::kNewLine);
  write_judgement(out, Judgement(a, b, c, options), options, Start::kOwnLine);
  out.text(texts::kNewLine);
}

void tell_judged(VerdictObserver& observer, const Judgement& judgement) {
  ShortText equation;
  equation.put(Equation{judgement.a, judgement.b, judgement.c});
  ShortText family;
  write_printed_family(family, judgement);
  ShortText complete;
  if (judgement.has_family()) {
    complete.put(GeneralFamily{judgement.solution.family});
  }
  observer.judged({.judgement = judgement,
                   .equation = equation.view(),
                   .family = family.view(),
                   .complete = complete.view()});
}

}  // namespace diofantina
