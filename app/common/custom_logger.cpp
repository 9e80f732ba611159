#include "app/common/custom_logger.h"

#include "brevisto_common/log_init.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <QDir>
#include <QFileInfo>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace app::common {

namespace {
constexpr std::string_view kDefaultTarget = "app";

void write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}
}  // namespace

BrevistoOutput::BrevistoOutput(const QString& file_path) {
  if (file_path.isEmpty()) return;
  QDir().mkpath(QFileInfo(file_path).absolutePath());
  fd_ = ::open(QFile::encodeName(file_path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A file made by an earlier build may be readable by others.
  if (fd_ >= 0) ::fchmod(fd_, S_IRUSR | S_IWUSR);
}

BrevistoOutput::~BrevistoOutput() {
  if (fd_ >= 0) ::close(fd_);
}

void BrevistoOutput::write(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  if (fd_ >= 0) write_all(fd_, text);
}

CustomLogger& CustomLogger::construct(std::string_view name, std::shared_ptr<LogOutput> output) {
  static CustomLogger shared(kDevelopmentBuild);
  return shared.adopt(name, std::move(output));
}

std::unique_ptr<CustomLogger> CustomLogger::make_separate(bool development) {
  return std::unique_ptr<CustomLogger>(new CustomLogger(development));
}

CustomLogger& CustomLogger::adopt(std::string_view name, std::shared_ptr<LogOutput> output) {
  std::lock_guard lock(mu_);
  if (!name_) name_ = std::string(name);
  // The printer and its output exist only where lines are written.
  if (!output_ && development_) {
    output_ = output ? std::move(output) : std::make_shared<BrevistoOutput>(QString());
  }
  return *this;
}

std::string CustomLogger::name() const {
  std::lock_guard lock(mu_);
  return name_.value_or(std::string());
}

void CustomLogger::d(std::string_view message) { line(base::log::Level::Debug, kDefaultTarget, message); }
void CustomLogger::i(std::string_view message) { line(base::log::Level::Info, kDefaultTarget, message); }
void CustomLogger::w(std::string_view message) { line(base::log::Level::Warn, kDefaultTarget, message); }
void CustomLogger::e(std::string_view message, std::optional<std::string_view> error) {
  if (!error) {
    line(base::log::Level::Error, kDefaultTarget, message);
    return;
  }
  std::string text(message);
  text += ": ";
  text += *error;
  line(base::log::Level::Error, kDefaultTarget, text);
}

bool CustomLogger::enabled(base::log::Level level, std::string_view) const {
  if (!development_ || static_cast<int>(level) > static_cast<int>(base::log::Level::Debug)) return false;
  std::lock_guard lock(mu_);
  return output_ != nullptr;
}

void CustomLogger::write(base::log::Level level, std::string_view target, std::string_view message) {
  line(level, target, message);
}

base::log::Level CustomLogger::max_level() const { return base::log::Level::Debug; }

void CustomLogger::line(base::log::Level level, std::string_view target, std::string_view message) {
  if (!enabled(level, target)) return;
  std::lock_guard lock(mu_);
  if (!output_) return;
  const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  std::string text = fmt::format("[{:%Y-%m-%d %H:%M:%S}] {} {} ", now, base::log::level_name(level),
                                 target.empty() ? std::string_view("<unnamed>") : target);
  // One line per call: line breaks and other control characters from
  // outside text are written as escapes.
  text += brevisto_common::escape_log_text(name_.value_or(std::string()));
  text += ": ";
  text += brevisto_common::escape_log_text(message);
  output_->write(text);
}

void install_app_logger(const QString& file_path) {
  if constexpr (!kDevelopmentBuild) return;
  CustomLogger& logger = CustomLogger::construct("BreVisto", std::make_shared<BrevistoOutput>(file_path));
  base::log::set_logger(&logger);
}

void log_provider_failed(std::string_view error) { base::log::error("app", "Provider failed: {}", error); }

void log_localisation(std::string_view name, base::log::Level level, std::string_view text) {
  switch (level) {
    case base::log::Level::Debug:
    case base::log::Level::Info:
    case base::log::Level::Warn:
    case base::log::Level::Error:
      base::log::line(level, "app::localisation", "[{}] {}", name, text);
      return;
    case base::log::Level::Trace: return;
  }
}

}  // namespace app::common
