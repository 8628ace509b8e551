/*
 * Parses the dialogue's printed output into verdicts, and separately works out the lines that
 * should follow them. The small readers share one string_view passed by reference: each removes
 * from its front what it recognises, so the order of calls is the grammar. parse_transcript runs
 * them cycle by cycle, bounds each cycle by the prompt for the key, and strips the optional
 * trailing blocks from the end backwards before it reads the steps. The second half builds
 * Euclid's table from its definition and formats it, with one path for positive coefficients and
 * another for any signs.
 */
#include "transcript.h"

#include <charconv>
#include <string_view>

#include "expected_texts.h"

namespace diofantina::testing {

namespace {

// Consumes text only on a full match and otherwise leaves s untouched, so callers can try one
// alternative after another. A view shorter than text simply fails to match.
bool take(std::string_view& s, std::string_view text) {
  if (s.substr(0, text.size()) != text) {
    return false;
  }
  s.remove_prefix(text.size());
  return true;
}

// A number as the program prints it: no plus sign, no leading zero, no -0.
bool take_number(std::string_view& s, std::int64_t& n) {
  // from_chars alone would accept "-0" and "007", so the form is checked first: "0" passes, while
  // "05", "-0" and "-05" do not. A value past 64 bits fails as well, and s advances only on
  // success.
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

// "nt", "t" or "-t" after the sign, as coefficient n, 1 or -1; `simple`
// turns false for a coefficient 1 written out.
bool take_step(std::string_view& s, std::int64_t& step, bool& simple) {
  // The minus is taken off before the number is read, and a second one is refused, since
  // take_number would accept "--3t" as a negative number after the first sign. On failure s may
  // already be partly consumed, so a caller with another form to try must pass a copy.
  const bool minus = take(s, "-");
  if (take(s, "t")) {
    step = minus ? -1 : 1;
    return true;
  }
  if (s.substr(0, 1) == "-" || !take_number(s, step) || !take(s, "t")) {
    return false;
  }
  simple = simple && step != 1;
  step = minus ? -step : step;
  return true;
}

// "x0 + nt", "x0 - nt", "x0 + t", "nt", "-t", "t", or "x0" alone; `simple`
// turns false for "0 + " or a coefficient 1 written out.
bool take_unknown(std::string_view& s, std::int64_t& start, std::int64_t& step, bool& simple) {
  // Tries the form without a constant on a copy. For "14 + 5t" take_step reads 14, finds no t and
  // fails; s still begins at 14 for the second attempt, and simple is unchanged because it is
  // updated only after a full match.
  std::string_view rest = s;
  start = 0;
  if (take_step(rest, step, simple)) {
    s = rest;
    return true;
  }
  if (!take_number(s, start)) {
    return false;
  }
  // Needed because the failed attempt above left the constant in step: 14 for "14 + 5t". An
  // unknown printed as a constant alone must report a step of 0.
  step = 0;
  if (s.substr(0, 1) == "\t" || s.substr(0, 1) == "\n" || s.empty()) {
    return true;
  }
  const bool minus = take(s, " - ");
  if (!minus && !take(s, " + ")) {
    return false;
  }
  simple = simple && start != 0;
  // After " + " or " - " the term may not carry a sign of its own, so "4 - -3t" is refused.
  if (s.substr(0, 1) == "-" || !take_step(s, step, simple)) {
    return false;
  }
  step = minus ? -step : step;
  return true;
}

// The fixed sentences are tried first; anything else has to be a family, X before Y. The kind is
// set to kSolution before that is known, so v means something only when the result is true.
bool take_verdict(std::string_view& out, Verdict& v) {
  using K = Verdict::Kind;
  const std::pair<std::string_view, K> lines[] = {
      {kNotPositive, K::kNotPositive},
      {kNoSolution, K::kNoSolution},
      {kEveryPair, K::kEveryPair},
      {kNoPair, K::kNoPair},
  };
  for (const auto& [line, kind] : lines) {
    if (take(out, line)) {
      v.kind = kind;
      return true;
    }
  }
  v.kind = K::kSolution;
  return take(out, kFamilyX) && take_unknown(out, v.x0, v.xt, v.simple) && take(out, kFamilyY) &&
         take_unknown(out, v.y0, v.yt, v.simple);
}

// A count as --naturais prints it.
bool take_count(std::string_view& s, Verdict::Count& count) {
  using K = Verdict::Count::Kind;
  if (take(s, kNoneCounted)) {
    count.kind = K::kNone;
    return true;
  }
  // These words open three different counts, and what follows them decides: a lower bound on t, an
  // upper bound, or nothing at all, which means every pair.
  if (take(s, kInfinitelyMany)) {
    if (take(s, ", t >= ")) {
      count.kind = K::kFrom;
      return take_number(s, count.low);
    }
    if (take(s, ", t <= ")) {
      count.kind = K::kUpTo;
      return take_number(s, count.high);
    }
    count.kind = K::kEveryPair;
    return true;
  }
  count.kind = K::kBounded;
  // A single solution is worded with one t, which becomes both ends of the range.
  if (take(s, "1 solucao, t = ")) {
    count.n = 1;
    if (!take_number(s, count.low)) {
      return false;
    }
    count.high = count.low;
    return true;
  }
  // n is unsigned, so from_chars refuses a minus sign. s[0] is read only after a successful
  // conversion, when s cannot be empty; a leading 0 is refused, and with it a count of 0, which
  // has its own wording.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), count.n);
  if (ec != std::errc{} || s[0] == '0') {
    return false;
  }
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return take(s, " solucoes, t de ") && take_number(s, count.low) && take(s, " a ") &&
         take_number(s, count.high);
}

// The lines of --naturais, all of `s`.
bool take_naturals(std::string_view s, Verdict& v) {
  // Both counts are read into locals and stored together, so v never gets one without the other.
  // The two lines are required in this order, while the list of pairs after them is optional.
  Verdict::Count natural;
  Verdict::Count positive;
  if (!take(s, "\nEm naturais (X >= 0, Y >= 0): ") || !take_count(s, natural) ||
      !take(s, "\nEm positivos (X > 0, Y > 0): ") || !take_count(s, positive)) {
    return false;
  }
  v.natural = natural;
  v.positive = positive;
  if (s.empty()) {
    return true;
  }
  if (!take(s, "\n(X, Y) = ")) {
    return false;
  }
  // At least one pair must follow the heading, and a trailing ", " fails because another "(" is
  // then required. "(0, 6), (5, 3)" adds two pairs.
  do {
    std::pair<std::int64_t, std::int64_t> pair;
    if (!take(s, "(") || !take_number(s, pair.first) || !take(s, ", ") ||
        !take_number(s, pair.second) || !take(s, ")")) {
      return false;
    }
    v.pairs.push_back(pair);
  } while (take(s, ", "));
  return s.empty();
}

}  // namespace

namespace {

// kCutShort means the output ended exactly after a prompt, the legitimate end of a run whose input
// stopped; output that breaks off inside a prompt is kNotPrompts.
enum class Asked { kAll, kCutShort, kNotPrompts };

// The heading and the three prompts, each asked again after a typed value
// that could not be read; the run may stop right after any prompt.
Asked take_prompts(std::string_view& out) {
  if (!take(out, kHeading)) {
    return Asked::kNotPrompts;
  }
  for (const std::string* prompt : {&kPromptA, &kPromptB, &kPromptC}) {
    if (!take(out, *prompt)) {
      return Asked::kNotPrompts;
    }
    while (take(out, kTypedNotANumber) || take(out, kTypedOutOfRange)) {
      if (!take(out, *prompt)) {
        return Asked::kNotPrompts;
      }
    }
    // Checked after the repeated prompts, so a run may also stop at a prompt asked again, or at
    // the last of the three.
    if (out.empty()) {
      return Asked::kCutShort;
    }
  }
  return Asked::kAll;
}

}  // namespace

std::optional<std::vector<Verdict>> parse_transcript(std::string_view out, bool steps,
                                                     bool naturals) {
  std::vector<Verdict> verdicts;
  while (!out.empty()) {
    Verdict v{};
    const Asked asked = take_prompts(out);
    // An unfinished cycle adds no verdict; those of the cycles before it are still returned.
    if (asked == Asked::kCutShort) {
      break;
    }
    if (asked == Asked::kNotPrompts || !take_verdict(out, v)) {
      return std::nullopt;
    }
    // The first prompt for the key closes this cycle. The text between the verdict and it must be
    // accounted for in full by the blocks below.
    const std::size_t end = out.find(kContinue);
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    std::string_view lines = out.substr(0, end);
    if (naturals) {
      // The blocks are removed from the end backwards, because take_naturals accepts only text it
      // can consume whole: the line of right-hand sides has to go first. Adding 1 drops the
      // newline that leads that line.
      const std::size_t coin = lines.rfind("\nTodo c >= ");
      if (coin != std::string_view::npos) {
        v.right_sides = std::string(lines.substr(coin + 1));
        lines = lines.substr(0, coin);
      }
      const std::size_t counts = lines.find("\nEm naturais (");
      if (counts != std::string_view::npos) {
        if (!take_naturals(lines.substr(counts), v)) {
          return std::nullopt;
        }
        lines = lines.substr(0, counts);
      }
    }
    if (steps) {
      // Each step starts with a newline, so text stuck directly to the verdict is not taken as
      // one. The min covers the last step, which has no newline after it.
      while (take(lines, "\n")) {
        const std::size_t eol = std::min(lines.find('\n'), lines.size());
        v.steps.emplace_back(lines.substr(0, eol));
        lines.remove_prefix(eol);
      }
    }
    // Leftover text fails the whole transcript; this is also how steps are rejected when the
    // caller did not ask for them.
    if (!lines.empty()) {
      return std::nullopt;
    }
    out.remove_prefix(end);
    if (!take(out, kContinue)) {
      return std::nullopt;
    }
    verdicts.push_back(std::move(v));
  }
  return verdicts;
}

// ---- The steps, worked out independently -----------------------------

namespace {

// Wide enough: entries of the table are at most 2^31, and its products and
// k*x at most 2^62.
using Int = std::int64_t;

std::string str(Int n) {
  return std::to_string(n);
}

// A factor or a term after an operator: negative ones in parentheses.
std::string op(Int n) {
  return n < 0 ? "(" + str(n) + ")" : str(n);
}

// Holds r = a*s + b*t. The q of the first two rows is a placeholder, printed as an empty field.
struct Row {
  Int r, q, s, t;
};

// Euclid's extended table for a, b >= 0, not both 0, as its rows are defined.
std::vector<Row> euclid_rows(Int a, Int b) {
  // The starting rows satisfy a = a*1 + b*0 and b = a*0 + b*1, and subtracting q times one row
  // from the other keeps the equation. The loop ends at remainder 0, so the row before last holds
  // the gcd and its factors. With b = 0 it does not run, and row 0 is the answer. For 3 and 5 the
  // remainders are 3, 5, 3, 2, 1, 0 and the answer row is 1, 2, -1.
  std::vector<Row> rows = {{a, 0, 1, 0}, {b, 0, 0, 1}};
  while (rows.back().r != 0) {
    const Row& p = rows[rows.size() - 2];
    const Row& l = rows.back();
    const Int q = p.r / l.r;
    rows.push_back({p.r % l.r, q, p.s - q * l.s, p.t - q * l.t});
  }
  return rows;
}

void add_table(std::vector<std::string>& lines, Int a, Int b, const std::vector<Row>& rows) {
  lines.push_back("Euclides estendido, em cada linha r = " + str(a) + "*u + " + str(b) + "*v:");
  lines.emplace_back("linha\tr\tq\tu\tv");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& row = rows[k];
    lines.push_back(std::to_string(k) + "\t" + str(row.r) + "\t" + (k >= 2 ? str(row.q) : "") +
                    "\t" + str(row.s) + "\t" + str(row.t) +
                    (k + 2 == rows.size() ? "\t<- mdc" : ""));
  }
}

void add_divides(std::vector<std::string>& lines, Int c, Int d) {
  // The remainder of the division taught in school: c = q*d + r, 0 <= r < d.
  Int r = c % d;
  // C++ gives the remainder the sign of c: -7 % 2 is -1, and adding d makes it 1. d must be
  // positive.
  r += r < 0 ? d : 0;
  lines.push_back("Resto de " + str(c) + " por " + str(d) + ": " + str(r) + ", entao d = " +
                  str(d) + (r == 0 ? " divide c = " : " nao divide c = ") + str(c));
}

void add_particular(std::vector<std::string>& lines, Int a, Int b, Int c, Int d, Int x, Int y) {
  // Exact only when d divides c, which both callers check first. x and y must already carry the
  // signs that fit a and b, because they are printed beside them.
  const Int k = c / d;
  lines.push_back(str(a) + "*" + op(x) + " + " + op(b) + "*" + op(y) + " = " + str(d));
  lines.push_back("k = " + str(c) + " / " + op(d) + " = " + str(k));
  lines.push_back("X0 = " + str(k) + "*" + op(x) + " = " + str(k * x));
  lines.push_back("Y0 = " + str(k) + "*" + op(y) + " = " + str(k * y));
}

// At least one of the two must be zero or negative; the last branch blames b without testing it.
std::string not_positive(Int a, Int b) {
  if (a <= 0 && b <= 0) {
    return "a = " + str(a) + " e b = " + str(b) + " nao sao positivos";
  }
  return a <= 0 ? "a = " + str(a) + " nao e positivo" : "b = " + str(b) + " nao e positivo";
}

std::vector<std::string> plain_steps(Int a, Int b, Int c) {
  std::vector<std::string> lines;
  // Comes first because a = b = 0 would otherwise reach a division by d = 0 further down.
  if (b == 0) {
    lines.push_back(not_positive(a, b));
    return lines;
  }
  if (a > 0 && b > 0) {
    const std::vector<Row> rows = euclid_rows(a, b);
    const Row& answer = rows[rows.size() - 2];
    // The table is shown only if it leads to a solution. For 4, 6 and 7 the gcd 2 does not divide
    // 7, so control falls through to the plain list of remainders.
    if (c % answer.r == 0) {
      add_table(lines, a, b, rows);
      add_particular(lines, a, b, c, answer.r, answer.s, answer.t);
      return lines;
    }
  }
  // The remainders of |a| and |b|, each below its divisor; with a sign
  // among a and b the line names both pairs.
  const Int abs_a = a < 0 ? -a : a;
  const Int abs_b = b < 0 ? -b : b;
  std::vector<Int> terms = {abs_a, abs_b};
  while (terms.back() != 0) {
    terms.push_back(terms[terms.size() - 2] % terms.back());
  }
  std::string seq = "Restos de mdc(" + str(a) + ", " + str(b) + ")";
  if (a < 0 || b < 0) {
    seq += " = mdc(" + str(abs_a) + ", " + str(abs_b) + ")";
  }
  seq += ":";
  for (std::size_t k = 0; k < terms.size(); ++k) {
    seq += (k == 0 ? " " : ", ") + str(terms[k]);
  }
  lines.push_back(seq);
  const Int d = terms[terms.size() - 2];
  lines.push_back("d = " + str(d) + ", o ultimo resto nao nulo");
  add_divides(lines, c, d);
  // Positive coefficients with a divisible c have returned above, so at least one of a and b is
  // not positive here, as not_positive requires.
  if (c % d == 0) {
    lines.push_back(not_positive(a, b));
  }
  return lines;
}

std::vector<std::string> general_steps(Int a, Int b, Int c) {
  std::vector<std::string> lines;
  // Has to precede the table: both starting remainders would be 0, and c % d would divide by zero.
  if (a == 0 && b == 0) {
    lines.push_back(c == 0 ? "a = b = 0, entao a*X + b*Y = 0 = c para todo X e Y"
                           : "a = b = 0, entao a*X + b*Y = 0 para todo X e Y, e c = " + str(c) +
                                 " nao e 0");
    return lines;
  }
  const Int abs_a = a < 0 ? -a : a;
  const Int abs_b = b < 0 ? -b : b;
  const std::vector<Row> rows = euclid_rows(abs_a, abs_b);
  const Row& answer = rows[rows.size() - 2];
  const Int d = answer.r;
  // Unlike in plain_steps, the table is printed before divisibility is tested, so it appears even
  // when there is no solution.
  add_table(lines, abs_a, abs_b, rows);
  if (c % d != 0) {
    add_divides(lines, c, d);
    return lines;
  }
  // The table solves |a|*u + |b|*v = d, and flipping the factor of a negative coefficient keeps
  // the products. For -4 and 6 it gives u = -1, v = 1, and x = 1 satisfies -4*1 + 6*1 = 2.
  if (a < 0) {
    lines.push_back("a < 0, entao x = -u = " + str(-answer.s));
  }
  if (b < 0) {
    lines.push_back("b < 0, entao y = -v = " + str(-answer.t));
  }
  const Int x = (c / d) * (a < 0 ? -answer.s : answer.s);
  const Int y = (c / d) * (b < 0 ? -answer.t : answer.t);
  add_particular(lines, a, b, c, d, a < 0 ? -answer.s : answer.s, b < 0 ? -answer.t : answer.t);
  // With a zero coefficient the other unknown is fixed and nothing is reduced; for b = 0 the step
  // m below would be 0 and could not divide.
  if (a == 0) {
    lines.emplace_back("a = 0, entao X e livre: X = t");
  } else if (b == 0) {
    lines.emplace_back("b = 0, entao Y e livre: Y = t");
  } else {
    lines.push_back("b/d = " + str(b) + " / " + str(d) + " = " + str(b / d));
    lines.push_back("a/d = " + str(a) + " / " + str(d) + " = " + str(a / d));
    // t counted so that X grows: steps |b|/d and -(a/d)*sign(b); then X0
    // brought down by whole steps to the least X >= 0.
    const Int m = (b < 0 ? -b : b) / d;
    const Int n = b < 0 ? a / d : -(a / d);
    if (b < 0) {
      lines.push_back("b < 0, entao t conta ao contrario, para X crescer com t: passo de X " +
                      str(m) + ", de Y " + str(n));
    }
    // Division truncates towards zero, so negative x is rounded by hand. For 5, -11 and 29, x =
    // -58 and m = 11 give q = -(68 / 11) = -6, hence X0 = -58 + 6*11 = 8. q is 0 exactly when 0 <=
    // x < m.
    const Int q = x >= 0 ? x / m : -((-x + m - 1) / m);  // rounded down
    if (q == 0) {
      lines.push_back("X0 = " + str(x) + ", ja o menor X >= 0");
    } else {
      const Int abs_q = q < 0 ? -q : q;
      const Int abs_n = n < 0 ? -n : n;
      lines.push_back("X0 = " + str(x) + (q > 0 ? " - " : " + ") + str(abs_q) + "*" + str(m) +
                      " = " + str(x - q * m) + ", o menor X >= 0");
      // Y moves by the same q steps as X, so the pair still solves the equation. The operator
      // shows the sign of -q*n, and the factors are printed without signs: with q = -6, n = 5 and
      // y = -29 the line reads -29 + 6*5 = 1.
      lines.push_back("Y0 = " + str(y) + (-q * n < 0 ? " - " : " + ") + str(abs_q) + "*" +
                      str(abs_n) + " = " + str(y - q * n));
    }
  }
  return lines;
}

}  // namespace

// The arguments widen to 64 bits in this call, before either path negates them, so INT_MIN has an
// absolute value there.
std::vector<std::string> expected_steps(int a, int b, int c, bool geral) {
  return geral ? general_steps(a, b, c) : plain_steps(a, b, c);
}

}  // namespace diofantina::testing
