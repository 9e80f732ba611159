#include "brevisto_client/worker/kivro_ses_kit.h"

#include <gtest/gtest.h>

#include <limits>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "base/log.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/socks5_relay.h"

namespace brevisto_client::worker {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

using testing::chain_fixture_dir;
using testing::chain_fixture_json;
using testing::fixture_electrum;

// Events of a session, shared with its update threads (which may outlive a test).
struct Events {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<KitEvent> seen;

  KitNotify callback(const std::shared_ptr<Events>& self) {
    return [self](KitEvent e) {
      std::lock_guard lock(self->mutex);
      self->seen.push_back(std::move(e));
      self->changed.notify_all();
    };
  }
  std::size_t count(KitEventKind kind) {
    std::lock_guard lock(mutex);
    return std::count_if(seen.begin(), seen.end(), [&](const KitEvent& e) { return e.kind == kind; });
  }
  // Waits (generously: this only bounds a hang) until `n` events of `kind` arrived.
  bool wait(KitEventKind kind, std::size_t n = 1) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 60s, [&] {
      return std::count_if(seen.begin(), seen.end(), [&](const KitEvent& e) { return e.kind == kind; }) >=
             static_cast<long>(n);
    });
  }
};

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("wsess_session_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  static int& counter() {
    static int n = 0;
    return n;
  }
};

KitStartParams regtest_params(const std::filesystem::path& cache, std::uint16_t port) {
  KitStartParams p;
  p.cache_dir = cache;
  p.env = brevisto_types::Env::LocalRegtest;
  p.server = {ElectrumServerChoice::Custom, "127.0.0.1", port, false};
  p.keys = RecoveryPhrase{chain_fixture_json("wallet.json")["mnemonic"].get<std::string>()};
  return p;
}

elements::Hash256 hash_from_display(const std::string& hex) {
  auto b = elements::hex_decode_reversed(hex);
  elements::Hash256 h{};
  std::copy(b->begin(), b->end(), h.begin());
  return h;
}

TEST(KitSession, DescriptorsAndStoreDirectoriesFollowKeysAndNetwork) {
  const json wallet = chain_fixture_json("wallet.json");
  TempDir dir;
  auto a = KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {});
  auto b = KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {});
  ASSERT_TRUE(a && b);
  const std::string mbk = wallet["master_blinding_key"].get<std::string>();
  // The node's public descriptors in their confidential multipath form.
  const std::string native_tpub = wallet["descriptors"][0]["account_tpub"].get<std::string>();
  const std::string nested_tpub = wallet["descriptors"][2]["account_tpub"].get<std::string>();
  const std::string native = "ct(slip77(" + mbk + "),elwpkh([b8688df1/84h/1h/0h]" + native_tpub + "/<0;1>/*))";
  const std::string nested = "ct(slip77(" + mbk + "),elsh(wpkh([b8688df1/49h/1h/0h]" + nested_tpub + "/<0;1>/*)))";
  EXPECT_EQ((*a)->descriptor(0), native + "#" + *elements::descriptor_checksum(native));
  EXPECT_EQ((*a)->descriptor(1), nested + "#" + *elements::descriptor_checksum(nested));
  EXPECT_EQ((*a)->account_kind(0), WalletScriptKind::P2wpkh);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ((*a)->descriptor(i), (*b)->descriptor(i));
    EXPECT_EQ((*a)->store_dir(i), (*b)->store_dir(i));
    EXPECT_EQ((*a)->store_dir(i).parent_path(), dir.path / "qel0");
    EXPECT_EQ((*a)->store_dir(i).filename().string().size(), 64u);
    EXPECT_TRUE(std::filesystem::is_directory((*a)->store_dir(i)));
  }
  EXPECT_NE((*a)->store_dir(0), (*a)->store_dir(1));

  // Mainnet uses coin type 1776 in the key origin.
  const auto xpub = (*a)->account_xpub(0);
  const auto text = kit_descriptor_text(WalletScriptKind::P2shP2wpkh, true, {}, {1, 2, 3, 4}, xpub);
  EXPECT_NE(text.find("elsh(wpkh([01020304/49h/1776h/0h]"), std::string::npos) << text;
}

