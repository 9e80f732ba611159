// A wallet login through the worker channel against the Electrum test peer
// serving the regtest fixture chain: the session syncs, and balances,
// transactions, addresses and a receive address reach the app as From
// messages.

#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <set>
#include <atomic>
#include <functional>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/pin_server/pin_server.h"
#include "testing/ws/trading_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;
using nlohmann::json;

TEST(WorkerWallet, LoginSyncsTheFixtureWalletAndAnswersItsRequests) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));

  WorkerHarness w;
  w.real_clock = true;
  w.connect_succeeds(false);  // no trading server in this test
  w.start(brevisto_types::Env::LocalRegtest);

  w.use_electrum(electrum.port());
  w.login_phrase(wallet["mnemonic"].get<std::string>());
  const auto want = fixture_balances(wallet);
  ASSERT_TRUE(w.synced_to(want)) << logs.dump();

  const auto logins = w.posts_of(From::kLogin);
  ASSERT_EQ(logins.size(), 1u);
  ASSERT_TRUE(logins[0].login().has_success()) << logins[0].login().error_msg();
  EXPECT_TRUE(logins[0].login().success().native_segwit_descriptor().starts_with("ct("));
  EXPECT_EQ(w.posts_of(From::kWalletLoaded).size(), 1u);

  // The updates carry the transactions short of final (fewer than two
  // confirmations: here the two in the mempool), each with its confirmation
  // record; the whole history comes with loadTransactions.
  std::set<std::string> expected, pending;
  for (const auto& tx : wallet["transactions"]) {
    expected.insert(tx["txid"].get<std::string>());
    if (tx["confirmations"].get<int>() < 2) pending.insert(tx["txid"].get<std::string>());
  }
  ASSERT_FALSE(pending.empty());
  ASSERT_LT(pending.size(), expected.size());
  std::set<std::string> listed;
  const bool pending_listed = eventually([&] {
    const auto txs = w.posts_of(From::kUpdatedTxs);
    if (txs.empty()) return false;
    listed.clear();
    for (const auto& item : txs.back().updated_txs().items()) listed.insert(item.id());
    return listed == pending;
  });
  EXPECT_TRUE(pending_listed) << listed.size() << " listed, " << pending.size() << " pending";
  for (const auto& list : w.posts_of(From::kUpdatedTxs)) {
    for (const auto& item : list.updated_txs().items()) EXPECT_TRUE(item.has_confs()) << item.id();
  }
  To all_txs;
  all_txs.mutable_load_transactions();
  w.send_ui(all_txs);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadTransactions).empty(); })) << logs.dump();
  std::set<std::string> history;
  const auto loaded = w.posts_of(From::kLoadTransactions);
  for (const auto& item : loaded.back().load_transactions().txs()) history.insert(item.id());
  EXPECT_TRUE(std::includes(history.begin(), history.end(), expected.begin(), expected.end()))
      << history.size() << " of " << expected.size();

  // Assets the app was never told about arrive as placeholders.
  std::set<std::string> announced;
  for (const auto& a : w.posts_of(From::kNewAsset)) announced.insert(a.new_asset().asset_id());
  for (const auto& [asset, amount] : want) EXPECT_TRUE(announced.contains(asset)) << asset;

  To addresses;
  addresses.set_load_addresses(brevisto::proto::REG);
  w.send_ui(addresses);
  To recv;
  recv.set_get_recv_address(brevisto::proto::REG);
  w.send_ui(recv);
  w.settle();
  const auto listed_addresses = w.posts_of(From::kLoadAddresses);
  ASSERT_EQ(listed_addresses.size(), 1u);
  EXPECT_FALSE(listed_addresses[0].load_addresses().has_error_msg()) << listed_addresses[0].load_addresses().error_msg();
  EXPECT_GT(listed_addresses[0].load_addresses().addresses_size(), 0);
  const auto recv_address = w.posts_of(From::kRecvAddress);
  ASSERT_EQ(recv_address.size(), 1u) << logs.dump();
  EXPECT_TRUE(recv_address[0].recv_address().addr().addr().starts_with("el1"));
  EXPECT_EQ(logs.count_containing("legal winner"), 0u);

  // A phrase wallet has no device: its unlock succeeds at once, and an
  // address check on a device is refused.
  To unlock;
  unlock.mutable_jade_unlock();
  w.send_ui(unlock);
  To verify;
  verify.mutable_jade_verify_address()->set_addr(recv_address[0].recv_address().addr().addr());
  w.send_ui(verify);
  w.settle();
  ASSERT_EQ(w.posts_of(From::kJadeUnlock).size(), 1u);
  EXPECT_TRUE(w.posts_of(From::kJadeUnlock)[0].jade_unlock().success());
  ASSERT_EQ(w.posts_of(From::kJadeVerifyAddress).size(), 1u);
  EXPECT_EQ(w.posts_of(From::kJadeVerifyAddress)[0].jade_verify_address().error_msg(), "jade only request");

  // The unblinding data of a received payment, as the node reports it: the
  // value in satoshi, the asset, the value blinder and the asset blinder.
  const auto& paid = wallet["transactions"][0];
  const std::string txid = paid["txid"].get<std::string>();
  To blinded;
  blinded.mutable_blinded_values()->set_txid(txid);
  w.send_ui(blinded);
  To show;
  show.mutable_show_transaction()->set_txid(txid);
  w.send_ui(show);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kShowTransaction).empty(); })) << logs.dump();
  const auto values = w.posts_of(From::kBlindedValues);
  ASSERT_EQ(values.size(), 1u);
  ASSERT_TRUE(values[0].blinded_values().has_blinded_values()) << values[0].blinded_values().error_msg();
  const std::string text = values[0].blinded_values().blinded_values();
  for (const auto& d : paid["details"]) {
    if (d["category"] != "receive") continue;
    const auto sats = static_cast<std::uint64_t>(std::llround(d["amount"].get<double>() * 1e8));
    const std::string secret = fmt::format("{},{},{},{}", sats, d["asset"].get<std::string>(),
                                           d["amountblinder"].get<std::string>(), d["assetblinder"].get<std::string>());
    EXPECT_NE(text.find(secret), std::string::npos) << secret << "\n" << text;
  }
  EXPECT_EQ(logs.count_containing(paid["details"][0]["amountblinder"].get<std::string>()), 0u);

  // Shown once, a final transaction too; the list that comes with it still
  // holds only the pending ones.
  const auto shown = w.posts_of(From::kShowTransaction);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].show_transaction().tx().id(), txid);
  EXPECT_EQ(w.posts_of(From::kUpdatedTxs).back().updated_txs().items_size(), static_cast<int>(pending.size()));
}

