/*
 * Flattens one judged equation into 64-bit words and fixed-size text rooms. Each call assigns
 * every word, so a record can be filled again without clearing it first.
 */
#include "web/figure_record.h"

#include <algorithm>
#include <cassert>
#include <string_view>

#include "answer/naturals.h"
#include "euclid/family.h"

namespace diofantina::figure_record {

namespace {

// Bytes past the stored size keep what an earlier fill left there, so only words[size] tells where
// the text ends. A text longer than kTextRoom is cut at that byte.
void put(Record& record, Text text, Word size, std::string_view bytes) {
  const std::size_t n = std::min(bytes.size(), kTextRoom);
  std::copy_n(bytes.begin(), n, record.texts[text].begin());
  record.words[size] = static_cast<std::int64_t>(n);
}

}  // namespace

void fill(Record& record, const Judged& judged) {
  const Judgement& j = judged.judgement;
  const Solution& solution = j.solution;
  const Family& f = solution.family;
  assert(j.natural_known);  // an observer is told of equations judged with it
  const TRange& naturals = j.natural;
  auto& w = record.words;
  w[kVerdict] = static_cast<std::int64_t>(j.verdict);
  w[kSolution] = static_cast<std::int64_t>(solution.kind);
  w[kA] = j.a;
  w[kB] = j.b;
  w[kC] = j.c;
  w[kD] = solution.d;
  w[kX] = solution.x;
  w[kY] = solution.y;
  w[kX0] = f.x0;
  w[kXt] = f.xt;
  w[kY0] = f.y0;
  w[kYt] = f.yt;
  w[kNaturalsEmpty] = naturals.empty ? 1 : 0;
  w[kNaturalsHasLow] = naturals.low ? 1 : 0;
  // A missing bound is also written as 0, so the flag must be read first: X = t, Y = 2 - t has low
  // 0 with flag 1.
  w[kNaturalsLow] = naturals.low.value_or(0);
  w[kNaturalsHasHigh] = naturals.high ? 1 : 0;
  w[kNaturalsHigh] = naturals.high.value_or(0);
  w[kNaturalsListed] = j.has_family() && natural_pairs_listed(naturals) ? 1 : 0;
  put(record, kEquation, kEquationSize, judged.equation);
  put(record, kFamily, kFamilySize, judged.family);
  put(record, kComplete, kCompleteSize, judged.complete);
}

}  // namespace diofantina::figure_record
