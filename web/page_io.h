// The page's side of the dialogue: the terminal widget's output, the lines
// typed into it, its key presses and its toggles, reached through the page's
// script.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/buffered_output.h"
#include "io/io.h"
#include "web/figure_record.h"

namespace diofantina {

// Text for the page, in Portuguese with its accents. Gathered, and written
// out before every wait: the browser shows nothing before the program waits
// anyway. It cannot fail.
class PageOutput : public BufferedOutput {
 public:
  PageOutput() {
    gather_into(buf_);
    write_accented(true);
  }

 protected:
  bool write_out(std::string_view s) override;

 private:
  std::array<char, 4096> buf_;
};

// The dialogue's text for the terminal widget: each line longer than the
// terminal's row is laid out in rows by the one rule of where a line breaks
// (layout/breaks.h), as the printed sheet is. A line is held until it ends,
// or until the program waits (end_of_output: a prompt), and what is written
// goes to the widget then, at once.
class PageTerminal final : public PageOutput {
 public:
  void end_of_output();

 private:
  bool write_out(std::string_view s) override;
  // Appends `line` to rows_, in rows of at most `columns`.
  void lay_out(std::string_view line, std::size_t columns);

  static constexpr std::size_t kHeldMax = 1 << 16;
  std::string line_;  // the line not yet ended
  std::string rows_;  // what goes to the widget at the next wait
};

// The key presses of the key step; the page always has a console.
class PageKeySource final : public KeySource {
 public:
  explicit PageKeySource(PageTerminal& out) : out_(out) {}
  bool has_console() override { return true; }
  Key read_key() override;

 private:
  PageTerminal& out_;
};

// What the page starts next: the dialogue, or a round of --treino.
struct PageRun {
  bool practice = false;
  std::uint64_t seed = 0;  // the round's
  // The round's equations from the page's address, as the command line's
  // words: "62 11 788 4 6 7"; empty for a round drawn from the seed.
  std::string equations{};
};

// Waits until the page starts a run.
PageRun wait_for_run();

// The dialogue's options: the toggles as they are at the start of each
// equation, so that one ticked applies from the next.
class PageOptions final : public OptionsSource {
 public:
  Options options() override;
};

// Tells the page each equation judged, for its figure: the record of each is
// left where the page reads it, and the page is called only when it has read
// the one before, so that it draws the last of those judged within one frame
// (a paste may judge 10^5). One for the whole program: the page may read the
// record after its run has ended.
class PageObserver final : public VerdictObserver {
 public:
  void judged(const Judged& judged) override;

 private:
  figure_record::Record record_{};
  // Set here once the page is told; the page clears it when it reads the
  // record (page_judged), so that it is told of the next.
  std::int32_t unread_ = 0;
};

// The next piece of what was typed, as a terminal in cooked mode gives it:
// at most one line, with its line feed. 0 at the end of the input.
std::ptrdiff_t read_typed(char* buf, std::size_t size);

// Tells the page that the run ended.
void run_ended();

}  // namespace diofantina
