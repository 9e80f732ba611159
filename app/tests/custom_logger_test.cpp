// The app's logger: the first name given is the one every line carries, lines
// are one line whatever the message holds, a release build writes nothing,
// and the app's file is its owner's alone.
#include "app/common/custom_logger.h"
#include "brevisto_client/tests/capture_logger.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::common {
namespace {

// Keeps a copy of each line, since a string_view owns no text; the tests hold the same shared
// pointer they give to adopt() and read the lines back from it.
struct Lines : LogOutput {
  std::vector<std::string> lines;
  void write(std::string_view line) override { lines.emplace_back(line); }
};

// What follows the time, level and target: "<name>: <message>".
std::string tail(const std::string& line) {
  // The search starts after "] ", so the space inside the timestamp is not counted. In
  // "[2024-01-01 00:00:00.000] WARN app BreVisto: x" the level starts at 26, the space after it is
  // at 30, the one after the target at 34, and the tail runs from 35. This relies on a target
  // without spaces.
  const auto at = line.find(' ', line.find(' ', line.find("] ") + 2) + 1);
  return at == std::string::npos ? line : line.substr(at + 1);
}

TEST(CustomLogger, TheFirstNameAndOutputHoldForEveryLine) {
  auto logger = CustomLogger::make_separate(true);
  auto first = std::make_shared<Lines>();
  auto second = std::make_shared<Lines>();
  logger->adopt("BreVisto", first);
  // The second adopt() must change neither the name nor the output: lines written after it still
  // go to `first`.
  logger->adopt("BrevistoEndpoint", second);
  EXPECT_EQ(logger->name(), "BreVisto");

  logger->d("debug text");
  logger->i("info text");
  logger->w("warn text");
  logger->e("Swap failed", std::string_view("no utxo"));
  base::log::Logger& as_base = *logger;
  // Through the base interface the caller names the target, which stands where the short methods
  // put "app"; the adopted name still follows it.
  as_base.write(base::log::Level::Info, "app::providers::market", "Start order error: timeout");

  // Four short calls and one base write make five. The check is fatal because the indexing below
  // needs all of them.
  ASSERT_EQ(first->lines.size(), 5u);
  EXPECT_TRUE(second->lines.empty());
  EXPECT_NE(first->lines[0].find("] DEBUG app "), std::string::npos) << first->lines[0];
  EXPECT_EQ(tail(first->lines[0]), "BreVisto: debug text");
  EXPECT_NE(first->lines[2].find("] WARN "), std::string::npos);
  EXPECT_EQ(tail(first->lines[3]), "BreVisto: Swap failed: no utxo");
  EXPECT_NE(first->lines[4].find(" app::providers::market BreVisto: Start order error: timeout"), std::string::npos);
}

TEST(CustomLogger, OutsideTextCannotStartALineOfItsOwn) {
  auto logger = CustomLogger::make_separate(true);
  auto out = std::make_shared<Lines>();
  logger->adopt("BreVisto", out);
  // The text imitates a complete log line after a newline, and ends with a carriage return and an
  // escape sequence for the terminal.
  logger->w("Incoming event: hi\n[2024-01-01 00:00:00.000] ERROR app BreVisto: forged\r\x1b[2J");
  ASSERT_EQ(out->lines.size(), 1u);
  EXPECT_EQ(tail(out->lines[0]),
            "BreVisto: Incoming event: hi\\n[2024-01-01 00:00:00.000] ERROR app BreVisto: forged\\r\\u{1b}[2J");
}

TEST(CustomLogger, AReleaseBuildWritesNothing) {
  auto logger = CustomLogger::make_separate(false);
  auto out = std::make_shared<Lines>();
  logger->adopt("BreVisto", out);
  logger->e("Swap failed");
  // Even the Error level is off, although an output has been adopted.
  EXPECT_FALSE(logger->enabled(base::log::Level::Error, "app"));
  EXPECT_TRUE(out->lines.empty());
  // Without an output nothing is written in a development build either.
  auto unnamed = CustomLogger::make_separate(true);
  EXPECT_FALSE(unnamed->enabled(base::log::Level::Error, "app"));
}

TEST(CustomLogger, TheAppLogFileIsAppendedAndOwnerOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("logs/brevisto_app.log");
  {
    // QFile::open does not create missing directories.
    QDir().mkpath(dir.filePath("logs"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier line\n");
    // Starts the file at 0644, so the 0600 expected below shows that an existing file is
    // tightened, not just a new one created that way.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
  }
  {
    auto logger = CustomLogger::make_separate(true);
    auto output = std::make_shared<BrevistoOutput>(path);
    ASSERT_TRUE(output->file_open());
    logger->adopt("BreVisto", output);
    logger->i("Opening url: https://explorer.example/tx/ab");
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(text.startsWith("earlier line\n"));
  EXPECT_TRUE(text.endsWith("BreVisto: Opening url: https://explorer.example/tx/ab\n")) << text.toStdString();
  struct stat st{};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST(AppLogLines, FailedStatesAndTheTranslationsLines) {
  using base::log::Level;
  // The log functions below take no logger, so the capture has to exist before they are called.
  brevisto_client::testing::CaptureLogger log;
  log_provider_failed("the settings file is damaged");
  log_localisation("translations", Level::Debug, "loaded es");
  log_localisation("translations", Level::Info, "es");
  log_localisation("translations", Level::Warn, "no texts for the language xx");
  log_localisation("translations", Level::Error, "table unreadable");
  log_localisation("translations", Level::Trace, "never written");
  // Both sources share the Error list in call order, with the area in brackets before a
  // localisation message.
  EXPECT_EQ(log.messages(Level::Error),
            (std::vector<std::string>{"Provider failed: the settings file is damaged", "[translations] table unreadable"}));
  EXPECT_EQ(log.messages(Level::Debug), std::vector<std::string>{"[translations] loaded es"});
  EXPECT_EQ(log.messages(Level::Info), std::vector<std::string>{"[translations] es"});
  EXPECT_EQ(log.messages(Level::Warn), std::vector<std::string>{"[translations] no texts for the language xx"});
  EXPECT_TRUE(log.messages(Level::Trace).empty());
}

}  // namespace
}  // namespace app::common