TEST(KitSession, StartRemovesTheOldStoreAndRefusesBadKeys) {
  TempDir dir;
  std::filesystem::create_directories(dir.path / "qel" / "old");
  ASSERT_TRUE(KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {}));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "qel"));

  auto jade = [&](std::size_t key_size, std::string xpub) {
    auto p = regtest_params(dir.path, 1);
    p.keys = JadeWatchOnly{elements::Bytes(key_size, 7), xpub, xpub, {}};
    return KitSession::start(p, [](KitEvent) {});
  };
  const std::string tpub = chain_fixture_json("wallet.json")["descriptors"][0]["account_tpub"].get<std::string>();
  EXPECT_EQ(jade(31, tpub).error(), SessionError::InvalidBlindingKey);
  EXPECT_EQ(jade(33, tpub).error(), SessionError::InvalidBlindingKey);
  EXPECT_EQ(jade(32, "tpubnonsense").error(), SessionError::InvalidXpub);
  EXPECT_TRUE(jade(32, tpub));

  auto p = regtest_params(dir.path, 1);
  p.keys = RecoveryPhrase{"legal winner thank year wave sausage worth useful legal winner thank thank"};
  EXPECT_EQ(KitSession::start(p, [](KitEvent) {}).error(), SessionError::InvalidPhrase);
}

