// The whole dialogue, with or without each option, over arbitrary input bytes
// and a scripted key source. Its output must be made only of the program's
// own texts and numbers, every verdict must be right for the equation that
// was read, every printed family must solve it (and start from Euclid's pair,
// or be the complete one), the steps must be those worked out independently,
// every count of natural and positive solutions must be the one the
// inequalities give, worked out here in 128 bits, each equation judged must
// be told of with its complete solution right, and the run must end. With
// --explicar every identity its sentences write must hold. A round of
// --treino must end with its score, every identity it writes true.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check.h"
#include "classroom/practice.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "euclid/euclid.h"
#include "euclid/solution.h"
#include "expected_texts.h"
#include "identities.h"
#include "in_memory.h"
#include "transcript.h"

namespace {

using diofantina::NumberInput;
using diofantina::NumberReader;
using diofantina::ReadStatus;
using diofantina::testing::Verdict;

struct Equation {
  std::int64_t a, b, c;
};

// Passes reads through and notes each equation read whole: the dialogue
// reads a, b and c in turn, and goes on to the next one only after a read
// that worked (a typed one that failed is asked for again).
class RecordingInput final : public NumberInput {
 public:
  explicit RecordingInput(NumberInput& in) : in_(in) {}
  ReadStatus read(int& value) override {
    const ReadStatus r = in_.read(value);
    if (r == ReadStatus::kOk) {
      current_[slot_] = value;
      slot_ = (slot_ + 1) % 3;
      if (slot_ == 0) {
        read_whole.push_back({current_[0], current_[1], current_[2]});
      }
    } else {
      ++failed_reads;
    }
    return r;
  }
  bool exhausted() override { return in_.exhausted(); }
  [[nodiscard]] bool typed() const override { return in_.typed(); }
  void drop_line() override {
    ++dropped;
    in_.drop_line();
  }
  [[nodiscard]] std::string_view failed_text() const override { return in_.failed_text(); }
  ReadStatus read_line(std::string_view& line) override { return in_.read_line(line); }

  std::vector<Equation> read_whole;
  std::size_t failed_reads = 0;
  std::size_t dropped = 0;

