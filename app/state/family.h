#pragma once
// Closed state families. A family value is one of a fixed set of variants,
// each with its own fields; its text form is the family's name, a dot, the
// variant's name and its fields in parentheses: "ServerLoginState.error(message: x)".
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace app::state {

// One field of a text form: its name and its value's text.
using FieldText = std::pair<std::string_view, std::string>;

inline std::string family_text(std::string_view family, std::string_view variant,
                               std::initializer_list<FieldText> fields = {}) {
  std::string out;
  out.append(family).append(".").append(variant).append("(");
  bool first = true;
  for (const auto& [name, value] : fields) {
    if (!first) out.append(", ");
    first = false;
    out.append(name).append(": ").append(value);
  }
  out.append(")");
  return out;
}

}  // namespace app::state
