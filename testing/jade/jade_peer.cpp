/*
 * Plays a scripted hardware wallet on a loopback TCP port that answers CBOR requests with real
 * keys, signatures and checks, or misbehaves on demand. One thread accepts connections and starts
 * a thread per connection, which reads requests, logs them, picks a fault, computes an answer and
 * writes it back, whole or damaged. Conversation state lives in a Session owned by that thread,
 * while the request log, faults, lock state, held method and open descriptors are shared under
 * mu_. Unlocking runs auth_user, handshake_init, pin; signing runs sign_liquid_tx, one tx_input
 * per input, then get_signature in the same order, all on one connection.
 */
#include "testing/jade/jade_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>

#include <nlohmann/json.hpp>

#include "base/secp_context.h"
#include "brevisto_jade/reader.h"
#include "brevisto_jade/requests.h"
#include "elements/address.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "elements/slip77.h"
#include "elements/transaction.h"
#include "kivro_pin_client/crypto.h"
#include "kivro_pin_client/pin_request.h"
#include "zkp/anti_exfil.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace brevisto_testing::jade {

namespace bj = brevisto_jade;
using bj::CborMapBuilder;

namespace {

// Malformed hex gives empty bytes instead of an error, so callers rely on their later length or
// parse checks to reject it.
Bytes unhex(std::string_view s) { return elements::hex_decode(s).value_or(Bytes{}); }

// send() may take only part of the buffer, so this loops until all of it is out. MSG_NOSIGNAL
// turns a client that hung up into a false return; without it SIGPIPE would end the whole test
// process.
bool write_all(int fd, const Bytes& b) {
  std::size_t done = 0;
  while (done < b.size()) {
    const ssize_t n = ::send(fd, b.data() + done, b.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Bytes that can never form a value, sent in front of a reply.
Bytes bad_prefix(Fault fault) {
  switch (fault) {
    case Fault::Garbage: return {0x1c};
    // In CBOR, 0x81 opens an array of one element, so this is 300 arrays nested in each other
    // around a single 0. It exercises a nesting limit in the client's parser.
    case Fault::Deep: {
      Bytes b(300, 0x81);
      b.push_back(0x00);
      return b;
    }
    // A byte string header that announces 0xffffffff bytes, followed by two. A reader that
    // allocates or waits by the announced length gets into trouble here.
    case Fault::HugeHeader: return {0x5a, 0xff, 0xff, 0xff, 0xff, 0x01, 0x02};
    // 0x9f opens an array of indefinite length and each following 0x00 is one more element. With
    // no closing byte, the value stays incomplete while the client's buffer grows past 300 KiB.
    case Fault::Overflow: {
      Bytes b(300 * 1024, 0x00);
      b.front() = 0x9f;
      return b;
    }
    default: return {};
  }
}

// Null when the key is absent or holds another type. The pointer refers into v, so it must not
// outlive the request it came from.
const Bytes* bytes_at(const CborValue& v, std::string_view key) {
  const CborValue* f = v.find(key);
  return f ? f->get<Bytes>() : nullptr;
}

// A missing key and an empty string look the same to the caller. answer() uses that to treat an
// absent network as mainnet.
std::string text_at(const CborValue& v, std::string_view key) {
  const CborValue* f = v.find(key);
  return f && f->get<std::string>() ? *f->get<std::string>() : std::string();
}

// Elements that aren't integers are skipped, and a missing path gives an empty vector. Hardened
// steps arrive with the top bit already set: 84' is 0x80000054, sent as 2147483732.
std::vector<std::uint32_t> path_at(const CborValue& v) {
  std::vector<std::uint32_t> out;
  const CborValue* f = v.find("path");
  if (!f || !f->get<bj::CborArray>()) return out;
  for (const auto& i : *f->get<bj::CborArray>())
    if (const auto* n = i.get<CborValue::Integer>()) out.push_back(static_cast<std::uint32_t>(*n));
  return out;
}

// Copies a byte string into an array only if its length is exactly N. A null pointer is accepted,
// so the result of bytes_at() can be passed straight in; 31 or 33 bytes for N = 32 give nullopt
// just like a missing field.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> fixed(const Bytes* b) {
  if (!b || b->size() != N) return std::nullopt;
  std::array<std::uint8_t, N> out{};
  std::copy(b->begin(), b->end(), out.begin());
  return out;
}

// 72 bytes is the most a DER signature takes: 2 for the sequence header and, for r and s, 2 + 33
// each. The library sets len to the real size, hence the resize. Neither the parse nor the
// serialization normalizes s, so a high s passes through unchanged.
Bytes der_of(const zkp::Bytes64& compact) {
  secp256k1_ecdsa_signature sig;
  secp256k1_ecdsa_signature_parse_compact(base::secp_context(), &sig, compact.data());
  Bytes der(72);
  std::size_t len = der.size();
  secp256k1_ecdsa_signature_serialize_der(base::secp_context(), der.data(), &len, &sig);
  der.resize(len);
  return der;
}

// The faults that forged_signature() carries out. A new one must be added here too, or serve()
// won't call it.
bool is_signature_fault(Fault f) {
  return f == Fault::CompactSig || f == Fault::HighSSig || f == Fault::OtherKeySig || f == Fault::OtherDigestSig ||
         f == Fault::JunkSig;
}

// The scripted answer in place of the honest transaction signature `honest`
// (DER and the sighash byte) of `msg32` by `secret`.
Bytes forged_signature(Fault fault, const zkp::Bytes32& msg32, const zkp::Bytes32& secret, const Bytes& honest) {
  // honest must not be empty, which serve() checks before the call. Its last byte is the sighash
  // type and not part of the DER, so the parse below leaves it off. Bytes that don't parse as DER
  // are returned unchanged.
  const std::uint8_t sighash = honest.back();
  secp256k1_ecdsa_signature sig;
  if (!secp256k1_ecdsa_signature_parse_der(base::secp_context(), &sig, honest.data(), honest.size() - 1)) return honest;
  zkp::Bytes64 compact{};
  secp256k1_ecdsa_signature_serialize_compact(base::secp_context(), compact.data(), &sig);
  Bytes out;
  switch (fault) {
    // 64 raw bytes of r and s, plus the sighash byte added at the end: 65 bytes where DER is
    // expected.
    case Fault::CompactSig: out.assign(compact.begin(), compact.end()); break;
    case Fault::HighSSig: {
      // n - s, big-endian, for the curve order n.
      static constexpr std::uint8_t n[32] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                             0xff, 0xff, 0xff, 0xff, 0xfe, 0xba, 0xae, 0xdc, 0xe6, 0xaf, 0x48,
                                             0xa0, 0x3b, 0xbf, 0xd2, 0x5e, 0x8c, 0xd0, 0x36, 0x41, 0x41};
      // Subtracts byte by byte from the least significant end, carrying the borrow. If s ends in
      // 0x50, the first step is 0x41 - 0x50 = -15, stored as 241 with a borrow of 1. The pair (r,
      // n - s) still satisfies the ECDSA equation, so only a check for low s tells it apart.
      int borrow = 0;
      for (int i = 31; i >= 0; --i) {
        int d = n[i] - compact[32 + i] - borrow;
        borrow = d < 0 ? 1 : 0;
        compact[32 + i] = static_cast<std::uint8_t>(d + (borrow ? 256 : 0));
      }
      out = der_of(compact);
      break;
    }
    case Fault::OtherKeySig:
    case Fault::OtherDigestSig: {
      // Both cases make a well-formed signature that is valid for something else: the same digest
      // under a fixed foreign key, or the right key over a digest with one bit flipped. A client
      // has to verify against its own key and digest to notice.
      zkp::Bytes32 key = secret;
      zkp::Bytes32 msg = msg32;
      if (fault == Fault::OtherKeySig) key.fill(0x11);
      else msg[0] ^= 0x01;
      secp256k1_ecdsa_signature other;
      if (!secp256k1_ecdsa_sign(base::secp_context(), &other, msg.data(), key.data(), nullptr, nullptr)) return honest;
      secp256k1_ecdsa_signature_serialize_compact(base::secp_context(), compact.data(), &other);
      out = der_of(compact);
      break;
    }
    // Returns directly, so no sighash byte is appended and the reply is exactly these 72 bytes.
    case Fault::JunkSig: return Bytes(72, 0x5a);
    default: return honest;
  }
  out.push_back(sighash);
  return out;
}

}  // namespace

// The device's own checks of sign_liquid_tx: every trusted commitment must
// open its output's commitments with the values given, and every change
// entry must name a key of this device that pays the output's script.
std::optional<std::string> JadePeer::check_outputs(const elements::Transaction& tx, const CborValue& params,
                                                   bool mainnet) const {
  (void)mainnet;
  // Returns a message for the error reply, or nullopt when the device accepts the transaction.
  // Both lists hold one entry per output, with null where there is nothing to check.
  const CborValue* commitments = params.find("trusted_commitments");
  const CborValue* change = params.find("change");
  if (!commitments || !commitments->get<bj::CborArray>() || !change || !change->get<bj::CborArray>())
    return "missing trusted_commitments or change";
  const auto& cs = *commitments->get<bj::CborArray>();
  const auto& ch = *change->get<bj::CborArray>();
  // The loop indexes both lists by output number, so this comparison must come before it.
  if (cs.size() != tx.outputs.size() || ch.size() != tx.outputs.size()) return "output count mismatch";
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    const auto& out = tx.outputs[i];
    if (!cs[i].is_null()) {
      auto asset_id = fixed<32>(bytes_at(cs[i], "asset_id"));
      auto abf = fixed<32>(bytes_at(cs[i], "abf"));
      auto vbf = fixed<32>(bytes_at(cs[i], "vbf"));
      const Bytes* gen = bytes_at(cs[i], "asset_generator");
      const Bytes* vc = bytes_at(cs[i], "value_commitment");
      const Bytes* bk = bytes_at(cs[i], "blinding_key");
      const CborValue* value = cs[i].find("value");
      const Bytes* asset_proof = bytes_at(cs[i], "asset_blind_proof");
      const Bytes* value_proof = bytes_at(cs[i], "value_blind_proof");
      if (!asset_id || !gen || !vc || !bk || bk->size() != 33 || !value || !value->get<CborValue::Integer>())
        return "malformed trusted commitment " + std::to_string(i);
      // fixed() also gives nullopt for a factor of the wrong length, so such an entry is judged by
      // its proofs as well.
      if (!abf || !vbf) {
        // Without the factors the device checks the blind proofs: the value
        // proof's range is the one value, the asset proof surjects the
        // plain asset onto the output's generator.
        if (!asset_proof || !value_proof) return "malformed trusted commitment " + std::to_string(i);
        // The asset id arrives in the opposite byte order to the one the generator takes, so its
        // first byte becomes tag[31]. Copying it straight would produce the generator of a
        // different asset.
        zkp::Bytes32 tag{};
        std::copy(asset_id->rbegin(), asset_id->rend(), tag.begin());
        auto g = zkp::Generator::parse(*gen);
        auto c = zkp::Commitment::parse(*vc);
        auto plain = zkp::generator_generate(tag);
        auto proof = zkp::SurjectionProof::parse(*asset_proof);
        if (!g || !c || !plain || !proof || !zkp::surjectionproof_verify(*proof, std::span(&*plain, 1), *g))
          return "bad blind asset proof " + std::to_string(i);
        auto range = zkp::rangeproof_verify(*value_proof, *c, {}, *g);
        const auto v = static_cast<std::uint64_t>(*value->get<CborValue::Integer>());
        // A range proof normally shows only that the amount lies between two bounds. Requiring
        // both to equal v pins it to one amount: for v = 5000 a proven range of 5000 to 5000
        // passes and 0 to 5000 does not.
        if (!range || range->min_value != v || range->max_value != v) return "bad blind value proof " + std::to_string(i);
        // The proofs speak only about the commitments sent beside them. This comparison ties those
        // to the transaction that will be signed; without it, valid proofs for some other output
        // would be accepted.
        if (*gen != out.asset.bytes() || *vc != out.value.bytes())
          return "trusted commitment " + std::to_string(i) + " does not open the output";
      } else {
        zkp::Bytes32 tag{};
        std::copy(asset_id->rbegin(), asset_id->rend(), tag.begin());
        auto g = zkp::generator_generate_blinded(tag, *abf);
        if (!g) return "bad asset blinding " + std::to_string(i);
        // With both blinding factors known no proof is needed: the generator and the commitment
        // are computed again from asset, value and factors, then compared with the entry and with
        // the output itself.
        auto c = zkp::pedersen_commit(static_cast<std::uint64_t>(*value->get<CborValue::Integer>()), *vbf, *g);
        if (!c) return "bad value blinding " + std::to_string(i);
        const Bytes g_bytes(g->bytes().begin(), g->bytes().end());
        const Bytes c_bytes(c->bytes().begin(), c->bytes().end());
        if (g_bytes != *gen || g_bytes != out.asset.bytes() || c_bytes != *vc || c_bytes != out.value.bytes())
          return "trusted commitment " + std::to_string(i) + " does not open the output";
      }
    }
    // Checked independently of the commitment above, so an entry may be change without having a
    // trusted commitment.
    if (!ch[i].is_null()) {
      auto key = master_.derive_path(path_at(ch[i]));
      if (!key) return "bad change path " + std::to_string(i);
      const auto& pk = key->public_key();
      const elements::ByteView pkv(pk.data(), pk.size());
      const std::string variant = text_at(ch[i], "variant");
      // The script is rebuilt from the device's own key and compared with the output, so a host
      // can't pass off a foreign output as change by merely giving a path.
      Bytes script;
      if (variant == "wpkh(k)") script = elements::p2wpkh_script(elements::hash160(pkv));
      else if (variant == "sh(wpkh(k))") script = elements::p2sh_p2wpkh_script(pkv);
      else if (variant.empty() && options_.amp_service_root) {
        // No variant means the AMP account. The condition above has made sure that
        // amp_service_root is set, which amp_change_script() dereferences without a check.
        auto amp = amp_change_script(path_at(ch[i]), mainnet);
        if (!amp) return "unsupported change path " + std::to_string(i);
        script = std::move(*amp);
      } else return "unsupported change variant " + std::to_string(i);
      if (script != out.script_pubkey) return "change output " + std::to_string(i) + " is not this wallet's";
    }
  }
  return std::nullopt;
}

