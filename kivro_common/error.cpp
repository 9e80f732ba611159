/*
 * Builds the component's errors and renders them as a user text, a debug form or JSON. The
 * factories fill in the kind, the text and, for wrapped errors, a debug form; text and
 * debug_string later choose by kind which of these to show. Each debug form that includes free
 * text passes it through debug_quote, or takes a form that was prepared when the error was made.
 */
#include "kivro_common/error.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kivro_common {
namespace {

using K = CommonError::Kind;

// Indexed by the numeric value of Kind, so the order must follow the enum: InvalidUrl has the
// value 17 and its name stands at index 17. A new kind needs its name at the same place and a
// larger array size.
constexpr std::array<std::string_view, 28> kNames = {
    "BtcAddressError",
    "ParsePublicKey",
    "BtcBase58DecodingError",
    "BtcBip32Error",
    "BtcEncodingError",
    "BtcHashesError",
    "BtcHexToArrayError",
    "BtcHexToBytesError",
    "BtcNonStandardSigHashType",
    "BtcSecp256k1Error",
    "ElementsAddressError",
    "ElementsEncodingError",
    "FromSliceError",
    "InputValidationFailed",
    "InvalidAddressType",
    "InvalidSlip132Version",
    "UnrepresentableSlip132ScriptType",
    "InvalidUrl",
    "Io",
    "MismatchingDescriptor",
    "MismatchingNetwork",
    "MismatchingXpub",
    "UnexpectedChildNumber",
    "UnsupportedDescriptor",
    "Utf8",
    "Sighash",
    "InputsIndex",
    "Generic",
};

// These kinds print as a bare name in debug_string. A new kind without data must be added here, or
// it would print with an empty quoted text in parentheses.
bool holds_nothing(K k) {
  switch (k) {
    case K::InputValidationFailed:
    case K::InvalidAddressType:
    case K::InvalidSlip132Version:
    case K::UnrepresentableSlip132ScriptType:
    case K::MismatchingDescriptor:
    case K::MismatchingNetwork:
    case K::MismatchingXpub:
    case K::UnexpectedChildNumber:
    case K::UnsupportedDescriptor:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The index is not checked, so kind must be one of the declared values.
std::string_view kind_name(CommonError::Kind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::string debug_quote(std::string_view text) {
  std::string out = "\"";
  // The bytes are taken as unsigned so that those from 0x80 up pass through unchanged and UTF-8
  // text stays readable. As negative values they would pass the test for control characters below.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += fmt::format("\\u{{{:x}}}", c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

CommonError CommonError::plain(Kind kind) { return CommonError{kind, {}, {}}; }
CommonError CommonError::generic(std::string text) { return CommonError{K::Generic, std::move(text), {}}; }
CommonError CommonError::invalid_url(std::string text) { return CommonError{K::InvalidUrl, std::move(text), {}}; }

CommonError CommonError::io(std::error_code code) {
  std::string message = code.message();
  // Built before message is moved into the result. Code 2 with the message "x" gives Os { code: 2,
  // message: "x" }.
  std::string debug = fmt::format("Os {{ code: {}, message: {} }}", code.value(), debug_quote(message));
  return CommonError{K::Io, std::move(message), std::move(debug)};
}

CommonError CommonError::wrap(Kind kind, std::string text, std::string debug) {
  // Without a debug form of its own, the wrapped error shows its quoted text. This has to happen
  // before text is moved away below.
  if (debug.empty()) debug = debug_quote(text);
  return CommonError{kind, std::move(text), std::move(debug)};
}

CommonError CommonError::hashes(std::size_t length, std::size_t expected) {
  // The two forms name the numbers in opposite order: hashes(31, 32) reads "invalid slice length
  // 31 (expected 32)", but its debug form puts expected: 32 before got: 31.
  return wrap(K::BtcHashesError, fmt::format("invalid slice length {} (expected {})", length, expected),
              fmt::format("FromSliceError {{ expected: {}, got: {} }}", expected, length));
}

CommonError CommonError::non_standard_sighash(std::uint32_t type) {
  return wrap(K::BtcNonStandardSigHashType, fmt::format("non-standard sighash type {}", type),
              fmt::format("NonStandardSighashTypeError({})", type));
}

std::string CommonError::text() const {
  switch (kind) {
    case K::FromSliceError: return "could not convert slice to array";
    case K::InputValidationFailed: return "Invalid input";
    case K::InvalidAddressType: return "Invalid address type";
    case K::InvalidSlip132Version: return "Invalid SLIP132 version";
    case K::UnrepresentableSlip132ScriptType: return "Script type cannot be represented in SLIP132";
    case K::InvalidUrl: return "Invalid URL: " + detail;
    case K::MismatchingDescriptor: return "Mismatching descriptor";
    case K::MismatchingNetwork: return "Mismatching network";
    case K::MismatchingXpub: return "Mismatching xpub";
    // Both kinds share one text on purpose of the mapping, so only the debug form or the kind
    // itself tells them apart.
    case K::UnexpectedChildNumber:
    case K::UnsupportedDescriptor: return "Invalid credentials";
    case K::Generic: return "Generic(" + detail + ")";
    default: return detail;  // a wrapped error shows its own text
  }
}

std::string CommonError::debug_string() const {
  if (holds_nothing(kind)) return std::string(kind_name(kind));
  // The slice conversion error has no text of its own to show.
  if (kind == K::FromSliceError) return "FromSliceError(TryFromSliceError(()))";
  if (kind == K::InvalidUrl || kind == K::Generic) {
    return fmt::format("{}({})", kind_name(kind), debug_quote(detail));
  }
  // An error built directly, without wrap, may have no wrapped_debug and falls back to its quoted
  // detail. A wrapped form goes in unquoted, as in
  // BtcNonStandardSigHashType(NonStandardSighashTypeError(5)).
  return fmt::format("{}({})", kind_name(kind), wrapped_debug.empty() ? debug_quote(detail) : wrapped_debug);
}

std::string JsonError::debug_string() const {
  return fmt::format("JsonError {{ message: {}, error: {} }}", debug_quote(message), debug_quote(error));
}

std::string JsonError::to_json() const {
  // The ordered type keeps the insertion order, so "message" comes first; the plain json type
  // would sort the keys and put "error" first.
  nlohmann::ordered_json j;
  j["message"] = message;
  j["error"] = error;
  // The output is compact. Bytes that are not valid UTF-8 are replaced, because the default
  // handler would throw on them.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

JsonError JsonError::from_text(std::string text) { return JsonError{std::move(text), "id_unknown"}; }

std::string ExchangeRateError::debug_string() const {
  // The message is quoted, but the kind is written as a bare name.
  return fmt::format("ExchangeRateError {{ message: {}, error: {} }}", debug_quote(message),
                     error == Kind::FetchError ? "FetchError" : "ParseError");
}

}  // namespace kivro_common
