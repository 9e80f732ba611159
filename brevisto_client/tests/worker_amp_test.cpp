// The AMP account through the worker channel: a software wallet logs in
// beside its single-signature account, the AMP session logs in to the AMP
// backend test peer, and the account's receive address, balances and
// transactions reach the app; a restart reads the history from amp_cache.bin
// instead of fetching it all again.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <ranges>
#include <regex>
#include <set>

#include "brevisto_amp/keys.h"
#include "brevisto_amp/sw_signer.h"
#include "brevisto_client/tests/capture_logger.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/app_requests.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/send.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_types/config.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "testing/amp/amp_backend.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/jade/locked_peer.h"
#include "testing/paths/test_paths.h"
#include "testing/pin_server/pin_server.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"
#include "zkp/unblind.h"

namespace brevisto_client::worker {
namespace {

// The events a session reports, kept for the test to count.
struct SessionEvents {
  std::mutex mutex;
  std::vector<WalletEvent> notes;
  template <typename Kind>
  std::size_t count(Kind) {
    std::lock_guard lock(mutex);
    std::size_t n = 0;
    for (const auto& e : notes) n += std::holds_alternative<Kind>(e);
    return n;
  }
  std::function<void(WalletEvent)> sink() {
    return [this](WalletEvent e) {
      std::lock_guard lock(mutex);
      notes.push_back(std::move(e));
    };
  }
};

using namespace testing;
using namespace std::chrono_literals;
using brevisto::proto::From;
using brevisto::proto::To;
using brevisto_testing::amp::AmpBackend;
using brevisto_testing::amp::BackendTx;
using brevisto_testing::amp::BackendUtxo;
namespace wamp = brevisto_amp::wamp;

struct ProfileOverride {
  explicit ProfileOverride(brevisto_amp::AmpBackendProfile p) { set_amp_profile_override(std::move(p)); }
  ~ProfileOverride() { set_amp_profile_override(std::nullopt); }
};

std::map<std::string, std::int64_t> amp_balances(const WorkerHarness& w) {
  for (const auto& u : w.posts_of(From::kBalanceUpdate) | std::views::reverse) {
    if (u.balance_update().account() == brevisto::proto::AMP_) return balances_of(u);
  }
  return {};
}

// Starts the worker on the regtest chain of `electrum_port` and logs in
// with the recovery phrase, which brings up the AMP account beside it.
void start_and_login(WorkerHarness& w, std::uint16_t electrum_port, const std::string& mnemonic) {
  w.real_clock = true;
  w.connect_succeeds(false);
  w.start(brevisto_types::Env::LocalRegtest);
  w.use_electrum(electrum_port);
  To login;
  login.mutable_login()->set_mnemonic(mnemonic);
  w.send_ui(login);
}

TEST(WorkerAmp, AmpAccountBesideTheSingleSignatureAccount) {
  CaptureLogger logs;
  const auto wallet = chain_fixture_json("wallet.json");
  const auto mnemonic = wallet["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());

  elements::Hash256 asset{};
  asset.fill(0x5a);
  const std::string asset_hex = elements::hex_encode_reversed(asset);

  std::string amp_address;
  std::filesystem::path work_dir;
  {
    WorkerHarness w;
    work_dir = w.dir();
    start_and_login(w, electrum.port(), mnemonic);

    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
    EXPECT_TRUE(w.posts_of(From::kRegisterAmp)[0].register_amp().amp_id().starts_with("GA"));
    EXPECT_TRUE(backend.registered());
    // The login registered the phrase's account and set its watch-only
    // credentials; the record keeps the service key and the user path.
    ASSERT_TRUE(w.store->stored().reg_info);
    EXPECT_FALSE(w.store->stored().reg_info->watch_only);
    EXPECT_EQ(w.store->stored().reg_info->amp_user_path.size(), 3u);
    EXPECT_EQ(backend.count("com.greenaddress.addressbook.sync_custom"), 1u);

    To recv;
    recv.set_get_recv_address(brevisto::proto::AMP_);
    w.send_ui(recv);
    ASSERT_TRUE(eventually([&] {
      for (const auto& r : w.posts_of(From::kRecvAddress)) {
        if (r.recv_address().account() == brevisto::proto::AMP_) return true;
      }
      return false;
    })) << logs.dump();
    for (const auto& r : w.posts_of(From::kRecvAddress)) {
      if (r.recv_address().account() == brevisto::proto::AMP_) amp_address = r.recv_address().addr().addr();
    }
    auto parsed = elements::parse_address(amp_address, elements::kElementsRegtestParams);
    ASSERT_TRUE(parsed) << amp_address;
    EXPECT_TRUE(parsed->is_confidential());
    EXPECT_EQ(parsed->kind, elements::AddressKind::P2sh);

    // A payment to that address: the backend tells of it, the worker syncs the account.
    BackendUtxo coin{{}, 0, backend.issued_addresses(), 101, {}};
    coin.txid.fill(0x42);
    coin.output.asset = elements::ConfidentialAsset::from_id(asset);
    coin.output.value = elements::ConfidentialValue::from_amount(700);
    coin.output.script_pubkey = parsed->script_pubkey();
    wamp::Value ep{{"is_output", true}, {"is_relevant", true}, {"pt_idx", 0}, {"is_spent", false},
                   {"script_type", 14}, {"subtype", 0}, {"pointer", coin.pointer}, {"subaccount", 1},
                   {"asset_tag", "01" + elements::hex_encode(asset)},
                   {"commitment", "0100000000000002bc"}, {"script", elements::hex_encode(coin.output.script_pubkey)}};
    wamp::Value older = ep;
    older["pt_idx"] = 1;
    older["is_relevant"] = false;
    backend.add_transaction(BackendTx{500'000, 100,
                                      wamp::Value{{"eps", wamp::Value::array({older})}, {"block_height", 100},
                                                  {"created_at_ts", 500'000}, {"txhash", std::string(64, '7')},
                                                  {"transaction_vsize", 150}, {"fee", 30}, {"rbf_optin", false}}});
    backend.add_transaction(BackendTx{1'000'000, 101,
                                      wamp::Value{{"eps", wamp::Value::array({ep})}, {"block_height", 101},
                                                  {"created_at_ts", 1'000'000}, {"txhash", elements::hex_encode_reversed(coin.txid)},
                                                  {"transaction_vsize", 150}, {"fee", 30}, {"rbf_optin", false}}});
    backend.add_utxo(coin);
    ASSERT_TRUE(eventually([&] { return amp_balances(w)[asset_hex] == 700; })) << logs.dump();
    ASSERT_TRUE(eventually([&] {
      for (const auto& list : w.posts_of(From::kUpdatedTxs)) {
        for (const auto& item : list.updated_txs().items()) {
          if (item.id() == elements::hex_encode_reversed(coin.txid)) return true;
        }
      }
      return false;
    })) << logs.dump();
    EXPECT_EQ(logs.count_containing(mnemonic.substr(0, 20)), 0u);

    // The app's full list holds both accounts' transactions.
    To all;
    all.mutable_load_transactions();
    w.send_ui(all);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadTransactions).empty(); }));
    const auto listed_txs = w.posts_of(From::kLoadTransactions).back().load_transactions();
    ASSERT_FALSE(listed_txs.has_error_msg()) << listed_txs.error_msg();
    const auto has = [&](const std::string& id) {
      return std::ranges::any_of(listed_txs.txs(), [&](const auto& item) { return item.id() == id; });
    };
    EXPECT_TRUE(has(elements::hex_encode_reversed(coin.txid)));
    EXPECT_GT(listed_txs.txs_size(), 1);  // the single-signature account's too

    To utxos;
    utxos.set_load_utxos(brevisto::proto::AMP_);
    w.send_ui(utxos);
    To addresses;
    addresses.set_load_addresses(brevisto::proto::AMP_);
    w.send_ui(addresses);
    ASSERT_TRUE(eventually([&] {
      return !w.posts_of(From::kLoadUtxos).empty() && !w.posts_of(From::kLoadAddresses).empty();
    }));
    const auto listed = w.posts_of(From::kLoadUtxos).back().load_utxos();
    ASSERT_EQ(listed.utxos_size(), 1) << listed.error_msg();
    EXPECT_EQ(listed.utxos(0).amount(), 700);
    EXPECT_EQ(listed.utxos(0).address(), parsed->to_unconfidential().to_string());
    const auto issued = w.posts_of(From::kLoadAddresses).back().load_addresses();
    ASSERT_FALSE(issued.has_error_msg()) << issued.error_msg();
    EXPECT_EQ(issued.addresses(issued.addresses_size() - 1).address(), amp_address);
  }

  // A restart reads the history back and asks only from its restart point on.
  const auto pages_before = backend.call_args("com.greenaddress.txs.get_list_v3");
  ASSERT_FALSE(pages_before.empty());
  EXPECT_EQ(pages_before.front()[1], 0u);
  const auto mbk = *brevisto_amp::SwSigner::create(mnemonic, brevisto_amp::AmpNetwork::LiquidRegtest)->master_blinding_key();
  // The cache lies in the environment's own data directory.
  const auto data_dir = work_dir / std::string(brevisto_types::env_data(brevisto_types::Env::LocalRegtest).name);
  EXPECT_TRUE(std::filesystem::exists(amp_cache_path(data_dir, mbk)));
  EXPECT_FALSE(std::filesystem::exists(work_dir / "amp"));
  // Earlier builds kept it in the work directory, the same for every
  // network: a history found there (another network's, whose restart
  // point would be 8,000,000) is removed unread.
  {
    auto shared = amp_cache_open(work_dir, mbk);
    for (const auto& [created, height] : {std::pair{8'000'000ull, 7u}, std::pair{9'000'000ull, 8u}}) {
      Transaction other;
      other.txid.bytes.fill(static_cast<std::uint8_t>(height));
      other.created_at.value = created;
      other.block_height = height;
      shared.data.txs.push_back(other);
    }
    ASSERT_TRUE(file_cache_save(shared));
  }
  {
    WorkerHarness w;
    w.use_dir(work_dir);
    start_and_login(w, electrum.port(), mnemonic);
    ASSERT_TRUE(eventually([&] {
      return backend.count("com.greenaddress.txs.get_list_v3") > pages_before.size();
    })) << logs.dump();
  }
  // The first page after the restart starts at the older confirmed record.
  const auto pages = backend.call_args("com.greenaddress.txs.get_list_v3");
  EXPECT_EQ(pages[pages_before.size()][1], 500'000u);
  EXPECT_FALSE(std::filesystem::exists(work_dir / "amp"));
  EXPECT_EQ(backend.count("com.greenaddress.login.register"), 1u);
}

// Local regtest without an AMP backend makes the phrase's registration
// record without one: the build's service key and the first subaccount's
// user path, kept for the next login of the same wallet. Once a backend is
// configured that record does not stand in for a registration: the wallet
// registers with the backend, whose record replaces it.
TEST(WorkerAmp, LocalRegtestWithoutABackendMakesTheRecordItself) {
  CaptureLogger logs;
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  const auto local_key = ExtendedPubKey::parse(brevisto_types::config::kLocalRegtestAmpServiceXpub);
  ASSERT_TRUE(local_key);
  EXPECT_FALSE(local_key->key().is_private());
  EXPECT_FALSE(local_key->key().is_mainnet());
  const RegInfo local{std::nullopt, *local_key, {3 | elements::kHardened, 1 | elements::kHardened, 1}};

  auto store = std::make_shared<MemorySettingsStore>();
  std::filesystem::path dir;
  for (int run = 0; run < 2; ++run) {
    WorkerHarness w;
    w.store = store;
    if (run == 0) dir = w.dir();
    w.use_dir(dir);
    start_and_login(w, electrum.port(), mnemonic);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();
    ASSERT_TRUE(w.posts_of(From::kLogin)[0].login().has_success()) << w.posts_of(From::kLogin)[0].login().error_msg();
    ASSERT_TRUE(eventually([&] { return store->stored().reg_info == local; })) << logs.dump();
    // The second login of the same wallet uses the stored record.
    EXPECT_EQ(logs.count_containing("try register..."), 1u) << logs.dump();
    // No backend, no AMP account: a list leaves nothing out.
    To all;
    all.mutable_load_transactions();
    w.send_ui(all);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadTransactions).empty(); })) << logs.dump();
    EXPECT_FALSE(w.posts_of(From::kLoadTransactions).back().load_transactions().has_missing_account());
    w.stop();
  }

  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());
  WorkerHarness w;
  w.store = store;
  w.use_dir(dir);
  start_and_login(w, electrum.port(), mnemonic);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  EXPECT_TRUE(backend.registered());
  EXPECT_EQ(backend.count("com.greenaddress.addressbook.sync_custom"), 1u);
  ASSERT_TRUE(eventually([&] { return store->stored().reg_info && *store->stored().reg_info != local; }))
      << logs.dump();
  EXPECT_NE(store->stored().reg_info->amp_service_xpub, *local_key);
  EXPECT_EQ(store->stored().reg_info->amp_user_path.size(), 3u);
}