// The AMP account's P2SH-P2WSH 2-of-2 script at 3', S', 1, pointer: the
// service key along 3, the gait path's 16-bit numbers, S, pointer (the gait
// path is the HMAC of the key at 0x4741'), the user's key at the path.
std::optional<Bytes> JadePeer::amp_change_script(const std::vector<std::uint32_t>& path, bool mainnet) const {
  // Callers must have checked options_.amp_service_root. Only paths of the form 3', S', 1, pointer
  // are accepted; a missing hardened bit on S or a branch other than 1 gives nullopt.
  if (path.size() != 4 || path[0] != (3 | elements::kHardened) || path[1] < elements::kHardened || path[2] != 1)
    return std::nullopt;
  const std::uint32_t gait_index[] = {0x4741 | elements::kHardened};
  auto gait_key = master_.derive_path(gait_index);
  auto user = master_.derive_path(path);
  if (!gait_key || !user) return std::nullopt;
  // The HMAC input is the chain code followed by the public key. Swapping them would give another
  // gait path and so another service key.
  Bytes data(gait_key->chain_code().begin(), gait_key->chain_code().end());
  data.insert(data.end(), gait_key->public_key().begin(), gait_key->public_key().end());
  const auto gait = elements::hmac_sha512(elements::as_bytes(options_.amp_gait_path_key), data);
  std::vector<std::uint32_t> service_path{3};
  // The 64 HMAC bytes become 32 path steps, two bytes each with the high byte first: 0x01 0x02
  // gives 258. A step is at most 65535, so none is hardened and all can be derived from a public
  // key.
  for (std::size_t i = 0; i + 1 < gait.size(); i += 2) service_path.push_back((std::uint32_t{gait[i]} << 8) | gait[i + 1]);
  // S is hardened in the user's path, but the service key is derived from an xpub, which has no
  // hardened children, so the bit is taken off: 5' becomes 5.
  service_path.push_back(path[1] & ~elements::kHardened);
  service_path.push_back(path[3]);
  auto service = brevisto_amp::service_root_xpub(*options_.amp_service_root, mainnet).derive_path(service_path);
  if (!service) return std::nullopt;
  const auto& s = service->public_key();
  const auto& u = user->public_key();
  return elements::p2sh_p2wsh_script(
      elements::multisig_script(2, {Bytes(s.begin(), s.end()), Bytes(u.begin(), u.end())}));
}

