// The reader of --treino's answers against a model of the forms it takes:
// an answer drawn from the input is written in one of the ways a student or
// a book writes it, and must read back as itself; any other line must read
// as nothing or as an answer that, written plainly, reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "classroom/answer_forms.h"

namespace {

using diofantina::TypedAnswer;
using Kind = TypedAnswer::Kind;

// The input, taken a little at a time; zeros once it is used up.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  bool coin() { return (next() & 1U) != 0; }
  std::int64_t value() {
    // Small numbers mostly, and now and then the ends of 64 bits.
    const std::uint8_t how = next() % 8;
    if (how == 0) {
      return INT64_MIN;
    }
    if (how == 1) {
      return INT64_MAX;
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < (how == 2 ? 8 : 1); ++i) {
      bits = bits << 8U | next();
    }
    return coin() ? static_cast<std::int64_t>(bits) : -static_cast<std::int64_t>(bits & 0xFFU);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::string blanks(Bytes& in) {
  const std::size_t n = in.next() % 3;
  std::string blank(n, in.coin() ? ' ' : '\t');
  return blank;
}

// A minus sign as typed or as typeset.
std::string minus(Bytes& in) {
  switch (in.next() % 3) {
    case 0:
      return "-";
    case 1:
      return "\xE2\x88\x92";
    default:
      return "\xE2\x80\x93";
  }
}

// |n| in decimal, with leading zeros now and then.
std::string digits(std::uint64_t n, Bytes& in) {
  return std::string(in.next() % 4 == 0 ? 1 : 0, '0') + std::to_string(n);
}

std::uint64_t magnitude(std::int64_t n) {
  return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// n alone, its sign against it.
std::string number(std::int64_t n, Bytes& in) {
  return (n < 0 ? minus(in) : std::string(in.next() % 8 == 0 ? "+" : "")) +
         digits(magnitude(n), in);
}

// v0 + vt*p in one of the orders and spellings a student uses.
std::string linear(std::int64_t v0, std::int64_t vt, char p, Bytes& in) {
  if (p == 0) {
    return number(v0, in);
  }
  const std::uint64_t m = magnitude(vt);
  const std::string coefficient =
      (m == 1 && in.coin() ? "" : digits(m, in) + (in.coin() ? "*" : "")) + std::string(1, p);
  const bool constant = v0 != 0 || in.coin();
  if (in.coin() || !constant) {
    // The term in p first.
    std::string s = (vt < 0 ? minus(in) : "") + coefficient;
    if (constant) {
      s += blanks(in) + (v0 < 0 ? minus(in) : "+") + blanks(in) + digits(magnitude(v0), in);
    }
    return s;
  }
  return number(v0, in) + blanks(in) + (vt < 0 ? minus(in) : "+") + blanks(in) + coefficient;
}

// An answer drawn from the input, and a line that writes it.
void model(Bytes& in) {
  const bool family = in.coin();
  constexpr std::string_view kParameters = "tknm";
  const char parameter = family ? kParameters[in.next() % kParameters.size()] : '\0';
  const std::int64_t x0 = in.value();
  const std::int64_t y0 = in.value();
  const std::int64_t xt = family ? in.value() : 0;
  const std::int64_t yt = family ? in.value() : 0;
  const std::string x = linear(x0, xt, parameter, in);
  const std::string y = linear(y0, yt, parameter, in);
  std::string line = blanks(in);
  const std::string separators[] = {",", ";", ", ", " ; "};
  const std::string separator = separators[in.next() % 4];
  switch (in.next() % 4) {
    case 0: {  // named, either first
      const bool upper = in.coin();
      const std::string nx = std::string(1, upper ? 'X' : 'x') + blanks(in) + "=" + blanks(in);
      const std::string ny = std::string(1, upper ? 'Y' : 'y') + blanks(in) + "=" + blanks(in);
      const std::string between = in.coin() ? separator + blanks(in) : " ";
      line += in.coin() ? nx + x + between + ny + y : ny + y + between + nx + x;
      break;
    }
    case 1:  // in parentheses, perhaps after "(x, y) ="
      line += std::string(in.coin() ? "(x, y) = " : "") + "(" + x + separator + y + ")";
      break;
    case 2:  // a separator with a blank after it
      line += x + separator + " " + y;
      break;
    default:  // blanks alone, between two numbers
      line += family ? x + "; " + y : x + " " + blanks(in) + y;
      break;
  }
  line += blanks(in);
  const TypedAnswer read = diofantina::read_answer(line);
  check(read.kind == (family ? Kind::kFamily : Kind::kPair));
  check(read.family.x0 == x0 && read.family.y0 == y0);
  check(read.family.xt == xt && read.family.yt == yt);
  check(read.parameter == parameter);
}

// Any line: nothing, or an answer that reads back the same written plainly.
void any(std::string_view line) {
  const TypedAnswer read = diofantina::read_answer(line);
  if (read.kind == Kind::kDecimalComma) {
    check(!read.whole.empty() && !read.fraction.empty());
    check(line.find(',') != std::string_view::npos);
  }
  if (read.kind != Kind::kPair && read.kind != Kind::kFamily) {
    return;
  }
  const diofantina::Family& f = read.family;
  const std::string p(read.parameter == 0 ? "" : std::string(1, read.parameter));
  const std::string plain = read.kind == Kind::kPair
                                ? std::to_string(f.x0) + " " + std::to_string(f.y0)
                                : "x = " + std::to_string(f.x0) + " + " + std::to_string(f.xt) +
                                      "*" + p + "; y = " + std::to_string(f.y0) + " + " +
                                      std::to_string(f.yt) + "*" + p;
  const TypedAnswer again = diofantina::read_answer(plain);
  // "+ -7": two signs in a row are no answer; the plain form of a negative
  // coefficient is checked by the model instead.
  if (read.kind == Kind::kFamily && (f.xt < 0 || f.yt < 0)) {
    return;
  }
  check(again.kind == read.kind);
  check(again.family.x0 == f.x0 && again.family.xt == f.xt);
  check(again.family.y0 == f.y0 && again.family.yt == f.yt);
  check(again.parameter == read.parameter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  if ((data[0] & 1U) != 0) {
    Bytes in(data + 1, size - 1);
    model(in);
  } else {
    any({reinterpret_cast<const char*>(data) + 1, size - 1});
  }
  return 0;
}
