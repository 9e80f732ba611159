// The app's requests for the wallet and the settings: login and its login
// id rules, logout, the suspend check, memos, the replies of the wallet
// requests before a login, and the fixed stops on protocol misuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>

#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/app_requests.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "elements/encoding.h"
#include "testing/pin_server/pin_server.h"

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
  // The process's registry refresh runs on a thread of its own and logs as
  // it goes: it ends before this test's logger does.
  ~AppFixture() override {
    w.stop();
    EXPECT_TRUE(eventually([] { return !registry_refresh_busy(); }));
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
  EXPECT_TRUE(logs.has(fmt::format("WARN brevisto_client::worker new login_id: {}, old_login_id: {}, reset settings...",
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
  To asked;  // a receive address asked as a request of the app's, with its id
  asked.set_get_recv_address(brevisto::proto::AMP_);
  asked.set_request_id(31);
  To send;
  send.mutable_send_tx()->set_id(std::string(64, '2'));
  send.mutable_send_tx()->set_request_id(32);
  To show;
  show.mutable_show_transaction();
  To market;
  market.mutable_start_quotes();
  for (const auto* to : {&utxos, &addresses, &create, &blinded, &recv, &asked, &send, &show, &market}) w.send_ui(*to);
  w.settle();

  const auto u = w.posts_of(From::kLoadUtxos);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].load_utxos().account(), brevisto::proto::AMP_);
  EXPECT_EQ(u[0].load_utxos().error_msg(), "wallet not found");
  EXPECT_EQ(w.posts_of(From::kLoadAddresses).at(0).load_addresses().error_msg(), "wallet not found");
  EXPECT_EQ(w.posts_of(From::kCreateTxResult).at(0).create_tx_result().error_msg(), "no wallet_data");
  // Nothing known of the transaction: the empty text, no error.
  const auto b = w.posts_of(From::kBlindedValues);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].blinded_values().txid(), std::string(64, '1'));
  EXPECT_TRUE(b[0].blinded_values().has_blinded_values());
  EXPECT_EQ(b[0].blinded_values().blinded_values(), "");
  EXPECT_FALSE(b[0].blinded_values().has_error_msg());
  const auto shown = w.posts_of(From::kShowMessage);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].show_message().text(), "no wallet_data");  // getRecvAddress
  // The one asked with an id also gets its reply, with the error and no address.
  const auto addresses_sent = w.posts_of(From::kRecvAddress);
  ASSERT_EQ(addresses_sent.size(), 1u);
  EXPECT_EQ(addresses_sent[0].recv_address().request_id(), 31u);
  EXPECT_EQ(addresses_sent[0].recv_address().account(), brevisto::proto::AMP_);
  EXPECT_EQ(addresses_sent[0].recv_address().error_msg(), "no wallet_data");
  EXPECT_EQ(addresses_sent[0].recv_address().addr().addr(), "");
  const auto sends = w.posts_of(From::kSendResult);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].send_result().error_msg(), "wallet not found");
  EXPECT_EQ(sends[0].send_result().request_id(), 32u);
  // A market request answers in its own reply.
  const auto quotes = w.posts_of(From::kQuote);
  ASSERT_EQ(quotes.size(), 1u);
  EXPECT_EQ(quotes[0].quote().error(), "invalid asset pair");
  EXPECT_TRUE(w.posts_of(From::kShowTransaction).empty());
  EXPECT_TRUE(logs.has("ERROR brevisto_client::worker loading utxos failed: wallet not found"));
}

// Before a login the stored secrets of a sent transaction are the answer,
// in the order stored, as value, asset, value blinder, asset blinder.
TEST_F(AppFixture, BlindedValuesBeforeALoginAreTheStoredSecrets) {
  Settings initial;
  const std::string txid = "00000000000000000000000000000000000000000000000000000000000000ff";
  TxOutSecrets a;
  a.value = 1500;
  a.asset.bytes[0] = 0x01;     // internal order: the text ends in 01
  a.value_bf.bytes[31] = 0x02;  // the text starts with 02
  a.asset_bf.bytes.fill(0xcc);
  TxOutSecrets b;
  b.value = 7;
  initial.tx_secrets[*brevisto_api::Txid::from_hex(txid)] = {a, b};
  w.store = std::make_shared<MemorySettingsStore>(initial);
  w.start();
  To to;
  to.mutable_blinded_values()->set_txid("00000000000000000000000000000000000000000000000000000000000000FF");
  w.send_ui(to);
  w.settle();
  const auto replies = w.posts_of(From::kBlindedValues);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].blinded_values().txid(), txid);
  const std::string zeros(64, '0');
  EXPECT_EQ(replies[0].blinded_values().blinded_values(),
            fmt::format("1500,{}01,02{},{},7,{},{},{}", zeros.substr(2), zeros.substr(2), std::string(64, 'c'), zeros,
                        zeros, zeros));
  EXPECT_EQ(logs.count_containing(std::string(64, 'c')), 0u) << "blinders reached the log";
}

