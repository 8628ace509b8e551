// Runs a program RUNS times with standard input from a file, standard output
// to a new file and no controlling terminal (a session of its own), and
// prints the median wall time in seconds and the largest peak resident memory
// in KiB. The output file of the previous run is removed before the clock
// starts, so that no run pays for truncating it.
//   timeit RUNS INPUT OUTPUT PROGRAM [ARGS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 5) {
    (void)std::fprintf(stderr, "usage: timeit RUNS INPUT OUTPUT PROGRAM [ARGS...]\n");
    return 2;
  }
  const int runs = static_cast<int>(std::strtol(argv[1], nullptr, 10));
  if (runs < 1) {
    (void)std::fprintf(stderr, "timeit: RUNS must be a positive number\n");
    return 2;
  }
  std::vector<double> times;
  long max_rss_kib = 0;
  for (int r = 0; r < runs; ++r) {
    unlink(argv[3]);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, argv[2], O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, argv[3], O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[4], &files, &attr, argv + 4, environ) != 0) {
      std::perror(argv[4]);
      return 1;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto stop = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      (void)std::fprintf(stderr, "%s did not end with status 0\n", argv[4]);
      return 1;
    }
    times.push_back(std::chrono::duration<double>(stop - start).count());
    max_rss_kib = std::max(max_rss_kib, usage.ru_maxrss);
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  std::printf("%.6f %ld\n", times[static_cast<std::size_t>(runs / 2)], max_rss_kib);
  return 0;
}