TEST(KitSession, SyncsTheFixtureChainAndReportsTipsAndTransactions) {
  const json wallet = chain_fixture_json("wallet.json");
  auto server = fixture_electrum();
  ASSERT_TRUE(server);
  TempDir dir;
  auto events = std::make_shared<Events>();
  auto started = KitSession::start(regtest_params(dir.path, server->port()), events->callback(events));
  ASSERT_TRUE(started);
  auto session = *started;

  ASSERT_TRUE(events->wait(KitEventKind::AllSynced));
  EXPECT_EQ(events->count(KitEventKind::AllSynced), 1u);
  ASSERT_TRUE(events->wait(KitEventKind::NewTip, 2));  // each account's first scan
  ASSERT_TRUE(events->wait(KitEventKind::NewTxs, 2));
  EXPECT_EQ(session->tip_height(), wallet["tip_height"].get<std::uint32_t>());

  auto utxos = session->load_utxos();
  ASSERT_TRUE(utxos);
  std::map<std::string, std::int64_t> balances;
  for (const auto& u : *utxos) balances[elements::hex_encode_reversed(u.asset)] += static_cast<std::int64_t>(u.value);
  EXPECT_EQ(balances, testing::fixture_balances(wallet));
  // Every unspent output of the node's list, with its script kind, chain and blinders.
  ASSERT_EQ(utxos->size(), wallet["listunspent"].size());
  for (const auto& o : wallet["outputs"]) {
    if (o["spent"].get<bool>()) continue;
    auto u = std::find_if(utxos->begin(), utxos->end(), [&](const WalletUtxo& x) {
      return elements::hex_encode_reversed(x.txid) == o["txid"].get<std::string>() &&
             x.vout == o["vout"].get<std::uint32_t>();
    });
    ASSERT_NE(u, utxos->end()) << o["outpoint"];
    EXPECT_EQ(u->kind, o["script_type"] == "p2wpkh" ? WalletScriptKind::P2wpkh : WalletScriptKind::P2shP2wpkh);
    EXPECT_EQ(u->is_internal, o["chain"] == "internal");
    EXPECT_EQ(u->index, o["index"].get<std::uint32_t>());
    EXPECT_EQ(elements::hex_encode(u->script_pubkey), o["scriptPubKey"].get<std::string>());
    EXPECT_EQ(u->value_commitment.is_commitment(), o["output_is_confidential"].get<bool>());
    if (o["output_is_confidential"].get<bool>())
      EXPECT_EQ(elements::hex_encode(u->value_bf), o["amountblinder_raw"].get<std::string>());
  }

  // The node's wallet transactions, with heights and fees of outgoing ones.
  auto txs = session->get_transactions(std::nullopt);
  ASSERT_TRUE(txs);
  auto merged = merge_txs_by_txid({*txs});
  ASSERT_EQ(merged.size(), wallet["transactions"].size());
  for (const auto& t : wallet["transactions"]) {
    auto m = std::find_if(merged.begin(), merged.end(), [&](const WalletTx& x) {
      return elements::hex_encode_reversed(x.txid) == t["txid"].get<std::string>();
    });
    ASSERT_NE(m, merged.end());
    EXPECT_EQ(m->height, t["blockheight"].is_number() ? t["blockheight"].get<std::uint32_t>() : 0u);
  }
  EXPECT_EQ(merged.front().height, 0u);  // mempool first

  const auto missing = hash_from_display(std::string(64, 'a'));
  EXPECT_EQ(session->get_transactions(missing).error(), "can't find transaction " + std::string(64, 'a'));

  // Receive addresses come from the native account at its next unused index.
  auto addr = session->address(false, std::nullopt);
  ASSERT_TRUE(addr);
  EXPECT_EQ(addr->index, wallet["descriptors"][0]["next_index"].get<std::uint32_t>());
  EXPECT_EQ(addr->kind, WalletScriptKind::P2wpkh);
  EXPECT_EQ(addr->path, (std::vector<std::uint32_t>{84 | elements::kHardened, 1 | elements::kHardened,
                                                    elements::kHardened, 0, addr->index}));
  auto n0 = session->address(false, 0);
  ASSERT_TRUE(n0);
  EXPECT_EQ(n0->address, wallet["addresses"][0]["confidential_address"].get<std::string>());
  EXPECT_EQ(n0->unconfidential_address, wallet["addresses"][0]["address"].get<std::string>());
  // Every account hands out its own addresses: the nested account's match
  // the node's P2SH-P2WPKH addresses, with purpose 49 in their path, and its
  // next unused index is its own.
  for (const auto& w : wallet["addresses"]) {
    const bool nested = w["script_type"] == "p2sh-p2wpkh";
    const bool change = w["is_change"].get<bool>();
    const auto index = w["index"].get<std::uint32_t>();
    auto a = session->address(nested ? 1 : 0, change, index);
    ASSERT_TRUE(a) << w["address"];
    EXPECT_EQ(a->kind, nested ? WalletScriptKind::P2shP2wpkh : WalletScriptKind::P2wpkh);
    EXPECT_EQ(a->address, w["confidential_address"].get<std::string>());
    EXPECT_EQ(a->unconfidential_address, w["address"].get<std::string>());
    EXPECT_EQ(elements::hex_encode(a->public_key), w["pubkey"].get<std::string>());
    EXPECT_EQ(a->is_change, change);
    EXPECT_EQ(a->path, (std::vector<std::uint32_t>{(nested ? 49u : 84u) | elements::kHardened,
                                                   1 | elements::kHardened, elements::kHardened,
                                                   change ? 1u : 0u, index}));
  }
  auto nested_next = session->address(1, false, std::nullopt);
  ASSERT_TRUE(nested_next);
  EXPECT_EQ(nested_next->index, wallet["descriptors"][2]["next_index"].get<std::uint32_t>());
  EXPECT_EQ(session->address(2, false, 0).error(), SessionError::NoSuchAccount);
  EXPECT_EQ(session->address(1, false, elements::kHardened).error(), SessionError::Derivation);

  // Change addresses handed out in a row never repeat before a sync.
  auto c1 = session->change_address();
  auto c2 = session->change_address();
  ASSERT_TRUE(c1 && c2);
  EXPECT_TRUE(c1->is_change);
  EXPECT_EQ(c2->index, c1->index + 1);

  // The addresses the node handed out, per account and chain; the native
  // receive chain reaches the stored next receive index.
  auto listed = session->account_addresses(30);
  ASSERT_TRUE(listed);
  std::map<std::pair<WalletScriptKind, bool>, std::uint32_t> per_chain;
  for (const auto& a : *listed) ++per_chain[{a.kind, a.is_change}];
  EXPECT_EQ(per_chain[std::make_pair(WalletScriptKind::P2wpkh, false)], 30u);
  EXPECT_EQ(per_chain[std::make_pair(WalletScriptKind::P2shP2wpkh, false)],
            wallet["descriptors"][2]["next_index"].get<std::uint32_t>());
  for (const auto& w : wallet["addresses"]) {
    const auto kind = w["script_type"] == "p2wpkh" ? WalletScriptKind::P2wpkh : WalletScriptKind::P2shP2wpkh;
    auto a = std::find_if(listed->begin(), listed->end(), [&](const KitAddress& x) {
      return x.kind == kind && x.is_change == w["is_change"].get<bool>() && x.index == w["index"].get<std::uint32_t>();
    });
    if (a == listed->end()) continue;  // change reserved by the node but never used on chain
    EXPECT_EQ(a->address, w["confidential_address"].get<std::string>());
    EXPECT_EQ(elements::hex_encode(a->public_key), w["pubkey"].get<std::string>());
  }

  // A damaged stored index lists no more than the receive path could have
  // handed out: 20 past the first unused receive address.
  const auto native_next = session->address(0, false, std::nullopt);
  ASSERT_TRUE(native_next);
  const auto damaged = session->account_addresses(std::numeric_limits<std::uint32_t>::max());
  ASSERT_TRUE(damaged);
  std::uint32_t native_receive = 0;
  for (const auto& a : *damaged) native_receive += a.kind == WalletScriptKind::P2wpkh && !a.is_change;
  EXPECT_EQ(native_receive, native_next->index + 20);

  // A new block: the next poll raises a new tip.
  const std::size_t tips = events->count(KitEventKind::NewTip);
  const auto blocks = chain_fixture_json("blocks.json");
  server->push_block(*elements::hex_decode(blocks["blocks"].back()["header_hex"].get<std::string>()));
  session->wake();
  ASSERT_TRUE(events->wait(KitEventKind::NewTip, tips + 1));
  EXPECT_EQ(session->tip_height(), wallet["tip_height"].get<std::uint32_t>() + 1);
}

