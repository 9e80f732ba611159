/*
 * Turns a type's kind and name, or a variant and its enumeration, into the phrase an error message
 * gives for what was expected.
 */
#include "brevisto_api/catalogue.h"

#include <fmt/format.h>

namespace brevisto_api {

std::string describe_type(TypeKind kind, std::string_view name) {
  switch (kind) {
    case TypeKind::Record: return fmt::format("struct {}", name);
    case TypeKind::Enumeration: return fmt::format("enum {}", name);
    case TypeKind::Wrapper: return fmt::format("tuple struct {}", name);
    case TypeKind::AdjacentlyTagged: return fmt::format("adjacently tagged enum {}", name);
  }
  // A kind outside the listed enumerators still gets a description, the name alone.
  return std::string(name);
}

std::string describe_variant(bool named_fields, std::string_view enumeration, std::string_view variant) {
  return fmt::format("{} {}::{}", named_fields ? "struct variant" : "tuple variant", enumeration, variant);
}

}  // namespace brevisto_api
