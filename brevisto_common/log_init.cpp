/*
 * Turns log calls into lines of one append-only file and installs the logger that writes them.
 * log_init moves an oversized file aside, parses the filter text, opens the file and hands the
 * logger to base::log, in that order. From then on enabled() answers through LevelFilter, while
 * write() builds a line with format_log_line and holds the mutex only for the output. Levels are
 * compared as plain integers with 0 for off, so the code relies on Level values that start above 0
 * and grow with verbosity.
 */
#include "brevisto_common/log_init.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

namespace brevisto_common {

namespace {

// Strips spaces and tabs only: a line break next to a level stays and makes parse_level fail. The
// result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::expected<int, std::string> parse_level(std::string_view text) {
  std::string lower(text);
  // tolower needs a value in the unsigned char range; a plain char may be negative, which is
  // undefined there.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "off") return 0;
  if (lower == "error") return static_cast<int>(base::log::Level::Error);
  if (lower == "warn") return static_cast<int>(base::log::Level::Warn);
  if (lower == "info") return static_cast<int>(base::log::Level::Info);
  if (lower == "debug") return static_cast<int>(base::log::Level::Debug);
  if (lower == "trace") return static_cast<int>(base::log::Level::Trace);
  return std::unexpected(fmt::format("unknown log level: {}", text));
}

// What follows the prefix must be empty or start with "::", otherwise "a::tls" would also cover
// "a::tlsx".
bool module_covers(std::string_view module, std::string_view target) {
  if (!target.starts_with(module)) return false;
  return target.size() == module.size() || target.substr(module.size()).starts_with("::");
}

// Largest prefix of `text` of at most `limit` bytes that does not split a
// UTF-8 character.
std::size_t utf8_cut(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[cut] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the cut
  // would fall inside a character, so it moves back: for "aé" (61 c3 a9) and limit 2 it steps from
  // a9 to c3 and the result is 1.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

// Whether `text` holds a byte that may start a control character: C0 and
// DEL, or the lead bytes of C1 controls and of the Unicode line separators.
bool may_hold_controls(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == 0xc2 || c == 0xe2) return true;
  }
  return false;
}

void append_escape(std::string& out, std::uint32_t code) {
  switch (code) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: out += fmt::format("\\u{{{:x}}}", code);
  }
}

}  // namespace

std::string escape_log_text(std::string_view text) {
  // Text without such bytes skips the decoding loop. A hit is only a hint: "£" (c2 a3) holds a c2
  // but passes through the loop unchanged.
  if (!may_hold_controls(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      append_escape(out, c);
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      append_escape(out, static_cast<unsigned char>(text[i + 1]));  // U+0080..U+009F
      ++i;
    } else if (c == 0xe2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xa8 || static_cast<unsigned char>(text[i + 2]) == 0xa9)) {
      // For e2 80 a8 this is 0x2000 + 0xa8 - 0x80 = 0x2028.
      append_escape(out, 0x2000u + static_cast<unsigned char>(text[i + 2]) - 0x80u);  // U+2028, U+2029
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Works from left to right: a lone level replaces the default, so the last one wins, and module
// entries are collected for admits. Empty items are skipped, which makes "debug,,a=warn," valid;
// the first bad item ends the parse without a filter.
std::expected<LevelFilter, std::string> LevelFilter::parse(std::string_view text) {
  LevelFilter filter;
  // Without a default level only errors pass.
  filter.default_ = static_cast<int>(base::log::Level::Error);
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = trim(text.substr(0, comma));
    // The last item has no comma after it, so the rest becomes empty and the loop ends.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (item.empty()) continue;
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      auto level = parse_level(item);
      if (!level) return std::unexpected(level.error());
      filter.default_ = *level;
      continue;
    }
    const std::string_view module = trim(item.substr(0, eq));
    if (module.empty()) return std::unexpected(std::string("empty module name in log filter"));
    auto level = parse_level(trim(item.substr(eq + 1)));
    if (!level) return std::unexpected(level.error());
    filter.modules_.emplace_back(std::string(module), *level);
  }
  return filter;
}

bool LevelFilter::admits(base::log::Level level, std::string_view target) const {
  int limit = default_;
  std::size_t best = 0;
  bool matched = false;
  for (const auto& [module, module_level] : modules_) {
    // With >= a later entry of the same length wins: under "a=info,a=warn" the target a::b gets
    // warn.
    if (module_covers(module, target) && (!matched || module.size() >= best)) {
      limit = module_level;
      best = module.size();
      matched = true;
    }
  }
  return static_cast<int>(level) <= limit;
}

base::log::Level LevelFilter::max_level() const {
  int most = default_;
  for (const auto& entry : modules_) most = std::max(most, entry.second);
  // Off has no Level value, so Error stands in for it. admits still rejects errors then, because
  // its limit is 0.
  return most == 0 ? base::log::Level::Error : static_cast<base::log::Level>(most);
}

