/*
 * Routes log lines to one process-wide logger and turns fatal stops into a logged and printed
 * message followed by abort. The log functions share an atomic pointer and do nothing while it is
 * null. Both direct panics and std::terminate end in panic(), the latter by way of on_terminate().
 */
#include "base/log.h"
#include "base/panic.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <fmt/format.h>

namespace base {

namespace log {
namespace {
// Not owned; null means that logging is off.
std::atomic<Logger*> g_logger{nullptr};
}

std::string_view level_name(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return "WARN";
    case Level::Info: return "INFO";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  return "TRACE";
}

Logger* set_logger(Logger* logger) { return g_logger.exchange(logger); }
Logger* logger() { return g_logger.load(std::memory_order_acquire); }

bool enabled(Level level, std::string_view target) {
  // The pointer is loaded once, so a set_logger(nullptr) between the test and the call cannot lead
  // to a null dereference.
  Logger* l = logger();
  return l != nullptr && l->enabled(level, target);
}

bool max_level_admits(Level level) {
  Logger* l = logger();
  // Higher numbers are more verbose: with a maximum of Info (3), Debug (4) is refused.
  return l != nullptr && static_cast<int>(level) <= static_cast<int>(l->max_level());
}

void write(Level level, std::string_view target, std::string_view message) {
  if (Logger* l = logger()) l->write(level, target, message);
}
}  // namespace log

std::string panic_description(std::string_view message, const std::source_location& where) {
  return fmt::format("{}:{}:{}: {}", where.file_name(), where.line(), where.column(), message);
}

void panic(std::string_view message, std::source_location where) {
  const std::string description = panic_description(message, where);
  if (log::logger() != nullptr) {
    log::write(log::Level::Error, "brevisto_common::panic_handler", "panic: " + description);
  }
  std::fprintf(stderr, "panic: %s\n", description.c_str());
  // abort() need not flush stdio buffers.
  std::fflush(stderr);
  std::abort();
}

namespace {
[[noreturn]] void on_terminate() {
  std::string what = "terminate called";
  // Null when terminate was called with no exception in flight; the default text then stands.
  // Rethrowing is how the exception's type and message are reached.
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      what = std::string("uncaught exception: ") + ex.what();
    } catch (...) {
      what = "uncaught exception";
    }
  }
  panic(what);
}
}  // namespace

void install_panic_handler() { std::set_terminate(on_terminate); }

}  // namespace base
