#pragma once
// A PIN-server peer for tests, speaking the real exchange over HTTPS on
// 127.0.0.1: "/start_handshake" answers a fresh ephemeral key signed by the
// server's long-term key, "/set_pin" and "/get_pin" take the encrypted, MAC'd
// and signed request and answer the server key encrypted and MAC'd under the
// exchange keys. The server key of a slot (the PIN identifier's public key)
// is HMAC(server secret, slot | SHA-256(PIN)), so a wrong PIN yields another
// key, as a real server's does. Malformed requests get HTTP 400.
//
// Faults can be scripted to exercise the client's failure paths.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "testing/http/server.h"

namespace brevisto_testing::pin_server {

using Bytes = std::vector<std::uint8_t>;
using Key32 = std::array<std::uint8_t, 32>;

enum class Fault : std::uint8_t {
  None,
  HandshakeStatus500,   // the handshake answers 500
  HandshakeBadSignature,  // the handshake is signed by another key
  HandshakeUncompressedSke,  // ske in its 65-byte form (a valid variant, signed over those bytes)
  HandshakeExtraMember,      // an extra member in the handshake (valid)
  HandshakeMissingSig,       // no "sig" member
  HandshakeArrayForm,        // ["sig","ske"] instead of an object (valid)
  RequestStatus500,      // get/set answer 500 with a JSON body
  ReplyBadMac,           // the reply's hmac has one flipped bit
  ReplyMalformedJson,    // the reply body is not JSON
  ReplyNotHex,           // encrypted_key is not hex
  ReplyShortHmac,        // hmac has 62 hex digits
  ReplyWrongKeyLength,   // the server key inside is 31 bytes
  Hang,                  // get/set never answer (until the server stops)
  ReplyEndless,          // get/set answer a body that never ends
};

// What a custom reply writer gets to build its own reply body.
struct ReplyContext {
  std::string operation;  // "get_pin" or "set_pin"
  Key32 server_key;
  Key32 response_encryption_key;
  Key32 response_mac_key;
};
using ReplyWriter = std::function<std::string(const ReplyContext&)>;
// What a custom handshake writer gets: the hex of the long-term key's compact
// signature over SHA-256 of the given bytes (a valid signature over any ske).
using HandshakeSigner = std::function<std::string(const Bytes& ske_wire)>;
using HandshakeWriter = std::function<std::string(const HandshakeSigner&)>;

struct Call {
  std::string operation;
  Bytes slot;        // the recovered 33-byte public key of the PIN identifier
  Key32 pin_secret;  // SHA-256 of the PIN as received
};

class PinServer {
 public:
  PinServer();  // TLS, with a fresh long-term key
  ~PinServer();

  std::string url() const { return http_.base_url(); }
  std::uint16_t port() const { return http_.port(); }
  std::string ca_file() const { return http_.ca_file(); }
  // 66 hex digits of the compressed long-term public key.
  std::string public_key_hex() const;

  void set_fault(Fault fault);
  // Replaces the get/set reply body (the request is still checked).
  void set_reply_writer(ReplyWriter writer);
  // Replaces the handshake's body (its ephemeral key is then not kept, so a
  // later get/set is refused).
  void set_handshake_writer(HandshakeWriter writer);

  // While held, get/set replies wait (the request already checked) until
  // release_replies() or the server stops; held_replies() counts them.
  void hold_replies();
  void release_replies();
  int held_replies() const;

  std::vector<Call> calls() const;
  std::vector<http::Request> requests() const { return http_.requests(); }
  std::size_t connections_accepted() const { return http_.connections_accepted(); }
  int handshakes() const;
  void stop();

  // The key the server hands out for this slot and PIN secret.
  Key32 server_key_for(const Bytes& slot, const Key32& pin_secret) const;

 private:
  http::Response handshake();
  http::Response pin_call(const std::string& operation, const http::Request& req);

  http::Server http_;
  Key32 static_secret_{};
  Key32 master_{};
  mutable std::mutex mu_;
  Fault fault_ = Fault::None;
  ReplyWriter writer_;
  HandshakeWriter handshake_writer_;
  std::vector<std::pair<Bytes, Key32>> ephemerals_;  // compressed ske -> secret
  std::vector<Call> calls_;
  int handshakes_ = 0;
  std::condition_variable released_;
  bool hold_ = false;
  bool stopping_ = false;
  int held_ = 0;
};

// Helpers for reply writers: AES-256-CBC with PKCS#7, HMAC-SHA256, hex.
Bytes aes_cbc_encrypt(const Key32& key, const Bytes& iv, const Bytes& plaintext);
Key32 hmac(const Key32& key, const Bytes& data);
std::string hex(const Bytes& data);

}  // namespace brevisto_testing::pin_server