// Requests that decode but carry data the worker cannot use are answered
// with their error reply, or dropped where the request has no reply or no
// valid account to reply for; the worker goes on answering.
// A request that no part of the worker takes is told in words, naming the
// request, and the worker goes on.
TEST_F(AppFixture, ARequestNoHandlerTakesIsToldByName) {
  w.hooks.market_request = [](WorkerData&, const To&) { return false; };
  w.start();
  To order;
  order.mutable_order_submit();
  w.send_ui(order);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kShowMessage).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kShowMessage).back().show_message().text(), "request not handled: order_submit");
  To memo;
  memo.mutable_set_memo()->set_txid(std::string(64, '1'));
  memo.mutable_set_memo()->set_memo("m");
  w.send_ui(memo);
  bool stored = false;
  w.on_worker([&](WorkerData& data) { stored = !data.settings.tx_memos.empty(); });
  EXPECT_TRUE(stored);
}

TEST_F(AppFixture, UnusableRequestDataIsAnsweredOrDroppedAndTheWorkerGoesOn) {
  auto undeclared = [](int field, int number) {
    To to;
    to.GetReflection()->MutableUnknownFields(&to)->AddVarint(field, static_cast<std::uint64_t>(number));
    return to;
  };
  auto memo = [](std::string txid) {
    To to;
    to.mutable_set_memo()->set_account(brevisto::proto::REG);
    to.mutable_set_memo()->set_txid(std::move(txid));
    to.mutable_set_memo()->set_memo("m");
    return to;
  };
  auto blinded = [](std::string txid) {
    To to;
    to.mutable_blinded_values()->set_txid(std::move(txid));
    return to;
  };
  auto show = [](std::string txid) {
    To to;
    to.mutable_show_transaction()->set_txid(std::move(txid));
    return to;
  };
  const struct {
    const char* name;
    To request;
    From::MsgCase reply;  // MSG_NOT_SET: no reply
    std::string text;     // the reply's error text
  } cases[] = {
      {"receive address of account 3", undeclared(To::kGetRecvAddress, 3), From::kShowMessage, "invalid account"},
      {"receive address of account 0", undeclared(To::kGetRecvAddress, 0), From::kShowMessage, "invalid account"},
      {"utxos of account 7", undeclared(To::kLoadUtxos, 7), From::MSG_NOT_SET, ""},
      {"addresses of account -1", undeclared(To::kLoadAddresses, -1), From::MSG_NOT_SET, ""},
      {"page 9", undeclared(To::kActivePage, 9), From::MSG_NOT_SET, ""},
      {"memo on a short txid", memo(std::string(63, 'a')), From::MSG_NOT_SET, ""},
      {"memo on a txid that is not hex", memo(std::string(63, 'a') + "g"), From::MSG_NOT_SET, ""},
      {"memo on an empty txid", memo(""), From::MSG_NOT_SET, ""},
      {"blinded values of a long txid", blinded(std::string(65, 'a')), From::kBlindedValues, "invalid txid"},
      {"blinded values of a txid that is not hex", blinded(std::string(64, 'x')), From::kBlindedValues,
       "invalid txid"},
      {"show a txid that is not hex", show("zz"), From::MSG_NOT_SET, ""},
  };
  w.start();
  // Answered only by a worker that is still running.
  const std::string marker_txid(64, '9');
  const To marker = blinded(marker_txid);
  std::size_t seen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.send_ui(c.request);
    w.send_ui(marker);
    std::vector<From> replies;
    ASSERT_TRUE(eventually([&] {
      const auto posts = w.posts();
      replies.clear();
      for (std::size_t i = seen; i < posts.size(); ++i) {
        const auto kind = posts[i].msg_case();
        if (kind == From::kBlindedValues && posts[i].blinded_values().txid() == marker_txid) {
          seen = i + 1;
          return true;
        }
        if (kind == From::kShowMessage || kind == From::kBlindedValues) replies.push_back(posts[i]);
      }
      return false;
    }));
    if (c.reply == From::MSG_NOT_SET) {
      EXPECT_TRUE(replies.empty());
      continue;
    }
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].msg_case(), c.reply);
    if (c.reply == From::kShowMessage) EXPECT_EQ(replies[0].show_message().text(), c.text);
    if (c.reply == From::kBlindedValues) {
      EXPECT_EQ(replies[0].blinded_values().error_msg(), c.text);
      EXPECT_EQ(replies[0].blinded_values().txid(), c.request.blinded_values().txid());
    }
  }
  EXPECT_EQ(w.store->saves(), 0);  // no memo stored under an invalid txid
  EXPECT_EQ(logs.count_containing("request ignored: active_page with the undeclared value 9"), 1u) << logs.dump();
}