// How many CONNECTs the relay was asked for to 127.0.0.1:port.
// Two Electrum peers serving the fixture chain: the one a wallet starts on
// and the one it is moved to.
brevisto_testing::electrum::Chain fixture_chain() {
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  if (!chain) throw std::runtime_error("the chain fixture cannot be read");
  return std::move(*chain);
}
struct FixtureServers {
  brevisto_testing::electrum::Server a{fixture_chain()};
  brevisto_testing::electrum::Server b{fixture_chain()};
};

std::size_t relayed_to(const brevisto_testing::electrum::Socks5Relay& relay, std::uint16_t port) {
  std::size_t n = 0;
  for (const auto& target : relay.requests()) n += target == fmt::format("127.0.0.1:{}", port);
  return n;
}

TEST(WorkerWallet, ProxyAndServerChangesRestartTheSessionsOnTheNewRoute) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  FixtureServers servers;
  auto& [a, b] = servers;
  brevisto_testing::electrum::Socks5Relay relay;
  const auto want = fixture_balances(wallet);

  WorkerHarness w;
  w.real_clock = true;
  w.connect_succeeds(false);  // no trading server in this test
  w.start(brevisto_types::Env::LocalRegtest);
  w.use_electrum(a.port());
  To login;
  login.mutable_login()->set_mnemonic(wallet["mnemonic"].get<std::string>());
  w.send_ui(login);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();
  const std::size_t direct = a.connection_count();
  EXPECT_GE(direct, 2u);  // one per account
  EXPECT_EQ(relayed_to(relay, a.port()), 0u);

  // With a proxy every new connection goes through it, the old session's
  // threads included: they open none once their session is gone.
  To proxy;
  proxy.mutable_proxy_settings()->mutable_proxy()->set_host("127.0.0.1");
  proxy.mutable_proxy_settings()->mutable_proxy()->set_port(relay.port());
  w.send_ui(proxy);
  auto all_relayed = [&](std::size_t at_least) {
    const std::size_t relayed = relayed_to(relay, a.port());
    return relayed >= at_least && a.connection_count() - direct == relayed;
  };
  ASSERT_TRUE(eventually([&] { return all_relayed(2); })) << logs.dump();
  a.drop_connections();
  ASSERT_TRUE(eventually([&] { return all_relayed(4); })) << logs.dump();

  // Another server: the sessions move over at once, and nothing comes back
  // to the old one even when its connections drop.
  const std::size_t updates = w.posts_of(From::kBalanceUpdate).size();
  w.use_electrum(b.port());
  // Both sessions' connections reached the server before it drops them: a
  // connection still on its way through the relay would outlive the drop.
  ASSERT_TRUE(eventually([&] {
    return relayed_to(relay, b.port()) >= 2 && b.connection_count() == relayed_to(relay, b.port());
  })) << logs.dump();
  const std::size_t on_a = a.connection_count();
  a.drop_connections();
  b.drop_connections();
  ASSERT_TRUE(eventually([&] {
    return relayed_to(relay, b.port()) >= 4 && b.connection_count() == relayed_to(relay, b.port());
  })) << logs.dump();
  EXPECT_EQ(a.connection_count(), on_a);

  // The wallet goes on as before: the new session syncs the same balances,
  // and the app is not told about a new wallet.
  ASSERT_TRUE(eventually([&] {
    const auto posted = w.posts_of(From::kBalanceUpdate);
    return posted.size() > updates && balances_of(posted.back()) == want;
  })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kWalletLoaded).size(), 1u);
  EXPECT_EQ(w.posts_of(From::kSyncComplete).size(), 1u);
  EXPECT_EQ(logs.count_containing("legal winner"), 0u);
}

