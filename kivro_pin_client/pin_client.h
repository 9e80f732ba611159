#pragma once
// The PIN-server client: protects a short secret under a PIN with the help of
// an outside PIN server, which hands out the 32-byte server key only for the
// right PIN. Every operation is one or two blocking HTTPS exchanges:
//   POST <endpoint>/start_handshake   -> {"sig","ske"} signed by the server key
//   POST <endpoint>/set_pin|get_pin   -> {"encrypted_key","hmac"}
// The client keeps no state between calls.

#include <secp256k1.h>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "elements/encoding.h"
#include "kivro_common/http_agent.h"
#include "kivro_pin_client/crypto.h"
#include "kivro_pin_client/pin_request.h"

namespace kivro_pin_client {

class PinClientError {
 public:
  enum class Kind : std::uint8_t {
    BitcoinHexToBytesError,  // the reply's encrypted_key is not hex
    InvalidHmac,             // the reply's hmac is not hex of 32 bytes
    Decryption,              // AES-CBC decryption or padding failed
    HandshakeFailed,         // the handshake POST failed
    Json,                    // a reply (or a given record) is not the expected record
    InvalidPin,              // the record's HMAC does not match the server key
    InvalidResponse,         // the reply's MAC does not match, or the reply is too short
    Secp256k1,               // a key or signature operation failed
    ServerCallFailed,        // the get/set POST failed
  };

  PinClientError(Kind kind, std::string inner = {}, bool in_reply = false)
      : kind_(kind), inner_(std::move(inner)), in_reply_(in_reply) {}

  Kind kind() const { return kind_; }
  // The wrapped error's text (hex, JSON or secp256k1 errors), or for the two
  // failed-call kinds the HTTP cause (for the log; not part of text()).
  const std::string& inner() const { return inner_; }
  // Decryption only: true when the server's reply failed to decrypt, false
  // when the caller's record did.
  bool in_reply() const { return in_reply_; }

  std::string text() const;
  // The variant's name, with the inner error in parentheses where it has one.
  std::string debug() const;
  static std::string_view name(Kind kind);

 private:
  Kind kind_;
  std::string inner_;
  bool in_reply_;
};

// A secret protected under a PIN. The fields are wiped when it goes away.
struct PinData {
  elements::Bytes encrypted_data;  // AES-256-CBC, a multiple of 16 bytes
  elements::Bytes pin_identifier;  // 32 bytes, a secp256k1 secret key
  elements::Bytes salt;            // 16 bytes
  std::optional<elements::Bytes> hmac;  // 32 bytes

  PinData() = default;
  PinData(elements::Bytes encrypted_data, elements::Bytes pin_identifier, elements::Bytes salt,
          std::optional<elements::Bytes> hmac)
      : encrypted_data(std::move(encrypted_data)),
        pin_identifier(std::move(pin_identifier)),
        salt(std::move(salt)),
        hmac(std::move(hmac)) {}
  PinData(const PinData&) = default;
  PinData(PinData&&) = default;
  PinData& operator=(const PinData&) = default;
  PinData& operator=(PinData&&) = default;
  ~PinData();
  bool operator==(const PinData&) const = default;
};

class PinClient {
 public:
  // `endpoint` is the serialized base URL (see normalize_endpoint).
  PinClient(kivro_common::HttpAgent agent, std::string endpoint, const secp256k1_pubkey& server_key)
      : agent_(std::move(agent)), endpoint_(std::move(endpoint)), server_key_(server_key) {}

  // The serialized form of an absolute http(s) URL with a host: a URL
  // without a path gains "/". nullopt for anything else.
  static std::optional<std::string> normalize_endpoint(std::string_view url);
  // A compressed secp256k1 public key from 66 hex digits.
  static std::optional<secp256k1_pubkey> parse_public_key(std::string_view hex);

  const kivro_common::HttpAgent& agent() const { return agent_; }
  const std::string& endpoint() const { return endpoint_; }
  const secp256k1_pubkey& server_key() const { return server_key_; }

 private:
  kivro_common::HttpAgent agent_;
  std::string endpoint_;
  secp256k1_pubkey server_key_;
};

// One complete exchange with the server for `operation` ("get_pin" or
// "set_pin"); returns the server key.
std::expected<elements::Bytes, PinClientError> fetch_server_key(const PinClient& client, std::string_view pin,
                                                                const Bytes32& pin_identifier,
                                                                std::string_view operation);

// Registers a fresh PIN identifier with the server and seals the secret under
// the server key; the result always carries its HMAC.
std::expected<PinData, PinClientError> encrypt(const PinClient& client, elements::ByteView secret,
                                                        std::string_view pin);

// Fetches the server key for the record's identifier, checks the HMAC when the
// record has one, and decrypts.
std::expected<elements::Bytes, PinClientError> decrypt(const PinClient& client, const PinData& data,
                                                                std::string_view pin);

}  // namespace kivro_pin_client
