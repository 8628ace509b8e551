// The program with no console: equations piped in, run as a batch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "expected_texts.h"
#include "number_words.h"
#include "program.h"
#include "scratch_file.h"

namespace diofantina::testing {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sessions in sessions/: the input, and the whole output expected of it.
// The web page's test types the same input and expects the same text.
TEST(Batch, SessionsGiveTheirExpectedOutput) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {"solutions", {}, 0, ""},  // every verdict, one equation per line
      {"syntax", {}, 0, ""},     // hexadecimal, octal, signs, blanks, the int range's ends
      {"unreadable",
       {},
       1,  // the run stops at the value it cannot read
       read_failure(2, 'c', not_a_number("x"))},
      {"steps", {"--passos"}, 0, ""},   // the table and the lines after a family
      {"general", {"--geral"}, 0, ""},  // every sign, a free unknown, a = b = 0
      // Counts of 0, 1, 10, 11 and past 2^31, each kind of end, no lines
      // without a solution, and the same with -g given too.
      {"naturals", {"--naturais"}, 0, ""},
      {"naturals", {"-gn"}, 0, ""},
      {"explained", {"--explicar"}, 0, ""},  // the sentences after each kind of verdict
  };
  for (const auto& c : cases) {
    const std::string path = std::string(DIOFANTINA_SESSIONS) + "/" + c.name;
    const Finished f = run_batch(read_file(path + ".in"), c.args);
    EXPECT_EQ(f.out, read_file(path + ".out")) << c.name;
    EXPECT_EQ(f.status, c.status) << c.name;
    EXPECT_EQ(f.err, c.err) << c.name;
  }
}

// Up to and with a prompt that is not answered.
const std::string kUpToA = kHeading + kPromptA;
const std::string kUpToB = kUpToA + kPromptB;
const std::string kUpToC = kUpToB + kPromptC;

TEST(Batch, AValueThatCannotBeReadStopsTheRunWithOneLineOnStandardError) {
  const std::string solved = cycle(plain_family(0, 1, 1, 1));
  const struct {
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"abc", kUpToA, read_failure(1, 'a', not_a_number("abc"))},
      {"1 1 1\nabc\n", solved + kUpToA, read_failure(2, 'a', not_a_number("abc"))},
      {"1 1 1\n2 2\n", solved + kUpToC, read_failure(2, 'c', kEndedInTheEquation)},
      {"3 5\n", kUpToC, read_failure(1, 'c', kEndedInTheEquation)},
      {"2147483648 1 1\n", kUpToA, read_failure(1, 'a', out_of_range("2147483648"))},
      {"1 1 1 4 - 5\n", solved + kUpToB, read_failure(2, 'b', not_a_number("-"))},
      {"1\t\x1b[A\n", kUpToB, read_failure(1, 'b', not_a_number(R"(\x1B[A)"))},
      {"1 1\r\n\xe2\x80\x93"
       "5\n",
       kUpToC, read_failure(1, 'c', not_a_number(R"(\xE2\x80\x935)"))},
  };
  for (const auto& c : cases) {
    const Finished f = run_batch(c.input);
    EXPECT_EQ(f.out, c.out) << c.input;
    EXPECT_EQ(f.err, c.err) << c.input;
    EXPECT_EQ(f.status, 1) << c.input;
    EXPECT_LT(f.cpu_ms, kSpinningCpuMs) << c.input;
  }
}

// A number is a whole word: one that is not stops the run at its prompt,
// named whole; one that is gives its value to the equation.
TEST(Batch, EachWordIsANumberAsAWholeOrNone) {
  for (const char* word : kNotWholeNumbers) {
    const Finished f = run_batch(std::string(word) + " 5 7\n3 5 7\n");
    EXPECT_EQ(f.out, kUpToA) << word;
    EXPECT_EQ(f.err, read_failure(1, 'a', not_a_number(word))) << word;
    EXPECT_EQ(f.status, 1) << word;
  }
  for (const NumberWord& w : kWholeNumbers) {
    // 1X + 1Y = c: X = 0 + 1t, Y = c - 1t.
    const Finished f = run_batch("1 1 " + std::string(w.word) + "\n");
    EXPECT_EQ(f.err, "") << w.word;
    EXPECT_EQ(f.status, 0) << w.word;
    EXPECT_EQ(f.out, cycle(plain_family(0, 1, w.value, 1))) << w.word;
  }
}

// The word is named whole wherever a read of the input ended in it: after a
// buffer's worth of blanks, or through a pipe that brings it in two writes.
TEST(Batch, TheWordNamedIsWholeWhereverAReadEndsInIt) {
  for (const std::size_t blanks : {65535, 65534, 65533, 65536}) {
    const Finished f = run_batch(std::string(blanks, ' ') + "xyz 1 1\n");
    EXPECT_EQ(f.err, read_failure(1, 'a', not_a_number("xyz"))) << blanks;
  }
  // The second write comes once the program has read the first and waits.
  BatchProgram apart;
  apart.send("3 x");
  ASSERT_TRUE(apart.expect(kUpToB));
  apart.send("yz 1\n");
  apart.close_input();
  apart.read_all();
  EXPECT_EQ(apart.err, read_failure(1, 'b', not_a_number("xyz")));
  EXPECT_EQ(apart.wait(), 1);
}