// The proxy the app sends at start, before the login and a PIN exchange:
// whatever it names, no connection reaches a peer except through the relay.
// One that cannot be used lets nothing out at all, and says so.
TEST(WorkerWallet, AProxyThatIsOnIsNeverBypassedFromTheStart) {
  ::unsetenv("SOCKS_SERVER");
  const json wallet = chain_fixture_json("wallet.json");
  struct Case {
    std::string name;
    std::string relay_ip;  // where the relay listens
    std::string host;      // the proxy host the app sends; the port is the relay's unless `port` is set
    std::optional<int> port;
    bool usable;
    bool shown;  // the reason is shown to the app (it knows its own incomplete setting)
  };
  const Case cases[] = {
      {"IPv4", "127.0.0.1", "127.0.0.1", std::nullopt, true, false},
      {"IPv6 literal", "::1", "::1", std::nullopt, true, false},
      {"bracketed IPv6 literal", "::1", "[::1]", std::nullopt, true, false},
      {"unresolvable name", "127.0.0.1", "no-such-proxy.invalid", std::nullopt, false, true},
      // The app's address for the switch on with an empty host.
      {"empty host", "127.0.0.1", "0.0.0.0", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureLogger logs;
    brevisto_testing::electrum::Server electrum{fixture_chain()};
    brevisto_testing::ws::TradingServer trading;
    trading.answer_login_sequence(brevisto_types::env_network(brevisto_types::Env::LocalRegtest).policy_asset.to_hex(),
                                  std::string(64, '5'));
    brevisto_testing::pin_server::PinServer pin;
    brevisto_testing::electrum::Socks5Relay relay(false, c.relay_ip);

    WorkerHarness w;
    w.real_clock = true;
    w.send_proxy_choice = false;
    w.link_factory = to_peer(trading.port());
    brevisto_common::PinServerSettings pin_settings;
    pin_settings.url = pin.url();
    pin_settings.public_key = pin.public_key_hex();
    pin_settings.extra_ca_file = pin.ca_file();
    w.pin_server = pin_settings;
    w.start(brevisto_types::Env::LocalRegtest);
    // The app's start: the stored proxy first, then the network settings
    // and the login; a PIN set-up after it.
    To proxy;
    proxy.mutable_proxy_settings()->mutable_proxy()->set_host(c.host);
    proxy.mutable_proxy_settings()->mutable_proxy()->set_port(c.port.value_or(relay.port()));
    w.send_ui(proxy);
    w.use_electrum(electrum.port());
    w.login_phrase(wallet["mnemonic"].get<std::string>());
    To encrypt;
    encrypt.mutable_encrypt_pin()->set_pin("123456");
    encrypt.mutable_encrypt_pin()->set_mnemonic(wallet["mnemonic"].get<std::string>());
    w.send_ui(encrypt);

    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kEncryptPin).empty(); })) << logs.dump();
    if (c.usable) {
      ASSERT_TRUE(eventually([&] {
        return !w.posts_of(From::kSyncComplete).empty() && !w.posts_of(From::kServerConnected).empty();
      })) << logs.dump();
      EXPECT_TRUE(w.posts_of(From::kEncryptPin)[0].encrypt_pin().has_data()) << logs.dump();
      // Every connection a peer took came through the relay (the relay sees
      // a CONNECT before its peer sees the connection).
      EXPECT_TRUE(eventually([&] {
        return electrum.connection_count() >= 2 && electrum.connection_count() == relayed_to(relay, electrum.port()) &&
               trading.server().tcp_accepted() >= 1 &&
               trading.server().tcp_accepted() == relayed_to(relay, trading.port()) &&
               pin.connections_accepted() >= 1 && pin.connections_accepted() == relayed_to(relay, pin.port());
      })) << "electrum " << electrum.connection_count() << ", trading " << trading.server().tcp_accepted() << ", pin "
          << pin.connections_accepted() << "\n" << logs.dump();
    } else {
      EXPECT_TRUE(w.posts_of(From::kEncryptPin)[0].encrypt_pin().has_error());
      // Both accounts' sessions and the trading link have tried and failed.
      ASSERT_TRUE(eventually([&] {
        return logs.count_containing("electrum_client connect failed") >= 2 &&
               logs.count_containing("ws connection to the server failed") >= 1;
      })) << logs.dump();
      EXPECT_EQ(electrum.connection_count(), 0u);
      EXPECT_EQ(trading.server().tcp_accepted(), 0u);
      EXPECT_EQ(pin.connections_accepted(), 0u);
      EXPECT_TRUE(relay.requests().empty());
      constexpr std::string_view kBlocked = ": no connection is made until a usable proxy is set";
      std::vector<std::string> warned;
      for (const auto& line : logs.lines()) {
        if (line.starts_with("WARN ") && line.ends_with(kBlocked)) warned.push_back(line);
      }
      ASSERT_EQ(warned.size(), 1u) << logs.dump();
      std::vector<std::string> shown;
      for (const auto& m : w.posts_of(From::kShowMessage)) {
        if (m.show_message().text().ends_with(kBlocked)) shown.push_back(m.show_message().text());
      }
      ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
      if (c.shown) EXPECT_TRUE(warned[0].ends_with(shown[0])) << warned[0];
    }
  }
}

