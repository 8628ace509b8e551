// The Windows key reader against its own console: key events written into the
// console's input while it waits are read back through it, and the console's
// mode is the same afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

#include "console/key_reader_windows.h"

namespace diofantina {
namespace {

INPUT_RECORD key_record(bool down, WORD virtual_key, wchar_t character, DWORD control = 0) {
  INPUT_RECORD r{};
  r.EventType = KEY_EVENT;
  r.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  r.Event.KeyEvent.wRepeatCount = 1;
  r.Event.KeyEvent.wVirtualKeyCode = virtual_key;
  r.Event.KeyEvent.uChar.UnicodeChar = character;
  r.Event.KeyEvent.dwControlKeyState = control;
  return r;
}

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    input_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (input_ == INVALID_HANDLE_VALUE || GetConsoleMode(input_, &mode) == 0) {
      GTEST_SKIP() << "this process has no console to write key events into";
    }
    FlushConsoleInputBuffer(input_);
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

TEST_F(Console, KeysTypedWhileWaitingAreReadAndTheModeIsPutBack) {
  const DWORD before = mode();
  ASSERT_NE(before & ENABLE_PROCESSED_INPUT, 0U) << "the console starts in its usual mode";
  // Each group is typed once the key before it has been read and the reader
  // waits again (processed input is off): so Ctrl+C is typed while it waits.
  const std::vector<std::vector<INPUT_RECORD>> groups = {
      {key_record(true, 'X', L'x')},
      {key_record(false, 'X', L'x'), key_record(true, VK_SHIFT, 0, SHIFT_PRESSED),
       key_record(true, VK_UP, 0, ENHANCED_KEY)},
      {key_record(true, 'C', 3, LEFT_CTRL_PRESSED)},
      {key_record(true, VK_ESCAPE, 0x1B)},
  };
  std::atomic<std::size_t> keys_read{0};
  bool typed_all = true;
  std::thread typist([&] {
    for (std::size_t i = 0; i < groups.size(); ++i) {
      typed_all = typed_all && eventually([&] {
                    return keys_read == i && (mode() & ENABLE_PROCESSED_INPUT) == 0;
                  });
      DWORD written = 0;
      WriteConsoleInputW(input_, groups[i].data(), static_cast<DWORD>(groups[i].size()), &written);
      typed_all = typed_all && written == groups[i].size();
    }
  });
  ConsoleKeySource keys;
  ASSERT_TRUE(keys.has_console());
  std::vector<int> codes;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Key k = keys.read_key();
    EXPECT_EQ(mode(), before) << "the mode is put back after key " << i;
    EXPECT_EQ(k.kind, Key::Kind::kCode);
    codes.push_back(k.code);
    ++keys_read;
  }
  typist.join();
  EXPECT_TRUE(typed_all);
  EXPECT_EQ(codes, (std::vector<int>{'x', 0, 3, 27}));
}

}  // namespace
}  // namespace diofantina
