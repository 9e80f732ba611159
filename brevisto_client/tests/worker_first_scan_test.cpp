// The single-signature wallet's first scan: its accounts end their scans
// one after the other, and news of the first ones waits for the last; an
// account whose scan fails or runs past the others' grace is left out and
// named, so the accounts that did scan show their coins meanwhile.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "testing/electrum/electrum_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;

// One coin of 1,000 units, no transactions.
class FirstScanSession final : public WalletSession {
 public:
  std::expected<std::vector<WalletTx>, std::string> get_transactions(std::optional<elements::Hash256>) override {
    return std::vector<WalletTx>{};
  }
  std::expected<elements::Hash256, std::string> broadcast_tx(std::string_view) override {
    return std::unexpected(std::string("offline"));
  }
  std::expected<std::vector<WalletUtxo>, std::string> load_utxos() override {
    WalletUtxo coin;
    coin.txid[0] = 1;
    coin.asset[0] = 2;
    coin.value = 1'000;
    return std::vector<WalletUtxo>{coin};
  }
};

class FirstScan : public ::testing::Test {
 protected:
  void SetUp() override {
    w.hooks.open_wallet = [](WorkerData&, const LoginChoice&, const std::string&) -> std::expected<OpenedWallet, std::string> {
      return OpenedWallet{std::make_shared<FirstScanSession>(), nullptr, "ct(native)", "ct(nested)",
                          std::make_shared<WalletState>()};
    };
    w.connect_succeeds(false);
    w.start();
    To login;
    login.mutable_login()->set_mnemonic(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
    w.send_ui(login);
    w.settle();
  }

  // The session's events, queued at once: the worker takes them one after
  // the other with no idle moment (when the test clock would run out the
  // grace) in between.
  void events(std::vector<WalletEvent> list) {
    w.on_worker([&](WorkerData& data) {
      for (auto& e : list) (void)data.worker_sender.send(WalletNotification{brevisto::proto::REG, std::move(e), current_wallet(data)});
    });
    w.settle();
  }
  std::size_t count(From::MsgCase kind) const { return w.posts_of(kind).size(); }
  // Where the first post of `kind` stands among all posts (the end when none).
  std::size_t position(From::MsgCase kind) const {
    const auto all = w.posts();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].msg_case() == kind) return i;
    return all.size();
  }
  std::map<std::size_t, std::string> late() {
    std::map<std::size_t, std::string> out;
    w.on_worker([&](WorkerData& data) { out = data.wallet_data->late_accounts; });
    return out;
  }

  CaptureLogger logs;
  WorkerHarness w;
};

// The news of a transaction the first account found reaches the app once
// the wallet's first scan is complete, after the sync that lists it; an
// account that ends its scan in time is never named as missing.
TEST_F(FirstScan, ATransactionFoundBeforeTheLastAccountEndsIsToldWhenTheScanEnds) {
  events({AccountScanned{0, 2}, NewTip{}, NewTxs{}, AccountScanned{1, 2}, NewTip{}, AllSynced{}});
  ASSERT_EQ(count(From::kSyncComplete), 1u) << logs.dump();
  ASSERT_EQ(count(From::kNewTx), 1u) << logs.dump();
  EXPECT_LT(position(From::kSyncComplete), position(From::kNewTx));
  EXPECT_TRUE(late().empty());
  // Later news goes out as it comes.
  events({NewTxs{}});
  EXPECT_EQ(count(From::kNewTx), 2u);
}

// A late account is let go on its first failure once the other has ended
// (in either order), or when the other's grace has run out: the wallet is
// then loaded with the other account's coins, held news goes out, and the
// late account is named with why; its own end later takes the name back.
TEST_F(FirstScan, ALateAccountIsLetGoOnItsFailureOrAfterTheGrace) {
  const auto before = w.clock->now();
  events({FirstScanFailed{1, "Not connected to the Electrum server"}});
  EXPECT_EQ(count(From::kSyncComplete), 0u) << "nothing has scanned yet";
  events({AccountScanned{0, 2}, NewTxs{}});
  ASSERT_EQ(count(From::kSyncComplete), 1u) << logs.dump();
  EXPECT_EQ(count(From::kNewTx), 1u);
  // The balances come from the sync's job thread.
  EXPECT_TRUE(eventually([&] { return !w.posts_of(From::kBalanceUpdate).empty(); }));
  EXPECT_LT(w.clock->now() - before, std::chrono::seconds(5)) << "let go on the failure, not the grace";
  const auto named = late();
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named.at(1), "the nested segwit account has not finished its first scan: Not connected to the Electrum server");
  EXPECT_TRUE(logs.has_prefix("WARN brevisto_client::worker first scan released without an account: the nested segwit"));

  events({AccountScanned{1, 2}, AllSynced{}});
  EXPECT_TRUE(late().empty());
  EXPECT_EQ(count(From::kSyncComplete), 1u);
  EXPECT_EQ(count(From::kNewTx), 2u) << "the late account's history is read again";
}