// The worker keeps the AMP account's recent transactions current (the
// backend's window and tip), an AMP spend reaches the app as a negative
// amount, and the app's full list is the whole history or the error of
// either account.
TEST(WorkerAmp, AmpHistoryWindowSpendsAndFailedLoads) {
  CaptureLogger logs;
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());
  elements::Hash256 asset{};
  asset.fill(0x5a);
  const std::string asset_hex = elements::hex_encode_reversed(asset);

  WorkerHarness w;
  start_and_login(w, electrum.port(), mnemonic);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  To recv;
  recv.set_get_recv_address(brevisto::proto::AMP_);
  w.send_ui(recv);
  std::string amp_address;
  ASSERT_TRUE(eventually([&] {
    for (const auto& r : w.posts_of(From::kRecvAddress)) {
      if (r.recv_address().account() == brevisto::proto::AMP_) amp_address = r.recv_address().addr().addr();
    }
    return !amp_address.empty();
  })) << logs.dump();
  auto parsed = elements::parse_address(amp_address, elements::kElementsRegtestParams);
  ASSERT_TRUE(parsed);
  const auto pointer = backend.issued_addresses();
  const std::string script = elements::hex_encode(parsed->script_pubkey());

  // Received long ago (below the window of the backend's tip at 100), then
  // spent in the window: the input names the spent output by its
  // subaccount and pointer.
  const std::string received(64, '5'), spent(64, '9');
  wamp::Value out{{"is_output", true}, {"is_relevant", true}, {"pt_idx", 0}, {"is_spent", true},
                  {"script_type", 14}, {"subtype", 0}, {"pointer", pointer}, {"subaccount", 1},
                  {"asset_tag", "01" + elements::hex_encode(asset)}, {"commitment", "0100000000000003e8"},
                  {"script", script}};
  wamp::Value in = out;
  in["is_output"] = false;
  in["pointer"] = 0;
  in["subaccount"] = 0;
  in["prevtxhash"] = received;
  in["previdx"] = 0;
  in["prevsubaccount"] = 1;
  in["prevpointer"] = pointer;
  auto tx = [&](const std::string& txid, std::uint32_t height, wamp::Value ep) {
    backend.add_transaction(BackendTx{height * 1000u + 1, height,
                                      wamp::Value{{"eps", wamp::Value::array({std::move(ep)})}, {"block_height", height},
                                                  {"created_at_ts", height * 1000u + 1}, {"txhash", txid},
                                                  {"transaction_vsize", 150}, {"fee", 30}, {"rbf_optin", false}}});
  };
  tx(received, 50, out);
  tx(spent, 100, in);
  BackendUtxo coin{{}, 0, pointer, 100, {}};
  coin.txid.fill(0x42);
  coin.output.asset = elements::ConfidentialAsset::from_id(asset);
  coin.output.value = elements::ConfidentialValue::from_amount(1);
  coin.output.script_pubkey = parsed->script_pubkey();
  backend.add_utxo(coin);  // the backend's event makes the worker sync the account

  auto item_of = [](const auto& items, const std::string& id) -> const brevisto::proto::TransItem* {
    for (const auto& item : items) {
      if (item.id() == id) return &item;
    }
    return nullptr;
  };
  const brevisto::proto::TransItem* spend = nullptr;
  brevisto::proto::From_UpdatedTxs updated;
  ASSERT_TRUE(eventually([&] {
    for (const auto& list : w.posts_of(From::kUpdatedTxs)) {
      if (item_of(list.updated_txs().items(), spent)) updated = list.updated_txs();
    }
    return (spend = item_of(updated.items(), spent)) != nullptr;
  })) << logs.dump();
  EXPECT_EQ(item_of(updated.items(), received), nullptr);  // outside the window
  ASSERT_EQ(spend->tx().balances_size(), 1);
  EXPECT_EQ(spend->tx().balances(0).asset_id(), asset_hex);
  EXPECT_EQ(spend->tx().balances(0).amount(), -1000);
  // Confirmed at the backend's tip: one confirmation of the two.
  ASSERT_TRUE(spend->has_confs());
  EXPECT_EQ(spend->confs().count(), 1u);
  const auto saves = logs.lines();
  EXPECT_TRUE(std::ranges::any_of(saves, [](const std::string& l) {
    return std::regex_match(l, std::regex("DEBUG \\S+ tx cache save succeed \\([1-9][0-9]* bytes\\)"));
  })) << logs.dump();

  // The app's full list holds the whole history.
  To all;
  all.mutable_load_transactions();
  w.send_ui(all);
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kLoadTransactions).size() == 1; }));
  const auto listed = w.posts_of(From::kLoadTransactions).back().load_transactions();
  ASSERT_FALSE(listed.has_error_msg()) << listed.error_msg();
  EXPECT_NE(item_of(listed.txs(), received), nullptr);
  ASSERT_NE(item_of(listed.txs(), spent), nullptr);
  EXPECT_EQ(item_of(listed.txs(), spent)->tx().balances(0).amount(), -1000);

  // An error of the AMP account ends the request with that error, as one
  // of the single-signature account does.
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();
  backend.fail_always("com.greenaddress.txs.get_list_v3", brevisto_testing::amp::Fault::ErrorWithArgs);
  w.send_ui(all);
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kLoadTransactions).size() == 2; }));
  const auto failed = w.posts_of(From::kLoadTransactions).back().load_transactions();
  EXPECT_EQ(failed.error_msg(), "wamp error: green backend: scripted failure");
  EXPECT_EQ(failed.txs_size(), 0);
  backend.fail_always("com.greenaddress.txs.get_list_v3", brevisto_testing::amp::Fault::None);
}

// A proxy set by the user moves the AMP account onto it too: the backend
// is reached again, through the proxy, and the account goes on.
TEST(WorkerAmp, AProxyChangeRestartsTheAmpSessionThroughTheProxy) {
  CaptureLogger logs;
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());
  brevisto_testing::electrum::Socks5Relay relay;
  const auto to_backend = fmt::format("127.0.0.1:{}", backend.server().port());
  auto relayed = [&] { return std::ranges::count(relay.requests(), to_backend); };

  WorkerHarness w;
  start_and_login(w, electrum.port(), mnemonic);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  ASSERT_TRUE(backend.wait_calls("com.greenaddress.txs.get_all_unspent_outputs", 1)) << logs.dump();
  const auto handshakes = backend.server().handshakes();
  const auto logins = backend.count("com.greenaddress.login.authenticate");
  EXPECT_EQ(relayed(), 0);

  To proxy;
  proxy.mutable_proxy_settings()->mutable_proxy()->set_host("127.0.0.1");
  proxy.mutable_proxy_settings()->mutable_proxy()->set_port(relay.port());
  w.send_ui(proxy);
  ASSERT_TRUE(eventually([&] { return relayed() >= 1 && backend.server().handshakes() > handshakes; }))
      << logs.dump();
  // The new session logs in through the proxy and syncs the account again:
  // an unspent-outputs call comes after its login (the sync may already be
  // done by the time the handshake is seen).
  auto synced_after_new_login = [&] {
    std::size_t seen = 0;
    bool logged_in = false;
    for (const auto& c : backend.calls()) {
      if (c == "com.greenaddress.login.authenticate" && ++seen == logins + 1) logged_in = true;
      if (logged_in && c == "com.greenaddress.txs.get_all_unspent_outputs") return true;
    }
    return false;
  };
  ASSERT_TRUE(eventually(synced_after_new_login)) << logs.dump();
  EXPECT_EQ(backend.server().handshakes() - handshakes, static_cast<std::size_t>(relayed()));
}

// Every connection to the AMP backend goes through the proxy in force when
// it is made: a pending registration's attempts and retries and the session
// its success opens. A new proxy stops an attempt held on the old one and
// makes it again at once. The backend's name reaches a proxy unresolved.
TEST(WorkerAmp, AmpConnectionsFollowTheProxyInForce) {
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  constexpr int kDirect = -1;
  struct Case {
    const char* name;
    int at_login;  // the relay in force (kDirect: none)
    int after;
  };
  const Case cases[] = {{"off, then on", kDirect, 0}, {"on, then another", 0, 1}, {"on, then off", 0, kDirect}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureLogger logs;
    auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
    ASSERT_TRUE(chain);
    brevisto_testing::electrum::Server electrum(std::move(*chain));
    AmpBackend backend;
    auto& peer = backend.server();
    peer.set_accept_mode(brevisto_testing::ws::AcceptMode::HoldTcp);
    auto profile = backend.profile();
    profile.clearnet_url = std::regex_replace(profile.clearnet_url, std::regex("127\\.0\\.0\\.1"), "localhost");
    ProfileOverride override_profile(profile);
    auto amp_clock = std::make_shared<brevisto_common::ws::ManualClock>();
    brevisto_testing::electrum::Socks5Relay relays[2];
    const std::string backend_name = fmt::format("localhost:{}", peer.port());
    auto via = [&](int relay) { return static_cast<std::size_t>(std::ranges::count(relays[relay].requests(), backend_name)); };
    auto proxy_settings = [&](int relay) {
      To to;
      auto* settings = to.mutable_proxy_settings();
      if (relay != kDirect) {
        settings->mutable_proxy()->set_host("127.0.0.1");
        settings->mutable_proxy()->set_port(relays[relay].port());
      }
      return to;
    };

    WorkerHarness w;
    w.amp_clock = amp_clock;
    w.real_clock = true;
    w.connect_succeeds(false);
    w.start(brevisto_types::Env::LocalRegtest);
    w.send_ui(proxy_settings(c.at_login));
    w.use_electrum(electrum.port());
    w.login_phrase(mnemonic);
    // The first attempt is held by the backend.
    ASSERT_TRUE(peer.wait_tcp(1)) << logs.dump();
    EXPECT_EQ(c.at_login == kDirect ? 0u : via(c.at_login), c.at_login == kDirect ? 0u : 1u);
    const std::size_t tcp = peer.tcp_accepted();
    const std::size_t relayed[2] = {via(0), via(1)};

    w.send_ui(proxy_settings(c.after));
    // Made again at once through the new proxy, and held again.
    ASSERT_TRUE(peer.wait_tcp(tcp + 1)) << logs.dump();
    // The backend answers from now on: the held attempt times out, the
    // retry registers and the session opened then logs in and syncs.
    peer.set_accept_mode(brevisto_testing::ws::AcceptMode::Accept);
    amp_clock->advance(31s);
    ASSERT_TRUE(eventually([&] { return w.store->stored().reg_info.has_value(); })) << logs.dump();
    auto session = [&](bool connected) {
      bool yes = false;
      w.on_worker([&](WorkerData& data) { yes = amp_session_of(data) && (!connected || data.amp_connected); });
      return yes;
    };
    ASSERT_TRUE(eventually([&] { return session(false); })) << logs.dump();
    amp_clock->advance(2s);  // past the session's first back-off sleep
    ASSERT_TRUE(eventually([&] { return session(true); })) << logs.dump();
    EXPECT_GE(logs.count_containing("AMP registration failed: protocol error: connection timeout"), 1u);

    const std::size_t made = peer.tcp_accepted() - tcp;
    EXPECT_GE(made, 3u);  // the attempt made again, its retry, the session
    for (int relay : {0, 1}) {
      EXPECT_EQ(via(relay) - relayed[relay], relay == c.after ? made : 0u) << "relay " << relay << "\n" << logs.dump();
    }
    w.stop();
  }
}

