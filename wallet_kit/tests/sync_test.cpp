// The wallet against generated chains served by the Electrum test peer over
// real sockets: incremental updates, reorgs, restarts over the store,
// hostile servers and damaged stores.

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <functional>
#include <mutex>

#include "base/fs.h"
#include "base/log.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "wallet_kit/tests/kit_fixture.h"
#include "wallet_kit/wallet.h"
#include "wallet_kit/wallet_impl.h"

namespace wallet_kit {
namespace {

using namespace wallet_kit::test;
namespace peer = brevisto_testing::electrum;

std::size_t count(const std::vector<std::string>& methods, const std::string& m) {
  return static_cast<std::size_t>(std::count(methods.begin(), methods.end(), m));
}

// A generated wallet: confidential and explicit payments in three assets,
// a multi-asset payment, an output to an own script blinded to someone
// else's key, a payment past a run of unused addresses, a spend of several
// coins with change, and an unconfirmed payment and spend.
struct Generated {
  json node = read_chain_json("wallet.json");
  std::string descriptor = fixture_descriptor(node, false);
  Network network = fixture_network(node);
  peer::ChainBuilder builder{descriptor, network.policy_asset, 11};
  elements::Hash256 usd = builder.new_asset(), gold = builder.new_asset();
  ScratchDir dir;

