// A Jade wallet through the C exports only: the host logs in by the Jade
// test peer's TCP id, the locked device is unlocked through the PIN-server
// relay to the PIN test peer (named by the PIN-server environment
// settings), the wallet's AMP account is registered through the device with
// the AMP backend test peer, the wallet syncs from the Electrum test peer on
// the device's watch-only keys, and a payment is signed on the device: the
// outputs' trusted commitments and change entry are checked byte for byte,
// each signature against the device's key and the broadcast transaction.
//
// Runs over the AMP test build of the library, whose one added export
// points its AMP session at the test backend.

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "brevisto.pb.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/host/host_library.h"
#include "brevisto_types/env.h"
#include "elements/bip39.h"
#include "elements/ecdsa.h"
#include "elements/encoding.h"
#include "elements/sighash.h"
#include "elements/slip77.h"
#include "elements/address.h"
#include "elements/script.h"
#include "elements/transaction.h"
#include "kivro_pin_client/crypto.h"
#include "testing/amp/amp_backend.h"
#include "testing/pin_server/pin_server.h"
#include "zkp/unblind.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/jade/locked_peer.h"
#include "testing/ws/trading_server.h"

namespace {

using namespace host_test;
using brevisto::proto::From;
using brevisto::proto::To;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;
using brevisto_jade::CborArray;
using brevisto_jade::CborValue;

constexpr std::int32_t kAppLocalTestnet = 6;
// The host's posts share one process-wide queue and are told apart by port alone, so the inbox and
// start() must be given this same number or the test waits for replies it never sees.
constexpr std::int64_t kPort = 78;

// Everything the client will connect to is built first: the peers come up, the environment
// variables name them, and only then does start() bring up the library. The set-up order matters
// because setenv must not run while another thread may be reading the environment.
TEST(HostJadeWallet, LogsInSyncsAndSignsOnTheDevice) {
  Inbox inbox(kPort);
  // Each call drains the port's queue, decodes and frees the new posts, and returns copies of
  // every message of that kind received so far. It can therefore be polled repeatedly without
  // losing earlier replies.
  const auto of = [&](From::MsgCase kind) { return inbox.of(kind); };
  const auto env = brevisto_types::Env::LocalTestnet;
  const auto& network = brevisto_types::env_network(env);
  const std::string policy_hex = network.policy_asset.to_hex();
  const auto wallet = chain_fixture_json("wallet.json");
  brevisto_testing::pin_server::PinServer pin;
  // The device holds the same mnemonic as the chain fixture's wallet, which lets the test later
  // derive the blinding keys itself from that mnemonic.
  auto options = brevisto_testing::jade::locked_peer_options(wallet["mnemonic"].get<std::string>(), pin);
  ASSERT_TRUE(options);
  brevisto_testing::amp::AmpBackend backend(true, brevisto_amp::AmpNetwork::LiquidTestnet);
  ASSERT_TRUE(backend.point_library_here(BREVISTO_CLIENT_LIBRARY));
  // Device and backend must agree on these two values, and they have to be in the options before
  // the peer is built from them.
  options->amp_service_root = backend.profile().service_root;
  options->amp_gait_path_key = backend.profile().gait_path_key;
  brevisto_testing::jade::JadePeer jade(*options);
  ASSERT_EQ(::setenv("BREVISTO_PIN_SERVER_URL", pin.url().c_str(), 1), 0);
  ASSERT_EQ(::setenv("BREVISTO_PIN_SERVER_PUBLIC_KEY", pin.public_key_hex().c_str(), 1), 0);
  ASSERT_EQ(::setenv("BREVISTO_PIN_SERVER_CA_FILE", pin.ca_file().c_str(), 1), 0);

  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  // The chain is moved into the server, so it must not be used again here.
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(policy_hex, std::string(64, '5'));
  brevisto_testing::electrum::Socks5Relay relay;
  const auto& server = brevisto_types::env_data(env);
  // The relay maps the environment's real host and port to the local trading peer, so the library
  // can go on asking for its usual server name.
  relay.route(fmt::format("{}:{}", brevisto_types::env_host(env), server.port), peer.port());
  ASSERT_EQ(::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port()).c_str(), 1), 0);

  // start() installs the recording post function before it starts the client, so the first reply
  // already has somewhere to land.
  const std::uint64_t client = start(kAppLocalTestnet, kPort);
  ASSERT_NE(client, 0u);
  // Queued ahead of the login, so that the wallet session the login opens already has the loopback
  // Electrum peer as its server.
  use_electrum(client, electrum.port());
  To login;
  login.mutable_login()->set_jade_id(jade.jade_id());
  send(client, login);
  ASSERT_TRUE(eventually([&] { return !of(From::kLogin).empty(); }));
  const From logged_in = of(From::kLogin).back();
  ASSERT_TRUE(logged_in.login().has_success()) << logged_in.login().error_msg();
  EXPECT_EQ(jade.state(), brevisto_jade::JadeState::Ready);
  // Exactly one call is expected for the whole unlock; a second round trip to the PIN server would
  // fail here. The count is asserted first because the next check indexes the list.
  ASSERT_EQ(pin.calls().size(), 1u);
  EXPECT_EQ(pin.calls()[0].operation, "get_pin");
  // The device registers the AMP account beside the login; its AMP ID
  // reaches the host.
  ASSERT_TRUE(eventually([&] { return !of(From::kRegisterAmp).empty(); }));
  EXPECT_TRUE(backend.registered());
  EXPECT_TRUE(of(From::kRegisterAmp)[0].register_amp().amp_id().starts_with("GA"));

  // The funder works from the descriptor that the login reply returned, so the payment goes to a
  // script derived from the device's own keys.
  brevisto_testing::electrum::ChainBuilder funder(logged_in.login().success().native_segwit_descriptor(),
                                                  network.policy_asset.bytes, 7);
  const auto funding = funder.receive(0, 0, {{network.policy_asset.bytes, 100'000, true}});
  ASSERT_TRUE(electrum.push_transaction(funding.serialize()));
  electrum.mine();
  // The payment cannot be spent before the wallet has seen it. Earlier updates may be empty or
  // show other amounts, so all updates so far are searched for exactly 100'000 of the policy
  // asset.
  ASSERT_TRUE(eventually([&] {
    for (const auto& update : of(From::kBalanceUpdate))
      for (const auto& b : update.balance_update().balances())
        if (b.asset_id() == policy_hex && b.amount() == 100'000) return true;
    return false;
  }));

  To create;
  auto* to = create.mutable_create_tx()->add_addressees();
  to->set_address(
      "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39");
  // Less than the 100'000 received, so the transaction needs a change output of 70'000 less the
  // fee, which the loop below opens.
  to->set_amount(30'000);
  to->set_asset_id(policy_hex);
  send(client, create);
  ASSERT_TRUE(eventually([&] { return !of(From::kCreateTxResult).empty(); }));
  // Copied by value, because the list that of() returns is a temporary and a reference into it
  // would dangle after this statement.
  const auto created = of(From::kCreateTxResult)[0].create_tx_result();
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  To send_tx;
  send_tx.mutable_send_tx()->set_id(created.created_tx().id());
  send(client, send_tx);
  ASSERT_TRUE(eventually([&] { return electrum.broadcasts().size() == 1; }));

  const auto tx = elements::Transaction::parse(electrum.broadcasts()[0]);
  ASSERT_TRUE(tx);
  // A segwit txid does not cover the witness, so the id reported before the send must still match
  // once the signatures are in.
  EXPECT_EQ(elements::hex_encode_reversed(tx->txid()), created.created_tx().id());
  // The device logs every request it was sent. Signing comes before the broadcast waited for
  // above, so the log already holds the complete signing exchange: one tx_input for each input and
  // a single sign_liquid_tx.
  std::vector<CborValue> inputs;
  std::vector<CborValue> sign_requests;
  for (const auto& r : jade.requests()) {
    if (*r.find("method")->get<std::string>() == "tx_input") inputs.push_back(*r.find("params"));
    if (*r.find("method")->get<std::string>() == "sign_liquid_tx") sign_requests.push_back(*r.find("params"));
  }

  // What the device was told of the outputs: the recipient's and the
  // change's trusted commitments, the change entry with its key path, and
  // nothing for the explicit fee.
  ASSERT_EQ(sign_requests.size(), 1u);
  const auto& commitments = *sign_requests[0].find("trusted_commitments")->get<CborArray>();
  const auto& change = *sign_requests[0].find("change")->get<CborArray>();
  // Both arrays run parallel to the transaction's outputs, with null where an output has no entry.
  // The loop relies on these sizes when it indexes them by output number.
  ASSERT_EQ(commitments.size(), tx->outputs.size());
  ASSERT_EQ(change.size(), tx->outputs.size());
  const auto recipient = elements::parse_address(to->address(), network.address_params);
  ASSERT_TRUE(recipient);
  const auto seed = elements::bip39::mnemonic_to_seed(wallet["mnemonic"].get<std::string>(), "");
  ASSERT_TRUE(seed);
  // Derived from the mnemonic and not taken from any reply, so the change can be opened
  // independently of what the library told the device.
  const auto master_blinding = elements::slip77_master_blinding_key(*seed);
  int change_outputs = 0;
  for (std::size_t i = 0; i < tx->outputs.size(); ++i) {
    const auto& out = tx->outputs[i];
    // Elements marks the fee output by its empty script. This case has to come first, since any
    // output that is neither the fee nor the recipient's is treated as change below.
    if (out.script_pubkey.empty()) {
      EXPECT_TRUE(commitments[i].is_null());
      EXPECT_TRUE(change[i].is_null());
      continue;
    }
    ASSERT_FALSE(commitments[i].is_null()) << i;
    // The test has no private blinding key for the recipient, so it cannot open this output. It
    // compares the public parts with the address and the broadcast output, and the stated value
    // with the 30'000 requested.
    if (out.script_pubkey == recipient->script_pubkey()) {
      EXPECT_TRUE(change[i].is_null());
      EXPECT_EQ(*commitments[i].find("blinding_key")->get<elements::Bytes>(),
                elements::Bytes(recipient->blinding_pubkey->begin(), recipient->blinding_pubkey->end()));
      EXPECT_EQ(*commitments[i].find("asset_generator")->get<elements::Bytes>(), out.asset.bytes());
      EXPECT_EQ(*commitments[i].find("value_commitment")->get<elements::Bytes>(), out.value.bytes());
      EXPECT_TRUE(*commitments[i].find("value")->get<CborValue::Integer>() == 30000);
      continue;
    }
    // The change: opened with the wallet's own blinding key, the device's
    // entry must be exactly these bytes.
    ++change_outputs;
    const auto key = elements::slip77_blinding_private_key(master_blinding, out.script_pubkey);
    // Rewinding the range proof with the wallet's key yields the asset, the value and both
    // blinding factors, which are the secrets the device's entry has to state.
    const auto opened = zkp::unblind_output(key, out.nonce.bytes(), out.script_pubkey, out.asset.bytes(),
                                            out.value.bytes(), out.witness.range_proof);
    ASSERT_TRUE(opened);
    const auto blinding_pub = elements::slip77_blinding_public_key(master_blinding, out.script_pubkey);
    ASSERT_TRUE(blinding_pub);
    // The opened asset id is in internal byte order, while the device takes it in the order in
    // which it is written as hex, which is the reverse: bytes 01 02 ... ff are sent as ff ... 02
    // 01.
    elements::Bytes asset_text_order(opened->asset.rbegin(), opened->asset.rend());
    const CborValue expected = brevisto_jade::CborMapBuilder()
                                   .add("asset_id", CborValue::bytes(asset_text_order))
                                   .add("value", CborValue::integer(opened->value))
                                   .add("asset_generator", CborValue::bytes(out.asset.bytes()))
                                   .add("value_commitment", CborValue::bytes(out.value.bytes()))
                                   .add("blinding_key", CborValue::bytes(elements::Bytes(blinding_pub->begin(), blinding_pub->end())))
                                   .add("abf", CborValue::bytes(elements::Bytes(opened->abf.begin(), opened->abf.end())))
                                   .add("vbf", CborValue::bytes(elements::Bytes(opened->vbf.begin(), opened->vbf.end())))
                                   .build();
    // Comparing the encodings makes extra fields and wrong value types fail too, and hex keeps a
    // mismatch readable.
    EXPECT_EQ(elements::hex_encode(brevisto_jade::cbor_encode(commitments[i])),
              elements::hex_encode(brevisto_jade::cbor_encode(expected)));
    ASSERT_FALSE(change[i].is_null());
    std::vector<std::uint32_t> path;
    for (const auto& p : *change[i].find("path")->get<CborArray>())
      path.push_back(static_cast<std::uint32_t>(*p.get<CborValue::Integer>()));
    // Purpose, coin, account, chain and index; the length must be known before the chain is read
    // at position 3.
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[3], 1u);  // the internal chain
    const auto change_key = jade.master().derive_path(path);
    ASSERT_TRUE(change_key);
    // The path is copied from the entry under test, so this comparison proves nothing about it.
    // The script check that follows does: the key at that path must hash to the output's script.
    const CborValue expected_change =
        brevisto_jade::CborMapBuilder()
            .add("variant", CborValue::text("wpkh(k)"))
            .add("path", *change[i].find("path"))
            .add("is_change", CborValue::boolean(true))
            .build();
    EXPECT_EQ(brevisto_jade::cbor_encode(change[i]), brevisto_jade::cbor_encode(expected_change));
    EXPECT_EQ(out.script_pubkey, elements::p2wpkh_script(elements::hash160(change_key->public_key())));
  }
  // Without this count a transaction with no change output would pass the loop with the change
  // checks never run.
  EXPECT_EQ(change_outputs, 1);
  ASSERT_EQ(inputs.size(), tx->inputs.size());
  for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
    std::vector<std::uint32_t> path;
    for (const auto& p : *inputs[i].find("path")->get<CborArray>())
      path.push_back(static_cast<std::uint32_t>(*p.get<CborValue::Integer>()));
    // The key comes from the device's master key and the path it was given, not from the public
    // key in the witness, so a signature made with another key fails.
    const auto key = jade.master().derive_path(path);
    ASSERT_TRUE(key);
    const auto& witness = tx->inputs[i].witness.script_witness;
    // A P2WPKH witness is the signature followed by the public key.
    ASSERT_EQ(witness.size(), 2u);
    const auto value = elements::ConfidentialValue::from_bytes(*inputs[i].find("value_commitment")->get<elements::Bytes>());
    // A segwit v0 digest commits to the spent output's value, which in Elements is its commitment.
    // The digest is rebuilt from the broadcast transaction together with the script and commitment
    // sent to the device for this input.
    const auto digest = elements::segwit_v0_sighash(*tx, i, *inputs[i].find("script")->get<elements::Bytes>(), *value,
                                                    elements::kSighashAll);
    ASSERT_TRUE(digest);
    // The signature in the witness ends with one sighash type byte that is not part of the DER
    // encoding, so a 72-byte item is verified as its first 71 bytes.
    EXPECT_TRUE(elements::verify_ecdsa(elements::Bytes(key->public_key().begin(), key->public_key().end()), *digest,
                                       elements::ByteView(witness[0]).first(witness[0].size() - 1)));
  }
  // The reply to the host travels separately from the broadcast, so seeing the transaction at the
  // Electrum peer does not mean the result has arrived.
  ASSERT_TRUE(eventually([&] { return !of(From::kSendResult).empty(); }));
  EXPECT_TRUE(of(From::kSendResult)[0].send_result().has_tx_item()) << of(From::kSendResult)[0].send_result().error_msg();
}

}  // namespace
