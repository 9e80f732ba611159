#pragma once
// The two frame envelopes of the trading server's API: RequestMessage (what
// the client sends) and ResponseMessage (what it receives), with the request
// id and the error record of a failed reply.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "brevisto_api/codec.h"
#include "brevisto_api/requests.h"
#include "brevisto_api/responses.h"

namespace brevisto_api {

struct RequestId {
  std::variant<std::string, std::int64_t> value;
  static constexpr std::string_view kType = "RequestId";
  static constexpr std::array<std::string_view, 2> kNames = {"String", "Int"};
  friend bool operator==(const RequestId&, const RequestId&) = default;
};

enum class ErrorCode {
  ParseError,
  InvalidRequest,
  MethodNotFound,
  InvalidParams,
  InternalError,
  ServerError,
  UnknownToken,
  UnregisteredGaid,
  UnknownUtxo,
  Unknown,  // any other code name
};

template <>
struct EnumNames<ErrorCode> {
  static constexpr std::string_view type = "ErrorCode";
  static constexpr std::array<std::string_view, 10> names = {
      "ParseError",   "InvalidRequest", "MethodNotFound",   "InvalidParams", "InternalError",
      "ServerError",  "UnknownToken",   "UnregisteredGaid", "UnknownUtxo",   "Unknown"};
  static constexpr int catch_all = 9;
};

// Never fails: a code text outside the nine names is Unknown.
ErrorCode error_code_identifier(std::string_view text);

struct Error {
  ErrorCode code = ErrorCode::Unknown;
  std::string message;
  // "<code>: <message>", as "InvalidParams: m".
  std::string text() const;
  static const RecordDesc& desc();
  friend bool operator==(const Error&, const Error&) = default;
};

// {"Ok": Response} or {"Err": Error}
struct ResponseResult {
  std::variant<Response, Error> value;
  static constexpr std::string_view kType = "Result";
  static constexpr std::array<std::string_view, 2> kNames = {"Ok", "Err"};
};

struct ResponseFrame {
  std::optional<RequestId> id;  // null: a reply without id
  ResponseResult result;
};

struct ResponseMessage {
  std::variant<ResponseFrame, Notification> value;
};

struct RequestMessage {
  RequestId id;
  Request request;
};

// {"Request":[ID,REQUEST]}, compact.
std::string write_request_message(const RequestMessage& message);
inline std::string serialize_request_message(const RequestMessage& message) { return write_request_message(message); }

// One received text frame. A failure is an error value (never a stop): the
// connection logs it and drops the frame.
std::expected<ResponseMessage, ReadError> read_response_message(std::string_view frame);
inline std::expected<ResponseMessage, ReadError> deserialize_response_message(std::string_view frame) {
  return read_response_message(frame);
}

// One whole text as a notification, a market reply (the value of a
// `Market` reply) or a market notification, in the object form.
std::expected<Notification, ReadError> deserialize_notification(std::string_view text);
std::expected<mkt::Response, ReadError> deserialize_mkt_response(std::string_view text);
std::expected<mkt::Notification, ReadError> deserialize_mkt_notification(std::string_view text);

}  // namespace brevisto_api
