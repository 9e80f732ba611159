// The app's requests for the wallet and the settings: login and its login
// id rules, logout, the suspend check, memos, the replies of the wallet
// requests before a login, and the fixed stops on protocol misuse.

#include <gtest/gtest.h>

#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/app_requests.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;

constexpr std::string_view kPhraseA =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr std::string_view kPhraseB = "legal winner thank year wave sausage worth useful legal winner thank yellow";

To login_with(std::string_view phrase) {
  To to;
  to.mutable_login()->set_mnemonic(std::string(phrase));
  return to;
}

struct AppFixture : ::testing::Test {
  AppFixture() {
    w.hooks.open_wallet = [this](WorkerData&, const LoginChoice& choice,
                                 const std::string& cache_dir) -> std::expected<OpenedWallet, std::string> {
      cache_dirs.push_back(cache_dir);
      const auto& phrase = std::get<LoginChoice::Mnemonic>(choice.value).mnemonic;
      if (phrase == fail_for) return std::unexpected(std::string("electrum unreachable"));
      return OpenedWallet{nullptr, nullptr, "ct(native)", "ct(nested)"};
    };
    w.connect_succeeds(false);
  }
  std::string last_login_error() {
    const auto logins = w.posts_of(From::kLogin);
    return logins.empty() || !logins.back().login().has_error_msg() ? "" : logins.back().login().error_msg();
  }

  CaptureLogger logs;
  WorkerHarness w;
  std::string fail_for;
  std::vector<std::string> cache_dirs;
};

TEST_F(AppFixture, LoginRefusesAMissingOrInvalidWallet) {
  w.start();
  To empty;
  empty.mutable_login();
  w.send_ui(empty);
  w.settle();
  EXPECT_EQ(last_login_error(), "empty login request");
  w.send_ui(login_with("abandon abandon"));
  w.settle();
  EXPECT_FALSE(last_login_error().empty());
  EXPECT_TRUE(cache_dirs.empty());
  EXPECT_EQ(w.store->saves(), 0);
}

TEST_F(AppFixture, LoginIdKeepsOrResetsTheSettingsOnlyAfterASuccessfulLogin) {
  Settings initial;
  initial.device_key = "device-key";
  w.store = std::make_shared<MemorySettingsStore>(initial);
  w.start();

  w.send_ui(login_with(kPhraseA));
  w.settle();
  const auto first = w.store->stored();
  ASSERT_TRUE(first.login_id);
  EXPECT_EQ(first.login_id->size(), 64u);
  EXPECT_EQ(first.device_key, "device-key");  // a first login id resets nothing
  EXPECT_TRUE(first.install_id);
  auto logins = w.posts_of(From::kLogin);
  ASSERT_EQ(logins.size(), 1u);
  ASSERT_TRUE(logins[0].login().has_success());
  EXPECT_EQ(logins[0].login().success().native_segwit_descriptor(), "ct(native)");
  EXPECT_EQ(cache_dirs.at(0), (w.data_dir() / "cache").string());

  w.send_ui(login_with(kPhraseA));  // the same wallet again
  w.settle();
  EXPECT_EQ(w.store->stored(), first);

  fail_for = std::string(kPhraseB);  // another wallet whose sessions fail to open
  w.send_ui(login_with(kPhraseB));
  w.settle();
  EXPECT_EQ(last_login_error(), "electrum unreachable");
  EXPECT_EQ(w.store->stored(), first);  // the previous wallet's settings survive

  fail_for.clear();
  w.send_ui(login_with(kPhraseB));
  w.settle();
  const auto second = w.store->stored();
  EXPECT_NE(second.login_id, first.login_id);
  EXPECT_EQ(second.device_key, std::nullopt);
  EXPECT_TRUE(logs.has(fmt::format("WARN brevisto_client::worker new login_id detected: {}, old_login_id: {}, reset settings",
                                    *second.login_id, *first.login_id)))
      << logs.dump();
  // One walletLoaded per wallet: three successful logins.
  EXPECT_EQ(w.posts_of(From::kWalletLoaded).size(), 3u);
  // The phrase never reaches the log; the descriptors are shown by length only.
  EXPECT_EQ(logs.count_containing("abandon"), 0u) << logs.dump();
  EXPECT_EQ(logs.count_containing("legal winner"), 0u);
  EXPECT_EQ(logs.count_containing("ct(native)"), 0u);
}

TEST_F(AppFixture, LoginIdIsTheDerivedKeyOfTheWalletChoice) {
  const LoginChoice a{LoginChoice::Mnemonic{"a \"b\""}};
  EXPECT_EQ(serialize_login_wallet(a), "{\"Mnemonic\":{\"mnemonic\":\"a \\\"b\\\"\"}}");
  EXPECT_EQ(serialize_login_wallet(LoginChoice{LoginChoice::Jade{"J1"}}), "{\"Jade\":{\"jade_id\":\"J1\"}}");
  EXPECT_EQ(login_id_of(a), login_id_of(a));
  EXPECT_NE(login_id_of(a), login_id_of(LoginChoice{LoginChoice::Jade{"a \"b\""}}));
}

