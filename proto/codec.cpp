/*
 * Puts a strict wire check in front of libprotobuf's parser and adjusts what its serializer
 * writes. Decoding first walks the raw bytes with WireChecker, guided by the message descriptors,
 * and parses them only if that succeeds. Encoding fills in required fields on the message itself,
 * serializes it, then rewrites map entries if its type holds a map. enum_number() and
 * received_case() also look for enum numbers among the unknown fields, and complete_required()
 * uses the former to avoid adding a second value. The state shared between calls is a locked cache
 * of which types hold maps.
 */
#include "proto/codec.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

namespace brevisto::proto {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// The low three bits of a field key. key() refuses 6 and 7, so wire_type_name() can leave its
// default to ThirtyTwoBit.
enum WireType : int {
  kVarint = 0,
  kSixtyFourBit = 1,
  kLengthDelimited = 2,
  kStartGroup = 3,
  kEndGroup = 4,
  kThirtyTwoBit = 5,
};

const char* wire_type_name(int wire_type) {
  switch (wire_type) {
    case kVarint: return "Varint";
    case kSixtyFourBit: return "SixtyFourBit";
    case kLengthDelimited: return "LengthDelimited";
    case kStartGroup: return "StartGroup";
    case kEndGroup: return "EndGroup";
    default: return "ThirtyTwoBit";
  }
}

// Enums, bools and the plain and zigzag integers share the default, varint. A group has no length
// and is known by its start key.
int expected_wire_type(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_DOUBLE:
    case FieldDescriptor::TYPE_FIXED64:
    case FieldDescriptor::TYPE_SFIXED64: return kSixtyFourBit;
    case FieldDescriptor::TYPE_FLOAT:
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_SFIXED32: return kThirtyTwoBit;
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
    case FieldDescriptor::TYPE_MESSAGE: return kLengthDelimited;
    case FieldDescriptor::TYPE_GROUP: return kStartGroup;
    default: return kVarint;
  }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(const std::uint8_t* p, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    std::uint8_t c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, and 80 to BF are continuation bytes, so
    // none of them may lead a sequence.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      // The second byte's range carries the special cases: E0 9F BF would be U+07FF, which fits in
      // two bytes, and ED A0 80 would be the surrogate U+D800.
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      // Likewise F0 8F BF BF would be U+FFFF, which fits in three bytes, and F4 90 80 80 would be
      // U+110000, past the last code point.
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // Must come before p[i + 1] is read: a sequence cut short by the end is refused, not read past
    // it.
    if (n - i < len) return false;
    if (p[i + 1] < lo || p[i + 1] > hi) return false;
    for (std::size_t k = 2; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
    }
    i += len;
  }
  return true;
}

// The path starts empty; WireChecker::message() adds to it while the error travels outwards.
DecodeError error(std::string description) { return DecodeError{std::move(description), {}}; }

// Walks one encoding. Reads are bounded by the end of the whole input; the
// limit of a nested message is checked after its last field, so a field that
// runs past its message is "delimited length exceeded" while one that runs past
// the input is "buffer underflow".
class WireChecker {
 public:
  WireChecker(const std::uint8_t* data, std::size_t size) : pos_(data), end_(data + size) {}

  // Checks fields from pos_ up to `limit`, which must lie within the input. An empty message
  // passes at once. `depth` is 0 for the outermost message and grows by one with each nested
  // message or group.
  std::expected<void, DecodeError> message(const Descriptor& type, const std::uint8_t* limit,
                                           int depth) {
    while (pos_ < limit) {
      auto key = this->key();
      if (!key) return std::unexpected(std::move(key.error()));
      auto [number, wire_type] = *key;
      // The cast can't overflow: a key of at most 32 bits leaves 29 for the number.
      const FieldDescriptor* field = type.FindFieldByNumber(static_cast<int>(number));
      std::expected<void, DecodeError> r;
      if (field == nullptr) {
        // An unknown field has no name to report, so its error gets no path step at this level.
        r = skip(wire_type, number, depth);
      } else {
        r = this->field(*field, wire_type, depth);
        if (!r) {
          const auto* oneof = field->containing_oneof();
          // A member of a oneof is reported under the oneof's name. The innermost message adds its
          // step first, so the path runs from the inside out.
          r.error().path.emplace_back(type.name(), oneof ? oneof->name() : field->name());
        }
      }
      if (!r) return r;
    }
    // The loop also ends when a field has carried pos_ beyond the limit. If a message of 4 bytes
    // holds a string of 10 and the input has room for it, the string is read and the overrun is
    // caught here.
    if (pos_ != limit) return std::unexpected(error("delimited length exceeded"));
    return {};
  }

