#include "brevisto_common/log_init.h"
#include "testing/paths/test_paths.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace brevisto_common;
using base::log::Level;

namespace {

std::filesystem::path fresh_dir(const std::string& name) {
  auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "log_init" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void make_file(const std::filesystem::path& path, std::uintmax_t size, char fill) {
  { std::ofstream out(path, std::ios::binary); out << fill; }
  std::filesystem::resize_file(path, size);
}

// 2024-05-01 13:45:07.123 UTC
const auto kTime = std::chrono::system_clock::time_point(std::chrono::milliseconds(1714571107123));

}  // namespace

TEST(LogLine, Layout) {
  EXPECT_EQ(format_log_line(kTime, Level::Debug, "brevisto_client::worker", "from ui: {}"),
            "[2024-05-01 13:45:07.123] DEBUG brevisto_client::worker from ui: {}\n");
  EXPECT_EQ(format_log_line(kTime, Level::Warn, "", "x"), "[2024-05-01 13:45:07.123] WARN <unnamed> x\n");
  EXPECT_EQ(format_log_line(std::chrono::system_clock::time_point(std::chrono::milliseconds(7)),
                            Level::Error, "a", "b"),
            "[1970-01-01 00:00:00.007] ERROR a b\n");
}

// A text from outside cannot end its line or forge the next one: every
// control character becomes an escape; printable text stays as it is.
TEST(LogLine, ControlCharactersAreEscaped) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"a\nb", "a\\nb"},
      {std::string("\r\t\x1b[31m\x7f\0|", 10), "\\r\\t\\u{1b}[31m\\u{7f}\\u{0}|"},
      {"next\xc2\x85line\xe2\x80\xa8sep\xe2\x80\xa9", "next\\u{85}line\\u{2028}sep\\u{2029}"},
      {"caf\xc3\xa9 \xe2\x82\xac C:\\dir \\n", "caf\xc3\xa9 \xe2\x82\xac C:\\dir \\n"},
      {"cut \xc2", "cut \xc2"},
  };
  for (const auto& c : cases) EXPECT_EQ(escape_log_text(c.text), c.escaped) << c.text;

  const std::string forged = "no book\n[2024-05-01 13:45:07.124] ERROR brevisto_client::worker forged\r\n";
  const std::string line = format_log_line(kTime, Level::Info, "brevisto_client::worker", "show message: " + forged);
  EXPECT_EQ(line,
            "[2024-05-01 13:45:07.123] INFO brevisto_client::worker show message: no book\\n"
            "[2024-05-01 13:45:07.124] ERROR brevisto_client::worker forged\\r\\n\n");
}

TEST(LogLine, CutAt2048BytesOnACharacterBoundary) {
  const std::string long_line = format_log_line(kTime, Level::Info, "m", std::string(3000, 'x'));
  EXPECT_EQ(long_line.size(), kLogLineLimit + 1);
  EXPECT_EQ(long_line.back(), '\n');
  // "[...] INFO m " is 32 bytes; place a 3-byte character over byte 2048.
  const std::string prefix = format_log_line(kTime, Level::Info, "m", "");
  const std::size_t head = prefix.size() - 1;
  std::string message(kLogLineLimit - head - 1, 'a');
  message += "\xe2\x82\xac";  // covers bytes 2047..2049 of the line
  message += "tail";
  const std::string cut = format_log_line(kTime, Level::Info, "m", message);
  EXPECT_EQ(cut.size(), kLogLineLimit - 1 + 1);
  EXPECT_EQ(cut.substr(cut.size() - 2), "a\n");
  // A line of exactly 2048 bytes stays whole.
  const std::string exact = format_log_line(kTime, Level::Info, "m", std::string(kLogLineLimit - head, 'b'));
  EXPECT_EQ(exact.size(), kLogLineLimit + 1);
}

