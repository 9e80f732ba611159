// What a server says reaches the log file as one line of its own.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "brevisto_client/tests/market_fixture.h"
#include "brevisto_common/log_init.h"
#include "testing/paths/test_paths.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using namespace market_fixture;
using brevisto::proto::From;
using brevisto::proto::To;

// A server's error text with line breaks and terminal controls, shown to the
// user, is written as one log line with those characters escaped: it cannot
// forge a line of its own.
TEST_F(MarketFixture, AServerTextIsLoggedAsOneEscapedLine) {
  const std::string forged = "[1999-01-01 00:00:00.000] ERROR brevisto_client::worker forged";
  config.errors = {{"subscribe", "no book\n" + forged + "\r\x1b[2J"}};
  configure(config);
  login();

  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "worker_log";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto path = dir / "brevisto.log";
  auto opened = brevisto_common::FileLogger::open(path, brevisto_common::LevelFilter::parse(brevisto_common::kLogFilter).value());
  ASSERT_TRUE(opened) << opened.error();
  // Kept to the end of the process: the worker thread may still be writing
  // through it after it is replaced.
  static std::unique_ptr<brevisto_common::FileLogger> file_log;
  file_log = std::move(*opened);
  auto* previous = base::log::set_logger(file_log.get());
  To subscribe;
  *subscribe.mutable_market_subscribe() = proto_pair();
  w.send_ui(subscribe);
  const bool shown = eventually([&] { return !w.posts_of(From::kShowMessage).empty(); });
  base::log::set_logger(previous);
  ASSERT_TRUE(shown) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kShowMessage).back().show_message().text(),
            "Order book loading failed: no book\n" + forged + "\r\x1b[2J");

  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  EXPECT_EQ(log.find('\r'), std::string::npos);
  EXPECT_EQ(log.find('\x1b'), std::string::npos);
  std::size_t shown_lines = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_FALSE(line.starts_with("[1999-01-01")) << line;
    if (line.find("show message: ") != std::string::npos) {
      ++shown_lines;
      EXPECT_TRUE(line.ends_with("show message: Order book loading failed: no book\\n" + forged + "\\r\\u{1b}[2J"))
          << line;
    }
  }
  EXPECT_EQ(shown_lines, 1u) << log;
}

}  // namespace
}  // namespace brevisto_client::worker
