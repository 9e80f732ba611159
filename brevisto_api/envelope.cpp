/*
 * Builds request frames as text and parses received frames into typed values or a ReadError. One
 * Reader walks an incoming frame: the union tag picks the reply or the notification branch, that
 * branch fills the message in place, and the closing checks come last. A failed step makes the
 * later ones be skipped, so the error handed back is the first one met.
 */
#include "brevisto_api/envelope.h"

#include <fmt/format.h>

namespace brevisto_api {

BREVISTO_API_RECORD(Error, BREVISTO_FIELD(Error, code), BREVISTO_FIELD(Error, message))

ErrorCode error_code_identifier(std::string_view text) {
  const auto& names = EnumNames<ErrorCode>::names;
  // The loop stops before the last name, the catch-all, which the return below covers. A match is
  // cast from its index, so names must stay in enum order: UnknownToken at index 6 becomes the
  // seventh enumerator.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (names[i] == text) return static_cast<ErrorCode>(i);
  }
  return ErrorCode::Unknown;
}

std::string Error::text() const { return fmt::format("{}: {}", enum_name(code), message); }

std::string write_request_message(const RequestMessage& message) {
  std::string out = "{\"Request\":[";
  Codec<RequestId>::write(out, message.id, {});
  out += ',';
  Codec<Request>::write(out, message.request, {});
  out += "]}";
  return out;
}

namespace {

// The index found in this list picks the branch and the variant alternative, so 0 must stay the
// reply and 1 the notification.
constexpr std::array<std::string_view, 2> kMessageNames = {"Response", "Notification"};

bool read_frame(Reader& r, ResponseFrame& frame) {
  constexpr std::string_view kExpect = "tuple variant ResponseMessage::Response with 2 elements";
  // Tested ahead of begin_array so that the error names the expected tuple and not just a
  // sequence.
  if (r.peek() != Reader::Kind::Array) return r.invalid_type(kExpect);
  if (!r.begin_array()) return false;
  bool done = false;
  if (!r.next_element(done)) return false;
  if (done) return r.fail(fmt::format("invalid length 0, expected {}", kExpect));
  if (!Codec<std::optional<RequestId>>::read(r, frame.id)) return false;
  if (!r.next_element(done)) return false;
  if (done) return r.fail(fmt::format("invalid length 1, expected {}", kExpect));
  if (!Codec<ResponseResult>::read(r, frame.result)) return false;
  // This call has to meet the closing bracket; a third element is refused.
  if (!r.next_element(done)) return false;
  if (!done) return r.fail("trailing characters");
  return true;
}

template <class T>
std::expected<T, ReadError> read_whole(std::string_view text) {
  T v;
  ReadError error;
  if (!from_json(text, v, error)) return std::unexpected(std::move(error));
  return v;
}

}  // namespace

std::expected<Notification, ReadError> deserialize_notification(std::string_view text) {
  return read_whole<Notification>(text);
}
std::expected<mkt::Response, ReadError> deserialize_mkt_response(std::string_view text) {
  return read_whole<mkt::Response>(text);
}
std::expected<mkt::Notification, ReadError> deserialize_mkt_notification(std::string_view text) {
  return read_whole<mkt::Notification>(text);
}

std::expected<ResponseMessage, ReadError> read_response_message(std::string_view text) {
  Reader r(text);
  ResponseMessage message;
  std::size_t index = 0;
  bool object_form = false;
  bool ok = read_union_tag(r, "ResponseMessage", kMessageNames, -1, index, object_form);
  // A tag given as a bare string carries no payload to read.
  if (ok && !object_form) ok = r.fail("invalid type: unit variant, expected newtype variant");
  if (ok) {
    if (index == 0) {
      ok = read_frame(r, message.value.emplace<0>());
    } else {
      ok = Codec<Notification>::read(r, message.value.emplace<1>());
    }
  }
  ok = ok && read_union_end(r) && r.finish();
  if (!ok) return std::unexpected(r.error());
  return message;
}

}  // namespace brevisto_api