// A network change while a refused registration waits for its next attempt
// (the change starts the sessions again and cancels the wallet's retry
// timer) does not strand it: the attempt is made on the new settings, and
// the account is registered once the backend takes it.
TEST(WorkerAmp, ANetworkChangeKeepsAPendingRegistrationGoing) {
  CaptureLogger logs;
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(*chain);
  brevisto_testing::electrum::Server other_electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());
  backend.fail_always("com.greenaddress.login.register", brevisto_testing::amp::Fault::ErrorWithArgs);
  WorkerHarness w;
  start_and_login(w, electrum.port(), mnemonic);
  ASSERT_TRUE(eventually([&] { return logs.count_containing("AMP registration failed") >= 1; })) << logs.dump();
  backend.fail_always("com.greenaddress.login.register", brevisto_testing::amp::Fault::None);
  // The change comes while the registration waits for its timer.
  To network;
  auto* custom = network.mutable_network_settings()->mutable_custom();
  custom->set_host("127.0.0.1");
  custom->set_port(other_electrum.port());
  custom->set_use_tls(false);
  bool changed = false;
  ASSERT_TRUE(eventually([&] {
    w.on_worker([&](WorkerData& data) {
      const auto* wallet = loaded_wallet_state(data);
      if (!wallet || !wallet->amp_registration || wallet->amp_registration->running) return;
      handle_ui_message(data, network);
      changed = true;
    });
    return changed;
  })) << logs.dump();
  ASSERT_TRUE(eventually([&] { return w.store->stored().reg_info.has_value(); })) << logs.dump();
  EXPECT_TRUE(backend.registered());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
}

// The app deletes a wallet by logging out: the wallet's stores, its AMP
// cache and an AMP cache an earlier build left in the work directory are
// gone from the disk, and so is the registry cache's key.
TEST(WorkerAmp, LogoutLeavesNothingOfTheWalletOnDisk) {
  CaptureLogger logs;
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());

  WorkerHarness w;
  const auto data_dir = w.data_dir(brevisto_types::Env::LocalRegtest);
  const auto mbk = *brevisto_amp::SwSigner::create(mnemonic, brevisto_amp::AmpNetwork::LiquidRegtest)->master_blinding_key();
  {
    auto legacy = amp_cache_open(w.dir(), mbk);
    ASSERT_TRUE(file_cache_save(legacy));
  }
  start_and_login(w, electrum.port(), mnemonic);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(amp_cache_path(data_dir, mbk)); })) << logs.dump();
  ASSERT_FALSE(std::filesystem::is_empty(data_dir / "cache"));

  To logout;
  logout.mutable_logout();
  w.send_ui(logout);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogout).empty(); }));
  for (const auto& gone : {data_dir / "cache", data_dir / "amp", w.dir() / "amp"}) {
    EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
  }
  w.on_worker([](WorkerData& data) { EXPECT_FALSE(data.settings.master_pub_key); });
}

// Paying from the AMP account: the user signs the AMP input, the backend
// co-signs it, and an input of the single-signature account keeps its own
// witness.
TEST(AmpSessionSend, CoSignsOnlyTheAmpInputs) {
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_send";
  std::filesystem::remove_all(dir);
  constexpr std::string_view kPhrase =
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
  SessionEvents events;
  AmpStartParams params;
  params.data_dir = dir;
  params.mnemonic = std::string(kPhrase);
  params.network = brevisto_amp::AmpNetwork::LiquidRegtest;
  params.profile = backend.profile();
  auto session = AmpSession::start(std::move(params), events.sink());
  ASSERT_TRUE(session);
  ASSERT_TRUE(eventually([&] { return (*session)->connected() && (*session)->subaccount(); }));
  EXPECT_EQ((*session)->get_transactions(std::nullopt)->size(), 0u);
  auto address = (*session)->receive_address();
  ASSERT_TRUE(address) << address.error();

  elements::Hash256 asset{};
  asset.fill(0x5a);
  BackendUtxo coin{{}, 0, address->pointer, 5, {}};
  coin.txid.fill(0x42);
  coin.output.asset = elements::ConfidentialAsset::from_id(asset);
  coin.output.value = elements::ConfidentialValue::from_amount(700);
  coin.output.script_pubkey = address->address.script_pubkey();
  backend.add_utxo(coin);
  std::vector<WalletUtxo> utxos;
  ASSERT_TRUE(eventually([&] {
    auto u = (*session)->load_utxos();
    if (u && !u->empty()) utxos = *u;
    return !utxos.empty();
  }));

  WalletUtxo other;  // a single-signature input, signed elsewhere
  other.kind = WalletScriptKind::P2wpkh;
  elements::Transaction tx;
  elements::TxIn amp_in;
  amp_in.prevout = {coin.txid, 0};
  elements::TxIn reg_in;
  reg_in.prevout.txid.fill(0x43);
  reg_in.witness.script_witness = {{1, 2, 3}, {4, 5}};
  tx.inputs = {amp_in, reg_in};
  elements::TxOut out;
  out.asset = coin.output.asset;
  out.value = elements::ConfidentialValue::from_amount(700);
  out.script_pubkey = coin.output.script_pubkey;
  tx.outputs.push_back(out);

  const std::vector<WalletUtxo> inputs{utxos[0], other};
  auto signed_tx = (*session)->sign_amp_inputs(tx, inputs, {});
  ASSERT_TRUE(signed_tx) << signed_tx.error();
  EXPECT_EQ(signed_tx->inputs[1].witness.script_witness, reg_in.witness.script_witness);
  const auto& stack = signed_tx->inputs[0].witness.script_witness;
  ASSERT_EQ(stack.size(), 4u);
  const auto hash = *elements::segwit_v0_sighash(tx, 0, utxos[0].script_code, utxos[0].value_commitment, 1);
  const auto service = backend.service_xpub().derive(address->pointer)->public_key();
  EXPECT_TRUE(elements::verify_ecdsa(service, hash, elements::Bytes(stack[1].begin(), stack[1].end() - 1)));
  auto signer = *brevisto_amp::SwSigner::create(kPhrase, brevisto_amp::AmpNetwork::LiquidRegtest);
  const auto user = signer.derive_private(brevisto_amp::user_path(*(*session)->subaccount(), address->pointer)).public_key();
  EXPECT_TRUE(elements::verify_ecdsa(user, hash, elements::Bytes(stack[2].begin(), stack[2].end() - 1)));
  EXPECT_FALSE(signed_tx->inputs[0].script_sig.empty());

  // A backend that answers with another transaction is refused.
  backend.fail_next("com.greenaddress.vault.sign_raw_tx", brevisto_testing::amp::Fault::WrongTx);
  auto wrong = (*session)->sign_amp_inputs(tx, inputs, {});
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error(), "protocol error: co-signed transaction differs from the one sent");

  // Only a co-signature that verifies under the service key for the coin's
  // pointer, under the hash type asked for, is taken, and the script-sig is
  // the wallet's own push.
  using brevisto_testing::amp::Fault;
  const std::string refused = "the backend's co-signature was refused: input 0: ";
  const struct {
    Fault fault;
    std::string error;
  } cosign_cases[] = {
      {Fault::CosignOtherKey, refused + "co-signature: signature does not verify"},
      {Fault::CosignFlippedBit, refused + "co-signature: signature does not verify"},
      {Fault::CosignSighashNone, refused + "co-signature: unexpected sighash type 2"},
      {Fault::CosignJunk, refused + "co-signature: unexpected sighash type 90"},
      {Fault::CosignScriptSig, refused + "unexpected script-sig"},
  };
  for (const auto& c : cosign_cases) {
    backend.fail_next("com.greenaddress.vault.sign_raw_tx", c.fault);
    auto bad = (*session)->sign_amp_inputs(tx, inputs, {});
    ASSERT_FALSE(bad) << static_cast<int>(c.fault);
    EXPECT_EQ(bad.error(), c.error);
  }
  auto honest = (*session)->sign_amp_inputs(tx, inputs, {});
  ASSERT_TRUE(honest) << honest.error();
  EXPECT_EQ(honest->inputs[0].script_sig,
            elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(utxos[0].script_code))).take());
  session->reset();
  std::filesystem::remove_all(dir);
}

zkp::Commitment amp_value_commitment(const elements::ConfidentialValue& v, const elements::ConfidentialAsset& a) {
  if (v.is_explicit()) return *zkp::pedersen_commit(*v.amount(), {}, *zkp::generator_generate(*a.id()));
  return *zkp::Commitment::parse(v.bytes());
}

zkp::Generator amp_asset_generator(const elements::ConfidentialAsset& a) {
  if (a.is_explicit()) return *zkp::generator_generate(*a.id());
  return *zkp::Generator::parse(a.bytes());
}

// Checks that `tx` is complete: commitments balance, every proof verifies,
// every single-signature input carries a valid signature and every AMP
// input both signatures of its 2-of-2 script (the script the output pays to).
void expect_complete(const elements::Transaction& tx, const std::vector<WalletUtxo>& inputs) {
  std::vector<zkp::Commitment> ins, outs;
  std::vector<zkp::Generator> in_gens;
  ASSERT_EQ(inputs.size(), tx.inputs.size());
  for (const auto& u : inputs) {
    ins.push_back(amp_value_commitment(u.value_commitment, u.asset_commitment));
    in_gens.push_back(amp_asset_generator(u.asset_commitment));
  }
  for (const auto& o : tx.outputs) {
    outs.push_back(amp_value_commitment(o.value, o.asset));
    if (!o.value.is_commitment()) continue;
    const auto gen = amp_asset_generator(o.asset);
    EXPECT_TRUE(zkp::rangeproof_verify(o.witness.range_proof, outs.back(), o.script_pubkey, gen));
    auto proof = zkp::SurjectionProof::parse(o.witness.surjection_proof);
    ASSERT_TRUE(proof);
    EXPECT_TRUE(zkp::surjectionproof_verify(*proof, in_gens, gen));
  }
  EXPECT_TRUE(zkp::pedersen_verify_tally(ins, outs));
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& u = inputs[i];
    ASSERT_TRUE(u.txid == tx.inputs[i].prevout.txid && u.vout == tx.inputs[i].prevout.index);
    const auto& w = tx.inputs[i].witness.script_witness;
    auto hash = elements::segwit_v0_sighash(tx, i, u.script_code, u.value_commitment, elements::kSighashAll);
    ASSERT_TRUE(hash);
    auto valid = [&](elements::ByteView key, const elements::Bytes& sig) {
      return !sig.empty() && sig.back() == elements::kSighashAll &&
             elements::verify_ecdsa(key, *hash, elements::ByteView(sig).first(sig.size() - 1));
    };
    if (u.kind != WalletScriptKind::P2shP2wsh) {
      ASSERT_EQ(w.size(), 2u);
      EXPECT_TRUE(valid(w[1], w[0])) << "input " << i;
      continue;
    }
    // OP_0 <backend sig> <user sig> <OP_2 <backend key> <user key> OP_2 OP_CHECKMULTISIG>
    ASSERT_EQ(w.size(), 4u);
    const auto& script = w[3];
    ASSERT_EQ(script.size(), 71u);
    EXPECT_EQ(elements::p2sh_script(elements::hash160(elements::p2wsh_script(elements::sha256(script)))),
              u.script_pubkey);
    EXPECT_TRUE(w[0].empty());
    EXPECT_TRUE(valid(elements::ByteView(script).subspan(2, 33), w[1])) << "backend signature, input " << i;
    EXPECT_TRUE(valid(elements::ByteView(script).subspan(36, 33), w[2])) << "user signature, input " << i;
    EXPECT_EQ(tx.inputs[i].script_sig,
              elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(script))).take());
  }
}

