#include "brevisto_client/log_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_set>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include "brevisto.pb.h"
#include "base/panic.h"
#include "brevisto_types/json_number.h"
#include "proto/codec.h"

namespace brevisto_client {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::OneofDescriptor;
using google::protobuf::Reflection;

// Values that never reach the log, by the full name of their field (for a
// oneof case: of the case field). Besides the recovery phrase, the PINs and
// the PIN-protected data this holds the app's phone key, the push token, a
// transaction's blinding values, the wallet's descriptors (they carry its
// master blinding key) and the private-order ids (whoever holds one can see
// and take the order), and the connect links (their request ids claim a
// web application's request).
constexpr std::string_view kMaskedFieldNames[] = {
    "brevisto.proto.To.Login.mnemonic",
    "brevisto.proto.To.Login.phone_key",
    "brevisto.proto.To.EncryptPin.pin",
    "brevisto.proto.To.EncryptPin.mnemonic",
    "brevisto.proto.To.DecryptPin.pin",
    "brevisto.proto.To.DecryptPin.salt",
    "brevisto.proto.To.DecryptPin.encrypted_data",
    "brevisto.proto.To.DecryptPin.pin_identifier",
    "brevisto.proto.To.DecryptPin.hmac",
    "brevisto.proto.To.UpdatePushToken.token",
    "brevisto.proto.To.StartOrder.private_id",
    "brevisto.proto.To.AppLink.url",
    "brevisto.proto.From.EncryptPin.Data.salt",
    "brevisto.proto.From.EncryptPin.Data.encrypted_data",
    "brevisto.proto.From.EncryptPin.Data.pin_identifier",
    "brevisto.proto.From.EncryptPin.Data.hmac",
    "brevisto.proto.From.DecryptPin.mnemonic",
    "brevisto.proto.From.Login.LoginInfo.native_segwit_descriptor",
    "brevisto.proto.From.Login.LoginInfo.nested_segwit_descriptor",
    "brevisto.proto.From.BlindedValues.blinded_values",
    "brevisto.proto.CreatedTx.pset",
    "brevisto.proto.OwnOrder.private_id",
};

// Resolved once and never destroyed (the worker may log while the process
// exits); a name that the schema lacks would leave a secret in the clear, so
// it stops the process instead.
const std::unordered_set<const FieldDescriptor*>& masked_fields() {
  static const auto* fields = [] {
    auto* out = new std::unordered_set<const FieldDescriptor*>;
    const auto* pool = brevisto::proto::To::descriptor()->file()->pool();
    for (std::string_view name : kMaskedFieldNames) {
      const FieldDescriptor* field = pool->FindFieldByName(std::string(name));
      BREVISTO_ASSERT(field != nullptr);
      out->insert(field);
    }
    return out;
  }();
  return *fields;
}

bool is_masked(const FieldDescriptor& field) { return masked_fields().contains(&field); }

// Masked reply values that the log shows by their length, "<N bytes>": the
// recovered phrase, the PIN-protected data, the descriptors and a created
// transaction's PSET (its inputs' amounts and some ten kilobytes).
constexpr std::string_view kLengthShownFieldNames[] = {
    "brevisto.proto.CreatedTx.pset",
    "brevisto.proto.From.EncryptPin.Data.encrypted_data",
    "brevisto.proto.From.DecryptPin.mnemonic",
    "brevisto.proto.From.Login.LoginInfo.native_segwit_descriptor",
    "brevisto.proto.From.Login.LoginInfo.nested_segwit_descriptor",
};

bool shows_length(const FieldDescriptor& field) {
  static const auto* fields = [] {
    auto* out = new std::unordered_set<const FieldDescriptor*>;
    const auto* pool = brevisto::proto::From::descriptor()->file()->pool();
    for (std::string_view name : kLengthShownFieldNames) {
      const FieldDescriptor* f = pool->FindFieldByName(std::string(name));
      BREVISTO_ASSERT(f != nullptr && f->cpp_type() == FieldDescriptor::CPPTYPE_STRING &&
                      !f->is_repeated());
      out->insert(f);
    }
    return out;
  }();
  return fields->contains(&field);
}

void write_string(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

// Lower-case hex of a bytes field's value.
std::string log_bytes_hex(std::string_view bytes) {
  static constexpr char kBytesHexDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    hex += kBytesHexDigits[c >> 4];
    hex += kBytesHexDigits[c & 15];
  }
  return hex;
}

std::string case_name(std::string_view field_name) {
  std::string out;
  bool upper = true;
  for (char c : field_name) {
    if (c == '_') {
      upper = true;
      continue;
    }
    out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return out;
}

void write_message(std::string& out, const Message& message);

// One element of a field: the value at `index` of a repeated field, or the
// value of a singular field (index < 0).
void write_value(std::string& out, const Message& message, const FieldDescriptor& field, int index) {
  const Reflection* r = message.GetReflection();
  const bool rep = index >= 0;
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL: {
      bool v = rep ? r->GetRepeatedBool(message, &field, index) : r->GetBool(message, &field);
      out += v ? "true" : "false";
      break;
    }
    case FieldDescriptor::CPPTYPE_INT32:
      out += fmt::format("{}", rep ? r->GetRepeatedInt32(message, &field, index)
                                   : r->GetInt32(message, &field));
      break;
    case FieldDescriptor::CPPTYPE_INT64:
      out += fmt::format("{}", rep ? r->GetRepeatedInt64(message, &field, index)
                                   : r->GetInt64(message, &field));
      break;
    case FieldDescriptor::CPPTYPE_UINT32:
      out += fmt::format("{}", rep ? r->GetRepeatedUInt32(message, &field, index)
                                   : r->GetUInt32(message, &field));
      break;
    case FieldDescriptor::CPPTYPE_UINT64:
      out += fmt::format("{}", rep ? r->GetRepeatedUInt64(message, &field, index)
                                   : r->GetUInt64(message, &field));
      break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
      brevisto_types::write_json_double(out, rep ? r->GetRepeatedDouble(message, &field, index)
                                : r->GetDouble(message, &field));
      break;
    case FieldDescriptor::CPPTYPE_FLOAT:
      brevisto_types::write_json_double(out, rep ? r->GetRepeatedFloat(message, &field, index)
                                : r->GetFloat(message, &field));
      break;
    case FieldDescriptor::CPPTYPE_ENUM: {
      int v;
      if (rep) {
        v = r->GetRepeatedEnumValue(message, &field, index);
      } else {
        v = brevisto::proto::enum_number(message, field).value_or(r->GetEnumValue(message, &field));
      }
      out += fmt::format("{}", v);
      break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string scratch;
      const std::string& v = rep ? r->GetRepeatedStringReference(message, &field, index, &scratch)
                                 : r->GetStringReference(message, &field, &scratch);
      // Bytes are any bytes: their hex keeps the line UTF-8 and JSON.
      if (field.type() == FieldDescriptor::TYPE_BYTES) {
        write_string(out, log_bytes_hex(v));
      } else {
        write_string(out, v);
      }
      break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      write_message(out, rep ? r->GetRepeatedMessage(message, &field, index)
                             : r->GetMessage(message, &field));
      break;
  }
}

// A field whose value is present, with its mask applied.
void write_present(std::string& out, const Message& message, const FieldDescriptor& field) {
  if (shows_length(field)) {
    std::string scratch;
    const std::string& v = message.GetReflection()->GetStringReference(message, &field, &scratch);
    write_string(out, fmt::format("<{} bytes>", v.size()));
    return;
  }
  if (is_masked(field)) {
    write_string(out, kMaskedValue);
    return;
  }
  write_value(out, message, field, -1);
}

void write_map(std::string& out, const Message& message, const FieldDescriptor& field) {
  const Reflection* r = message.GetReflection();
  const Descriptor* entry = field.message_type();
  const FieldDescriptor* key = entry->map_key();
  const FieldDescriptor* value = entry->map_value();
  out += '{';
  const int size = r->FieldSize(message, &field);
  for (int i = 0; i < size; ++i) {
    if (i > 0) out += ',';
    const Message& e = r->GetRepeatedMessage(message, &field, i);
    std::string key_text;
    if (key->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
      key_text = e.GetReflection()->GetString(e, key);
    } else {
      std::string k;
      write_value(k, e, *key, -1);
      key_text = k;
    }
    write_string(out, key_text);
    out += ':';
    write_value(out, e, *value, -1);
  }
  out += '}';
}

void write_field(std::string& out, const Message& message, const FieldDescriptor& field) {
  const Reflection* r = message.GetReflection();
  if (field.is_map()) {
    write_map(out, message, field);
    return;
  }
  if (field.is_repeated()) {
    out += '[';
    const int size = r->FieldSize(message, &field);
    for (int i = 0; i < size; ++i) {
      if (i > 0) out += ',';
      if (is_masked(field)) {
        write_string(out, kMaskedValue);
      } else {
        write_value(out, message, field, i);
      }
    }
    out += ']';
    return;
  }
  const bool present = r->HasField(message, &field) ||
                       (field.cpp_type() == FieldDescriptor::CPPTYPE_ENUM &&
                        brevisto::proto::enum_number(message, field).has_value());
  if (!present && !field.is_required()) {
    out += "null";
    return;
  }
  write_present(out, message, field);
}

void write_oneof(std::string& out, const Message& message, const OneofDescriptor& oneof) {
  const FieldDescriptor* set = brevisto::proto::received_case(message, oneof);
  if (set == nullptr) {
    out += "null";
    return;
  }
  out += '{';
  write_string(out, case_name(set->name()));
  out += ':';
  write_present(out, message, *set);
  out += '}';
}

void write_message(std::string& out, const Message& message) {
  const Descriptor* type = message.GetDescriptor();
  out += '{';
  bool first = true;
  const OneofDescriptor* last_oneof = nullptr;
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* field = type->field(i);
    const OneofDescriptor* oneof = field->containing_oneof();
    if (oneof != nullptr && oneof == last_oneof) continue;  // written with its first case
    last_oneof = oneof;
    if (!first) out += ',';
    first = false;
    write_string(out, oneof != nullptr ? oneof->name() : field->name());
    out += ':';
    if (oneof != nullptr) {
      write_oneof(out, message, *oneof);
    } else {
      write_field(out, message, *field);
    }
  }
  out += '}';
}

// The top level: the one member of the `msg` oneof.
std::string top_level_text(const Message& message) {
  const OneofDescriptor* msg = message.GetDescriptor()->FindOneofByName("msg");
  std::string out;
  write_oneof(out, message, *msg);
  return out;
}

}  // namespace

std::string request_log_text(const brevisto::proto::To& request) { return top_level_text(request); }

std::string reply_log_text(const brevisto::proto::From& reply) { return top_level_text(reply); }

std::string_view account_log_name(std::int32_t account) {
  return account == brevisto::proto::REG ? "Reg" : "Amp";
}

}  // namespace brevisto_client