std::string format_log_line(std::chrono::system_clock::time_point time, base::log::Level level,
                            std::string_view target, std::string_view message) {
  using namespace std::chrono;
  const auto since_epoch = time.time_since_epoch();
  auto secs = duration_cast<seconds>(since_epoch);
  // duration_cast truncates towards zero, so the remainder is negative before 1970. One
  // millisecond before the epoch gives 0 s and -1 ms, corrected below to -1 s and 999 ms:
  // 1969-12-31 23:59:59.999.
  auto millis = duration_cast<milliseconds>(since_epoch - secs).count();
  if (millis < 0) {  // times before 1970 round towards the earlier second
    millis += 1000;
    secs -= seconds(1);
  }
  const std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm tm{};
  gmtime_r(&t, &tm);
  std::string line = fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}] {} {} {}",
                                 tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                 tm.tm_min, tm.tm_sec, millis, base::log::level_name(level),
                                 target.empty() ? std::string_view("<unnamed>") : target,
                                 escape_log_text(message));
  // The limit counts the whole line, time, level and target included, and applies after escaping,
  // so escapes use up room. The line break is added after the cut and cannot be lost to it.
  line.resize(utf8_cut(line, kLogLineLimit));
  line.push_back('\n');
  return line;
}

FileLogger::FileLogger(std::FILE* file, LevelFilter filter, Clock clock)
    : file_(file), filter_(std::move(filter)), clock_(std::move(clock)) {
  // Calling an empty std::function throws, so write() depends on this default.
  if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

FileLogger::~FileLogger() {
  if (file_ != nullptr) std::fclose(file_);
}

std::expected<std::unique_ptr<FileLogger>, std::string> FileLogger::open(
    const std::filesystem::path& path, LevelFilter filter, Clock clock) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    return std::unexpected(fmt::format("{}: {}", path.string(), std::strerror(EISDIR)));
  }
  // The log names wallets, assets and addresses: readable by the owner only,
  // also when an older file was made wider.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return std::unexpected(fmt::format("{}: {}", path.string(), std::strerror(errno)));
  ::fchmod(fd, S_IRUSR | S_IWUSR);  // a file of another owner keeps its mode
  std::FILE* file = ::fdopen(fd, "a");
  if (file == nullptr) {
    // Saved first because close may change errno. After a failed fdopen the descriptor is still
    // ours to close; after a successful one, fclose in the destructor closes it.
    const int error = errno;
    ::close(fd);
    return std::unexpected(fmt::format("{}: {}", path.string(), std::strerror(error)));
  }
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<FileLogger>(new FileLogger(file, std::move(filter), std::move(clock)));
}

bool FileLogger::enabled(base::log::Level level, std::string_view target) const {
  return filter_.admits(level, target);
}

base::log::Level FileLogger::max_level() const { return filter_.max_level(); }

// Does not consult the filter; that is left to enabled(). The clock is read before the lock is
// taken, so lines of two threads may land slightly out of time order. The flush hands the line to
// the system at once instead of leaving it in the stdio buffer.
void FileLogger::write(base::log::Level level, std::string_view target, std::string_view message) {
  const std::string line = format_log_line(clock_(), level, target, message);
  std::lock_guard lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

void move_aside_large_log(const std::filesystem::path& work_dir, std::string_view name) {
  const std::filesystem::path current = work_dir / (std::string(name) + ".log");
  const std::filesystem::path previous = work_dir / (std::string(name) + "_prev.log");
  std::error_code ec;
  const auto size = std::filesystem::file_size(current, ec);
  // A missing file also sets ec and ends here. A file of exactly 52'428'800 bytes stays, one byte
  // more moves it.
  if (ec || size <= kLogKeepLimit) return;
  std::filesystem::rename(current, previous, ec);  // a failed move leaves the file in place
  // The moved file keeps the mode it had, which an older build made wider.
  if (!ec) std::filesystem::permissions(previous, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
}

bool log_init(const std::filesystem::path& work_dir, std::string_view name) {
  // Must come before the open: a rename does not detach an open descriptor, so new lines would
  // follow the old file to its _prev name.
  move_aside_large_log(work_dir, name);
  auto filter = LevelFilter::parse(kLogFilter);
  if (!filter) {
    std::fprintf(stderr, "starting log failed: %s\n", filter.error().c_str());
    return false;
  }
  auto logger = FileLogger::open(work_dir / (std::string(name) + ".log"), std::move(*filter));
  if (!logger) {
    std::fprintf(stderr, "starting log failed: %s\n", logger.error().c_str());
    return false;
  }
  // Loggers stay alive for the whole process, exit included: another thread
  // (a detached worker) may still be writing through one while static
  // destructors run, or through one that a later set-up replaced.
  static auto* installed_mutex = new std::mutex;
  static auto* installed = new std::vector<std::unique_ptr<FileLogger>>;
  std::lock_guard lock(*installed_mutex);
  // The logger itself stays where it is when its unique_ptr moves into the vector, so this raw
  // pointer remains valid. A further call adds a logger and keeps the earlier ones.
  base::log::set_logger(logger->get());
  installed->push_back(std::move(*logger));
  return true;
}

}  // namespace brevisto_common