// A payment from the AMP account through the worker: the asset comes from
// the AMP account and the L-BTC fee from the single-signature account, the
// backend co-signs the AMP input, the Electrum peer gets the finished
// transaction, and the asset's change goes to a new AMP address. A backend
// that answers with another transaction stops the send before anything is
// broadcast and the app gets its error; the same id then sends.
TEST(WorkerAmp, SendsFromTheAmpAccountWithTheBackendsCoSignature) {
  CaptureLogger logs;
  const auto wallet = chain_fixture_json("wallet.json");
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());
  elements::Hash256 asset{};
  asset.fill(0x5a);
  const std::string asset_hex = elements::hex_encode_reversed(asset);

  WorkerHarness w;
  start_and_login(w, electrum.port(), wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  ASSERT_TRUE(eventually([&] {
    for (const auto& u : w.posts_of(From::kBalanceUpdate) | std::views::reverse)
      if (u.balance_update().account() == brevisto::proto::REG) return balances_of(u) == fixture_balances(wallet);
    return false;
  })) << logs.dump();

  // 700 of the asset on a fresh AMP address.
  To recv;
  recv.set_get_recv_address(brevisto::proto::AMP_);
  w.send_ui(recv);
  ASSERT_TRUE(eventually([&] {
    for (const auto& r : w.posts_of(From::kRecvAddress))
      if (r.recv_address().account() == brevisto::proto::AMP_) return true;
    return false;
  })) << logs.dump();
  std::string amp_address;
  for (const auto& r : w.posts_of(From::kRecvAddress))
    if (r.recv_address().account() == brevisto::proto::AMP_) amp_address = r.recv_address().addr().addr();
  auto parsed = elements::parse_address(amp_address, elements::kElementsRegtestParams);
  ASSERT_TRUE(parsed) << amp_address;
  BackendUtxo coin{{}, 0, backend.issued_addresses(), 101, {}};
  coin.txid.fill(0x42);
  coin.output.asset = elements::ConfidentialAsset::from_id(asset);
  coin.output.value = elements::ConfidentialValue::from_amount(700);
  coin.output.script_pubkey = parsed->script_pubkey();
  backend.add_utxo(coin);
  ASSERT_TRUE(eventually([&] { return amp_balances(w)[asset_hex] == 700; })) << logs.dump();

  brevisto::proto::CreateTx request;
  auto* to = request.add_addressees();
  to->set_address(chain_fixture_json("pset_flow.json")["flows"][0]["recipient_confidential_address"].get<std::string>());
  to->set_amount(300);
  to->set_asset_id(asset_hex);
  To create;
  *create.mutable_create_tx() = request;
  w.send_ui(create);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kCreateTxResult).empty(); })) << logs.dump();
  const auto result = w.posts_of(From::kCreateTxResult)[0].create_tx_result();
  ASSERT_TRUE(result.has_created_tx()) << result.error_msg();
  const std::string id = result.created_tx().id();
  CreatedTransaction created;
  w.on_worker([&](WorkerData& data) { created = loaded_wallet_state(data)->created_txs.at(id); });
  bool amp_input = false, single_input = false;
  for (const auto& u : created.inputs) (u.kind == WalletScriptKind::P2shP2wsh ? amp_input : single_input) = true;
  ASSERT_TRUE(amp_input && single_input);

  // The backend answers with another transaction: nothing goes out.
  backend.fail_next("com.greenaddress.vault.sign_raw_tx", brevisto_testing::amp::Fault::WrongTx);
  To send;
  send.mutable_send_tx()->set_id(id);
  w.send_ui(send);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSendResult).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kSendResult)[0].send_result().error_msg(),
            "protocol error: co-signed transaction differs from the one sent");
  EXPECT_TRUE(electrum.broadcasts().empty());

  w.send_ui(send);
  ASSERT_TRUE(eventually([&] { return !electrum.broadcasts().empty() || w.posts_of(From::kSendResult).size() > 1; }))
      << logs.dump();
  ASSERT_EQ(electrum.broadcasts().size(), 1u) << w.posts_of(From::kSendResult).back().send_result().error_msg();
  auto tx = elements::Transaction::parse(electrum.broadcasts()[0]);
  ASSERT_TRUE(tx);
  EXPECT_EQ(elements::hex_encode_reversed(tx->txid()), id);
  std::vector<WalletUtxo> in_order;
  for (const auto& in : tx->inputs) {
    auto u = std::find_if(created.inputs.begin(), created.inputs.end(), [&](const WalletUtxo& x) {
      return x.txid == in.prevout.txid && x.vout == in.prevout.index;
    });
    ASSERT_NE(u, created.inputs.end());
    in_order.push_back(*u);
  }
  expect_complete(*tx, in_order);
  EXPECT_TRUE(backend.broadcasts().empty());  // the single-signature session broadcasts

  // The backend got a range-proof nonce for each blinded output.
  const auto signed_args = backend.call_args("com.greenaddress.vault.sign_raw_tx");
  ASSERT_EQ(signed_args.size(), 2u);
  const auto& nonces = signed_args.back()[2]["blinding_nonces"];
  ASSERT_EQ(nonces.size(), tx->outputs.size());
  for (std::size_t i = 0; i < tx->outputs.size(); ++i)
    EXPECT_EQ(nonces[i].get<std::string>().empty(), !tx->outputs[i].value.is_commitment()) << i;

  // The asset's change went to a new AMP address.
  To addresses;
  addresses.set_load_addresses(brevisto::proto::AMP_);
  w.send_ui(addresses);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadAddresses).empty(); }));
  const auto issued = w.posts_of(From::kLoadAddresses).back().load_addresses();
  ASSERT_GE(issued.addresses_size(), 2);
  auto change_address = elements::parse_address(issued.addresses(issued.addresses_size() - 1).address(),
                                                elements::kElementsRegtestParams);
  ASSERT_TRUE(change_address);
  EXPECT_NE(change_address->to_string(), amp_address);
  std::size_t amp_change = 0;
  for (std::size_t i = 0; i < tx->outputs.size(); ++i) {
    const auto& s = created.output_secrets[i];
    if (s.asset == asset && s.value == 400) {
      ++amp_change;
      EXPECT_EQ(tx->outputs[i].script_pubkey, change_address->script_pubkey());
    }
  }
  EXPECT_EQ(amp_change, 1u);
}

// A Jade wallet beside the AMP backend test peer: the Electrum peer of the
// fixture chain, the locked device holding the fixture's phrase (it knows
// the backend's service key), the PIN peer that unlocks it, and a worker
// on the local regtest network pointed at the backend.
struct JadeAmpWallet {
  static brevisto_testing::jade::JadePeerOptions device_options(const AmpBackend& backend,
                                                                brevisto_testing::pin_server::PinServer& pin) {
    auto options = *brevisto_testing::jade::locked_peer_options(
        chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), pin);
    options.amp_service_root = backend.profile().service_root;
    options.amp_gait_path_key = backend.profile().gait_path_key;
    return options;
  }
  // Starts `h` (the worker of this or of a later run) on the peers.
  void start(WorkerHarness& h) {
    h.pin_server = brevisto_common::PinServerSettings{pin.url(), pin.public_key_hex(), pin.ca_file()};
    h.real_clock = true;
    h.connect_succeeds(false);
    h.start(brevisto_types::Env::LocalRegtest);
    h.use_electrum(electrum.port());
  }
  To login() const {
    To to;
    to.mutable_login()->set_jade_id(jade.jade_id());
    return to;
  }

  CaptureLogger logs;
  const nlohmann::json wallet = chain_fixture_json("wallet.json");
  brevisto_testing::electrum::Server electrum{
      std::move(*brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir()))};
  AmpBackend backend;
  ProfileOverride override_profile{backend.profile()};
  brevisto_testing::pin_server::PinServer pin;
  brevisto_testing::jade::JadePeer jade{device_options(backend, pin)};
  WorkerHarness w;
};

