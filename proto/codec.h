#pragma once

// Decoding of app protocol messages with the strict wire rules of the library,
// on top of the generated classes.
//
// libprotobuf alone is lenient where the library must not be: it files a
// declared field that arrives with the wrong wire type under the unknown
// fields, and in proto2 it takes text that is not UTF-8. `check_wire` walks the
// bytes against the message's descriptor first and reports those cases, and
// every other malformed input, as a `DecodeError` with the path of message and
// field names down to the failing field. Only bytes that pass are handed to
// libprotobuf (`ParsePartialFromArray`: required fields are not checked, merge
// rules are libprotobuf's).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <google/protobuf/generated_enum_reflection.h>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
class OneofDescriptor;
}  // namespace google::protobuf

namespace brevisto::proto {

// Nested messages and groups deeper than this are refused.
inline constexpr int kRecursionLimit = 100;

struct DecodeError {
  // One of the fixed descriptions ("invalid varint", "buffer underflow",
  // "recursion limit reached", ...), some followed by a value.
  std::string description;
  // (short message name, field or oneof name), innermost first.
  std::vector<std::pair<std::string, std::string>> path;

  // "failed to decode Protobuf message: " then "Msg.field: " per path entry,
  // then the description.
  std::string text() const;
};

// Checks that `data` is a well-formed encoding of a message of `type`.
// Returns nothing on success, else the first error.
std::expected<void, DecodeError> check_wire(const google::protobuf::Descriptor& type,
                                            const std::uint8_t* data, std::size_t size);

// Clears `out`, checks the bytes with `check_wire` and parses them into `out`.
// On an error `out` is left cleared.
std::expected<void, DecodeError> decode_message(const std::uint8_t* data, std::size_t size,
                                                google::protobuf::Message& out);

// Sets every required field that is not set, in `message` and in every
// message it holds, to its default, so that the encoding carries all required
// fields (libprotobuf writes a proto2 field only when it is set). Oneof cases
// and optional fields are left as they are.
void complete_required(google::protobuf::Message& message);

// `complete_required`, then the encoding of `message` (fields in ascending
// number).
std::string encode_message(google::protobuf::Message& message);

// The number of a singular enumeration field as it was received or set: the
// field's value when it is set, otherwise the last number filed under the
// field's number among the unknown fields (where libprotobuf keeps a number
// that the enumeration does not declare), otherwise none. When both a declared
// and an undeclared number arrived for one field, the declared one is given.
std::optional<std::int32_t> enum_number(const google::protobuf::Message& message,
                                        const google::protobuf::FieldDescriptor& field);

// The case of `oneof` as received: the set case or, when none is set, an
// enumeration case whose undeclared number was kept among the unknown fields
// (the last such one). nullptr when neither.
const google::protobuf::FieldDescriptor* received_case(const google::protobuf::Message& message,
                                                      const google::protobuf::OneofDescriptor& oneof);

struct InvalidEnumValue {
  std::string_view text() const { return "invalid enumeration value"; }
};

// The strict conversion of a received number to its enumeration value.
template <typename E>
std::expected<E, InvalidEnumValue> to_enum(std::int32_t number) {
  if (google::protobuf::GetEnumDescriptor<E>()->FindValueByNumber(number) == nullptr) {
    return std::unexpected(InvalidEnumValue{});
  }
  return static_cast<E>(number);
}

}  // namespace brevisto::proto
