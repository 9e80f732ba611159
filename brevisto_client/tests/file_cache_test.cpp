/*
 * Checks an encrypted cache file through its whole cycle: load, save, and a second load that must
 * return the same record. The tests rest on one rule: a save writes only when the hash of the
 * encoded record differs from saved_hash. A load that fails gives an empty record with a zero
 * hash, so the next save writes the file anew. Each test has its own temporary directory and reads
 * the log through a capturing logger.
 */
#include "brevisto_client/worker/file_cache.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "brevisto_client/tests/capture_logger.h"
#include "brevisto_client/worker/models.h"
#include "base/fs.h"
#include "base/log.h"

namespace {

namespace fs = std::filesystem;
namespace aes = brevisto_common::cipher::aes;
using namespace brevisto_client::worker;


// Fills the whole key with one byte, so equal arguments open each other's files and different ones
// do not.
aes::Cipher cipher_of(std::uint8_t b) {
  brevisto_common::cipher::Key key;
  key.fill(b);
  return aes::Cipher(key);
}

// Uses fixed values only, so two calls compare equal and a reloaded record can be checked against
// a fresh call.
TxCache sample() {
  TxCache cache;
  Transaction tx;
  tx.txid.bytes.fill(0x42);
  tx.created_at.value = 1234;
  tx.amounts[AssetId{}] = -7;
  tx.outputs.push_back({0, TxOutSecrets{AssetId{}, {}, 5, {}}});
  cache.txs.push_back(tx);
  return cache;
}

class FileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("brevisto_file_cache_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers must go first: the missing-file test needs a directory without a cache file.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
  }
  // A file that can't be read gives an empty string, the same as an empty file.
  std::string bytes_on_disk() { return base::read_file(path()).value_or(""); }
  fs::path path() const { return dir_ / "amp_cache.bin"; }

  fs::path dir_;
  brevisto_client::testing::CaptureLogger logger_;
};

TEST_F(FileCacheTest, MissingFileGivesEmptyRecordAndTheFirstSaveWritesIt) {
  auto cache = file_cache_load<TxCache>(path(), cipher_of(1));
  EXPECT_EQ(cache.data, TxCache{});
  EXPECT_EQ(logger_.take(), (std::vector<std::string>{
                                "WARN brevisto_common::file_cache loading cache failed: IO error: No such file or directory"}));

  // Even the empty record is written: the zero hash never matches.
  const auto saved = file_cache_save(cache);
  ASSERT_TRUE(saved);
  const std::size_t n = encode_cbor(TxCache{}).size();
  EXPECT_EQ(*saved, n);  // the length of the encoding, not of the file
  // The file is 28 bytes longer than the encoding: a 12-byte nonce and a 16-byte tag.
  EXPECT_EQ(bytes_on_disk().size(), 12 + n + 16);
  EXPECT_EQ(fs::status(path()).permissions() & fs::perms::mask, fs::perms(0600));

  cache.data = sample();
  ASSERT_TRUE(file_cache_save(cache));
  const auto reopened = file_cache_load<TxCache>(path(), cipher_of(1));
  EXPECT_EQ(reopened.data, sample());
  EXPECT_EQ(reopened.saved_hash, cache.saved_hash);
  // The hash covers the plain encoding, so it does not depend on the nonce.
  EXPECT_EQ(reopened.saved_hash, elements::blake3(encode_cbor(sample())));
  EXPECT_TRUE(logger_.take().empty());
}

TEST_F(FileCacheTest, UnchangedRecordIsNotRewrittenAndChangedOneGetsAFreshNonce) {
  auto cache = file_cache_load<TxCache>(path(), cipher_of(1));
  cache.data = sample();
  ASSERT_TRUE(file_cache_save(cache));
  const std::string first = bytes_on_disk();
  ASSERT_TRUE(file_cache_save(cache));
  // Equal bytes prove that no write took place, since a rewrite would bring another nonce.
  EXPECT_EQ(bytes_on_disk(), first);

  // A load followed by a save without a change writes nothing either.
  auto again = file_cache_load<TxCache>(path(), cipher_of(1));
  ASSERT_TRUE(file_cache_save(again));
  EXPECT_EQ(bytes_on_disk(), first);

  // The same content written anew differs in every write (fresh nonce).
  again.data.txs[0].vsize = 1;
  ASSERT_TRUE(file_cache_save(again));
  again.data.txs[0].vsize = 0;
  ASSERT_TRUE(file_cache_save(again));
  EXPECT_NE(bytes_on_disk(), first);
  EXPECT_EQ(bytes_on_disk().size(), first.size());
  EXPECT_EQ(file_cache_load<TxCache>(path(), cipher_of(1)).data, sample());
}

