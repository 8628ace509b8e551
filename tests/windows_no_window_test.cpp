// diofantina.exe started where nobody can type a key: with a console that has
// no window, or with no console at all. It solves the equations on standard
// input and ends, as a batch, instead of waiting for a key forever.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "windows_support.h"

namespace diofantina {
namespace {

struct Outcome {
  bool ended;
  DWORD exit_code;
  std::string output;
};

// Starts the program with `flags`, its standard input a pipe holding `input`.
// A program still running after a generous while is taken as hung and ended.
Outcome run_program(DWORD flags, const std::string& input) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE in_read = nullptr;
  HANDLE in_write = nullptr;
  HANDLE out_read = nullptr;
  HANDLE out_write = nullptr;
  CreatePipe(&in_read, &in_write, &inherit, 0);
  CreatePipe(&out_read, &out_write, &inherit, 0);
  SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in_read;
  startup.hStdOutput = out_write;
  startup.hStdError = out_write;
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + testing::program_path(DIOFANTINA_BIN) + L"\"";
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, flags,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(in_read);
  CloseHandle(out_write);
  Outcome run{false, 0, {}};
  if (started != 0) {
    DWORD written = 0;
    WriteFile(in_write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    CloseHandle(in_write);
    run.ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
    if (!run.ended) {
      TerminateProcess(process.hProcess, 255);
      WaitForSingleObject(process.hProcess, INFINITE);
    }
    GetExitCodeProcess(process.hProcess, &run.exit_code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    char buf[4096];
    DWORD got = 0;
    while (ReadFile(out_read, buf, sizeof buf, &got, nullptr) != 0 && got > 0) {
      run.output.append(buf, got);
    }
  } else {
    CloseHandle(in_write);
  }
  CloseHandle(out_read);
  EXPECT_NE(started, 0) << "CreateProcess failed with error " << GetLastError();
  return run;
}

struct StartCase {
  const char* what;
  DWORD flags;
};

const StartCase kStarts[] = {
    {"a console with no window (CREATE_NO_WINDOW)", CREATE_NO_WINDOW},
    {"no console (DETACHED_PROCESS)", DETACHED_PROCESS},
};

TEST(NobodyToType, TheEquationsAreSolvedAndTheProgramEnds) {
  for (const auto& c : kStarts) {
    const Outcome run = run_program(c.flags, "3 5 7\n1 1 2\n");
    EXPECT_TRUE(run.ended) << c.what << ": still waiting, for a key nobody can type";
    EXPECT_EQ(run.exit_code, 0U) << c.what;
    EXPECT_NE(run.output.find("X = 14 + 5t\tY = -7 - 3t"), std::string::npos)
        << c.what << ": " << run.output;
    EXPECT_NE(run.output.find("X = 0 + 1t\tY = 2 - 1t"), std::string::npos)
        << c.what << ": the second equation too";
  }
}

}  // namespace
}  // namespace diofantina
