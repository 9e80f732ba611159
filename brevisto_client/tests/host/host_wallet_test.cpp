// A wallet through the C exports only: the host starts a client, the
// trading-server test peer answers its login sequence, the wallet syncs
// from the Electrum test peer, and the host pays from it and sees the
// payment confirmed.
//
// The app's environments have fixed server addresses; the client reaches
// the test peers through the SOCKS5 proxy named by SOCKS_SERVER, and the
// loopback relay hands the environment's server address to the
// trading-server peer. The Electrum server is a custom network setting.

#include <sys/stat.h>
#include <cstdlib>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "brevisto.pb.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/host/host_library.h"
#include "brevisto_types/env.h"
#include "elements/address.h"
#include "elements/encoding.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/ws/trading_server.h"

namespace {

using namespace host_test;
using brevisto::proto::From;
using brevisto::proto::To;
using nlohmann::json;
using brevisto_client::worker::testing::balances_of;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;
using brevisto_client::worker::testing::fixture_balances;

constexpr std::int32_t kAppLocalTestnet = 6;
constexpr std::int64_t kPort = 77;
constexpr const char* kDestination =
    "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39";

std::optional<brevisto::proto::TransItem> item_of(const From& updated, const std::string& txid) {
  for (const auto& item : updated.updated_txs().items())
    if (item.id() == txid) return item;
  return std::nullopt;
}

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool owner_only(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & 0777) == 0600;
}

