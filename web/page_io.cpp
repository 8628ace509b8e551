#include "web/page_io.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "layout/breaks.h"

// The page's script passes an object `page` to the module; see page/session.js.
// JavaScript strings and promises stay on that side: here there are only
// bytes and integers.

// clang-format off
EM_JS(void, page_write, (const char* text, int size), {
  // A copy: the widget parses later, and the buffer is used again at once.
  Module["page"].write(HEAPU8.slice(text, text + size));
});

// The columns of the terminal's rows now: they change only while the
// program waits.
EM_JS(int, page_columns, (), {
  return Module["page"].columnsShown();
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

// The run the page starts: 1 for a round of --treino, whose seed (a decimal
// string) is then kept for page_seed_half, and its equations, if the
// address gave them, as the numbers' words for page_equations; 0 for the
// dialogue.
EM_ASYNC_JS(int, page_wait_for_run, (), {
  const run = await Module["page"].waitForRun();
  Module["seed"] = run.practice ? String(run.seed ?? "0") : "0";
  Module["equations"] = run.practice && run.equations ? run.equations.join(" ") : "";
  return run.practice ? 1 : 0;
});

// The size in bytes of the equations' words, or with `buf` the words
// themselves, copied there.
EM_JS(int, page_equations, (char* buf, int size), {
  const bytes = new TextEncoder().encode(Module["equations"]);
  if (buf) {
    HEAPU8.set(bytes.subarray(0, size), buf);
  }
  return bytes.length;
});

// The seed's high or low 32 bits (as an int: wasm keeps the bits). No
// BigInt literals: this emscripten's minifier does not know them.
EM_JS(int, page_seed_half, (int high), {
  const seed = BigInt(Module["seed"]);
  const half = high ? seed >> BigInt(32) : seed;
  return Number(half & BigInt(4294967295));
});

// The toggles as they are now, as bits: 1 passos, 2 geral, 4 naturais, 8 explicar.
EM_JS(int, page_options, (), {
  const options = Module["page"].options();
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

bool PageTerminal::write_out(std::string_view s) {
  const auto columns = static_cast<std::size_t>(std::max(1, page_columns()));
  while (!s.empty()) {
    const std::size_t end = s.find('\n');
    if (end == std::string_view::npos) {
      line_.append(s);
      break;
    }
    if (line_.empty()) {
      lay_out(s.substr(0, end), columns);
    } else {
      line_.append(s.substr(0, end));
      lay_out(line_, columns);
      line_.clear();
    }
    s.remove_prefix(end + 1);
  }
  // Held until the program waits, so that the widget gets one write: it
  // parses the first write after a key at once, a second one a task later.
  if (rows_.size() >= kHeldMax) {
    PageOutput::write_out(rows_);
    rows_.clear();
  }
  return true;
}

void PageTerminal::lay_out(std::string_view line, std::size_t columns) {
  if (layout::columns_of(line) <= columns) {
    rows_.append(line).push_back('\n');
    return;
  }
  const std::vector<std::string> rows = layout::wrap(line, columns);
  for (const std::string& row : rows) {
    rows_.append(row).push_back('\n');
  }
  if (rows.empty()) {
    rows_.push_back('\n');  // a line of blanks alone
  }
}

void PageTerminal::end_of_output() {
  flush();
  rows_.append(line_);
  line_.clear();
  if (!rows_.empty()) {
    PageOutput::write_out(rows_);
    rows_.clear();
  }
}

Key PageKeySource::read_key() {
  out_.end_of_output();
  return page_read_key_is_escape() != 0 ? Key::kEscape : Key::kOther;
}

PageRun wait_for_run() {
  if (page_wait_for_run() == 0) {
    return {};
  }
  const auto half = [](int high) {
    return std::uint64_t{static_cast<std::uint32_t>(page_seed_half(high))};
  };
  std::string equations(static_cast<std::size_t>(page_equations(nullptr, 0)), '\0');
  page_equations(equations.data(), static_cast<int>(equations.size()));
  return {.practice = true, .seed = half(1) << 32U | half(0), .equations = std::move(equations)};
}

Options PageOptions::options() {
  const int bits = page_options();
  return {.passos = (bits & 1) != 0,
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