TEST_F(AppFixture, ANewElectrumServerIsLoggedByTheNetworkChoice) {
  w.start();
  auto custom = [](std::string host, int port, bool tls) {
    To to;
    auto* c = to.mutable_network_settings()->mutable_custom();
    c->set_host(std::move(host));
    c->set_port(port);
    c->set_use_tls(tls);
    return to;
  };
  To brevisto, brevisto_cn, blockstream;
  brevisto.mutable_network_settings()->mutable_brevisto();
  brevisto_cn.mutable_network_settings()->mutable_brevisto_cn();
  blockstream.mutable_network_settings()->mutable_blockstream();
  const struct {
    To request;
    std::string line;  // empty: not a new server
  } cases[] = {
      {brevisto_cn, "new electrum server: BrevistoCn"},
      {brevisto_cn, ""},
      {custom("electrum.example", 50002, true), R"(new electrum server: Custom { use_tls: true, host: "electrum.example", port: 50002 })"},
      {custom("electrum.example", 50001, false), R"(new electrum server: Custom { use_tls: false, host: "electrum.example", port: 50001 })"},
      {custom("a\"b", 1, false), R"(new electrum server: Custom { use_tls: false, host: "a\"b", port: 1 })"},
      {blockstream, "new electrum server: Blockstream"},
      {brevisto, "new electrum server: Brevisto"},
  };
  for (const auto& c : cases) {
    logs.take();
    w.send_ui(c.request);
    w.settle();
    EXPECT_EQ(logs.count_containing("new electrum server: "), c.line.empty() ? 0u : 1u) << logs.dump();
    if (!c.line.empty()) EXPECT_EQ(logs.count_containing(c.line), 1u) << logs.dump();
  }
}

// On the local network every built-in choice selects the one local server:
// changing among them restarts nothing, a custom server does.
TEST_F(AppFixture, ChoicesThatSelectTheSameServerRestartNothing) {
  w.start(brevisto_types::Env::LocalRegtest);
  To blockstream, brevisto_cn, custom;
  blockstream.mutable_network_settings()->mutable_blockstream();
  brevisto_cn.mutable_network_settings()->mutable_brevisto_cn();
  custom.mutable_network_settings()->mutable_custom()->set_host("127.0.0.1");
  custom.mutable_network_settings()->mutable_custom()->set_port(50001);
  const struct {
    const To& request;
    std::size_t lines;
  } cases[] = {{blockstream, 0}, {brevisto_cn, 0}, {custom, 1}};
  for (const auto& c : cases) {
    logs.take();
    w.send_ui(c.request);
    w.settle();
    EXPECT_EQ(logs.count_containing("new electrum server: "), c.lines) << logs.dump();
  }
}