TEST(HostWallet, SyncsSendsAndSeesThePaymentConfirmed) {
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

  // The proxy of a client started without the app's proxy setting: in
  // effect before its first connect.
  ASSERT_EQ(::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port()).c_str(), 1), 0);
  const std::uint64_t client = start(kAppLocalTestnet, kPort);
  ASSERT_NE(client, 0u);
  Inbox inbox(kPort);
  use_electrum(client, electrum.port());
  To login;
  login.mutable_login()->set_mnemonic(mnemonic);
  send(client, login);

  ASSERT_TRUE(eventually([&] { return inbox.last(From::kLogin).has_value(); }));
  const From logged_in = *inbox.last(From::kLogin);
  ASSERT_TRUE(logged_in.login().has_success()) << logged_in.login().error_msg();
  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kServerConnected).empty(); }));
  std::vector<std::string> sequence;
  for (const auto& r : peer.requests()) sequence.push_back(r.name);
  EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + std::min<std::size_t>(3, sequence.size())),
            (std::vector<std::string>{"LoginClient", "Assets", "ServerStatus"}));

  // The fixture wallet holds regtest assets only: fund it with the
  // environment's policy asset, which pays the network fee.
  brevisto_testing::electrum::ChainBuilder funder(logged_in.login().success().native_segwit_descriptor(),
                                                  network.policy_asset.bytes, 7);
  const auto funding = funder.receive(0, 0, {{network.policy_asset.bytes, 100'000, true}});
  const std::string funding_txid = elements::hex_encode_reversed(funding.txid());
  ASSERT_TRUE(electrum.push_transaction(funding.serialize()));
  electrum.mine();

  auto want = fixture_balances(wallet);
  want[policy_hex] = 100'000;
  auto balances = [&] {
    auto update = inbox.last(From::kBalanceUpdate);
    return update ? balances_of(*update) : std::map<std::string, std::int64_t>{};
  };
  ASSERT_TRUE(eventually([&] { return balances() == want; })) << inbox.all().size() << " messages";

  // The updates list the transactions short of final: the funding one and
  // the fixture's unconfirmed ones.
  std::set<std::string> expected;
  for (const auto& tx : wallet["transactions"]) {
    if (tx["confirmations"].get<int>() < 2) expected.insert(tx["txid"].get<std::string>());
  }
  expected.insert(funding_txid);
  EXPECT_TRUE(eventually([&] {
    auto txs = inbox.last(From::kUpdatedTxs);
    if (!txs) return false;
    std::set<std::string> listed;
    for (const auto& item : txs->updated_txs().items()) {
      if (!item.has_confs()) return false;
      listed.insert(item.id());
    }
    return std::includes(listed.begin(), listed.end(), expected.begin(), expected.end());
  }));

  To addresses;
  addresses.set_load_addresses(brevisto::proto::REG);
  send(client, addresses);
  To recv;
  recv.set_get_recv_address(brevisto::proto::REG);
  send(client, recv);
  To utxos;
  utxos.set_load_utxos(brevisto::proto::REG);
  send(client, utxos);
  ASSERT_TRUE(eventually([&] {
    return !inbox.of(From::kLoadAddresses).empty() && !inbox.of(From::kRecvAddress).empty() &&
           !inbox.of(From::kLoadUtxos).empty();
  }));
  const auto listed_addresses = inbox.of(From::kLoadAddresses)[0].load_addresses();
  EXPECT_FALSE(listed_addresses.has_error_msg()) << listed_addresses.error_msg();
  EXPECT_GT(listed_addresses.addresses_size(), 0);
  EXPECT_TRUE(inbox.of(From::kRecvAddress)[0].recv_address().addr().addr().starts_with("tlq1"));
  const auto listed_utxos = inbox.of(From::kLoadUtxos)[0].load_utxos();
  ASSERT_FALSE(listed_utxos.has_error_msg()) << listed_utxos.error_msg();
  std::set<std::pair<std::string, std::uint32_t>> wallet_coins;
  for (const auto& u : listed_utxos.utxos()) wallet_coins.insert({u.txid(), u.vout()});

  // Create, name and send a payment.
  To create;
  auto* to = create.mutable_create_tx()->add_addressees();
  to->set_address(kDestination);
  to->set_amount(30'000);
  to->set_asset_id(policy_hex);
  send(client, create);
  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kCreateTxResult).empty(); }));
  const auto created = inbox.of(From::kCreateTxResult)[0].create_tx_result();
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  const auto& summary = created.created_tx();
  EXPECT_EQ(summary.addressees_size(), 1);
  EXPECT_EQ(summary.addressees(0).amount(), 30'000);
  EXPECT_GT(summary.network_fee(), 0);
  EXPECT_EQ(summary.input_count(), 1);

  To memo;
  memo.mutable_set_memo()->set_account(brevisto::proto::REG);
  memo.mutable_set_memo()->set_txid(summary.id());
  memo.mutable_set_memo()->set_memo("rent");
  send(client, memo);
  To send_tx;
  send_tx.mutable_send_tx()->set_id(summary.id());
  send(client, send_tx);

  // The Electrum peer got the signed transaction: it spends the wallet's
  // coins and pays the destination.
  ASSERT_TRUE(eventually([&] { return electrum.broadcasts().size() == 1; }));
  const auto raw = electrum.broadcasts()[0];
  const auto tx = elements::Transaction::parse(raw);
  ASSERT_TRUE(tx);
  const std::string txid = elements::hex_encode_reversed(tx->txid());
  EXPECT_EQ(txid, summary.id());
  ASSERT_EQ(tx->inputs.size(), 1u);
  for (const auto& in : tx->inputs) {
    EXPECT_TRUE(wallet_coins.contains({elements::hex_encode_reversed(in.prevout.txid), in.prevout.index}));
    EXPECT_EQ(elements::hex_encode_reversed(in.prevout.txid), funding_txid);
    EXPECT_FALSE(in.witness.script_witness.empty());
  }
  const auto destination = elements::parse_address(kDestination, network.address_params);
  ASSERT_TRUE(destination);
  EXPECT_TRUE(std::any_of(tx->outputs.begin(), tx->outputs.end(), [&](const elements::TxOut& out) {
    return out.script_pubkey == destination->script_pubkey();
  }));

  // The next sync finds it: the send result, with its memo, then the
  // balance without the payment and its fee.
  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kSendResult).empty(); }));
  const auto sent = inbox.of(From::kSendResult)[0].send_result();
  ASSERT_TRUE(sent.has_tx_item()) << sent.error_msg();
  EXPECT_EQ(sent.tx_item().id(), txid);
  EXPECT_EQ(sent.tx_item().tx().memo(), "rent");
  want[policy_hex] = 100'000 - 30'000 - summary.network_fee();
  EXPECT_TRUE(eventually([&] { return balances() == want; }));

  // Once mined, a later sync shows it confirmed.
  electrum.mine();
  EXPECT_TRUE(eventually([&] {
    auto txs = inbox.last(From::kUpdatedTxs);
    if (!txs) return false;
    auto item = item_of(*txs, txid);
    return item && (!item->has_confs() || item->confs().count() >= 1);
  }));

  // Files with secrets are the user's alone, and the log never holds the phrase.
  const std::filesystem::path work(work_dir());
  const auto data_dir = work / server.name;
  EXPECT_TRUE(owner_only(data_dir / "settings.json"));
  EXPECT_TRUE(owner_only(data_dir / "brevisto.cookie"));
  std::size_t stores = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(work)) {
    if (entry.path().filename() != "wallet.store") continue;
    ++stores;
    EXPECT_TRUE(owner_only(entry.path())) << entry.path();
  }
  EXPECT_GT(stores, 0u);
  std::string log_text;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(work))
    if (entry.path().extension() == ".log") log_text += read_text(entry.path());
  EXPECT_FALSE(log_text.empty());
  std::vector<std::string> words;
  std::istringstream phrase(mnemonic);
  for (std::string w; phrase >> w;) words.push_back(w);
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    EXPECT_EQ(log_text.find(words[i] + " " + words[i + 1]), std::string::npos) << words[i] << " " << words[i + 1];

  To logout;
  logout.mutable_logout();
  send(client, logout);
  lib().process_background("{}");
}

}  // namespace
