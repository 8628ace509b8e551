// What the dialogue said of one equation, for whoever is told of it: which
// verdict it printed, and every integer solution whatever it printed.
#pragma once

#include <string_view>

#include "euclid/solution.h"

namespace diofantina {

struct Verdict {
  enum class Kind {
    kNotPositive,  // "Entre com numeros positivos": no family printed
    kNoSolution,   // "Nao possui solucao DIOFANTINA"
    kEveryPair,    // 0X + 0Y = 0 with --geral
    kNoPair,       // 0X + 0Y = c != 0 with --geral
    kFamily,       // a family printed that holds every solution
    kEveryDth,     // the plain family, stepping by b and a: every d-th solution
  };
  Kind kind = Kind::kNoSolution;
  Solution solution;  // the plain verdict's without its family
};

// One equation judged, as the dialogue tells it: its verdict and its words
// as written (dialogue/wording.h), valid during the call that tells it.
struct Judged {
  int a = 0;
  int b = 0;
  int c = 0;
  Verdict verdict;            // with its solution's family, whatever the options
  std::string_view equation;  // "3X + 5Y = 7"
  std::string_view family;    // as printed, "X = 14 + 5t\tY = -7 - 3t"; empty if none
  std::string_view complete;  // every solution, as --geral prints them; empty if none
};

}  // namespace diofantina
