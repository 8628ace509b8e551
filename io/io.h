// What the dialogue needs from the outside world. The console layer provides
// the real implementations; tests provide in-memory ones.
#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "io/said.h"

// Always inline where the console's cycle writes: its pieces are constants
// of known size, copied where they are written (bench/ab.sh). The page is
// built for size (-Oz), where a copy inlined at each of the hundreds of
// pieces made the WebAssembly nearly twice as large: there the compiler
// chooses.
#ifdef __OPTIMIZE_SIZE__
#define DIOFANTINA_INLINE
#else
#define DIOFANTINA_INLINE [[gnu::always_inline]]
#endif

namespace diofantina {

// Outcome of reading one integer. Once a read has failed, every later read
// fails at once with the same outcome and consumes nothing, until a typed
// input drops the line it failed in.
enum class ReadStatus {
  kOk,
  kEnd,         // the input ended before a number began
  kInvalid,     // something that is not a number
  kOutOfRange,  // a number outside -2147483648 to 2147483647
  kError,       // the input could not be read
};

class NumberInput {
 public:
  virtual ~NumberInput() = default;
  virtual ReadStatus read(int& value) = 0;
  // Skips blanks; true when the input has failed or nothing else is left.
  // The next read then says which.
  virtual bool exhausted() = 0;

  // Whether a person types the input as it is read (a terminal, the page):
  // a value that cannot be read is then asked for again, not the end of it.
  [[nodiscard]] virtual bool typed() const = 0;
  // After kInvalid or kOutOfRange: forgets the failure and what is left of
  // the line it was met in, so that the value can be typed again.
  virtual void drop_line() = 0;
  // After a failed read: its bytes as they came, from the number begun to
  // the next blank, at most kShownBytes + 1 of them.
  static constexpr std::size_t kShownBytes = 32;
  [[nodiscard]] virtual std::string_view failed_text() const = 0;

  // The next line that is not blank, without its line break, for an answer
  // of a whole line: valid until the next read. kEnd at the end of the
  // input, kError if it cannot be read, kInvalid for a line longer than
  // kLineBytes (failed_text() its first bytes; drop_line() drops the rest).
  static constexpr std::size_t kLineBytes = 256;
  virtual ReadStatus read_line(std::string_view& line) = 0;
};

// Text goes into a buffer that the output lends, while there is room, inline
// and with no call: the program's texts are short and many, and their sizes
// are known where they are written (bench/ab.sh against a virtual write per
// piece). Whatever does not fit goes to overflow().
class TextOutput {
 public:
  virtual ~TextOutput() = default;

  DIOFANTINA_INLINE void text(std::string_view s) {
    if (s.size() <= static_cast<std::size_t>(end_ - next_)) {
      // std::copy, unlike memcpy, is defined for an empty text into no buffer.
      next_ = std::copy(s.begin(), s.end(), next_);
    } else {
      overflow(s);
    }
  }

  // In the output's own version: with accents on the page.
  // Each version of a text written where it is known is copied as a
  // constant of known size (bench/ab.sh against one copy of either).
  DIOFANTINA_INLINE void text(const Said& s) {
    if (accented_) {
      text(s.accented);
    } else {
      text(s.plain);
    }
  }
  [[nodiscard]] bool accented() const { return accented_; }

  // Any integer, handed to std::to_chars as it is: an int is not widened.
  // Always inline, as text() is (bench/ab.sh: doc/desenvolvimento.md).
  template <std::integral Int>
  DIOFANTINA_INLINE void number(Int n) {
    constexpr std::ptrdiff_t kRoom = 20;  // a sign and 19 digits
    if (end_ - next_ >= kRoom) {
      next_ = std::to_chars(next_, end_, n).ptr;
    } else {
      char digits[kRoom];
      overflow({digits,
                static_cast<std::size_t>(std::to_chars(digits, digits + kRoom, n).ptr - digits)});
    }
  }

  // Each piece in turn, as text() or number() writes it, or by its own
  // write(TextOutput&) (answer/wording.h): a line or a sentence is one
  // call, and compiles to the pieces' own writes.
  template <typename... Pieces>
  DIOFANTINA_INLINE void put(const Pieces&... pieces) {
    (piece(pieces), ...);
  }

  // Writes out whatever is held. False once any write has failed.
  virtual bool flush() = 0;
  [[nodiscard]] virtual bool failed() const = 0;

 protected:
  // Whether text(Said) writes the version with accents; plain by default.
  void write_accented(bool accented) { accented_ = accented; }
  // Lends [begin, end) for text() to fill from begin; empty by default.
  void lend(char* begin, char* end) {
    next_ = begin;
    end_ = end;
  }
  // The end of what text() has put into the lent buffer.
  [[nodiscard]] char* filled_end() const { return next_; }
  // Takes text that did not fit in the room left.
  virtual void overflow(std::string_view s) = 0;

 private:
  template <typename Piece>
  DIOFANTINA_INLINE void piece(const Piece& p) {
    if constexpr (std::is_same_v<Piece, Said>) {
      text(p);
    } else if constexpr (std::is_convertible_v<const Piece&, std::string_view>) {
      text(std::string_view(p));
    } else if constexpr (std::integral<Piece>) {
      static_assert(!std::is_same_v<Piece, bool> && !std::is_same_v<Piece, char>);
      number(p);
    } else {
      p.write(*this);
    }
  }

  char* next_ = nullptr;
  char* end_ = nullptr;
  bool accented_ = false;
};

// The key pressed at the key step, as far as the dialogue cares.
enum class Key {
  kEscape,  // ends the run
  kOther,   // any other key: the next equation
  kLost,    // the console went away while waiting
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Whether there is a console to read a key from (false after it was lost).
  virtual bool has_console() = 0;
  // Waits for one key. Only called when has_console() is true.
  virtual Key read_key() = 0;
};

// The teaching options; all off, the dialogue is the plain one.
struct Options {
  bool passos = false;    // after each verdict, the steps that led to it
  bool geral = false;     // the complete solution set, for every a and b
  bool naturais = false;  // geral, and how many solutions are natural, positive
  bool explicar = false;  // the verdict in numbered sentences, with its reasons
};

// Where the dialogue takes its options, at the start of each equation.
class OptionsSource {
 public:
  virtual ~OptionsSource() = default;
  virtual Options options() = 0;
};

struct Judged;  // answer/verdict.h

// Told of each equation the dialogue has judged, once its verdict is
// written, with what it said: the page draws it.
class VerdictObserver {
 public:
  virtual ~VerdictObserver() = default;
  virtual void judged(const Judged& judged) = 0;
};

}  // namespace diofantina