 private:
  NumberInput& in_;
  std::size_t slot_ = 0;
  std::array<std::int64_t, 3> current_{};
};

// Exact for the products of two int64 and their sums.
using Wide = __int128;

// Rounded down and up, for d > 0.
Wide floor_div(Wide n, Wide d) {
  const Wide q = n / d;
  return q * d > n ? q - 1 : q;
}
Wide ceil_div(Wide n, Wide d) {
  const Wide q = n / d;
  return q * d < n ? q + 1 : q;
}

// A count of --naturais against the t with X >= least and Y >= least.
void check_count(const Verdict& v, const Verdict::Count& count, Wide least) {
  using K = Verdict::Count::Kind;
  bool empty = false;
  bool has_low = false;
  bool has_high = false;
  Wide low = 0;
  Wide high = 0;
  for (const auto& [v0, vt] : {std::pair{v.x0, v.xt}, std::pair{v.y0, v.yt}}) {
    if (vt == 0) {
      empty = empty || v0 < least;
    } else if (vt > 0) {
      const Wide end = ceil_div(least - v0, vt);
      low = has_low ? std::max(low, end) : end;
      has_low = true;
    } else {
      const Wide end = floor_div(v0 - least, -Wide{vt});
      high = has_high ? std::min(high, end) : end;
      has_high = true;
    }
  }
  empty = empty || (has_low && has_high && low > high);
  if (empty) {
    check(count.kind == K::kNone);
  } else if (has_low && has_high) {
    check(count.kind == K::kBounded && count.low == low && count.high == high &&
          Wide{count.n} == high - low + 1);
  } else if (has_low) {
    check(count.kind == K::kFrom && count.low == low);
  } else if (has_high) {
    check(count.kind == K::kUpTo && count.high == high);
  } else {
    check(false);  // a family steps in X or in Y, which bounds t on one side
  }
}

void check_naturals(const Equation& e, const Verdict& v) {
  using K = Verdict::Kind;
  if (v.kind != K::kSolution && v.kind != K::kEveryPair) {
    check(!v.natural && !v.positive);
    return;
  }
  check(v.natural && v.positive);
  if (v.kind == K::kEveryPair) {
    check(v.natural->kind == Verdict::Count::Kind::kEveryPair &&
          v.positive->kind == Verdict::Count::Kind::kEveryPair && v.pairs.empty());
    return;
  }
  check_count(v, *v.natural, 0);
  check_count(v, *v.positive, 1);
  const bool listed = v.natural->kind == Verdict::Count::Kind::kBounded && v.natural->n <= 10;
  check(v.pairs.size() == (listed ? v.natural->n : 0));
  for (std::size_t i = 0; i < v.pairs.size(); ++i) {
    const Wide t = Wide{v.natural->low} + static_cast<Wide>(i);
    const auto [x, y] = v.pairs[i];
    check(x == v.x0 + v.xt * t && y == v.y0 + v.yt * t && x >= 0 && y >= 0);
    check(e.a * Wide{x} + e.b * Wide{y} == e.c);
  }
}

Verdict::Kind expected_verdict(const Equation& e, bool geral) {
  using K = Verdict::Kind;
  if (geral && e.a == 0 && e.b == 0) {
    return e.c == 0 ? K::kEveryPair : K::kNoPair;
  }
  if (!geral && e.b == 0) {
    return K::kNotPositive;
  }
  const std::int64_t g = std::gcd(e.a, e.b);
  if (e.c % g != 0) {
    return K::kNoSolution;
  }
  return !geral && (e.a <= 0 || e.b <= 0) ? K::kNotPositive : K::kSolution;
}

void check_verdict(const Equation& e, const Verdict& v, diofantina::Options options) {
  // --naturais is --geral with the counts after it.
  options.geral = options.geral || options.naturais;
  check(v.kind == expected_verdict(e, options.geral));
  if (options.naturais) {
    check_naturals(e, v);
  } else {
    check(!v.natural && !v.positive && v.pairs.empty());
  }
  if (options.passos) {
    check(v.steps == diofantina::testing::expected_steps(static_cast<int>(e.a),
                                                         static_cast<int>(e.b),
                                                         static_cast<int>(e.c), options.geral));
  }
  if (v.kind != Verdict::Kind::kSolution) {
    return;
  }
  if (options.geral) {
    // The steps of the complete family; an unknown with coefficient 0 is free.
    // The simplest form: X grows with t from the least X >= 0.
    const std::int64_t g = std::gcd(e.a, e.b);
    const std::int64_t sign = e.b < 0 ? -1 : 1;
    check(e.a == 0 ? v.xt == 1 && v.x0 == 0 && v.yt == 0
          : e.b == 0
              ? v.yt == 1 && v.y0 == 0 && v.xt == 0
              : v.xt == sign * e.b / g && v.yt == -sign * e.a / g && v.x0 >= 0 && v.x0 < v.xt);
    check(v.simple);
  } else {
    check(v.xt == e.b && v.yt == -e.a);
    // Euclid's pair times c / d, with d from its own remainder loop.
    std::int64_t s = e.a;
    std::int64_t t = e.b;
    diofantina::EuclidTable table;
    diofantina::mdcab(s, t, table);
    const std::int64_t scale = e.c / diofantina::mdc(static_cast<int>(e.a), static_cast<int>(e.b));
    check(v.x0 == scale * s && v.y0 == scale * t);
  }
  for (__int128 t = -2; t <= 2; ++t) {
    const __int128 x = v.x0 + t * v.xt;
    const __int128 y = v.y0 + t * v.yt;
    check(e.a * x + e.b * y == e.c);
  }
}

// Each equation the dialogue says it judged, with its complete solution
// checked at once: the kind, the gcd, and a family that solves it with the
// steps |b|/d and -(a/d) sign b from the least X >= 0 (or a free unknown).
class CheckedJudged final : public diofantina::VerdictObserver {
 public:
  void judged(const diofantina::Judged& judged) override {
    const int a = judged.judgement.a;
    const int b = judged.judgement.b;
    const int c = judged.judgement.c;
    equations.push_back({a, b, c});
    const diofantina::Solution& s = judged.judgement.solution;
    const std::int64_t d = std::gcd(std::int64_t{a}, std::int64_t{b});
    check(s.d == d);
    if (d == 0) {
      check(s.kind == (c == 0 ? diofantina::Solution::Kind::kEveryPair
                              : diofantina::Solution::Kind::kNoPair));
      return;
    }
    check((s.kind == diofantina::Solution::Kind::kNotDivisible) == (c % d != 0));
    if (c % d != 0) {
      return;
    }
    const diofantina::Family& f = s.family;
    check(Wide{a} * f.x0 + Wide{b} * f.y0 == c && Wide{a} * s.x + Wide{b} * s.y == c);
    const std::int64_t sign = b < 0 ? -1 : 1;
    check(a == 0   ? f.xt == 1 && f.yt == 0
          : b == 0 ? f.xt == 0 && f.yt == 1
                   : f.xt == sign * b / d && f.yt == -sign * (a / d) && f.x0 >= 0 && f.x0 < f.xt);
  }
  std::vector<Equation> equations;
};

// The output without the numbered sentences of --explicar, each checked:
// numbered 1, 2, 3, ... after a verdict, every identity in it true.
std::string without_sentences(const std::string& out) {
  std::string rest;
  int next = 1;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = std::min(out.find('\n', at), out.size() - 1) + 1;
    const std::string_view line(out.data() + at, end - at);
    if (line.starts_with(std::to_string(next) + ". ")) {
      check(diofantina::testing::identities(line.substr(line.find(' '))).false_ones == 0);
      ++next;
    } else {
      check(!(line.size() > 1 && line[0] >= '1' && line[0] <= '9' && line[1] == '.'));
      next = 1;
      rest += line;
    }
    at = end;
  }
  return rest;
}