// State of one connection, touched only by the thread that serves it and therefore not locked. A
// client that reconnects starts without a transaction, pending signatures or PIN exchange.
struct JadePeer::Session {
  // One signature still to be fetched. signed_input stays false for a transaction input the device
  // doesn't sign, which keeps its place in the queue; message selects the base64 form of the
  // signature.
  struct Pending {
    zkp::Bytes32 msg32{};
    zkp::Bytes32 secret{};
    zkp::Bytes32 host_commitment{};
    std::uint8_t sighash = 1;
    bool signed_input = false;
    bool message = false;
  };
  std::optional<elements::Transaction> tx;
  std::size_t next_input = 0;
  std::deque<Pending> pending;
  std::optional<kivro_pin_client::Exchange> exchange;
  // The digest and key of the latest get_signature, kept so that serve() can replace its result
  // with a forged one.
  zkp::Bytes32 last_msg{};
  zkp::Bytes32 last_secret{};
  // The error of a refused request, sent instead of a result.
  std::optional<std::string> refusal;
};

// master_ and state_ read options_ rather than the moved-from parameter, so options_ has to be
// declared before them in the class. The socket is already listening when the constructor returns,
// so a client can connect at once.
JadePeer::JadePeer(JadePeerOptions options)
    : options_(std::move(options)),
      master_(*elements::ExtendedKey::from_seed(unhex(options_.seed_hex), true)),
      state_(options_.state) {
  master_blinding_key_ = elements::slip77_master_blinding_key(unhex(options_.seed_hex));
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
  ::listen(listen_fd_, 8);
  // The address was bound with port 0, which lets the system choose a free port. It is known only
  // after the bind, so it is read back here.
  socklen_t len = sizeof(addr);
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { accept_loop(); });
}

