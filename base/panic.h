#pragma once
// The one fatal routine of the library. Only impossible states and the fixed
// misuse stops of the exported interface end up here; outside input never
// does. It writes "panic: " with the source position and the message to the
// log (when logging is on) and to standard error, then aborts at once.

#include <source_location>
#include <string_view>

namespace base {

[[noreturn]] void panic(std::string_view message,
                        std::source_location where = std::source_location::current());

// Routes std::terminate (an exception that escaped a thread, for example)
// through panic(). Called on every client start; installing twice is harmless.
void install_panic_handler();

// The description written after "panic: ": "<file>:<line>:<column>: <message>".
std::string panic_description(std::string_view message, const std::source_location& where);

}  // namespace base

// Checks a logic invariant; the stop text is "assertion failed: <expression>".
#define BREVISTO_ASSERT(cond) \
  ((cond) ? static_cast<void>(0) : ::base::panic("assertion failed: " #cond))
