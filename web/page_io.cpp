#include "web/page_io.h"

#include <emscripten.h>

#include <cstdint>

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

// The toggles, as bits: 1 passos, 2 geral, 4 naturais, 8 explicar.
EM_ASYNC_JS(int, page_wait_for_run, (), {
  const options = await Module["page"].waitForRun();
  return (options.passos ? 1 : 0) | (options.geral ? 2 : 0) | (options.naturais ? 4 : 0) |
         (options.explicar ? 8 : 0);
});

// The page gets a function that copies the record's bytes as they are then
// (page/figure/record.js decodes them), and clears `unread`.
EM_JS(void, page_judged, (const void* record, int size, std::int32_t* unread), {
  Module["page"].judged(() => {
    HEAP32[unread >> 2] = 0;
    return HEAPU8.slice(record, record + size);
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

PageOptions::PageOptions() {
  const int bits = page_wait_for_run();
  options_ = {.passos = (bits & 1) != 0,
              .geral = (bits & 2) != 0,
              .naturais = (bits & 4) != 0,
              .explicar = (bits & 8) != 0};
}

void PageObserver::judged(const Judged& judged) {
  figure_record::fill(record_, judged);
  // The page clears it between two of the program's calls (its reads and
  // waits), which it sees as calls that may change any memory whose
  // address it has handed out.
  if (unread_ == 0) {
    unread_ = 1;
    page_judged(&record_, static_cast<int>(sizeof record_), &unread_);
  }
}

std::ptrdiff_t read_typed(char* buf, std::size_t size) {
  // The reader's buffer is 64 KiB; an int holds any size it asks for.
  return page_read_typed(buf, static_cast<int>(size));
}

void run_ended() {
  page_run_ended();
}

}  // namespace diofantina
