// The record of one equation judged, where the page's figure reads it in the
// program's memory: signed 64-bit words, then the texts' bytes (UTF-8), each
// in a room of its own. Its twin in JavaScript, web/page/figure/record.js,
// lists the same words and texts in the same order: a change here is a
// change there (web/test/record.test.js reads records filled here).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "answer/verdict.h"

namespace diofantina::figure_record {

// The words, in order.
enum Word : std::size_t {
  kVerdict,   // Verdict, as its position in answer/verdict.h
  kSolution,  // Solution::Kind, as its position in euclid/solution.h
  kA,
  kB,
  kC,
  kD,
  kX,  // for a family: Euclid's pair times c/d, the plain family's t = 0
  kY,
  kX0,  // for a family: X = x0 + xt*t, Y = y0 + yt*t, the simplest
  kXt,
  kY0,
  kYt,
  kNaturalsEmpty,    // 1 when no solution is natural (X >= 0 and Y >= 0)
  kNaturalsHasLow,   // 1 when the natural solutions' t has a least value,
  kNaturalsLow,      // this one
  kNaturalsHasHigh,  // 1 when it has a greatest,
  kNaturalsHigh,     // this one
  kNaturalsListed,   // 1 when --naturais lists the natural pairs
  kEquationSize,     // bytes of each text
  kFamilySize,
  kCompleteSize,
  kWords
};

// The texts, in order, after the words: those of Judged.
enum Text : std::size_t { kEquation, kFamily, kComplete, kTexts };
inline constexpr std::size_t kTextRoom = 128;  // bytes, more than any text needs

struct Record {
  std::array<std::int64_t, kWords> words;
  std::array<std::array<char, kTextRoom>, kTexts> texts;
};

// The record of `judged`.
void fill(Record& record, const Judged& judged);

}  // namespace diofantina::figure_record