TEST_F(FileCacheTest, DamagedFilesGiveEmptyRecordAndAreRebuiltOnSave) {
  auto writer = file_cache_load<TxCache>(path(), cipher_of(1));
  writer.data = sample();
  ASSERT_TRUE(file_cache_save(writer));
  const std::string good = bytes_on_disk();
  (void)logger_.take();

  const std::string not_cbor = [&] {
    // Sealed with the key that the load uses, so decryption succeeds and only the decoding fails.
    const auto sealed = aes::aes_encrypt(cipher_of(1), elements::as_bytes("not a cbor record"));
    return std::string(sealed.begin(), sealed.end());
  }();
  // The key serves both the load and the rebuild. The 11-byte case is one byte short of a nonce;
  // the 12-byte case has a nonce's length but no tag.
  struct Case {
    const char* name;
    std::string content;
    std::uint8_t key;
    const char* error;
  } cases[] = {
      {"11 bytes", good.substr(0, 11), 1, "Cipher error: "},
      {"12 bytes", good.substr(0, 12), 1, "Cipher error: "},
      {"truncated tag", good.substr(0, good.size() - 1), 1, "Cipher error: "},
      {"other key", good, 2, "Cipher error: "},
      {"first byte flipped", std::string(1, static_cast<char>(good[0] ^ 1)) + good.substr(1), 1, "Cipher error: "},
      {"middle byte flipped", good.substr(0, 20) + static_cast<char>(good[20] ^ 0x80) + good.substr(21), 1,
       "Cipher error: "},
      {"last byte flipped", good.substr(0, good.size() - 1) + static_cast<char>(good.back() ^ 1), 1, "Cipher error: "},
      {"sealed non-record", not_cbor, 1, "CBOR error: "},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(base::write_file_atomic(path(), c.content)) << c.name;
    auto cache = file_cache_load<TxCache>(path(), cipher_of(c.key));
    EXPECT_EQ(cache.data, TxCache{}) << c.name;
    EXPECT_EQ(cache.saved_hash, elements::Blake3Hash{}) << c.name;
    const auto lines = logger_.take();
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find("loading cache failed: " + std::string(c.error)), std::string::npos) << lines[0];
    EXPECT_EQ(bytes_on_disk(), c.content) << c.name << ": the load leaves the file alone";

    cache.data = sample();
    ASSERT_TRUE(file_cache_save(cache)) << c.name;
    EXPECT_EQ(file_cache_load<TxCache>(path(), cipher_of(c.key)).data, sample()) << c.name;
  }
}

TEST_F(FileCacheTest, FailedWriteKeepsTheOldHashSoTheNextSaveWrites) {
  // The directory is not created yet, so the first save has nowhere to write.
  const fs::path sub = dir_ / "later";
  auto cache = file_cache_load<TxCache>(sub / "amp_cache.bin", cipher_of(1));
  (void)logger_.take();
  cache.data = sample();
  const auto failed = file_cache_save(cache);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind, FileCacheError::Kind::Io);
  EXPECT_EQ(failed.error().text(), "IO error: No such file or directory");
  // Had the failed save stored the new hash, the next one would find it unchanged and skip the
  // write.
  EXPECT_EQ(cache.saved_hash, elements::Blake3Hash{});

  fs::create_directories(sub);
  ASSERT_TRUE(file_cache_save(cache));  // unchanged record, but nothing was on disk yet
  EXPECT_EQ(file_cache_load<TxCache>(sub / "amp_cache.bin", cipher_of(1)).data, sample());
}

}  // namespace
