/*
 * Runs JadeMng, the PIN relay and the anti-exfil signing helpers against a JadePeer reached over
 * TCP, with time supplied by a clock the tests control. Fixture joins peer, transports, clock and
 * a record of reported statuses; PinFixture adds a local PIN server and starts the peer locked. A
 * test that needs odd device behaviour arms a fault on the peer by method name before the call,
 * then compares exact error texts or the requests that the peer recorded. SignCase builds a
 * transaction and computes its digest on the host side, so that signatures are checked against a
 * value the peer did not supply.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "base/log.h"
#include "brevisto_jade/http_request.h"
#include "brevisto_jade/jade_mng.h"
#include "brevisto_jade/signing.h"
#include "brevisto_jade/transports/tcp.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "elements/transaction.h"
#include "kivro_pin_client/crypto.h"
#include "testing/jade/jade_peer.h"
#include "zkp/anti_exfil.h"
#include "zkp/generator.h"
#include "testing/pin_server/pin_server.h"

namespace brevisto_jade {
namespace {

using brevisto_testing::jade::Fault;
using brevisto_testing::jade::JadePeer;
using brevisto_testing::jade::JadePeerOptions;

// Time that moves when the request loop sleeps, and by `per_look` each time
// the loop reads it (a device that keeps sending never lets the loop sleep).
class ManualClock final : public JadeClock {
 public:
  // Reading the time is itself a step: the clock first moves by `per_look` and returns the moved
  // time. With the default of zero, readings change nothing and time passes in sleep_for alone.
  std::chrono::steady_clock::time_point now() const override {
    return start_ + (elapsed_ = elapsed_.load() + per_look.load());
  }
  // Returns at once and just adds to the elapsed time, so a request can run into a time-out of
  // several seconds without the test waiting for it.
  void sleep_for(std::chrono::milliseconds d) override { elapsed_ = elapsed_.load() + d; }
  std::uint64_t unix_seconds() const override { return 1700000000; }
  std::atomic<std::chrono::milliseconds> per_look{std::chrono::milliseconds(0)};

 private:
  std::chrono::steady_clock::time_point start_{};
  mutable std::atomic<std::chrono::milliseconds> elapsed_{std::chrono::milliseconds(0)};
};

struct Fixture {
  // The status callback holds `this` and appends to `statuses`, so a Fixture must stay at its
  // address. Members are built in declaration order and destroyed in reverse: `statuses` exists
  // before `transports` can report to it and outlives both `transports` and `jade`.
  explicit Fixture(JadePeerOptions options = {}, std::string ca = {})
      : peer(std::move(options)),
        transports({std::make_shared<transports::TcpTransportFactory>()},
                   [this](std::optional<JadeMngStatus> s) { statuses.push_back(s); }) {
    JadeMngOptions o;
    o.clock = clock;
    o.extra_ca_file = std::move(ca);
    jade = *JadeMng::create(transports, peer.jade_id(), std::move(o));
  }
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  JadePeer peer;
  std::vector<std::optional<JadeMngStatus>> statuses;
  JadeTransports transports;
  std::shared_ptr<JadeMng> jade;
};

TEST(JadeMng, NumbersRequestsFromTheCreationSecond) {
  Fixture f;
  // The clock's fixed second is 1700000000 and the first id is one above it. Asking for the next
  // id does not use it up: the first request below still goes out as 1700000001.
  EXPECT_EQ(f.jade->next_request_id(), 1700000001u);
  ASSERT_TRUE(f.jade->get_version_info());
  ASSERT_TRUE(f.jade->get_version_info());
  auto reqs = f.peer.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(*reqs[0].find("id")->get<std::string>(), "1700000001");
  EXPECT_EQ(*reqs[1].find("id")->get<std::string>(), "1700000002");
  // A request without arguments still carries the "params" key, with a null value.
  EXPECT_TRUE(reqs[0].find("params")->is_null());
}

TEST(JadeMng, ScriptedRepliesGiveTheirResults) {
  struct Case {
    Fault fault;
    std::string error;  // empty: the request succeeds
  } cases[] = {
      {Fault::Split, ""},
      {Fault::Doubled, ""},
      {Fault::Stale, ""},  // the real reply behind a stale one in the same read is not held back
      {Fault::Error, "Jade error: scripted failure"},
      {Fault::Null, "empty resp"},
      {Fault::Silent, "timeout"},
      // bytes that can never form a value are dropped, and the reply behind them is found
      {Fault::Garbage, ""},
      {Fault::Deep, ""},
      {Fault::HugeHeader, ""},
      {Fault::Overflow, ""},
  };
  for (const auto& c : cases) {
    // A new Fixture for each case keeps ids, connection and armed faults from leaking into the
    // next one.
    Fixture f;
    f.peer.set_fault(c.fault, "get_version_info", 1);
    auto r = f.jade->get_version_info();
    if (c.error.empty()) {
      // The streamed text is evaluated just when the check fails, so error() is not called on a
      // result that holds a value.
      ASSERT_TRUE(r) << static_cast<int>(c.fault) << ": " << r.error().text();
      EXPECT_EQ(r->jade_state, JadeState::Ready);
    } else {
      ASSERT_FALSE(r) << static_cast<int>(c.fault);
      EXPECT_EQ(r.error().text(), c.error);
    }
    // the connection stays usable: a late or doubled reply is drained
    auto next = f.jade->get_version_info();
    EXPECT_TRUE(next) << static_cast<int>(c.fault) << ": " << next.error().text();
  }
}

TEST(JadeMng, SilentDeviceTimesOutAfterTheMethodsTimeOut) {
  Fixture f;
  f.peer.set_fault(Fault::Silent, "get_version_info", 1);
  const auto before = f.clock->now();
  auto r = f.jade->get_version_info();
  ASSERT_FALSE(r);
  const auto waited = f.clock->now() - before;
  // `per_look` is zero here, so the measured time is the sum of the request loop's own sleeps. It
  // must pass 5 s, and the upper bound of 5200 ms limits how far a single sleep may overshoot the
  // deadline.
  EXPECT_GT(waited, std::chrono::seconds(5));
  EXPECT_LT(waited, std::chrono::milliseconds(5200));
}

TEST(JadeMng, DeviceThatKeepsSendingCannotHoldTheRequestPastItsTimeOut) {
  Fixture f;
  // Needed for the test to end: under a flood the loop has data at each turn and does not sleep,
  // so a clock moved by sleeps alone would stand still. At 1 ms per reading, about 5000 readings
  // reach the 5 s time-out, and the bound below leaves 100 ms of slack.
  f.clock->per_look = std::chrono::milliseconds(1);
  f.peer.set_fault(Fault::Flood, "get_version_info", 1);
  const auto before = f.clock->now();
  auto r = f.jade->get_version_info();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "timeout");
  EXPECT_LT(f.clock->now() - before, std::chrono::milliseconds(5100));
}

TEST(JadeMng, ClosedPeerIsDetectedAndTheNextRequestReconnects) {
  Fixture f;
  f.peer.set_fault(Fault::Close, "get_version_info", 1);
  const auto before = f.clock->now();
  auto r = f.jade->get_version_info();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "connection closed by the Jade");
  EXPECT_LT(f.clock->now() - before, std::chrono::seconds(5));  // not a time-out
  ASSERT_TRUE(f.jade->get_version_info());
  // The first connection ended with the fault; a count of two shows that the second request opened
  // its own instead of failing on the dead one.
  EXPECT_EQ(f.peer.connections(), 2);
}

TEST(JadeMng, TransportsAndIds) {
  JadeTransports t([](auto) {});
  EXPECT_EQ(JadeMng::create(t, "foo").error().text(), "can't find transport for foo");
  EXPECT_TRUE(JadeMng::create(t, "0x10c4-0xea60-AB-12-CD"));  // a serial number with "-"
  // In turn: a host name, a missing port, an IPv6 address, text after the port, and a port above
  // 65535.
  for (const char* bad : {"localhost:30121", "127.0.0.1", "[::1]:30121", "127.0.0.1:30121x", "127.0.0.1:70000"})
    EXPECT_EQ(transports::parse_ipv4_socket_address(bad).error().text(), "invalid IPv4 socket address syntax") << bad;
  EXPECT_TRUE(transports::parse_ipv4_socket_address("127.0.0.1:30121"));
}

TEST(JadeMng, StatusGuardsShowTheOutermostStatus) {
  Fixture f;
  {
    auto outer = f.jade->status_guard(JadeMngStatus::SignTx);
    {
      auto inner = f.jade->status_guard(JadeMngStatus::AuthUser);
    }
    // Neither opening nor closing the inner guard added an entry, so a nested operation does not
    // replace what the user sees for the whole job.
    EXPECT_EQ(f.statuses, (std::vector<std::optional<JadeMngStatus>>{JadeMngStatus::SignTx}));
  }
  // The closing nullopt comes from the outer guard and says that no status is showing any more.
  EXPECT_EQ(f.statuses, (std::vector<std::optional<JadeMngStatus>>{JadeMngStatus::SignTx, std::nullopt}));
}

TEST(JadeMng, KeysComeFromTheDevice) {
  Fixture f;
  auto xpub = f.jade->get_xpub({ReqNetwork::Liquid, {elements::kHardened | 84, elements::kHardened | 1776, elements::kHardened}});
  ASSERT_TRUE(xpub);
  auto expected = f.peer.master().derive_path(std::vector<std::uint32_t>{elements::kHardened | 84, elements::kHardened | 1776, elements::kHardened});
  // neuter() drops the private half, so the device's answer is compared with the public
  // serialization of the key derived on the same path.
  EXPECT_EQ(*xpub, expected->neuter().to_string());
  auto mbk = f.jade->get_master_blinding_key();
  ASSERT_TRUE(mbk);
  const auto key = f.peer.master_blinding_key();
  EXPECT_EQ(*mbk, Bytes(key.begin(), key.end()));
}

// Captures every line admitted at debug.
class CaptureLogger final : public base::log::Logger {
 public:
  // Admitting each level here and naming Trace in max_level() keeps debug lines from being
  // filtered out before they reach write().
  bool enabled(base::log::Level, std::string_view) const override { return true; }
  void write(base::log::Level, std::string_view, std::string_view m) override {
    // write() can be called from several threads, so the vector is changed under the lock.
    std::lock_guard lock(mu);
    lines.emplace_back(m);
  }
  base::log::Level max_level() const override { return base::log::Level::Trace; }
  std::mutex mu;
  std::vector<std::string> lines;
};

TEST(JadeMng, DebugLinesMaskKeysAndEntropy) {
  CaptureLogger logger;
  // Installed before the Fixture is built, so lines logged while the connection is set up are
  // searched as well.
  auto* previous = base::log::set_logger(&logger);
  Fixture f;
  auto mbk = f.jade->get_master_blinding_key();
  ReqSignMessage msg;
  msg.message = "hello";
  // A repeated byte gives the commitment a hex form, "cdcdcdcd", that is easy to find in a log
  // line should it ever appear unmasked.
  msg.ae_host_commitment.fill(0xcd);
  (void)f.jade->sign_message(msg);
  // Must come before the first ASSERT: a failing ASSERT returns from the test, and the global
  // logger would then point to a destroyed stack object.
  base::log::set_logger(previous);
  ASSERT_TRUE(mbk);
  const std::string key_hex = elements::hex_encode(*mbk);
  bool saw_send = false;
  for (const auto& l : logger.lines) {
    EXPECT_EQ(l.find(key_hex), std::string::npos) << l;
    EXPECT_EQ(l.find("cdcdcdcd"), std::string::npos) << l;
    EXPECT_EQ(l.find("hello"), std::string::npos) << l;
    if (l.starts_with("send: ")) saw_send = true;
  }
  // Guards against an empty pass: with no "send: " line captured, the searches above would prove
  // nothing.
  EXPECT_TRUE(saw_send);
}

TEST(JadePinRelay, ValueConversionsCarryNumbersAsDoubles) {
  auto json = cbor_to_json(CborMapBuilder().add("b", CborValue::text("x")).add("a", CborValue::integer(1)).build());
  ASSERT_TRUE(json);
  // nlohmann::json keeps object keys sorted, so "a" comes first although "b" was added first. The
  // integer 1 leaves as 1.0.
  EXPECT_EQ(json->dump(), R"({"a":1.0,"b":"x"})");
  EXPECT_EQ(cbor_to_json(CborValue::float64(5.0))->dump(), "5.0");
  EXPECT_EQ(cbor_to_json(CborValue::integer(-7))->dump(), "-7.0");
  // 2^100 is 1267650600228229401496703205376, far beyond 64 bits. It becomes the nearest double
  // and prints in its shortest exact-round-trip form.
  EXPECT_EQ(cbor_to_json(CborValue::integer(CborValue::Integer(1) << 100))->dump(), "1.2676506002282294e+30");
  // Keys that are not text become "", and the later of two equal keys wins.
  EXPECT_EQ(cbor_to_json(CborValue::map({{CborValue::integer(1), CborValue::null()},
                                         {CborValue::text("k"), CborValue::boolean(true)},
                                         {CborValue::boolean(false), CborValue::text("later")}}))
                ->dump(),
            R"({"":"later","k":true})");
  EXPECT_EQ(cbor_to_json(CborValue::bytes({1})).error().text(), "unsupported CBOR value");
  // JSON has no way to write NaN, so the conversion fails instead of producing null.
  EXPECT_EQ(cbor_to_json(CborValue::float64(NAN)).error().text(), "float number conversion failed");
  // The way back is stricter: numbers the parser reads as integers are refused, while 1.5 and 2E3
  // pass because they are read as floating point. What cbor_to_json writes, such as 1.0, therefore
  // converts back.
  EXPECT_EQ(json_to_cbor(nlohmann::json::parse(R"({"n":1})")).error().text(), "unsupported number: 1");
  EXPECT_EQ(json_to_cbor(nlohmann::json::parse(R"([-3])")).error().text(), "unsupported number: -3");
  EXPECT_EQ(*json_to_cbor(nlohmann::json::parse(R"({"n":1.5})")), CborMapBuilder().add("n", CborValue::float64(1.5)).build());
  EXPECT_EQ(*json_to_cbor(nlohmann::json::parse(R"({"n":2E3})")), CborMapBuilder().add("n", CborValue::float64(2000.0)).build());
  // Text that looks like hex stays text and is not turned into a byte string.
  EXPECT_EQ(*json_to_cbor(nlohmann::json::parse(R"({"data":"00ff"})")), CborMapBuilder().add("data", CborValue::text("00ff")).build());
  // Nesting is bounded as the parser bounds it: 127 levels convert, 128 do not.
  auto nested = [](int levels) {
    nlohmann::json v = nullptr;
    // Each turn wraps the value in one more array, so nested(127) is a null inside 127 arrays.
    for (int i = 0; i < levels; ++i) v = nlohmann::json::array({std::move(v)});
    return v;
  };
  EXPECT_TRUE(json_to_cbor(nested(127)));
  EXPECT_EQ(json_to_cbor(nested(128)).error().text(), "JSON value nested too deeply");
}

struct PinFixture {
  // Sets up both sides of a PIN check. The peer is given the PIN the user types, while the server
  // key it expects is derived from the SHA-256 of the right PIN and the public key of a fixed id.
  // When the two PINs are equal the keys agree and the device unlocks; when they differ it stays
  // locked.
  explicit PinFixture(std::string typed_pin, std::string right_pin) {
    JadePeerOptions o;
    o.state = JadeState::Locked;
    o.pin_server_url = pin.url();
    o.pin_server_pubkey_hex = pin.public_key_hex();
    o.pin = std::move(typed_pin);
    kivro_pin_client::Bytes32 id{};
    id.fill(0x11);
    const auto slot = kivro_pin_client::public_key_of(id);
    const auto secret = kivro_pin_client::sha256(elements::as_bytes(right_pin));
    o.expected_server_key = pin.server_key_for(Bytes(slot.begin(), slot.end()), secret);
    f = std::make_unique<Fixture>(o, pin.ca_file());
  }
  // Declared before `f` because the peer's options need its URL, public key and CA file. It is
  // also destroyed after `f`, so the server outlives the manager that talks to it.
  brevisto_testing::pin_server::PinServer pin;
  std::unique_ptr<Fixture> f;
};

TEST(JadePinRelay, UnlocksThroughThePinServer) {
  PinFixture p("123456", "123456");
  auto r = p.f->jade->auth_user({ReqNetwork::Liquid});
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_TRUE(*r);
  EXPECT_EQ(p.f->peer.state(), JadeState::Ready);
  // One auth_user call makes three device requests: the relay passes the device's HTTP request to
  // the server and hands the answer back as the next method, first handshake_init, then pin.
  EXPECT_EQ(p.f->peer.methods(), (std::vector<std::string>{"auth_user", "handshake_init", "pin"}));
  EXPECT_EQ(p.pin.handshakes(), 1);
  ASSERT_EQ(p.pin.calls().size(), 1u);
  EXPECT_EQ(p.pin.calls()[0].operation, "get_pin");
  for (const auto& req : p.pin.requests()) {
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.header("content-type"), "application/json");
    EXPECT_EQ(req.header("accept"), "application/json");
  }
  // An unlocked device answers auth_user with a plain true, which is not an
  // HTTP request: the relay fails without reaching the PIN server (the
  // worker asks only a locked device).
  auto again = p.f->jade->auth_user({ReqNetwork::Liquid});
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().text(), "invalid type: boolean `true`, expected map");
  // Still the one handshake from the first unlock, so the failed call made no new one.
  EXPECT_EQ(p.pin.handshakes(), 1);
}

TEST(JadePinRelay, WrongPinsAndOddAnswers) {
  {
    PinFixture p("111111", "123456");
    auto r = p.f->jade->auth_user({ReqNetwork::Liquid});
    ASSERT_TRUE(r) << r.error().text();
    // A wrong PIN is an ordinary answer, not an error: the result holds a value, and that value is
    // false. Callers have to test both.
    EXPECT_FALSE(*r);
    EXPECT_EQ(p.f->peer.state(), JadeState::Locked);
  }
  {
    // An answer past the relay's bound is refused while it arrives.
    PinFixture p("123456", "123456");
    p.pin.set_reply_writer([](const brevisto_testing::pin_server::ReplyContext&) {
      // The JSON around the padding adds 10 characters, so the body is just 10 bytes over the
      // bound.
      return std::string(R"({"pad":")") + std::string(kPinRelayMaxBody, 'a') + R"("})";
    });
    auto r = p.f->jade->auth_user({ReqNetwork::Liquid});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "response body too large");
    EXPECT_EQ(p.f->peer.state(), JadeState::Locked);
  }
  {
    // An answer within the bound but nested deeply is refused before a value is built.
    PinFixture p("123456", "123456");
    p.pin.set_reply_writer([](const brevisto_testing::pin_server::ReplyContext&) {
      // 60000 bytes of brackets on a single line. Parsing stops at the 128th opening bracket,
      // hence column 128 in the error, which agrees with the limit of 127 levels.
      return std::string(30000, '[') + std::string(30000, ']');
    });
    auto r = p.f->jade->auth_user({ReqNetwork::Liquid});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "recursion limit exceeded at line 1 column 128");
    EXPECT_EQ(p.f->peer.state(), JadeState::Locked);
  }
}

// A one-input, two-output transaction spending a key of the device.
struct SignCase {
  // The last step, 3, is unhardened; the change test below alters it to 4 to name a different key.
  std::vector<std::uint32_t> path{elements::kHardened | 84, elements::kHardened | 1776, elements::kHardened, 0, 3};
  elements::Transaction tx;
  Bytes script_code;
  Bytes value_commitment;
  Bytes pubkey;
  // Covers input 0 as built by the constructor. Code that changes `tx` afterwards has to compute
  // it again.
  Bytes32 sighash{};

  explicit SignCase(const JadePeer& peer) {
    auto key = peer.master().derive_path(path);
    pubkey.assign(key->public_key().begin(), key->public_key().end());
    elements::TxIn in;
    in.prevout.txid.fill(0x77);
    tx.inputs.push_back(in);
    // A second input for which the host gives no path. It must still take its place in each
    // per-input list, and no signature is expected for it.
    elements::TxIn foreign;
    foreign.prevout.txid.fill(0x78);
    tx.inputs.push_back(foreign);
    elements::TxOut out;
    Bytes asset(33, 0x01);
    // The first byte marks an explicit, unblinded asset; the other 32 are the asset id.
    asset[0] = 0x01;
    out.asset = *elements::ConfidentialAsset::from_bytes(asset);
    out.value = elements::ConfidentialValue::from_amount(1000);
    // A witness program of version 0: two leading bytes, then 20 bytes of filler, 22 in all.
    out.script_pubkey = {0x00, 0x14};
    out.script_pubkey.resize(22, 0x33);
    tx.outputs.push_back(out);
    const auto h = elements::hash160(pubkey);
    // Segwit version 0 hashes a pay-to-public-key-hash script in place of the witness program: 3
    // opcode and length bytes, the 20-byte key hash, then 2 opcodes, 25 bytes in total.
    script_code = {0x76, 0xa9, 0x14};
    script_code.insert(script_code.end(), h.begin(), h.end());
    script_code.insert(script_code.end(), {0x88, 0xac});
    zkp::Bytes32 tag{}, abf{}, vbf{};
    tag.fill(0x05);
    abf.fill(0x06);
    vbf.fill(0x07);
    // The input's amount is confidential: 1000 is committed to under a blinded asset generator.
    // The digest covers the 33-byte commitment instead of the amount, so inputs() must send these
    // same bytes or device and host would hash different data.
    const auto gen = *zkp::generator_generate_blinded(tag, abf);
    const auto commitment = *zkp::pedersen_commit(1000, vbf, gen);
    value_commitment.assign(commitment.bytes().begin(), commitment.bytes().end());
    auto v = elements::ConfidentialValue::from_bytes(value_commitment);
    sighash = *elements::segwit_v0_sighash(tx, 0, script_code, *v, 1);
  }

  // Serializes `tx` at the time of the call, so later edits to the outputs are included.
  // `trusted_commitments` and `change` hold one entry per output, here a single empty one.
  ReqSignLiquidTx request() const {
    ReqSignLiquidTx r;
    r.txn = tx.serialize();
    r.num_inputs = 2;
    r.trusted_commitments = {std::nullopt};
    r.change = {std::nullopt};
    return r;
  }
  // One entry per transaction input, in order. The empty second entry tells the signer to skip
  // that input while keeping the indexes aligned.
  std::vector<AntiExfilInput> inputs() const {
    ReqTxInput in;
    in.path = path;
    in.script = script_code;
    in.sighash = 1;
    std::copy_n(value_commitment.begin(), 33, in.value_commitment.begin());
    return {AntiExfilInput{in, sighash, pubkey}, AntiExfilInput{std::nullopt, {}, {}}};
  }
};

// In the anti-exfil protocol the host first sends a commitment to its entropy, the device then
// commits to its nonce, and the entropy is revealed last. A device that learned the entropy
// earlier could choose its nonce to suit and leak key material through the signature.
TEST(JadeSigning, AntiExfilInItsSafeOrderWithCheckedSignatures) {
  Fixture f;
  SignCase c(f.peer);
  std::vector<Bytes32> drawn;
  // Records what is drawn, so that the commitment and the entropy seen by the peer can be traced
  // to the same value.
  auto entropy = [&] {
    Bytes32 e = random_entropy();
    drawn.push_back(e);
    return e;
  };
  auto sigs = jade_sign_liquid_tx_anti_exfil(*f.jade, c.request(), c.inputs(), entropy);
  ASSERT_TRUE(sigs) << sigs.error().text();
  ASSERT_EQ(sigs->size(), 2u);
  ASSERT_TRUE((*sigs)[0]);
  EXPECT_FALSE((*sigs)[1]);
  const Bytes& sig = *(*sigs)[0];
  // The signature ends with the sighash type, 1, which is not part of the DER encoding and is cut
  // off before verification.
  EXPECT_EQ(sig.back(), 1);
  EXPECT_TRUE(elements::verify_ecdsa(c.pubkey, c.sighash, ByteView(sig).first(sig.size() - 1)));
  // Two inputs but one draw: no entropy is spent on the input that is not signed.
  ASSERT_EQ(drawn.size(), 1u);

  // the order on the wire: every commitment before any entropy
  EXPECT_EQ(f.peer.methods(), (std::vector<std::string>{"sign_liquid_tx", "tx_input", "tx_input", "get_signature",
                                                        "get_signature"}));
  const auto reqs = f.peer.requests();
  EXPECT_EQ(reqs[1].find("params")->find("ae_host_entropy"), nullptr);
  EXPECT_EQ(*reqs[1].find("params")->find("ae_host_commitment")->get<Bytes>(),
            [&] { const auto c0 = zkp::anti_exfil_host_commit(drawn[0]); return Bytes(c0.begin(), c0.end()); }());
  // The skipped input still gets a tx_input with an empty map, and later a get_signature with null
  // entropy, so that the device sees as many steps as it was told there are inputs.
  EXPECT_TRUE(reqs[2].find("params")->get<CborMap>()->empty());
  EXPECT_EQ(*reqs[3].find("params")->find("ae_host_entropy")->get<Bytes>(), Bytes(drawn[0].begin(), drawn[0].end()));
  EXPECT_TRUE(reqs[4].find("params")->find("ae_host_entropy")->is_null());

  // fresh entropy per signature
  ASSERT_TRUE(jade_sign_liquid_tx_anti_exfil(*f.jade, c.request(), c.inputs(), entropy));
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NE(drawn[0], drawn[1]);
}

// The outputs as the device is told of them: a trusted commitment must open
// the output's commitments, a change entry must name the key that the
// output pays.
TEST(JadeSigning, TrustedCommitmentsAndChangeAreCheckedByTheDevice) {
  Fixture f;
  SignCase c(f.peer);
  zkp::Bytes32 tag{}, abf{}, vbf{};
  tag.fill(0x05);
  abf.fill(0x06);
  vbf.fill(0x07);
  const auto gen = *zkp::generator_generate_blinded(tag, abf);
  const auto commitment = *zkp::pedersen_commit(1000, vbf, gen);
  auto& out = c.tx.outputs[0];
  // Replaces the plain output with a blinded one made from the same tag and factors that `good`
  // reveals below, so the unedited case opens it exactly.
  out.asset = *elements::ConfidentialAsset::from_bytes(Bytes(gen.bytes().begin(), gen.bytes().end()));
  out.value = *elements::ConfidentialValue::from_bytes(Bytes(commitment.bytes().begin(), commitment.bytes().end()));
  // Pays the key at c.path, which makes the unedited change entry true.
  out.script_pubkey = elements::p2wpkh_script(elements::hash160(c.pubkey));
  auto v = elements::ConfidentialValue::from_bytes(c.value_commitment);
  // The digest commits to the outputs, which have just changed. With the constructor's digest,
  // correct signatures would fail the host's check.
  c.sighash = *elements::segwit_v0_sighash(c.tx, 0, c.script_code, *v, 1);

  RespGetCommitments good;
  // The id is stored in the reverse byte order of the generator tag. Here each tag byte is 0x05,
  // so this data would not reveal a missing reversal.
  std::copy(tag.rbegin(), tag.rend(), good.asset_id.begin());
  good.value = 1000;
  good.asset_generator = gen.bytes();
  good.value_commitment = commitment.bytes();
  good.blinding_key.fill(0x02);
  good.abf = abf;
  good.vbf = vbf;
  ReqChange change;
  change.variant = ReqVariant::Wpkh;
  change.path = c.path;

  struct Case {
    const char* name;
    std::function<void(RespGetCommitments&, ReqChange&)> edit;
    std::string error;  // empty: signed
  };
  const std::vector<Case> cases = {
      {"as built", [](auto&, auto&) {}, ""},
      {"value", [](auto& t, auto&) { t.value = 999; }, "Jade error: trusted commitment 0 does not open the output"},
      {"vbf", [](auto& t, auto&) { t.vbf->fill(0x08); }, "Jade error: trusted commitment 0 does not open the output"},
      {"asset", [](auto& t, auto&) { t.asset_id[0] ^= 1; }, "Jade error: trusted commitment 0 does not open the output"},
      {"change path", [](auto&, auto& ch) { ch.path.back() = 4; }, "Jade error: change output 0 is not this wallet's"},
      {"change variant", [](auto&, auto& ch) { ch.variant = ReqVariant::ShWpkh; },
       "Jade error: change output 0 is not this wallet's"},
  };
  for (const auto& k : cases) {
    auto request = c.request();
    // Edits go to copies, so each case differs from the good data in one respect. The peer is
    // shared, so a refused request must also leave it able to take the next one.
    RespGetCommitments t = good;
    ReqChange ch = change;
    k.edit(t, ch);
    request.trusted_commitments = {t};
    request.change = {ch};
    auto sigs = jade_sign_liquid_tx_anti_exfil(*f.jade, request, c.inputs());
    if (k.error.empty()) {
      EXPECT_TRUE(sigs) << k.name << ": " << sigs.error().text();
    } else {
      ASSERT_FALSE(sigs) << k.name;
      EXPECT_EQ(sigs.error().text(), k.error) << k.name;
    }
  }
}

TEST(JadeSigning, RefusesANonceThatIgnoresTheHostEntropy) {
  Fixture f;
  SignCase c(f.peer);
  // Tampers with the answer to get_signature, the step at which the device has already committed
  // to its nonce and received the entropy.
  f.peer.set_fault(Fault::BadNonce, "get_signature", 1);
  auto sigs = jade_sign_liquid_tx_anti_exfil(*f.jade, c.request(), c.inputs());
  ASSERT_FALSE(sigs);
  EXPECT_EQ(sigs.error().text(), "Jade signature failed the anti-exfil check");
}

// A transaction signature goes into a witness as the device gives it, so
// only a strict-DER, low-S signature of the input's digest by its key is taken.
TEST(JadeSigning, TakesOnlyAStrictDerSignatureOfTheInputsDigest) {
  // The two error texts separate two stages: compact and junk answers fail as encodings, while a
  // high S, another key or another digest is well formed and fails when checked.
  const struct {
    Fault fault;
    std::string error;  // empty: signed
  } cases[] = {
      {Fault::None, ""},
      {Fault::CompactSig, "Jade returned a malformed signature"},
      {Fault::HighSSig, "Jade signature failed the anti-exfil check"},
      {Fault::OtherKeySig, "Jade signature failed the anti-exfil check"},
      {Fault::OtherDigestSig, "Jade signature failed the anti-exfil check"},
      {Fault::JunkSig, "Jade returned a malformed signature"},
  };
  for (const auto& k : cases) {
    Fixture f;
    SignCase c(f.peer);
    if (k.fault != Fault::None) f.peer.set_fault(k.fault, "get_signature", 1);
    auto sigs = jade_sign_liquid_tx_anti_exfil(*f.jade, c.request(), c.inputs());
    if (k.error.empty()) {
      EXPECT_TRUE(sigs) << sigs.error().text();
      continue;
    }
    ASSERT_FALSE(sigs) << static_cast<int>(k.fault);
    EXPECT_EQ(sigs.error().text(), k.error) << static_cast<int>(k.fault);
  }
}

TEST(JadeSigning, MessageSignatureIsChecked) {
  Fixture f;
  const std::vector<std::uint32_t> path{elements::kHardened | 1, 2};
  const std::string message = "login challenge";
  Bytes data;
  // The prefix starts with its own length: 0x18 is 24, the characters up to and including the
  // newline. The literal is split because a hex escape takes in all hex digits that follow, and
  // the "B" would become part of it.
  const std::string prefix = "\x18" "Bitcoin Signed Message:\n";
  data.insert(data.end(), prefix.begin(), prefix.end());
  // One length byte is enough below 253 bytes; this message has 15. A longer one would need the
  // multi-byte length form.
  data.push_back(static_cast<std::uint8_t>(message.size()));
  data.insert(data.end(), message.begin(), message.end());
  const auto digest = elements::sha256d(data);
  auto key = f.peer.master().derive_path(path);
  ReqSignMessage req;
  req.path = path;
  req.message = message;
  auto sig = jade_sign_message_anti_exfil(*f.jade, req, digest, key->public_key());
  ASSERT_TRUE(sig) << sig.error().text();
  // One header byte followed by 64 bytes of signature, unlike the DER form used for transactions.
  EXPECT_EQ(sig->size(), 65u);
  const Bytes32 wrong{};
  // The same request with a digest that does not belong to the message must be refused, so a
  // signature is not passed on unchecked.
  EXPECT_FALSE(jade_sign_message_anti_exfil(*f.jade, req, wrong, key->public_key()));
}

}  // namespace
}  // namespace brevisto_jade
