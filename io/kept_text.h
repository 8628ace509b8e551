// Text kept in memory, for a writer that hands a part on whole, as the
// page's records hold it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "io/io.h"

namespace diofantina {

class KeptText final : public TextOutput {
 public:
  explicit KeptText(bool accented) { write_accented(accented); }
  bool flush() override { return true; }
  [[nodiscard]] bool failed() const override { return false; }
  [[nodiscard]] const std::string& kept() const { return kept_; }

 private:
  // Nothing is lent: every piece comes here.
  void overflow(std::string_view s) override { kept_.append(s); }

  std::string kept_;
};

// Calls `each` with each line of `text`, without its line feed.
template <typename Each>
void for_each_line(std::string_view text, Each each) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    each(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

// What `write` writes on a KeptText with accents, for a writer of a file
// for import or print.
template <typename Write>
std::string accented_text(Write write) {
  KeptText text(true);
  write(text);
  return text.kept();
}

}  // namespace diofantina