// Captures the debug and warn lines of the session, with their targets.
struct WarnLog final : base::log::Logger {
  std::mutex mutex;
  std::vector<std::string> lines;
  std::vector<std::string> targets;
  bool enabled(base::log::Level level, std::string_view target) const override {
    return level <= base::log::Level::Debug;
  }
  void write(base::log::Level level, std::string_view target, std::string_view message) override {
    std::lock_guard lock(mutex);
    lines.emplace_back(message);
    targets.emplace_back(target);
  }
  base::log::Level max_level() const override { return base::log::Level::Debug; }
};

TEST(KitSession, UnreadableStoreIsRebuiltAndAGoodOneReopened) {
  auto server = fixture_electrum();
  ASSERT_TRUE(server);
  TempDir dir;
  std::filesystem::path store;
  {
    auto session = KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {});
    ASSERT_TRUE(session);
    store = (*session)->store_dir(0);
  }
  std::filesystem::create_directories(store);
  std::ofstream(store / "wallet.store") << "not a store";

  static auto* logger = new WarnLog;  // update threads may log after the test
  auto* previous = base::log::set_logger(logger);
  auto events = std::make_shared<Events>();
  auto session = KitSession::start(regtest_params(dir.path, server->port()), events->callback(events));
  base::log::set_logger(previous);
  ASSERT_TRUE(session);
  {
    std::lock_guard lock(logger->mutex);
    EXPECT_TRUE(std::any_of(logger->lines.begin(), logger->lines.end(),
                            [](const std::string& l) { return l.starts_with("qel wallet loading failed: "); }));
    EXPECT_TRUE(std::any_of(logger->lines.begin(), logger->lines.end(),
                            [](const std::string& l) { return l.starts_with("try to remove the cache directory: "); }));
    // The session's lines carry its module's target.
    const auto failed = std::find_if(logger->lines.begin(), logger->lines.end(),
                                     [](const std::string& l) { return l.starts_with("qel wallet loading failed: "); });
    ASSERT_NE(failed, logger->lines.end());
    EXPECT_EQ(logger->targets[failed - logger->lines.begin()], "brevisto_client::kivro_ses_kit");
  }
  ASSERT_TRUE(events->wait(KitEventKind::AllSynced));
  ASSERT_TRUE(events->wait(KitEventKind::NewTip, 2));
  const auto balances = (*session)->load_utxos();
  ASSERT_TRUE(balances);
  session->reset();

  // The rebuilt store opens again on the next start and counts as synced.
  auto again = std::make_shared<Events>();
  auto reopened = KitSession::start(regtest_params(dir.path, server->port()), again->callback(again));
  ASSERT_TRUE(reopened);
  ASSERT_TRUE(again->wait(KitEventKind::AllSynced));
  EXPECT_EQ((*reopened)->load_utxos()->size(), balances->size());
}