JadePeer::~JadePeer() { stop(); }

// Makes serve() pause before it answers this method, until release(), stop() or a hold() for
// another method. An empty name holds nothing.
void JadePeer::hold(std::string method) {
  {
    std::lock_guard lock(mu_);
    held_ = std::move(method);
  }
  // A request held for another method goes on.
  held_cv_.notify_all();
}

void JadePeer::release() {
  {
    std::lock_guard lock(mu_);
    held_.clear();
  }
  held_cv_.notify_all();
}

// True while a session is parked on a held method, so a test can wait until its request has really
// arrived before it acts.
bool JadePeer::waiting() const {
  std::lock_guard lock(mu_);
  return waiting_;
}

// The flag is set before release() so that a woken session sees it, and the first caller alone
// does the work. The acceptor is joined before the connections are dropped; otherwise it could add
// one that nobody shuts down, and the join at the end would hang.
void JadePeer::stop() {
  if (stopping_.exchange(true)) return;
  release();
  ::shutdown(listen_fd_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  ::close(listen_fd_);
  drop_connections();
  // The threads are moved out so that they are joined without mu_. Each session takes mu_ on its
  // way out, so joining under the lock would deadlock.
  std::vector<std::thread> sessions;
  {
    std::lock_guard lock(mu_);
    sessions.swap(sessions_);
  }
  for (auto& t : sessions) t.join();
}

// Only shuts the sockets down, which wakes a blocked recv() or send(). The session thread closes
// its own descriptor, so the number can't be reused while that thread still works with it.
void JadePeer::drop_connections() {
  std::lock_guard lock(mu_);
  for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
}

// An empty method matches every request. A fault with times = 2 hits two matching requests and is
// then removed; with 0 or less it stays for good.
void JadePeer::set_fault(Fault fault, std::string method, int times) {
  std::lock_guard lock(mu_);
  faults_.push_back({fault, std::move(method), times});
}

void JadePeer::set_state(bj::JadeState state) {
  std::lock_guard lock(mu_);
  state_ = state;
}

bj::JadeState JadePeer::state() const {
  std::lock_guard lock(mu_);
  return state_;
}

std::vector<CborValue> JadePeer::requests() const {
  std::lock_guard lock(mu_);
  return requests_;
}

std::vector<std::string> JadePeer::methods() const {
  std::vector<std::string> out;
  for (const auto& r : requests()) out.push_back(text_at(r, "method"));
  return out;
}

Fault JadePeer::take_fault(const std::string& method) {
  std::lock_guard lock(mu_);
  // Searches from the newest entry, so a later set_fault() wins over an earlier one that also
  // matches, and the earlier one applies again once the later is used up.
  for (auto it = faults_.rbegin(); it != faults_.rend(); ++it) {
    if (!it->method.empty() && it->method != method) continue;
    const Fault f = it->fault;
    // erase() needs a forward iterator, and the base() of a reverse iterator points one element
    // past it, hence the std::next. The fault was copied above because the entry is gone after
    // this.
    if (it->left > 0 && --it->left == 0) faults_.erase(std::next(it).base());
    return f;
  }
  return Fault::None;
}

void JadePeer::accept_loop() {
  while (!stopping_) {
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (stopping_) return;
      continue;
    }
    ++connections_;
    // Held while the descriptor is listed and the thread started, so a session that ends at once
    // can't try to unlist its descriptor before it is there.
    std::lock_guard lock(mu_);
    open_fds_.push_back(fd);
    sessions_.emplace_back([this, fd] { serve(fd); });
  }
}