 private:
  // Seven bits per byte, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. An input that ends in
  // the middle of a number is an invalid varint, not an underflow.
  std::expected<std::uint64_t, DecodeError> varint() {
    std::uint64_t value = 0;
    for (int i = 0; i < 10; ++i) {
      if (pos_ == end_) return std::unexpected(error("invalid varint"));
      std::uint8_t b = *pos_++;
      // Nine bytes hold 63 bits, so the tenth may add only bit 63; a larger value would overflow,
      // and a continuation bit would ask for an eleventh byte.
      if (i == 9 && b > 1) return std::unexpected(error("invalid varint"));
      value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return value;
    }
    return std::unexpected(error("invalid varint"));
  }

  // Splits a key into field number and wire type: 0x12 is 18, so number 18 >> 3 = 2 and type 18 &
  // 7 = 2, length-delimited.
  std::expected<std::pair<std::uint32_t, int>, DecodeError> key() {
    auto key = varint();
    if (!key) return std::unexpected(std::move(key.error()));
    if (*key > 0xFFFFFFFFu) return std::unexpected(error(fmt::format("invalid key value: {}", *key)));
    int wire_type = static_cast<int>(*key & 7);
    if (wire_type > 5) {
      return std::unexpected(error(fmt::format("invalid wire type value: {}", wire_type)));
    }
    auto number = static_cast<std::uint32_t>(*key >> 3);
    if (number == 0) return std::unexpected(error("invalid tag value: 0"));
    return std::pair{number, wire_type};
  }

  // Compares with the bytes left instead of forming pos_ + n, which could point past the input.
  std::expected<void, DecodeError> take(std::uint64_t n) {
    if (static_cast<std::uint64_t>(end_ - pos_) < n) {
      return std::unexpected(error("buffer underflow"));
    }
    pos_ += n;
    return {};
  }

  // Reads a length prefix and makes sure that many bytes remain, so callers may add the result to
  // pos_ without another test. It does not move past the body.
  std::expected<std::uint64_t, DecodeError> length() {
    auto len = varint();
    if (!len) return len;
    if (*len > static_cast<std::uint64_t>(end_ - pos_)) {
      return std::unexpected(error("buffer underflow"));
    }
    return len;
  }

  // Checks the value of a known field after its key has been read. The wire type is compared
  // first, because the branches below read the bytes as the declared type demands.
  std::expected<void, DecodeError> field(const FieldDescriptor& field, int wire_type, int depth) {
    int expected = expected_wire_type(field);
    if (wire_type != expected) {
      return std::unexpected(error(fmt::format("invalid wire type: {} (expected {})",
                                               wire_type_name(wire_type),
                                               wire_type_name(expected))));
    }
    switch (expected) {
      case kVarint: {
        auto v = varint();
        if (!v) return std::unexpected(std::move(v.error()));
        return {};
      }
      case kSixtyFourBit: return take(8);
      case kThirtyTwoBit: return take(4);
      // The start key is already consumed, so skip() continues with the group's fields and needs
      // the number to recognise its end key.
      case kStartGroup: return skip(kStartGroup, static_cast<std::uint32_t>(field.number()), depth);
      default: break;
    }
    if (field.type() == FieldDescriptor::TYPE_MESSAGE) {
      // Tested before descending, which bounds the call stack on deeply nested input. A message at
      // exactly kRecursionLimit is still accepted.
      if (depth + 1 > kRecursionLimit) return std::unexpected(error("recursion limit reached"));
      auto len = length();
      if (!len) return std::unexpected(std::move(len.error()));
      // The new limit lies within the input but may exceed that of the enclosing message, which
      // notices this itself when its loop ends.
      return message(*field.message_type(), pos_ + *len, depth + 1);
    }
    auto len = length();
    if (!len) return std::unexpected(std::move(len.error()));
    // Only string fields must be UTF-8; bytes fields pass with any content. length() has already
    // bounded the range read here.
    if (field.type() == FieldDescriptor::TYPE_STRING && !valid_utf8(pos_, *len)) {
      return std::unexpected(error("invalid string value: data is not UTF-8 encoded"));
    }
    pos_ += *len;
    return {};
  }

