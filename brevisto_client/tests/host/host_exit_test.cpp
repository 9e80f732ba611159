// A program that uses the library ends the way programs do (main returns, or
// exit(0)) while its client works: logged in to the trading-server peer, the
// single-signature account syncing from the Electrum peer, the AMP account
// connected to the AMP backend peer, requests still queued. The library has
// no stop call, so the exit runs every static destructor of the process
// under the library's threads; the process must still end with status 0 and
// without a report of the sanitizers or the C++ runtime.
//
// The child's post function keeps state of its own, as an app does: an
// ordinary static made before the client starts, which the exit destroys
// while replies are still coming. The child's peers are never destroyed:
// they stay connected to the client through the exit. The parent case runs
// this program again as the child, once for each way of ending, and checks
// how the child ended.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "brevisto.pb.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/host/child_process.h"
#include "brevisto_client/tests/host/host_library.h"
#include "brevisto_types/env.h"
#include "testing/amp/amp_backend.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/ws/trading_server.h"

namespace {

using namespace host_test;
using brevisto::proto::From;
using brevisto::proto::To;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;
using brevisto_testing::amp::AmpBackend;

constexpr std::int32_t kAppLocalTestnet = 6;
constexpr std::int64_t kPort = 81;
constexpr const char* kChildVariable = "BREVISTO_EXIT_CHILD";
constexpr const char* kChildFilter = "--gtest_filter=HostExitChild.*";
constexpr const char* kDestination =
    "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39";
// What the child writes once its client is busy, just before it ends.
constexpr std::string_view kEndingMarker = "busy client, ending by ";

// The child's test peers, reachable for the life of the process.
struct Peers {
  brevisto_testing::electrum::Server electrum;
  brevisto_testing::ws::TradingServer trading;
  brevisto_testing::electrum::Socks5Relay relay;
  AmpBackend amp{true, brevisto_amp::AmpNetwork::LiquidTestnet};
  explicit Peers(brevisto_testing::electrum::Chain chain) : electrum(std::move(chain)) {}
};
Peers* g_peers = nullptr;

const char* child_ending() { return std::getenv(kChildVariable); }

// The host's own state behind its post function: posts seen per port.
std::mutex g_seen_mutex;
std::map<std::int64_t, std::size_t>& seen_posts() {
  static std::map<std::int64_t, std::size_t> seen;
  return seen;
}

bool counting_post(std::int64_t port, BrevistoNativeObject* object) {
  {
    std::lock_guard lock(g_seen_mutex);
    ++seen_posts()[port];
  }
  return record_post(port, object);
}

bool has_account_balance(Inbox& inbox, brevisto::proto::Account account) {
  auto list = inbox.of(From::kBalanceUpdate);
  for (const auto& m : list)
    if (m.balance_update().account() == account && m.balance_update().balances_size() > 0) return true;
  return false;
}

// The child: a client of both accounts, synced and then handed more work
// (a new block with a payment to the wallet, a new AMP block height, address,
// coin and payment requests) that it is still doing when the process ends.
TEST(HostExitChild, BusyClientThenTheProcessEnds) {
  const char* ending = child_ending();
  if (ending == nullptr) GTEST_SKIP() << "run by HostExit as its child";
  const std::string_view how(ending);
  ASSERT_TRUE(how == "return" || how == "exit") << how;

  const auto env = brevisto_types::Env::LocalTestnet;
  const auto& network = brevisto_types::env_network(env);
  const std::string policy_hex = network.policy_asset.to_hex();
  const auto wallet = chain_fixture_json("wallet.json");
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  g_peers = new Peers(std::move(*chain));
  Peers& peers = *g_peers;
  peers.trading.answer_login_sequence(policy_hex, std::string(64, '5'));
  const auto& server = brevisto_types::env_data(env);
  peers.relay.route(fmt::format("{}:{}", brevisto_types::env_host(env), server.port), peers.trading.port());
  ASSERT_TRUE(peers.amp.point_library_here(BREVISTO_CLIENT_LIBRARY));
  ASSERT_EQ(::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", peers.relay.port()).c_str(), 1), 0);

  {
    std::lock_guard lock(g_seen_mutex);
    seen_posts().clear();
  }
  const std::uint64_t client = start(kAppLocalTestnet, kPort);
  ASSERT_NE(client, 0u);
  lib().init_post_function(&counting_post);
  Inbox inbox(kPort);
  use_electrum(client, peers.electrum.port());
  To login;
  login.mutable_login()->set_mnemonic(wallet["mnemonic"].get<std::string>());
  send(client, login);

  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kLogin).empty(); }));
  const From logged_in = inbox.of(From::kLogin).back();
  ASSERT_TRUE(logged_in.login().has_success()) << logged_in.login().error_msg();
  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kServerConnected).empty(); }));
  ASSERT_TRUE(eventually([&] { return !inbox.of(From::kRegisterAmp).empty(); }));
  ASSERT_TRUE(eventually([&] { return has_account_balance(inbox, brevisto::proto::REG); }));

  // More work, not waited for: a block with a payment to the wallet, a new
  // AMP block height, and a queue of requests whose replies keep the worker
  // posting through the exit.
  brevisto_testing::electrum::ChainBuilder funder(logged_in.login().success().native_segwit_descriptor(),
                                                  network.policy_asset.bytes, 13);
  const auto funding = funder.receive(0, 0, {{network.policy_asset.bytes, 100'000, true}});
  ASSERT_TRUE(peers.electrum.push_transaction(funding.serialize()));
  peers.electrum.mine();
  peers.amp.set_block_height(102);
  for (int i = 0; i < 100; ++i) {
    for (const auto account : {brevisto::proto::REG, brevisto::proto::AMP_}) {
      To addresses;
      addresses.set_load_addresses(account);
      send(client, addresses);
      To utxos;
      utxos.set_load_utxos(account);
      send(client, utxos);
    }
  }
  To create;
  auto* to = create.mutable_create_tx()->add_addressees();
  to->set_address(kDestination);
  to->set_amount(30'000);
  to->set_asset_id(policy_hex);
  send(client, create);

  std::fprintf(stderr, "%.*s%s\n", static_cast<int>(kEndingMarker.size()), kEndingMarker.data(), ending);
  std::fflush(stderr);
  if (how == "exit") std::exit(0);
}

ChildResult run_child(const std::string& ending) { return run_self(kChildFilter, kChildVariable, ending); }

TEST(HostExit, TheProcessEndsCleanlyWhileTheClientWorks) {
  if (child_ending() != nullptr) GTEST_SKIP() << "the child";
  for (const std::string ending : {"return", "exit"}) {
    SCOPED_TRACE("ending by " + ending);
    const ChildResult child = run_child(ending);
    EXPECT_NE(child.output.find(std::string(kEndingMarker) + ending), std::string::npos)
        << "the child did not get its client busy:\n" << child.output;
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0)
        << describe(child.status) << "\n" << child.output;
    for (const auto report : kCrashReports)
      EXPECT_EQ(child.output.find(report), std::string::npos) << "\"" << report << "\" in:\n" << child.output;
  }
}

}  // namespace
