#pragma once
// Runs the test program again as a child process with a test filter and one
// environment variable of its own, and collects everything it writes.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace host_test {

// A child's wait status and everything it wrote to standard output and error.
struct ChildResult {
  int status = -1;
  std::string output;
};

// Runs /proc/self/exe with `filter` (a --gtest_filter argument) and
// `variable` set to `value`, and waits for it to end.
inline ChildResult run_self(const std::string& filter, const char* variable, const std::string& value) {
  ChildResult result;
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return result;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return result;
  }
  if (pid == 0) {
    ::dup2(pipe_fds[1], STDOUT_FILENO);
    ::dup2(pipe_fds[1], STDERR_FILENO);
    ::setenv(variable, value.c_str(), 1);
    char self[] = "/proc/self/exe";
    std::array<char, 128> arg{};
    std::snprintf(arg.data(), arg.size(), "%s", filter.c_str());
    char* argv[] = {self, arg.data(), nullptr};
    ::execv(self, argv);
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t n = ::read(pipe_fds[0], buffer.data(), buffer.size());
    if (n > 0) {
      result.output.append(buffer.data(), static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipe_fds[0]);
  while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
  }
  return result;
}

inline std::string describe(int status) {
  if (WIFEXITED(status)) return fmt::format("exit status {}", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return fmt::format("signal {}", WTERMSIG(status));
  return fmt::format("wait status {}", status);
}

// Texts of a report of the sanitizers, the C++ runtime, the allocator or
// the library's own stop.
inline constexpr std::string_view kCrashReports[] = {"Sanitizer", "runtime error:", "terminate called", "free():",
                                                     "double free", "corrupted", "panic:"};

}  // namespace host_test
