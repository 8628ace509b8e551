#include "console/output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <limits>
#include <string>

namespace diofantina {
namespace {

// The read end of a pipe that the output writes to.
class PipeFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(fds_), 0);
    fcntl(fds_[0], F_SETFL, O_NONBLOCK);
    // Room for everything a test writes, so that no write blocks.
    ASSERT_GE(fcntl(fds_[1], F_SETPIPE_SZ, 1 << 20), 1 << 20);
  }
  void TearDown() override {
    close(fds_[0]);
    if (fds_[1] >= 0) {
      close(fds_[1]);
    }
  }
  std::string drain() {
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds_[0], buf, sizeof buf)) > 0) {
      s.append(buf, static_cast<std::size_t>(n));
    }
    return s;
  }
  int fds_[2] = {-1, -1};
};

TEST_F(PipeFixture, ImmediateModeWritesEveryPieceAtOnce) {
  FdOutput out(fds_[1], FdOutput::Mode::kImmediate);
  out.text("X = ");
  EXPECT_EQ(drain(), "X = ");
  out.number(-14);
  EXPECT_EQ(drain(), "-14");
}

TEST_F(PipeFixture, BufferedModeHoldsUntilFlushOrFull) {
  FdOutput out(fds_[1], FdOutput::Mode::kBuffered);
  out.text("X = ");
  out.number(14);
  EXPECT_EQ(drain(), "");
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(drain(), "X = 14");

  // More than the buffer holds goes out without a flush, in order.
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    out.number(i);
    out.text(" ");
    expected += std::to_string(i) + " ";
  }
  std::string got = drain();
  EXPECT_FALSE(got.empty());
  EXPECT_TRUE(out.flush());
  got += drain();
  EXPECT_EQ(got, expected);

  const std::string huge(200000, 'x');
  out.text("a");
  out.text(huge);
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(drain(), "a" + huge);
}

// A number goes straight into the buffer when it has room for any number,
// and out through the slow path when it has not: both must give it whole, at
// each of the last positions of the buffer, the extremes included.
TEST_F(PipeFixture, NumbersAreWholeWhereverTheBufferEnds) {
  constexpr std::size_t kBuffer = std::size_t{1} << 16;
  const std::int64_t values[] = {0,
                                 -7,
                                 1234567890,
                                 -2147483648,
                                 1000000000000000000,
                                 std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min()};
  for (std::size_t fill = kBuffer - 24; fill <= kBuffer + 1; ++fill) {
    for (const std::int64_t v : values) {
      FdOutput out(fds_[1], FdOutput::Mode::kBuffered);
      const std::string filler(fill, '.');
      out.text(filler);
      out.number(v);
      out.text("|");
      ASSERT_TRUE(out.flush());
      ASSERT_EQ(drain(), filler + std::to_string(v) + "|") << "after " << fill << " bytes";
    }
  }
}

TEST_F(PipeFixture, ClosedPipeIsAFailureNotASilentSuccess) {
  const auto old = signal(SIGPIPE, SIG_IGN);
  close(fds_[0]);
  fds_[0] = open("/dev/null", O_RDONLY);
  FdOutput out(fds_[1], FdOutput::Mode::kBuffered);
  out.text("lost");
  EXPECT_EQ(out.error(), 0);
  EXPECT_FALSE(out.flush());
  EXPECT_TRUE(out.failed());
  EXPECT_EQ(out.error(), EPIPE);  // for the line that says why
  out.text("more");
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(out.error(), EPIPE);
  (void)signal(SIGPIPE, old);
}

TEST(FdOutput, ChoosesImmediateOnATerminalAndBufferedOnAPipe) {
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    GTEST_SKIP() << "no pseudo-terminals on this machine";
  }
  FdOutput tty(slave);
  tty.text("prompt");
  char buf[16] = {};
  pollfd p{master, POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 1000), 1);  // there without a flush
  EXPECT_EQ(read(master, buf, sizeof buf), 6);
  close(master);
  close(slave);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  FdOutput piped(fds[1]);
  piped.text("held");
  pollfd q{fds[0], POLLIN, 0};
  EXPECT_EQ(poll(&q, 1, 0), 0);
  EXPECT_TRUE(piped.flush());
  EXPECT_EQ(poll(&q, 1, 0), 1);
  close(fds[0]);
  close(fds[1]);
}

TEST(FdOutput, FullDiskIsAFailure) {
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  FdOutput immediate(fd, FdOutput::Mode::kImmediate);
  immediate.text("x");
  EXPECT_TRUE(immediate.failed());
  EXPECT_EQ(immediate.error(), ENOSPC);
  FdOutput buffered(fd, FdOutput::Mode::kBuffered);
  buffered.text("x");
  EXPECT_FALSE(buffered.failed());
  EXPECT_FALSE(buffered.flush());
  EXPECT_TRUE(buffered.failed());
  EXPECT_EQ(buffered.error(), ENOSPC);
  close(fd);
}

}  // namespace
}  // namespace diofantina
