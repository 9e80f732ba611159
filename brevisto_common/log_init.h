#pragma once
// The library's log file.
//
// log_init(work_dir, "brevisto") writes to <work_dir>/brevisto.log. At set-up
// a current file larger than 50 MiB is first moved to brevisto_prev.log
// (replacing an older one); the file is never rotated while running. Lines:
//
//   [2024-05-01 13:45:07.123] DEBUG brevisto_client::worker from ui: ...
//
// time in UTC, level, the writer's module path ("<unnamed>" when empty) and
// the message, cut to 2048 bytes at a UTF-8 character boundary, one line
// break at the end. Control characters in the message are written as
// escapes (see escape_log_text), so a text from outside, such as a server's
// error message, can neither end its line nor start a forged one.
//
// Level filter: debug by default; the transport modules below are quieter.
// A module's level also holds for its submodules ("a::b" covers "a::b::c");
// the longest matching module wins.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"

namespace brevisto_common {

// Module paths of the components whose lines the filter keeps short.
namespace log_targets {
// The asynchronous HTTP stack (JSON over HTTP on libcurl): info.
inline constexpr std::string_view kHttpStack = "brevisto_common::http_client";
// The TLS stack under every client connection: info.
inline constexpr std::string_view kTlsStack = "brevisto_common::tls";
// The blocking HTTP client (PIN server, node RPC): warn.
inline constexpr std::string_view kBlockingHttp = "kivro_common::http_agent";
// The log forwarder of the Jade Bluetooth LE bridge: info.
inline constexpr std::string_view kJadeBleLog = "brevisto_jade::transports::ble::bridge_log";
}  // namespace log_targets

// The filter text: a default level, then comma-separated module=level pairs.
inline constexpr std::string_view kLogFilter =
    "debug,"
    "brevisto_common::http_client=info,"
    "brevisto_common::tls=info,"
    "kivro_common::http_agent=warn,"
    "brevisto_jade::transports::ble::bridge_log=info";

inline constexpr std::uint64_t kLogKeepLimit = 52'428'800;  // bytes
inline constexpr std::size_t kLogLineLimit = 2048;          // bytes, without the line break

class LevelFilter {
 public:
  // Levels: off, error, warn, info, debug, trace (any case). An unknown level
  // or an empty module name is an error with a short description.
  static std::expected<LevelFilter, std::string> parse(std::string_view text);

  // False when `level` is more verbose than the target's level.
  bool admits(base::log::Level level, std::string_view target) const;
  // The most verbose level of any entry (Error when everything is off).
  base::log::Level max_level() const;

 private:
  // 0 = off, else the Level value.
  int default_ = static_cast<int>(base::log::Level::Debug);
  std::vector<std::pair<std::string, int>> modules_;
};

// `text` with every control character written as an escape: line feed,
// carriage return and tab as "\n", "\r" and "\t", every other C0 or C1
// control, DEL and the Unicode line and paragraph separators as "\u{hex}".
// Other bytes, a backslash included, stay as they are.
std::string escape_log_text(std::string_view text);

// One finished line, line break included.
std::string format_log_line(std::chrono::system_clock::time_point time, base::log::Level level,
                            std::string_view target, std::string_view message);

// The logger writing to one file; thread-safe, each line written whole.
class FileLogger final : public base::log::Logger {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Opens `path` for appending. Error: a description (for example when
  // `path` is a directory).
  static std::expected<std::unique_ptr<FileLogger>, std::string> open(
      const std::filesystem::path& path, LevelFilter filter, Clock clock = {});
  ~FileLogger() override;

  bool enabled(base::log::Level level, std::string_view target) const override;
  void write(base::log::Level level, std::string_view target, std::string_view message) override;
  base::log::Level max_level() const override;

 private:
  FileLogger(std::FILE* file, LevelFilter filter, Clock clock);

  std::mutex mutex_;
  std::FILE* file_;
  LevelFilter filter_;
  Clock clock_;
};

// Moves <dir>/<name>.log to <dir>/<name>_prev.log when it is larger than
// kLogKeepLimit. Errors are ignored: a file that cannot be read or moved stays.
void move_aside_large_log(const std::filesystem::path& work_dir, std::string_view name);

// Sets up the log file <work_dir>/<name>.log with kLogFilter and installs it
// as the process's logger. When the file cannot be opened, writes
// "starting log failed: {}" to standard error and leaves logging as it was.
// Returns whether the log started. The client start calls it once per process.
bool log_init(const std::filesystem::path& work_dir, std::string_view name);

}  // namespace brevisto_common
