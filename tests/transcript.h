// Reading back what the dialogue printed: one verdict per cycle, and nothing
// that is not the program's own text or a number. And, made independently of
// the program, the steps it should print after each verdict.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace diofantina::testing {

struct Verdict {
  enum class Kind { kNotPositive, kNoSolution, kSolution, kEveryPair, kNoPair };
  Kind kind;
  // For a solution: X = x0 + xt*t, Y = y0 + yt*t as printed. An unknown
  // printed as "t" alone has 0 + 1t.
  std::int64_t x0 = 0;
  std::int64_t xt = 0;
  std::int64_t y0 = 0;
  std::int64_t yt = 0;
  // Whether the family was written as simply as a textbook writes it: no
  // "0 + " before a term in t, no coefficient 1.
  bool simple = true;
  // The lines between the verdict and the prompt for the key (--passos).
  std::vector<std::string> steps;

  // --naturais: how many solutions are natural, and positive, as printed.
  struct Count {
    enum class Kind {
      kNone,
      kBounded,   // n of them, t from low to high
      kFrom,      // infinitely many, t >= low
      kUpTo,      // infinitely many, t <= high
      kEveryPair  // infinitely many: a = b = 0 = c
    };
    Kind kind = Kind::kNone;
    std::uint64_t n = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
  };
  std::optional<Count> natural;
  std::optional<Count> positive;
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;  // the natural ones listed
  // --naturais, a and b positive: the line of the c that have a natural
  // solution ("Todo c >= 8 ..."), or empty.
  std::string right_sides;
};

// The verdicts of the cycles in `out`, or nothing if `out` holds anything but
// whole cycles, and at the end the prompts of one that stopped at a read.
// A prompt may come again after a typed value that could not be read.
// Without `steps`, nothing may stand between a verdict and the prompt for
// the key but, with `naturals`, the counts of --naturais and the line of the
// right-hand sides with a natural solution, which come last.
std::optional<std::vector<Verdict>> parse_transcript(std::string_view out, bool steps = false,
                                                     bool naturals = false);

// The lines --passos should print for a, b and c, worked out here with a
// table of this test's own.
std::vector<std::string> expected_steps(int a, int b, int c, bool geral);

}  // namespace diofantina::testing
