// An AMP account through the C exports: the host logs in with a recovery
// phrase, the library's AMP session logs in to the AMP backend test peer
// (wss, through the SOCKS5 relay of SOCKS_SERVER) beside the
// single-signature account on the Electrum peer; the host sees both
// accounts' balances, coins and transactions, receives to an AMP address,
// and pays from the AMP account. The broadcast transaction carries the
// user's and the backend's signatures on the AMP input and valid proofs.
//
// This program loads the AMP test build of the library, which adds one
// export that points its AMP session at the test peer's profile; every
// other step goes through the release exports.

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "brevisto.pb.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/host/child_process.h"
#include "brevisto_client/tests/host/host_library.h"
#include "brevisto_types/env.h"
#include "proto/codec.h"
#include "elements/address.h"
#include "elements/ecdsa.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "elements/transaction.h"
#include "testing/amp/amp_backend.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/ws/trading_server.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace {

using namespace host_test;
using brevisto::proto::From;
using brevisto::proto::To;
using nlohmann::json;
using brevisto_client::worker::testing::balances_of;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;
using brevisto_client::worker::testing::fixture_balances;
using brevisto_testing::amp::AmpBackend;
using brevisto_testing::amp::BackendTx;
using brevisto_testing::amp::BackendUtxo;
namespace wamp = brevisto_amp::wamp;

constexpr std::int32_t kAppLocalTestnet = 6;
constexpr std::int64_t kPort = 79;
constexpr const char* kDestination =
    "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39";

// The last balance update of one account.
std::map<std::string, std::int64_t> balances(Inbox& inbox, brevisto::proto::Account account) {
  auto list = inbox.of(From::kBalanceUpdate);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->balance_update().account() == account) return balances_of(*it);
  return {};
}

zkp::Commitment value_commitment(const elements::ConfidentialValue& v, const elements::ConfidentialAsset& a) {
  if (v.is_explicit()) return *zkp::pedersen_commit(*v.amount(), {}, *zkp::generator_generate(*a.id()));
  return *zkp::Commitment::parse(v.bytes());
}

zkp::Generator asset_generator(const elements::ConfidentialAsset& a) {
  if (a.is_explicit()) return *zkp::generator_generate(*a.id());
  return *zkp::Generator::parse(a.bytes());
}

// Checks a finished transaction against the outputs it spends, knowing
// nothing of how it was made: the amounts balance, every range and
// surjection proof verifies, a P2WPKH input carries a valid signature of its
// key, and a 2-of-2 input pays the script it spends with both signatures:
// the backend's (its key is `service_key_of(input)`) and the user's.
template <class ServiceKey>
void expect_complete(const elements::Transaction& tx, const std::vector<elements::TxOut>& spent,
                     ServiceKey service_key_of) {
  ASSERT_EQ(spent.size(), tx.inputs.size());
  std::vector<zkp::Commitment> ins, outs;
  std::vector<zkp::Generator> in_gens;
  for (const auto& s : spent) {
    ins.push_back(value_commitment(s.value, s.asset));
    in_gens.push_back(asset_generator(s.asset));
  }
  for (const auto& o : tx.outputs) {
    outs.push_back(value_commitment(o.value, o.asset));
    if (!o.value.is_commitment()) continue;
    const auto gen = asset_generator(o.asset);
    EXPECT_TRUE(zkp::rangeproof_verify(o.witness.range_proof, outs.back(), o.script_pubkey, gen));
    auto proof = zkp::SurjectionProof::parse(o.witness.surjection_proof);
    ASSERT_TRUE(proof);
    EXPECT_TRUE(zkp::surjectionproof_verify(*proof, in_gens, gen));
  }
  EXPECT_TRUE(zkp::pedersen_verify_tally(ins, outs));
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& w = tx.inputs[i].witness.script_witness;
    auto valid = [&](const elements::Bytes& script_code, elements::ByteView key, const elements::Bytes& sig) {
      auto hash = elements::segwit_v0_sighash(tx, i, script_code, spent[i].value, elements::kSighashAll);
      return hash && !sig.empty() && sig.back() == elements::kSighashAll &&
             elements::verify_ecdsa(key, *hash, elements::ByteView(sig).first(sig.size() - 1));
    };
    if (w.size() == 2) {
      EXPECT_EQ(spent[i].script_pubkey, elements::p2wpkh_script(elements::hash160(w[1]))) << "input " << i;
      EXPECT_TRUE(valid(elements::p2pkh_script(elements::hash160(w[1])), w[1], w[0])) << "input " << i;
      continue;
    }
    // OP_0 <backend sig> <user sig> <OP_2 <backend key> <user key> OP_2 OP_CHECKMULTISIG>
    ASSERT_EQ(w.size(), 4u) << "input " << i;
    const auto& script = w[3];
    ASSERT_EQ(script.size(), 71u);
    EXPECT_EQ(elements::p2sh_p2wsh_script(script), spent[i].script_pubkey) << "input " << i;
    EXPECT_TRUE(w[0].empty());
    const auto backend_key = elements::ByteView(script).subspan(2, 33);
    EXPECT_EQ(elements::Bytes(backend_key.begin(), backend_key.end()), service_key_of(i)) << "input " << i;
    EXPECT_TRUE(valid(script, backend_key, w[1])) << "backend signature, input " << i;
    EXPECT_TRUE(valid(script, elements::ByteView(script).subspan(36, 33), w[2])) << "user signature, input " << i;
    EXPECT_EQ(tx.inputs[i].script_sig,
              elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(script))).take());
  }
}

