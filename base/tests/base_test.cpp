/*
 * Tests the log facade through a logger that stores formatted lines in memory, and the panic path
 * through death tests that match the text on standard error. The installed logger is global state,
 * so the log test clears it before and after use.
 */
#include "base/log.h"
#include "base/panic.h"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace bl = base::log;

namespace {

struct CaptureLogger final : bl::Logger {
  std::mutex mu;
  std::vector<std::string> lines;
  bl::Level max = bl::Level::Info;
  bool enabled(bl::Level level, std::string_view) const override {
    return static_cast<int>(level) <= static_cast<int>(max);
  }
  void write(bl::Level level, std::string_view target, std::string_view message) override {
    // Loggers must accept writes from several threads at once.
    std::lock_guard lock(mu);
    lines.push_back(fmt::format("{} {} {}", bl::level_name(level), target, message));
  }
  bl::Level max_level() const override { return max; }
};

TEST(Log, NothingIsWrittenWithoutALoggerAndFilterIsRespected) {
  bl::set_logger(nullptr);
  EXPECT_FALSE(bl::enabled(bl::Level::Error, "x"));
  bl::error("x", "dropped {}", 1);

  CaptureLogger capture;
  bl::set_logger(&capture);
  bl::info("brevisto_client::worker", "hello {}", 42);
  bl::debug("brevisto_client::worker", "filtered");
  EXPECT_TRUE(bl::max_level_admits(bl::Level::Info));
  EXPECT_FALSE(bl::max_level_admits(bl::Level::Debug));
  // `capture` is a local, so it is uninstalled before the ASSERT below, which can leave the test
  // early.
  bl::set_logger(nullptr);
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0], "INFO brevisto_client::worker hello 42");
}

TEST(PanicDeathTest, WritesTheMessageAndAborts) {
  // This style runs the test binary anew for the child instead of only forking.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(base::panic("must not fail"), "panic: .*base_test.cpp:[0-9]+:[0-9]+: must not fail");
  int client = 0;
  EXPECT_DEATH(BREVISTO_ASSERT(client != 0), "panic: .*assertion failed: client != 0");
}

TEST(PanicDeathTest, UncaughtExceptionGoesThroughThePanicHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The handler is installed inside the statement, so only the child process gets it. An exception
  // that leaves a thread's function calls std::terminate, which leads to panic().
  EXPECT_DEATH(
      {
        base::install_panic_handler();
        std::thread([] { throw std::runtime_error("boom"); }).join();
      },
      "panic: .*uncaught exception: boom");
}

}  // namespace
