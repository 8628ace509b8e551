#include "console/key_reader_windows.h"

#include <windows.h>

#include "console/key_event.h"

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

}  // namespace

// ---- Key source -------------------------------------------------------

ConsoleKeySource::~ConsoleKeySource() {
  if (handle_ != nullptr) {
    CloseHandle(handle_);
  }
}

bool ConsoleKeySource::has_console() {
  if (!opened_) {
    opened_ = true;
    HANDLE h = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) != 0 && !nobody_can_type()) {
      handle_ = h;
    } else if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
    }
  }
  return handle_ != nullptr;
}

void ConsoleKeySource::lose_console() {
  CloseHandle(handle_);
  handle_ = nullptr;
}

Key ConsoleKeySource::read_key() {
  constexpr Key kLost{Key::Kind::kLost, 0};
  if (!enter_key_mode(handle_)) {
    lose_console();
    return kLost;
  }
  for (;;) {
    INPUT_RECORD record{};
    DWORD count = 0;
    if (ReadConsoleInputW(handle_, &record, 1, &count) == 0 || count == 0) {
      leave_key_mode();
      lose_console();
      return kLost;
    }
    if (record.EventType != KEY_EVENT) {
      continue;  // mouse, focus, window size and menu events
    }
    const KEY_EVENT_RECORD& k = record.Event.KeyEvent;
    const KeyEvent e{k.bKeyDown != 0, k.wVirtualKeyCode, static_cast<char16_t>(k.uChar.UnicodeChar),
                     k.dwControlKeyState};
    const Translated t = translate_key_event(e, high_surrogate_);
    if (t.kind == Translated::Kind::kKey) {
      leave_key_mode();
      return {Key::Kind::kCode, t.code};
    }
  }
}

}  // namespace diofantina
