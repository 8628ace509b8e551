#include "web/page_io.h"

#include <emscripten.h>

#include <array>
#include <cstdint>

#include "euclid/family.h"
#include "euclid/solution.h"

// The page's script passes an object `page` to the module; see page/session.js.
// JavaScript strings and promises stay on that side: here there are only
// bytes and integers.

// clang-format off
EM_JS(void, page_write, (const char* text, int size), {
  // A copy: the widget parses later, and the buffer is used again at once.
  Module["page"].write(HEAPU8.slice(text, text + size));
});

EM_ASYNC_JS(int, page_read_typed, (char* buf, int size), {
  const bytes = await Module["page"].readTyped(size);
  HEAPU8.set(bytes, buf);
  return bytes.length;
});

// 1 for Escape (ESCAPE in page/keys.js), 0 for any other key.
EM_ASYNC_JS(int, page_read_key_is_escape, (), {
  return (await Module["page"].readKey()) === "escape" ? 1 : 0;
});

EM_ASYNC_JS(int, page_wait_for_run, (), {
  const options = await Module["page"].waitForRun();
  return (options.passos ? 1 : 0) | (options.geral ? 2 : 0) | (options.naturais ? 4 : 0);
});

// PageJudged's record: 13 signed 64-bit numbers, each as two 32-bit words,
// the low one first (see equationOf in page/figure.js). The page gets a
// function that reads the record as it is then, and clears `unread`.
EM_JS(void, page_judged, (const void* record, std::int32_t* unread), {
  Module["page"].judged(() => {
    HEAP32[unread >> 2] = 0;
    return HEAP32.slice(record >> 2, (record >> 2) + 26);
  });
});

EM_JS(void, page_run_ended, (), {
  Module["page"].runEnded();
});
// clang-format on

namespace diofantina {

bool PageOutput::write_out(std::string_view s) {
  page_write(s.data(), static_cast<int>(s.size()));
  return true;
}

Key PageKeySource::read_key() {
  return page_read_key_is_escape() != 0 ? Key::kEscape : Key::kOther;
}

namespace {

// The kind's index in the page's list of kinds (page_judged).
std::int64_t kind_index(Solution::Kind kind) {
  switch (kind) {
    case Solution::Kind::kEveryPair:
      return 0;
    case Solution::Kind::kNoPair:
      return 1;
    case Solution::Kind::kNotDivisible:
      return 2;
    case Solution::Kind::kFamily:
      break;
  }
  return 3;
}

}  // namespace

void PageJudged::judged(int a, int b, int c) {
  const Solution solution = solve(a, b, c);
  const Family& f = solution.family;
  const TRange naturals = solution.kind == Solution::Kind::kFamily ? at_least(f, 0) : TRange{};
  record_ = {kind_index(solution.kind),
             a,
             b,
             c,
             solution.d,
             f.x0,
             f.xt,
             f.y0,
             f.yt,
             (naturals.empty ? 1 : 0) | (naturals.low ? 2 : 0) | (naturals.high ? 4 : 0),
             naturals.low.value_or(0),
             naturals.high.value_or(0),
             (options_.passos ? 1 : 0) | (options_.geral ? 2 : 0) | (options_.naturais ? 4 : 0)};
  // The page clears it between two of the program's calls (its reads and
  // waits), which it sees as calls that may change any memory whose
  // address it has handed out.
  if (unread_ == 0) {
    unread_ = 1;
    page_judged(record_.data(), &unread_);
  }
}

std::ptrdiff_t read_typed(char* buf, std::size_t size) {
  // The reader's buffer is 64 KiB; an int holds any size it asks for.
  return page_read_typed(buf, static_cast<int>(size));
}

Options wait_for_run() {
  const int bits = page_wait_for_run();
  return {.passos = (bits & 1) != 0, .geral = (bits & 2) != 0, .naturais = (bits & 4) != 0};
}

void run_ended() {
  page_run_ended();
}

}  // namespace diofantina
