// The program at a terminal: prompts, the key read in raw mode, and the
// terminal's mode afterwards.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "program.h"

namespace diofantina::testing {
namespace {

const std::string kPromptA = "DIGITE O VALOR DE a\t";
const std::string kContinue = "Tecle ESC para sair ou outra tecla para continuar";

// Pseudo-terminals are a kernel facility that a sandbox may lack.
class Pty : public ::testing::Test {
 protected:
  void SetUp() override {
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
      GTEST_SKIP() << "no pseudo-terminals on this machine";
    }
    close(master);
    close(slave);
  }
};

// Answers one equation and waits until the program waits for the key.
void answer(PtyProgram& p, const std::string& equation) {
  ASSERT_TRUE(p.expect(kPromptA));
  p.send(equation + "\n");
  ASSERT_TRUE(p.expect(kContinue));
  ASSERT_TRUE(p.wait_raw());
}

TEST_F(Pty, PromptsComeBeforeEachWaitAndEscapeRestoresTheMode) {
  PtyProgram p;
  ASSERT_TRUE(p.expect("\n\ta.X + b.Y = c\t\r\nDIGITE O VALOR DE a\t"));
  p.send("3\n");
  ASSERT_TRUE(p.expect("DIGITE O VALOR DE b\t"));
  p.send("5\n");
  ASSERT_TRUE(p.expect("DIGITE O VALOR DE c\t"));
  p.send("7\n");
  ASSERT_TRUE(p.expect("Solucao:\r\nX = 14 + 5t\tY = -7 - 3t\r\n" + kContinue));
  ASSERT_TRUE(p.wait_raw());
  const termios raw = p.mode();
  EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0U);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0U);
  EXPECT_NE(raw.c_oflag & OPOST, 0U);
  p.send("\x1b");
  EXPECT_EQ(p.wait(), 0);
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
}

TEST_F(Pty, EveryOtherKeyStartsTheNextCycleCleanly) {
  const std::pair<const char*, std::string> keys[] = {
      {"Up", "\x1b[A"},         {"F5", "\x1b[15~"}, {"Alt+Escape", "\x1b\x1b"},
      {"Ctrl+C", "\x03"},       {"Enter", "\r"},    {"c-cedilla", "\xc3\xa7"},
      {"Alt+Up", "\x1b\x1b[A"}, {"Ctrl+Z", "\x1a"}, {"Shift+F1", "\x1b[1;2P"},
  };
  for (const auto& [what, bytes] : keys) {
    PtyProgram p;
    answer(p, "3 5 7");
    p.send(bytes);
    // The next equation is read whole: no byte of the key reached it.
    answer(p, "4 6 10");
    EXPECT_NE(p.out.find("X = -5 + 6t\tY = 5 - 4t"), std::string::npos) << what;
    p.send("\x1b");
    EXPECT_EQ(p.wait(), 0) << what;
    EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << what;
  }
}

TEST_F(Pty, KeyTypedAheadIsKept) {
  PtyProgram p;
  ASSERT_TRUE(p.expect(kPromptA));
  p.send("3 5 7\nx");  // the key arrives before the program asks for it
  ASSERT_TRUE(p.expect(kContinue));
  answer(p, "4 6 10");
  p.send("\x1b");
  EXPECT_EQ(p.wait(), 0);
}

TEST_F(Pty, KeyComesFromTheTerminalWhileStdinIsAFile) {
  char path[] = "/tmp/diofantina-stdin-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::ofstream(path) << "3 5 7\n4 6 10\n";
  {
    PtyProgram p(path);
    ASSERT_TRUE(p.expect("Y = -7 - 3t\r\n" + kContinue));
    ASSERT_TRUE(p.wait_raw());
    p.send("x");
    ASSERT_TRUE(p.expect("Y = 5 - 4t\r\n" + kContinue));
    ASSERT_TRUE(p.wait_raw());
    p.send("y");  // the file is used up: the same equation again
    ASSERT_TRUE(p.expect("Y = 5 - 4t\r\n" + kContinue));
    ASSERT_TRUE(p.wait_raw());
    p.send("\x1b");
    EXPECT_EQ(p.wait(), 0);
  }
  (void)std::remove(path);
}

TEST_F(Pty, TerminatingSignalsRestoreTheModeAndEndByTheSignal) {
  for (const int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
    PtyProgram p;
    answer(p, "3 5 7");
    kill(p.pid(), sig);
    EXPECT_EQ(p.wait(), 128 + sig) << strsignal(sig);
    EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << strsignal(sig);
  }
}

TEST_F(Pty, StopRestoresTheModeAndContinueTakesRawModeAgain) {
  PtyProgram p;
  answer(p, "3 5 7");
  kill(p.pid(), SIGTSTP);
  ASSERT_TRUE(p.wait_stopped());
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
  kill(p.pid(), SIGCONT);
  ASSERT_TRUE(p.wait_raw());
  p.send("x");
  answer(p, "4 6 10");
  p.send("\x1b");
  EXPECT_EQ(p.wait(), 0);
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
}

TEST_F(Pty, HangUpWhileWaitingEndsTheProgram) {
  // The kernel sends SIGHUP to the session leader alone, and this one, unlike
  // a shell, does not pass it on; SIGHUP itself is tested above. So, with
  // SIGHUP at its default or ignored (nohup), the program sees the terminal
  // go, goes on as a batch, finds its input gone too, and ends with failure.
  for (const bool ignore_sighup : {false, true}) {
    PtyProgram p(nullptr, ignore_sighup);
    answer(p, "3 5 7");
    p.hang_up();
    EXPECT_EQ(p.wait(5000), 1) << ignore_sighup;
    EXPECT_LT(p.cpu_ms, kSpinningCpuMs) << ignore_sighup;
  }
}

}  // namespace
}  // namespace diofantina::testing