TEST(HostAmp, AmpAccountBesideTheSingleSignatureAccountReceivesAndSends) {
  const auto env = brevisto_types::Env::LocalTestnet;
  const auto& network = brevisto_types::env_network(env);
  const std::string policy_hex = network.policy_asset.to_hex();
  const json wallet = chain_fixture_json("wallet.json");
  const std::string mnemonic = wallet["mnemonic"].get<std::string>();

  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(policy_hex, std::string(64, '5'));
  brevisto_testing::electrum::Socks5Relay relay;
  const auto& server = brevisto_types::env_data(env);
  relay.route(fmt::format("{}:{}", brevisto_types::env_host(env), server.port), peer.port());
  AmpBackend backend(true, brevisto_amp::AmpNetwork::LiquidTestnet);
  ASSERT_TRUE(backend.point_library_here(BREVISTO_CLIENT_LIBRARY));

  ASSERT_EQ(::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port()).c_str(), 1), 0);
  const std::uint64_t client = start(kAppLocalTestnet, kPort);
  ASSERT_NE(client, 0u);
  Inbox inbox(kPort);
  use_electrum(client, electrum.port());
  To login;
  login.mutable_login()->set_mnemonic(mnemonic);
  send(client, login);

  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kLogin).empty(); }));
  const From logged_in = inbox.of(From::kLogin).back();
  ASSERT_TRUE(logged_in.login().has_success()) << logged_in.login().error_msg();
  // The AMP session registered the wallet and created its AMP subaccount;
  // the AMP ID reaches the app.
  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kRegisterAmp).empty(); }));
  EXPECT_TRUE(inbox.of(From::kRegisterAmp)[0].register_amp().amp_id().starts_with("GA"));
  EXPECT_TRUE(backend.registered());
  // The AMP account went through the proxy: the relay saw the backend's address.
  const std::string backend_target = fmt::format("127.0.0.1:{}", backend.server().port());
  EXPECT_TRUE(eventually([&] {
    auto r = relay.requests();
    return std::find(r.begin(), r.end(), backend_target) != r.end();
  }));

  // The single-signature account: the fixture's coins plus L-BTC for the fee.
  brevisto_testing::electrum::ChainBuilder funder(logged_in.login().success().native_segwit_descriptor(),
                                                  network.policy_asset.bytes, 11);
  const auto funding = funder.receive(0, 0, {{network.policy_asset.bytes, 100'000, true}});
  ASSERT_TRUE(electrum.push_transaction(funding.serialize()));
  electrum.mine();
  auto want_reg = fixture_balances(wallet);
  want_reg[policy_hex] = 100'000;
  ASSERT_TRUE(eventually([&] { return balances(inbox, brevisto::proto::REG) == want_reg; }));

  // Receive to an AMP address.
  To recv;
  recv.set_get_recv_address(brevisto::proto::AMP_);
  send(client, recv);
  ASSERT_TRUE(eventually([&] {
    return inbox.find(From::kRecvAddress, [](const From& m) {
      return m.recv_address().account() == brevisto::proto::AMP_;
    }).has_value();
  }));
  const std::string amp_address = inbox.find(From::kRecvAddress, [](const From& m) {
    return m.recv_address().account() == brevisto::proto::AMP_;
  })->recv_address().addr().addr();
  auto parsed = elements::parse_address(amp_address, network.address_params);
  ASSERT_TRUE(parsed) << amp_address;
  EXPECT_TRUE(parsed->is_confidential());
  EXPECT_EQ(parsed->kind, elements::AddressKind::P2sh);

  elements::Hash256 asset{};
  asset.fill(0x5a);
  const std::string asset_hex = elements::hex_encode_reversed(asset);
  BackendUtxo coin{{}, 0, backend.issued_addresses(), 101, {}};
  coin.txid.fill(0x42);
  coin.output.asset = elements::ConfidentialAsset::from_id(asset);
  coin.output.value = elements::ConfidentialValue::from_amount(700);
  coin.output.script_pubkey = parsed->script_pubkey();
  const std::string coin_txid = elements::hex_encode_reversed(coin.txid);
  wamp::Value ep{{"is_output", true}, {"is_relevant", true}, {"pt_idx", 0}, {"is_spent", false},
                 {"script_type", 14}, {"subtype", 0}, {"pointer", coin.pointer}, {"subaccount", 1},
                 {"asset_tag", "01" + elements::hex_encode(asset)}, {"commitment", "0100000000000002bc"},
                 {"script", elements::hex_encode(coin.output.script_pubkey)}};
  backend.add_transaction(BackendTx{1'000'000, 101,
                                    wamp::Value{{"eps", wamp::Value::array({ep})}, {"block_height", 101},
                                                {"created_at_ts", 1'000'000}, {"txhash", coin_txid},
                                                {"transaction_vsize", 150}, {"fee", 30}, {"rbf_optin", false}}});
  backend.set_block_height(101, false);
  backend.add_utxo(coin);

  // Both accounts side by side: balances, coins and transactions.
  ASSERT_TRUE(eventually([&] { return balances(inbox, brevisto::proto::AMP_)[asset_hex] == 700; }));
  EXPECT_EQ(balances(inbox, brevisto::proto::REG), want_reg);
  ASSERT_TRUE(eventually([&] {
    return inbox.find(From::kUpdatedTxs, [&](const From& m) {
      for (const auto& item : m.updated_txs().items()) {
        if (item.id() != coin_txid) continue;
        for (const auto& b : item.tx().balances())
          if (b.asset_id() == asset_hex && b.amount() == 700) return true;
      }
      return false;
    }).has_value();
  }));
  To utxos;
  utxos.set_load_utxos(brevisto::proto::AMP_);
  send(client, utxos);
  utxos.set_load_utxos(brevisto::proto::REG);
  send(client, utxos);
  ASSERT_TRUE(eventually([&] { return inbox.of(From::kLoadUtxos).size() == 2; }));
  for (const auto& m : inbox.of(From::kLoadUtxos)) {
    const auto& list = m.load_utxos();
    ASSERT_FALSE(list.has_error_msg()) << list.error_msg();
    if (list.account() == brevisto::proto::AMP_) {
      ASSERT_EQ(list.utxos_size(), 1);
      EXPECT_EQ(list.utxos(0).txid(), coin_txid);
      EXPECT_EQ(list.utxos(0).amount(), 700);
    } else {
      EXPECT_TRUE(std::any_of(list.utxos().begin(), list.utxos().end(), [&](const auto& u) {
        return u.txid() == elements::hex_encode_reversed(funding.txid());
      }));
    }
  }

  // Pay 300 of the asset from the AMP account; the fee comes from L-BTC.
  To create;
  auto* to = create.mutable_create_tx()->add_addressees();
  to->set_address(kDestination);
  to->set_amount(300);
  to->set_asset_id(asset_hex);
  send(client, create);
  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kCreateTxResult).empty(); }));
  const auto created = inbox.of(From::kCreateTxResult)[0].create_tx_result();
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  To send_tx;
  send_tx.mutable_send_tx()->set_id(created.created_tx().id());
  send(client, send_tx);
  ASSERT_TRUE(eventually([&] { return !electrum.broadcasts().empty() || !inbox.of(From::kSendResult).empty(); }));
  ASSERT_EQ(electrum.broadcasts().size(), 1u)
      << (inbox.of(From::kSendResult).empty() ? "" : inbox.of(From::kSendResult)[0].send_result().error_msg());
  auto tx = elements::Transaction::parse(electrum.broadcasts()[0]);
  ASSERT_TRUE(tx);
  EXPECT_EQ(elements::hex_encode_reversed(tx->txid()), created.created_tx().id());
  ASSERT_EQ(backend.count("com.greenaddress.vault.sign_raw_tx"), 1u);

  // What each input spends, from the chain and the backend's coin.
  std::vector<elements::TxOut> spent;
  std::map<std::size_t, elements::Bytes> service_keys;
  bool amp_input = false;
  for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
    const auto& prevout = tx->inputs[i].prevout;
    if (prevout.txid == coin.txid && prevout.index == coin.vout) {
      spent.push_back(coin.output);
      auto key = backend.service_xpub().derive(coin.pointer);
      ASSERT_TRUE(key);
      service_keys[i] = elements::Bytes(key->public_key().begin(), key->public_key().end());
      amp_input = true;
      continue;
    }
    ASSERT_EQ(prevout.txid, funding.txid()) << "input " << i;
    spent.push_back(funding.outputs.at(prevout.index));
  }
  EXPECT_TRUE(amp_input);
  expect_complete(*tx, spent, [&](std::size_t i) { return service_keys[i]; });
  const auto destination = elements::parse_address(kDestination, network.address_params);
  ASSERT_TRUE(destination);
  EXPECT_TRUE(std::any_of(tx->outputs.begin(), tx->outputs.end(), [&](const elements::TxOut& out) {
    return out.script_pubkey == destination->script_pubkey();
  }));

  To logout;
  logout.mutable_logout();
  send(client, logout);
  lib().process_background("{}");
}


