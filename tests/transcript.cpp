#include "transcript.h"

#include <charconv>
#include <string_view>

namespace diofantina::testing {

namespace {

constexpr std::string_view kHead =
    "\n\ta.X + b.Y = c\t\nDIGITE O VALOR DE a\t\nDIGITE O VALOR DE b\t\nDIGITE O VALOR DE c\t";
constexpr std::string_view kNotPositive = "\nEntre com numeros positivos";
constexpr std::string_view kNoSolution = "\nNao possui solucao DIOFANTINA ";
constexpr std::string_view kContinue = "\nTecle ESC para sair ou outra tecla para continuar";

bool take(std::string_view& s, std::string_view text) {
  if (s.substr(0, text.size()) != text) {
    return false;
  }
  s.remove_prefix(text.size());
  return true;
}

// A number as the program prints it: no plus sign, no leading zero, no -0.
bool take_number(std::string_view& s, std::int64_t& n) {
  const std::size_t sign = s.substr(0, 1) == "-" ? 1 : 0;
  if (s.size() <= sign || s[sign] < '0' || s[sign] > '9' ||
      (s[sign] == '0' && (sign == 1 || (s.size() > 1 && s[1] >= '0' && s[1] <= '9')))) {
    return false;
  }
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc{}) {
    return false;
  }
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return true;
}

}  // namespace

std::optional<std::vector<Verdict>> parse_transcript(std::string_view out) {
  std::vector<Verdict> verdicts;
  while (!out.empty()) {
    Verdict v{Verdict::Kind::kSolution};
    if (!take(out, kHead)) {
      return std::nullopt;
    }
    if (take(out, kNotPositive)) {
      v.kind = Verdict::Kind::kNotPositive;
    } else if (take(out, kNoSolution)) {
      v.kind = Verdict::Kind::kNoSolution;
    } else if (!(take(out, "Solucao:\nX = ") && take_number(out, v.x0) && take(out, " + ") &&
                 take_number(out, v.b) && take(out, "t\tY = ") && take_number(out, v.y0) &&
                 take(out, " - ") && take_number(out, v.a) && take(out, "t"))) {
      return std::nullopt;
    }
    if (!take(out, kContinue)) {
      return std::nullopt;
    }
    verdicts.push_back(v);
  }
  return verdicts;
}

}  // namespace diofantina::testing