// A file inside `dir` that stays put when the directory is removed: a
// read-only folder for an ordinary user, an immutable file for root (who
// ignores modes). Undone by the destructor.
struct UnremovableEntry {
  std::filesystem::path locked, keep;
  bool root = ::geteuid() == 0;
  bool made = false;
  explicit UnremovableEntry(const std::filesystem::path& dir) : locked(dir / "locked"), keep(locked / "keep") {
    std::filesystem::create_directories(locked);
    std::ofstream(keep) << "kept";
    if (!root) {
      std::filesystem::permissions(locked, std::filesystem::perms(0500));
      made = true;
      return;
    }
    const int fd = ::open(keep.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      made = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  ~UnremovableEntry() {
    if (!made) return;
    if (!root) {
      std::filesystem::permissions(locked, std::filesystem::perms(0700));
      return;
    }
    const int fd = ::open(keep.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }
};

TEST(KitSession, StoreThatCannotBeRemovedStartsOverBesideIt) {
  TempDir dir;
  std::filesystem::path store;
  {
    auto session = KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {});
    ASSERT_TRUE(session);
    store = (*session)->store_dir(0);
  }
  UnremovableEntry entry(store);
  if (!entry.made) GTEST_SKIP() << "this file system cannot keep a file from removal";
  std::error_code probe;
  std::filesystem::remove_all(store, probe);
  ASSERT_TRUE(probe) << "the store directory could be removed";
  std::ofstream(store / "wallet.store") << "not a store";

  static auto* logger = new WarnLog;  // update threads may log after the test
  auto* previous = base::log::set_logger(logger);
  const mode_t old_mask = ::umask(0);
  auto session = KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {});
  ::umask(old_mask);
  base::log::set_logger(previous);
  ASSERT_TRUE(session) << text((session.error()));
  std::filesystem::path beside = store;
  beside += ".1";
  EXPECT_EQ((*session)->store_dir(0), beside);
  EXPECT_EQ(std::filesystem::status(beside).permissions() & std::filesystem::perms::mask,
            std::filesystem::perms(0700));
  {
    std::lock_guard lock(logger->mutex);
    const std::string expected = "the cache directory " + store.string() + " cannot be removed (";
    EXPECT_TRUE(std::any_of(logger->lines.begin(), logger->lines.end(), [&](const std::string& l) {
      return l.starts_with(expected) && l.ends_with("), starting over in " + beside.string());
    }));
  }
  session->reset();

  // The next start finds the store beside the one that is stuck, even where
  // the failed removal half cleared that one (its damaged store gone).
  std::filesystem::remove(store / "wallet.store", probe);
  auto again = KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {});
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)->store_dir(0), beside);
  EXPECT_TRUE(std::filesystem::exists(store / "locked" / "keep"));
}