  // Passes over a value without a descriptor, so only its framing is checked. `number` matters for
  // groups alone, where the end key must repeat it.
  std::expected<void, DecodeError> skip(int wire_type, std::uint32_t number, int depth) {
    switch (wire_type) {
      case kVarint: {
        auto v = varint();
        if (!v) return std::unexpected(std::move(v.error()));
        return {};
      }
      case kSixtyFourBit: return take(8);
      case kThirtyTwoBit: return take(4);
      case kLengthDelimited: {
        auto len = length();
        if (!len) return std::unexpected(std::move(len.error()));
        pos_ += *len;
        return {};
      }
      // The end key of an open group is consumed by the loop below, so one arriving here closes
      // nothing.
      case kEndGroup: return std::unexpected(error("unexpected end group tag"));
      default: break;
    }
    // A group: its fields up to the end key with the same number.
    if (depth + 1 > kRecursionLimit) return std::unexpected(error("recursion limit reached"));
    for (;;) {
      auto key = this->key();
      if (!key) return std::unexpected(std::move(key.error()));
      auto [inner, inner_type] = *key;
      if (inner_type == kEndGroup) {
        // Groups must close in the order they were opened: in start 1, start 2, end 1 the end key
        // meets the inner group and is refused.
        if (inner != number) return std::unexpected(error("unexpected end group tag"));
        return {};
      }
      auto r = skip(inner_type, inner, depth + 1);
      if (!r) return r;
    }
  }

  // The next unread byte, shared by the nested calls; it moves only forwards and stays at or
  // before end_.
  const std::uint8_t* pos_;
  const std::uint8_t* end_;
};

}  // namespace

// Joins the steps in stored order: an error in field b of Inner, itself field a of Outer, reads
// "Inner.b: Outer.a: " before the description.
std::string DecodeError::text() const {
  std::string out = "failed to decode Protobuf message: ";
  for (const auto& [message, field] : path) {
    out += message;
    out += '.';
    out += field;
    out += ": ";
  }
  out += description;
  return out;
}

std::expected<void, DecodeError> check_wire(const Descriptor& type, const std::uint8_t* data,
                                            std::size_t size) {
  // The outermost limit is the end of the input, so a top-level field that is too long gives an
  // underflow, and "delimited length exceeded" can come only from a nested message.
  WireChecker checker(data, size);
  return checker.message(type, data + size, 0);
}

// On failure `out` is left empty, never half filled. Missing required fields are no error here, as
// the partial parse accepts them.
std::expected<void, DecodeError> decode_message(const std::uint8_t* data, std::size_t size,
                                                google::protobuf::Message& out) {
  out.Clear();
  // The parser takes its size as an int, so a larger one must be refused before the cast below.
  if (size > static_cast<std::size_t>(INT_MAX)) return std::unexpected(error("message too large"));
  if (auto r = check_wire(*out.GetDescriptor(), data, size); !r) return r;
  if (!out.ParsePartialFromArray(data, static_cast<int>(size))) {
    out.Clear();
    return std::unexpected(error("message refused by the parser"));
  }
  return {};
}

// Gives each unset required field a value, here and in the messages below, changing `message`
// itself: HasField() is true for those fields afterwards. Unset optional fields stay absent.
void complete_required(google::protobuf::Message& message) {
  const auto* type = message.GetDescriptor();
  const auto* reflection = message.GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* field = type->field(i);
    if (field->is_repeated()) {
      // Repeated scalars have no notion of a missing field; only message elements can have gaps to
      // fill.
      if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
      for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
        complete_required(*reflection->MutableRepeatedMessage(&message, field, k));
      }
      continue;
    }
    bool set = reflection->HasField(message, field);
    if (!set && !field->is_required()) continue;
    switch (field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_MESSAGE:
        // For an unset required message this creates it and then fills its own required fields.
        // One already present is visited too, since it may lack some.
        complete_required(*reflection->MutableMessage(&message, field));
        break;
      case FieldDescriptor::CPPTYPE_STRING:
        if (!set) reflection->SetString(&message, field, std::string());
        break;
      case FieldDescriptor::CPPTYPE_INT32:
        if (!set) reflection->SetInt32(&message, field, 0);
        break;
      case FieldDescriptor::CPPTYPE_INT64:
        if (!set) reflection->SetInt64(&message, field, 0);
        break;
      case FieldDescriptor::CPPTYPE_UINT32:
        if (!set) reflection->SetUInt32(&message, field, 0);
        break;
      case FieldDescriptor::CPPTYPE_UINT64:
        if (!set) reflection->SetUInt64(&message, field, 0);
        break;
      case FieldDescriptor::CPPTYPE_DOUBLE:
        if (!set) reflection->SetDouble(&message, field, 0.0);
        break;
      case FieldDescriptor::CPPTYPE_FLOAT:
        if (!set) reflection->SetFloat(&message, field, 0.0f);
        break;
      case FieldDescriptor::CPPTYPE_BOOL:
        if (!set) reflection->SetBool(&message, field, false);
        break;
      case FieldDescriptor::CPPTYPE_ENUM:
        // A number kept among the unknown fields is written from there.
        if (!set && !enum_number(message, *field)) {
          // An enum takes its declared default and not 0, which need not be one of its values.
          reflection->SetEnumValue(&message, field, field->default_value_enum()->number());
        }
        break;
    }
  }
}