TEST(LevelFilter, DefaultAndModuleLevels) {
  const auto filter = LevelFilter::parse(kLogFilter).value();
  const struct {
    Level level;
    std::string_view target;
    bool written;
  } cases[] = {
      {Level::Debug, "brevisto_client::worker", true},
      {Level::Trace, "brevisto_client::worker", false},
      {Level::Debug, "", true},
      {Level::Debug, log_targets::kHttpStack, false},
      {Level::Info, log_targets::kHttpStack, true},
      {Level::Debug, "brevisto_common::http_client::pool", false},  // submodules follow their parent
      {Level::Debug, "brevisto_common::http_clients", true},        // but not mere name prefixes
      {Level::Debug, log_targets::kTlsStack, false},
      {Level::Info, log_targets::kTlsStack, true},
      {Level::Info, log_targets::kBlockingHttp, false},
      {Level::Warn, log_targets::kBlockingHttp, true},
      {Level::Error, log_targets::kBlockingHttp, true},
      {Level::Debug, log_targets::kJadeBleLog, false},
      {Level::Info, log_targets::kJadeBleLog, true},
      {Level::Debug, "brevisto_jade::transports::ble", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(filter.admits(c.level, c.target), c.written)
        << base::log::level_name(c.level) << " " << c.target;
  }
  EXPECT_EQ(filter.max_level(), Level::Debug);

  const auto nested = LevelFilter::parse("warn,a=trace,a::b=off").value();
  EXPECT_TRUE(nested.admits(Level::Trace, "a::c"));
  EXPECT_FALSE(nested.admits(Level::Error, "a::b::c"));  // the longest module wins
  EXPECT_FALSE(nested.admits(Level::Info, "z"));
  EXPECT_EQ(nested.max_level(), Level::Trace);
  EXPECT_FALSE(LevelFilter::parse("debug,a=loud"));
  EXPECT_FALSE(LevelFilter::parse("=info"));
}

TEST(LogInit, LargeFileMovesAsideSmallFileIsAppended) {
  const auto dir = fresh_dir("move");
  make_file(dir / "brevisto.log", 60ull << 20, 'n');
  make_file(dir / "brevisto_prev.log", 10, 'o');
  move_aside_large_log(dir, "brevisto");
  EXPECT_FALSE(std::filesystem::exists(dir / "brevisto.log"));
  EXPECT_EQ(std::filesystem::file_size(dir / "brevisto_prev.log"), 60ull << 20);  // older one replaced

  make_file(dir / "brevisto.log", 40ull << 20, 'k');
  move_aside_large_log(dir, "brevisto");
  EXPECT_EQ(std::filesystem::file_size(dir / "brevisto.log"), 40ull << 20);
  make_file(dir / "brevisto.log", kLogKeepLimit, 'k');  // exactly the limit stays
  move_aside_large_log(dir, "brevisto");
  EXPECT_TRUE(std::filesystem::exists(dir / "brevisto.log"));

  { std::ofstream(dir / "brevisto.log", std::ios::binary) << "kkkkk"; }
  auto logger = FileLogger::open(dir / "brevisto.log", LevelFilter::parse(kLogFilter).value(),
                                 [] { return kTime; }).value();
  logger->write(Level::Info, "brevisto_client::ffi", "started");
  EXPECT_EQ(read_all(dir / "brevisto.log"),
            "kkkkk[2024-05-01 13:45:07.123] INFO brevisto_client::ffi started\n");
}

TEST(LogInit, LogFilesAreOwnerOnly) {
  // With no umask to narrow it, whatever mode the code asks for shows.
  const mode_t old_mask = ::umask(0);
  const auto perms = [](const std::filesystem::path& p) {
    return std::filesystem::status(p).permissions() & std::filesystem::perms::mask;
  };
  const auto owner_only = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  struct Case {
    const char* name;
    std::uintmax_t existing;  // bytes of a world-readable log already there, 0: none
  } cases[] = {{"new file", 0}, {"older wide file", 10}, {"older wide file moved aside", 60ull << 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = fresh_dir("modes");
    if (c.existing > 0) {
      make_file(dir / "brevisto.log", c.existing, 'o');
      std::filesystem::permissions(dir / "brevisto.log", std::filesystem::perms(0644));
    }
    move_aside_large_log(dir, "brevisto");
    auto logger = FileLogger::open(dir / "brevisto.log", LevelFilter::parse(kLogFilter).value()).value();
    logger->write(Level::Info, "brevisto_client::ffi", "started");
    EXPECT_EQ(perms(dir / "brevisto.log"), owner_only);
    if (c.existing > kLogKeepLimit) {
      EXPECT_EQ(perms(dir / "brevisto_prev.log"), owner_only);
    }
  }
  ::umask(old_mask);
}

TEST(LogInit, InstallsTheLoggerAndReportsAFileItCannotOpen) {
  const auto dir = fresh_dir("init");
  std::filesystem::create_directories(dir / "bad" / "brevisto.log");
  base::log::Logger* before = base::log::logger();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(log_init(dir / "bad", "brevisto"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(err.starts_with("starting log failed: ")) << err;
  EXPECT_EQ(base::log::logger(), before);

  ASSERT_TRUE(log_init(dir, "brevisto"));
  base::log::debug("brevisto_client::worker", "line {}", 1);
  base::log::debug(log_targets::kHttpStack, "hidden");
  base::log::info(log_targets::kHttpStack, "shown");
  const std::string text = read_all(dir / "brevisto.log");
  EXPECT_NE(text.find("] DEBUG brevisto_client::worker line 1\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(text.find("] INFO brevisto_common::http_client shown\n"), std::string::npos);
  base::log::set_logger(before);
}

TEST(LogInit, LinesOfManyThreadsStayWhole) {
  const auto dir = fresh_dir("threads");
  auto logger = FileLogger::open(dir / "brevisto.log", LevelFilter::parse(kLogFilter).value(),
                                 [] { return kTime; }).value();
  std::vector<std::thread> threads;
  for (char c = 'a'; c < 'a' + 4; ++c) {
    threads.emplace_back([&, c] {
      for (int i = 0; i < 200; ++i) logger->write(Level::Info, "t", std::string(1500, c));
    });
  }
  for (auto& t : threads) t.join();
  std::istringstream lines(read_all(dir / "brevisto.log"));
  std::string line;
  int count = 0;
  const std::string prefix = "[2024-05-01 13:45:07.123] INFO t ";
  while (std::getline(lines, line)) {
    ++count;
    ASSERT_TRUE(line.starts_with(prefix)) << line.substr(0, 60);
    const std::string body = line.substr(prefix.size());
    ASSERT_EQ(body, std::string(1500, body[0]));
  }
  EXPECT_EQ(count, 800);
}
