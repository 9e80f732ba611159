#pragma once
// What decode errors say is being read. Every type of the trading server's
// API is of one kind, and the kind gives its description: "struct
// ServerStatus", "enum TradeDir", "tuple struct OrdId", "adjacently tagged
// enum Request"; a variant with fields is described with its enumeration,
// "struct variant QuoteStatus::Success" or "tuple variant
// ResponseMessage::Response". Two types of one name share a description.

#include <array>
#include <string>
#include <string_view>

namespace brevisto_api {

enum class TypeKind {
  Record,            // an object of named fields, or an array of their values
  Enumeration,       // an object with one key, or a bare name for data-less variants
  Wrapper,           // one field, written as that value itself
  AdjacentlyTagged,  // the tag and the content under two keys of one object
};

std::string describe_type(TypeKind kind, std::string_view name);
// `named_fields`: a struct variant; otherwise a tuple variant.
std::string describe_variant(bool named_fields, std::string_view enumeration, std::string_view variant);

// The enumerations of the main protocol written with adjacent tags. The
// client writes requests through its own request writer and reads neither.
inline constexpr std::array<std::string_view, 2> kAdjacentlyTaggedEnums = {"Request", "Response"};

}  // namespace brevisto_api