// The exercises of a round's transcript answered right at the first try,
// by the transcript alone: the first reply to each question an exercise
// asks is "Certo" (a typed line that is no answer is not a try).
class FirstTries {
 public:
  void exercise() {
    close();
    open_ = true;
    solution_ = step_ = Reply::kNone;
    step_asked_ = false;
  }
  void line(std::string_view line) {
    using diofantina::testing::kAskSolution;
    using diofantina::testing::kAskStep;
    for (const auto& [ask, reply] : {std::pair{&kAskSolution, &solution_}, {&kAskStep, &step_}}) {
      if (!line.starts_with(*ask)) {
        continue;
      }
      step_asked_ = step_asked_ || ask == &kAskStep;
      const std::string_view said = line.substr(ask->size());
      if (*reply == Reply::kNone && !said.starts_with("Resposta invalida")) {
        *reply = said.starts_with("Certo") ? Reply::kRight : Reply::kWrong;
      }
    }
  }
  int right() {
    close();
    return right_;
  }

 private:
  enum class Reply { kNone, kRight, kWrong };
  void close() {
    if (open_ && solution_ == Reply::kRight && (!step_asked_ || step_ == Reply::kRight)) {
      ++right_;
    }
    open_ = false;
  }
  bool open_ = false;
  Reply solution_ = Reply::kNone;
  Reply step_ = Reply::kNone;
  bool step_asked_ = false;
  int right_ = 0;
};