TEST_F(AppFixture, LogoutWritesDefaultSettingsEvenWithoutAWallet) {
  Settings initial;
  initial.device_key = "device-key";
  initial.tx_memos[brevisto_api::Txid{}] = "memo";
  w.store = std::make_shared<MemorySettingsStore>(initial);
  w.start();
  To logout;
  logout.mutable_logout();
  w.send_ui(logout);
  w.settle();
  EXPECT_EQ(w.store->saves(), 1);
  EXPECT_EQ(w.store->stored(), Settings{});
  EXPECT_EQ(w.posts_of(From::kLogout).size(), 1u);
}

TEST_F(AppFixture, SuspendIsDetectedOnlyAfterMoreThanSixtySeconds) {
  w.start();
  To state;
  state.mutable_app_state()->set_active(false);
  for (auto gap : {std::chrono::nanoseconds(std::chrono::seconds(60)),
                   std::chrono::nanoseconds(std::chrono::seconds(60)) + std::chrono::nanoseconds(1),
                   -std::chrono::nanoseconds(std::chrono::hours(1))}) {  // a clock set back counts as zero
    w.clock->skew_wall(gap);
    w.send_ui(state);
    w.settle();
  }
  EXPECT_EQ(logs.count_containing("system suspend detected: "), 1u);
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::worker system suspend detected: 60s"));
}

TEST_F(AppFixture, SetMemoReplacesTheMemoWhateverTheAccount) {
  w.start();
  const std::string txid(64, 'A');
  for (auto [account, memo] : {std::pair{brevisto::proto::REG, "first"}, std::pair{brevisto::proto::AMP_, "second"}}) {
    To to;
    to.mutable_set_memo()->set_account(account);
    to.mutable_set_memo()->set_txid(txid);
    to.mutable_set_memo()->set_memo(memo);
    w.send_ui(to);
  }
  w.settle();
  const auto memos = w.store->stored().tx_memos;
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(memos.at(*brevisto_api::Txid::from_hex(std::string(64, 'a'))), "second");
}

TEST_F(AppFixture, WalletRequestsBeforeALoginAnswerWithTheirError) {
  w.start();
  To utxos;
  utxos.set_load_utxos(brevisto::proto::AMP_);
  To addresses;
  addresses.set_load_addresses(brevisto::proto::REG);
  To create;
  create.mutable_create_tx();
  To blinded;
  blinded.mutable_blinded_values()->set_txid(std::string(64, '1'));
  To recv;
  recv.set_get_recv_address(brevisto::proto::REG);
  To show;
  show.mutable_show_transaction();
  To market;
  market.mutable_market_unsubscribe();
  for (const auto* to : {&utxos, &addresses, &create, &blinded, &recv, &show, &market}) w.send_ui(*to);
  w.settle();

  const auto u = w.posts_of(From::kLoadUtxos);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].load_utxos().account(), brevisto::proto::AMP_);
  EXPECT_EQ(u[0].load_utxos().error_msg(), "wallet not found");
  EXPECT_EQ(w.posts_of(From::kLoadAddresses).at(0).load_addresses().error_msg(), "wallet not found");
  EXPECT_EQ(w.posts_of(From::kCreateTxResult).at(0).create_tx_result().error_msg(), "wallet not found");
  const auto b = w.posts_of(From::kBlindedValues);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_TRUE(b[0].blinded_values().has_blinded_values());
  EXPECT_EQ(b[0].blinded_values().blinded_values(), "");
  const auto shown = w.posts_of(From::kShowMessage);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].show_message().text(), "wallet not found");
  EXPECT_EQ(shown[1].show_message().text(), "market_unsubscribe is not available yet");
  EXPECT_TRUE(w.posts_of(From::kShowTransaction).empty());
  EXPECT_TRUE(logs.has("ERROR brevisto_client::worker loading utxos failed: wallet not found"));
}

TEST(AppRequestsDeathTest, ProtocolMisuseStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto run = [](To to) {
    WorkerData data;
    data.clock = std::make_shared<TestClock>();
    data.last_ui_msg = data.clock->wall_now();
    data.app_sender.post = [](brevisto::proto::From&) { return true; };
    handle_ui_message(data, to);
  };
  To memo;
  memo.mutable_set_memo()->set_account(brevisto::proto::REG);
  memo.mutable_set_memo()->set_txid("not a txid");
  EXPECT_DEATH(run(memo), "must be valid txid");
  EXPECT_DEATH(checked_account(3), "must be valid");
  To undeclared;  // an account number the protocol lacks: kept among the unknown fields
  undeclared.GetReflection()->MutableUnknownFields(&undeclared)->AddVarint(11, 3);
  EXPECT_DEATH(run(undeclared), "must be valid");
}

}  // namespace
}  // namespace brevisto_client::worker
