// What the Windows tests share: key events for a console's input, the
// program's path as wine sees it, and the console input of the test's own
// process.
#pragma once

#include <windows.h>

#include <string>

namespace diofantina::testing {

inline INPUT_RECORD key_record(bool down, WORD virtual_key, wchar_t character, DWORD control = 0) {
  INPUT_RECORD r{};
  r.EventType = KEY_EVENT;
  r.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  r.Event.KeyEvent.wRepeatCount = 1;
  r.Event.KeyEvent.wVirtualKeyCode = virtual_key;
  r.Event.KeyEvent.uChar.UnicodeChar = character;
  r.Event.KeyEvent.dwControlKeyState = control;
  return r;
}

// The cross build names the program by its path on the build machine, which
// wine reaches through drive Z:.
inline std::wstring program_path(const std::string& bin) {
  std::wstring path = bin.starts_with('/') ? L"Z:" : L"";
  for (const char c : bin) {
    path += static_cast<wchar_t>(c == '/' ? '\\' : c);
  }
  return path;
}

// The console's input, emptied, or INVALID_HANDLE_VALUE if this process has
// no console to write key events into.
inline HANDLE open_console_input() {
  HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD mode = 0;
  if (input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode) == 0) {
    CloseHandle(input);
    input = INVALID_HANDLE_VALUE;
  }
  if (input != INVALID_HANDLE_VALUE) {
    FlushConsoleInputBuffer(input);
  }
  return input;
}

}  // namespace diofantina::testing