// The AMP account of a Jade wallet: the first login registers it through
// the device (a full login signed on the Jade) and sets the watch-only
// credentials, the session then runs watch-only; a payment's AMP input is
// signed on the device (checked anti-exfil signature, the 2-of-2 change
// recognised by its path) and co-signed by the backend on a full session
// the device logs in to, which ends with the signature: the account goes
// back to a watch-only login.
TEST(WorkerAmp, AJadeWalletReceivesAndSendsFromItsAmpAccount) {
  JadeAmpWallet rig;
  auto& [logs, wallet, electrum, backend, override_profile, pin, jade, w] = rig;
  elements::Hash256 asset{};
  asset.fill(0x5a);
  const std::string asset_hex = elements::hex_encode_reversed(asset);

  rig.start(w);
  const To login = rig.login();
  w.send_ui(login);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();
  ASSERT_TRUE(w.posts_of(From::kLogin)[0].login().has_success()) << w.posts_of(From::kLogin)[0].login().error_msg();
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  EXPECT_TRUE(backend.registered());
  EXPECT_EQ(backend.count("com.greenaddress.addressbook.sync_custom"), 1u);
  // Refused before the registration, accepted after it; then watch-only.
  const std::size_t full_logins = backend.count("com.greenaddress.login.authenticate");
  EXPECT_EQ(full_logins, 2u);
  EXPECT_EQ(backend.count("com.greenaddress.login.watch_only_v2"), 1u);
  ASSERT_TRUE(w.store->stored().reg_info && w.store->stored().reg_info->watch_only);
  ASSERT_TRUE(eventually([&] {
    for (const auto& u : w.posts_of(From::kBalanceUpdate) | std::views::reverse)
      if (u.balance_update().account() == brevisto::proto::REG) return balances_of(u) == fixture_balances(wallet);
    return false;
  })) << logs.dump();

  // 700 of the asset, blinded, on a fresh AMP address.
  To recv;
  recv.set_get_recv_address(brevisto::proto::AMP_);
  w.send_ui(recv);
  std::string amp_address;
  ASSERT_TRUE(eventually([&] {
    for (const auto& r : w.posts_of(From::kRecvAddress))
      if (r.recv_address().account() == brevisto::proto::AMP_) amp_address = r.recv_address().addr().addr();
    return !amp_address.empty();
  })) << logs.dump();
  auto parsed = elements::parse_address(amp_address, elements::kElementsRegtestParams);
  ASSERT_TRUE(parsed && parsed->blinding_pubkey) << amp_address;
  // The device shows the same address, derived from the subaccount, the
  // branch and the pointer.
  To verify;
  verify.mutable_jade_verify_address()->set_addr(amp_address);
  w.send_ui(verify);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kJadeVerifyAddress).empty(); })) << logs.dump();
  EXPECT_TRUE(w.posts_of(From::kJadeVerifyAddress)[0].jade_verify_address().success())
      << w.posts_of(From::kJadeVerifyAddress)[0].jade_verify_address().error_msg();
  const auto shown = *jade.requests().back().find("params");
  EXPECT_EQ(shown.find("path"), nullptr);
  EXPECT_EQ(shown.find("variant"), nullptr);
  EXPECT_EQ(*shown.find("branch")->get<brevisto_jade::CborValue::Integer>(), 1);
  EXPECT_NE(shown.find("subaccount"), nullptr);
  zkp::Bytes32 abf{}, vbf{}, ephemeral{};
  abf.fill(0x11);
  vbf.fill(0x22);
  ephemeral.fill(0x33);
  const auto blinded = zkp::blind_output(asset, 700, abf, vbf, *parsed->blinding_pubkey, ephemeral,
                                         parsed->script_pubkey());
  ASSERT_TRUE(blinded);
  BackendUtxo coin{{}, 0, backend.issued_addresses(), 101, {}};
  coin.txid.fill(0x43);
  coin.output.asset = *elements::ConfidentialAsset::from_bytes(blinded->asset_commitment.bytes());
  coin.output.value = *elements::ConfidentialValue::from_bytes(blinded->value_commitment.bytes());
  coin.output.nonce = *elements::ConfidentialNonce::from_bytes(blinded->nonce_commitment);
  coin.output.script_pubkey = parsed->script_pubkey();
  coin.output.witness.range_proof = blinded->rangeproof;
  backend.add_utxo(coin);
  ASSERT_TRUE(eventually([&] { return amp_balances(w)[asset_hex] == 700; })) << logs.dump();

  To create;
  auto* to = create.mutable_create_tx()->add_addressees();
  to->set_address(chain_fixture_json("pset_flow.json")["flows"][0]["recipient_confidential_address"].get<std::string>());
  to->set_amount(300);
  to->set_asset_id(asset_hex);
  w.send_ui(create);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kCreateTxResult).empty(); })) << logs.dump();
  const auto result = w.posts_of(From::kCreateTxResult)[0].create_tx_result();
  ASSERT_TRUE(result.has_created_tx()) << result.error_msg();
  const std::string id = result.created_tx().id();
  CreatedTransaction created;
  w.on_worker([&](WorkerData& data) { created = loaded_wallet_state(data)->created_txs.at(id); });
  To send;
  send.mutable_send_tx()->set_id(id);
  w.send_ui(send);
  ASSERT_TRUE(eventually([&] { return !electrum.broadcasts().empty() || !w.posts_of(From::kSendResult).empty(); }))
      << logs.dump();
  ASSERT_EQ(electrum.broadcasts().size(), 1u) << w.posts_of(From::kSendResult).back().send_result().error_msg()
                                              << logs.dump();
  auto tx = elements::Transaction::parse(electrum.broadcasts()[0]);
  ASSERT_TRUE(tx);
  std::vector<WalletUtxo> in_order;
  for (const auto& in : tx->inputs) {
    auto u = std::find_if(created.inputs.begin(), created.inputs.end(), [&](const WalletUtxo& x) {
      return x.txid == in.prevout.txid && x.vout == in.prevout.index;
    });
    ASSERT_NE(u, created.inputs.end());
    in_order.push_back(*u);
  }
  expect_complete(*tx, in_order);
  // The co-signing ran on a full session the device logged in to; with the
  // signature given the account logs in watch-only again, and the worker
  // hears the session come and go.
  EXPECT_EQ(backend.count("com.greenaddress.login.authenticate"), full_logins + 1);
  ASSERT_TRUE(backend.wait_calls("com.greenaddress.login.watch_only_v2", 2)) << logs.dump();
  ASSERT_TRUE(eventually([&] {
    bool connected = false;
    w.on_worker([&](WorkerData& data) {
      auto* amp = dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get());
      connected = data.amp_connected && amp && amp->connected();
    });
    return connected;
  })) << logs.dump();
  EXPECT_EQ(backend.count("com.greenaddress.login.authenticate"), full_logins + 1);
  EXPECT_EQ(logs.count_containing("start full jade session"), 1u) << logs.dump();

  // The device signed the AMP input at 3', S', 1, pointer and knew the
  // asset's change, on a new AMP address, by its path alone.
  std::vector<brevisto_jade::CborValue> inputs, signs;
  for (const auto& r : jade.requests()) {
    const auto& method = *r.find("method")->get<std::string>();
    if (method == "tx_input") inputs.push_back(*r.find("params"));
    if (method == "sign_liquid_tx") signs.push_back(*r.find("params"));
  }
  bool amp_path = false;
  for (const auto& in : inputs) {
    const auto* path = in.find("path");
    if (!path) continue;
    const auto& p = *path->get<brevisto_jade::CborArray>();
    if (p.size() == 4 && *p[0].get<brevisto_jade::CborValue::Integer>() == (3 | elements::kHardened)) amp_path = true;
  }
  EXPECT_TRUE(amp_path);
  ASSERT_EQ(signs.size(), 1u);
  std::size_t amp_change = 0;
  for (const auto& c : *signs[0].find("change")->get<brevisto_jade::CborArray>()) {
    if (!c.is_null() && c.find("variant")->is_null()) {
      ++amp_change;
      EXPECT_TRUE(*c.find("is_change")->get<bool>());
    }
  }
  EXPECT_EQ(amp_change, 1u);

  // The next start logs in watch-only with the stored registration: the
  // device is not asked to register again.
  const std::size_t logins_before = backend.count("com.greenaddress.login.authenticate");
  w.stop();
  WorkerHarness again;
  again.store = w.store;
  again.use_dir(w.dir());
  rig.start(again);
  again.send_ui(login);
  ASSERT_TRUE(eventually([&] { return !again.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  EXPECT_EQ(backend.count("com.greenaddress.addressbook.sync_custom"), 1u);
  EXPECT_EQ(backend.count("com.greenaddress.login.authenticate"), logins_before);
  EXPECT_EQ(backend.count("com.greenaddress.login.watch_only_v2"), 3u);
}

// A registration the backend refuses does not hold up the Jade wallet: the
// login succeeds without the AMP account, which says it is disconnected,
// nothing is stored, and the registration is tried again after the
// back-off; once it succeeds the account logs in watch-only.
TEST(WorkerAmp, AFailedAmpRegistrationOfAJadeIsTriedAgain) {
  JadeAmpWallet rig;
  auto& [logs, wallet, electrum, backend, override_profile, pin, jade, w] = rig;
  const std::string refused =
      "AMP registration failed: wamp error: login.register call failed: http://greenaddressit.com/error#generic";
  backend.fail_always("com.greenaddress.login.register", brevisto_testing::amp::Fault::ErrorWithArgs);
  rig.start(w);
  w.send_ui(rig.login());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();
  EXPECT_TRUE(w.posts_of(From::kLogin)[0].login().has_success()) << w.posts_of(From::kLogin)[0].login().error_msg();
  EXPECT_EQ(w.posts_of(From::kWalletLoaded).size(), 1u);
  ASSERT_TRUE(eventually([&] { return logs.count_containing(refused) >= 1; })) << logs.dump();
  To recv;
  recv.set_get_recv_address(brevisto::proto::AMP_);
  w.send_ui(recv);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kShowMessage).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kShowMessage)[0].show_message().text(), "the AMP wallet is disconnected");
  // Tried again after the back-off, and refused again: nothing is stored.
  ASSERT_TRUE(eventually([&] { return logs.count_containing(refused) >= 2; })) << logs.dump();
  EXPECT_FALSE(w.store->stored().reg_info);
  EXPECT_FALSE(backend.registered());

  // The next attempt registers, stores the record and logs in watch-only.
  backend.fail_always("com.greenaddress.login.register", brevisto_testing::amp::Fault::None);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  EXPECT_TRUE(backend.registered());
  EXPECT_TRUE(w.store->stored().reg_info);
  EXPECT_EQ(backend.count("com.greenaddress.addressbook.sync_custom"), 1u);
  EXPECT_TRUE(backend.wait_calls("com.greenaddress.login.watch_only_v2", 1)) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kLogin).size(), 1u);
}

// The same for a recovery phrase: a refused registration leaves the login
// and the single-signature account as they are, stores nothing, and the
// next attempt after the back-off registers and stores the record.
TEST(WorkerAmp, AFailedAmpRegistrationOfAPhraseIsTriedAgain) {
  CaptureLogger logs;
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());
  const std::string refused =
      "AMP registration failed: wamp error: login.register call failed: http://greenaddressit.com/error#generic";
  backend.fail_always("com.greenaddress.login.register", brevisto_testing::amp::Fault::ErrorWithArgs);
  WorkerHarness w;
  start_and_login(w, electrum.port(), chain_fixture_json("wallet.json")["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();
  EXPECT_TRUE(w.posts_of(From::kLogin)[0].login().has_success()) << w.posts_of(From::kLogin)[0].login().error_msg();
  EXPECT_EQ(w.posts_of(From::kWalletLoaded).size(), 1u);
  ASSERT_TRUE(eventually([&] { return logs.count_containing(refused) >= 1; })) << logs.dump();
  To recv;
  recv.set_get_recv_address(brevisto::proto::AMP_);
  w.send_ui(recv);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kShowMessage).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kShowMessage)[0].show_message().text(), "the AMP wallet is disconnected");
  // The lists that leave the account out say why: the registration's error.
  To all;
  all.mutable_load_transactions();
  w.send_ui(all);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadTransactions).empty(); })) << logs.dump();
  const auto listed = w.posts_of(From::kLoadTransactions).back().load_transactions();
  EXPECT_EQ(listed.missing_account().account(), brevisto::proto::AMP_);
  EXPECT_EQ(listed.missing_account().reason(), refused.substr(std::string_view("AMP registration failed: ").size()))
      << listed.DebugString();
  ASSERT_TRUE(eventually([&] { return logs.count_containing(refused) >= 2; })) << logs.dump();
  EXPECT_FALSE(w.store->stored().reg_info);
  EXPECT_FALSE(backend.registered());

  backend.fail_always("com.greenaddress.login.register", brevisto_testing::amp::Fault::None);
  ASSERT_TRUE(eventually([&] { return w.store->stored().reg_info.has_value(); })) << logs.dump();
  EXPECT_TRUE(backend.registered());
  EXPECT_EQ(w.store->stored().reg_info->amp_user_path.size(), 3u);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kLogin).size(), 1u);
}

