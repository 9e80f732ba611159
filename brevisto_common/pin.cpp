/*
 * Encrypts a secret under a PIN with the help of a PIN server and decrypts it again. pin_encrypt
 * builds a client from the settings, calls kivro_pin_client and returns the record as JSON;
 * pin_decrypt takes that JSON back, checks its shape before a client is built, and accepts the
 * plaintext only if it is valid UTF-8. Failures of the client library pass through
 * map_client_error, which reduces them to a wrong PIN, a network error or invalid data.
 */
#include "brevisto_common/pin.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "base/log.h"
#include "brevisto_common/cipher.h"
#include "base/panic.h"
#include "kivro_common/http_agent.h"

namespace brevisto_common {
namespace {

constexpr std::string_view kPinTarget = "brevisto_common::pin";
// A handshake or PIN reply is a small JSON object of a few hex keys.
constexpr std::size_t kPinReplyMaxBody = 64 * 1024;
using kivro_pin_client::PinClient;
using kivro_pin_client::PinClientError;
using ClientKind = kivro_pin_client::PinClientError::Kind;

// `mac_checked`: the record carried an hmac and it matched.
PinError map_client_error(const PinClientError& e, bool mac_checked = true) {
  switch (e.kind()) {
    case ClientKind::InvalidPin:
      return PinError::wrong_pin();
    case ClientKind::Decryption:
      // A reply that does not decrypt is the server's fault. Locally, after
      // a matching hmac the key is right and the record is damaged; without
      // an hmac a wrong PIN shows only as data that does not decrypt.
      if (e.in_reply()) return PinError::network(e.text());
      if (!mac_checked) return PinError::wrong_pin();
      return PinError::invalid_data(e.text());
    case ClientKind::HandshakeFailed:
    case ClientKind::InvalidResponse:
    case ClientKind::ServerCallFailed:
      return PinError::network(e.text());
    case ClientKind::BitcoinHexToBytesError:
    case ClientKind::InvalidHmac:
    case ClientKind::Json:
    case ClientKind::Secp256k1:
      return PinError::invalid_data(e.text());
  }
  // The switch names its kinds and has no default, so a compiler can warn about a new one; a value
  // outside them ends here as invalid data.
  return PinError::invalid_data(e.text());
}

// Decodes one hex string and, when a length is given, demands exactly that many bytes. The length
// is counted after decoding: 32 bytes are 64 hex digits. Messages name the field, so the caller
// can return them as they are.
std::expected<elements::Bytes, std::string> hex_field(const nlohmann::json& v, std::string_view name,
                                                      std::optional<std::size_t> length) {
  if (!v.is_string()) return std::unexpected(fmt::format("invalid type: {} for `{}`, expected a string", v.type_name(), name));
  auto bytes = kivro_pin_client::hex_to_bytes(v.get<std::string>());
  if (!bytes) return std::unexpected(fmt::format("`{}`: {}", name, bytes.error()));
  if (length && bytes->size() != *length) {
    return std::unexpected(fmt::format("`{}`: expected {} bytes, got {}", name, *length, bytes->size()));
  }
  return bytes;
}

}  // namespace

std::string PinError::text() const {
  switch (kind_) {
    case Kind::WrongPin: return "Wrong pin";
    case Kind::NetworkError: return fmt::format("Network error: {}", detail_);
    case Kind::InvalidData: return fmt::format("Invalid data: {}", detail_);
  }
  return {};
}

// The values are hex, so they need no JSON escaping and the text can be built by hand. A record
// without an hmac gets a bare null, which pin_data_from_json reads back as no hmac.
std::string pin_data_to_json(const PinData& data) {
  return fmt::format(R"({{"encrypted_data":"{}","pin_identifier":"{}","salt":"{}","hmac":{}}})",
                     elements::hex_encode(data.encrypted_data), elements::hex_encode(data.pin_identifier),
                     elements::hex_encode(data.salt),
                     data.hmac ? fmt::format("\"{}\"", elements::hex_encode(*data.hmac)) : std::string("null"));
}

// Accepts an object with named fields, or an array of exactly four elements in the order
// encrypted_data, pin_identifier, salt, hmac. In an object the hmac may be absent or null and
// other fields are ignored; an array must hold null in its fourth place instead of leaving it out.
std::expected<PinData, std::string> pin_data_from_json(std::string_view text) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  // Stands in for an absent hmac. It lives at function scope because hmac may point to it until
  // the end.
  const nlohmann::json null_value;
  const nlohmann::json *ed, *pi, *salt, *hmac;
  if (j.is_object()) {
    // The pointers lead into j, so j must stay unchanged while they are in use.
    auto get = [&](const char* name) { auto it = j.find(name); return it == j.end() ? nullptr : &*it; };
    ed = get("encrypted_data");
    pi = get("pin_identifier");
    salt = get("salt");
    hmac = get("hmac");
    for (auto [p, name] : {std::pair{ed, "encrypted_data"}, {pi, "pin_identifier"}, {salt, "salt"}}) {
      if (p == nullptr) return std::unexpected(fmt::format("missing field `{}`", name));
    }
    if (hmac == nullptr) hmac = &null_value;
  } else if (j.is_array()) {
    if (j.size() != 4) return std::unexpected(fmt::format("invalid length {}, expected struct PinData with 4 elements", j.size()));
    ed = &j[0];
    pi = &j[1];
    salt = &j[2];
    hmac = &j[3];
  } else {
    return std::unexpected(fmt::format("invalid type: {}, expected struct PinData", j.type_name()));
  }
  auto ed_b = hex_field(*ed, "encrypted_data", std::nullopt);
  if (!ed_b) return std::unexpected(ed_b.error());
  // Zero is itself a multiple of 16, so empty data needs its own test.
  if (ed_b->empty() || ed_b->size() % 16 != 0) {
    return std::unexpected(fmt::format("`encrypted_data`: expected a non-zero multiple of 16 bytes, got {}", ed_b->size()));
  }
  auto pi_b = hex_field(*pi, "pin_identifier", 32);
  if (!pi_b) return std::unexpected(pi_b.error());
  auto salt_b = hex_field(*salt, "salt", 16);
  if (!salt_b) return std::unexpected(salt_b.error());
  std::optional<elements::Bytes> hmac_b;
  if (!hmac->is_null()) {
    auto h = hex_field(*hmac, "hmac", 32);
    if (!h) return std::unexpected(h.error());
    hmac_b = std::move(*h);
  }
  return PinData(std::move(*ed_b), std::move(*pi_b), std::move(*salt_b), std::move(hmac_b));
}

