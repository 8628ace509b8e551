// Words typed for a number, as a person types them: whole numbers in every
// form the program reads, and words that are not a number because something
// follows the digits. Shared by the batch and the terminal tests.
#pragma once

namespace diofantina::testing {

struct NumberWord {
  const char* word;
  int value;
};

// Each read as the value, for a in 3X + 5Y = 7's place: a b c = WORD 5 7.
inline constexpr NumberWord kWholeNumbers[] = {
    {"3", 3}, {"+3", 3}, {"03", 3}, {"010", 8}, {"0x1A", 26}, {"0X1a", 26}, {"-0x10", -16},
};

// Each not a number as a whole: the student meant something else.
inline constexpr const char* kNotWholeNumbers[] = {
    "1o", "08", "09", "3.5", "1e3", "3,5", "12abc", "0x1G", "7-", "0178",
};

}  // namespace diofantina::testing