TEST(KitSession, ConnectsThroughTheProxyWithTheServerNameUnresolved) {
  auto server = fixture_electrum();
  ASSERT_TRUE(server);
  brevisto_testing::electrum::Socks5Relay relay;
  TempDir dir;
  auto params = regtest_params(dir.path, server->port());
  params.server.host = "localhost";
  auto proxy = brevisto_types::ProxyAddress::parse("127.0.0.1:" + std::to_string(relay.port()));
  ASSERT_TRUE(proxy);
  params.proxy = *proxy;
  auto events = std::make_shared<Events>();
  auto session = KitSession::start(params, events->callback(events));
  ASSERT_TRUE(session);
  ASSERT_TRUE(events->wait(KitEventKind::AllSynced));
  const auto requests = relay.requests();
  ASSERT_EQ(requests.size(), 2u);  // one connection per account
  EXPECT_EQ(requests[0], "localhost:" + std::to_string(server->port()));
}

// Each account tells the end of its first scan, and the first failure on
// the way to it; an account the wallet stopped waiting for is left out of
// the lists (its store still holds what an earlier session saw) until its
// own scan ends, while the other account's coins are listed.
TEST(KitSession, EachAccountTellsItsFirstScanAndALateOneIsLeftOut) {
  const json wallet = chain_fixture_json("wallet.json");
  auto server = fixture_electrum();
  ASSERT_TRUE(server);
  TempDir dir;
  {
    auto events = std::make_shared<Events>();
    auto first = KitSession::start(regtest_params(dir.path, server->port()), events->callback(events));
    ASSERT_TRUE(first);
    ASSERT_TRUE(events->wait(KitEventKind::AllSynced));
    std::set<std::size_t> scanned;
    std::lock_guard lock(events->mutex);
    for (const auto& e : events->seen) {
      if (e.kind != KitEventKind::Scanned) continue;
      scanned.insert(e.account);
      EXPECT_EQ(e.accounts, 2u);
    }
    EXPECT_EQ(scanned, (std::set<std::size_t>{0, 1}));
  }
  std::set<std::string> nested;
  for (const auto& a : wallet["addresses"])
    if (a["script_type"] == "p2sh-p2wpkh") nested.insert(a["electrum_scripthash"].get<std::string>());
  server->stall_script_hashes(nested);
  auto events = std::make_shared<Events>();
  auto started = KitSession::start(regtest_params(dir.path, server->port()), events->callback(events));
  ASSERT_TRUE(started);
  auto session = *started;
  ASSERT_TRUE(events->wait(KitEventKind::Scanned));
  auto kinds_listed = [&] {
    std::set<WalletScriptKind> kinds;
    const auto utxos = session->load_utxos();
    for (const auto& u : *utxos) kinds.insert(u.kind);
    return kinds;
  };
  EXPECT_EQ(kinds_listed(), (std::set<WalletScriptKind>{WalletScriptKind::P2wpkh, WalletScriptKind::P2shP2wpkh}))
      << "the stores as the first session left them";
  session->leave_out_until_scanned({1});
  EXPECT_EQ(kinds_listed(), std::set<WalletScriptKind>{WalletScriptKind::P2wpkh});
  const auto all = session->get_transactions(std::nullopt);
  ASSERT_TRUE(all);
  EXPECT_FALSE(all->empty());
  EXPECT_EQ(events->count(KitEventKind::AllSynced), 0u);
  EXPECT_EQ(events->count(KitEventKind::Scanned), 1u);
  server->stop();
}