TEST_F(FirstScan, AnAccountThatNeverAnswersIsLetGoAfterTheOthersGrace) {
  const auto before = w.clock->now();
  events({AccountScanned{1, 2}, NewTxs{}});
  // The test clock runs the grace out as soon as the worker is idle.
  ASSERT_TRUE(eventually([&] { return count(From::kSyncComplete) == 1; })) << logs.dump();
  EXPECT_GE(w.clock->now() - before, std::chrono::seconds(5));
  EXPECT_EQ(count(From::kNewTx), 1u);
  const auto named = late();
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named.at(0), "the native segwit account has not finished its first scan");
}

// Against the Electrum peer, which never answers the nested account's
// script hashes: the native account's coins, balance and transactions are
// shown, the lists name the nested account as missing, and a payment from
// the native coins is built.
TEST(FirstScanPeer, AServerThatIgnoresOneAccountHidesOnlyThatAccount) {
  CaptureLogger logs;
  const nlohmann::json wallet = chain_fixture_json("wallet.json");
  auto electrum = fixture_electrum();
  ASSERT_TRUE(electrum);
  std::set<std::string> nested;
  for (const auto& a : wallet["addresses"])
    if (a["script_type"] == "p2sh-p2wpkh") nested.insert(a["electrum_scripthash"].get<std::string>());
  ASSERT_FALSE(nested.empty());
  electrum->stall_script_hashes(nested);

  // The native account's unspent coins, by outpoint and by asset.
  std::set<std::string> native_coins, nested_coins;
  std::map<std::string, std::int64_t> native_balance;
  for (const auto& u : wallet["listunspent"]) {
    const std::string outpoint = u["txid"].get<std::string>() + ":" + std::to_string(u["vout"].get<int>());
    if (u["desc"].get<std::string>().starts_with("wpkh(")) {
      native_coins.insert(outpoint);
      native_balance[u["asset"].get<std::string>()] += std::llround(u["amount"].get<double>() * 1e8);
    } else {
      nested_coins.insert(outpoint);
    }
  }
  ASSERT_FALSE(native_coins.empty());
  ASSERT_FALSE(nested_coins.empty());

  WorkerHarness w;  // on the test clock: the grace runs out once the worker is idle
  w.connect_succeeds(false);
  w.start(brevisto_types::Env::LocalRegtest);
  w.use_electrum(electrum->port());
  w.login_phrase(wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(w.synced_to(native_balance)) << logs.dump();

  To utxos;
  utxos.set_load_utxos(brevisto::proto::REG);
  w.send_ui(utxos);
  To txs;
  txs.mutable_load_transactions();
  w.send_ui(txs);
  ASSERT_TRUE(eventually([&] {
    return !w.posts_of(From::kLoadUtxos).empty() && !w.posts_of(From::kLoadTransactions).empty();
  })) << logs.dump();
  const auto listed = w.posts_of(From::kLoadUtxos).back().load_utxos();
  ASSERT_FALSE(listed.has_error_msg()) << listed.error_msg();
  std::set<std::string> seen;
  for (const auto& u : listed.utxos()) seen.insert(u.txid() + ":" + std::to_string(u.vout()));
  EXPECT_EQ(seen, native_coins);
  ASSERT_TRUE(listed.has_missing_account());
  EXPECT_EQ(listed.missing_account().account(), brevisto::proto::REG);
  EXPECT_TRUE(listed.missing_account().reason().starts_with("the nested segwit account has not finished its first scan"))
      << listed.missing_account().reason();
  const auto history = w.posts_of(From::kLoadTransactions).back().load_transactions();
  EXPECT_FALSE(history.has_error_msg()) << history.error_msg();
  EXPECT_GT(history.txs_size(), 0);
  EXPECT_EQ(history.missing_account().account(), brevisto::proto::REG);

  // 1,000 sat from the account that did scan (to its own first address).
  To create;
  auto* a = create.mutable_create_tx()->add_addressees();
  a->set_address(wallet["addresses"][0]["confidential_address"].get<std::string>());
  a->set_amount(1'000);
  a->set_asset_id(wallet["policy_asset"].get<std::string>());
  w.send_ui(create);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kCreateTxResult).empty(); })) << logs.dump();
  const auto created = w.posts_of(From::kCreateTxResult).back().create_tx_result();
  EXPECT_TRUE(created.has_created_tx()) << created.error_msg();
}

}  // namespace
}  // namespace brevisto_client::worker