void JadePeer::serve(int fd) {
  Session session;
  bj::JadeReader reader(64 * 1024 * 1024);  // requests carry whole transactions
  Bytes buf(4096);
  for (;;) {
    const ssize_t n = ::recv(fd, buf.data(), buf.size(), 0);
    if (n <= 0) break;
    reader.append(bj::ByteView(buf.data(), static_cast<std::size_t>(n)));
    bool closed = false;
    while (!reader.empty()) {
      auto taken = reader.take_value();
      // No complete value yet: the bytes stay in the reader and the outer loop receives more. One
      // recv() can also bring several requests, which this loop answers in order.
      if (!taken) break;
      const CborValue request = std::move(taken->first);
      {
        std::lock_guard lock(mu_);
        // Logged before any fault applies, so requests() also shows the ones that get no answer.
        requests_.push_back(request);
      }
      const std::string id = text_at(request, "id");
      const std::string method = text_at(request, "method");
      const Fault fault = take_fault(method);
      auto envelope = [&](std::string rid, CborValue result) {
        return bj::cbor_encode(CborMapBuilder().add("id", CborValue::text(std::move(rid))).add("result", std::move(result)).build());
      };
      // Silent, Flood, Close, Error and Null are handled before answer() runs, so the request has
      // no effect on the session. After a faulted sign_liquid_tx, for example, no new transaction
      // is stored.
      if (fault == Fault::Silent) continue;
      if (fault == Fault::Flood) {
        const Bytes stale = envelope("0", CborValue::boolean(false));
        Bytes burst;
        for (int i = 0; i < 64; ++i) burst.insert(burst.end(), stale.begin(), stale.end());
        // Writes well-formed replies under the id "0" until the client hangs up or stop() runs. If
        // send() blocks because the client doesn't read, drop_connections() unblocks it.
        while (!stopping_ && write_all(fd, burst)) {
        }
        closed = true;
        break;
      }
      if (fault == Fault::Close) {
        closed = true;
        break;
      }
      if (fault == Fault::Error) {
        write_all(fd, bj::cbor_encode(CborMapBuilder()
                                          .add("id", CborValue::text(id))
                                          .add("error", CborMapBuilder()
                                                            .add("code", CborValue::integer(-32000))
                                                            .add("message", CborValue::text("scripted failure"))
                                                            .build())
                                          .build()));
        continue;
      }
      if (fault == Fault::Null) {
        write_all(fd, envelope(id, CborValue::null()));
        continue;
      }
      {
        std::unique_lock lock(mu_);
        if (!held_.empty() && method == held_) {
          waiting_ = true;
          // wait() gives up mu_ while it sleeps, so release() and the other sessions can go on.
          // stopping_ is part of the condition because otherwise a hold() set during stop() could
          // keep this thread waiting.
          held_cv_.wait(lock, [&] { return held_ != method || stopping_.load(); });
          waiting_ = false;
        }
      }
      auto result = answer(session, request, method);
      if (fault == Fault::BadNonce && result && result->get<Bytes>() && !result->get<Bytes>()->empty()) {
        // Re-sign with a nonce of the device's own choosing.
        Bytes& sig = *result->get<Bytes>();
        const std::uint8_t sighash = sig.back();
        zkp::Bytes32 other{};
        other.fill(0x42);
        // The signature is valid for the right key and digest but ignores the entropy the host
        // contributed. Only a client that checks it against the signer's earlier commitment
        // notices.
        auto forged = zkp::anti_exfil_sign(session.last_msg, session.last_secret, other);
        sig = der_of(*forged);
        sig.push_back(sighash);
      }
      if (fault == Fault::BadNonce && result && result->get<std::string>()) {
        // A message signature (base64 of header, r and s) with a nonce of its own.
        zkp::Bytes32 other{};
        other.fill(0x42);
        auto forged = zkp::anti_exfil_sign(session.last_msg, session.last_secret, other);
        Bytes full{31};
        full.insert(full.end(), forged->begin(), forged->end());
        *result->get<std::string>() = elements::base64_encode(full);
      }
      if (is_signature_fault(fault) && result && result->get<Bytes>() && !result->get<Bytes>()->empty()) {
        Bytes& sig = *result->get<Bytes>();
        sig = forged_signature(fault, session.last_msg, session.last_secret, sig);
      }
      // For a transaction signature the byte that goes missing is the sighash type, which leaves
      // plain DER behind.
      if (fault == Fault::ShortBytes && result && result->get<Bytes>() && !result->get<Bytes>()->empty())
        result->get<Bytes>()->pop_back();
      const Bytes reply = envelope(id, result ? std::move(*result)
                                              : CborValue::null());
      Bytes out;
      if (!result) {
        // nullopt from answer() becomes an error reply. With a refusal set, it carries that
        // reason; without one it reads "unsupported method", which also covers known methods with
        // missing parameters and requests to a locked device.
        const bool refused = session.refusal.has_value();
        out = bj::cbor_encode(CborMapBuilder()
                                  .add("id", CborValue::text(id))
                                  .add("error", CborMapBuilder()
                                                    .add("code", CborValue::integer(refused ? -32602 : -32601))
                                                    .add("message", CborValue::text(refused ? *session.refusal
                                                                                            : "unsupported method: " + method))
                                                    .build())
                                  .build());
        // Cleared so that the next failed request on this connection doesn't repeat the old
        // reason.
        session.refusal.reset();
      } else {
        out = reply;
      }
      switch (fault) {
        case Fault::Split: {
          // The last piece takes the remainder: 100 bytes go out as 33, 33 and 34. The client has
          // to join the pieces before it can decode the reply.
          const std::size_t third = out.size() / 3;
          write_all(fd, Bytes(out.begin(), out.begin() + third));
          write_all(fd, Bytes(out.begin() + third, out.begin() + 2 * third));
          write_all(fd, Bytes(out.begin() + 2 * third, out.end()));
          break;
        }
        case Fault::Doubled: {
          Bytes twice = out;
          twice.insert(twice.end(), out.begin(), out.end());
          write_all(fd, twice);
          break;
        }
        case Fault::Stale: {
          // Puts a reply with the previous id in front of the real one: a request with id 7 first
          // gets false under id 6. A client that doesn't compare ids takes that as its answer.
          Bytes both = envelope(std::to_string(std::stoull(id.empty() ? "1" : id) - 1), CborValue::boolean(false));
          both.insert(both.end(), out.begin(), out.end());
          write_all(fd, both);
          break;
        }
        case Fault::Garbage:
        case Fault::Deep:
        case Fault::HugeHeader:
        case Fault::Overflow: {
          Bytes both = bad_prefix(fault);
          both.insert(both.end(), out.begin(), out.end());
          write_all(fd, both);
          break;
        }
        default: write_all(fd, out);
      }
    }
    if (closed) break;
  }
  {
    // The descriptor leaves the list before it is closed. In the other order, drop_connections()
    // could shut down an unrelated socket that had been given the same number.
    std::lock_guard lock(mu_);
    std::erase(open_fds_, fd);
  }
  ::close(fd);
}

