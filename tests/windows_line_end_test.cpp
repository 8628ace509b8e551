// diofantina.exe with its standard output on this test's own console: when
// it ends, the cursor is at the start of a line.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "windows_support.h"

namespace diofantina {
namespace {

// Skips its tests unless standard output is a console and the console's input can be opened. gtest
// calls TearDown after a skip in SetUp too, so an input handle already opened is still closed;
// output_ is borrowed from the process and never closed here.
class OnTheConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = GetStdHandle(STD_OUTPUT_HANDLE);
    input_ = testing::open_console_input();
    DWORD mode = 0;
    // GetConsoleMode fails on a file or a pipe, so a redirected run is skipped: it has no cursor
    // to measure.
    if (input_ == INVALID_HANDLE_VALUE || GetConsoleMode(output_, &mode) == 0) {
      GTEST_SKIP() << "this process has no console of its own on standard output";
    }
  }
  void TearDown() override {
    if (input_ != INVALID_HANDLE_VALUE) {
      CloseHandle(input_);
    }
  }
  [[nodiscard]] SHORT cursor_column() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(output_, &info);
    return info.dwCursorPosition.X;
  }

  HANDLE output_ = INVALID_HANDLE_VALUE;
  HANDLE input_ = INVALID_HANDLE_VALUE;
};

// Standard input a pipe that holds `input`; standard output and error this
// console. Escape is typed into the console; the exit code, or -1 if it
// did not end.
long run_and_escape(HANDLE console_input, const std::string& input) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE in_read = nullptr;
  HANDLE in_write = nullptr;
  CreatePipe(&in_read, &in_write, &inherit, 0);
  // Both ends were created inheritable. If the child held a copy of the write end, its own input
  // would never reach the end.
  SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in_read;
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + testing::program_path(DIOFANTINA_BIN) + L"\"";
  // CreateProcessW may write into the command line, hence the mutable data().
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  CloseHandle(in_read);
  EXPECT_NE(started, 0) << "CreateProcess failed with error " << GetLastError();
  if (started == 0) {
    CloseHandle(in_write);
    return -1;
  }
  DWORD written = 0;
  WriteFile(in_write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
  // Ends the child's input after the text, so Escape can only reach it through the console.
  CloseHandle(in_write);
  const INPUT_RECORD escape[] = {testing::key_record(true, VK_ESCAPE, 0x1B),
                                 testing::key_record(false, VK_ESCAPE, 0x1B)};
  // The events stay queued in the console's input until something reads them, so the child need
  // not be waiting yet.
  WriteConsoleInputW(console_input, escape, 2, &written);
  long code = -1;
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0) {
    DWORD exit_code = 0;
    GetExitCodeProcess(process.hProcess, &exit_code);
    code = static_cast<long>(exit_code);
  } else {
    // After 30 seconds the child is killed and waited for, so it no longer writes to the console;
    // the result stays -1, not 255.
    TerminateProcess(process.hProcess, 255);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

TEST_F(OnTheConsole, EscapeLeavesTheCursorAtTheStartOfALine) {
  EXPECT_EQ(run_and_escape(input_, "3 5 7\n"), 0);
  // Read only after the child has ended, so the column is where it left the cursor.
  EXPECT_EQ(cursor_column(), 0) << "the line after the key's prompt was not ended";
}

}  // namespace
}  // namespace diofantina