// A backend that takes the connection and never answers holds up neither
// the login nor the logout: the login's replies come while the AMP timers
// (on a clock of the test's) have not moved, the connect time-out follows
// only when that clock passes it, and a logout during the next attempt
// ends at once.
TEST(WorkerAmp, ASilentAmpBackendHoldsUpNeitherLoginNorLogout) {
  CaptureLogger logs;
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  backend.server().set_accept_mode(brevisto_testing::ws::AcceptMode::HoldTcp);
  ProfileOverride override_profile(backend.profile());
  auto amp_clock = std::make_shared<brevisto_common::ws::ManualClock>();
  WorkerHarness w;
  w.amp_clock = amp_clock;
  start_and_login(w, electrum.port(), chain_fixture_json("wallet.json")["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();
  EXPECT_TRUE(w.posts_of(From::kLogin)[0].login().has_success()) << w.posts_of(From::kLogin)[0].login().error_msg();
  EXPECT_EQ(w.posts_of(From::kWalletLoaded).size(), 1u);
  EXPECT_EQ(logs.count_containing("AMP registration failed"), 0u) << logs.dump();
  // The single-signature account syncs while the registration waits, and
  // its history is listed without the AMP account.
  EXPECT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();
  To all;
  all.mutable_load_transactions();
  w.send_ui(all);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadTransactions).empty(); })) << logs.dump();
  const auto listed = w.posts_of(From::kLoadTransactions).back().load_transactions();
  EXPECT_FALSE(listed.has_error_msg()) << listed.error_msg();
  EXPECT_EQ(listed.txs_size(), static_cast<int>(chain_fixture_json("wallet.json")["transactions"].size()));
  // Each list that leaves the AMP account out says so, and why.
  auto says_amp_missing = [](const brevisto::proto::MissingAccount& missing) {
    return missing.account() == brevisto::proto::AMP_ && missing.reason() == "the AMP wallet is disconnected";
  };
  EXPECT_TRUE(says_amp_missing(listed.missing_account())) << listed.DebugString();
  // Nor does it fail the AMP account's address and output lists: they are
  // empty while the account cannot be reached, so the app's addresses tab
  // shows the regular account's.
  To amp_utxos, amp_addresses;
  amp_utxos.set_load_utxos(brevisto::proto::AMP_);
  amp_addresses.set_load_addresses(brevisto::proto::AMP_);
  w.send_ui(amp_utxos);
  w.send_ui(amp_addresses);
  ASSERT_TRUE(eventually([&] {
    return !w.posts_of(From::kLoadUtxos).empty() && !w.posts_of(From::kLoadAddresses).empty();
  })) << logs.dump();
  const auto utxos = w.posts_of(From::kLoadUtxos).back().load_utxos();
  const auto addresses = w.posts_of(From::kLoadAddresses).back().load_addresses();
  EXPECT_FALSE(utxos.has_error_msg()) << utxos.error_msg();
  EXPECT_EQ(utxos.account(), brevisto::proto::AMP_);
  EXPECT_EQ(utxos.utxos_size(), 0);
  EXPECT_FALSE(addresses.has_error_msg()) << addresses.error_msg();
  EXPECT_EQ(addresses.account(), brevisto::proto::AMP_);
  EXPECT_EQ(addresses.addresses_size(), 0);
  EXPECT_TRUE(says_amp_missing(utxos.missing_account())) << utxos.DebugString();
  EXPECT_TRUE(says_amp_missing(addresses.missing_account())) << addresses.DebugString();
  // The registration reaches the backend, which holds it.
  ASSERT_TRUE(backend.server().wait_tcp(1)) << logs.dump();
  EXPECT_EQ(logs.count_containing("AMP registration failed"), 0u) << logs.dump();

  amp_clock->advance(31s);
  const std::string timed_out = "AMP registration failed: protocol error: connection timeout";
  ASSERT_TRUE(eventually([&] { return logs.count_containing(timed_out) == 1; })) << logs.dump();
  // The next attempt after the back-off is held again; the logout does not wait for it.
  ASSERT_TRUE(eventually([&] { return logs.count_containing("try register...") == 2; })) << logs.dump();
  To logout;
  logout.mutable_logout();
  w.send_ui(logout);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogout).empty(); }, 20s)) << logs.dump();
  EXPECT_EQ(logs.count_containing(timed_out), 1u) << logs.dump();
  w.stop();
}

// A stop that comes while an AMP connection waits on the backend (a new
// proxy or a logout during a registration attempt, a held retry, the
// session's own reconnect at a logout) ends that connection on its own
// runtime, off the worker thread: the worker answers at once and goes on
// answering through the whole connect period on the machine's clock and
// after it. The attempt that a new proxy makes starts once the stopped one
// has ended: the backend never sees the two at once.
TEST(WorkerAmp, AStoppedAmpConnectionEndsOnItsRuntimeAndTheWorkerGoesOn) {
  // Longer than a runtime's end waits for its tasks, so that the step's
  // timer comes due after the stopped runtime is gone.
  constexpr auto kStep = 2500ms;
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  enum class Stop { ProxyOn, Logout, HeldRetryThenProxyOn, SessionReconnectThenLogout };
  const std::pair<Stop, const char*> cases[] = {
      {Stop::ProxyOn, "proxy on during a registration"},
      {Stop::Logout, "logout during a registration"},
      {Stop::HeldRetryThenProxyOn, "proxy on during a held retry"},
      {Stop::SessionReconnectThenLogout, "logout during the session's reconnect"},
  };
  for (const auto& [stop, name] : cases) {
    SCOPED_TRACE(name);
    CaptureLogger logs;
    auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
    ASSERT_TRUE(chain);
    brevisto_testing::electrum::Server electrum(std::move(*chain));
    AmpBackend backend;
    backend.set_connect_timeout(kStep);
    ProfileOverride override_profile(backend.profile());
    brevisto_testing::electrum::Socks5Relay relay;
    const std::string register_call = "com.greenaddress.login.register";
    using brevisto_testing::amp::Fault;
    if (stop == Stop::HeldRetryThenProxyOn) {
      backend.fail_always(register_call, Fault::ErrorWithArgs);
    } else if (stop != Stop::SessionReconnectThenLogout) {
      backend.fail_always(register_call, Fault::Stall);
    }
    WorkerHarness w;
    start_and_login(w, electrum.port(), mnemonic);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();
    if (stop == Stop::HeldRetryThenProxyOn) {
      ASSERT_TRUE(eventually([&] { return logs.count_containing("AMP registration failed") == 1; })) << logs.dump();
      backend.fail_always(register_call, Fault::Stall);
      ASSERT_TRUE(backend.wait_calls(register_call, 2)) << logs.dump();
    } else if (stop == Stop::SessionReconnectThenLogout) {
      ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
      ASSERT_TRUE(backend.wait_calls("com.greenaddress.txs.get_all_unspent_outputs", 1)) << logs.dump();
      backend.server().set_accept_mode(brevisto_testing::ws::AcceptMode::HoldTcp);
      const auto accepted = backend.server().tcp_accepted();
      backend.server().drop();
      ASSERT_TRUE(backend.server().wait_tcp(accepted + 1)) << logs.dump();
    } else {
      ASSERT_TRUE(backend.wait_calls(register_call, 1)) << logs.dump();
    }

    // The stop, then a request right behind it: answered at once (well
    // before the bounded wait of a runtime's end that a stop on the worker
    // thread used to sit through).
    constexpr auto kPrompt = 1500ms;
    To request;
    if (stop == Stop::ProxyOn || stop == Stop::HeldRetryThenProxyOn) {
      request.mutable_proxy_settings()->mutable_proxy()->set_host("127.0.0.1");
      request.mutable_proxy_settings()->mutable_proxy()->set_port(relay.port());
    } else {
      request.mutable_logout();
    }
    std::size_t answered = 0;
    auto answers = [&] {
      To marker;
      marker.mutable_blinded_values()->set_txid(std::string(64, '9'));
      const auto sent = std::chrono::steady_clock::now();
      w.send_ui(marker);
      ++answered;
      const bool ok = eventually([&] { return w.posts_of(From::kBlindedValues).size() == answered; });
      return ok ? std::chrono::steady_clock::now() - sent : std::chrono::steady_clock::duration::max();
    };
    const auto stopped_at = std::chrono::steady_clock::now();
    w.send_ui(request);
    EXPECT_LT(answers(), kPrompt) << logs.dump();
    // The backend answers the next attempt.
    backend.fail_always(register_call, Fault::None);
    // Through the stopped step's whole period and past it, the worker answers.
    std::size_t most_open = 0;
    while (std::chrono::steady_clock::now() < stopped_at + kStep + 1s) {
      most_open = std::max(most_open, backend.server().open_connections());
      EXPECT_LT(answers(), kPrompt) << logs.dump();
      std::this_thread::sleep_for(200ms);
    }
    EXPECT_LE(most_open, 1u);
    EXPECT_EQ(logs.count_containing("panic"), 0u) << logs.dump();

    if (stop == Stop::ProxyOn || stop == Stop::HeldRetryThenProxyOn) {
      // The new attempt goes through the proxy and registers once the backend lets it.
      EXPECT_TRUE(eventually([&] { return !relay.requests().empty(); })) << logs.dump();
      ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); }, 30s)) << logs.dump();
      EXPECT_TRUE(backend.registered());
    } else {
      EXPECT_EQ(w.posts_of(From::kLogout).size(), 1u);
    }
    w.stop();
  }
}

// A Jade wallet's registration whose login waits for the user on the
// device (the challenge's signature) does not hold up a logout: the worker
// answers at once, and the attempt ends on its own thread once the device
// has answered.
TEST(WorkerAmp, ALogoutDuringAJadeRegistrationWaitsNotForTheDevice) {
  JadeAmpWallet rig;
  auto& [logs, wallet, electrum, backend, override_profile, pin, jade, w] = rig;
  jade.hold("sign_message");
  rig.start(w);
  w.send_ui(rig.login());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); })) << logs.dump();
  ASSERT_TRUE(eventually([&] { return jade.waiting(); })) << logs.dump();
  constexpr auto kPrompt = 1500ms;
  To logout;
  logout.mutable_logout();
  const auto sent = std::chrono::steady_clock::now();
  w.send_ui(logout);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogout).empty(); })) << logs.dump();
  EXPECT_LT(std::chrono::steady_clock::now() - sent, kPrompt) << logs.dump();
  To marker;
  marker.mutable_blinded_values()->set_txid(std::string(64, '9'));
  w.send_ui(marker);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kBlindedValues).empty(); })) << logs.dump();
  EXPECT_LT(std::chrono::steady_clock::now() - sent, kPrompt) << logs.dump();
  jade.release();
  w.stop();
  EXPECT_FALSE(backend.registered());
}

// After the machine slept the worker checks the AMP connection beside the
// server's: the backend is asked over the session it keeps, which is not
// logged in again.
TEST(WorkerAmp, ASuspendChecksTheAmpConnection) {
  CaptureLogger logs;
  const auto mnemonic = chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  AmpBackend backend;
  ProfileOverride override_profile(backend.profile());
  WorkerHarness w;
  start_and_login(w, electrum.port(), mnemonic);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
  ASSERT_TRUE(backend.wait_calls("com.greenaddress.txs.upload_authorized_assets_confidential_address", 1))
      << logs.dump();
  const std::string check = "com.greenaddress.addressbook.get_my_addresses";
  const std::size_t checks = backend.count(check);
  const std::size_t logins = backend.count("com.greenaddress.login.authenticate");

  To state;
  state.mutable_app_state()->set_active(true);
  w.system_clock->skew_wall(std::chrono::minutes(5));
  w.send_ui(state);
  ASSERT_TRUE(backend.wait_calls(check, checks + 1)) << logs.dump();
  EXPECT_TRUE(eventually([&] { return logs.has("DEBUG brevisto_client::kivro_ses_amp AMP connection check succeed"); }))
      << logs.dump();
  EXPECT_EQ(logs.count_containing("system suspend detected: "), 1u) << logs.dump();
  EXPECT_EQ(backend.count("com.greenaddress.login.authenticate"), logins);

  // The worker's exit ends the AMP connection in order before the channel
  // the session reports to closes.
  const std::string closed = "DEBUG brevisto_amp connection closed normally";
  const std::size_t closed_before = logs.count_containing(closed);
  w.stop();
  EXPECT_EQ(logs.count_containing(closed), closed_before + 1) << logs.dump();
}

