#pragma once
// WAMP v2 messages over MessagePack: one message per binary WebSocket frame,
// each one MessagePack array [code, elements...].

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "brevisto_amp/error.h"
#include "brevisto_amp/wamp/common.h"
#include "elements/encoding.h"

namespace brevisto_amp::wamp {

namespace code {
inline constexpr std::uint8_t kHello = 1, kWelcome = 2, kAbort = 3, kGoodbye = 6, kError = 8, kSubscribe = 32,
                              kSubscribed = 33, kUnsubscribe = 34, kUnsubscribed = 35, kEvent = 36, kCall = 48,
                              kResult = 50;
}

// Received arguments come twice: as generic values (logs, simple checks)
// and as each argument's own MessagePack bytes, from which records are read.
// A frame nested deeper than the records' limit is refused.
// Dicts (options, details) are Values holding a map of text keys to values of
// the Arg kinds: text, non-negative integer, boolean, map, array, nil.
struct Hello {
  std::string realm;
  Value details = Value::object();
};
struct Welcome {
  WampId session = 0;
  Value details = Value::object();
};
struct Abort {
  Value details = Value::object();
  std::string reason;
};
struct Goodbye {
  Value details = Value::object();
  std::string reason;
};
struct Error {
  std::uint8_t type = 0;  // code of the failed request
  WampId request = 0;
  Value details = Value::object();
  std::string error;
  std::optional<Value> arguments;  // an array
  std::optional<Value> kwarguments;  // a map
  std::vector<elements::Bytes> raw_arguments = {};  // received: each argument's own bytes
};
struct Subscribe {
  WampId request = 0;
  Value options = Value::object();
  std::string topic;
};
struct Subscribed {
  WampId request = 0;
  WampId subscription = 0;
};
struct Unsubscribe {
  WampId request = 0;
  WampId subscription = 0;
};
struct Unsubscribed {
  WampId request = 0;
};
struct Event {
  WampId subscription = 0;
  WampId publication = 0;
  Value details = Value::object();
  std::optional<Value> arguments;
  std::optional<Value> kwarguments;
  std::vector<elements::Bytes> raw_arguments = {};
};
struct Call {
  WampId request = 0;
  Value options = Value::object();
  std::string procedure;
  std::optional<Value> arguments;
  std::optional<Value> kwarguments;
};
struct Result {
  WampId request = 0;
  Value details = Value::object();
  std::optional<Value> arguments;
  std::optional<Value> kwarguments;
  std::vector<elements::Bytes> raw_arguments = {};
};

using Msg = std::variant<Hello, Welcome, Abort, Goodbye, Error, Subscribe, Subscribed, Unsubscribe, Unsubscribed,
                         Event, Call, Result>;

std::uint8_t msg_code(const Msg& msg);

// The message as one MessagePack array. Cannot fail.
elements::Bytes encode(const Msg& msg);
// The message as a generic value (the array before it is written).
Value to_value(const Msg& msg);
// Reads one message; the error is the reader's text.
std::expected<Msg, std::string> decode(elements::ByteView bytes);
// A binary frame's bytes to a message; failures as BackendMsgPackError.
std::expected<Msg, AmpError> decode_frame(elements::ByteView bytes);

// The message's JSON text with the same array layout.
std::string json_text(const Msg& msg);
// The JSON text with the secrets the client sends (watch-only login name and
// password, custom sync credentials, blinding nonces, login signature)
// replaced by "***": the form for trace logs.
std::string masked_text(const Msg& msg);

}  // namespace brevisto_amp::wamp