// A restart whose session cannot open its store is tried again at the
// reconnect back-off's pace (on the worker's test clock) until it opens.
TEST(WorkerWallet, AFailedSessionRestartIsRetriedUntilTheSessionStarts) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  FixtureServers servers;
  auto& [a, b] = servers;

  WorkerHarness w;
  w.connect_succeeds(false);
  w.start(brevisto_types::Env::LocalRegtest);
  w.use_electrum(a.port());
  w.login_phrase(wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();

  // The wallet's store cannot be reached: a file stands where its folder was.
  std::filesystem::path cache;
  w.on_worker([&](WorkerData& data) { cache = std::filesystem::path(data.data_dir) / "cache"; });
  const auto aside = cache.string() + ".aside";
  std::filesystem::rename(cache, aside);
  std::ofstream(cache) << "not a folder";
  w.use_electrum(b.port());
  ASSERT_TRUE(eventually([&] { return logs.count_containing("next attempt in ") >= 4; }))
      << logs.dump();
  std::filesystem::remove(cache);
  std::filesystem::rename(aside, cache);

  // The delays grow as the connection's do (1 s, then doubling, each ±30 %).
  std::vector<long> delays;
  for (const auto& line : logs.lines()) {
    const auto at = line.find("next attempt in ");
    if (at != std::string::npos) delays.push_back(std::stol(line.substr(at + 16)));
  }
  ASSERT_GE(delays.size(), 4u);
  EXPECT_GE(delays[0], 700);
  EXPECT_LE(delays[0], 1300);
  EXPECT_GT(delays[2], delays[0]);
  for (long d : delays) EXPECT_LE(d, 15000 * 13 / 10);
  const auto shown = w.posts_of(From::kShowMessage);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const From& m) { return m.show_message().text().starts_with("restarting the wallet session failed"); }),
            1);

  // The next attempt opens the store and the wallet syncs from the new server.
  const std::size_t updates = w.posts_of(From::kBalanceUpdate).size();
  const auto want = fixture_balances(wallet);
  ASSERT_TRUE(eventually([&] {
    const auto posted = w.posts_of(From::kBalanceUpdate);
    return b.connection_count() >= 2 && posted.size() > updates && balances_of(posted.back()) == want;
  })) << logs.dump();
}

