/*
 * Puts an AmpError into words in two forms: text() gives a readable sentence, and debug_string()
 * gives the variant name with its values. The general fields what, detail, count and expected
 * change meaning with kind, so a case here has to read them in the way the header lists them for
 * that kind. Both switches name every kind and have no default branch, so the return after each is
 * reached only when kind holds a number outside the enum.
 */
#include "brevisto_amp/error.h"

#include <fmt/format.h>

#include "brevisto_types/debug_print.h"

namespace brevisto_amp {

std::string AmpError::text() const {
  switch (kind) {
    case Kind::SendError: return fmt::format("channel was closed sending {}", what);
    case Kind::RecvError: return "channel was closed receiving";
    case Kind::BackendMsgPackError: return fmt::format("parsing failed for {}: {}", what, detail);
    case Kind::BackendUnexpectedCount:
      return fmt::format("unexpected arguments count: {}, expected at least {} elements", count, expected);
    case Kind::ZeroSendAmount: return "send amount can't be 0";
    case Kind::AmountOverflow: return "amount overflow";
    case Kind::NotEnoughAmount:
      // This kind borrows the two counters: count is the amount required and expected the amount
      // available. With count 500 and expected 300 the text ends "required: 500, available: 300".
      return fmt::format("not enough amount for asset {}, required: {}, available: {}", what, count, expected);
    case Kind::BlindError: return fmt::format("blind error: {}", what);
    case Kind::WsError: return fmt::format("WS error: {}", what);
    case Kind::ProtocolError: return fmt::format("protocol error: {}", what);
    // The context is held in detail and printed first. AmpError::wamp("login", "denied") stores
    // what = "denied" and detail = "login", which gives "wamp error: login: denied".
    case Kind::WampError: return fmt::format("wamp error: {}: {}", detail, what);
    case Kind::PsetError: return fmt::format("PSET error: {}", what);
    case Kind::RequestTimeout: return "request timeout";
    case Kind::HttpConnectionError: return fmt::format("HTTP connection error: {}", what);
    case Kind::Signer: return fmt::format("signer error: {}", what);
    case Kind::InsufficientFunds: return "insufficient funds";
    case Kind::WrongWatchOnlyPassword: return "user not found or invalid password";
    case Kind::ProxyError: return fmt::format("proxy error: {}", what);
  }
  return "unknown AMP error";
}

std::string AmpError::debug_string() const {
  using brevisto_types::debug_text;
  switch (kind) {
    case Kind::SendError: return fmt::format("SendError({})", debug_text(what));
    case Kind::RecvError: return "RecvError";
    case Kind::BackendMsgPackError:
      return fmt::format("BackendMsgPackError({}, {})", debug_text(what), debug_text(detail));
    case Kind::BackendUnexpectedCount: return fmt::format("BackendUnexpectedCount({}, {})", count, expected);
    case Kind::ZeroSendAmount: return "ZeroSendAmount";
    case Kind::AmountOverflow: return "AmountOverflow";
    case Kind::NotEnoughAmount:
      // The asset id goes in as it is, without debug_text. The doubled braces are fmt's escape for
      // a single literal brace.
      return fmt::format("NotEnoughAmount {{ asset_id: {}, required: {}, available: {} }}", what, count, expected);
    case Kind::BlindError: return fmt::format("BlindError({})", debug_text(what));
    case Kind::WsError: return fmt::format("WsError({})", debug_text(what));
    case Kind::ProtocolError: return fmt::format("ProtocolError({})", debug_text(what));
    case Kind::WampError:
      // The error comes before the context here, the reverse of the order in text().
      return fmt::format("WampError {{ error: {}, context: {} }}", debug_text(what), debug_text(detail));
    case Kind::PsetError: return fmt::format("PsetError({})", debug_text(what));
    case Kind::RequestTimeout: return "RequestTimeout";
    case Kind::HttpConnectionError: return fmt::format("HttpConnectionError({})", debug_text(what));
    case Kind::Signer: return fmt::format("Signer({})", debug_text(what));
    case Kind::InsufficientFunds: return "InsufficientFunds";
    case Kind::WrongWatchOnlyPassword: return "WrongWatchOnlyPassword";
    case Kind::ProxyError: return fmt::format("ProxyError({})", debug_text(what));
  }
  return "Unknown";
}

// Signer and WampError carry outside text too but count as having no cause. A kind added to the
// enum also answers false until it is listed here.
bool AmpError::has_cause() const {
  switch (kind) {
    case Kind::BlindError:
    case Kind::WsError:
    case Kind::PsetError:
    case Kind::HttpConnectionError:
    case Kind::ProxyError: return true;
    default: return false;
  }
}

}  // namespace brevisto_amp
