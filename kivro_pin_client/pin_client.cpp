/*
 * Runs the client side of the PIN-server protocol and uses the returned server key to seal or open
 * a secret. encrypt and decrypt both go through fetch_server_key, which posts a handshake,
 * verifies its signature, opens an Exchange, sends the PIN request and unwraps the reply. Both
 * replies are parsed by read_pair, and failures at each stage are mapped to a PinClientError kind.
 * The fetched key serves one call: both callers check that it is 32 bytes long, use it once and
 * wipe it.
 */
#include "kivro_pin_client/pin_client.h"

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>
#include <nlohmann/json.hpp>

#include <set>

#include <fmt/format.h>

#include "base/json.h"
#include "base/log.h"

namespace kivro_pin_client {
namespace {

constexpr std::string_view kTarget = "kivro_pin_client::pin_client";
using Kind = PinClientError::Kind;
using elements::Bytes;
using elements::hex_encode;

// Reads a record of two string members, as an object (other members ignored,
// a repeated member refused) or as an array of the two values in order.
std::expected<std::pair<std::string, std::string>, std::string> read_pair(std::string_view body,
                                                                          std::string_view record,
                                                                          std::string_view first,
                                                                          std::string_view second) {
  nlohmann::json value;
  std::string duplicate;
  if (auto deep = base::json_nesting_error(body)) return std::unexpected(std::move(*deep));
  try {
    std::set<std::string> seen;
    value = nlohmann::json::parse(body, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
      // Depth 1 holds the keys of the outermost object; repeats inside nested values are not
      // looked at. The parser would accept a repeated key silently, so it is recorded here, even
      // for a member that is otherwise ignored: two members named "x" are refused with duplicate
      // field `x`.
      if (depth == 1 && event == nlohmann::json::parse_event_t::key && parsed.is_string()) {
        if (!seen.insert(parsed.get<std::string>()).second && duplicate.empty()) {
          duplicate = parsed.get<std::string>();
        }
      }
      return true;
    });
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  auto member = [&](const nlohmann::json& v, std::string_view name) -> std::expected<std::string, std::string> {
    if (!v.is_string()) {
      return std::unexpected(fmt::format("invalid type: {} for `{}`, expected a string", v.type_name(), name));
    }
    return v.get<std::string>();
  };
  if (value.is_object()) {
    if (!duplicate.empty()) return std::unexpected(fmt::format("duplicate field `{}`", duplicate));
    auto a = value.find(first);
    if (a == value.end()) return std::unexpected(fmt::format("missing field `{}`", first));
    auto b = value.find(second);
    if (b == value.end()) return std::unexpected(fmt::format("missing field `{}`", second));
    auto av = member(*a, first);
    if (!av) return std::unexpected(av.error());
    auto bv = member(*b, second);
    if (!bv) return std::unexpected(bv.error());
    return std::pair{std::move(*av), std::move(*bv)};
  }
  if (value.is_array()) {
    // Position decides the role: in a handshake, element 0 is sig and element 1 is ske. Extra
    // elements are refused, unlike extra members of an object.
    if (value.size() != 2) {
      return std::unexpected(fmt::format("invalid length {}, expected {} with 2 elements", value.size(), record));
    }
    auto av = member(value[0], first);
    if (!av) return std::unexpected(av.error());
    auto bv = member(value[1], second);
    if (!bv) return std::unexpected(bv.error());
    return std::pair{std::move(*av), std::move(*bv)};
  }
  return std::unexpected(fmt::format("invalid type: {}, expected {}", value.type_name(), record));
}

struct HandShake {
  secp256k1_ecdsa_signature sig;
  secp256k1_pubkey ske;
  Bytes ske_bytes;  // as received, 33 or 65 bytes
};

// Validates the encodings only; whether the signature matches is left to verify_handshake.
// fetch_server_key reports every error text from here as a Json error.
std::expected<HandShake, std::string> read_handshake(std::string_view body) {
  auto pair = read_pair(body, "struct HandShake", "sig", "ske");
  if (!pair) return std::unexpected(pair.error());
  HandShake hs{};
  auto sig = hex_to_bytes(pair->first);
  if (!sig) return std::unexpected(sig.error());
  if (sig->size() != 64) return std::unexpected(fmt::format("signature should be 64 bytes, got: {}", sig->size()));
  // The size check has to come first, since this call reads 64 bytes without being given a length.
  // It fails when r or s is not below the group order.
  if (secp256k1_ecdsa_signature_parse_compact(secp_context(), &hs.sig, sig->data()) != 1) {
    return std::unexpected(std::string("malformed signature"));
  }
  auto ske = hex_to_bytes(pair->second);
  if (!ske) return std::unexpected(ske.error());
  if (ske->size() != 33 && ske->size() != 65) {
    return std::unexpected(fmt::format("slice length should be 33 or 65 bytes, got: {}", ske->size()));
  }
  if (secp256k1_ec_pubkey_parse(secp_context(), &hs.ske, ske->data(), ske->size()) != 1) {
    return std::unexpected(std::string("malformed public key"));
  }
  // Kept as raw bytes because the signature covers this encoding: a key sent in 65 bytes would
  // hash differently if serialized again in 33.
  hs.ske_bytes = std::move(*ske);
  return hs;
}

std::string join_url(const std::string& endpoint, std::string_view suffix) {
  return endpoint + std::string(suffix);
}

bool call_failed(const std::expected<kivro_common::HttpResponse, kivro_common::HttpError>& r, std::string& cause) {
  if (!r) {
    cause = r.error().text();
    return true;
  }
  // An answer below 400 passes here, and its body then has to satisfy read_pair. The cause is
  // written only on failure.
  if (r->status >= 400) {
    cause = fmt::format("HTTP status {}", r->status);
    return true;
  }
  return false;
}

}  // namespace

std::string_view PinClientError::name(Kind kind) {
  switch (kind) {
    case Kind::BitcoinHexToBytesError: return "BitcoinHexToBytesError";
    case Kind::InvalidHmac: return "InvalidHmac";
    case Kind::Decryption: return "Decryption";
    case Kind::HandshakeFailed: return "HandshakeFailed";
    case Kind::Json: return "Json";
    case Kind::InvalidPin: return "InvalidPin";
    case Kind::InvalidResponse: return "InvalidResponse";
    case Kind::Secp256k1: return "Secp256k1";
    case Kind::ServerCallFailed: return "ServerCallFailed";
  }
  return "Unknown";
}

std::string PinClientError::text() const {
  switch (kind_) {
    case Kind::BitcoinHexToBytesError:
    case Kind::Json:
    case Kind::Secp256k1:
      return inner_;
    case Kind::InvalidHmac: return "Invalid HMAC";
    case Kind::Decryption: return "Couldn't decrypt data: BlockModeError";
    case Kind::HandshakeFailed: return "Failed handshake with PIN server";
    case Kind::InvalidPin: return "The PIN is not valid";
    case Kind::InvalidResponse: return "Received an invalid response from the PIN server";
    case Kind::ServerCallFailed: return "Failed calling the PIN server";
  }
  return {};
}

std::string PinClientError::debug() const {
  switch (kind_) {
    case Kind::BitcoinHexToBytesError:
    case Kind::Json:
    case Kind::Secp256k1:
      // A Json error whose inner text is missing field `ske` prints as Json(missing field `ske`).
      // The two failed-call kinds fall to the default, so their HTTP cause does not show up here.
      return fmt::format("{}({})", name(kind_), inner_);
    case Kind::Decryption:
      return "Decryption(BlockModeError)";
    default:
      return std::string(name(kind_));
  }
}

PinData::~PinData() {
  wipe(encrypted_data);
  wipe(pin_identifier);
  wipe(salt);
  if (hmac) wipe(*hmac);
}

std::optional<std::string> PinClient::normalize_endpoint(std::string_view url) {
  auto parsed = boost::urls::parse_absolute_uri(url);
  if (!parsed) return std::nullopt;
  boost::urls::url u(*parsed);
  if (u.scheme_id() != boost::urls::scheme::https && u.scheme_id() != boost::urls::scheme::http) return std::nullopt;
  // A base address carries no credentials, query or fragment: the request
  // paths are appended to it as text.
  if (!u.has_authority() || u.host().empty() || u.has_userinfo() || u.has_query() || u.has_fragment()) {
    return std::nullopt;
  }
  // Scheme and host are brought to lower case, while the path stays as given.
  u.normalize_scheme();
  u.normalize_authority();
  std::string out(u.buffer());
  if (u.encoded_path().empty()) out += '/';
  return out;
}

std::optional<secp256k1_pubkey> PinClient::parse_public_key(std::string_view hex) {
  auto bytes = hex_to_bytes(hex);
  // Stricter than the handshake, which also takes 65 bytes: an uncompressed key of 130 hex digits
  // gives nullopt here. The parse below then rejects 33 bytes that do not encode a curve point.
  if (!bytes || bytes->size() != 33) return std::nullopt;
  secp256k1_pubkey pk;
  if (secp256k1_ec_pubkey_parse(secp_context(), &pk, bytes->data(), bytes->size()) != 1) return std::nullopt;
  return pk;
}

std::expected<Bytes, PinClientError> fetch_server_key(const PinClient& client, std::string_view pin,
                                                      const Bytes32& pin_identifier, std::string_view operation) {
  std::string cause;
  auto hs_reply = client.agent().post(join_url(client.endpoint(), "/start_handshake"), {{"content-length", "0"}}, "");
  if (call_failed(hs_reply, cause)) {
    base::log::warn(kTarget, "PIN server handshake failed: {}", cause);
    return std::unexpected(PinClientError(Kind::HandshakeFailed, cause));
  }
  auto hs = read_handshake(hs_reply->body);
  if (!hs) return std::unexpected(PinClientError(Kind::Json, hs.error()));
  // Must pass before the exchange is opened; otherwise the PIN would go into a request keyed to an
  // ephemeral key that the configured server key never signed.
  if (!verify_handshake(client.server_key(), hs->sig, hs->ske_bytes)) {
    return std::unexpected(PinClientError(Kind::Secp256k1, "signature failed verification"));
  }

  // Made anew for each call; its destructor wipes the keys on every return path below.
  const Exchange exchange = Exchange::open(hs->ske);
  const SealedRequest req = build_request(exchange, pin, pin_identifier);
  // The values are hex digits, so no JSON escaping is needed, and doubled braces print as single
  // ones. The ske goes back compressed even when it arrived as 65 bytes.
  const std::string body = fmt::format(R"({{"cke":"{}","encrypted_data":"{}","hmac_encrypted_data":"{}","ske":"{}"}})",
                                       hex_encode(req.cke), hex_encode(req.encrypted_data), hex_encode(req.hmac),
                                       hex_encode(exchange.ske_compressed()));
  auto reply = client.agent().post(join_url(client.endpoint(), fmt::format("/{}", operation)),
                                   {{"Content-Type", "application/json"}}, body);
  if (call_failed(reply, cause)) {
    base::log::warn(kTarget, "PIN server call {} failed: {}", operation, cause);
    return std::unexpected(PinClientError(Kind::ServerCallFailed, cause));
  }
  auto pair = read_pair(reply->body, "struct PinServerResponse", "encrypted_key", "hmac");
  if (!pair) return std::unexpected(PinClientError(Kind::Json, pair.error()));
  // The MAC is checked before anything is decrypted; a reply too short for
  // its IV fails there as well.
  auto encrypted_key = hex_to_bytes(pair->first);
  if (!encrypted_key) return std::unexpected(PinClientError(Kind::BitcoinHexToBytesError, encrypted_key.error()));
  auto mac = hex_to_bytes(pair->second);
  // The length must be settled before the copy, since received holds exactly 32 bytes. Bad hex and
  // a wrong length both give InvalidHmac, while bad hex in encrypted_key has its own kind.
  if (!mac || mac->size() != 32) return std::unexpected(PinClientError(Kind::InvalidHmac));
  Bytes32 received{};
  std::copy(mac->begin(), mac->end(), received.begin());
  auto key = open_reply(exchange, *encrypted_key, received);
  if (!key) {
    if (key.error() == ReplyError::Mac) return std::unexpected(PinClientError(Kind::InvalidResponse));
    return std::unexpected(PinClientError(Kind::Decryption, {}, /*in_reply=*/true));
  }
  // The key's length is not checked here; encrypt and decrypt each require 32 bytes.
  return std::move(*key);
}

std::expected<PinData, PinClientError> encrypt(const PinClient& client, elements::ByteView secret,
                                                        std::string_view pin) {
  // The identifier has to be a valid curve secret, because decrypt verifies it as one before
  // asking for the server key again.
  Bytes32 identifier = random_secret_key();
  auto server_key = fetch_server_key(client, pin, identifier, "set_pin");
  if (!server_key) {
    wipe(identifier);
    return std::unexpected(server_key.error());
  }
  // seal_secret asserts a 32-byte key, so a reply that authenticates but carries another length is
  // turned into an error first.
  if (server_key->size() != 32) {
    wipe(*server_key);
    wipe(identifier);
    return std::unexpected(PinClientError(Kind::InvalidResponse));
  }
  SealedSecret sealed = seal_secret(*server_key, secret);
  wipe(*server_key);
  PinData data(std::move(sealed.encrypted_data), Bytes(identifier.begin(), identifier.end()), std::move(sealed.salt),
               std::move(sealed.hmac));
  // The record holds its own copy, which its destructor wipes; this clears the local one.
  wipe(identifier);
  return data;
}

std::expected<Bytes, PinClientError> decrypt(const PinClient& client, const PinData& data,
                                                      std::string_view pin) {
  // A record handed in by the caller is outside input: check its shape
  // before it reaches the key operations.
  if (data.salt.size() != 16) return std::unexpected(PinClientError(Kind::Json, "salt must be 16 bytes"));
  // A wrong length is InvalidHmac, whereas a 32-byte HMAC that does not match ends as InvalidPin
  // below. These checks precede the network call, so a record refused here causes no request.
  if (data.hmac && data.hmac->size() != 32) return std::unexpected(PinClientError(Kind::InvalidHmac));
  // The size test guards the verify call, which reads 32 bytes whatever the buffer holds.
  if (data.pin_identifier.size() != 32 ||
      secp256k1_ec_seckey_verify(secp_context(), data.pin_identifier.data()) != 1) {
    return std::unexpected(PinClientError(Kind::Secp256k1, "malformed or out-of-range secret key"));
  }
  Bytes32 identifier{};
  std::copy(data.pin_identifier.begin(), data.pin_identifier.end(), identifier.begin());
  auto server_key = fetch_server_key(client, pin, identifier, "get_pin");
  // Wiped before the result is looked at, so success and failure are both covered.
  wipe(identifier);
  if (!server_key) return std::unexpected(server_key.error());
  if (server_key->size() != 32) {
    wipe(*server_key);
    return std::unexpected(PinClientError(Kind::InvalidResponse));
  }
  auto plain = open_secret(*server_key, data.salt, data.encrypted_data, data.hmac);
  wipe(*server_key);
  if (!plain) {
    // A mismatch is taken to mean that the PIN led to a different server key than the one that
    // sealed the record. An altered salt or ciphertext gives the same result.
    if (plain.error() == OpenError::Hmac) return std::unexpected(PinClientError(Kind::InvalidPin));
    return std::unexpected(PinClientError(Kind::Decryption));
  }
  return std::move(*plain);
}

}  // namespace kivro_pin_client