// A Jade wallet's session (its device played by a software signer of the
// same phrase) runs watch-only; a co-signature opens a full session for
// itself alone and drops it when done. Until the watch-only login after the
// back-off succeeds, the account answers "the AMP wallet is disconnected".
TEST(AmpSessionJade, ACoSignatureOpensAFullSessionAndThenGoesBackToWatchOnly) {
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_jade";
  std::filesystem::remove_all(dir);
  constexpr std::string_view kPhrase =
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
  const auto network = brevisto_amp::AmpNetwork::LiquidRegtest;
  auto signer = std::make_shared<brevisto_amp::SwSigner>(*brevisto_amp::SwSigner::create(kPhrase, network));

  // The registration: a full login creates the account, whose user key the
  // watch-only login names; the backend learns the watch-only credentials.
  std::vector<std::uint32_t> user_path;
  {
    AmpStartParams full;
    full.data_dir = dir;
    full.mnemonic = std::string(kPhrase);
    full.network = network;
    full.profile = backend.profile();
    auto registering = AmpSession::start(std::move(full), [](WalletEvent) {});
    ASSERT_TRUE(registering);
    ASSERT_TRUE(eventually([&] { return (*registering)->connected() && (*registering)->subaccount(); }));
    auto address = (*registering)->receive_address();
    ASSERT_TRUE(address) << address.error();
    user_path.assign(address->user_path.begin(), address->user_path.begin() + 3);
  }
  const auto mbk = *signer->master_blinding_key();
  const auto [username, password] = amp_login_credentials(mbk);
  backend.add_watch_only(username, password);

  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  SessionEvents events;
  auto count = [&](auto kind) { return events.count(kind); };
  AmpStartParams params;
  params.data_dir = dir;
  params.network = network;
  params.profile = backend.profile();
  params.clock = clock;
  params.watch_only = brevisto_amp::AmpWatchOnlyLogin{username, password, signer->xpub(user_path)->neuter(), mbk, network};
  params.jade_signer = signer;
  auto session = AmpSession::start(std::move(params), events.sink());
  ASSERT_TRUE(session);
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return count(AmpConnected{}) == 1 && (*session)->connected(); }));
  EXPECT_EQ(backend.count("com.greenaddress.login.watch_only_v2"), 1u);
  const std::size_t full_logins = backend.count("com.greenaddress.login.authenticate");

  elements::Transaction tx;
  elements::TxOut out;
  out.asset = elements::ConfidentialAsset::from_id(brevisto_amp::network_record(network).policy_asset);
  out.value = elements::ConfidentialValue::from_amount(700);
  tx.outputs.push_back(out);
  auto cosigned = (*session)->cosign(tx, {});
  ASSERT_TRUE(cosigned) << cosigned.error();
  EXPECT_EQ(backend.count("com.greenaddress.login.authenticate"), full_logins + 1);
  // The full session is heard of, then the end of the watch-only one,
  // which takes the full one with it.
  ASSERT_TRUE(eventually([&] { return count(AmpDisconnected{}) == 1; }));
  EXPECT_EQ(count(AmpConnected{}), 2u);
  EXPECT_FALSE((*session)->connected());
  EXPECT_EQ((*session)->receive_address().error(), "the AMP wallet is disconnected");

  // After the back-off the account logs in watch-only again.
  ASSERT_TRUE(clock->wait_for_timer(10s));
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return backend.count("com.greenaddress.login.watch_only_v2") == 2; }));
  ASSERT_TRUE(eventually([&] { return (*session)->connected(); }));
  EXPECT_TRUE((*session)->receive_address());
  EXPECT_EQ(backend.count("com.greenaddress.login.authenticate"), full_logins + 1);
  EXPECT_EQ(count(AmpDisconnected{}), 1u);
  session->reset();
  std::filesystem::remove_all(dir);
}

// A dropped connection is followed by a new one after the back-off; the
// worker hears Connected, Disconnected, Connected.
// A session of the test phrase on the regtest backend, on a manual clock.
AmpStartParams session_params(const AmpBackend& backend, const std::filesystem::path& dir,
                              std::shared_ptr<brevisto_common::ws::ManualClock> clock) {
  AmpStartParams params;
  params.data_dir = dir;
  params.mnemonic = "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
  params.network = brevisto_amp::AmpNetwork::LiquidRegtest;
  params.profile = backend.profile();
  params.clock = std::move(clock);
  return params;
}

TEST(AmpSessionReconnect, ReconnectsAfterADrop) {
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_reconnect";
  std::filesystem::remove_all(dir);
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  SessionEvents events;
  auto count = [&](auto kind) { return events.count(kind); };
  AmpStartParams params = session_params(backend, dir, clock);
  auto session = AmpSession::start(std::move(params), events.sink());
  ASSERT_TRUE(session);
  // The first attempt waits its back-off (about a second).
  EXPECT_FALSE((*session)->connected());
  EXPECT_EQ((*session)->receive_address().error(), "the AMP wallet is disconnected");
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return count(AmpConnected{}) == 1 && (*session)->connected(); }));
  ASSERT_TRUE(backend.wait_calls("com.greenaddress.txs.upload_authorized_assets_confidential_address", 1));

  backend.server().drop();
  ASSERT_TRUE(eventually([&] { return count(AmpDisconnected{}) == 1; }));
  EXPECT_FALSE((*session)->connected());
  ASSERT_TRUE(clock->wait_for_timer(10s));
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return count(AmpConnected{}) == 2 && (*session)->connected(); }));
  EXPECT_EQ(count(AmpDisconnected{}), 1u);
  EXPECT_EQ(backend.count("com.greenaddress.login.register"), 1u);
  session->reset();
  std::filesystem::remove_all(dir);
}

// A manual clock that notes the session's back-off sleeps: every timer
// shorter than the connection's 30-second step, other than the 5-second
// deadline of a quick check.
class SleepClock final : public brevisto_common::ws::Clock {
 public:
  brevisto_common::ws::Instant now() const override { return clock.now(); }
  std::uint64_t schedule(brevisto_common::ws::Instant deadline, std::function<void()> fire) override {
    const auto d = deadline - clock.now();
    if (d < 25s && d != 5s) {
      std::lock_guard lock(mutex_);
      sleeps_.push_back(d);
    }
    return clock.schedule(deadline, std::move(fire));
  }
  void cancel(std::uint64_t id) override { clock.cancel(id); }
  // In seconds.
  std::vector<double> sleeps() const {
    std::lock_guard lock(mutex_);
    std::vector<double> out;
    for (auto d : sleeps_) out.push_back(std::chrono::duration<double>(d).count());
    return out;
  }
  // Waits for the n-th sleep and moves the clock to its end.
  bool run_sleep(std::size_t n) {
    if (!eventually([&] { return sleeps().size() >= n; })) return false;
    brevisto_common::ws::Duration d{};
    {
      std::lock_guard lock(mutex_);
      d = sleeps_[n - 1];
    }
    clock.advance(d);
    return true;
  }
  brevisto_common::ws::ManualClock clock;

 private:
  mutable std::mutex mutex_;
  std::vector<brevisto_common::ws::Duration> sleeps_;
};

bool about(double d, double base) { return d >= base * 0.7 - 1e-6 && d <= base * 1.3 + 1e-6; }

// A backend that cannot be reached: every attempt fails at once and is
// tried again while the app is active, after 1 s, then twice the last wait
// (±30 %) up to 15 s. The worker hears nothing of it, and requests meanwhile
// are answered "the AMP wallet is disconnected". While the app is inactive
// the attempts stop; coming back starts one after about a second.
TEST(AmpSessionRetry, AnUnreachableBackendIsTriedAgainWithAGrowingBackOff) {
  CaptureLogger logs;
  brevisto_amp::AmpBackendProfile profile;
  {
    AmpBackend gone;
    profile = gone.profile();
  }
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_retry";
  std::filesystem::remove_all(dir);
  auto clock = std::make_shared<SleepClock>();
  SessionEvents events;
  AmpStartParams params;
  params.data_dir = dir;
  params.mnemonic = "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
  params.network = brevisto_amp::AmpNetwork::LiquidRegtest;
  params.profile = profile;
  params.clock = clock;
  auto session = AmpSession::start(std::move(params), events.sink());
  ASSERT_TRUE(session);
  auto failures = [&] { return logs.count_containing("amp connection failed: ") ; };
  constexpr std::size_t kAttempts = 7;
  for (std::size_t k = 1; k <= kAttempts; ++k) {
    ASSERT_TRUE(clock->run_sleep(k));
    ASSERT_TRUE(eventually([&] { return failures() == k; })) << logs.dump();
  }
  EXPECT_EQ(logs.count_containing("is_fatal: false"), kAttempts) << logs.dump();
  ASSERT_TRUE(eventually([&] { return clock->sleeps().size() == kAttempts + 1; }));
  const auto sleeps = clock->sleeps();
  EXPECT_TRUE(about(sleeps[0], 1.0)) << sleeps[0];
  for (std::size_t k = 1; k < sleeps.size(); ++k) {
    EXPECT_TRUE(about(sleeps[k], std::min(15.0, 2 * sleeps[k - 1]))) << k << ": " << sleeps[k];
  }
  EXPECT_GT(sleeps.back(), 10.0);
  EXPECT_EQ((*session)->receive_address().error(), "the AMP wallet is disconnected");

  // Inactive: the sleeping attempt still runs, but no other follows it.
  (*session)->set_app_active(false);
  ASSERT_TRUE(clock->run_sleep(kAttempts + 1));
  ASSERT_TRUE(eventually([&] { return failures() == kAttempts + 1; })) << logs.dump();
  EXPECT_EQ((*session)->receive_address().error(), "the AMP wallet is disconnected");
  EXPECT_EQ(clock->sleeps().size(), kAttempts + 1);
  (*session)->set_app_active(true);
  ASSERT_TRUE(eventually([&] { return clock->sleeps().size() == kAttempts + 2; }));
  EXPECT_TRUE(about(clock->sleeps().back(), 1.0)) << clock->sleeps().back();
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::kivro_ses_amp reconnect disconnected AMP")) << logs.dump();
  {
    std::lock_guard lock(events.mutex);
    EXPECT_TRUE(events.notes.empty());
  }
  session->reset();
  std::filesystem::remove_all(dir);
}

// A watch-only login the backend refuses is fatal: the worker is told once,
// with the error's text, and nothing is tried again until the app comes
// back to the foreground or a check is asked for; each of those makes one
// attempt after about a second. Being told "active" while active changes
// nothing.
TEST(AmpSessionRetry, ARefusedWatchOnlyLoginIsNotRetried) {
  CaptureLogger logs;
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_fatal";
  std::filesystem::remove_all(dir);
  const auto network = brevisto_amp::AmpNetwork::LiquidRegtest;
  auto signer = std::make_shared<brevisto_amp::SwSigner>(*brevisto_amp::SwSigner::create(
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about", network));
  const auto mbk = *signer->master_blinding_key();
  const auto [username, password] = amp_login_credentials(mbk);
  const std::vector<std::uint32_t> path{3 | elements::kHardened, 1 | elements::kHardened, 1};
  auto clock = std::make_shared<SleepClock>();
  SessionEvents events;
  AmpStartParams params;
  params.data_dir = dir;
  params.network = network;
  params.profile = backend.profile();
  params.clock = clock;
  params.watch_only = brevisto_amp::AmpWatchOnlyLogin{username, password, signer->xpub(path)->neuter(), mbk, network};
  params.jade_signer = signer;
  auto session = AmpSession::start(std::move(params), events.sink());
  ASSERT_TRUE(session);
  auto refused = [&] { return events.count(AmpFailed{}); };
  const std::string logins = "com.greenaddress.login.watch_only_v2";

  ASSERT_TRUE(clock->run_sleep(1));
  ASSERT_TRUE(eventually([&] { return refused() == 1; })) << logs.dump();
  {
    std::lock_guard lock(events.mutex);
    ASSERT_EQ(events.notes.size(), 1u);
    EXPECT_EQ(std::get<AmpFailed>(events.notes[0]).error, "user not found or invalid password");
  }
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::kivro_ses_amp amp connection failed: user not found or invalid "
                       "password, is_fatal: true"))
      << logs.dump();
  clock->clock.advance(60s);
  (*session)->set_app_active(true);
  EXPECT_EQ((*session)->receive_address().error(), "the AMP wallet is disconnected");
  EXPECT_EQ(clock->sleeps().size(), 1u);
  EXPECT_EQ(backend.count(logins), 1u);

  (*session)->set_app_active(false);
  (*session)->set_app_active(true);
  ASSERT_TRUE(clock->run_sleep(2));
  EXPECT_TRUE(about(clock->sleeps()[1], 1.0)) << clock->sleeps()[1];
  ASSERT_TRUE(eventually([&] { return refused() == 2; })) << logs.dump();

  (*session)->check_connection();
  ASSERT_TRUE(clock->run_sleep(3));
  ASSERT_TRUE(eventually([&] { return refused() == 3; })) << logs.dump();
  EXPECT_EQ((*session)->receive_address().error(), "the AMP wallet is disconnected");
  EXPECT_EQ(clock->sleeps().size(), 3u);
  EXPECT_EQ(backend.count(logins), 3u);
  session->reset();
  std::filesystem::remove_all(dir);
}

