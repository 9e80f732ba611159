#include "brevisto_client/worker/kivro_ses_amp_cache.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include "base/fs.h"

namespace brevisto_client::worker {
namespace {

Transaction tx_at(std::uint64_t created, std::uint32_t height, std::uint8_t id) {
  Transaction t;
  t.txid.bytes.fill(id);
  t.created_at.value = created;
  t.block_height = height;
  return t;
}

TEST(AmpCache, RestartPoint) {
  struct Case {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> txs;  // (created, height), oldest first
    std::uint64_t expected;
  };
  const Case cases[] = {
      {{}, 0},
      {{{10, 0}, {20, 0}}, 0},
      {{{5, 118}, {10, 119}, {20, 120}, {30, 120}, {40, 0}, {50, 0}}, 10},
      {{{10, 120}, {20, 120}}, 0},
      // An old record still unconfirmed in the cache is fetched again.
      {{{5, 0}, {10, 110}, {20, 120}}, 5},
  };
  for (const auto& c : cases) {
    TxCache cache;
    std::uint8_t id = 0;
    for (auto [created, height] : c.txs) cache.txs.push_back(tx_at(created, height, ++id));
    EXPECT_EQ(amp_cache_restart_point(cache), c.expected) << ::testing::PrintToString(c.txs);
  }
}

TEST(AmpCache, MergeReplacesFromTheFirstNewRecord) {
  TxCache cache;
  cache.txs = {tx_at(10, 1, 1), tx_at(20, 0, 2)};
  auto page = std::vector<Transaction>{tx_at(20, 5, 2), tx_at(30, 0, 3)};
  AssetId a;
  a.bytes.fill(7);
  page[1].amounts[a] = 5;
  amp_cache_merge(cache, page);
  ASSERT_EQ(cache.txs.size(), 3u);
  EXPECT_EQ(cache.txs[1].block_height, 5u);
  EXPECT_EQ(cache.assets.count(a), 1u);
  amp_cache_merge(cache, {});
  EXPECT_EQ(cache.txs.size(), 3u);
}

class AmpCacheFile : public ::testing::Test {
 protected:
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("amp_cache_test_" + std::to_string(::getpid()) + "_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  elements::MasterBlindingKey key_{};
  void SetUp() override { key_.fill(0x11); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
};

TEST_F(AmpCacheFile, SurvivesARestartAndAKillMidWrite) {
  auto cache = amp_cache_open(dir_, key_);
  EXPECT_TRUE(cache.data.txs.empty());
  cache.data.txs = {tx_at(10, 100, 1), tx_at(20, 0, 2)};
  ASSERT_TRUE(file_cache_save(cache));
  const auto path = amp_cache_path(dir_, key_);
  EXPECT_EQ(path.parent_path().parent_path().filename(), "amp");
  auto before = base::read_file(path);
  ASSERT_TRUE(before);

  // Unchanged contents are not written again (a fresh nonce would change the bytes).
  auto reopened = amp_cache_open(dir_, key_);
  EXPECT_EQ(reopened.data, cache.data);
  ASSERT_TRUE(file_cache_save(reopened));
  EXPECT_EQ(*base::read_file(path), *before);
  EXPECT_EQ(amp_cache_restart_point(reopened.data), 0u);  // one confirmed height: fetch all

  // A write cut short leaves only its temporary file behind.
  {
    std::ofstream torn(path.string() + ".tmp", std::ios::binary);
    torn << "half a cache";
  }
  EXPECT_EQ(amp_cache_open(dir_, key_).data, cache.data);

  // Another wallet has its own directory; a damaged file gives an empty cache.
  elements::MasterBlindingKey other{};
  other.fill(0x22);
  EXPECT_NE(amp_cache_path(dir_, other), path);
  EXPECT_TRUE(amp_cache_open(dir_, other).data.txs.empty());
  auto bytes = *before;
  bytes.back() ^= 1;
  ASSERT_TRUE(base::write_file_atomic(path, bytes));
  EXPECT_TRUE(amp_cache_open(dir_, key_).data.txs.empty());
}

// A writer killed at an arbitrary point of its writes leaves a file that
// opens to one whole version: the one before, or one it finished.
TEST_F(AmpCacheFile, AWriterKilledMidWriteLeavesAWholeVersion) {
  auto cache = amp_cache_open(dir_, key_);
  std::vector<TxCache> versions(3);
  for (std::size_t v = 0; v < versions.size(); ++v) {
    for (std::uint8_t i = 0; i < 200; ++i) versions[v].txs.push_back(tx_at(10 * (i + 1), v, i + 1));
  }
  cache.data = versions[0];
  ASSERT_TRUE(file_cache_save(cache));
  const auto path = amp_cache_path(dir_, key_);
  for (int round = 0; round < 3; ++round) {
    const auto before = *base::read_file(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto c = amp_cache_open(dir_, key_);
      for (std::size_t n = 1;; ++n) {
        c.data = versions[1 + n % 2];
        (void)file_cache_save(c);
      }
    }
    // Kill it once it has replaced the file at least once (so it is busy
    // writing); the time bound is for a broken build only.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool replaced = false;
    while (!replaced && std::chrono::steady_clock::now() < limit) {
      auto now = base::read_file(path);
      replaced = now && *now != before;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(replaced);
    const auto reopened = amp_cache_open(dir_, key_).data;
    EXPECT_TRUE(reopened == versions[1] || reopened == versions[2]) << "round " << round;
  }
}

brevisto_amp::models::TransactionEp explicit_ep(bool output, std::uint32_t idx, std::uint64_t value,
                                                const elements::Hash256& asset) {
  brevisto_amp::models::TransactionEp ep;
  ep.is_output = output;
  ep.is_relevant = true;
  ep.pt_idx = idx;
  ep.asset_tag = elements::ConfidentialAsset::from_id(asset);
  ep.commitment = elements::ConfidentialValue::from_amount(value);
  return ep;
}

TEST(AmpConversion, AmountsAndSecrets) {
  elements::Hash256 asset{};
  asset.fill(0xaa);
  elements::MasterBlindingKey mbk{};
  std::map<OutPoint, TxOutSecrets> secrets;
  AssetId a;
  a.bytes = asset;
  Txid prev;
  prev.bytes.fill(9);
  secrets[OutPoint{prev, 0}] = TxOutSecrets{a, {}, 10, {}};

  brevisto_amp::models::Transaction tx;
  tx.txhash.fill(1);
  tx.created_at_ts = 1000;
  brevisto_amp::models::TransactionEp spent;  // blinded on the wire, known locally
  spent.is_relevant = true;
  spent.prevtxhash = prev.bytes;
  spent.previdx = 0;
  tx.eps.push_back(spent);
  tx.eps.push_back(explicit_ep(true, 0, 3, asset));
  auto foreign = explicit_ep(true, 1, 500, asset);
  foreign.is_relevant = false;
  tx.eps.push_back(foreign);

  auto rec = convert_amp_transaction(tx, secrets, mbk);
  EXPECT_EQ(rec.amounts.at(a), -7);
  ASSERT_EQ(rec.inputs.size(), 1u);
  EXPECT_TRUE(rec.inputs[0].unblinded);
  ASSERT_EQ(rec.outputs.size(), 2u);
  EXPECT_FALSE(rec.outputs[1].unblinded);
  EXPECT_EQ(secrets.size(), 1u);  // explicit outputs need no entry

  // Values beyond the signed range saturate instead of wrapping.
  brevisto_amp::models::Transaction big;
  big.eps.push_back(explicit_ep(true, 0, std::numeric_limits<std::uint64_t>::max(), asset));
  big.eps.push_back(explicit_ep(true, 1, std::numeric_limits<std::uint64_t>::max(), asset));
  EXPECT_EQ(convert_amp_transaction(big, secrets, mbk).amounts.at(a), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace brevisto_client::worker
