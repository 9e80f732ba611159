#include "brevisto_common/errors.h"

namespace brevisto_common {

std::string PsetBlindError::text() const {
  switch (kind) {
    case Kind::UnknownOutputValue: return fmt::format("output {} value must be set", index);
    case Kind::UnknownOutputAsset: return fmt::format("output {} asset must be set", index);
    case Kind::NoBlindingOutputFound: return "no blinding output found";
    case Kind::BlindingError: return fmt::format("blinding error: {}", message);
    case Kind::InvalidInput: return fmt::format("invalid input: {}", message);
    case Kind::TooManyInputs:
      return fmt::format("too many tx inputs: {}, must be no more than {}", count, limit);
  }
  return "no blinding output found";
}

void PsetBlindError::debug_fmt(brevisto_types::DebugFormatter& f) const {
  switch (kind) {
    case Kind::UnknownOutputValue: f.debug_tuple("UnknownOutputValue").field(index).finish(); return;
    case Kind::UnknownOutputAsset: f.debug_tuple("UnknownOutputAsset").field(index).finish(); return;
    case Kind::NoBlindingOutputFound: f.write("NoBlindingOutputFound"); return;
    case Kind::BlindingError: f.debug_tuple("BlindingError").field(message).finish(); return;
    case Kind::InvalidInput: f.debug_tuple("InvalidInput").field(message).finish(); return;
    case Kind::TooManyInputs:
      f.debug_struct("TooManyInputs").field("count", count).field("limit", limit).finish();
      return;
  }
}

std::string UtxoSelectError::text() const {
  switch (kind) {
    case Kind::InvalidArgs: return fmt::format("invalid args: {}", message);
    case Kind::InsufficientFunds: return "insufficient funds";
    case Kind::NoUtxosForNetworkFee: return "no LBTC for the network fee";
  }
  return "insufficient funds";
}

void UtxoSelectError::debug_fmt(brevisto_types::DebugFormatter& f) const {
  switch (kind) {
    case Kind::InvalidArgs: f.debug_tuple("InvalidArgs").field(message).finish(); return;
    case Kind::InsufficientFunds: f.write("InsufficientFunds"); return;
    case Kind::NoUtxosForNetworkFee: f.write("NoUtxosForNetworkFee"); return;
  }
}

std::string SwapAmountError::text() const { return fmt::format("protocol error: {}", message); }

void SwapAmountError::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_tuple("Protocol").field(message).finish();
}

std::string FileCacheError::text() const {
  switch (kind) {
    case Kind::Io: return fmt::format("IO error: {}", message);
    case Kind::Cipher: return fmt::format("Cipher error: {}", message);
    case Kind::Cbor: return fmt::format("CBOR codec error: {}", message);
  }
  return fmt::format("IO error: {}", message);
}

void FileCacheError::debug_fmt(brevisto_types::DebugFormatter& f) const {
  switch (kind) {
    case Kind::Io: f.debug_tuple("Io").field(message).finish(); return;
    case Kind::Cipher: f.debug_tuple("Cipher").field(message).finish(); return;
    case Kind::Cbor: f.debug_tuple("Cbor").field(message).finish(); return;
  }
}

std::string WsRequestError::text() const {
  switch (kind) {
    case Kind::Disconnected: return "Disconnected";
    case Kind::Backend: return fmt::format("Backend error: {} ({})", message, code);
    case Kind::Timeout: return "Request timeout";
    case Kind::UnexpectedResponse: return "Unexpected response";
  }
  return "Disconnected";
}

void WsRequestError::debug_fmt(brevisto_types::DebugFormatter& f) const {
  switch (kind) {
    case Kind::Disconnected: f.write("Disconnected"); return;
    case Kind::Backend:
      f.debug_tuple("Backend")
          .field(brevisto_types::DebugRaw{fmt::format("Error {{ message: {}, code: {} }}",
                                      brevisto_types::debug_text(message), code)})
          .finish();
      return;
    case Kind::Timeout: f.write("Timeout"); return;
    case Kind::UnexpectedResponse: f.write("UnexpectedResponse"); return;
  }
}

}  // namespace brevisto_common