// A Jade that cannot be opened: the refusal comes before the login id step,
// so it stores nothing, resets nothing and leaves the connection alone, also
// when the settings hold the login id of that Jade from an earlier run.
TEST(JadeLogin, TheRefusalLeavesTheSettingsAsTheyWere) {
  CaptureLogger logs;
  WorkerHarness w;  // the wallet sessions of the build, not a test hook
  Settings initial;
  initial.device_key = "device-key";
  initial.login_id = login_id_of(LoginChoice{LoginChoice::Jade{"jade-1"}});
  w.store = std::make_shared<MemorySettingsStore>(initial);
  w.connect_succeeds(false);
  w.start();
  w.settle();
  w.clear_commands();
  for (const char* id : {"jade-1", "jade-2"}) {
    To to;
    to.mutable_login()->set_jade_id(id);
    w.send_ui(to);
  }
  w.settle();
  const auto logins = w.posts_of(From::kLogin);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].login().error_msg(), "can't find transport for jade-1");
  EXPECT_EQ(logins[1].login().error_msg(), "can't find transport for jade-2");
  EXPECT_EQ(w.store->saves(), 0);
  EXPECT_EQ(w.store->stored(), initial);
  EXPECT_TRUE(w.commands().empty());  // no connection restart
  EXPECT_TRUE(w.posts_of(From::kWalletLoaded).empty());
  bool has_wallet = true;
  w.on_worker([&](WorkerData& data) { has_wallet = data.wallet_data.has_value(); });
  EXPECT_FALSE(has_wallet);
}

// The PIN-server exchange runs beside the worker: while the server holds its
// reply other requests are answered, and the PIN reply follows.
TEST(PinRequests, AnUnansweredPinServerHoldsOnlyItsOwnRequest) {
  CaptureLogger logs;
  brevisto_testing::pin_server::PinServer server;
  WorkerHarness w;
  brevisto_common::PinServerSettings settings;
  settings.url = server.url();
  settings.public_key = server.public_key_hex();
  settings.extra_ca_file = server.ca_file();
  settings.timeout = std::chrono::seconds(60);
  w.pin_server = settings;
  w.connect_succeeds(false);
  w.start();

  server.hold_replies();
  To encrypt;
  encrypt.mutable_encrypt_pin()->set_pin("123456");
  encrypt.mutable_encrypt_pin()->set_mnemonic(std::string(kPhraseA));
  encrypt.mutable_encrypt_pin()->set_request_id(7);
  w.send_ui(encrypt);
  ASSERT_TRUE(eventually([&] { return server.held_replies() == 1; }));
  To other;
  other.mutable_blinded_values()->set_txid(std::string(64, '5'));
  w.send_ui(other);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kBlindedValues).empty(); }));
  EXPECT_TRUE(w.posts_of(From::kEncryptPin).empty());

  server.release_replies();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kEncryptPin).empty(); }));
  const auto sealed = w.posts_of(From::kEncryptPin).at(0).encrypt_pin();
  ASSERT_TRUE(sealed.has_data()) << sealed.error();
  EXPECT_EQ(sealed.request_id(), 7u) << "the reply names the request it answers";

  // The record opens with its PIN, and a wrong PIN is told apart.
  std::uint64_t request = 100;
  for (const char* pin : {"123456", "654321"}) {
    To decrypt;
    auto* d = decrypt.mutable_decrypt_pin();
    d->set_request_id(++request);
    d->set_pin(pin);
    d->set_salt(sealed.data().salt());
    d->set_encrypted_data(sealed.data().encrypted_data());
    d->set_pin_identifier(sealed.data().pin_identifier());
    if (sealed.data().has_hmac()) d->set_hmac(sealed.data().hmac());
    w.send_ui(decrypt);
  }
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kDecryptPin).size() == 2; }));
  std::vector<From::DecryptPin> opened;
  for (const auto& p : w.posts_of(From::kDecryptPin)) opened.push_back(p.decrypt_pin());
  // The two exchanges run side by side: their replies may come in either order.
  std::sort(opened.begin(), opened.end(), [](const auto& a, const auto& b) { return a.has_mnemonic() > b.has_mnemonic(); });
  EXPECT_EQ(opened[0].mnemonic(), kPhraseA);
  EXPECT_EQ(opened[0].request_id(), 101u) << "each reply names its own request";
  ASSERT_TRUE(opened[1].has_error());
  EXPECT_EQ(opened[1].error().error_code(), From::DecryptPin::WRONG_PIN);
  EXPECT_EQ(opened[1].request_id(), 102u);
  EXPECT_EQ(logs.count_containing("abandon"), 0u) << "the phrase reached the log";
}