// A round of --treino: the exercises numbered in turn, every identity its
// lines write true, and the score last: the exercises right at the first try.
void check_practice(const std::string& out, const diofantina::PracticeEnd& end, int of) {
  int posed = 0;
  FirstTries first_tries;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t line_end = std::min(out.find('\n', at), out.size() - 1) + 1;
    const std::string_view line(out.data() + at, line_end - at);
    if (line.starts_with("Exercicio ")) {
      ++posed;
      check(line.starts_with("Exercicio " + std::to_string(posed) + " de " + std::to_string(of) +
                             ": "));
      first_tries.exercise();
    } else if (!line.starts_with("Acertos: ")) {
      first_tries.line(line);
    }
    check(diofantina::testing::identities(line).false_ones == 0);
    at = line_end;
  }
  check(posed <= of);
  if (end.status == 0) {
    check(posed >= 1);
    check(out.ends_with("\nAcertos: " + std::to_string(first_tries.right()) + " de " +
                        std::to_string(posed) + "\n"));
  } else {
    check(end.status == 1);
    if (end.failure != ReadStatus::kOk) {
      diofantina::testing::StringOutput line;
      diofantina::report(line, end);
      check(line.out.starts_with("diofantina: exercicio " + std::to_string(end.exercise)) &&
            line.out.ends_with("\n"));
      check(std::all_of(line.out.begin(), line.out.end() - 1,
                        [](char ch) { return ch >= ' ' && ch <= '~'; }));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  // Byte 0: a console or not, typed or not, and the piece size of the input.
  // Byte 1: how many keys follow, each one byte (0x1B is Escape), and the
  // options (0x08 --passos, 0x10 --geral, 0x20 --naturais, 0x40
  // --explicar, 0x80 --treino, whose seed is the next 8 bytes; with 0x08
  // too, a round of given equations instead: a count byte, then a, b and c
  // of each, one signed byte each, a and b not 0). The rest is the input.
  const bool console = (data[0] & 0x80U) != 0;
  const bool typed = (data[0] & 0x40U) != 0;
  const std::size_t piece = 1 + (data[0] & 0x3FU) * 97;
  const diofantina::Options options{.passos = (data[1] & 0x08U) != 0,
                                    .geral = (data[1] & 0x10U) != 0,
                                    .naturais = (data[1] & 0x20U) != 0,
                                    .explicar = (data[1] & 0x40U) != 0};
  const bool practice = (data[1] & 0x80U) != 0;
  std::size_t n_keys = data[1] % 8;
  n_keys = std::min(n_keys, size - 2);
  std::deque<diofantina::Key> keys;
  for (std::size_t i = 0; i < n_keys; ++i) {
    keys.push_back(data[2 + i] == 0x1B ? diofantina::Key::kEscape : diofantina::Key::kOther);
  }
  std::size_t at = 2 + n_keys;
  std::uint64_t seed = 0;
  const bool given = practice && options.passos;
  std::vector<diofantina::Exercise> equations;
  if (given && at < size) {
    const int count = 1 + data[at++] % 4;
    const auto next = [&]() { return at < size ? static_cast<std::int8_t>(data[at++]) : 1; };
    const auto not_zero = [](int v) { return v == 0 ? 1 : v; };
    for (int i = 0; i < count; ++i) {
      const int a = not_zero(next());
      const int b = not_zero(next());
      equations.push_back({a, b, next()});
    }
  }
  for (int i = 0; practice && !given && i < 8 && at < size; ++i) {
    seed = seed << 8U | data[at++];
  }
  const std::string input(reinterpret_cast<const char*>(data) + at, size - at);

  NumberReader reader(diofantina::testing::from_string(input, piece),
                      typed ? NumberReader::Kind::kTyped : NumberReader::Kind::kFile);
  RecordingInput in(reader);
  diofantina::testing::StringOutput out;
  diofantina::testing::ScriptedKeys key_source(keys, console);
  if (practice) {
    if (given && !equations.empty()) {
      const diofantina::PracticeEnd end =
          diofantina::run_practice(reader, out, key_source, equations);
      check_practice(out.out, end, static_cast<int>(equations.size()));
      return 0;
    }
    const diofantina::PracticeEnd end =
        diofantina::run_practice(reader, out, key_source, seed, console);
    check_practice(out.out, end, 10);
    return 0;
  }
  CheckedJudged judged;
  const diofantina::RunEnd end = diofantina::run_dialogue(in, out, key_source, options, &judged);

  // Every equation read whole is judged, and nothing else.
  // Parsed for the counts whatever the options: without --naturais there
  // must be none.
  const auto verdicts = diofantina::testing::parse_transcript(
      options.explicar ? without_sentences(out.out) : out.out, options.passos, true);
  check(verdicts.has_value());
  check(verdicts->size() == in.read_whole.size());
  // And told of as judged, each once, in turn.
  check(judged.equations.size() == in.read_whole.size());
  for (std::size_t i = 0; i < judged.equations.size(); ++i) {
    const Equation& e = in.read_whole[i];
    const Equation& told = judged.equations[i];
    check(e.a == told.a && e.b == told.b && e.c == told.c);
  }
  for (std::size_t i = 0; i < verdicts->size(); ++i) {
    check_verdict(in.read_whole[i], (*verdicts)[i], options);
  }
  check(end.status == 0 || end.status == 1);
  // A typed value that fails is asked for again; from a file, it ends the
  // run, which says where and why on one printable line.
  if (typed) {
    check(end.failure.status == ReadStatus::kOk);
    // Each failure but the one that ends the input is dropped, once.
    check(in.failed_reads == in.dropped || in.failed_reads == in.dropped + 1);
  } else {
    check(in.dropped == 0 && in.failed_reads <= 2);  // the one, and the end
    if (end.failure.status != ReadStatus::kOk) {
      check(end.status == 1);
      check(end.failure.equation == static_cast<std::int64_t>(in.read_whole.size()) + 1);
      const std::string& prompt = end.failure.coefficient == 'a'   ? diofantina::testing::kPromptA
                                  : end.failure.coefficient == 'b' ? diofantina::testing::kPromptB
                                                                   : diofantina::testing::kPromptC;
      check(out.out.ends_with(prompt));
      diofantina::testing::StringOutput line;
      diofantina::report(line, end.failure);
      check(line.out.starts_with("diofantina: equacao ") && line.out.ends_with("\n"));
      check(std::all_of(line.out.begin(), line.out.end() - 1,
                        [](char ch) { return ch >= ' ' && ch <= '~'; }));
    }
  }
  if (console && key_source.reads > 0 && key_source.reads <= static_cast<int>(keys.size()) &&
      keys[static_cast<std::size_t>(key_source.reads) - 1] == diofantina::Key::kEscape) {
    check(end.status == 0);  // Escape ends it with success
  }
  return 0;
}