// A server that refuses the connection is named with the reason once, not
// at every retry, the server and the reason also apart for the app's own
// words; the wallet's next server, once reached, clears it.
TEST(WorkerWallet, AnUnreachableServerIsNamedUntilOneIsReached) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  FixtureServers servers;
  auto& [a, b] = servers;
  const auto refused = a.port();
  a.stop();

  WorkerHarness w;
  w.connect_succeeds(false);
  w.start(brevisto_types::Env::LocalRegtest);
  w.use_electrum(refused);
  w.login_phrase(wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(eventually([&] { return logs.count_containing("electrum_client connect failed") >= 4; })) << logs.dump();
  w.settle();
  auto statuses = w.posts_of(From::kElectrumStatus);
  ASSERT_EQ(statuses.size(), 1u) << logs.dump();
  ASSERT_TRUE(statuses[0].electrum_status().has_error_msg());
  EXPECT_TRUE(statuses[0].electrum_status().error_msg().starts_with(
      fmt::format("Not connected to the Electrum server 127.0.0.1:{}: ", refused)))
      << statuses[0].electrum_status().error_msg();
  const auto& told = statuses[0].electrum_status();
  EXPECT_EQ(told.problem(), From::ElectrumStatus::UNREACHABLE);
  EXPECT_EQ(told.server(), fmt::format("127.0.0.1:{}", refused));
  EXPECT_FALSE(told.reason().empty());
  EXPECT_EQ(told.error_msg(), "Not connected to the Electrum server " + told.server() + ": " + told.reason());
  EXPECT_TRUE(w.posts_of(From::kSyncComplete).empty());

  w.use_electrum(b.port());
  ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();
  statuses = w.posts_of(From::kElectrumStatus);
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_FALSE(statuses[1].electrum_status().has_error_msg());
}

