#pragma once
// The log facade every component writes through. A line has a level, a target
// (the writer's module path, such as "brevisto_client::worker") and a message.
// Until a logger is installed (log_init does it for the library) nothing is
// written and enabled() is false, so callers can skip building costly texts.

#include <cstdint>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace base::log {

enum class Level : std::uint8_t { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

std::string_view level_name(Level level);  // "ERROR", "WARN", "INFO", "DEBUG", "TRACE"

class Logger {
 public:
  virtual ~Logger() = default;
  virtual bool enabled(Level level, std::string_view target) const = 0;
  // Called only for lines that enabled() admitted; must be thread-safe.
  virtual void write(Level level, std::string_view target, std::string_view message) = 0;
  // The most verbose level any target admits.
  virtual Level max_level() const = 0;
};

// Installs the process's logger; the pointer must stay valid until it is
// replaced. nullptr turns logging off. Returns the previous one.
Logger* set_logger(Logger* logger);
Logger* logger();

bool enabled(Level level, std::string_view target);
// True when some target admits `level` (for texts built before a target is known).
bool max_level_admits(Level level);
void write(Level level, std::string_view target, std::string_view message);

template <typename... Args>
void line(Level level, std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  if (!enabled(level, target)) return;
  write(level, target, fmt::vformat(f, fmt::make_format_args(args...)));
}

template <typename... Args>
void error(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  line(Level::Error, target, f, std::forward<Args>(args)...);
}
template <typename... Args>
void warn(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  line(Level::Warn, target, f, std::forward<Args>(args)...);
}
template <typename... Args>
void info(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  line(Level::Info, target, f, std::forward<Args>(args)...);
}
template <typename... Args>
void debug(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  line(Level::Debug, target, f, std::forward<Args>(args)...);
}
template <typename... Args>
void trace(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
  line(Level::Trace, target, f, std::forward<Args>(args)...);
}

}  // namespace base::log