namespace {

// True when `type` or a message below it has a map field.
bool holds_map(const Descriptor& type, std::vector<const Descriptor*>& seen) {
  // Stops at types already visited, which ends the recursion for types that contain themselves.
  // False is right for them: a map found earlier in the search would have ended it with true.
  if (std::find(seen.begin(), seen.end(), &type) != seen.end()) return false;
  seen.push_back(&type);
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor* f = type.field(i);
    if (f->is_map()) return true;
    if (f->type() == FieldDescriptor::TYPE_MESSAGE && holds_map(*f->message_type(), seen)) return true;
  }
  return false;
}

// Remembers the answer for each type asked about. The search calls the other overload, which takes
// no lock, so holding the mutex here can't deadlock. Descriptors are told apart by address and
// must outlive the cache's use of them.
bool holds_map(const Descriptor& type) {
  static std::mutex mutex;
  static std::map<const Descriptor*, bool> known;
  std::lock_guard lock(mutex);
  // Inserts a placeholder and tells by `fresh` whether the type is new; the lock hides the
  // placeholder from other threads until the search has replaced it.
  auto [at, fresh] = known.try_emplace(&type, false);
  if (fresh) {
    std::vector<const Descriptor*> seen;
    at->second = holds_map(type, seen);
  }
  return at->second;
}

