#pragma once
// The app's one logger. Every line the app writes (its own `base::log`
// calls and the d/i/w/e calls below) goes through it. The first
// construction names it and gives its output; later ones get the same
// object and their name and output are ignored, so every line carries the
// first name ("BreVisto"). Lines are written only in development builds
// (assertions enabled); a release build writes none and installs nothing.

#include "base/log.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace app::common {

// Where the logger's lines go; each call is one whole line without its
// line break. Called with the logger's lock held.
class LogOutput {
 public:
  virtual ~LogOutput() = default;
  virtual void write(std::string_view line) = 0;
};

// The console (standard error) and the app's own log file, opened for
// appending, readable by its owner only. A file that cannot be opened
// leaves the console.
class BrevistoOutput final : public LogOutput {
 public:
  explicit BrevistoOutput(const QString& file_path);
  ~BrevistoOutput() override;
  BrevistoOutput(const BrevistoOutput&) = delete;
  BrevistoOutput& operator=(const BrevistoOutput&) = delete;
  void write(std::string_view line) override;
  bool file_open() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

// The app log file's name in the app's data folder, beside the library's.
inline constexpr std::string_view kAppLogFileName = "brevisto_app.log";

class CustomLogger final : public base::log::Logger {
 public:
  // The one shared logger (see the top of this file). `output` none: the
  // console.
  static CustomLogger& construct(std::string_view name, std::shared_ptr<LogOutput> output = nullptr);
  // A logger of its own for tests, written whether or not this is a
  // development build when `development` says so.
  static std::unique_ptr<CustomLogger> make_separate(bool development);

  // Names the logger and gives it its output unless it has them already.
  CustomLogger& adopt(std::string_view name, std::shared_ptr<LogOutput> output);

  std::string name() const;

  // One line of the name, ": " and the message at debug, info, warning or
  // error level (the error appended when given). Nothing before an output
  // exists.
  void d(std::string_view message);
  void i(std::string_view message);
  void w(std::string_view message);
  void e(std::string_view message, std::optional<std::string_view> error = std::nullopt);

  bool enabled(base::log::Level level, std::string_view target) const override;
  void write(base::log::Level level, std::string_view target, std::string_view message) override;
  base::log::Level max_level() const override;

 private:
  explicit CustomLogger(bool development) : development_(development) {}
  void line(base::log::Level level, std::string_view target, std::string_view message);

  const bool development_;
  mutable std::mutex mu_;
  std::optional<std::string> name_;
  std::shared_ptr<LogOutput> output_;
};

// Installs the app's logger at start: named "BreVisto", writing to the
// console and `file_path`. In a release build it does nothing.
void install_app_logger(const QString& file_path);

// A state that could not be built from its inputs: the error line
// "Provider failed: <error>".
void log_provider_failed(std::string_view error);

// A line of the translations' loading, "[<name>] <text>" at its level: debug,
// info, warning and error; other levels write nothing.
void log_localisation(std::string_view name, base::log::Level level, std::string_view text);

}  // namespace app::common
