#pragma once
// A Jade for tests on 127.0.0.1 TCP, speaking the device's CBOR protocol:
// version info with its states, auth_user with the real PIN-server exchange
// (handshake, then get_pin with the sealed payload) relayed by the host,
// xpubs and the SLIP-77 master blinding key from its seed, and signing with
// the anti-exfil protocol made by real key operations: sign_liquid_tx,
// tx_input (the device's nonce commitment over the segwit v0 sighash it
// computes itself), get_signature (the nonce tweaked by the host entropy,
// after checking it against the host commitment), sign_message likewise.
//
// Faults are scripted per method: split, doubled, stale, error, null and
// silent replies, a closed socket, a signature whose nonce ignores the host
// entropy, and bad streams (undecodable bytes before the reply, a flood).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "brevisto_amp/network.h"
#include "brevisto_jade/cbor.h"
#include "brevisto_jade/responses.h"
#include "elements/bip32.h"
#include "elements/transaction.h"

namespace brevisto_testing::jade {

using brevisto_jade::Bytes;
using brevisto_jade::CborValue;

enum class Fault : std::uint8_t {
  None,
  Split,      // the reply in three writes
  Doubled,    // the reply written twice
  Stale,      // a reply with an older id first, in the same write
  Error,      // an error record {"code": -32000, "message": "scripted failure"}
  Null,       // "result": null
  Silent,     // no reply at all
  Close,      // the socket is closed instead of a reply
  BadNonce,   // get_signature: a valid signature whose nonce ignores the host entropy
  ShortBytes, // a byte-string result one byte short (a 31-byte master blinding key)
  // get_signature of a transaction input, the sighash byte kept:
  CompactSig,      // the honest signature in its 64-byte compact form
  HighSSig,        // the honest signature in DER with S replaced by n - S
  OtherKeySig,     // a valid DER signature of the digest by another key
  OtherDigestSig,  // a valid DER signature of another digest by the input's key
  JunkSig,         // 72 junk bytes
  // Bad streams: the reply comes after bytes that can never form a value.
  Garbage,    // a head with an unassigned additional information (0x1c)
  Deep,       // arrays nested 300 levels deep
  HugeHeader, // the head of a 4 GiB byte string
  Overflow,   // an indefinite array that never ends, larger than a reply can be
  Flood,      // stale replies without end instead of the reply
};

struct JadePeerOptions {
  std::string seed_hex = "000102030405060708090a0b0c0d0e0f";
  brevisto_jade::JadeState state = brevisto_jade::JadeState::Ready;
  // The PIN exchange: where the device sends the host, the server's key
  // (66 hex digits) and the PIN the user types on the device.
  std::string pin_server_url;
  std::string pin_server_onion = "http://mrrxtq6tjpbnbm7vh5jt6mpjctn7ggyfy5ydpaq47ol5txyjyemwquqd.onion";
  std::string pin_server_pubkey_hex;
  std::string pin = "123456";
  // When set, the unlock succeeds only when the server hands out this key.
  std::optional<std::array<std::uint8_t, 32>> expected_server_key;
  // The AMP service's root key and gait-path key, which a device knows for
  // the networks it serves: with them it recognises the AMP account's 2-of-2
  // change (no variant, the path 3', S', 1, pointer) as its own.
  std::optional<brevisto_amp::ServiceRootKey> amp_service_root;
  std::string amp_gait_path_key;
};

class JadePeer {
 public:
  explicit JadePeer(JadePeerOptions options = {});
  ~JadePeer();

  std::uint16_t port() const { return port_; }
  std::string jade_id() const { return "tcp:127.0.0.1:" + std::to_string(port_); }

  // From now on, replies of `method` (every method when empty) get `fault`;
  // `times` replies only, or all of them when 0.
  void set_fault(Fault fault, std::string method = {}, int times = 0);
  void set_state(brevisto_jade::JadeState state);
  brevisto_jade::JadeState state() const;

  // Every request received, decoded, in arrival order.
  std::vector<CborValue> requests() const;
  std::vector<std::string> methods() const;
  int connections() const { return connections_.load(); }

  const elements::ExtendedKey& master() const { return master_; }
  std::array<std::uint8_t, 32> master_blinding_key() const { return master_blinding_key_; }

  // The device waits for its user: the next requests of `method` are
  // answered only after release(), as a device keeps its prompt on screen
  // until the user acts on it.
  void hold(std::string method);
  void release();
  // Whether a held request is waiting now.
  bool waiting() const;

  // Closes every open connection (the listener stays).
  void drop_connections();
  void stop();

 private:
  struct Session;
  void accept_loop();
  void serve(int fd);
  std::optional<CborValue> answer(Session& s, const CborValue& request, const std::string& method);
  Fault take_fault(const std::string& method);
  std::optional<Bytes> amp_change_script(const std::vector<std::uint32_t>& path, bool mainnet) const;
  std::optional<std::string> check_outputs(const elements::Transaction& tx, const CborValue& params,
                                           bool mainnet) const;

  JadePeerOptions options_;
  elements::ExtendedKey master_;
  std::array<std::uint8_t, 32> master_blinding_key_{};
  int listen_fd_ = -1;
  std::uint16_t port_ = 0;
  std::thread acceptor_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};

  mutable std::mutex mu_;
  brevisto_jade::JadeState state_;
  std::vector<CborValue> requests_;
  struct FaultRule {
    Fault fault;
    std::string method;
    int left;
  };
  std::vector<FaultRule> faults_;
  std::string held_;
  bool waiting_ = false;
  std::condition_variable held_cv_;
  std::vector<int> open_fds_;
  std::vector<std::thread> sessions_;
};

}  // namespace brevisto_testing::jade