  Generated() {
    const auto lbtc = network.policy_asset;
    builder.receive(0, 0, {{lbtc, 1'000'000, true}});
    builder.receive(0, 1, {{usd, 5'000, true}, {gold, 7, false}, {lbtc, 20'000, true}});
    builder.mine();
    builder.receive(0, 2, {{gold, 3, false}, {lbtc, 9'999, true, /*wrong_key=*/true}});
    builder.receive(0, 17, {{lbtc, 40'000, false}});  // after 14 unused addresses
    builder.mine();
    auto coins = builder.coins();
    std::vector<peer::Coin> lb;
    for (const auto& c : coins)
      if (c.asset == lbtc) lb.push_back(c);
    builder.spend({lb[0], lb[1]}, 300'000, 0);  // two inputs, change on the internal chain
    builder.mine();
    builder.receive(0, 3, {{usd, 100, true}});
    for (const auto& c : builder.coins())
      if (c.asset == lbtc) {
        builder.spend({c}, 1'000, 1);  // spends a confirmed coin from the mempool
        break;
      }
    builder.mempool();
  }
  Wallet open(const std::filesystem::path& where) {
    auto w = Wallet::create(network, descriptor, where);
    EXPECT_TRUE(w) << w.error().text();
    return std::move(*w);
  }
  Wallet open() { return open(dir / "store"); }
};

std::unique_ptr<ElectrumClient> connect(const peer::Server& server, ElectrumOptions o = {}) {
  o.host = "127.0.0.1";
  o.port = server.port();
  auto c = ElectrumClient::connect(o);
  EXPECT_TRUE(c) << c.error().text();
  return c ? std::move(*c) : nullptr;
}

// Scans and applies; the update for inspection.
Update sync(Syncer& syncer, Wallet& w) {
  auto u = syncer.scan(w);
  EXPECT_TRUE(u) << u.error().text();
  if (!u || !*u) {
    ADD_FAILURE() << "no update";
    return {};
  }
  Update copy = **u;
  auto applied = w.apply_update(std::move(**u));
  EXPECT_TRUE(applied) << applied.error().text();
  return copy;
}

// One scan over a connection of its own, applied.
Update sync_over(peer::Server& server, Wallet& w) {
  auto client = connect(server);
  Syncer syncer(*client);
  return sync(syncer, w);
}

// Each own coin a transaction spends names that transaction at its height
// (0 for the spend in the mempool); an unspent coin names none.
TEST(WalletSync, SpentCoinsNameTheTransactionsThatSpendThem) {
  Generated g;
  peer::Server server(g.builder.chain());
  Wallet w = g.open();
  sync_over(server, w);
  std::size_t spent = 0;
  bool from_mempool = false;
  for (const auto& t : w.transactions()) {
    for (std::size_t i = 0; i < t.inputs.size(); ++i) {
      if (!t.inputs[i]) continue;
      const auto spenders = w.spenders(t.tx.inputs[i].prevout);
      ASSERT_EQ(spenders.size(), 1u);
      EXPECT_EQ(spenders[0].first, t.txid);
      EXPECT_EQ(spenders[0].second, t.height);
      from_mempool = from_mempool || t.height == 0;
      ++spent;
    }
  }
  EXPECT_EQ(spent, 3u);  // the two-input spend and the one in the mempool
  EXPECT_TRUE(from_mempool);
  for (const auto& u : w.utxos()) EXPECT_TRUE(w.spenders(u.outpoint).empty());
}

TEST(WalletSync, GeneratedChainSyncsAndARestartRewindsNothing) {
  Generated g;
  peer::Server server(g.builder.chain());
  {
    Wallet w = g.open();
    auto client = connect(server);
    Syncer syncer(*client, {.gap_limit = 20, .unblind_threads = 3});
    const Update u = sync(syncer, w);
    EXPECT_TRUE(u.has_transactions());
    EXPECT_EQ(u.rewinds, g.builder.confidential_outputs());
    EXPECT_EQ(w.balance(), g.builder.balance());
    EXPECT_EQ(w.transactions().size(), g.builder.wallet_transactions());
    EXPECT_EQ(w.next_index(Chain::External), 18u);
    EXPECT_EQ(w.next_index(Chain::Internal), 2u);
    // Unconfirmed first; the two-input spend lists both own inputs.
    const auto txs = w.transactions();
    EXPECT_EQ(txs.front().height, 0);
    EXPECT_TRUE(std::any_of(txs.begin(), txs.end(), [](const WalletTx& t) {
      return std::count_if(t.inputs.begin(), t.inputs.end(), [](const auto& i) { return i.has_value(); }) == 2;
    }));
    // Nothing new: no update, and no history is asked for again.
    const auto histories = count(server.methods(), "blockchain.scripthash.get_history");
    auto again = syncer.scan(w);
    ASSERT_TRUE(again) << again.error().text();
    EXPECT_FALSE(*again);
    EXPECT_EQ(count(server.methods(), "blockchain.scripthash.get_history"), histories);
  }
  // A second start reads the store: same wallet, and a scan over a new
  // connection finds nothing to fetch or rewind.
  Wallet w = g.open();
  EXPECT_EQ(w.balance(), g.builder.balance());
  EXPECT_EQ(w.utxos().size(), g.builder.coins().size());
  const auto before = server.methods();
  auto client = connect(server);
  auto u = full_scan(*client, w);
  ASSERT_TRUE(u && *u);
  EXPECT_FALSE((*u)->has_transactions());
  EXPECT_TRUE((*u)->histories.empty());
  EXPECT_EQ((*u)->rewinds, 0u);
  const auto after = server.methods();
  EXPECT_EQ(count(after, "blockchain.scripthash.get_history"), count(before, "blockchain.scripthash.get_history"));
  EXPECT_EQ(count(after, "blockchain.transaction.get"), count(before, "blockchain.transaction.get"));
}

// Without a thread count, the rewinds take one thread per core the process
// may run on (as `taskset` sets it), not one per core of the machine.
TEST(WalletSync, TheRewindsTakeTheCoresTheProcessMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  struct Restore {
    const cpu_set_t& set;
    ~Restore() { sched_setaffinity(0, sizeof set, &set); }
  } restore{allowed};
  Generated g;
  peer::Server server(g.builder.chain());
  for (unsigned n : {1u, 2u}) {
    if (static_cast<unsigned>(CPU_COUNT(&allowed)) < n) break;
    cpu_set_t pinned;
    CPU_ZERO(&pinned);
    for (int c = 0, taken = 0; c < CPU_SETSIZE && taken < static_cast<int>(n); ++c)
      if (CPU_ISSET(c, &allowed)) CPU_SET(c, &pinned), ++taken;
    // The system may reset a young process's cores (a CPU set applied
    // after its start): a scan that ran unpinned is run again.
    Update u;
    for (int attempt = 0; attempt < 3; ++attempt) {
      ASSERT_EQ(sched_setaffinity(0, sizeof pinned, &pinned), 0);
      Wallet w = g.open(g.dir / ("store-" + std::to_string(n) + "-" + std::to_string(attempt)));
      u = sync_over(server, w);
      EXPECT_EQ(w.balance(), g.builder.balance());
      cpu_set_t now;
      ASSERT_EQ(sched_getaffinity(0, sizeof now, &now), 0);
      if (CPU_EQUAL(&now, &pinned)) break;
    }
    EXPECT_EQ(u.rewind_threads, n);
    EXPECT_EQ(u.rewinds, g.builder.confidential_outputs());
  }
}

TEST(WalletSync, NotificationsDriveIncrementalUpdatesAndReorgsAreFollowed) {
  Generated g;
  peer::Server server(g.builder.chain());
  Wallet w = g.open();
  auto client = connect(server);
  Syncer syncer(*client);
  sync(syncer, w);
  const auto tip = w.tip().height;

  // A new payment reaches the mempool: one history read, one rewind.
  const auto histories = count(server.methods(), "blockchain.scripthash.get_history");
  auto tx = g.builder.receive(0, 4, {{g.usd, 777, true}});
  g.builder.mempool();
  ASSERT_TRUE(server.push_transaction(tx.serialize()));
  Update u = sync(syncer, w);
  EXPECT_TRUE(u.has_transactions());
  EXPECT_EQ(u.rewinds, 1u);
  EXPECT_EQ(count(server.methods(), "blockchain.scripthash.get_history"), histories + 1);
  EXPECT_EQ(w.balance(), g.builder.balance());
  const auto txid = tx.txid();
  EXPECT_EQ(w.transaction(txid)->height, 0);

  // It is mined: the new tip and its height arrive.
  server.push_block(g.builder.header(tip + 1), {elements::hex_encode_reversed(txid)});
  u = sync(syncer, w);
  EXPECT_EQ(w.tip().height, tip + 1);
  EXPECT_EQ(w.transaction(txid)->height, tip + 1);
  EXPECT_TRUE(w.transaction(txid)->timestamp);

  // A reorg replaces that block with two others and leaves the payment
  // unconfirmed; then the payment disappears altogether.
  server.reorg(tip + 1, {g.builder.header(tip + 1, 9), g.builder.header(tip + 2, 9)});
  u = sync(syncer, w);
  EXPECT_TRUE(u.full);
  EXPECT_EQ(w.tip().height, tip + 2);
  EXPECT_EQ(w.tip().header, g.builder.header(tip + 2, 9));
  EXPECT_EQ(w.transaction(txid)->height, 0);
  EXPECT_FALSE(w.transaction(txid)->timestamp);

  server.remove_transaction(elements::hex_encode_reversed(txid));
  u = sync(syncer, w);
  EXPECT_FALSE(w.transaction(txid));
  auto want = g.builder.balance();
  want[g.usd] -= 777;
  EXPECT_EQ(w.balance(), want);

  // A tip that moves back (a shorter chain) is a reorg too.
  server.reorg(tip + 1, {g.builder.header(tip + 1, 5)});
  u = sync(syncer, w);
  EXPECT_TRUE(u.full);
  EXPECT_EQ(w.tip().height, tip + 1);
  EXPECT_EQ(w.balance(), want);

  // What was applied is what a restart reads back.
  Wallet reopened = g.open();
  EXPECT_EQ(reopened.balance(), want);
  EXPECT_EQ(reopened.tip(), w.tip());
}

TEST(WalletSync, HostileOrFailingServersGiveErrorsAndLeaveTheStoreAlone) {
  struct Case {
    const char* name;
    const char* method;
    peer::Fault fault;
    WalletErrorKind kind;
    std::chrono::milliseconds timeout{15000};
  };
  // Replaces the result of every reply in a line (one reply or a batch).
  auto results = [](json value) {
    return [value](const std::string& line) {
      json reply = json::parse(line);
      auto set = [&](json& r) { r["result"] = value; };
      if (reply.is_array()) {
        for (auto& r : reply) set(r);
      } else {
        set(reply);
      }
      return reply.dump();
    };
  };
  const json above_tip = json::array({{{"tx_hash", std::string(64, '1')}, {"height", 99999}}});
  const json below = json::array({{{"tx_hash", std::string(64, '1')}, {"height", -7}}});
  Generated probe;
  const json foreign = json::array(
      {{{"tx_hash", elements::hex_encode_reversed(elements::Transaction::parse(
                        probe.builder.chain().txs.begin()->second)->txid())},
        {"height", 1}}});
  const Case cases[] = {
      {"transaction of another script", "blockchain.scripthash.get_history", {.edit = results(foreign)},
       WalletErrorKind::InvalidData},
      {"slow beyond the time-out", "blockchain.transaction.get", {.delay = std::chrono::seconds(60)},
       WalletErrorKind::Electrum, std::chrono::milliseconds(1500)},
      {"dropped connection", "blockchain.transaction.get", {.drop = true}, WalletErrorKind::Electrum},
      {"not json", "blockchain.scripthash.get_history", {.raw = "{{{"}, WalletErrorKind::Electrum},
      {"history above the tip", "blockchain.scripthash.get_history", {.edit = results(above_tip)},
       WalletErrorKind::InvalidData},
      {"history below -1", "blockchain.scripthash.get_history", {.edit = results(below)},
       WalletErrorKind::Electrum},
      {"transaction of another txid", "blockchain.transaction.get", {.edit = results("0200000000000000000000")},
       WalletErrorKind::InvalidData},
      {"history of the wrong shape", "blockchain.scripthash.get_history", {.edit = results("x")},
       WalletErrorKind::Electrum},
      {"error object", "blockchain.transaction.get",
       {.edit = [](const std::string& line) {
          json reply = json::parse(line);
          auto fail = [](json& r) {
            r.erase("result");
            r["error"] = {{"code", 1}, {"message", "no"}};
          };
          if (reply.is_array()) {
            for (auto& r : reply) fail(r);
          } else {
            fail(reply);
          }
          return reply.dump();
        }},
       WalletErrorKind::Electrum},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Generated g;
    peer::Server server(g.builder.chain());
    Wallet w = g.open();
    sync_over(server, w);
    const auto store = base::read_file(g.dir / "store" / "wallet.store");
    ASSERT_TRUE(store);
    const auto balance = w.balance();

    auto tx = g.builder.receive(0, 5, {{g.usd, 1, true}});
    ASSERT_TRUE(server.push_transaction(tx.serialize()));
    server.set_fault(c.method, c.fault);
    auto client = connect(server, {.timeout = c.timeout});
    auto u = full_scan(*client, w);
    ASSERT_FALSE(u);
    EXPECT_EQ(u.error().kind, c.kind) << u.error().text();
    EXPECT_EQ(w.balance(), balance);
    EXPECT_EQ(base::read_file(g.dir / "store" / "wallet.store"), store);
  }
}

// The warnings logged while it lives.
class Warnings final : public base::log::Logger {
 public:
  Warnings() : previous_(base::log::set_logger(this)) {}
  ~Warnings() override { base::log::set_logger(previous_); }
  bool enabled(base::log::Level level, std::string_view) const override { return level <= base::log::Level::Warn; }
  base::log::Level max_level() const override { return base::log::Level::Warn; }
  void write(base::log::Level, std::string_view, std::string_view message) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(message);
  }
  bool has(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.contains(part); });
  }

 private:
  base::log::Logger* previous_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A status is the server's word, not history: statuses for scripts that
// have none, or that are not the hash of the history given, find the same
// wallet, the walk stops where the transactions stop, and the server is
// named in the log.
TEST(WalletSync, StatusesThatAreNotTheirHistoriesHashFindTheSameWallet) {
  struct Case {
    const char* name;
    std::function<json(const json&)> status;  // the lie, from the true status
  };
  const Case cases[] = {
      {"a status for every script", [](const json& s) { return s.is_null() ? json(std::string(64, 'a')) : s; }},
      {"a wrong status for every used script", [](const json& s) { return s.is_null() ? s : json(std::string(64, 'b')); }},
      {"the same status for every script", [](const json&) { return json(std::string(64, 'c')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Generated g;
    peer::Server server(g.builder.chain());
    // A walk without end is cut off by a reply that does not parse.
    auto subscribed = std::make_shared<std::size_t>(0);
    server.set_fault("blockchain.scripthash.subscribe", {.edit = [&c, subscribed](const std::string& line) {
                       json reply = json::parse(line);
                       auto lie = [&](json& r) {
                         ++*subscribed;
                         r["result"] = c.status(r["result"]);
                       };
                       if (reply.is_array()) {
                         for (auto& r : reply) lie(r);
                       } else {
                         lie(reply);
                       }
                       return *subscribed > 5000 ? std::string("{{{") : reply.dump();
                     }});
    Warnings warnings;
    Wallet w = g.open();
    auto client = connect(server);
    Syncer syncer(*client);
    sync(syncer, w);
    EXPECT_EQ(w.balance(), g.builder.balance());
    EXPECT_EQ(w.transactions().size(), g.builder.wallet_transactions());
    EXPECT_EQ(w.next_index(Chain::External), 18u);
    EXPECT_EQ(w.next_index(Chain::Internal), 2u);
    EXPECT_LE(*subscribed, 400u);
    EXPECT_TRUE(warnings.has(fmt::format("127.0.0.1:{}", server.port())));
    // The hashes of the histories are kept as their statuses: the next
    // scan asks for none of them again.
    const auto histories = count(server.methods(), "blockchain.scripthash.get_history");
    auto again = syncer.scan(w);
    ASSERT_TRUE(again) << again.error().text();
    EXPECT_FALSE(*again);
    EXPECT_EQ(count(server.methods(), "blockchain.scripthash.get_history"), histories);
  }
}

// A chain used past the scan's limit fails with an error that names the
// server; below the limit it is found whole.
TEST(WalletSync, AChainUsedPastTheScriptLimitFailsNamingTheServer) {
  Generated g;  // for its descriptor and network only
  peer::ChainBuilder builder{g.descriptor, g.network.policy_asset, 5};
  for (std::uint32_t i = 0; i <= 24; i += 4) builder.receive(0, i, {{g.network.policy_asset, 1'000 + i, false}});
  builder.mine();
  peer::Server server(builder.chain());
  for (const std::uint32_t limit : {40u, 20u}) {
    SCOPED_TRACE(limit);
    Wallet w = g.open(g.dir / ("limit-" + std::to_string(limit)));
    auto client = connect(server);
    auto u = full_scan(*client, w, {.gap_limit = 5, .script_limit = limit});
    if (limit > 25) {
      ASSERT_TRUE(u && *u) << (u ? "no update" : u.error().text());
      ASSERT_TRUE(w.apply_update(std::move(**u)));
      EXPECT_EQ(w.balance(), builder.balance());
      EXPECT_EQ(w.next_index(Chain::External), 25u);
    } else {
      ASSERT_FALSE(u);
      EXPECT_EQ(u.error().kind, WalletErrorKind::InvalidData);
      EXPECT_TRUE(u.error().text().contains(fmt::format("127.0.0.1:{}", server.port()))) << u.error().text();
    }
  }

  // A server that claims every script and names in each history the same
  // real transaction (a payment to the first address) is refused within
  // the first stretches, long before the limit.
  auto subscribed = std::make_shared<std::size_t>(0);
  auto every = [](const std::string& line, const std::function<void(json&)>& f) {
    json reply = json::parse(line);
    if (reply.is_array()) {
      for (auto& r : reply) f(r["result"]);
    } else {
      f(reply["result"]);
    }
    return reply.dump();
  };
  server.set_fault("blockchain.scripthash.subscribe", {.edit = [subscribed, every](const std::string& line) {
                     return every(line, [&](json& status) {
                       ++*subscribed;
                       status = std::string(64, 'd');
                     });
                   }});
  const std::string foreign = builder.chain().order.front();
  server.set_fault("blockchain.scripthash.get_history", {.edit = [foreign, every](const std::string& line) {
                     return every(line, [&](json& history) {
                       history = json::array({{{"tx_hash", foreign}, {"height", 1}}});
                     });
                   }});
  Wallet w = g.open(g.dir / "claimed");
  auto u = full_scan(*connect(server), w);
  ASSERT_FALSE(u);
  EXPECT_EQ(u.error().kind, WalletErrorKind::InvalidData);
  EXPECT_TRUE(u.error().text().contains("does not touch")) << u.error().text();
  EXPECT_LE(*subscribed, 400u);
}

// Each transaction keeps the time an update first brought it, in the
// store and across later updates; a store written before those times were
// kept still reads, and its transactions are dated by the next update.
TEST(WalletSync, FirstSeenTimesAreKeptAndAnOlderStoreStillReads) {
  Generated g;
  peer::Server server(g.builder.chain());
  const auto at = [](int hours) { return std::chrono::system_clock::time_point{} + std::chrono::hours(480'000 + hours); };
  const auto ms = [](std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  };
  Wallet w = g.open();
  auto client = connect(server);
  Syncer syncer(*client);
  auto scan_at = [&](std::chrono::system_clock::time_point t) {
    auto u = syncer.scan(w);
    ASSERT_TRUE(u && *u) << (u ? "no update" : u.error().text());
    ASSERT_TRUE(w.apply_update(std::move(**u), t));
  };
  scan_at(at(0));
  auto tx = g.builder.receive(0, 4, {{g.usd, 5, true}});
  ASSERT_TRUE(server.push_transaction(tx.serialize()));
  scan_at(at(1));
  auto dated = [&](const Wallet& wallet) {
    std::map<elements::Hash256, std::optional<std::int64_t>> out;
    for (const auto& t : wallet.transactions()) out[t.txid] = t.first_seen_ms;
    return out;
  };
  auto want = dated(w);
  ASSERT_EQ(want.size(), g.builder.wallet_transactions());
  for (const auto& [txid, seen] : want) EXPECT_EQ(seen, ms(at(txid == tx.txid() ? 1 : 0)));
  EXPECT_EQ(dated(g.open()), want);

  // The same store as version 1 wrote it: no first-seen section.
  auto state = w.impl().state;
  state.first_seen.clear();
  auto plain = encode_state(w.descriptor_text(), state);
  ASSERT_EQ(plain.back(), 0);  // the empty section's count
  plain.pop_back();
  plain[4] = 1;
  const auto sealed = w.impl().cipher.seal(plain);
  ASSERT_TRUE(base::write_file_atomic(g.dir / "store" / "wallet.store",
                                      std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size())));
  Wallet old = g.open();
  EXPECT_EQ(old.balance(), w.balance());
  for (const auto& [txid, seen] : dated(old)) EXPECT_FALSE(seen);
  auto again = full_scan(*connect(server), old);
  ASSERT_TRUE(again && *again);
  ASSERT_TRUE(old.apply_update(std::move(**again), at(2)));
  for (const auto& [txid, seen] : dated(old)) EXPECT_EQ(seen, ms(at(2)));
}

TEST(WalletSync, ABlockFoundDuringTheScanIsTakenNotRefused) {
  Generated g;
  peer::Server server(g.builder.chain());
  Wallet w = g.open();
  sync_over(server, w);
  const auto before = w.tip();
  const auto balance = w.balance();
  auto tx = g.builder.receive(0, 5, {{g.usd, 1, true}});
  ASSERT_TRUE(server.push_transaction(tx.serialize()));
  const auto mined = server.mine();
  // The scan's first look at the tip still sees the block before: the new
  // block's confirmation is the first it hears of it.
  auto first = std::make_shared<bool>(true);
  server.set_fault("blockchain.headers.subscribe",
                   {.edit = [first, before](const std::string& line) {
                      json reply = json::parse(line);
                      if (*first) {
                        reply["result"] = {{"height", before.height}, {"hex", elements::hex_encode(before.header)}};
                        *first = false;
                      }
                      return reply.dump();
                    }});
  sync_over(server, w);
  EXPECT_EQ(w.tip().height, mined);
  EXPECT_EQ(w.balance().at(g.usd), balance.at(g.usd) + 1);
}

TEST(WalletSync, DamagedOrForeignStoreIsRefusedAndRebuiltByAScan) {
  Generated g;
  peer::Server server(g.builder.chain());
  const auto store_dir = g.dir / "store";
  const auto file = store_dir / "wallet.store";
  {
    Wallet w = g.open();
    sync_over(server, w);
  }
  const auto good = base::read_file(file);
  ASSERT_TRUE(good);
  std::string flipped = *good;
  flipped[flipped.size() / 2] ^= 0x01;
  // The nested wallet's store: sealed under another descriptor's key.
  std::string foreign;
  {
    auto other = Wallet::create(g.network, fixture_descriptor(g.node, true), g.dir / "other");
    ASSERT_TRUE(other);
    auto client = connect(server);
    auto u = full_scan(*client, *other);
    ASSERT_TRUE(u && *u);
    ASSERT_TRUE(other->apply_update(std::move(**u)));
    foreign = *base::read_file(g.dir / "other" / "wallet.store");
  }
  const std::pair<const char*, std::string> damaged[] = {
      {"flipped byte", flipped}, {"truncated", good->substr(0, good->size() / 3)},
      {"empty", ""}, {"foreign", foreign}};
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(base::write_file_atomic(file, bytes));
    auto w = Wallet::create(g.network, g.descriptor, store_dir);
    ASSERT_FALSE(w);
    EXPECT_EQ(w.error().kind, WalletErrorKind::Store);
    // Delete and retry, as the session does: a scan rebuilds it all.
    std::filesystem::remove_all(store_dir);
    Wallet fresh = g.open();
    auto client = connect(server);
    Syncer syncer(*client);
    sync(syncer, fresh);
    EXPECT_EQ(fresh.balance(), g.builder.balance());
  }
}

TEST(WalletSync, AStoreThatCannotBeWrittenLeavesTheWalletAsItWas) {
  Generated g;
  peer::Server server(g.builder.chain());
  Wallet w = g.open();
  const auto file = g.dir / "store" / "wallet.store";
  const auto before = w.address();
  ASSERT_TRUE(before);
  {
    auto client = connect(server);
    auto u = full_scan(*client, w);
    ASSERT_TRUE(u && *u) << (u ? "no update" : u.error().text());
    // A directory in the store file's place: the store cannot be replaced.
    std::filesystem::create_directories(file / "blocker");
    auto applied = w.apply_update(std::move(**u));
    ASSERT_FALSE(applied);
    EXPECT_EQ(applied.error().kind, WalletErrorKind::Store);
  }
  EXPECT_TRUE(w.transactions().empty());
  EXPECT_TRUE(w.balance().empty());
  EXPECT_EQ(w.next_index(Chain::External), 0u);
  EXPECT_EQ(w.address()->address, before->address);
  EXPECT_EQ(w.tip(), HeaderInfo{});

  // Once the store can be written, the same wallet takes the scan whole.
  std::filesystem::remove_all(file);
  sync_over(server, w);
  EXPECT_EQ(w.balance(), g.builder.balance());
  EXPECT_EQ(w.next_index(Chain::External), 18u);
  EXPECT_EQ(w.next_index(Chain::Internal), 2u);
  Wallet reopened = g.open();
  EXPECT_EQ(reopened.balance(), w.balance());
  EXPECT_EQ(reopened.utxos().size(), w.utxos().size());
}

TEST(WalletSync, SyncsTheNodeChainOverTlsThroughTheSocksRelay) {
  const json node = read_chain_json("wallet.json");
  auto chain = peer::Chain::load_fixture(kChainDir);
  ASSERT_TRUE(chain);
  peer::Server server(std::move(*chain), {.tls = true});
  peer::Socks5Relay relay;
  auto client = ElectrumClient::connect({.host = "127.0.0.1",
                                         .port = server.port(),
                                         .tls = true,
                                         .extra_ca_file = server.ca_file(),
                                         .proxy = Socks5Proxy{"127.0.0.1", relay.port()}});
  ASSERT_TRUE(client) << client.error().text();
  ScratchDir dir;
  std::map<elements::Hash256, std::uint64_t> total;
  for (bool nested : {false, true}) {
    auto w = Wallet::create(fixture_network(node), fixture_descriptor(node, nested), dir / (nested ? "n" : "w"));
    ASSERT_TRUE(w);
    Syncer syncer(**client);
    sync(syncer, *w);
    for (const auto& [a, v] : w->balance()) total[a] += v;
  }
  EXPECT_EQ(relay.requests().size(), 1u);
  EXPECT_EQ(total[fixture_network(node).policy_asset], 1369859930u);
}

}  // namespace
}  // namespace wallet_kit
