#pragma once
// The one error type of the AMP client. Every fallible operation of the
// component returns it; its text reaches the app unchanged.

#include <cstdint>
#include <string>

namespace brevisto_amp {

struct AmpError {
  enum class Kind : std::uint8_t {
    SendError,               // what: the fixed name of what was sent
    RecvError,
    BackendMsgPackError,     // what: the record name, detail: the reader's error
    BackendUnexpectedCount,  // count, expected
    ZeroSendAmount,
    AmountOverflow,
    NotEnoughAmount,         // what: asset id, count: required, expected: available
    BlindError,              // what: the blinding error's text
    WsError,                 // what: the transport's error text
    ProtocolError,           // what: a fixed text
    WampError,               // what: the backend's error, detail: the context
    PsetError,               // what: the PSET error's text
    RequestTimeout,
    HttpConnectionError,     // what: the error text
    Signer,                  // what: the signer's text
    InsufficientFunds,
    WrongWatchOnlyPassword,
    ProxyError,              // what: the proxy's error text
  };

  Kind kind = Kind::ProtocolError;
  std::string what;
  std::string detail;
  std::uint64_t count = 0;
  std::uint64_t expected = 0;

  static AmpError make(Kind kind, std::string what = {}, std::string detail = {}) {
    AmpError e;
    e.kind = kind;
    e.what = std::move(what);
    e.detail = std::move(detail);
    return e;
  }
  static AmpError protocol(std::string text) { return make(Kind::ProtocolError, std::move(text)); }
  static AmpError wamp(std::string context, std::string error) {
    return make(Kind::WampError, std::move(error), std::move(context));
  }
  static AmpError msgpack(std::string record, std::string error) {
    return make(Kind::BackendMsgPackError, std::move(record), std::move(error));
  }
  static AmpError unexpected_count(std::uint64_t count, std::uint64_t expected) {
    AmpError e = make(Kind::BackendUnexpectedCount);
    e.count = count;
    e.expected = expected;
    return e;
  }
  static AmpError ws(std::string text) { return make(Kind::WsError, std::move(text)); }
  static AmpError signer(std::string text) { return make(Kind::Signer, std::move(text)); }
  static AmpError of(Kind kind) { return make(kind); }

  // The fixed text of the variant with its values filled in.
  std::string text() const;
  // The variant name with its values, for logs.
  std::string debug_string() const;
  // True for the variants that carry another error as their cause.
  bool has_cause() const;
  friend bool operator==(const AmpError&, const AmpError&) = default;
};

}  // namespace brevisto_amp
