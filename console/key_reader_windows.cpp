#include <windows.h>

#include <cstddef>

#include "console/key_reader.h"
#include "console/windows_key_events.h"

namespace diofantina {

namespace {

// ---- The console's mode while the key is awaited ----------------------

// Set while the mode is changed, so that a console event that ends the
// program (Ctrl+Break, closing the window) puts the mode back first.
HANDLE g_console = INVALID_HANDLE_VALUE;
DWORD g_saved_mode = 0;
volatile LONG g_changed = 0;

BOOL WINAPI restore_on_exit(DWORD /*event*/) {
  if (InterlockedExchange(&g_changed, 0) != 0) {
    SetConsoleMode(g_console, g_saved_mode);
  }
  return FALSE;  // and let the default handling end the program
}

// No line editing, no echo, and no processed input, so that Ctrl+C is a key
// like any other instead of ending the program. No VT input either, which a
// parent may leave on: it would turn an arrow into ESC [ A, and the ESC would
// end the program.
bool enter_key_mode(HANDLE console) {
  DWORD mode = 0;
  if (GetConsoleMode(console, &mode) == 0) {
    return false;
  }
  g_console = console;
  g_saved_mode = mode;
  SetConsoleCtrlHandler(restore_on_exit, TRUE);
  InterlockedExchange(&g_changed, 1);
  const DWORD off = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                    ENABLE_VIRTUAL_TERMINAL_INPUT;
  if (SetConsoleMode(console, mode & ~off) == 0) {
    InterlockedExchange(&g_changed, 0);
    SetConsoleCtrlHandler(restore_on_exit, FALSE);
    return false;
  }
  return true;
}

void leave_key_mode() {
  if (InterlockedExchange(&g_changed, 0) != 0) {
    SetConsoleMode(g_console, g_saved_mode);  // may fail if the console is gone
  }
  SetConsoleCtrlHandler(restore_on_exit, FALSE);
}

// A console made for this process alone with no window, as CREATE_NO_WINDOW
// gives: nobody can type into it, and a key awaited there never comes.
// Not IsWindowVisible: a ConPTY console (Windows Terminal) has a window that
// is never shown, and others attached (a shell) mean someone may type.
bool nobody_can_type() {
  if (GetConsoleWindow() != nullptr) {
    return false;
  }
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

// ---- The console the keys are read from ------------------------------

// The key source's state, in file scope as key_reader.h says.
struct Input {
  HANDLE handle = nullptr;  // once opened
  bool opened = false;
  bool high_surrogate = false;
};
Input g_input;

void lose_console() {
  CloseHandle(g_input.handle);
  g_input.handle = nullptr;
}

}  // namespace

// ---- Key source -------------------------------------------------------

// The next one made opens the console afresh.
ConsoleKeySource::~ConsoleKeySource() {
  if (g_input.handle != nullptr) {
    CloseHandle(g_input.handle);
  }
  g_input = Input{};
}

bool ConsoleKeySource::has_console() {
  if (!g_input.opened) {
    g_input.opened = true;
    HANDLE h = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) != 0 && !nobody_can_type()) {
      g_input.handle = h;
    } else if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
    }
  }
  return g_input.handle != nullptr;
}

// Not static: like the others it works on this console, whose state is in
// file scope.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
std::size_t ConsoleKeySource::take_typed_ahead(char* /*buf*/, std::size_t /*size*/) {
  return 0;
}

Key ConsoleKeySource::read_key() {
  if (!enter_key_mode(g_input.handle)) {
    lose_console();
    return Key::kLost;
  }
  for (;;) {
    INPUT_RECORD record{};
    DWORD count = 0;
    if (ReadConsoleInputW(g_input.handle, &record, 1, &count) == 0 || count == 0) {
      leave_key_mode();
      lose_console();
      return Key::kLost;
    }
    if (record.EventType != KEY_EVENT) {
      continue;  // mouse, focus, window size and menu events
    }
    const KEY_EVENT_RECORD& k = record.Event.KeyEvent;
    const KeyEvent e{k.bKeyDown != 0, k.wVirtualKeyCode, static_cast<char16_t>(k.uChar.UnicodeChar),
                     k.dwControlKeyState};
    const EventKind kind = decode_windows_key_event(e, g_input.high_surrogate);
    if (kind != EventKind::kSkip) {
      leave_key_mode();
      return kind == EventKind::kEscape ? Key::kEscape : Key::kOther;
    }
  }
}

}  // namespace diofantina
