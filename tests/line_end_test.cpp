// Standard output's line on a terminal, as FdOutput keeps it: in a child
// process whose standard output and error are a pseudo-terminal (or output a
// pipe), what the terminal shows.
#include "console/line_end.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "console/fd_io.h"
#include "console/output.h"

namespace diofantina {
namespace {

// What `step` writes, as the terminal and the pipe show it.
struct Shown {
  std::string terminal;
  std::string pipe;
};

// Reads what `fd` gives until nothing more comes for 100 ms.
std::string read_quietly(int fd) {
  std::string s;
  pollfd p{fd, POLLIN, 0};
  char buf[256];
  while (poll(&p, 1, 100) > 0) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) {
      break;
    }
    s.append(buf, static_cast<std::size_t>(n));
  }
  return s;
}

Shown run_in_child(bool stdout_on_terminal, const std::function<void()>& step) {
  int master = -1;
  int slave = -1;
  int fds[2] = {-1, -1};
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || pipe(fds) != 0) {
    return {"no pseudo-terminal or pipe", ""};
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(stdout_on_terminal ? slave : fds[1], kStandardOutput);
    dup2(slave, kStandardError);
    step();
    _exit(0);
  }
  close(fds[1]);
  int status = 0;
  waitpid(child, &status, 0);
  Shown shown{read_quietly(master), read_quietly(fds[0])};
  for (const int fd : {master, slave, fds[0]}) {
    close(fd);
  }
  return shown;
}

void write_out(int fd, const std::string& text) {
  FdOutput out(fd);
  out.text(text);
  (void)out.flush();
}

void write_error(const std::string& text) {
  FdOutput err(kStandardError, FdOutput::Mode::kBuffered);
  err.text(text);
  (void)err.flush();
}

TEST(LineEnd, EndsTheProgramsLineOnATerminalOnceAndNowhereElse) {
  const struct {
    const char* what;
    bool stdout_on_terminal;
    std::function<void()> step;
    Shown shown;
  } cases[] = {
      {"nothing written", true, [] { end_line(); }, {"", ""}},
      {"a prompt",
       true,
       [] {
         write_out(kStandardOutput, "a\t");
         end_line();
       },
       {"a\t\r\n", ""}},
      {"ended twice",
       true,
       [] {
         write_out(kStandardOutput, "a\t");
         end_line();
         end_line();
       },
       {"a\t\r\n", ""}},
      {"a whole line",
       true,
       [] {
         write_out(kStandardOutput, "linha\n");
         end_line();
       },
       {"linha\r\n", ""}},
      {"a line, then a prompt",
       true,
       [] {
         write_out(kStandardOutput, "linha\n");
         write_out(kStandardOutput, "b\t");
         end_line();
       },
       {"linha\r\nb\t\r\n", ""}},
      {"another descriptor on the terminal",
       true,
       [] {
         write_out(dup(kStandardOutput), "a\t");
         end_line();
       },
       {"a\t", ""}},
      // An error's line begins where the program's line has ended.
      {"an error after a prompt",
       true,
       [] {
         write_out(kStandardOutput, "a\t");
         write_error("erro\n");
         end_line();
       },
       {"a\t\r\nerro\r\n", ""}},
      {"an error after a whole line",
       true,
       [] {
         write_out(kStandardOutput, "linha\n");
         write_error("erro\n");
       },
       {"linha\r\nerro\r\n", ""}},
      // Standard output a pipe: its bytes stay as they are.
      {"a prompt to a pipe",
       false,
       [] {
         write_out(kStandardOutput, "a\t");
         end_line();
       },
       {"", "a\t"}},
      {"an error after a prompt to a pipe",
       false,
       [] {
         write_out(kStandardOutput, "a\t");
         write_error("erro\n");
         end_line();
       },
       {"erro\r\n", "a\t"}},
  };
  for (const auto& c : cases) {
    const Shown shown = run_in_child(c.stdout_on_terminal, c.step);
    EXPECT_EQ(shown.terminal, c.shown.terminal) << c.what;
    EXPECT_EQ(shown.pipe, c.shown.pipe) << c.what;
  }
}

}  // namespace
}  // namespace diofantina
