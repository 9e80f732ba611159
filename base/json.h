#pragma once
// Reading JSON text that comes from outside the process (servers, devices'
// relays, local clients). The arrays and objects of such a text are counted
// before it is parsed, so no value nested deep enough to exhaust the stack
// when it is later copied, compared or written out is ever built.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace base {

// Levels a text may use: every array or object entered takes one, the
// outermost included; entering one when a single level is left fails, so at
// most 127 levels read.
inline constexpr int kJsonDepthBudget = 128;

// Empty when the arrays and objects of `text` nest within `budget`; otherwise
// "recursion limit exceeded at line {} column {}", at the bracket that went
// past it. Brackets inside strings are not counted; the text need not be
// valid JSON (the parser then refuses it).
std::optional<std::string> json_nesting_error(std::string_view text, int budget = kJsonDepthBudget);

// Parses `text` within `budget`; the error is the nesting text above or the
// parser's own message.
std::expected<nlohmann::json, std::string> parse_json(std::string_view text, int budget = kJsonDepthBudget);

}  // namespace base