// nullopt asks serve() for an error reply, while false is a normal result that reports failure.
// PIN failures and an unparsable transaction take the second way, missing fields the first.
std::optional<CborValue> JadePeer::answer(Session& s, const CborValue& request, const std::string& method) {
  static const CborValue kNone;
  const CborValue* pp = request.find("params");
  const CborValue& params = pp ? *pp : kNone;
  const bool mainnet = text_at(params, "network") == "liquid" || text_at(params, "network").empty();

  if (method == "get_version_info") {
    return CborMapBuilder()
        .add("JADE_VERSION", CborValue::text("1.0.27"))
        .add("JADE_STATE", CborValue::text(std::string(bj::state_text(state()))))
        .add("JADE_NETWORKS", CborValue::text("ALL"))
        .add("JADE_HAS_PIN", CborValue::boolean(state() != bj::JadeState::Uninit))
        .add("EFUSEMAC", CborValue::text("0123456789AB"))
        .build();
  }
  // The device has no network of its own. This result asks the host to make the HTTP request and
  // to pass the reply back as the parameters of the method named in on-reply.
  auto http_request = [&](std::vector<std::string> urls, CborValue data, std::string on_reply) {
    bj::CborArray u;
    for (auto& x : urls) u.push_back(CborValue::text(std::move(x)));
    return CborMapBuilder()
        .add("http_request", CborMapBuilder()
                                 .add("params", CborMapBuilder()
                                                    .add("urls", CborValue::array(std::move(u)))
                                                    .add("method", CborValue::text("POST"))
                                                    .add("accept", CborValue::text("json"))
                                                    .add("data", std::move(data))
                                                    .build())
                                 .add("on-reply", CborValue::text(std::move(on_reply)))
                                 .build())
        .build();
  };
  if (method == "auth_user") {
    if (state() == bj::JadeState::Ready) return CborValue::boolean(true);
    return http_request({options_.pin_server_url + "/start_handshake", options_.pin_server_onion + "/start_handshake"},
                        CborValue::map({}), "handshake_init");
  }
  if (method == "handshake_init") {
    const std::string ske_hex = text_at(params, "ske");
    const std::string sig_hex = text_at(params, "sig");
    const Bytes ske_b = unhex(ske_hex), sig_b = unhex(sig_hex), server_b = unhex(options_.pin_server_pubkey_hex);
    secp256k1_pubkey ske, server;
    secp256k1_ecdsa_signature sig;
    // The length is checked first because the compact parser reads 64 bytes without being told the
    // size. The signature must come from the configured PIN server key over the session key, or
    // the exchange isn't opened.
    if (sig_b.size() != 64 || !secp256k1_ec_pubkey_parse(base::secp_context(), &ske, ske_b.data(), ske_b.size()) ||
        !secp256k1_ec_pubkey_parse(base::secp_context(), &server, server_b.data(), server_b.size()) ||
        !secp256k1_ecdsa_signature_parse_compact(base::secp_context(), &sig, sig_b.data()) ||
        !kivro_pin_client::verify_handshake(server, sig, ske_b))
      return CborValue::boolean(false);
    s.exchange.emplace(kivro_pin_client::Exchange::open(ske));
    kivro_pin_client::Bytes32 pin_identifier{};
    pin_identifier.fill(0x11);
    auto sealed = kivro_pin_client::build_request(*s.exchange, options_.pin, pin_identifier);
    auto data = CborMapBuilder()
                    .add("cke", CborValue::text(elements::hex_encode(sealed.cke)))
                    .add("encrypted_data", CborValue::text(elements::hex_encode(sealed.encrypted_data)))
                    .add("hmac_encrypted_data", CborValue::text(elements::hex_encode(sealed.hmac)))
                    .add("ske", CborValue::text(elements::hex_encode(s.exchange->ske_compressed())))
                    .build();
    return http_request({options_.pin_server_url + "/get_pin"}, std::move(data), "pin");
  }
  if (method == "pin") {
    if (!s.exchange) return CborValue::boolean(false);
    const Bytes ek = unhex(text_at(params, "encrypted_key"));
    const Bytes mac_b = unhex(text_at(params, "hmac"));
    auto mac = fixed<32>(&mac_b);
    if (!mac) return CborValue::boolean(false);
    auto key = kivro_pin_client::open_reply(*s.exchange, ek, *mac);
    // Dropped as soon as it has been used, whatever comes of it. A second pin request returns
    // false until handshake_init has run again.
    s.exchange.reset();
    if (!key || key->size() != 32) return CborValue::boolean(false);
    if (options_.expected_server_key &&
        !std::equal(key->begin(), key->end(), options_.expected_server_key->begin()))
      return CborValue::boolean(false);
    // The state belongs to the peer and not to the session, so one successful PIN unlocks the
    // device for all connections.
    set_state(bj::JadeState::Ready);
    return CborValue::boolean(true);
  }
  // The methods above must work while locked, because they are the ones that report the state and
  // unlock the device. A method that needs keys belongs below this line.
  if (state() != bj::JadeState::Ready) {
    return std::nullopt;  // every other request needs an unlocked device
  }
  if (method == "get_xpub") {
    // master_ was created with the network flag fixed to true, so the root is made again for the
    // requested network. neuter() then removes the private key before the text is sent.
    auto root = elements::ExtendedKey::from_seed(unhex(options_.seed_hex), mainnet);
    auto key = root->derive_path(path_at(params));
    if (!key) return std::nullopt;
    return CborValue::text(key->neuter().to_string());
  }
  if (method == "get_master_blinding_key") {
    return CborValue::bytes(Bytes(master_blinding_key_.begin(), master_blinding_key_.end()));
  }
  if (method == "get_receive_address") {
    // The address the device derives and shows: single-signature by path and
    // variant, or the AMP account's 2-of-2 by subaccount, branch and pointer.
    const std::string network = text_at(params, "network");
    const elements::AddressParams& address_params = network == "testnet-liquid"     ? elements::kLiquidTestnetParams
                                                    : network == "localtest-liquid" ? elements::kElementsRegtestParams
                                                                                    : elements::kLiquidParams;
    auto number = [&](std::string_view key) -> std::optional<std::uint32_t> {
      const CborValue* v = params.find(key);
      if (!v || !v->get<CborValue::Integer>()) return std::nullopt;
      return static_cast<std::uint32_t>(*v->get<CborValue::Integer>());
    };
    Bytes script;
    const std::string variant = text_at(params, "variant");
    if (variant == "wpkh(k)" || variant == "sh(wpkh(k))") {
      auto key = master_.derive_path(path_at(params));
      if (!key) return std::nullopt;
      const auto& pk = key->public_key();
      const elements::ByteView pkv(pk.data(), pk.size());
      script = variant == "wpkh(k)" ? elements::p2wpkh_script(elements::hash160(pkv)) : elements::p2sh_p2wpkh_script(pkv);
    } else {
      const auto subaccount = number("subaccount"), branch = number("branch"), pointer = number("pointer");
      if (!subaccount || !branch || !pointer || !options_.amp_service_root) return std::nullopt;
      // The host sends the plain subaccount number, and the hardened bit is added here: 5 becomes
      // 5'. A branch other than 1 is turned down by amp_change_script().
      auto amp = amp_change_script({3 | elements::kHardened, *subaccount | elements::kHardened, *branch, *pointer},
                                   mainnet);
      if (!amp) return std::nullopt;
      script = std::move(*amp);
    }
    // The blinding key is derived from the script, so the script must be final by now. The same
    // script gives the same confidential address each time.
    auto blinding = elements::slip77_blinding_public_key(master_blinding_key_, script);
    if (!blinding) return std::nullopt;
    elements::BlindingPubkey bk{};
    std::copy(blinding->begin(), blinding->end(), bk.begin());
    auto address = elements::address_from_script(script, address_params, bk);
    if (!address) return std::nullopt;
    return CborValue::text(address->to_string());
  }
  if (method == "sign_liquid_tx") {
    const Bytes* txn = bytes_at(params, "txn");
    if (!txn) return std::nullopt;
    auto tx = elements::Transaction::parse(*txn);
    if (!tx) return CborValue::boolean(false);
    if (auto refused = check_outputs(*tx, params, mainnet)) {
      // The reason travels in the session, since the return value can only say that there is no
      // result. A transaction accepted earlier stays in place.
      s.refusal = std::move(*refused);
      return std::nullopt;
    }
    s.tx = std::move(*tx);
    // Starts the input count and the queue afresh, so leftovers of an abandoned signing can't be
    // matched to this transaction.
    s.next_input = 0;
    s.pending.clear();
    return CborValue::boolean(true);
  }
  if (method == "tx_input") {
    if (!s.tx) return std::nullopt;
    // Counts every input, including those the device doesn't sign, because the sighash below
    // depends on the position in the transaction. If inputs 0 and 2 are signed and 1 is skipped,
    // input 2 is still hashed as 2.
    const std::size_t index = s.next_input++;
    Session::Pending p;
    if (params.get<bj::CborMap>() && params.get<bj::CborMap>()->empty()) {
      // Empty parameters mark an input the device doesn't sign. The placeholder keeps one queue
      // entry per input, and get_signature later answers it with empty bytes.
      s.pending.push_back(p);
      return CborValue::bytes({});
    }
    auto commitment = fixed<32>(bytes_at(params, "ae_host_commitment"));
    const Bytes* script = bytes_at(params, "script");
    const Bytes* vc = bytes_at(params, "value_commitment");
    if (!commitment || !script || !vc) return std::nullopt;
    auto value = elements::ConfidentialValue::from_bytes(*vc);
    if (!value) return std::nullopt;
    const CborValue* sh = params.find("sighash");
    // Without a sighash field the type is 1, which is SIGHASH_ALL.
    p.sighash = sh && sh->get<CborValue::Integer>() ? static_cast<std::uint8_t>(*sh->get<CborValue::Integer>()) : 1;
    auto digest = elements::segwit_v0_sighash(*s.tx, index, *script, *value, p.sighash);
    if (!digest) return std::nullopt;
    auto key = master_.derive_path(path_at(params));
    if (!key) return std::nullopt;
    p.msg32 = *digest;
    p.secret = *key->secret_key();
    p.host_commitment = *commitment;
    p.signed_input = true;
    // The signer commits to its nonce here, while it knows only the hash of the host's entropy.
    // The entropy itself arrives with get_signature, too late for the device to choose another
    // nonce unnoticed.
    auto r0 = zkp::anti_exfil_signer_commit(p.msg32, p.secret, p.host_commitment);
    s.pending.push_back(p);
    return CborValue::bytes(Bytes(r0->begin(), r0->end()));
  }
  if (method == "sign_message") {
    auto commitment = fixed<32>(bytes_at(params, "ae_host_commitment"));
    auto key = master_.derive_path(path_at(params));
    if (!commitment || !key) return std::nullopt;
    const std::string message = text_at(params, "message");
    Bytes data;
    // The literal is split because a hex escape takes in every hex digit that follows, and the B
    // of Bitcoin is one. 0x18 is 24, the length of the text after it.
    const std::string prefix = "\x18" "Bitcoin Signed Message:\n";
    data.insert(data.end(), prefix.begin(), prefix.end());
    elements::write_compact_size(data, message.size());
    data.insert(data.end(), message.begin(), message.end());
    Session::Pending p;
    p.msg32 = elements::sha256d(data);
    p.secret = *key->secret_key();
    p.host_commitment = *commitment;
    p.signed_input = true;
    p.message = true;
    // Discards transaction inputs still waiting, so the next get_signature answers this message.
    s.pending.clear();
    auto r0 = zkp::anti_exfil_signer_commit(p.msg32, p.secret, p.host_commitment);
    s.pending.push_back(p);
    return CborValue::bytes(Bytes(r0->begin(), r0->end()));
  }
  if (method == "get_signature") {
    if (s.pending.empty()) return std::nullopt;
    // Entries are served first in, first out, so signatures must be fetched in the order of the
    // tx_input calls. The entry is removed before the entropy is checked, so a failed call uses it
    // up.
    Session::Pending p = s.pending.front();
    s.pending.pop_front();
    const CborValue* e = params.find("ae_host_entropy");
    if (!p.signed_input) return CborValue::bytes({});
    auto entropy = e ? fixed<32>(e->get<Bytes>()) : std::nullopt;
    // The entropy must hash to the commitment given earlier, or the host could swap it after
    // seeing the device's nonce commitment.
    if (!entropy || zkp::anti_exfil_host_commit(*entropy) != p.host_commitment) return std::nullopt;
    auto compact = zkp::anti_exfil_sign(p.msg32, p.secret, *entropy);
    s.last_msg = p.msg32;
    s.last_secret = p.secret;
    if (p.message) {
      // base64 of the recoverable form: header byte, then r and s
      secp256k1_ecdsa_recoverable_signature rs;
      std::uint8_t header = 31;
      secp256k1_pubkey pk;
      secp256k1_ec_pubkey_create(base::secp_context(), &pk, p.secret.data());
      // A signature alone fits several public keys, so each recovery id is tried until the
      // recovered key equals the signer's. Id 1 gives header 32, and the result is 65 bytes before
      // base64.
      for (int recid = 0; recid < 4; ++recid) {
        secp256k1_pubkey back;
        if (secp256k1_ecdsa_recoverable_signature_parse_compact(base::secp_context(), &rs, compact->data(), recid) &&
            secp256k1_ecdsa_recover(base::secp_context(), &back, &rs, p.msg32.data()) &&
            secp256k1_ec_pubkey_cmp(base::secp_context(), &back, &pk) == 0) {
          header = static_cast<std::uint8_t>(31 + recid);
          break;
        }
      }
      Bytes full{header};
      full.insert(full.end(), compact->begin(), compact->end());
      return CborValue::text(elements::base64_encode(full));
    }
    Bytes sig = der_of(*compact);
    sig.push_back(p.sighash);
    return CborValue::bytes(std::move(sig));
  }
  // Unknown methods end up here and get the "unsupported method" error from serve().
  return std::nullopt;
}

}  // namespace brevisto_testing::jade