// A session that is shut down ends its connection before it returns (the
// loop closes normally) and tells nothing more; later calls find the
// channel closed.
TEST(AmpSessionRetry, AShutDownSessionAnswersChannelClosed) {
  CaptureLogger logs;
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_shutdown";
  std::filesystem::remove_all(dir);
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  SessionEvents events;
  auto session = AmpSession::start(session_params(backend, dir, clock), events.sink());
  ASSERT_TRUE(session);
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return events.count(AmpConnected{}) == 1 && (*session)->connected(); }));
  (*session)->shutdown();
  EXPECT_TRUE(logs.has("DEBUG brevisto_amp connection closed normally")) << logs.dump();
  EXPECT_FALSE((*session)->connected());
  EXPECT_EQ((*session)->receive_address().error(), "channel closed");
  EXPECT_EQ((*session)->load_utxos().error(), "channel closed");
  EXPECT_EQ(events.count(AmpDisconnected{}), 0u);
  session->reset();
  std::filesystem::remove_all(dir);
}

// A call still queued when the session ends hears "channel closed" once the
// task drops it; the caller (a worker job thread, which the worker waits for
// when it quits) is not left waiting. The task is held inside its first
// event while the call queues and the shutdown begins.
TEST(AmpSessionRetry, ACallQueuedAtTheEndHearsChannelClosed) {
  CaptureLogger logs;
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_queued_at_end";
  std::filesystem::remove_all(dir);
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  std::promise<void> in_event;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> first{true};
  auto session = AmpSession::start(session_params(backend, dir, clock), [&](WalletEvent) {
    if (!first.exchange(false)) return;
    in_event.set_value();
    released.wait();
  });
  ASSERT_TRUE(session);
  std::shared_ptr<AmpSession> s = *session;
  clock->advance(2s);
  ASSERT_EQ(in_event.get_future().wait_for(60s), std::future_status::ready) << logs.dump();

  // Detached: a call that is never answered fails the test, not hangs it.
  auto calling = std::make_shared<std::atomic<bool>>(false);
  auto answered = std::make_shared<std::promise<std::string>>();
  auto answer = answered->get_future();
  std::thread([calling, answered, s] {
    *calling = true;
    auto utxos = s->load_utxos();
    answered->set_value(utxos ? "utxos" : utxos.error());
  }).detach();
  ASSERT_TRUE(eventually([&] { return calling->load(); }));
  std::thread ending([s] { s->shutdown(); });
  ASSERT_TRUE(eventually([&] { return logs.has_at(blog::Level::Debug, "waiting for the AMP session task to end"); }));
  release.set_value();
  ending.join();
  ASSERT_EQ(answer.wait_for(60s), std::future_status::ready) << "the queued call was never answered";
  EXPECT_EQ(answer.get(), "channel closed");
  s.reset();
  session->reset();
  std::filesystem::remove_all(dir);
}

// A restart with another proxy drops the old connection and logs in again
// through the new route only; balance changes are told as themselves.
TEST(AmpSessionRestart, TheNewSessionTakesTheNewProxy) {
  AmpBackend backend;
  brevisto_testing::electrum::Socks5Relay relay;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_restart";
  std::filesystem::remove_all(dir);
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  SessionEvents events;
  auto count = [&](auto kind) { return events.count(kind); };
  const auto to_backend = fmt::format("127.0.0.1:{}", backend.server().port());
  auto relayed = [&] { return std::ranges::count(relay.requests(), to_backend); };
  AmpStartParams params = session_params(backend, dir, clock);
  auto started = AmpSession::start(std::move(params), events.sink());
  ASSERT_TRUE(started);
  std::shared_ptr<AmpSession> session = *started;
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return count(AmpConnected{}) == 1 && session->connected(); }));
  ASSERT_TRUE(eventually([&] { return count(AmpBalancesChanged{}) >= 1; }));
  EXPECT_EQ(count(NewTxs{}), 0u);
  EXPECT_EQ(relayed(), 0);

  const brevisto_types::ProxyAddress proxy{brevisto_types::SocketAddress::v4({127, 0, 0, 1}, relay.port())};
  session = AmpSession::restart(std::move(session), proxy, true);
  EXPECT_FALSE(session->connected());
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return count(AmpConnected{}) == 2 && session->connected(); }));
  EXPECT_EQ(relayed(), 1);

  // Without the proxy again: direct, and the relay sees nothing more.
  session = AmpSession::restart(std::move(session), std::nullopt, true);
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return count(AmpConnected{}) == 3 && session->connected(); }));
  EXPECT_EQ(relayed(), 1);
  EXPECT_EQ(backend.count("com.greenaddress.login.register"), 1u);
  session.reset();
  std::filesystem::remove_all(dir);
}

// A session whose history sync waits for a page the backend holds is
// replaced at once on a new proxy: the sync hears "channel closed" and the
// new session connects, with nothing waiting for the page's deadline.
TEST(AmpSessionRestart, AHeldHistorySyncDoesNotHoldUpARestart) {
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_held_sync";
  std::filesystem::remove_all(dir);
  const std::string page = "com.greenaddress.txs.get_list_v3";
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  SessionEvents events;
  auto started = AmpSession::start(session_params(backend, dir, clock), events.sink());
  ASSERT_TRUE(started);
  std::shared_ptr<AmpSession> session = *started;
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return session->connected(); }));
  backend.fail_always(page, brevisto_testing::amp::Fault::Stall);
  auto load = std::async(std::launch::async, [session] { return session->transactions(std::nullopt); });
  ASSERT_TRUE(backend.wait_calls(page, 1));
  const auto stopping = std::chrono::steady_clock::now();
  session = AmpSession::restart(std::move(session), std::nullopt, true);
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, 2s);
  ASSERT_EQ(load.wait_for(2s), std::future_status::ready);
  auto loaded = load.get();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), "channel closed");
  backend.fail_always(page, brevisto_testing::amp::Fault::None);
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return session->connected(); }));
  session.reset();
  std::filesystem::remove_all(dir);
}

// The history through the session: a spend of the account's output counts
// against it, and a filtered load keeps the recent window below the tip, the
// unconfirmed and the named transaction.
TEST(AmpSessionHistory, SpendsWindowAndOutputs) {
  AmpBackend backend;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "amp_session_history";
  std::filesystem::remove_all(dir);
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  AmpStartParams params = session_params(backend, dir, clock);
  auto started = AmpSession::start(std::move(params), [](WalletEvent) {});
  ASSERT_TRUE(started);
  auto session = *started;
  clock->advance(2s);
  ASSERT_TRUE(eventually([&] { return session->connected(); }));
  auto address = session->receive_address();
  ASSERT_TRUE(address) << address.error();
  const auto script = elements::hex_encode(address->address.script_pubkey());
  elements::Hash256 asset{};
  asset.fill(0x5a);
  const std::string asset_tag = "01" + elements::hex_encode(asset);
  const std::uint32_t sub = *session->subaccount();

  auto tx = [&](const std::string& txid, std::uint32_t height, wamp::Value ep) {
    backend.add_transaction(BackendTx{height * 1000u + 1, height,
                                      wamp::Value{{"eps", wamp::Value::array({std::move(ep)})}, {"block_height", height},
                                                  {"created_at_ts", height * 1000u + 1}, {"txhash", txid},
                                                  {"transaction_vsize", 150}, {"fee", 30}, {"rbf_optin", false}}});
  };
  const std::string received(64, '5'), spent(64, '9'), pending = std::string(63, '0') + "1";
  wamp::Value out{{"is_output", true}, {"is_relevant", true}, {"pt_idx", 0}, {"is_spent", true},
                  {"script_type", 14}, {"subtype", 0}, {"pointer", address->pointer}, {"subaccount", sub},
                  {"asset_tag", asset_tag}, {"commitment", "0100000000000003e8"}, {"script", script}};
  // The backend names the spent output of an input by prevsubaccount and prevpointer.
  wamp::Value in = out;
  in["is_output"] = false;
  in["pointer"] = 0;
  in["subaccount"] = 0;
  in["prevtxhash"] = received;
  in["previdx"] = 0;
  in["prevsubaccount"] = sub;
  in["prevpointer"] = address->pointer;
  tx(received, 50, out);
  tx(spent, 99, in);
  wamp::Value later = out;
  later["commitment"] = "010000000000000001";
  tx(pending, 0, later);  // the backend's tip is at 100 since the login

  auto all = session->transactions(std::nullopt);
  ASSERT_TRUE(all) << all.error();
  EXPECT_EQ(all->tip_height, 100u);
  ASSERT_EQ(all->txs.size(), 3u);
  const auto* spend = &all->txs[0];
  for (const auto& t : all->txs) {
    if (elements::hex_encode_reversed(t.txid) == spent) spend = &t;
  }
  ASSERT_EQ(elements::hex_encode_reversed(spend->txid), spent);
  ASSERT_EQ(spend->inputs.size(), 1u);
  EXPECT_EQ(spend->inputs[0].value, 1000u);
  EXPECT_TRUE(spend->outputs.empty());

  auto ids = [](const AmpTransactions& t) {
    std::set<std::string> out;
    for (const auto& x : t.txs) out.insert(elements::hex_encode_reversed(x.txid));
    return out;
  };
  auto recent = session->transactions(std::optional<elements::Hash256>{});
  ASSERT_TRUE(recent);
  EXPECT_EQ(ids(*recent), (std::set<std::string>{spent, pending}));
  elements::Hash256 named{};
  std::fill(named.begin(), named.end(), 0x55);
  auto with_named = session->transactions(std::optional<elements::Hash256>{named});
  ASSERT_TRUE(with_named);
  EXPECT_EQ(ids(*with_named), (std::set<std::string>{received, spent, pending}));

  // Unspent outputs carry their height and whether they are blinded.
  BackendUtxo coin{{}, 1, address->pointer, 77, {}};
  coin.txid.fill(0x42);
  coin.output.asset = elements::ConfidentialAsset::from_id(asset);
  coin.output.value = elements::ConfidentialValue::from_amount(700);
  coin.output.script_pubkey = address->address.script_pubkey();
  backend.add_utxo(coin);
  ASSERT_TRUE(eventually([&] {
    auto u = session->load_utxos();
    return u && u->size() == 1;
  }));
  const auto utxo = session->load_utxos()->at(0);
  EXPECT_EQ(utxo.block_height, 77u);
  EXPECT_FALSE(utxo.confidential);
  EXPECT_EQ(utxo.value, 700u);
  session.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brevisto_client::worker
