// The page's side of the dialogue: the terminal widget's output, the lines
// typed into it and its key presses, reached through the page's script.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogue/buffered_output.h"
#include "dialogue/dialogue.h"
#include "dialogue/io.h"

namespace diofantina {

// Text for the widget. Gathered, and written out before every wait: the
// browser shows nothing before the program waits anyway. It cannot fail.
class PageOutput final : public BufferedOutput {
 public:
  PageOutput() { gather_into(buf_); }

 private:
  bool write_out(std::string_view s) override;

  std::array<char, 4096> buf_;
};

// The key presses of the key step; the page always has a console.
class PageKeySource final : public KeySource {
 public:
  bool has_console() override { return true; }
  Key read_key() override;
};

// Tells the page each equation judged, with all its integer solutions, for
// its figure: whatever the options, the complete family and its natural
// members, and the options of the run. The page draws once a frame, the last
// equation then: the record of each is left where the page reads it, and
// the page is called only when it has read the one before (a paste may
// judge 10^5 equations in a frame). One for the whole program: the page may
// read the record after its run has ended.
class PageJudged final : public JudgedEquations {
 public:
  // The options of the run whose equations follow.
  void set_options(Options options) { options_ = options; }
  void judged(int a, int b, int c) override;

 private:
  Options options_;
  std::array<std::int64_t, 13> record_{};
  // Set here once the page is told; the page clears it when it reads the
  // record (page_judged), so that it is told of the next.
  std::int32_t unread_ = 0;
};

// The next piece of what was typed, as a terminal in cooked mode gives it:
// at most one line, with its line feed. 0 at the end of the input.
std::ptrdiff_t read_typed(char* buf, std::size_t size);

// Waits until the page starts a run, and returns its options.
Options wait_for_run();
// Tells the page that the run ended.
void run_ended();

}  // namespace diofantina