TEST(Batch, InputThatEndsBetweenEquationsEndsTheRunWithSuccess) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},  // nothing is asked of input that holds no equation
      {" \n\t\n", ""},
      {"1 1 1\n\n", cycle(plain_family(0, 1, 1, 1))},
      {"1 1 1", cycle(plain_family(0, 1, 1, 1))},
  };
  for (const auto& [input, out] : cases) {
    const Finished f = run_batch(input);
    EXPECT_EQ(f.out, out) << input;
    EXPECT_EQ(f.err, "") << input;
    EXPECT_EQ(f.status, 0) << input;
  }
}

TEST(Batch, ManyEquationsInOrder) {
  std::string input;
  std::string expected;
  for (int i = 1; i <= 20000; ++i) {
    input += std::to_string(i) + " 1 " + std::to_string(i) + "\n";
    expected += cycle(plain_family(0, 1, i, i));
  }
  const Finished f = run_batch(input);
  EXPECT_EQ(f.out, expected);
  EXPECT_EQ(f.status, 0);
}

TEST(Batch, OutputIsWrittenOutBeforeWaitingForInput) {
  // A producer that answers only after it has seen the program's output.
  BatchProgram p;
  p.send("3 5 7\n");
  ASSERT_TRUE(p.expect("Y = -7 - 3t" + kContinue));
  p.send("4 6 7\n");
  ASSERT_TRUE(p.expect(kNoSolution + kContinue));
  p.close_input();
  p.read_all();
  EXPECT_EQ(p.wait(), 0);
}

TEST(Batch, OutputThatCannotBeWrittenEndsAtOnceWithFailure) {
  // Far more output than one block: a program that went on after the first
  // failed write would read all of it.
  std::string input;
  for (int i = 0; i < 100000; ++i) {
    input += "3 5 7\n";
  }
  for (const bool full : {true, false}) {
    BatchProgram p({.stdout_path = full ? "/dev/full" : nullptr, .ignore_sigpipe = true});
    if (!full) {
      p.close_output();  // the reader has gone
    }
    p.send(input);
    p.close_input();
    EXPECT_EQ(p.wait(), 1) << (full ? "/dev/full" : "closed pipe");
    EXPECT_LT(p.cpu_ms, kSpinningCpuMs) << (full ? "/dev/full" : "closed pipe");
  }
}

TEST(Batch, OutputThatCannotBeWrittenIsSaidOnceOnStandardError) {
  // Many blocks of output: every one of them would fail, and one line says so.
  std::string input;
  for (int i = 0; i < 100000; ++i) {
    input += "3 5 7\n";
  }
  const ScratchFile small;
  const struct {
    const char* what;
    BatchOptions options;
    bool reader_gone;
    std::string err;
  } cases[] = {
      {"/dev/full (ENOSPC)", {.stdout_path = "/dev/full"}, false, write_error(kNoSpace)},
      {"a pipe whose reader has gone, SIGPIPE ignored (EPIPE)",
       {.ignore_sigpipe = true},
       true,
       write_error(kReaderGone)},
      {"closed (EBADF)", {.stdout_kind = Stdout::kClosed}, false, write_error(kNotOpenToWrite)},
      {"open for reading only (EBADF)",
       {.stdout_kind = Stdout::kReadOnly},
       false,
       write_error(kNotOpenToWrite)},
      {"a hung-up terminal (EIO)",
       {.stdout_kind = Stdout::kHungUpPty},
       false,
       write_error(kDeviceError)},
      {"a file at its size limit, SIGXFSZ ignored (EFBIG)",
       {.stdout_path = small.path(), .file_size_limit = 100},
       false,
       write_error(kFileTooLarge)},
      {"an unconnected socket (ENOTCONN, by its number)",
       {.stdout_kind = Stdout::kUnconnectedSocket},
       false,
       write_error_number(ENOTCONN)},
  };
  for (const auto& c : cases) {
    BatchProgram p(c.options);
    if (c.reader_gone) {
      p.close_output();
    }
    std::thread writer([&] {
      p.send(input);
      p.close_input();
    });
    p.read_all();
    writer.join();
    EXPECT_EQ(p.wait(), 1) << c.what;
    EXPECT_EQ(p.err, c.err) << c.what;
    EXPECT_LT(p.cpu_ms, kSpinningCpuMs) << c.what;
  }
}

TEST(Batch, InputThatCannotBeReadIsAFailure) {
  const std::pair<const char*, Stdin> cases[] = {
      {"a directory (EISDIR)", Stdin::kDirectory},
      {"closed (EBADF)", Stdin::kClosed},
      {"a hung-up terminal (EIO)", Stdin::kHungUpPty},
  };
  for (const auto& [what, kind] : cases) {
    BatchProgram p({.stdin_kind = kind});
    EXPECT_EQ(p.read_all(), kUpToA) << what;
    EXPECT_EQ(p.err, read_failure(1, 'a', kCannotBeRead)) << what;
    EXPECT_EQ(p.wait(), 1) << what;
    EXPECT_LT(p.cpu_ms, kSpinningCpuMs) << what;
  }
}

}  // namespace
}  // namespace diofantina::testing
