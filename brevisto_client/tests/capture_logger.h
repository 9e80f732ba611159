/*
 * Each write is stored twice under one mutex, as a formatted line and as a level with its bare
 * message, so tests can match either form. The readers copy the data out under the lock and search
 * the copy, so other threads may keep logging meanwhile. Installing returns the logger that was in
 * place, and destruction puts it back, so nested instances must end in reverse order.
 */
#pragma once
// A logger for tests: installed for its lifetime, it keeps every line as
// "<LEVEL> <target> <message>".

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/log.h"

namespace brevisto_client::testing {

class CaptureLogger final : public base::log::Logger {
 public:
  CaptureLogger() : previous_(base::log::set_logger(this)) {}
  ~CaptureLogger() override { base::log::set_logger(previous_); }
  CaptureLogger(const CaptureLogger&) = delete;
  CaptureLogger& operator=(const CaptureLogger&) = delete;

  bool enabled(base::log::Level, std::string_view) const override { return true; }
  base::log::Level max_level() const override { return base::log::Level::Trace; }
  void write(base::log::Level level, std::string_view target, std::string_view message) override {
    std::lock_guard lock(mutex_);
    lines_.push_back(fmt::format("{} {} {}", base::log::level_name(level), target, message));
    entries_.push_back({level, std::string(message)});
  }

  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The lines so far, leaving none behind.
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    // Both stores are emptied under one lock, so messages() and has_at() also start afresh after a
    // take.
    entries_.clear();
    return std::exchange(lines_, {});
  }
  // The messages written at one level, without level or target.
  std::vector<std::string> messages(base::log::Level level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
      if (e.level == level) out.push_back(e.message);
    }
    return out;
  }
  // Whether a message at this level holds `part`.
  bool has_at(base::log::Level level, std::string_view part) const {
    // No lock is held here: messages() takes the non-recursive mutex itself, and locking it twice
    // would deadlock.
    for (const auto& m : messages(level)) {
      if (m.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // Matches a whole line, level and target included; a part of one does not count.
  bool has(std::string_view line) const {
    for (const auto& l : lines()) {
      if (l == line) return true;
    }
    return false;
  }
  bool has_prefix(std::string_view prefix) const {
    for (const auto& l : lines()) {
      if (l.starts_with(prefix)) return true;
    }
    return false;
  }
  std::size_t count_containing(std::string_view part) const {
    std::size_t n = 0;
    // Adds 0 or 1 per line, so a line holding `part` twice counts once.
    for (const auto& l : lines()) n += l.find(part) != std::string::npos;
    return n;
  }
  std::string dump() const { return fmt::format("{}", fmt::join(lines(), "\n")); }

 private:
  struct Entry {
    base::log::Level level;
    std::string message;
  };
  base::log::Logger* previous_;
  // Mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<Entry> entries_;
};

}  // namespace brevisto_client::testing