// A server that gives a status for every script, with empty histories,
// claims use it cannot show: the wallet syncs what the histories hold and
// its walk ends. A server whose histories name transactions that do not
// touch their scripts is refused, and the app is told which server it is
// until a scan succeeds again.
TEST(WorkerWallet, AServerThatClaimsUseWithoutHistoryIsSyncedAndOneThatLiesIsNamed) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  auto server_chain = fixture_chain();
  const std::string foreign_txid = server_chain.order.front();
  brevisto_testing::electrum::Server electrum(std::move(server_chain));
  auto subscribed = std::make_shared<std::atomic<std::size_t>>(0);
  auto each_result = [](std::string line, const std::function<void(json&)>& f) {
    json reply = json::parse(line);
    if (reply.is_array()) {
      for (auto& r : reply) f(r["result"]);
    } else {
      f(reply["result"]);
    }
    return reply.dump();
  };
  electrum.set_fault("blockchain.scripthash.subscribe", {.edit = [subscribed, each_result](const std::string& line) {
                       auto claimed = each_result(line, [&](json& status) {
                         ++*subscribed;
                         if (status.is_null()) status = std::string(64, 'f');
                       });
                       // A walk without end is cut off.
                       return *subscribed > 20000 ? std::string("{{{") : claimed;
                     }});

  WorkerHarness w;
  w.start_wallet(electrum.port(), wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();
  EXPECT_LT(subscribed->load(), 1000u);
  EXPECT_TRUE(w.posts_of(From::kElectrumStatus).empty());

  // The next block moves the mempool transactions' histories, which now
  // name a transaction of someone else.
  electrum.set_fault("blockchain.scripthash.get_history", {.edit = [foreign_txid, each_result](const std::string& line) {
                       return each_result(line, [&](json& history) {
                         history = json::array({{{"tx_hash", foreign_txid}, {"height", 1}}});
                       });
                     }});
  electrum.mine();
  const std::string named = fmt::format("The Electrum server 127.0.0.1:{} sent data the wallet refuses: ", electrum.port());
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kElectrumStatus).empty(); })) << logs.dump();
  auto statuses = w.posts_of(From::kElectrumStatus);
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_TRUE(statuses[0].electrum_status().error_msg().starts_with(named)) << statuses[0].electrum_status().error_msg();
  EXPECT_EQ(statuses[0].electrum_status().problem(), From::ElectrumStatus::REFUSED_DATA);
  EXPECT_EQ(statuses[0].electrum_status().server(), fmt::format("127.0.0.1:{}", electrum.port()));
  EXPECT_EQ(statuses[0].electrum_status().error_msg(), named + statuses[0].electrum_status().reason());
  ASSERT_TRUE(eventually([&] { return logs.count_containing("full_scan failed on 127.0.0.1:") >= 2; })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kElectrumStatus).size(), 1u);

  electrum.clear_faults();
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kElectrumStatus).size() == 2; })) << logs.dump();
  EXPECT_FALSE(w.posts_of(From::kElectrumStatus)[1].electrum_status().has_error_msg());
}

// The fixture's unconfirmed payment into the wallet.
constexpr const char* kMempoolReceive = "81f05d78e4422fa6a18d0fee15b3dee27f7fae4f558e92374034c006e0069203";

// The creation times the updates gave `txid`, in order.
std::vector<std::int64_t> update_times(const WorkerHarness& w, const std::string& txid) {
  std::vector<std::int64_t> out;
  for (const auto& post : w.posts_of(From::kUpdatedTxs))
    for (const auto& item : post.updated_txs().items())
      if (item.id() == txid) out.push_back(item.created_at());
  return out;
}

// A transaction that leaves the server's mempool (replaced or evicted)
// leaves the app's list: removed before the next update, which no longer
// holds it.
TEST(WorkerWallet, AnUnconfirmedTransactionThatVanishesIsRemoved) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  brevisto_testing::electrum::Server electrum(fixture_chain());
  WorkerHarness w;
  w.start_wallet(electrum.port(), wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();
  ASSERT_TRUE(eventually([&] { return !update_times(w, kMempoolReceive).empty(); })) << logs.dump();
  EXPECT_TRUE(w.posts_of(From::kRemovedTxs).empty());

  electrum.remove_transaction(kMempoolReceive);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRemovedTxs).empty(); })) << logs.dump();
  w.settle();
  const auto posts = w.posts();
  const auto removal = std::find_if(posts.begin(), posts.end(), [](const From& p) { return p.has_removed_txs(); });
  ASSERT_EQ(removal->removed_txs().txids_size(), 1) << removal->removed_txs().ShortDebugString();
  EXPECT_EQ(removal->removed_txs().txids(0), kMempoolReceive);
  EXPECT_EQ(w.posts_of(From::kRemovedTxs).size(), 1u);
  // The update that follows no longer lists it, and none after it does.
  const auto next = std::find_if(removal, posts.end(), [](const From& p) { return p.has_updated_txs(); });
  ASSERT_NE(next, posts.end());
  for (auto p = next; p != posts.end(); ++p)
    for (const auto& item : p->updated_txs().items()) EXPECT_NE(item.id(), kMempoolReceive);
}

