// The verdicts that both the plain dialogue and --geral print.
#pragma once

#include <string_view>

namespace diofantina {

constexpr std::string_view kNoSolution = "\nNao possui solucao DIOFANTINA ";

}  // namespace diofantina