TEST(KitSession, EachAccountTellsTheFirstFailureOfItsFirstScan) {
  TempDir dir;
  auto events = std::make_shared<Events>();
  auto started = KitSession::start(regtest_params(dir.path, 1), events->callback(events));
  ASSERT_TRUE(started);
  ASSERT_TRUE(events->wait(KitEventKind::ScanFailed, 2));
  std::lock_guard lock(events->mutex);
  std::multiset<std::size_t> failed;
  for (const auto& e : events->seen) {
    if (e.kind != KitEventKind::ScanFailed) continue;
    failed.insert(e.account);
    EXPECT_TRUE(e.error.starts_with("Not connected to the Electrum server 127.0.0.1:1: ")) << e.error;
  }
  EXPECT_EQ(failed, (std::multiset<std::size_t>{0, 1}));
}

TEST(KitSession, BroadcastRefusesTransactionsThatDoNotDecode) {
  TempDir dir;
  auto session = KitSession::start(regtest_params(dir.path, 1), [](KitEvent) {});
  ASSERT_TRUE(session);
  EXPECT_EQ((*session)->broadcast_tx("zz").error(), "invalid hex in transaction");
  EXPECT_TRUE((*session)->broadcast_tx("0200").error().starts_with("can't deserialize transaction"));
}

TEST(KitSession, InvalidServerSettingIsReportedAsAnEvent) {
  TempDir dir;
  auto events = std::make_shared<Events>();
  auto p = regtest_params(dir.path, 0);  // custom server without a port
  auto session = KitSession::start(p, events->callback(events));
  ASSERT_TRUE(session);
  ASSERT_TRUE(events->wait(KitEventKind::ConnectFailed, 2));
  std::lock_guard lock(events->mutex);
  const auto& trouble = events->seen.front().trouble;
  EXPECT_EQ(trouble.kind, ElectrumTrouble::Kind::invalid_url);
  EXPECT_FALSE(trouble.reason.empty());
  EXPECT_EQ(trouble.text(), "Invalid Electrum URL: " + trouble.server + ": " + trouble.reason);
}

TEST(ElectrumEndpoint, ServerTable) {
  using N = brevisto_types::Network;
  using C = ElectrumServerChoice;
  const ElectrumHosts hosts;
  struct Case {
    C choice;
    N network;
    std::optional<ElectrumEndpoint> want;
  };
  const Case cases[] = {
      {C::Brevisto, N::Liquid, ElectrumEndpoint{hosts.brevisto, 12001, true}},
      {C::Brevisto, N::LiquidTestnet, ElectrumEndpoint{hosts.brevisto, 12002, true}},
      {C::BrevistoCn, N::Liquid, ElectrumEndpoint{hosts.brevisto_cn, 12001, true}},
      {C::BrevistoCn, N::LiquidTestnet, std::nullopt},
      {C::Blockstream, N::Liquid, ElectrumEndpoint{hosts.blockstream_liquid, 50002, true}},
      {C::Blockstream, N::LiquidTestnet, ElectrumEndpoint{hosts.blockstream_testnet, 50002, true}},
      {C::Brevisto, N::LiquidRegtest, ElectrumEndpoint{"127.0.0.1", 19002, false}},
      {C::BrevistoCn, N::LiquidRegtest, ElectrumEndpoint{"127.0.0.1", 19002, false}},
      {C::Custom, N::Liquid, ElectrumEndpoint{"electrum.example", 50001, false}},
      {C::Custom, N::LiquidRegtest, ElectrumEndpoint{"electrum.example", 50001, false}},
  };
  for (const auto& c : cases) {
    auto got = electrum_endpoint({c.choice, "electrum.example", 50001, false}, c.network, hosts);
    SCOPED_TRACE(static_cast<int>(c.choice) * 10 + static_cast<int>(c.network));
    if (c.want) {
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, *c.want);
    } else {
      EXPECT_FALSE(got);
    }
  }
  EXPECT_EQ((ElectrumEndpoint{"h", 1, false}.url()), "h:1");
}