// Reads of libprotobuf's own output: well-formed, so unchecked.
std::uint64_t read_varint(std::string_view in, std::size_t& pos) {
  std::uint64_t value = 0;
  for (int shift = 0; pos < in.size(); shift += 7) {
    const auto b = static_cast<std::uint8_t>(in[pos++]);
    value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  return value;
}

// The reverse of read_varint(): 300 is written as AC 02, and 0 as a single zero byte.
void write_varint(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

// A map entry's body without its key when that is the empty text and
// without its value when that compares equal to 0.0 (NaN stays).
std::string trimmed_entry(const Descriptor& entry, std::string_view in) {
  // Goes through the entry field by field and copies those it keeps byte for byte. With an empty
  // key and the value 1.5, the 11 bytes 0A 00 11 and eight of value shrink to the last 9. Only a
  // string key and a double value can be dropped.
  const FieldDescriptor* key_field = entry.map_key();
  const FieldDescriptor* value_field = entry.map_value();
  std::string out;
  std::size_t pos = 0;
  while (pos < in.size()) {
    const std::size_t start = pos;
    const std::uint64_t key = read_varint(in, pos);
    const int number = static_cast<int>(key >> 3);
    std::uint64_t length = 0;
    switch (key & 7) {
      case kVarint: read_varint(in, pos); break;
      case kSixtyFourBit: pos += 8; break;
      case kThirtyTwoBit: pos += 4; break;
      default:
        length = read_varint(in, pos);
        pos += length;
        break;
    }
    const std::string_view field = in.substr(start, pos - start);
    if (number == key_field->number() && key_field->type() == FieldDescriptor::TYPE_STRING &&
        (key & 7) == kLengthDelimited && length == 0) {
      continue;
    }
    if (number == value_field->number() && value_field->type() == FieldDescriptor::TYPE_DOUBLE &&
        (key & 7) == kSixtyFourBit) {
      double value;
      // The value is the last 8 bytes of the field, after its key; memcpy avoids a misaligned
      // read.
      std::memcpy(&value, field.data() + field.size() - 8, 8);
      // Negative zero also equals 0.0 and is dropped, so its sign is not kept.
      if (value == 0.0) continue;
    }
    out.append(field);
  }
  return out;
}

// Copies an encoding of `type`, trimming the entries of every map below it.
std::string trim_map_entries(const Descriptor& type, std::string_view in) {
  // Rebuilt from the inside out: a trimmed entry changes the length of each message around it, so
  // an inner body is finished before its length is written.
  std::string out;
  out.reserve(in.size());
  std::size_t pos = 0;
  while (pos < in.size()) {
    const std::size_t start = pos;
    const std::uint64_t key = read_varint(in, pos);
    switch (key & 7) {
      case kVarint: read_varint(in, pos); break;
      case kSixtyFourBit: pos += 8; break;
      case kThirtyTwoBit: pos += 4; break;
      default: {
        const std::size_t length_at = pos;
        const std::uint64_t length = read_varint(in, pos);
        const FieldDescriptor* f = type.FindFieldByNumber(static_cast<int>(key >> 3));
        // Bodies without a map further down are copied whole, which spares their parsing.
        if (f != nullptr && f->type() == FieldDescriptor::TYPE_MESSAGE &&
            (f->is_map() || holds_map(*f->message_type()))) {
          const std::string_view body = in.substr(pos, length);
          const std::string inner = f->is_map() ? trimmed_entry(*f->message_type(), body)
                                                : trim_map_entries(*f->message_type(), body);
          // Keeps the key bytes but not the old length, whose varint may shrink as well: a body
          // going from 129 to 127 bytes needs one length byte instead of two. An entry trimmed to
          // nothing remains, with length 0.
          out.append(in.substr(start, length_at - start));
          write_varint(out, inner.size());
          out.append(inner);
          pos += length;
          continue;
        }
        pos += length;
        break;
      }
    }
    out.append(in.substr(start, pos - start));
  }
  return out;
}

}  // namespace

// Takes the message by non-const reference because complete_required() writes into it; the caller
// sees the added fields afterwards.
std::string encode_message(google::protobuf::Message& message) {
  complete_required(message);
  std::string out;
  message.SerializePartialToString(&out);
  // libprotobuf writes every map entry's key and value; an empty key and a
  // zero value are left out, as for any field at its default.
  if (holds_map(*message.GetDescriptor())) out = trim_map_entries(*message.GetDescriptor(), out);
  return out;
}

// The number of a singular enum field, including one its enum doesn't define, which the parser of
// a closed enum stores among the unknown fields. Empty when the field was not received at all.
std::optional<std::int32_t> enum_number(const google::protobuf::Message& message,
                                        const FieldDescriptor& field) {
  const auto* reflection = message.GetReflection();
  if (reflection->HasField(message, &field)) return reflection->GetEnumValue(message, &field);
  const auto& unknown = reflection->GetUnknownFields(message);
  std::optional<std::int32_t> found;
  for (int i = 0; i < unknown.field_count(); ++i) {
    const auto& u = unknown.field(i);
    if (u.number() == field.number() && u.type() == google::protobuf::UnknownField::TYPE_VARINT) {
      // The last occurrence wins, as for any singular field. A negative number arrives as a 64-bit
      // varint, and keeping its low 32 bits restores it: ten bytes encoding all ones give -1.
      found = static_cast<std::int32_t>(static_cast<std::uint32_t>(u.varint()));
    }
  }
  return found;
}

// Names the member of `oneof` that was received, even if it is an enum whose number was not
// recognised, which leaves the oneof itself unset. Null means that no member was found.
const FieldDescriptor* received_case(const google::protobuf::Message& message,
                                     const google::protobuf::OneofDescriptor& oneof) {
  const auto* reflection = message.GetReflection();
  if (const FieldDescriptor* set = reflection->GetOneofFieldDescriptor(message, &oneof)) return set;
  const auto& unknown = reflection->GetUnknownFields(message);
  const FieldDescriptor* found = nullptr;
  for (int i = 0; i < unknown.field_count(); ++i) {
    const auto& u = unknown.field(i);
    if (u.type() != google::protobuf::UnknownField::TYPE_VARINT) continue;
    const FieldDescriptor* f = message.GetDescriptor()->FindFieldByNumber(u.number());
    // Unknown fields may belong to anything, so the number must lead to an enum of this very
    // oneof. The last match is kept, as a later member replaces an earlier one.
    if (f != nullptr && f->containing_oneof() == &oneof &&
        f->cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
      found = f;
    }
  }
  return found;
}

}  // namespace brevisto::proto