// ---- mutated requests while AMP connections wait ------------------------

constexpr const char* kSoakChildVariable = "BREVISTO_AMP_SOAK_CHILD";
// How long a connect step may take in the soak: its timer comes due, on the
// machine's clock, after the stop that ended its runtime.
constexpr auto kSoakStep = std::chrono::milliseconds(2500);

// The backend's behaviour in one pass of the soak.
enum class SoakPass {
  RegistrationHeld,  // every registration waits for its answer
  TransportHeld,     // every connection waits at the transport
  SessionHeld,       // the wallet registers; its session's reconnect is then held
};

// One process of the soak: passes of mutated requests (every one that still
// decodes; none that names a host, a PIN or a proxy of its own) mixed with
// logins, logouts and proxy changes while the AMP backend holds the AMP
// connections; after each pass the stopped connections' timers come due
// and the worker still answers.
TEST(HostAmpSoakChild, MutatedRequestsWhileAmpConnectionsWait) {
  const char* child = std::getenv(kSoakChildVariable);
  if (child == nullptr) GTEST_SKIP() << "run by HostAmpSoak as its child";
  const int index = std::atoi(child);
  const std::string mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  brevisto_testing::electrum::Socks5Relay relay;
  AmpBackend backend(false, brevisto_amp::AmpNetwork::LiquidTestnet);
  backend.set_connect_timeout(kSoakStep);
  ASSERT_TRUE(backend.point_library_here(BREVISTO_CLIENT_LIBRARY));
  const std::int64_t port = 600 + index;
  // A work directory of each process's own.
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "client_host" / fmt::format("amp_soak_{}", index);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  lib().init_post_function(&record_post);
  const std::uint64_t client = lib().client_start(kAppLocalTestnet, dir.c_str(), "1.9.2+5033", port);
  ASSERT_NE(client, 0u);
  Inbox inbox(port);
  use_electrum(client, electrum.port());

  To login, logout, proxy_on, proxy_off;
  login.mutable_login()->set_mnemonic(mnemonic);
  logout.mutable_logout();
  proxy_on.mutable_proxy_settings()->mutable_proxy()->set_host("127.0.0.1");
  proxy_on.mutable_proxy_settings()->mutable_proxy()->set_port(relay.port());
  proxy_off.mutable_proxy_settings();
  std::vector<std::string> seeds;
  auto seed = [&](auto fill) {
    To to;
    fill(to);
    seeds.push_back(to.SerializePartialAsString());
  };
  seed([](To& to) { to.mutable_blinded_values()->set_txid(std::string(64, 'b')); });
  seed([](To& to) { to.mutable_show_transaction()->set_txid(std::string(64, 'c')); });
  seed([](To& to) { to.set_load_utxos(brevisto::proto::AMP_); });
  seed([](To& to) { to.set_load_addresses(brevisto::proto::AMP_); });
  seed([](To& to) { to.set_get_recv_address(brevisto::proto::AMP_); });
  seed([](To& to) { to.mutable_load_transactions(); });
  seed([](To& to) { to.mutable_app_state()->set_active(true); });
  seed([](To& to) { to.mutable_create_tx(); });
  seed([](To& to) { to.mutable_logout(); });
  const std::set<int> outside = {To::kLogin, To::kEncryptPin, To::kDecryptPin, To::kProxySettings,
                                 To::kNetworkSettings};
  const auto* oneof = To::descriptor()->FindOneofByName("msg");
  std::mt19937 rng(20261231u + static_cast<unsigned>(index));
  std::size_t markers = 0;
  auto still_answers = [&] {
    To marker;
    marker.mutable_blinded_values()->set_txid(std::string(64, '9'));
    send(client, marker);
    ++markers;
    return eventually([&] {
      std::size_t seen = 0;
      for (const auto& m : inbox.of(From::kBlindedValues)) seen += m.blinded_values().txid() == std::string(64, '9');
      return seen == markers;
    });
  };
  const std::string register_call = "com.greenaddress.login.register";
  using brevisto_testing::amp::Fault;
  for (SoakPass pass : {SoakPass::RegistrationHeld, SoakPass::TransportHeld, SoakPass::SessionHeld}) {
    SCOPED_TRACE(static_cast<int>(pass));
    backend.server().set_accept_mode(pass == SoakPass::TransportHeld ? brevisto_testing::ws::AcceptMode::HoldTcp
                                                                     : brevisto_testing::ws::AcceptMode::Accept);
    backend.fail_always(register_call, pass == SoakPass::RegistrationHeld ? Fault::Stall : Fault::None);
    send(client, login);
    if (pass == SoakPass::SessionHeld) {
      ASSERT_TRUE(eventually([&] { return !inbox.of(From::kRegisterAmp).empty(); }));
      ASSERT_TRUE(backend.wait_calls("com.greenaddress.txs.get_all_unspent_outputs", 1));
      backend.server().set_accept_mode(brevisto_testing::ws::AcceptMode::HoldTcp);
      backend.server().drop();
    }
    int sent = 0;
    for (int i = 0; i < 100000 && sent < 200; ++i) {
      if (sent % 50 == 25) {
        // A stop of whatever waits on the backend now, and a new start.
        const To* turns[] = {&proxy_on, &proxy_off, &logout, &login};
        send(client, *turns[rng() % 4]);
      }
      if (!send_mutated(client, seeds, rng, *oneof, outside)) continue;
      ++sent;
      if (sent % 50 == 0) (void)inbox.all();
    }
    // A last stop, then the stopped connections' timers come due.
    send(client, logout);
    ASSERT_TRUE(still_answers());
    const auto until = std::chrono::steady_clock::now() + kSoakStep + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
      ASSERT_TRUE(still_answers());
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  }
  send(client, proxy_off);
  ASSERT_TRUE(still_answers());
}

// The soak, several processes side by side: each ends its passes and exits
// without a report of the sanitizers, the C++ runtime or the library.
TEST(HostAmpSoak, MutatedRequestsInSeveralProcessesEndWithoutACrash) {
  if (std::getenv(kSoakChildVariable) != nullptr) GTEST_SKIP() << "the child";
  constexpr int kProcesses = 3;
  std::vector<ChildResult> results(kProcesses);
  std::vector<std::thread> children;
  for (int i = 0; i < kProcesses; ++i) {
    children.emplace_back([&results, i] {
      results[static_cast<std::size_t>(i)] =
          run_self("--gtest_filter=HostAmpSoakChild.*", kSoakChildVariable, std::to_string(i));
    });
  }
  for (auto& t : children) t.join();
  for (int i = 0; i < kProcesses; ++i) {
    const auto& child = results[static_cast<std::size_t>(i)];
    SCOPED_TRACE(fmt::format("process {}", i));
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0)
        << describe(child.status) << "\n" << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
    for (const auto report : kCrashReports)
      EXPECT_EQ(child.output.find(report), std::string::npos) << "\"" << report << "\" in:\n" << child.output;
  }
}

}  // namespace
