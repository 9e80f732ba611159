#pragma once
// PIN protection of the recovery phrase. The phrase is kept only as a
// PinData record whose key the PIN server releases for the right PIN; this
// module turns (secret, PIN) into the record's JSON text and back, making a
// fresh PIN-server client for every call.
//
// Outcomes of a failed call: WrongPin (the server key for this PIN does not
// open the record), NetworkError (the server could not be reached or answered
// wrongly) and InvalidData (the record, a reply's content or a setting is not
// usable). A damaged record that is detectably damaged -- bad JSON, wrong
// lengths, no hmac, or a matching hmac over data that does not decrypt --
// is InvalidData, never WrongPin. Damage to the encrypted bytes themselves
// cannot be told apart from a wrong PIN: both fail the same HMAC check.

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "brevisto_types/proxy.h"
#include "kivro_pin_client/pin_client.h"

namespace brevisto_common {

// The public PIN server (the one Jade devices use by default) and its
// long-term public key; both are settings with these values as defaults.
inline constexpr std::string_view kDefaultPinServerUrl = "https://jadepin.blockstream.com";
inline constexpr std::string_view kDefaultPinServerPublicKey =
    "0332b7b1348bde8ca4b46b9dcc30320e140ca26428160a27bdbfc30b34ec87c547";

struct PinServerSettings {
  std::string url{kDefaultPinServerUrl};
  std::string public_key{kDefaultPinServerPublicKey};  // 66 hex digits, compressed
  // A PEM file trusted in addition to the system store (a private server).
  std::string extra_ca_file;
  std::chrono::milliseconds timeout{std::chrono::seconds(90)};
};

using PinData = kivro_pin_client::PinData;

class PinError {
 public:
  enum class Kind : std::uint8_t { WrongPin, NetworkError, InvalidData };

  static PinError wrong_pin() { return PinError(Kind::WrongPin, {}); }
  static PinError network(std::string detail) { return PinError(Kind::NetworkError, std::move(detail)); }
  static PinError invalid_data(std::string detail) { return PinError(Kind::InvalidData, std::move(detail)); }

  Kind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }
  // "Wrong pin", "Network error: {}", "Invalid data: {}".
  std::string text() const;

 private:
  PinError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}
  Kind kind_;
  std::string detail_;
};

// {"encrypted_data":..,"pin_identifier":..,"salt":..,"hmac":..|null}, no spaces.
std::string pin_data_to_json(const PinData& data);
// Members in any order (unknown ones ignored) or the four values as an
// array; "hmac" absent or null means none. The error is the reader's text.
std::expected<PinData, std::string> pin_data_from_json(std::string_view text);

// The PIN-server client for one operation, routed through the proxy if any.
std::expected<kivro_pin_client::PinClient, PinError> pin_client_new(
    const std::optional<brevisto_types::ProxyAddress>& proxy, const PinServerSettings& settings = {});

// Seals the secret under the PIN; returns the PinData JSON text.
std::expected<std::string, PinError> pin_encrypt(std::string_view secret, std::string_view pin,
                                                 const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                 const PinServerSettings& settings = {});

// Opens a PinData JSON text with the PIN; returns the secret text.
std::expected<std::string, PinError> pin_decrypt(std::string_view pin_data, std::string_view pin,
                                                 const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                 const PinServerSettings& settings = {});

// nullopt for valid UTF-8, else the decoder's text, e.g.
// "invalid utf-8 sequence of 1 bytes from index 3".
std::optional<std::string> utf8_error(std::string_view bytes);

}  // namespace brevisto_common