// An unconfirmed transaction keeps the time it was first seen: later
// refreshes (a new payment, the full list) and a restart of the library
// give the same time, whatever the clock says by then.
TEST(WorkerWallet, AnUnconfirmedTransactionKeepsItsFirstSeenTime) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  brevisto_testing::electrum::Server electrum(fixture_chain());
  std::filesystem::path dir;
  std::int64_t first = 0;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    WorkerHarness w;
    if (run == 1) w.use_dir(dir);
    dir = w.dir();
    w.real_clock = true;
    w.system_clock->skew_wall(std::chrono::hours(3 * run));
    w.connect_succeeds(false);
    w.start(brevisto_types::Env::LocalRegtest);
    w.use_electrum(electrum.port());
    w.login_phrase(wallet["mnemonic"].get<std::string>());
    ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();
    ASSERT_TRUE(eventually([&] { return !update_times(w, kMempoolReceive).empty(); })) << logs.dump();
    if (run == 0) first = update_times(w, kMempoolReceive).front();

    // An hour on, a new payment brings another update.
    w.system_clock->skew_wall(std::chrono::hours(1));
    const auto policy = brevisto_types::env_network(brevisto_types::Env::LocalRegtest).policy_asset.bytes;
    brevisto_testing::electrum::ChainBuilder payer(
        w.posts_of(From::kLogin).back().login().success().native_segwit_descriptor(), policy, 40 + run);
    const auto paid = payer.receive(0, 0, {{policy, 5'000, true}});
    ASSERT_TRUE(electrum.push_transaction(paid.serialize()));
    const std::string paid_id = elements::hex_encode_reversed(paid.txid());
    ASSERT_TRUE(eventually([&] { return !update_times(w, paid_id).empty(); })) << logs.dump();
    const auto times = update_times(w, kMempoolReceive);
    EXPECT_EQ(std::set<std::int64_t>(times.begin(), times.end()), std::set<std::int64_t>{first});
    EXPECT_GE(update_times(w, paid_id).front(), first + 3'600'000 * (3 * run + 1));
    To all;
    all.mutable_load_transactions();
    w.send_ui(all);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLoadTransactions).empty(); })) << logs.dump();
    const auto loaded = w.posts_of(From::kLoadTransactions).back().load_transactions();
    const auto listed = std::find_if(loaded.txs().begin(), loaded.txs().end(),
                                     [](const auto& item) { return item.id() == kMempoolReceive; });
    ASSERT_NE(listed, loaded.txs().end());
    EXPECT_EQ(listed->created_at(), first);
    electrum.remove_transaction(paid_id);
  }
}

// A session that has not scanned yet tells nothing gone: a store rebuilt
// empty after a restart (here one that was damaged, with the new server
// unreachable) lists no transactions, and none leaves the app's list.
TEST(WorkerWallet, AStoreRebuiltBeforeItsFirstScanRemovesNothing) {
  CaptureLogger logs;
  const json wallet = chain_fixture_json("wallet.json");
  FixtureServers servers;
  auto& [a, b] = servers;
  const auto unreachable = b.port();
  b.stop();
  WorkerHarness w;
  w.start_wallet(a.port(), wallet["mnemonic"].get<std::string>());
  ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();
  ASSERT_TRUE(eventually([&] { return !update_times(w, kMempoolReceive).empty(); })) << logs.dump();

  std::size_t damaged = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(w.data_dir(brevisto_types::Env::LocalRegtest)))
    if (entry.path().filename() == "wallet.store") std::ofstream(entry.path(), std::ios::trunc) << "damaged", ++damaged;
  ASSERT_EQ(damaged, 2u);
  w.use_electrum(unreachable);
  ASSERT_TRUE(eventually([&] { return logs.count_containing("electrum_client connect failed") >= 2; })) << logs.dump();
  const std::size_t updates = w.posts_of(From::kUpdatedTxs).size();
  To show;
  show.mutable_show_transaction()->set_txid(kMempoolReceive);
  w.send_ui(show);
  // An update of the session before the change can still come in first; the
  // rebuilt store's own list is empty.
  ASSERT_TRUE(eventually([&] {
    const auto posts = w.posts_of(From::kUpdatedTxs);
    return std::any_of(posts.begin() + static_cast<std::ptrdiff_t>(std::min(updates, posts.size())), posts.end(),
                       [](const auto& p) { return p.updated_txs().items().empty(); });
  })) << logs.dump();
  EXPECT_TRUE(w.posts_of(From::kRemovedTxs).empty());
}

}  // namespace
}  // namespace brevisto_client::worker
