#include "dialogue/number_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace diofantina {
namespace {

// A reader over a string handed out `chunk` bytes at a time, so that every
// number is also cut at every possible place.
struct StringReader {
  StringReader(std::string text, std::size_t chunk)
      : data(std::move(text)), reader([this, chunk](char* buf, std::size_t size) {
          ++refills;
          const std::size_t n = std::min({chunk, size, data.size() - pos});
          std::copy_n(data.data() + pos, n, buf);
          pos += n;
          return n;
        }) {}
  std::string data;
  std::size_t pos = 0;
  int refills = 0;
  NumberReader reader;
};

struct SyntaxCase {
  const char* input;
  std::vector<int> values;  // read in order
  ReadStatus then;          // the read after them
  const char* shown = "";   // the failed read's bytes
};

const SyntaxCase kSyntax[] = {
    {"3 5 7", {3, 5, 7}, ReadStatus::kEnd},
    {" \t\n\v\f\r42\n", {42}, ReadStatus::kEnd},
    {"+5 -5", {5, -5}, ReadStatus::kEnd},
    {"010", {8}, ReadStatus::kEnd},
    {"0x1A 0X1a 0xff", {26, 26, 255}, ReadStatus::kEnd},
    {"-0x10 +0x10", {-16, 16}, ReadStatus::kEnd},
    {"0", {0}, ReadStatus::kEnd},
    {"-0", {0}, ReadStatus::kEnd},
    {"3\r\n5\r\n", {3, 5}, ReadStatus::kEnd},
    // A number is a whole word: anything right after its digits makes the
    // word no number at all.
    {"09", {}, ReadStatus::kInvalid, "09"},
    {"08", {}, ReadStatus::kInvalid, "08"},
    {"08x", {}, ReadStatus::kInvalid, "08x"},
    {"0178", {}, ReadStatus::kInvalid, "0178"},
    {"0;", {}, ReadStatus::kInvalid, "0;"},
    {"5-3", {}, ReadStatus::kInvalid, "5-3"},
    {"7-", {}, ReadStatus::kInvalid, "7-"},
    {"12abc", {}, ReadStatus::kInvalid, "12abc"},
    {"1o", {}, ReadStatus::kInvalid, "1o"},
    {"3.5", {}, ReadStatus::kInvalid, "3.5"},
    {"1e3", {}, ReadStatus::kInvalid, "1e3"},
    {"3,5", {}, ReadStatus::kInvalid, "3,5"},
    {"0x1G", {}, ReadStatus::kInvalid, "0x1G"},
    {"-0x10h", {}, ReadStatus::kInvalid, "-0x10h"},
    {"3 5 1o 7", {3, 5}, ReadStatus::kInvalid, "1o"},
    {"99999999999x", {}, ReadStatus::kInvalid, "99999999999x"},
    {"12\x80", {}, ReadStatus::kInvalid, "12\x80"},
    {"00000000000000000000000000000017", {15}, ReadStatus::kEnd},
    {"0x0000000000000000000000000000001", {1}, ReadStatus::kEnd},
    {"2147483647 -2147483648", {INT_MAX, INT_MIN}, ReadStatus::kEnd},
    {"0x7fffffff -0x80000000 017777777777", {INT_MAX, INT_MIN, INT_MAX}, ReadStatus::kEnd},
    {"-020000000000", {INT_MIN}, ReadStatus::kEnd},
    // Out of the 32-bit range: refused, never wrapped.
    {"2147483648", {}, ReadStatus::kOutOfRange, "2147483648"},
    {"-2147483649", {}, ReadStatus::kOutOfRange, "-2147483649"},
    {"0x80000000", {}, ReadStatus::kOutOfRange, "0x80000000"},
    {"4294967296", {}, ReadStatus::kOutOfRange, "4294967296"},
    {"99999999999", {}, ReadStatus::kOutOfRange, "99999999999"},
    {"0xFFFFFFFFFFFFFFFFFFFFFFFF", {}, ReadStatus::kOutOfRange, "0xFFFFFFFFFFFFFFFFFFFFFFFF"},
    {"020000000000", {}, ReadStatus::kOutOfRange, "020000000000"},
    // Not numbers.
    {"", {}, ReadStatus::kEnd},
    {" \n\t ", {}, ReadStatus::kEnd},
    {"a", {}, ReadStatus::kInvalid, "a"},
    {"+", {}, ReadStatus::kInvalid, "+"},
    {"-", {}, ReadStatus::kInvalid, "-"},
    {"- 5", {}, ReadStatus::kInvalid, "-"},
    {"+-5", {}, ReadStatus::kInvalid, "+-5"},
    {"0x", {}, ReadStatus::kInvalid, "0x"},
    {"0xg", {}, ReadStatus::kInvalid, "0xg"},
    {"0x 5", {}, ReadStatus::kInvalid, "0x"},
    {"1 x 2", {1}, ReadStatus::kInvalid, "x"},
};

class NumberSyntax : public testing::TestWithParam<std::size_t> {};

TEST_P(NumberSyntax, ReadsEachCaseInPiecesOfAnySize) {
  for (const auto& c : kSyntax) {
    StringReader s(c.input, GetParam());
    for (const int expected : c.values) {
      int value = -12345;
      ASSERT_EQ(s.reader.read(value), ReadStatus::kOk) << '"' << c.input << '"';
      EXPECT_EQ(value, expected) << '"' << c.input << '"';
    }
    int value = -12345;
    EXPECT_EQ(s.reader.read(value), c.then) << '"' << c.input << '"';
    EXPECT_EQ(value, -12345) << "a failed read changed the value, input \"" << c.input << '"';
    if (c.then != ReadStatus::kEnd) {
      // The whole word, wherever the pieces of the input were cut.
      EXPECT_EQ(s.reader.failed_text(), c.shown) << '"' << c.input << '"';
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chunks, NumberSyntax, testing::Values(1, 2, 3, 7, 8, 9, 16, 65536));

TEST(NumberReader, FailureIsStickyAndConsumesNothingMore) {
  StringReader s("x 5 6", 65536);
  int v = 1;
  EXPECT_EQ(s.reader.read(v), ReadStatus::kInvalid);
  EXPECT_EQ(s.reader.read(v), ReadStatus::kInvalid);
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(s.reader.exhausted());

  StringReader e("7", 65536);
  EXPECT_EQ(e.reader.read(v), ReadStatus::kOk);
  EXPECT_EQ(e.reader.read(v), ReadStatus::kEnd);
  EXPECT_EQ(e.reader.read(v), ReadStatus::kEnd);
  EXPECT_EQ(v, 7);
}

TEST(NumberReader, DroppingTheLineClearsAFailureAndWaitsForNothing) {
  // Typed lines arrive one per piece: what is dropped ends at the line break,
  // or with the piece, and no more is asked for.
  struct Case {
    std::vector<std::string> pieces;
    ReadStatus failure;
    int next;  // the value read after the line is dropped
    int refills;
  };
  const Case cases[] = {
      {{"x 5 6\n", "7\n"}, ReadStatus::kInvalid, 7, 2},
      {{"4 x 9\n7 8\n"}, ReadStatus::kInvalid, 7, 1},  // a paste of two lines
      {{"99999999999 1\n", "2\n"}, ReadStatus::kOutOfRange, 2, 2},
      {{"x", "7\n"}, ReadStatus::kInvalid, 7, 2},  // a line sent with no line break
  };
  for (const auto& c : cases) {
    std::size_t next = 0;
    int refills = 0;
    NumberReader reader(
        [&](char* buf, std::size_t size) -> std::ptrdiff_t {
          ++refills;
          if (next == c.pieces.size()) {
            return 0;
          }
          return static_cast<std::ptrdiff_t>(c.pieces[next++].copy(buf, size));
        },
        NumberReader::Kind::kTyped);
    int v = 0;
    while (reader.read(v) == ReadStatus::kOk) {
    }
    EXPECT_EQ(reader.read(v), c.failure) << c.pieces[0];
    const int before = refills;
    reader.drop_line();
    EXPECT_EQ(refills, before) << c.pieces[0];
    ASSERT_EQ(reader.read(v), ReadStatus::kOk) << c.pieces[0];
    EXPECT_EQ(v, c.next);
    EXPECT_EQ(refills, c.refills) << c.pieces[0];
  }
  // The end of the input and a read error are not dropped.
  StringReader ended("", 65536);
  int v = 0;
  EXPECT_EQ(ended.reader.read(v), ReadStatus::kEnd);
  ended.reader.drop_line();
  EXPECT_EQ(ended.reader.read(v), ReadStatus::kEnd);
}

TEST(NumberReader, ReadErrorIsAFailureNotTheEnd) {
  // The source gives the text, then fails: whether the error comes before a
  // number, in the blanks after one, or cuts a number short.
  struct Case {
    const char* text;
    std::vector<int> numbers;
  };
  const Case cases[] = {{"", {}}, {"12 ", {12}}, {"12 3", {12}}};
  for (const auto& c : cases) {
    int calls = 0;
    NumberReader reader([&calls, &c](char* buf, std::size_t size) -> std::ptrdiff_t {
      if (calls++ > 0 || c.text[0] == '\0') {
        return -1;
      }
      const std::size_t n = std::min(size, std::string_view(c.text).size());
      std::copy_n(c.text, n, buf);
      return static_cast<std::ptrdiff_t>(n);
    });
    int v = 0;
    for (const int expected : c.numbers) {
      ASSERT_EQ(reader.read(v), ReadStatus::kOk) << c.text;
      EXPECT_EQ(v, expected) << c.text;
    }
    EXPECT_EQ(reader.read(v), ReadStatus::kError) << c.text;
    EXPECT_TRUE(reader.exhausted()) << c.text;
    EXPECT_EQ(reader.read(v), ReadStatus::kError) << c.text;
    EXPECT_EQ(calls, c.text[0] == '\0' ? 1 : 2) << "asked again after the error: " << c.text;
  }
}

TEST(NumberReader, EndOfInputIsNotAskedForAgain) {
  // A terminal gives end of file once for Ctrl+D; asking again would wait.
  StringReader s("1", 1);
  int v = 0;
  EXPECT_EQ(s.reader.read(v), ReadStatus::kOk);
  const int refills = s.refills;
  EXPECT_EQ(s.reader.read(v), ReadStatus::kEnd);
  EXPECT_TRUE(s.reader.exhausted());
  EXPECT_EQ(s.refills, refills);
}

TEST(NumberReader, ExhaustedSkipsOnlyBlanks) {
  StringReader blanks("4 \n\t \n", 2);
  int v = 0;
  ASSERT_EQ(blanks.reader.read(v), ReadStatus::kOk);
  EXPECT_TRUE(blanks.reader.exhausted());

  StringReader more("4 \n 5", 2);
  ASSERT_EQ(more.reader.read(v), ReadStatus::kOk);
  EXPECT_FALSE(more.reader.exhausted());
  ASSERT_EQ(more.reader.read(v), ReadStatus::kOk);
  EXPECT_EQ(v, 5);

  StringReader junk("4 ?", 2);
  ASSERT_EQ(junk.reader.read(v), ReadStatus::kOk);
  EXPECT_FALSE(junk.reader.exhausted());  // the next read must fail on it
}

TEST(NumberReader, RefillsOnlyWhenTheBufferIsUsedUp) {
  // Numbers already buffered are read without asking the source again.
  StringReader s("1 2 3 4 5 6", 65536);
  int v = 0;
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(s.reader.read(v), ReadStatus::kOk);
  }
  EXPECT_EQ(s.refills, 2);  // the last number ran to the end of the buffer
}

TEST(NumberReader, VeryLongNumbersNeedNoBuffer) {
  const std::string zeros(200000, '0');
  StringReader s(zeros + "12 " + zeros + " " + zeros + "x", 4096);
  int v = 0;
  EXPECT_EQ(s.reader.read(v), ReadStatus::kOk);
  EXPECT_EQ(v, 10);  // octal
  EXPECT_EQ(s.reader.read(v), ReadStatus::kOk);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(s.reader.read(v), ReadStatus::kInvalid);
  // Its first bytes, and a sign that more were left out.
  EXPECT_EQ(s.reader.failed_text(), zeros.substr(0, NumberInput::kShownBytes + 1));

  StringReader big("1" + zeros, 4096);
  EXPECT_EQ(big.reader.read(v), ReadStatus::kOutOfRange);
  // Its first bytes, and a sign that more were left out.
  EXPECT_EQ(big.reader.failed_text(), "1" + zeros.substr(0, NumberInput::kShownBytes));
}

// Digit runs of every length, ended by each byte next to the digits in the
// code table and by bytes above 0x7F, and with the following number read
// after it.
TEST(NumberReader, DigitRunsOfEveryLengthEndWhereTheyShould) {
  const std::string digits = "21474836489";  // ten digits fit, eleven do not
  const char ends[] = {' ', '/', ':', 'a', '\0', '\x7f', '\x80', '\xb9', '\xff'};
  for (std::size_t len = 1; len <= digits.size(); ++len) {
    for (const char end : ends) {
      for (const char* sign : {"", "-"}) {
        const std::string number = std::string(sign) + digits.substr(0, len);
        StringReader in(number + end + " 12345678 1", 65536);
        int v = 0;
        const long long expected = std::stoll(number);
        const bool fits = expected >= INT_MIN && expected <= INT_MAX;
        const std::string what = number + " then byte " + std::to_string(end & 0xFF);
        if (end != ' ') {
          // A word with the byte in it is no number, whatever its digits.
          EXPECT_EQ(in.reader.read(v), ReadStatus::kInvalid) << what;
          EXPECT_EQ(in.reader.failed_text(), number + end) << what;
          continue;
        }
        ASSERT_EQ(in.reader.read(v), fits ? ReadStatus::kOk : ReadStatus::kOutOfRange) << what;
        if (!fits) {
          continue;
        }
        EXPECT_EQ(v, expected) << what;
        ASSERT_EQ(in.reader.read(v), ReadStatus::kOk) << what;
        EXPECT_EQ(v, 12345678) << what;
      }
    }
  }
}

// ---- A line, for an answer ---------------------------------------------------

// Each line's words, read in pieces of each size: a line ends at \n, \r or
// \r\n; blank lines are skipped; blanks around the words are not kept.
TEST(NumberReader, ALineEndsAtEachLineEndAndKeepsItsWords) {
  const std::string limit(NumberInput::kLineBytes, 'x');
  const std::string wide = "19" + std::string(NumberInput::kLineBytes - 4, ' ') + "-9";
  const std::string blanks(4000, ' ');
  const struct {
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"\r\n\n\r \t\r\n  a b \r\n\r\r", {"a b"}},
      {blanks + "19 -9" + blanks + "\n" + blanks + "\r", {"19 -9"}},
      {"\t" + limit + "\t\r" + wide + blanks + "\n", {limit, wide}},
  };
  for (const std::size_t chunk : {1, 2, 3, 255, 256, 257, 65536}) {
    for (const auto& c : cases) {
      StringReader s(c.input, chunk);
      for (const std::string& expected : c.lines) {
        std::string_view line;
        ASSERT_EQ(s.reader.read_line(line), ReadStatus::kOk) << chunk << ": " << expected;
        EXPECT_EQ(line, expected) << chunk;
      }
      std::string_view line;
      EXPECT_EQ(s.reader.read_line(line), ReadStatus::kEnd) << chunk << ": " << c.input;
    }
  }
}

// More than kLineBytes from the first word to the last is refused, its
// first bytes shown; dropping it leaves the next line, also when it came
// in the same piece.
TEST(NumberReader, ALineTooLongIsRefusedWholeAndTheNextOneKept) {
  const std::string long_word(NumberInput::kLineBytes + 1, 'x');
  const std::string spread = "19" + std::string(NumberInput::kLineBytes - 3, ' ') + "-9";
  const std::string two_words = long_word + " x";
  for (const std::string& refused : {long_word, spread, two_words}) {
    for (const std::size_t chunk : {1, 7, 65536}) {
      StringReader s("  " + refused + "\r\n19 -9\n", chunk);
      std::string_view line;
      ASSERT_EQ(s.reader.read_line(line), ReadStatus::kInvalid) << chunk;
      EXPECT_EQ(s.reader.failed_text(), refused.substr(0, NumberInput::kShownBytes + 1));
      EXPECT_EQ(s.reader.read_line(line), ReadStatus::kInvalid);  // until dropped
      s.reader.drop_line();
      ASSERT_EQ(s.reader.read_line(line), ReadStatus::kOk) << chunk;
      EXPECT_EQ(line, "19 -9");
    }
  }
}

// ---- A whole word, in 64 bits ----------------------------------------------------

TEST(WholeNumber, ReadsAWordInTheNumberSyntaxIn64Bits) {
  using Kind = WholeNumber::Kind;
  constexpr std::int64_t kMax = INT64_MAX;
  constexpr std::int64_t kMin = INT64_MIN;
  const struct {
    const char* word;
    Kind kind;
    std::int64_t value;
  } cases[] = {
      {"0", Kind::kNumber, 0},
      {"-0", Kind::kNumber, 0},
      {"+5", Kind::kNumber, 5},
      {"010", Kind::kNumber, 8},
      {"00", Kind::kNumber, 0},
      {"0x1A", Kind::kNumber, 26},
      {"-0X1a", Kind::kNumber, -26},
      {"2300000019", Kind::kNumber, 2300000019},
      {"9223372036854775807", Kind::kNumber, kMax},
      {"-9223372036854775808", Kind::kNumber, kMin},
      {"0x7FFFFFFFFFFFFFFF", Kind::kNumber, kMax},
      {"-0x8000000000000000", Kind::kNumber, kMin},
      {"0777777777777777777777", Kind::kNumber, kMax},
      {"00000000000000000000000000000017", Kind::kNumber, 15},
      {"9223372036854775808", Kind::kOutOfRange, 0},
      {"-9223372036854775809", Kind::kOutOfRange, 0},
      {"0x8000000000000000", Kind::kOutOfRange, 0},
      {"01000000000000000000000", Kind::kOutOfRange, 0},
      {"99999999999999999999", Kind::kOutOfRange, 0},
      {"0xFFFFFFFFFFFFFFFFFFFFFFFF", Kind::kOutOfRange, 0},
      {"", Kind::kNotANumber, 0},
      {"+", Kind::kNotANumber, 0},
      {"-", Kind::kNotANumber, 0},
      {"0x", Kind::kNotANumber, 0},
      {"-0x", Kind::kNotANumber, 0},
      {"08", Kind::kNotANumber, 0},
      {"1o", Kind::kNotANumber, 0},
      {"3.5", Kind::kNotANumber, 0},
      {"0x1G", Kind::kNotANumber, 0},
      {"+-5", Kind::kNotANumber, 0},
      {"--5", Kind::kNotANumber, 0},
      {"0x-5", Kind::kNotANumber, 0},
      {"0x+5", Kind::kNotANumber, 0},
      {"99999999999999999999x", Kind::kNotANumber, 0},
      {" 5", Kind::kNotANumber, 0},
  };
  for (const auto& c : cases) {
    const WholeNumber n = whole_number(c.word, kAnswerSyntax);
    EXPECT_EQ(n.kind, c.kind) << '"' << c.word << '"';
    EXPECT_EQ(n.value, c.value) << '"' << c.word << '"';
  }
  // The range and the bases are the syntax's: the coefficients' 32 bits,
  // and decimal alone.
  constexpr WordSyntax kDecimal{-1000, 1000, false};
  const struct {
    const char* word;
    WordSyntax syntax;
    Kind kind;
    std::int64_t value;
  } syntaxes[] = {
      {"2147483647", kCoefficientSyntax, Kind::kNumber, 2147483647},
      {"-2147483648", kCoefficientSyntax, Kind::kNumber, -2147483648},
      {"-0x80000000", kCoefficientSyntax, Kind::kNumber, -2147483648},
      {"2147483648", kCoefficientSyntax, Kind::kOutOfRange, 0},
      {"-2147483649", kCoefficientSyntax, Kind::kOutOfRange, 0},
      {"0x80000000", kCoefficientSyntax, Kind::kOutOfRange, 0},
      {"020000000000", kCoefficientSyntax, Kind::kOutOfRange, 0},
      {"010", kDecimal, Kind::kNumber, 10},
      {"-0999", kDecimal, Kind::kNumber, -999},
      {"1001", kDecimal, Kind::kOutOfRange, 0},
      {"-1001", kDecimal, Kind::kOutOfRange, 0},
      {"0x1A", kDecimal, Kind::kNotANumber, 0},
      {"1000x", kDecimal, Kind::kNotANumber, 0},
  };
  for (const auto& c : syntaxes) {
    const WholeNumber n = whole_number(c.word, c.syntax);
    EXPECT_EQ(n.kind, c.kind) << '"' << c.word << '"';
    EXPECT_EQ(n.value, c.value) << '"' << c.word << '"';
  }
  // A word the dialogue reads as a number, or refuses as none, is the same here.
  for (const auto& c : kSyntax) {
    const std::string_view word = c.input;
    if (word.empty() || word.find_first_of(" \t\n\v\f\r") != std::string_view::npos) {
      continue;
    }
    const WholeNumber n = whole_number(word, kCoefficientSyntax);
    if (c.values.size() == 1) {
      EXPECT_EQ(n.kind, Kind::kNumber) << word;
      EXPECT_EQ(n.value, c.values[0]) << word;
    } else if (c.then == ReadStatus::kInvalid) {
      EXPECT_EQ(n.kind, Kind::kNotANumber) << word;
    } else if (c.then == ReadStatus::kOutOfRange) {
      EXPECT_EQ(n.kind, Kind::kOutOfRange) << word;
    }
  }
}

}  // namespace
}  // namespace diofantina
