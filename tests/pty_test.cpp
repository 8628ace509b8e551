// The program at a terminal: prompts, the key read in raw mode, and the
// terminal's mode afterwards.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "expected_texts.h"
#include "number_words.h"
#include "program.h"
#include "scratch_file.h"

namespace diofantina::testing {
namespace {

// As the terminal shows them.
const std::string kShownPromptA = on_terminal(kPromptA);
const std::string kShownContinue = on_terminal(kContinue);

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

// Waits until the file holds `text`, for up to five seconds.
bool eventually_holds(const ScratchFile& file, const std::string& text) {
  for (int i = 0; i < 2500; ++i) {
    if (file.text() == text) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Lets a signal sent to the program take effect before the test goes on.
void settle() {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// Escape at the key: the program ends with success and the user's mode.
void escape_ends_cleanly(PtyProgram& p, const std::string& what = {}) {
  p.send("\x1b");
  EXPECT_EQ(p.wait(), 0) << what;
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << what;
}

// Answers one equation and waits until the program waits for the key.
void answer(PtyProgram& p, const std::string& equation) {
  ASSERT_TRUE(p.expect(kShownPromptA));
  p.send(equation + "\n");
  ASSERT_TRUE(p.expect(kShownContinue));
  ASSERT_TRUE(p.wait_raw());
}

// Where the program is made to end: at the first number's prompt, at the
// third's, or waiting for the key after an equation.
enum class Place { kPromptA, kPromptC, kKey };

void reach(PtyProgram& p, Place at) {
  switch (at) {
    case Place::kPromptA:
      ASSERT_TRUE(p.expect(kShownPromptA));
      break;
    case Place::kPromptC:
      ASSERT_TRUE(p.expect(kShownPromptA));
      p.send("3 5\n");
      ASSERT_TRUE(p.expect(on_terminal(kPromptC)));
      break;
    case Place::kKey:
      answer(p, "3 5 7");
      break;
  }
}

// Every signal whose default action ends the process, crashes included.
const int kTerminatingSignals[] = {SIGTERM, SIGHUP,    SIGQUIT, SIGINT,    SIGUSR1,  SIGUSR2,
                                   SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,   SIGXFSZ,  SIGPWR,
                                   SIGSYS,  SIGABRT,   SIGSEGV, SIGBUS,    SIGFPE,   SIGILL,
                                   SIGTRAP, SIGPIPE,   SIGIO,   SIGSTKFLT, SIGRTMIN, SIGRTMAX};

TEST_F(Pty, PromptsComeBeforeEachWaitAndEscapeRestoresTheMode) {
  PtyProgram p;
  ASSERT_TRUE(p.expect(on_terminal(kHeading + kPromptA)));
  p.send("3\n");
  ASSERT_TRUE(p.expect(on_terminal(kPromptB)));
  p.send("5\n");
  ASSERT_TRUE(p.expect(on_terminal(kPromptC)));
  p.send("7\n");
  ASSERT_TRUE(p.expect(on_terminal(family("14 + 5t", "-7 - 3t") + kContinue)));
  ASSERT_TRUE(p.wait_raw());
  const termios raw = p.mode();
  EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0U);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0U);
  EXPECT_NE(raw.c_oflag & OPOST, 0U);
  escape_ends_cleanly(p);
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
    escape_ends_cleanly(p, what);
  }
}

// On a terminal the options change what is printed and nothing of the key
// step: the steps come before the wait, a key goes on, Escape ends it.
TEST_F(Pty, OptionsKeepTheKeyStep) {
  PtyOptions options;
  options.args = {"-pg"};
  PtyProgram p(options);
  answer(p, "-4 6 10");
  EXPECT_NE(p.out.find("X = 2 + 3t\tY = 3 + 2t\r\nEuclides estendido"), std::string::npos);
  EXPECT_NE(p.out.find("Y0 = 5 - 1*2 = 3" + kShownContinue), std::string::npos);
  p.send("\x1b[A");  // an arrow: one key, and nothing of it in the next number
  answer(p, "0 0 0");
  EXPECT_NE(p.out.find(on_terminal(kEveryPair)), std::string::npos);
  escape_ends_cleanly(p);
}

TEST_F(Pty, KeyTypedAheadIsKept) {
  PtyProgram p;
  ASSERT_TRUE(p.expect(kShownPromptA));
  p.send("3 5 7\nx");  // the key arrives before the program asks for it
  ASSERT_TRUE(p.expect(kShownContinue));
  answer(p, "4 6 10");
  p.send("\x1b");
  EXPECT_EQ(p.wait(), 0);
}

TEST_F(Pty, KeyComesFromTheTerminalWhileStdinIsAFile) {
  const ScratchFile equations("3 5 7\n4 6 10\n");
  PtyOptions options;
  options.stdin_path = equations.path();
  PtyProgram p(options);
  ASSERT_TRUE(p.expect("Y = -7 - 3t" + kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  p.send("x");
  ASSERT_TRUE(p.expect("Y = 5 - 4t" + kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  p.send("y");  // the file is used up: the run ends after its last key
  EXPECT_EQ(p.wait(), 0);
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
  EXPECT_EQ(p.out.find(kShownPromptA, p.out.rfind("Y = 5 - 4t")), std::string::npos);
}

TEST_F(Pty, ATypoIsSaidAndTheSameValueAskedForAgain) {
  const struct {
    const char* what;
    std::string before;  // typed before the typo, a line each
    std::string typo;
    std::string message;
    std::string prompt;  // asked again
    std::string rest;    // the equation's values after it
  } cases[] = {
      {"a letter after a's digits", "", "3O", kTypedNotANumber, kPromptA, "3 5 7"},
      {"Escape at a", "", "\x1b", kTypedNotANumber, kPromptA, "3 5 7"},
      {"a sign alone at b", "3\n", "- 5", kTypedNotANumber, kPromptB, "5 7"},
      {"commas", "", "3,5,7", kTypedNotANumber, kPromptA, "3 5 7"},
      {"out of range at c", "3 5\n", "99999999999", kTypedOutOfRange, kPromptC, "7"},
      {"0x alone at c", "3\n5\n", "0x", kTypedNotANumber, kPromptC, "7"},
  };
  for (const auto& c : cases) {
    PtyProgram p;
    ASSERT_TRUE(p.expect(kShownPromptA)) << c.what;
    p.send(c.before + c.typo + "\n");
    ASSERT_TRUE(p.expect(on_terminal(c.message + c.prompt))) << c.what;
    p.send(c.rest + "\n");
    ASSERT_TRUE(p.expect(on_terminal(family("14 + 5t", "-7 - 3t") + kContinue))) << c.what;
    ASSERT_TRUE(p.wait_raw());
    // Nothing was judged before the equation was whole.
    EXPECT_EQ(p.out.find("Solucao"), p.out.rfind("Solucao")) << c.what;
    EXPECT_EQ(p.out.find(on_terminal(kNotPositive)), std::string::npos) << c.what;
    escape_ends_cleanly(p, c.what);
  }
}

// Every word that is not a number as a whole, typed for a: the message,
// the same prompt, and the equation typed again is solved.
TEST_F(Pty, AWordThatIsNotAWholeNumberIsAskedForAgain) {
  PtyProgram p;
  ASSERT_TRUE(p.expect(kShownPromptA));
  bool first = true;
  for (const char* word : kNotWholeNumbers) {
    if (!first) {
      p.send("x");  // the key that goes on
      ASSERT_TRUE(p.expect(on_terminal(kHeading + kPromptA))) << word;
    }
    first = false;
    p.send(std::string(word) + " 5 7\n");
    ASSERT_TRUE(p.expect(on_terminal(kTypedNotANumber + kPromptA))) << word;
    p.send("3 5 7\n");
    ASSERT_TRUE(p.expect(on_terminal(family("14 + 5t", "-7 - 3t") + kContinue))) << word;
    ASSERT_TRUE(p.wait_raw()) << word;
  }
  EXPECT_EQ(p.out.find(on_terminal(kNotPositive)), std::string::npos);
  escape_ends_cleanly(p, "after the words");
}

// A round of practice at a terminal (seed 7: 16X + 23Y = 97 first, X = 19,
// Y = -9, step (23, -16)): Escape at a key step, or Ctrl+D at a question,
// ends it with the score of the exercises posed, status 0, the mode as it was.
TEST_F(Pty, PracticeEndsByEscapeOrCtrlDWithItsScore) {
  const std::string ask = on_terminal(kAskSolution);
  const std::string step = on_terminal(kAskStep);
  const struct {
    const char* what;
    std::vector<std::string> typed;  // each after the text before it shows
    std::vector<std::string> shown;
    std::string score;
  } cases[] = {
      {"Escape at the first key step",
       {"19 -9\n", "23 -16\n", "\x1b"},
       {ask, step, kShownContinue},
       "1 de 1"},
      {"Ctrl+D at the first question", {"\x04"}, {ask}, "0 de 1"},
      {"Ctrl+D at the step", {"19 -9\n", "\x04"}, {ask, step}, "0 de 1"},
      {"Ctrl+D at the second exercise",
       {"19 -9\n", "23 -16\n", "x", "\x04"},
       {ask, step, kShownContinue, on_terminal("Exercicio 2 de 10: 40X + 92Y = 689\n") + ask},
       "1 de 2"},
  };
  for (const auto& c : cases) {
    PtyOptions options;
    options.args = {"--treino", "--semente", "7"};
    PtyProgram p(options);
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      ASSERT_TRUE(p.expect(c.shown[i])) << c.what << ", before " << i;
      if (c.shown[i] == kShownContinue) {
        ASSERT_TRUE(p.wait_raw()) << c.what;
      }
      p.send(c.typed[i]);
    }
    EXPECT_EQ(p.wait(), 0) << c.what;
    p.read_rest();
    EXPECT_NE(p.out.find(on_terminal("\nAcertos: " + c.score + "\n")), std::string::npos)
        << c.what << ": " << p.out;
    EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << c.what;
  }
}

// At a terminal, an answer in any form people write is judged; 32,8 and a
// hexadecimal number are said to be no answer, and the same question comes
// again.
TEST_F(Pty, AnswersAsPeopleWriteThemAndTheOnesThatAreNot) {
  const std::string ask = on_terminal(kAskSolution);
  const std::string step = on_terminal(kAskStep);
  PtyOptions options;
  options.args = {"--treino", "--", "16", "23", "97", "62", "11", "788"};
  PtyProgram p(options);
  ASSERT_TRUE(p.expect(on_terminal("Exercicio 1 de 2: 16X + 23Y = 97\n") + ask));
  p.send("32,8\n");
  ASSERT_TRUE(p.expect(
      on_terminal("Resposta invalida: 32,8 parece um decimal; escreva 32 8 ou (32, 8)\n") + ask));
  p.send("0x13 -9\n");
  ASSERT_TRUE(p.expect(on_terminal(kTypedNotAnAnswer) + ask));
  p.send("(19; -9)\n");
  ASSERT_TRUE(p.expect(on_terminal("Certo: 16*19 + 23*(-9) = 97\n") + step));
  p.send("x = 23, y = -16\n");
  ASSERT_TRUE(p.expect(kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  p.send("x");
  ASSERT_TRUE(p.expect(ask));
  p.send("X = 12 + 11k, Y = 4 \xE2\x88\x92 62k\n");
  ASSERT_TRUE(
      p.expect(on_terminal("Certo: sao as solucoes X = 1 + 11t, Y = 66 - 62t, com t = k + "
                           "1\nAcertos: 2 de 2\n")));
  EXPECT_EQ(p.wait(), 0);
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
}

// Answers pasted with the key, while the terminal is raw and Enter sends \r:
// each is answered in turn, and shown after its question as if typed there.
TEST_F(Pty, AnswersPastedAtTheKeyStepAreEachAnsweredAndShown) {
  const std::string ask = on_terminal(kAskSolution);
  PtyOptions options;
  options.args = {"--treino", "--semente", "7"};
  PtyProgram p(options);
  ASSERT_TRUE(p.expect(ask));
  p.send("19 -9\n");
  ASSERT_TRUE(p.expect(on_terminal(kAskStep)));
  p.send("23 -16\n");
  ASSERT_TRUE(p.expect(kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  p.send("x");
  ASSERT_TRUE(p.expect(ask));
  p.send("N\n");
  ASSERT_TRUE(p.expect(kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  // Exercise 3 is 29X + 22Y = 271: N is wrong, and so is (5, -3).
  p.send("xN\r5 -3\r");
  ASSERT_TRUE(p.expect(
      on_terminal("Exercicio 3 de 10: 29X + 22Y = 271\n") + ask + "N\r\n" +
      on_terminal("Ainda nao: N diz que nao ha solucao; veja se mdc(29, 22) divide 271\n") + ask +
      "5 -3\r\n" + on_terminal("Ainda nao: 29*5 + 22*(-3) = 79, nao 271\n") + ask))
      << p.out;
  p.send("\x04");
  EXPECT_EQ(p.wait(), 0);
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
}

TEST_F(Pty, CtrlDAtAnyNumberPromptEndsTheRunWithSuccess) {
  const std::pair<std::string, std::string> cases[] = {
      {"", kPromptA}, {"3\n", kPromptB}, {"3 5\n", kPromptC}, {"3 5 7\nx", kPromptA}};
  for (const auto& [before, prompt] : cases) {
    PtyProgram p;
    ASSERT_TRUE(p.expect(kShownPromptA));
    if (!before.empty()) {
      p.send(before);
      ASSERT_TRUE(p.expect(on_terminal(prompt))) << before;
    }
    p.send("\x04");
    EXPECT_EQ(p.wait(), 0) << before;
    EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << before;
  }
}

TEST_F(Pty, WhatFollowsTheKeyInTheSameWriteReachesTheNextNumber) {
  // The key reader reads one byte past these keys to know where they end.
  const std::pair<const char*, std::string> keys[] = {
      {"Alt+Escape", "\x1b\x1b"},
      {"Latin-1 c-cedilla", "\xe7"},
      {"Alt+Latin-1 c-cedilla", "\x1b\xe7"},
  };
  for (const auto& [what, bytes] : keys) {
    PtyProgram p;
    answer(p, "3 5 7");
    p.send(bytes + "4 6 10\n");
    ASSERT_TRUE(p.expect(kShownContinue)) << what;
    EXPECT_NE(p.out.find("X = -5 + 6t\tY = 5 - 4t"), std::string::npos) << what;
    ASSERT_TRUE(p.wait_raw());
    p.send("\x1b");
    EXPECT_EQ(p.wait(), 0) << what;  // no byte was left over to count as a key
  }
}

// Lines pasted with the key come while the terminal is raw: each is taken
// in turn, a typo drops only its own, and each is shown after its prompt as
// the terminal's echo would show it, a control character as ^X.
TEST_F(Pty, LinesThatCameWithTheKeyAreTakenInTurnAndShownAsTyped) {
  PtyProgram p;
  answer(p, "3 5 7");
  p.send("x\x1b[6n\r4 6 10\r");
  ASSERT_TRUE(p.expect(kShownContinue));
  EXPECT_NE(p.out.find(kShownPromptA + "^[[6n\r\n" + on_terminal(kTypedNotANumber)),
            std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find(kShownPromptA + "4 6 10\r\n"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("X = -5 + 6t\tY = 5 - 4t"), std::string::npos) << p.out;
  EXPECT_EQ(p.out.find("\x1b[6n"), std::string::npos) << p.out;
  ASSERT_TRUE(p.wait_raw());
  p.send("\x1b");
  EXPECT_EQ(p.wait(), 0);
}

// Raw at the key, in the user's mode at a number prompt: either way the
// program puts the mode back, ends its line (but after SIGINT, when the shell
// does) and ends by the signal itself.
TEST_F(Pty, TerminatingSignalsRestoreTheModeEndTheLineAndEndByTheSignal) {
  for (const bool at_key : {true, false}) {
    for (const int sig : kTerminatingSignals) {
      const std::string what = std::string(strsignal(sig)) + (at_key ? " at the key" : " at a");
      PtyProgram p;
      if (at_key) {
        answer(p, "3 5 7");
      } else {
        ASSERT_TRUE(p.expect(kShownPromptA));
      }
      kill(p.pid(), sig);
      EXPECT_EQ(p.wait(), 128 + sig) << what;
      EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << what;
      p.read_rest();
      const std::string line_end = sig == SIGINT ? "" : "\r\n";
      EXPECT_TRUE(p.out.ends_with((at_key ? kShownContinue : kShownPromptA) + line_end)) << what;
    }
  }
}

// However it ends, wherever it is, the program leaves the cursor at the start
// of a line: one line feed after the last thing shown, none if that ended one.
TEST_F(Pty, EndingLeavesTheCursorAtTheStartOfALine) {
  const std::string prompt_c = on_terminal(kPromptC);
  const struct {
    const char* what;
    Place at;
    int sig;  // sent, or 0
    int status;
    // Typed at the prompt and shown before the rest: the terminal drops what
    // it has not shown yet when Ctrl+C is typed.
    const char* typed_first;
    const char* typed;  // typed, if no signal is sent
    std::string shown_last;
  } cases[] = {
      {"Escape", Place::kKey, 0, 0, "", "\x1b", kShownContinue + "\r\n"},
      {"SIGTERM at the key", Place::kKey, SIGTERM, 128 + SIGTERM, "", "", kShownContinue + "\r\n"},
      {"SIGHUP at the key", Place::kKey, SIGHUP, 128 + SIGHUP, "", "", kShownContinue + "\r\n"},
      // After SIGINT the shell ends the line itself.
      {"SIGINT at the key", Place::kKey, SIGINT, 128 + SIGINT, "", "", kShownContinue},
      {"SIGTERM at a", Place::kPromptA, SIGTERM, 128 + SIGTERM, "", "", kShownPromptA + "\r\n"},
      {"SIGHUP at a", Place::kPromptA, SIGHUP, 128 + SIGHUP, "", "", kShownPromptA + "\r\n"},
      {"SIGINT at a", Place::kPromptA, SIGINT, 128 + SIGINT, "", "", kShownPromptA},
      {"SIGTERM at c", Place::kPromptC, SIGTERM, 128 + SIGTERM, "", "", prompt_c + "\r\n"},
      {"SIGHUP at c", Place::kPromptC, SIGHUP, 128 + SIGHUP, "", "", prompt_c + "\r\n"},
      {"SIGINT at c", Place::kPromptC, SIGINT, 128 + SIGINT, "", "", prompt_c},
      // The terminal echoes the key before the program ends its line.
      {"Ctrl+C typed at a", Place::kPromptA, 0, 128 + SIGINT, "", "\x03", kShownPromptA + "^C"},
      {"Ctrl+\\ typed at c", Place::kPromptC, 0, 128 + SIGQUIT, "", "\x1c", prompt_c + "^\\\r\n"},
      {"Ctrl+C typed after a digit", Place::kPromptA, 0, 128 + SIGINT, "4", "\x03",
       kShownPromptA + "4^C"},
      // The end of the input is not echoed.
      {"Ctrl+D at a", Place::kPromptA, 0, 0, "", "\x04", kShownPromptA + "\r\n"},
      {"Ctrl+D at c", Place::kPromptC, 0, 0, "", "\x04", prompt_c + "\r\n"},
      {"Ctrl+D after a typo", Place::kPromptA, 0, 0, "x\n", "\x04",
       on_terminal(kTypedNotANumber) + kShownPromptA + "\r\n"},
  };
  for (const auto& c : cases) {
    PtyProgram p;
    reach(p, c.at);
    if (*c.typed_first != '\0') {
      p.send(c.typed_first);
      ASSERT_TRUE(p.expect(on_terminal(c.typed_first))) << c.what;
    }
    if (c.sig != 0) {
      kill(p.pid(), c.sig);
    } else {
      p.send(c.typed);
    }
    EXPECT_EQ(p.wait(), c.status) << c.what;
    EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << c.what;
    p.read_rest();
    EXPECT_TRUE(p.out.ends_with(c.shown_last)) << c.what << ": " << p.out;
  }
}

// With standard output a file, nothing is added to it, nor to the terminal,
// however the program ends.
TEST_F(Pty, WithStandardOutputAFileNoByteIsAdded) {
  const std::string up_to_a = kHeading + kPromptA;
  const std::string whole_cycle = cycle(family("14 + 5t", "-7 - 3t"));
  const struct {
    const char* what;
    Place at;
    int sig;  // sent, or 0 for Escape
    int status;
    std::string file;
  } cases[] = {
      {"Escape", Place::kKey, 0, 0, whole_cycle},
      {"SIGTERM at the key", Place::kKey, SIGTERM, 128 + SIGTERM, whole_cycle},
      {"SIGINT at the key", Place::kKey, SIGINT, 128 + SIGINT, whole_cycle},
      {"SIGTERM at a", Place::kPromptA, SIGTERM, 128 + SIGTERM, up_to_a},
      {"SIGHUP at a", Place::kPromptA, SIGHUP, 128 + SIGHUP, up_to_a},
      {"SIGINT at a", Place::kPromptA, SIGINT, 128 + SIGINT, up_to_a},
  };
  for (const auto& c : cases) {
    const ScratchFile out;
    PtyOptions options;
    options.stdout_path = out.path();
    PtyProgram p(options);
    if (c.at == Place::kKey) {
      p.send("3 5 7\n");
      ASSERT_TRUE(p.wait_raw()) << c.what;
    } else {
      ASSERT_TRUE(eventually_holds(out, up_to_a)) << c.what;
    }
    if (c.sig != 0) {
      kill(p.pid(), c.sig);
    } else {
      p.send("\x1b");
    }
    EXPECT_EQ(p.wait(), c.status) << c.what;
    EXPECT_TRUE(same_mode(p.mode(), p.initial_mode)) << c.what;
    EXPECT_EQ(out.text(), c.file) << c.what;
    p.read_rest();
    EXPECT_EQ(p.out, c.at == Place::kKey ? "3 5 7\r\n" : "") << c.what;  // the echo alone
  }
}

TEST_F(Pty, SignalsTheCallerIgnoredStayIgnored) {
  const std::vector<int> ignored = {SIGHUP, SIGTERM, SIGUSR1, SIGALRM, SIGINT};
  PtyProgram p({.ignored = ignored});
  answer(p, "3 5 7");
  for (const int sig : ignored) {
    kill(p.pid(), sig);
  }
  settle();
  ASSERT_TRUE(p.wait_raw(0)) << "no longer waiting for the key";
  p.send("x");
  answer(p, "4 6 10");
  p.send("\x1b");
  EXPECT_EQ(p.wait(), 0);
}

TEST_F(Pty, SignalsTheCallerIgnoredStayIgnoredAtANumberPrompt) {
  const std::vector<int> ignored = {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1};
  PtyProgram p({.ignored = ignored});
  ASSERT_TRUE(p.expect(kShownPromptA));
  for (const int sig : ignored) {
    kill(p.pid(), sig);
  }
  p.send("\x03");  // Ctrl+C: the terminal drops the line typed so far, and that is all
  settle();
  p.send("3 5 7\n");
  ASSERT_TRUE(p.expect("Y = -7 - 3t" + kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  escape_ends_cleanly(p);
}

TEST_F(Pty, CtrlZAtANumberPromptStopsTheProgramAndFgGoesOn) {
  PtyProgram p;
  ASSERT_TRUE(p.expect(kShownPromptA));
  p.send("\x1a");
  ASSERT_TRUE(p.wait_stopped());
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
  p.bring_to_foreground();
  p.send("3 5 7\n");
  ASSERT_TRUE(p.expect("Y = -7 - 3t" + kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  escape_ends_cleanly(p);
  p.read_rest();
  EXPECT_TRUE(p.out.ends_with(kShownContinue + "\r\n"));
}

TEST_F(Pty, StartedInTheBackgroundWaitsForTheKeyAfterFg) {
  const ScratchFile equations("3 5 7\n4 6 10\n");
  PtyOptions options;
  options.stdin_path = equations.path();
  options.job = PtyOptions::Job::kBackground;
  PtyProgram p(options);
  ASSERT_TRUE(p.expect("Y = -7 - 3t" + kShownContinue));
  // Taking the terminal from the background stops it, and leaves it alone.
  ASSERT_TRUE(p.wait_stopped());
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
  p.bring_to_foreground();
  ASSERT_TRUE(p.wait_raw());
  p.send("x");
  ASSERT_TRUE(p.expect("Y = 5 - 4t" + kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  escape_ends_cleanly(p);
}

TEST_F(Pty, StoppedThenBgThenFgWaitsForTheKey) {
  PtyProgram p;
  answer(p, "3 5 7");
  kill(p.pid(), SIGTSTP);
  ASSERT_TRUE(p.wait_stopped());
  p.send_to_background();
  settle();
  // Continued in the background, it must not take the shell's terminal.
  ASSERT_TRUE(p.wait_stopped());
  EXPECT_TRUE(same_mode(p.mode(), p.initial_mode));
  p.bring_to_foreground();
  ASSERT_TRUE(p.wait_raw());
  p.send("x");
  answer(p, "4 6 10");
  escape_ends_cleanly(p);
}

TEST_F(Pty, ContinueSignalsNeverLeaveTheTerminalRawAtANumberPrompt) {
  PtyProgram p;
  std::atomic<bool> done{false};
  std::thread continues([&] {
    while (!done) {
      kill(p.pid(), SIGCONT);
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  });
  int raw_at_prompt = 0;
  bool lost_track = false;
  for (int i = 0; i < 300 && !lost_track; ++i) {
    if (i > 0) {
      p.send("x");
    }
    lost_track = !p.expect(kShownPromptA);
    if (!same_mode(p.mode(), p.initial_mode)) {
      ++raw_at_prompt;
    }
    p.send("3 5 7\n");
    lost_track = lost_track || !p.expect(kShownContinue) || !p.wait_raw();
  }
  done = true;
  continues.join();
  EXPECT_FALSE(lost_track) << "a key step went wrong while continued";
  EXPECT_EQ(raw_at_prompt, 0) << "number prompts shown with the terminal not in its own mode";
  escape_ends_cleanly(p);
}

TEST_F(Pty, StopInAnOrphanedGroupKeepsWaitingForOneKey) {
  // As a session leader (tmux new-session, script -c, ssh -t) its group is
  // orphaned, and the kernel discards the stop.
  PtyOptions options;
  options.job = PtyOptions::Job::kSessionLeader;
  PtyProgram p(options);
  answer(p, "3 5 7");
  kill(p.pid(), SIGTSTP);
  settle();
  p.send("x");  // one key, no Enter
  ASSERT_TRUE(p.expect(kShownPromptA, 2000));
  p.send("4 6 10\n");
  ASSERT_TRUE(p.expect(kShownContinue));
  ASSERT_TRUE(p.wait_raw());
  escape_ends_cleanly(p);
}

TEST_F(Pty, ClosedStandardOutputIsSaidAndEndsTheRunAtTheFirstPrompt) {
  PtyOptions options;
  options.close_stdout = true;
  PtyProgram p(options);
  EXPECT_TRUE(p.expect(on_terminal(write_error(kNotOpenToWrite)), 3000));
  EXPECT_EQ(p.wait(3000), 1) << "it waited for input it could not answer";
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
  escape_ends_cleanly(p);
}

// A storm of stops and continues at the key step, then one stop: one 'fg'
// brings the key wait back, however the signals fell in the stop handler
// (seeded: the same pauses between them every run).
TEST_F(Pty, AStormOfStopsNeedsOneFgToGoOn) {
  std::mt19937 rng(30);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same storms every run
  std::uniform_int_distribution<int> pause_us(0, 40);
  for (int trial = 0; trial < 12; ++trial) {
    PtyProgram p;
    answer(p, "3 5 7");
    ASSERT_TRUE(p.wait_raw());
    for (int i = 0; i < 300; ++i) {
      kill(p.pid(), SIGTSTP);
      std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
      kill(p.pid(), SIGCONT);
    }
    kill(p.pid(), SIGTSTP);
    ASSERT_TRUE(p.wait_stopped()) << "trial " << trial;
    p.bring_to_foreground();
    ASSERT_TRUE(p.wait_raw()) << "trial " << trial << ": not back at the key after one fg";
    EXPECT_FALSE(p.wait_stopped(300)) << "trial " << trial << ": stopped again";
    p.send("x");
    answer(p, "4 6 10");
    escape_ends_cleanly(p, "after the storm");
  }
}

TEST_F(Pty, HangUpWhileWaitingEndsTheProgram) {
  // The kernel sends SIGHUP to the session leader alone, and this one, unlike
  // a shell, does not pass it on; SIGHUP itself is tested above. So, with
  // SIGHUP at its default or ignored (nohup), the program sees the terminal
  // go, goes on as a batch, finds its input gone too, and ends with failure.
  for (const bool ignore_sighup : {false, true}) {
    PtyProgram p({.ignored = ignore_sighup ? std::vector<int>{SIGHUP} : std::vector<int>{}});
    answer(p, "3 5 7");
    p.hang_up();
    EXPECT_EQ(p.wait(5000), 1) << ignore_sighup;
    EXPECT_LT(p.cpu_ms, kSpinningCpuMs) << ignore_sighup;
  }
}

}  // namespace
}  // namespace diofantina::testing
