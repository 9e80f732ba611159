#pragma once
// Error enumerations of modules that raise them later, defined once here so
// each raising module and every reader of their texts share one definition.
// Each has one fixed English display text per variant (text()) and a debug
// form; a carried value appears through its own text.
//
//   PsetBlindError   raised by pset_blind (blinding a PSET's outputs)
//   UtxoSelectError  raised by utxo_select (coin selection and its payjoin part)
//   SwapAmountError  raised by swap_amount (checking a swap PSET's amounts)
//   FileCacheError   raised by file_cache (the worker's encrypted file cache)
//   WsRequestError   raised by ws_req_sender (replies of the request sender)

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "brevisto_types/debug_print.h"

namespace brevisto_common {

struct PsetBlindError {
  enum class Kind : std::uint8_t {
    UnknownOutputValue,     // output index
    UnknownOutputAsset,     // output index
    NoBlindingOutputFound,
    BlindingError,          // the confidential-transaction library's error text
    InvalidInput,           // a fixed text
    TooManyInputs,          // count, limit
  };
  Kind kind;
  std::uint64_t index = 0;  // UnknownOutputValue, UnknownOutputAsset
  std::string message;      // BlindingError, InvalidInput
  std::uint64_t count = 0;  // TooManyInputs
  std::uint64_t limit = 0;  // TooManyInputs

  static PsetBlindError unknown_output_value(std::uint64_t index) {
    return {Kind::UnknownOutputValue, index, {}, 0, 0};
  }
  static PsetBlindError unknown_output_asset(std::uint64_t index) {
    return {Kind::UnknownOutputAsset, index, {}, 0, 0};
  }
  static PsetBlindError no_blinding_output_found() { return {Kind::NoBlindingOutputFound, 0, {}, 0, 0}; }
  static PsetBlindError blinding_error(std::string e) { return {Kind::BlindingError, 0, std::move(e), 0, 0}; }
  static PsetBlindError invalid_input(std::string m) { return {Kind::InvalidInput, 0, std::move(m), 0, 0}; }
  static PsetBlindError too_many_inputs(std::uint64_t count, std::uint64_t limit) {
    return {Kind::TooManyInputs, 0, {}, count, limit};
  }

  std::string text() const;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
  friend bool operator==(const PsetBlindError&, const PsetBlindError&) = default;
};

struct UtxoSelectError {
  enum class Kind : std::uint8_t { InvalidArgs, InsufficientFunds, NoUtxosForNetworkFee };
  Kind kind;
  std::string message;  // InvalidArgs: the fixed text naming the bad argument

  static UtxoSelectError invalid_args(std::string m) { return {Kind::InvalidArgs, std::move(m)}; }
  static UtxoSelectError insufficient_funds() { return {Kind::InsufficientFunds, {}}; }
  static UtxoSelectError no_utxos_for_network_fee() { return {Kind::NoUtxosForNetworkFee, {}}; }

  std::string text() const;
  // `InvalidArgs("...")` (quoted, escaped), `InsufficientFunds`, `NoUtxosForNetworkFee`.
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
  friend bool operator==(const UtxoSelectError&, const UtxoSelectError&) = default;
};

struct SwapAmountError {
  // The one variant, Protocol, with the check's fixed message.
  std::string message;

  static SwapAmountError protocol(std::string m) { return {std::move(m)}; }
  std::string text() const;  // "protocol error: {}"
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
  friend bool operator==(const SwapAmountError&, const SwapAmountError&) = default;
};

struct FileCacheError {
  enum class Kind : std::uint8_t { Io, Cipher, Cbor };
  Kind kind;
  std::string message;  // the carried error's text

  static FileCacheError io(std::string m) { return {Kind::Io, std::move(m)}; }
  static FileCacheError cipher(std::string m) { return {Kind::Cipher, std::move(m)}; }
  static FileCacheError cbor(std::string m) { return {Kind::Cbor, std::move(m)}; }

  std::string text() const;  // "IO error: {}", "Cipher error: {}", "CBOR codec error: {}"
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
  friend bool operator==(const FileCacheError&, const FileCacheError&) = default;
};

struct WsRequestError {
  enum class Kind : std::uint8_t { Disconnected, Backend, Timeout, UnexpectedResponse };
  Kind kind;
  // Backend: the server's error record, its message and the name of its
  // error code ("UnknownUtxo", or "Unknown" for a code the client does not know).
  std::string message;
  std::string code;

  static WsRequestError disconnected() { return {Kind::Disconnected, {}, {}}; }
  static WsRequestError backend(std::string message, std::string code) {
    return {Kind::Backend, std::move(message), std::move(code)};
  }
  static WsRequestError timeout() { return {Kind::Timeout, {}, {}}; }
  static WsRequestError unexpected_response() { return {Kind::UnexpectedResponse, {}, {}}; }

  std::string text() const;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
  friend bool operator==(const WsRequestError&, const WsRequestError&) = default;
};

}  // namespace brevisto_common

#define BREVISTO_COMMON_ERROR_FORMATTER(Type)                                            \
  template <>                                                                            \
  struct fmt::formatter<brevisto_common::Type> : fmt::formatter<std::string_view> {      \
    auto format(const brevisto_common::Type& e, format_context& ctx) const {             \
      return fmt::formatter<std::string_view>::format(e.text(), ctx);                    \
    }                                                                                    \
  };
BREVISTO_COMMON_ERROR_FORMATTER(PsetBlindError)
BREVISTO_COMMON_ERROR_FORMATTER(UtxoSelectError)
BREVISTO_COMMON_ERROR_FORMATTER(SwapAmountError)
BREVISTO_COMMON_ERROR_FORMATTER(FileCacheError)
BREVISTO_COMMON_ERROR_FORMATTER(WsRequestError)
#undef BREVISTO_COMMON_ERROR_FORMATTER
