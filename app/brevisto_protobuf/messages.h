#pragma once
// The app's side of the protocol messages: decoding a posted reply, encoding
// a request, the text form for log lines and message equality. The classes
// themselves are the generated ones of proto/brevisto.proto.
#include "brevisto.pb.h"

#include <cstdint>
#include <expected>
#include <string>

namespace app::brevisto_protobuf {

namespace pb = ::brevisto::proto;

// Parses one From; required fields are not enforced, unknown fields and enum
// numbers are kept.
std::expected<pb::From, std::string> decode_from(const std::uint8_t* data, std::uint64_t len);
std::string encode(const google::protobuf::Message& message);

// One line per set field ("name: value"); sub-messages in braces, indented by two.
std::string message_text(const google::protobuf::Message& message);
// Same class, equal fields and equal unknown fields.
bool message_equal(const google::protobuf::Message& a, const google::protobuf::Message& b);

// The which name of From's oneof: "From_Msg.quote", "From_Msg.notSet".
std::string from_msg_text(const pb::From& from);

}  // namespace app::brevisto_protobuf