// A session with one coin of `value` whose loads wait until `gate` opens.
class HeldSession final : public WalletSession {
 public:
  HeldSession(std::uint64_t value, std::shared_future<void> gate) : value_(value), gate_(std::move(gate)) {}
  std::expected<std::vector<WalletTx>, std::string> get_transactions(std::optional<elements::Hash256>) override {
    return std::vector<WalletTx>{};
  }
  std::expected<elements::Hash256, std::string> broadcast_tx(std::string_view) override {
    return std::unexpected(std::string("offline"));
  }
  std::expected<std::vector<WalletUtxo>, std::string> load_utxos() override {
    gate_.wait();
    WalletUtxo coin;
    coin.txid[0] = 1;
    coin.asset[0] = 2;
    coin.value = value_;
    return std::vector<WalletUtxo>{coin};
  }

 private:
  std::uint64_t value_;
  std::shared_future<void> gate_;
};

// A logout and the login of another wallet while the first wallet's sync
// is still running: its result, and its sessions' events, belong to the
// wallet that is gone; the next wallet shows only its own coins.
TEST(WalletSwitch, WorkStartedForThePreviousWalletNeverReachesTheNextOne) {
  CaptureLogger logs;
  WorkerHarness w;
  std::promise<void> release_first, release_next;
  const auto first = std::make_shared<HeldSession>(111, release_first.get_future().share());
  const auto next = std::make_shared<HeldSession>(222, release_next.get_future().share());
  std::vector<std::shared_ptr<WalletState>> states;
  w.hooks.open_wallet = [&](WorkerData&, const LoginChoice& choice,
                            const std::string&) -> std::expected<OpenedWallet, std::string> {
    const bool is_first = std::get<LoginChoice::Mnemonic>(choice.value).mnemonic == kPhraseA;
    states.push_back(std::make_shared<WalletState>());
    return OpenedWallet{is_first ? first : next, nullptr, "ct(native)", "ct(nested)", states.back()};
  };
  w.connect_succeeds(false);
  w.start();

  w.send_ui(login_with(kPhraseA));
  To logout;
  logout.mutable_logout();
  w.send_ui(logout);
  w.send_ui(login_with(kPhraseB));
  w.settle();
  ASSERT_EQ(states.size(), 2u);

  // The first wallet's sync ends after the switch, before the next wallet's.
  const std::string dropped = "DEBUG brevisto_client::worker ignore wallet event: the wallet it was started for is closed";
  release_first.set_value();
  ASSERT_TRUE(eventually([&] { return logs.has(dropped) || !w.posts_of(From::kBalanceUpdate).empty(); }));
  // Its session's events are the first wallet's too.
  w.send(WalletNotification{brevisto::proto::REG, AllSynced{}, std::weak_ptr<WalletState>(states[0])});
  release_next.set_value();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kBalanceUpdate).empty(); })) << logs.dump();
  w.settle();

  const auto updates = w.posts_of(From::kBalanceUpdate);
  ASSERT_EQ(updates.size(), 1u) << logs.dump();
  for (const auto& [asset, amount] : balances_of(updates[0])) EXPECT_EQ(amount, 222) << asset;
  EXPECT_TRUE(w.posts_of(From::kSyncComplete).empty());
  w.on_worker([&](WorkerData& data) {
    const auto& state = *data.wallet_data->state;
    ASSERT_EQ(data.wallet_data->state, states[1]);
    ASSERT_EQ(state.utxos.at(brevisto::proto::REG).size(), 1u);
    EXPECT_EQ(state.utxos.at(brevisto::proto::REG)[0].value, 222u);
  });

  // The next wallet's own events still count.
  w.send(WalletNotification{brevisto::proto::REG, AllSynced{}, std::weak_ptr<WalletState>(states[1])});
  EXPECT_TRUE(eventually([&] { return w.posts_of(From::kSyncComplete).size() == 1; })) << logs.dump();
}

