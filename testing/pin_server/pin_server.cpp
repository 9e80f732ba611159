/*
 * Runs a two-step PIN exchange over TLS. A handshake hands out a signed ephemeral public key, and
 * a later get or set call names that key so the server can look up its secret, derive four keys
 * from the shared secret, then check, decrypt and answer the request. Get and set share one path
 * and differ only in the operation name they carry, because the server key is computed from slot
 * and PIN secret rather than stored. Handlers copy the scripted fault and writer under the mutex
 * and do the cryptography unlocked. A checked call can be parked on a condition variable until it
 * is released or the server stops.
 */
#include "testing/pin_server/pin_server.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>
#include <secp256k1_recovery.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace brevisto_testing::pin_server {
namespace {

const secp256k1_context* ctx() {
  // Created once on first use, which C++ makes safe across handler threads, and kept for the life
  // of the process.
  static secp256k1_context* c = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  return c;
}

void rand_fill(std::uint8_t* p, std::size_t n) {
  if (RAND_bytes(p, static_cast<int>(n)) != 1) throw std::runtime_error("RAND_bytes");
}

Key32 random_key() {
  Key32 k{};
  // A secret key must lie between 1 and the curve order minus 1, so a draw outside that range is
  // thrown away and repeated.
  do rand_fill(k.data(), k.size());
  while (secp256k1_ec_seckey_verify(ctx(), k.data()) != 1);
  return k;
}

Key32 sha256(const Bytes& data) {
  Key32 out{};
  SHA256(data.data(), data.size(), out.data());
  return out;
}

Bytes serialize(const secp256k1_pubkey& pk, bool compressed) {
  Bytes out(compressed ? 33 : 65);
  // The length goes in as the buffer's capacity and comes back as the bytes written.
  size_t len = out.size();
  secp256k1_ec_pubkey_serialize(ctx(), out.data(), &len, &pk,
                                compressed ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
  return out;
}

// The compact ECDSA signature of `secret` over SHA-256 of `message`.
Bytes sign_compact(const Key32& secret, const Bytes& message) {
  const Key32 digest = sha256(message);
  secp256k1_ecdsa_signature sig;
  // With no nonce function given, libsecp256k1 derives the nonce from key and digest, so equal
  // inputs give equal signatures.
  secp256k1_ecdsa_sign(ctx(), &sig, digest.data(), secret.data(), nullptr, nullptr);
  Bytes compact(64);
  secp256k1_ecdsa_signature_serialize_compact(ctx(), compact.data(), &sig);
  return compact;
}

secp256k1_pubkey pubkey_of(const Key32& secret) {
  secp256k1_pubkey pk;
  if (secp256k1_ec_pubkey_create(ctx(), &pk, secret.data()) != 1) throw std::runtime_error("pubkey");
  return pk;
}

// Takes the JSON value itself, so an absent member (passed as null) or a non-string ends as
// nullopt like bad hex does. An empty string gives empty bytes; callers check sizes.
std::optional<Bytes> unhex(const nlohmann::json& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string s = v.get<std::string>();
  // The alphabet is checked up front because sscanf's %x would also accept leading spaces or a
  // sign, such as " f".
  if (s.size() % 2 != 0 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  Bytes out(s.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned b = 0;
    if (std::sscanf(s.c_str() + 2 * i, "%2x", &b) != 1) return std::nullopt;
    out[i] = static_cast<std::uint8_t>(b);
  }
  return out;
}

std::optional<Bytes> aes_cbc_decrypt(const Key32& key, const Bytes& iv, const Bytes& ct) {
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  Bytes out(ct.size() + 16);
  int l1 = 0, l2 = 0;
  // The final step fails when the length is not a multiple of 16 or the padding is wrong, and
  // either one gives nullopt.
  bool ok = EVP_DecryptInit_ex(c, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
            EVP_DecryptUpdate(c, out.data(), &l1, ct.data(), static_cast<int>(ct.size())) == 1 &&
            EVP_DecryptFinal_ex(c, out.data() + l1, &l2) == 1;
  EVP_CIPHER_CTX_free(c);
  if (!ok) return std::nullopt;
  // The last block is held back until the final step: 144 bytes of ciphertext holding 129 bytes
  // give l1 = 128 and l2 = 1.
  out.resize(static_cast<std::size_t>(l1 + l2));
  return out;
}

http::Response bad_request(std::string why) { return http::Response::json("{\"error\":\"" + why + "\"}", 400); }

}  // namespace

Bytes aes_cbc_encrypt(const Key32& key, const Bytes& iv, const Bytes& plaintext) {
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  // Padding adds 1 to 16 bytes, even to whole blocks: 32 bytes of plaintext become 48, and 31
  // become 32.
  Bytes out(plaintext.size() + 16);
  int l1 = 0, l2 = 0;
  EVP_EncryptInit_ex(c, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
  EVP_EncryptUpdate(c, out.data(), &l1, plaintext.data(), static_cast<int>(plaintext.size()));
  EVP_EncryptFinal_ex(c, out.data() + l1, &l2);
  EVP_CIPHER_CTX_free(c);
  out.resize(static_cast<std::size_t>(l1 + l2));
  return out;
}

Key32 hmac(const Key32& key, const Bytes& data) {
  Key32 out{};
  unsigned len = 0;
  // An empty vector's data() may be null, so empty input passes a real address with length zero.
  static const std::uint8_t empty = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.empty() ? &empty : data.data(), data.size(),
       out.data(), &len);
  return out;
}

std::string hex(const Bytes& data) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : data) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

PinServer::PinServer() : http_(http::ServerOptions{.tls = true}) {
  // Both secrets are new for each instance, so the same slot and PIN secret give a different
  // server key on another server.
  static_secret_ = random_key();
  rand_fill(master_.data(), master_.size());
  // A client joining "<base>/" and "/start_handshake" sends "//start_handshake";
  // both spellings are served.
  for (std::string prefix : {"/", "//"}) {
    http_.route("POST", prefix + "start_handshake", [this](const http::Request&) { return handshake(); });
    for (std::string op : {"get_pin", "set_pin"}) {
      // The operation name is captured by value because the handler outlives the loop variable.
      http_.route("POST", prefix + op, [this, op](const http::Request& r) { return pin_call(op, r); });
    }
  }
}

PinServer::~PinServer() { stop(); }

// The flag is set under the mutex so that a waiter cannot miss it between testing its condition
// and going to sleep. Parked calls are woken before the HTTP server is stopped, so they can run to
// their end. The flag stays set, so later calls are not held.
void PinServer::stop() {
  {
    std::lock_guard lock(mu_);
    stopping_ = true;
  }
  released_.notify_all();
  http_.stop();
}

void PinServer::hold_replies() {
  std::lock_guard lock(mu_);
  hold_ = true;
}

void PinServer::release_replies() {
  {
    std::lock_guard lock(mu_);
    hold_ = false;
  }
  released_.notify_all();
}

int PinServer::held_replies() const {
  std::lock_guard lock(mu_);
  return held_;
}

std::string PinServer::public_key_hex() const { return hex(serialize(pubkey_of(static_secret_), true)); }

void PinServer::set_fault(Fault fault) {
  std::lock_guard lock(mu_);
  fault_ = fault;
}

void PinServer::set_reply_writer(ReplyWriter writer) {
  std::lock_guard lock(mu_);
  writer_ = std::move(writer);
}

void PinServer::set_handshake_writer(HandshakeWriter writer) {
  std::lock_guard lock(mu_);
  handshake_writer_ = std::move(writer);
}

std::vector<Call> PinServer::calls() const {
  std::lock_guard lock(mu_);
  return calls_;
}

int PinServer::handshakes() const {
  std::lock_guard lock(mu_);
  return handshakes_;
}

// Reads only its arguments and a secret set in the constructor, so it needs no lock, and a test
// can call it to predict the key a client should receive.
Key32 PinServer::server_key_for(const Bytes& slot, const Key32& pin_secret) const {
  Bytes msg = slot;
  msg.insert(msg.end(), pin_secret.begin(), pin_secret.end());
  return hmac(master_, msg);
}

http::Response PinServer::handshake() {
  Fault fault;
  HandshakeWriter writer;
  {
    // One snapshot serves the whole request; a fault set meanwhile affects later handshakes only.
    // The count includes handshakes answered with an error.
    std::lock_guard lock(mu_);
    fault = fault_;
    writer = handshake_writer_;
    ++handshakes_;
  }
  if (fault == Fault::HandshakeStatus500) return http::Response::json("{\"error\":\"internal\"}", 500);
  // The writer runs with the mutex released, so it may call this server's locking accessors.
  if (writer) {
    return http::Response::json(
        writer([this](const Bytes& ske_wire) { return hex(sign_compact(static_secret_, ske_wire)); }));
  }
  const Key32 e = random_key();
  const secp256k1_pubkey ske = pubkey_of(e);
  // The signature covers the bytes as sent, so the 65-byte form is signed as 65 bytes.
  const Bytes ske_wire = serialize(ske, fault != Fault::HandshakeUncompressedSke);
  const Bytes compact =
      sign_compact(fault == Fault::HandshakeBadSignature ? random_key() : static_secret_, ske_wire);
  {
    std::lock_guard lock(mu_);
    // Stored compressed whatever form was sent, because pin_call accepts only a 33-byte ske and
    // compares it byte for byte.
    ephemerals_.emplace_back(serialize(ske, true), e);
  }
  nlohmann::json body;
  switch (fault) {
    case Fault::HandshakeMissingSig:
      body = {{"ske", hex(ske_wire)}};
      break;
    case Fault::HandshakeArrayForm:
      body = nlohmann::json::array({hex(compact), hex(ske_wire)});
      break;
    case Fault::HandshakeExtraMember:
      body = {{"ske", hex(ske_wire)}, {"sig", hex(compact)}, {"version", 2}};
      break;
    default:
      body = {{"ske", hex(ske_wire)}, {"sig", hex(compact)}};
  }
  return http::Response::json(body.dump());
}

http::Response PinServer::pin_call(const std::string& operation, const http::Request& req) {
  Fault fault;
  ReplyWriter writer;
  {
    std::lock_guard lock(mu_);
    fault = fault_;
    writer = writer_;
  }
  // These two faults return before the request is examined, so such calls use up no handshake and
  // are not recorded.
  if (fault == Fault::Hang) {
    http::Response r;
    r.delay = std::chrono::hours(1);
    return r;
  }
  if (fault == Fault::ReplyEndless) return http::Response::endless();
  if (req.header("content-type") != "application/json") return bad_request("content type");
  // With exceptions off, bad JSON parses to a discarded value, which is not an object and is
  // refused below.
  nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
  if (!j.is_object()) return bad_request("body");
  auto cke_b = unhex(j.value("cke", nlohmann::json()));
  auto data = unhex(j.value("encrypted_data", nlohmann::json()));
  auto mac = unhex(j.value("hmac_encrypted_data", nlohmann::json()));
  auto ske_b = unhex(j.value("ske", nlohmann::json()));
  // The 160 bytes are a 16-byte IV and 144 of ciphertext, which is the 129-byte payload padded to
  // nine blocks.
  if (!cke_b || !data || !mac || !ske_b || cke_b->size() != 33 || ske_b->size() != 33 || mac->size() != 32 ||
      data->size() != 160) {
    return bad_request("fields");
  }
  Key32 e{};
  bool found = false;
  {
    // Finding and erasing happen under one lock, so two requests cannot share an ephemeral key. It
    // is spent even if a later check refuses the request.
    std::lock_guard lock(mu_);
    for (auto it = ephemerals_.begin(); it != ephemerals_.end(); ++it) {
      if (it->first == *ske_b) {
        e = it->second;
        ephemerals_.erase(it);  // one request per handshake
        found = true;
        break;
      }
    }
  }
  if (!found) return bad_request("unknown ske");
  secp256k1_pubkey cke;
  if (secp256k1_ec_pubkey_parse(ctx(), &cke, cke_b->data(), cke_b->size()) != 1) return bad_request("cke");
  Key32 shared{};
  if (secp256k1_ecdh(ctx(), shared.data(), &cke, e.data(), nullptr, nullptr) != 1) return bad_request("ecdh");
  std::array<Key32, 4> keys;
  // Each key is the HMAC of a single byte under the shared secret: 0 encrypts the request, 1
  // authenticates it, 2 encrypts the reply and 3 authenticates that.
  for (std::uint8_t i = 0; i < 4; ++i) keys[i] = hmac(shared, Bytes{i});

  // The MAC covers the client key and the IV with its ciphertext, and is checked before anything
  // is decrypted.
  Bytes mac_input = *cke_b;
  mac_input.insert(mac_input.end(), data->begin(), data->end());
  const Key32 expected_mac = hmac(keys[1], mac_input);
  if (!std::equal(expected_mac.begin(), expected_mac.end(), mac->begin())) return bad_request("request mac");
  auto payload = aes_cbc_decrypt(keys[0], Bytes(data->begin(), data->begin() + 16), Bytes(data->begin() + 16, data->end()));
  if (!payload || payload->size() != 129) return bad_request("payload");
  // Payload layout: PIN secret in bytes 0 to 31, entropy in 32 to 63, recovery byte at 64, compact
  // signature in 65 to 128.
  Key32 pin_secret{}, entropy{};
  std::copy(payload->begin(), payload->begin() + 32, pin_secret.begin());
  std::copy(payload->begin() + 32, payload->begin() + 64, entropy.begin());
  // Header bytes 31 to 34 map to recovery ids 0 to 3, so 32 gives 1.
  const int recid = (*payload)[64] - 31;
  if (recid < 0 || recid > 3) return bad_request("recovery byte");
  secp256k1_ecdsa_recoverable_signature rsig;
  if (secp256k1_ecdsa_recoverable_signature_parse_compact(ctx(), &rsig, payload->data() + 65, recid) != 1) {
    return bad_request("signature");
  }
  // The request never names its slot; the slot is the key recovered from this signature. Changing
  // the order or content of these bytes would usually recover another key, and so another slot,
  // instead of failing.
  Bytes signed_msg = *cke_b;
  signed_msg.insert(signed_msg.end(), pin_secret.begin(), pin_secret.end());
  signed_msg.insert(signed_msg.end(), entropy.begin(), entropy.end());
  const Key32 digest = sha256(signed_msg);
  secp256k1_pubkey slot_pk;
  if (secp256k1_ecdsa_recover(ctx(), &slot_pk, &rsig, digest.data()) != 1) return bad_request("recover");
  // The recovered key must verify the plain signature too (lower S).
  secp256k1_ecdsa_signature plain;
  secp256k1_ecdsa_recoverable_signature_convert(ctx(), &plain, &rsig);
  if (secp256k1_ecdsa_verify(ctx(), &plain, digest.data(), &slot_pk) != 1) return bad_request("verify");
  const Bytes slot = serialize(slot_pk, true);
  {
    // Recorded once the checks have passed but before the reply faults, so a call answered with
    // 500 or broken JSON is still listed.
    std::lock_guard lock(mu_);
    calls_.push_back(Call{operation, slot, pin_secret});
  }

  if (fault == Fault::RequestStatus500) return http::Response::json("{\"error\":\"internal\"}", 500);
  if (fault == Fault::ReplyMalformedJson) return http::Response::json("{\"encrypted_key\":");

  {
    // The wait gives up the mutex while parked, which lets release_replies, stop and held_replies
    // take it. When nothing is held, the count rises and falls under one lock and no reader sees
    // it.
    std::unique_lock lock(mu_);
    ++held_;
    released_.wait(lock, [&] { return !hold_ || stopping_; });
    --held_;
  }
  Key32 server_key = server_key_for(slot, pin_secret);
  if (writer) {
    return http::Response::json(writer(ReplyContext{operation, server_key, keys[2], keys[3]}));
  }
  Bytes key_bytes(server_key.begin(), server_key.end());
  // Shortened before encryption, so the MAC still matches and only the decrypted length is wrong;
  // the encrypted_key shrinks from 64 to 48 bytes.
  if (fault == Fault::ReplyWrongKeyLength) key_bytes.pop_back();
  Bytes iv(16);
  rand_fill(iv.data(), iv.size());
  Bytes encrypted_key = iv;
  const Bytes ct = aes_cbc_encrypt(keys[2], iv, key_bytes);
  encrypted_key.insert(encrypted_key.end(), ct.begin(), ct.end());
  // Covers the IV as well as the ciphertext, matching the order in which they are sent.
  Key32 reply_mac = hmac(keys[3], encrypted_key);
  if (fault == Fault::ReplyBadMac) reply_mac[31] ^= 1;
  std::string ek_text = hex(encrypted_key);
  std::string mac_text = hex(Bytes(reply_mac.begin(), reply_mac.end()));
  // The text faults come after the MAC is computed, so they spoil only the spelling of one field.
  if (fault == Fault::ReplyNotHex) ek_text[0] = 'z';
  if (fault == Fault::ReplyShortHmac) mac_text.resize(62);
  nlohmann::json body = {{"encrypted_key", ek_text}, {"hmac", mac_text}};
  return http::Response::json(body.dump());
}

}  // namespace brevisto_testing::pin_server