TEST(KitSession, BackgroundSessionScansOnlyWhenWokenOrBroughtToTheForeground) {
  auto server = fixture_electrum();
  ASSERT_TRUE(server);
  TempDir dir;
  auto events = std::make_shared<Events>();
  auto params = regtest_params(dir.path, server->port());
  params.app_active = false;
  auto started = KitSession::start(std::move(params), events->callback(events));
  ASSERT_TRUE(started);
  auto session = *started;

  // A wake reaches the native account only: it scans once, while the nested
  // account still waits for a command, so the session is not synced yet.
  session->wake();
  ASSERT_TRUE(events->wait(KitEventKind::NewTip, 1));
  EXPECT_EQ(events->count(KitEventKind::AllSynced), 0u);

  // Back in the foreground every account polls again.
  session->set_app_active(true);
  ASSERT_TRUE(events->wait(KitEventKind::AllSynced));
  EXPECT_EQ(events->count(KitEventKind::AllSynced), 1u);
}

TEST(KitSession, PollingCadence) {
  struct Case {
    bool active;
    std::chrono::seconds since;
    std::optional<std::chrono::milliseconds> want;
  };
  const Case cases[] = {
      {false, 0s, std::nullopt}, {false, 100s, std::nullopt}, {true, 0s, 1000ms},
      {true, 29s, 1000ms},       {true, 30s, 10000ms},        {true, 3600s, 10000ms},
  };
  for (const auto& c : cases) EXPECT_EQ(poll_timeout(c.active, c.since), c.want) << c.since.count();
}

TEST(SyncGate, OlderResultsAreDroppedPerAccount) {
  SyncGate gate;
  const auto first = gate.begin(1);
  const auto second = gate.begin(1);
  const auto other = gate.begin(2);
  EXPECT_TRUE(gate.accept(1, second));
  EXPECT_FALSE(gate.accept(1, first));  // the older job finished last
  EXPECT_FALSE(gate.accept(1, second));
  EXPECT_TRUE(gate.accept(2, other));
  EXPECT_TRUE(gate.accept(1, gate.begin(1)));
}

TEST(MergeTxs, JoinsAccountsAndSortsPendingFirst) {
  auto tx = [](std::uint8_t id, std::uint32_t height, std::uint64_t value) {
    WalletTx t;
    t.txid[0] = id;
    t.height = height;
    t.outputs.push_back({{}, {}, {}, value});
    return t;
  };
  auto merged = merge_txs_by_txid({{tx(1, 5, 10), tx(2, 0, 20), tx(3, 9, 30)},
                                   {tx(1, 5, 11), tx(4, 0, 40), tx(5, 7, 50)}});
  std::vector<std::uint8_t> order;
  for (const auto& t : merged) order.push_back(t.txid[0]);
  EXPECT_EQ(order, (std::vector<std::uint8_t>{2, 4, 3, 5, 1}));
  ASSERT_EQ(merged.back().outputs.size(), 2u);
  EXPECT_EQ(merged.back().outputs[0].value, 10u);
  EXPECT_EQ(merged.back().outputs[1].value, 11u);
}

TEST(KitDerive, PublicKeysBelowTheHardenedRange) {
  const json wallet = chain_fixture_json("wallet.json");
  auto xpub = elements::ExtendedKey::from_string(wallet["descriptors"][0]["account_tpub"].get<std::string>());
  ASSERT_TRUE(xpub);
  const auto& a0 = wallet["addresses"][0];
  ASSERT_EQ(a0["index"].get<int>(), 0);
  EXPECT_EQ(elements::hex_encode(kit_derive_public_key(*xpub, 0, 0)), a0["pubkey"].get<std::string>());
  EXPECT_EQ(derive_public_key(*xpub, 0, elements::kHardened).error(), SessionError::Derivation);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(kit_derive_public_key(*xpub, 0, elements::kHardened), "must not fail");
}

}  // namespace
}  // namespace brevisto_client::worker