// Returns nothing for valid text, the empty string included, else a description of the first bad
// sequence. It gives only lengths and positions, so no byte of a decrypted secret gets into the
// error.
std::optional<std::string> utf8_error(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xbf;  // range of the second byte
    if (c >= 0xc2 && c <= 0xdf) {
      len = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
      len = 3;
      // These narrower second-byte ranges shut out overlong forms (e0 80, f0 80), surrogates (ed
      // a0) and code points above U+10FFFF (f4 90).
      if (c == 0xe0) lo = 0xa0;
      if (c == 0xed) hi = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      len = 4;
      if (c == 0xf0) lo = 0x90;
      if (c == 0xf4) hi = 0x8f;
    } else {
      return fmt::format("invalid utf-8 sequence of 1 bytes from index {}", i);
    }
    for (std::size_t k = 1; k < len; ++k) {
      // Text that ends too early is incomplete, a wrong byte is invalid, and k then counts the
      // good bytes before it: e2 80 reports an incomplete sequence, e2 80 41 an invalid one of 2
      // bytes.
      if (i + k >= n) return fmt::format("incomplete utf-8 byte sequence from index {}", i);
      const unsigned char b = p[i + k];
      const bool ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xbf);
      if (!ok) return fmt::format("invalid utf-8 sequence of {} bytes from index {}", k, i);
    }
    i += len;
  }
  return std::nullopt;
}

// Checks the proxy, then the address, then the key, and reports the first bad one as invalid data.
// Without a proxy the option keeps its default.
std::expected<PinClient, PinError> pin_client_new(const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                  const PinServerSettings& settings) {
  kivro_common::HttpAgentOptions options;
  options.timeout = settings.timeout;
  options.max_body = kPinReplyMaxBody;
  options.extra_ca_file = settings.extra_ca_file;
  if (proxy) {
    auto parsed = kivro_common::parse_proxy(proxy->to_string());
    if (!parsed) return std::unexpected(PinError::invalid_data(fmt::format("Invalid proxy: {}", parsed.error().text())));
    options.proxy = std::move(*parsed);
  }
  // The address and key are settings, so a bad value is an error, not a stop.
  auto endpoint = PinClient::normalize_endpoint(settings.url);
  if (!endpoint) return std::unexpected(PinError::invalid_data("Invalid PIN server address"));
  auto key = PinClient::parse_public_key(settings.public_key);
  if (!key) return std::unexpected(PinError::invalid_data("Invalid PIN server public key"));
  return PinClient(kivro_common::HttpAgent(std::move(options)), std::move(*endpoint), *key);
}

std::expected<std::string, PinError> pin_encrypt(std::string_view secret, std::string_view pin,
                                                 const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                 const PinServerSettings& settings) {
  auto client = pin_client_new(proxy, settings);
  if (!client) return std::unexpected(client.error());
  auto data = kivro_pin_client::encrypt(*client, elements::as_bytes(secret), pin);
  if (!data) {
    // Logged before the mapping, because a wrong PIN carries no detail and the cause would be
    // lost.
    base::log::warn(kPinTarget, "PIN encryption failed: {}", data.error().debug());
    return std::unexpected(map_client_error(data.error()));
  }
  return pin_data_to_json(*data);
}

std::expected<std::string, PinError> pin_decrypt(std::string_view pin_data, std::string_view pin,
                                                 const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                 const PinServerSettings& settings) {
  auto data = pin_data_from_json(pin_data);
  if (!data) return std::unexpected(PinError::invalid_data(fmt::format("Can't decrypt PinData: {}", data.error())));
  auto client = pin_client_new(proxy, settings);
  if (!client) return std::unexpected(client.error());
  auto plain = kivro_pin_client::decrypt(*client, *data, pin);
  if (!plain) {
    base::log::warn(kPinTarget, "PIN decryption failed: {}", plain.error().debug());
    // Whether the record had an hmac decides how a local decryption failure reads: as damaged data
    // with one, as a wrong PIN without.
    return std::unexpected(map_client_error(plain.error(), data->hmac.has_value()));
  }
  std::string text(plain->begin(), plain->end());
  // The secret now exists twice. The byte buffer is wiped as soon as it is copied, and the string
  // too if the UTF-8 check fails; on success the string goes to the caller, who then holds the
  // secret.
  cipher::wipe(*plain);
  if (auto bad = utf8_error(text)) {
    cipher::wipe(text);
    return std::unexpected(PinError::invalid_data(fmt::format("Invalid utf8 decrypted: {}", *bad)));
  }
  return text;
}

}  // namespace brevisto_common
