#pragma once
// The error of the wallet-kit common component. A variant that wraps another
// library's error keeps that error's text and debug form and shows the text
// unchanged; the others hold nothing or one text.

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace kivro_common {

struct CommonError {
  enum class Kind : std::uint8_t {
    BtcAddressError,
    ParsePublicKey,
    BtcBase58DecodingError,
    BtcBip32Error,
    BtcEncodingError,
    BtcHashesError,
    BtcHexToArrayError,
    BtcHexToBytesError,
    BtcNonStandardSigHashType,
    BtcSecp256k1Error,
    ElementsAddressError,
    ElementsEncodingError,
    FromSliceError,
    InputValidationFailed,
    InvalidAddressType,
    InvalidSlip132Version,
    UnrepresentableSlip132ScriptType,
    InvalidUrl,
    Io,
    MismatchingDescriptor,
    MismatchingNetwork,
    MismatchingXpub,
    UnexpectedChildNumber,
    UnsupportedDescriptor,
    Utf8,
    Sighash,
    InputsIndex,
    Generic,
  };

  Kind kind = Kind::Generic;
  // The wrapped error's text, or the text a variant holds (InvalidUrl, Generic).
  std::string detail;
  // The wrapped error's debug form (empty for variants that wrap nothing).
  std::string wrapped_debug;

  // Variants that hold nothing.
  static CommonError plain(Kind kind);
  static CommonError generic(std::string text);
  static CommonError invalid_url(std::string text);
  static CommonError io(std::error_code code);
  // A wrapped library error given by its text and its debug form.
  static CommonError wrap(Kind kind, std::string text, std::string debug = {});
  // The hash-length error: "invalid slice length {} (expected {})".
  static CommonError hashes(std::size_t length, std::size_t expected);
  // "non-standard sighash type {}".
  static CommonError non_standard_sighash(std::uint32_t type);

  std::string text() const;
  std::string debug_string() const;
  // The wrapped errors carry no further cause, so this is always empty.
  const CommonError* cause() const { return nullptr; }

  friend bool operator==(const CommonError&, const CommonError&) = default;
};

std::string_view kind_name(CommonError::Kind kind);

// A password whose debug form never shows it.
struct Password {
  std::string value;
  std::string debug_string() const { return "Password(REDACTED)"; }
};

struct JsonError {
  std::string message;
  std::string error;
  std::string debug_string() const;
  // {"message":...,"error":...}
  std::string to_json() const;
  // message = the error's text, error = "id_unknown".
  static JsonError from_text(std::string text);
  template <typename E>
    requires requires(const E& e) { std::string(e.text()); }
  static JsonError from(const E& e) {
    return from_text(std::string(e.text()));
  }
};

struct ExchangeRateError {
  enum class Kind : std::uint8_t { FetchError, ParseError };
  std::string message;
  Kind error = Kind::FetchError;
  std::string debug_string() const;
};

// A text in double quotes with the usual escapes (\", \\, \n, \r, \t, \u{..}).
std::string debug_quote(std::string_view text);

}  // namespace kivro_common