// A session whose transaction loads are scripted: each scripted load
// answers its list once its gate opens; past the script, every load
// answers the last list at once.
class ScriptedLoadsSession final : public WalletSession {
 public:
  struct Load {
    std::vector<WalletTx> txs;
    std::shared_future<void> gate;
  };
  explicit ScriptedLoadsSession(std::vector<WalletTx> txs) : last_(std::move(txs)) {}
  void script(std::vector<Load> loads) {
    std::lock_guard lock(mutex_);
    for (auto& l : loads) script_.push_back(std::move(l));
  }
  // Scripted loads taken so far.
  std::size_t taken() const {
    std::lock_guard lock(mutex_);
    return taken_;
  }
  std::expected<SessionTxs, std::string> load_transactions(const TxFilter&) override {
    std::unique_lock lock(mutex_);
    if (script_.empty()) return SessionTxs{last_, 0, true, true};
    auto load = std::move(script_.front());
    script_.erase(script_.begin());
    ++taken_;
    if (script_.empty()) last_ = load.txs;
    lock.unlock();
    load.gate.wait();
    return SessionTxs{std::move(load.txs), 0, true, true};
  }
  std::expected<std::vector<WalletTx>, std::string> get_transactions(std::optional<elements::Hash256>) override {
    std::lock_guard lock(mutex_);
    return last_;
  }
  std::expected<elements::Hash256, std::string> broadcast_tx(std::string_view) override {
    return std::unexpected(std::string("offline"));
  }
  std::expected<std::vector<WalletUtxo>, std::string> load_utxos() override { return std::vector<WalletUtxo>{}; }

 private:
  mutable std::mutex mutex_;
  std::vector<Load> script_;
  std::vector<WalletTx> last_;
  std::size_t taken_ = 0;
};

// Two loads of one account finish out of order: the older list, which
// lacks the transaction the newer one brought, neither removes it from
// the app's list nor from the worker's.
TEST(TransactionLoads, AnOlderListFinishingLastRemovesNothingNew) {
  CaptureLogger logs;
  WorkerHarness w;
  WalletTx earlier, fresh;
  earlier.txid[0] = 0x11;
  fresh.txid[0] = 0x22;
  const std::string fresh_id = elements::hex_encode_reversed(fresh.txid);
  const auto session = std::make_shared<ScriptedLoadsSession>(std::vector<WalletTx>{earlier});
  w.hooks.open_wallet = [&](WorkerData&, const LoginChoice&, const std::string&) -> std::expected<OpenedWallet, std::string> {
    return OpenedWallet{session, nullptr, "ct(native)", "ct(nested)", std::make_shared<WalletState>()};
  };
  w.connect_succeeds(false);
  w.start();
  w.send_ui(login_with(kPhraseA));
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kUpdatedTxs).empty(); })) << logs.dump();
  w.settle();

  std::promise<void> older_done, newer_done;
  session->script({{{earlier}, older_done.get_future().share()}, {{earlier, fresh}, newer_done.get_future().share()}});
  To show;
  show.mutable_show_transaction();
  w.send_ui(show);
  ASSERT_TRUE(eventually([&] { return session->taken() == 1; })) << logs.dump();
  w.send_ui(show);
  ASSERT_TRUE(eventually([&] { return session->taken() == 2; })) << logs.dump();

  auto lists_fresh = [&](const From& post) {
    const auto& items = post.updated_txs().items();
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.id() == fresh_id; });
  };
  newer_done.set_value();
  ASSERT_TRUE(eventually([&] {
    const auto updates = w.posts_of(From::kUpdatedTxs);
    return std::any_of(updates.begin(), updates.end(), lists_fresh);
  })) << logs.dump();
  const std::size_t updates = w.posts_of(From::kUpdatedTxs).size();
  older_done.set_value();
  EXPECT_TRUE(eventually([&] { return logs.has_prefix("DEBUG brevisto_client::worker drop outdated transaction load"); }))
      << logs.dump();
  w.settle();

  for (const auto& post : w.posts_of(From::kRemovedTxs))
    for (const auto& txid : post.removed_txs().txids()) EXPECT_NE(txid, fresh_id);
  const auto after = w.posts_of(From::kUpdatedTxs);
  EXPECT_EQ(after.size(), updates);
  EXPECT_TRUE(lists_fresh(after.back()));
  w.on_worker([&](WorkerData& data) {
    const auto& txs = data.wallet_data->state->txs[brevisto::proto::REG];
    EXPECT_TRUE(std::any_of(txs.begin(), txs.end(), [&](const WalletTx& tx) { return tx.txid == fresh.txid; }));
  });
}

TEST(AppRequestsDeathTest, AnAccountOutsideTheProtocolStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(checked_account(3), "must be valid");
}

}  // namespace
}  // namespace brevisto_client::worker
