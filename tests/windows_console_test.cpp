// The Windows key reader against its own console: key events written into the
// console's input while it waits are read back through it, and the console's
// mode is the same afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

#include "console/key_reader.h"
#include "windows_support.h"

namespace diofantina {
namespace {

using testing::key_record;

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    input_ = testing::open_console_input();
    if (input_ == INVALID_HANDLE_VALUE) {
      GTEST_SKIP() << "this process has no console to write key events into";
    }
  }
  void TearDown() override {
    if (input_ != INVALID_HANDLE_VALUE) {
      CloseHandle(input_);
    }
  }
  [[nodiscard]] DWORD mode() const {
    DWORD m = 0;
    GetConsoleMode(input_, &m);
    return m;
  }

  HANDLE input_ = INVALID_HANDLE_VALUE;
};

// Polls `done` every 2 ms for up to five seconds.
template <typename Predicate>
bool eventually(Predicate done) {
  for (int i = 0; i < 2500; ++i) {
    if (done()) {
      return true;
    }
    Sleep(2);
  }
  return false;
}

// What one read of each key saw: the key, the console's mode while the
// reader waited (when the key was typed) and its mode after the read.
struct KeyRead {
  Key key;
  DWORD mode_while_waiting;
  DWORD mode_after;
};

// Types each group once the key before it has been read and the reader waits
// again (processed input is off), so that Ctrl+C is typed while it waits.
std::vector<KeyRead> read_keys_typed_while_waiting(
    HANDLE input, const std::vector<std::vector<INPUT_RECORD>>& groups) {
  const auto mode = [input] {
    DWORD m = 0;
    GetConsoleMode(input, &m);
    return m;
  };
  std::vector<KeyRead> reads(groups.size(), KeyRead{Key::kLost, 0, 0});
  std::atomic<std::size_t> keys_read{0};
  bool typed_all = true;
  std::thread typist([&] {
    for (std::size_t i = 0; i < groups.size(); ++i) {
      typed_all = typed_all && eventually([&] {
                    return keys_read == i && (mode() & ENABLE_PROCESSED_INPUT) == 0;
                  });
      reads[i].mode_while_waiting = mode();
      DWORD written = 0;
      WriteConsoleInputW(input, groups[i].data(), static_cast<DWORD>(groups[i].size()), &written);
      typed_all = typed_all && written == groups[i].size();
    }
  });
  ConsoleKeySource keys;
  EXPECT_TRUE(keys.has_console());
  for (std::size_t i = 0; i < groups.size() && keys.has_console(); ++i) {
    reads[i].key = keys.read_key();
    reads[i].mode_after = mode();
    EXPECT_NE(reads[i].key, Key::kLost) << "key " << i;
    ++keys_read;
  }
  keys_read = groups.size();  // the typist stops waiting if a read failed
  typist.join();
  EXPECT_TRUE(typed_all);
  return reads;
}

std::vector<Key> keys_of(const std::vector<KeyRead>& reads) {
  std::vector<Key> keys;
  keys.reserve(reads.size());
  for (const auto& r : reads) {
    keys.push_back(r.key);
  }
  return keys;
}

TEST_F(Console, KeysTypedWhileWaitingAreReadAndTheModeIsPutBack) {
  const DWORD before = mode();
  ASSERT_NE(before & ENABLE_PROCESSED_INPUT, 0U) << "the console starts in its usual mode";
  const auto reads = read_keys_typed_while_waiting(
      input_, {
                  {key_record(true, 'X', L'x')},
                  {key_record(false, 'X', L'x'), key_record(true, VK_SHIFT, 0, SHIFT_PRESSED),
                   key_record(true, VK_UP, 0, ENHANCED_KEY)},
                  {key_record(true, 'C', 3, LEFT_CTRL_PRESSED)},
                  {key_record(true, VK_ESCAPE, 0x1B)},
              });
  for (std::size_t i = 0; i < reads.size(); ++i) {
    EXPECT_EQ(reads[i].mode_after, before) << "the mode is put back after key " << i;
  }
  EXPECT_EQ(keys_of(reads),
            (std::vector<Key>{Key::kOther, Key::kOther, Key::kOther, Key::kEscape}));
}

// A parent (Windows Terminal, some shells) may leave VT input on; then an
// arrow would come as ESC [ A, and its ESC would end the program.
TEST_F(Console, VirtualTerminalInputIsOffWhileWaitingAndOnAgainAfter) {
  const DWORD usual = mode();
  const DWORD before = usual | ENABLE_VIRTUAL_TERMINAL_INPUT;
  if (SetConsoleMode(input_, before) == 0 || mode() != before) {
    SetConsoleMode(input_, usual);
    GTEST_SKIP() << "this console does not keep ENABLE_VIRTUAL_TERMINAL_INPUT (0x200) on";
  }
  const auto reads =
      read_keys_typed_while_waiting(input_, {
                                                {key_record(true, VK_UP, 0, ENHANCED_KEY)},
                                                {key_record(true, 'Q', L'q')},
                                            });
  SetConsoleMode(input_, usual);
  for (std::size_t i = 0; i < reads.size(); ++i) {
    EXPECT_EQ(reads[i].mode_while_waiting & ENABLE_VIRTUAL_TERMINAL_INPUT, 0U)
        << "VT input is off while key " << i << " is awaited";
    EXPECT_EQ(reads[i].mode_after, before) << "the mode is put back after key " << i;
  }
  EXPECT_EQ(keys_of(reads), (std::vector<Key>{Key::kOther, Key::kOther}));
}

}  // namespace
}  // namespace diofantina
