/*
 * Runs a registry over a temporary directory and checks what it answers and what it leaves on
 * disk. Tests often change files behind the registry's back, ask again, and then look at the
 * answer, its source, the captured log and the rewritten file. Lookups by id with an extended
 * public key go through an encrypted cache for that wallet first and fall back to the stored
 * documents, over which the built-in records take precedence. Damaged files are expected to be
 * rebuilt or resolved again instead of failing the query. The last test uses the process-wide
 * registry, which can be set only once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/fs.h"
#include "elements/hash.h"
#include "kivro_common/util.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/cache.h"
#include "kivro_registry/registry.h"
#include "kivro_registry/store.h"
#include "kivro_registry/tests/test_support.h"

namespace kivro_registry {
namespace {

namespace fs = std::filesystem;
using namespace kivro_registry::testing;

// Reads the same in either byte order. The tests rely on no built-in record having this id.
const AssetId kUnknown = AssetId::from_hex_or_die("1111111111111111111111111111111111111111111111111111111111111111");

// Gives each test its own directory and a registry already opened on it, so files written by one
// test never reach another.
class RegistryTest : public ::testing::Test {
 protected:
  // Opening happens here and not in a constructor because a fatal assertion needs a void function;
  // when it fails, the test body is not run.
  void SetUp() override {
    auto r = Registry::open(dir_.path());
    ASSERT_TRUE(r) << r.error().text();
    registry_.emplace(std::move(*r));
  }

  // Sets only the network. Sent as it is, the query is refused for having no fields, so callers
  // add a category or a filter.
  GetAssetsParams query(ElementsNetwork n = ElementsNetwork::Liquid) {
    GetAssetsParams q;
    q.config.network = n;
    return q;
  }
  RegistryInfos get(const GetAssetsParams& q) {
    auto r = registry_->get_assets(q);
    EXPECT_TRUE(r) << r.error().text();
    // After a failure the test goes on with an empty answer, so one broken query does not stop the
    // checks that follow.
    return r ? std::move(*r) : RegistryInfos{};
  }
  fs::path file(ElementsNetwork n, const char* name) { return dir_.path() / std::string(text(n)) / name; }
  fs::path cache_file(const elements::ExtendedKey& key) { return dir_.path() / "cached" / cache_file_name(key); }

  // Puts `assets` (and no icons) into the stored liquid documents.
  void store_assets(const AssetsMap& assets) {
    // Goes around the registry, which is already open. This works because a query reads the stored
    // document anew.
    ASSERT_TRUE(base::write_file_atomic(file(ElementsNetwork::Liquid, "assets"), encode_assets(assets)));
  }

  // Declared before the registry and so destroyed after it: the directory outlives whatever the
  // registry still does on its way out.
  TempDir dir_;
  std::optional<Registry> registry_;
  CaptureLogger log_;
};

TEST_F(RegistryTest, SetUpCreatesTheStoreFromTheBuiltInData) {
  for (ElementsNetwork n : kAllNetworks) {
    for (const char* name : {"assets", "icons", "last-modified"}) EXPECT_TRUE(fs::exists(file(n, name))) << name;
  }
  EXPECT_TRUE(fs::is_directory(dir_.path() / "cached"));
  // What the registry makes is the owner's only: the per-wallet caches tell
  // which assets a wallet holds.
  const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };
  EXPECT_EQ(mode(dir_.path() / "cached"), fs::perms(0700));
  for (ElementsNetwork n : kAllNetworks) {
    EXPECT_EQ(mode(file(n, "assets").parent_path()), fs::perms(0700));
    for (const char* name : {"assets", "icons", "last-modified"}) EXPECT_EQ(mode(file(n, name)), fs::perms(0600)) << name;
  }
  auto stored = base::read_file(file(ElementsNetwork::Liquid, "assets"));
  auto decoded = decode_assets(*decode_cbor(elements::as_bytes(*stored)));
  EXPECT_EQ(*decoded, builtin_assets(ElementsNetwork::Liquid));
  auto lm = base::read_file(file(ElementsNetwork::Liquid, "last-modified"));
  // A new store has no last-modified texts, as its data did not come from a download.
  EXPECT_EQ(*decode_last_modified(elements::as_bytes(*lm)), LastModified{});

  // A directory that cannot be made is an I/O error.
  auto blocked = Registry::open(file(ElementsNetwork::Liquid, "assets") / "sub");
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.error().kind, RegistryError::Kind::Io);

  // A second set-up over the same directory keeps what is there.
  store_assets({});
  ASSERT_TRUE(Registry::open(dir_.path()));
  EXPECT_EQ(*base::read_file(file(ElementsNetwork::Liquid, "assets")), encode_assets({}));
}

TEST_F(RegistryTest, QueryShapes) {
  using K = RegistryError::Kind;
  auto none = query();
  EXPECT_EQ(registry_->get_assets(none).error().kind, K::GetAssetsNoFields);
  auto both = query();
  // A list of ids must stand alone; any other filter beside it is an error, not a narrower search.
  both.assets_id = std::vector<AssetId>{id(kUsdtId)};
  both.tickers = std::vector<std::string>{"USDt"};
  EXPECT_EQ(registry_->get_assets(both).error().kind, K::GetAssetsIdNotAlone);

  struct Case {
    const char* what;
    std::function<void(GetAssetsParams&)> set;
    std::size_t count;  // -1: every local asset
  };
  // Taken from the built-in data, from which set-up filled the store, so the expected count
  // follows when records are added.
  const std::size_t all = builtin_assets(ElementsNetwork::Liquid).size();
  // A list that is not set is no filter, while one that is set but empty matches nothing. The
  // empty name matches all because names are found by their parts, whereas tickers must be equal,
  // including case.
  const Case cases[] = {
      {"all ignores names", [](auto& q) { q.category = AssetCategory::All; q.names = std::vector<std::string>{"zzz"}; }, all},
      {"empty name matches all", [](auto& q) { q.names = std::vector<std::string>{""}; }, all},
      {"empty lists match none", [](auto& q) { q.names = std::vector<std::string>{}; }, 0},
      {"empty id list", [](auto& q) { q.assets_id = std::vector<AssetId>{}; }, 0},
      {"tickers are exact", [](auto& q) { q.tickers = std::vector<std::string>{"usdt"}; }, 0},
      {"with icons", [](auto& q) { q.category = AssetCategory::WithIcons; }, 8},
  };
  for (const auto& c : cases) {
    auto q = query();
    c.set(q);
    EXPECT_EQ(get(q).assets.size(), c.count) << c.what;
  }

  auto names = query();
  // Part of a name in lower case still finds "Tether USD".
  names.names = std::vector<std::string>{"tether u"};
  auto tether = get(names);
  EXPECT_TRUE(tether.assets.contains(id(kUsdtId)));
  // A source is reported for lookups through a wallet's cache; this query names neither a wallet
  // nor ids.
  EXPECT_FALSE(tether.source);

  auto tickers = query();
  tickers.tickers = std::vector<std::string>{"USDt"};
  EXPECT_EQ(get(tickers).assets.size(), 2u);  // the issuer's and a look-alike

  auto icons = query();
  icons.category = AssetCategory::WithIcons;
  EXPECT_EQ(get(icons).icons.size(), 8u);
  auto testnet_icons = query(ElementsNetwork::LiquidTestnet);
  testnet_icons.category = AssetCategory::WithIcons;
  EXPECT_TRUE(get(testnet_icons).assets.empty());
}

TEST_F(RegistryTest, BuiltInRecordsAnswerOverTheStore) {
  // The stored document lacks everything and holds a different L-BTC.
  AssetEntry fake_lbtc = *builtin_asset(ElementsNetwork::Liquid, id(kLbtcId));
  fake_lbtc.name = "fake";
  store_assets({{id(kLbtcId), fake_lbtc}});

  auto by_id = query();
  by_id.assets_id = std::vector<AssetId>{id(kLbtcId)};
  auto r = get(by_id);
  ASSERT_EQ(r.assets.size(), 1u);
  EXPECT_EQ(r.assets.at(id(kLbtcId)).name, "btc");
  EXPECT_TRUE(r.icons.contains(id(kLbtcId)));

  // The same precedence must hold when a whole category is merged, not just for a lookup by id.
  auto all = query();
  all.category = AssetCategory::All;
  EXPECT_EQ(get(all).assets.at(id(kLbtcId)).name, "btc");

  auto hardcoded = query();
  // This category still applies the ticker filter, unlike All, which ignores names.
  hardcoded.category = AssetCategory::Hardcoded;
  hardcoded.tickers = std::vector<std::string>{"L-BTC"};
  auto h = get(hardcoded);
  EXPECT_EQ(h.assets.size(), 1u);
  EXPECT_TRUE(h.icons.contains(id(kLbtcId)));
}

TEST_F(RegistryTest, DamagedDocumentIsRebuiltAndDownloadsAgain) {
  // The icons document stays as it was; the last-modified text of assets is
  // reset, that of icons kept.
  const auto lm_path = file(ElementsNetwork::Liquid, "last-modified");
  // The first text belongs to the assets, the second to the icons. Both are set so that the reset
  // of one and the survival of the other can be seen.
  ASSERT_TRUE(base::write_file_atomic(lm_path, encode_last_modified({"Mon, 01 Jan 2024", "Tue, 02 Jan 2024"})));
  // A stand-alone icon that differs from the built-in one serves twice: the answer must show the
  // built-in icon, while the file must keep this one.
  IconsMap stored_icons{{id(kUsdtId), kTinyPng}};
  ASSERT_TRUE(base::write_file_atomic(file(ElementsNetwork::Liquid, "icons"), encode_icons(stored_icons)));
  // The file still exists, so this is the case of an unreadable document and not of a missing one.
  std::ofstream(file(ElementsNetwork::Liquid, "assets"), std::ios::trunc).close();  // zero bytes

  auto by_id = query();
  by_id.assets_id = std::vector<AssetId>{id(kUsdtId)};
  auto r = get(by_id);
  EXPECT_TRUE(log_.has("couldn't deserialize local assets due to "));
  EXPECT_EQ(r.assets.size(), 1u);
  EXPECT_EQ(r.icons.at(id(kUsdtId)), builtin_icon(ElementsNetwork::Liquid, id(kUsdtId)));

  auto stored = base::read_file(file(ElementsNetwork::Liquid, "assets"));
  EXPECT_EQ(*decode_assets(*decode_cbor(elements::as_bytes(*stored))), builtin_assets(ElementsNetwork::Liquid));
  auto lm = decode_last_modified(elements::as_bytes(*base::read_file(lm_path)));
  EXPECT_EQ(*lm, (LastModified{"", "Tue, 02 Jan 2024"}));
  auto icons_now = base::read_file(file(ElementsNetwork::Liquid, "icons"));
  EXPECT_EQ(*icons_now, encode_icons(stored_icons));

  // A second query without the message shows that the repair reached the file and was not just
  // made for one answer.
  log_.clear();
  get(by_id);
  EXPECT_FALSE(log_.has("couldn't deserialize"));
}

TEST_F(RegistryTest, DocumentWhoseCountsOutrunItsBytesIsRebuilt) {
  // 128 nested arrays, each claiming every byte after its head, then zeros:
  // the innermost array is whole, the one around it runs out of bytes.
  const std::size_t size = 64 * 1024;
  std::string damaged(size, '\0');
  for (std::size_t level = 0; level < 128; ++level) {
    const std::size_t at = level * 5;
    const auto count = static_cast<std::uint32_t>(size - at - 5);
    damaged[at] = static_cast<char>(0x9a);
    // The count is stored with its highest byte first: 65531 becomes 00 00 ff fb.
    for (int i = 0; i < 4; ++i) damaged[at + 1 + i] = static_cast<char>(count >> (24 - 8 * i));
  }
  // Checked on the decoder first, so a failure further down points to the rebuild. Reserving room
  // for the claimed counts at each of the 128 levels would add up to over eight million items for
  // a 64 KiB file.
  ASSERT_FALSE(decode_cbor(elements::as_bytes(damaged)));
  ASSERT_TRUE(base::write_file_atomic(file(ElementsNetwork::Liquid, "assets"), damaged));

  auto by_id = query();
  by_id.assets_id = std::vector<AssetId>{id(kUsdtId)};
  auto r = get(by_id);
  // The message names the end of the input, so 128 levels are still within the decoder's depth
  // limit.
  EXPECT_TRUE(log_.has("couldn't deserialize local assets due to unexpected end of input"));
  EXPECT_EQ(r.assets.size(), 1u);
  auto stored = base::read_file(file(ElementsNetwork::Liquid, "assets"));
  EXPECT_EQ(*decode_assets(*decode_cbor(elements::as_bytes(*stored))), builtin_assets(ElementsNetwork::Liquid));
}

TEST_F(RegistryTest, StoredRecordsFormsAndFailures) {
  // LastModified needs both members; a Cache needs its four, takes null or
  // no xpub, skips unknown members, reads the array form.
  CborWriter lm;
  // The count matches the single pair, so the map itself is whole and the refusal is about the
  // absent icons text.
  lm.map(1);
  lm.text("assets");
  lm.text("x");
  EXPECT_FALSE(decode_last_modified(elements::as_bytes(lm.data())));

  // Pins the exact bytes: a renamed or reordered member would keep existing cache files from
  // matching what is written now.
  EXPECT_EQ(elements::hex_encode(elements::as_bytes(encode_cache(Cache::empty()))),
            "a466617373657473a06569636f6e73a06e6d697373696e675f617373657473806d6d697373696e675f69636f6e7380");
  // The flag leaves out "missing_icons", not "icons". The map's count must follow it, or the bytes
  // would be refused as malformed before the missing member is noticed.
  auto with_extra = [](bool drop_icons) {
    CborWriter w;
    w.map(drop_icons ? 5 : 6);
    w.text("assets");
    w.map(0);
    w.text("icons");
    w.map(0);
    w.text("missing_assets");
    w.array(0);
    if (!drop_icons) {
      w.text("missing_icons");
      w.array(0);
    }
    w.text("xpub");
    w.null();
    w.text("version");
    w.unsigned_int(3);
    return w.take();
  };
  EXPECT_TRUE(decode_cache(elements::as_bytes(with_extra(false))));
  EXPECT_FALSE(decode_cache(elements::as_bytes(with_extra(true))));
  CborWriter arr;
  // Positions stand for assets, icons, missing assets, missing icons and the key, in that order.
  arr.array(5);
  arr.map(0);
  arr.map(0);
  arr.array(0);
  arr.array(0);
  arr.text(xpub(1).to_string());
  EXPECT_TRUE(decode_cache(elements::as_bytes(arr.data())));

  // Documents: hex-text keys are refused; an icon id given twice keeps the later.
  CborWriter hex_keys;
  // Keys must be the id's 32 raw bytes; the text that serves as a key in JSON is refused here.
  hex_keys.map(1);
  hex_keys.text(kUsdtId);
  hex_keys.text("icon");
  EXPECT_FALSE(decode_icons(*decode_cbor(elements::as_bytes(hex_keys.data()))));
  CborWriter twice;
  twice.map(2);
  twice.bytes(id(kUsdtId).bytes);
  twice.text("first");
  twice.bytes(id(kUsdtId).bytes);
  twice.text("second");
  EXPECT_EQ(decode_icons(*decode_cbor(elements::as_bytes(twice.data())))->at(id(kUsdtId)), "second");
}

TEST_F(RegistryTest, CacheLookupResolvesOnceAndRemembersMissingIds) {
  const auto key = xpub(7);
  auto q = query();
  q.xpub = key;
  // Three outcomes in one request: a record with an icon, an id nobody knows, and a record without
  // an icon.
  q.assets_id = std::vector<AssetId>{id(kUsdtId), kUnknown, id(kBadgeId)};
  auto first = get(q);
  EXPECT_EQ(first.source, RegistrySource::LocalRegistry);
  EXPECT_EQ(first.assets.size(), 2u);
  EXPECT_TRUE(first.icons.contains(id(kUsdtId)));
  EXPECT_FALSE(first.icons.contains(id(kBadgeId)));

  // The file: named by the key's text digest, nonce + CBOR + tag, owner only.
  const auto path = cache_file(key);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, fs::perms(0600));
  EXPECT_EQ(path.filename().string(), elements::hex_encode(elements::sha256(elements::as_bytes(key.to_string()))));
  auto raw = base::read_file(path);
  auto plain = kivro_common::aead_decrypt_prefixed(elements::Bytes(raw->begin(), raw->end()),
                                                   wallet_key(key));
  ASSERT_TRUE(plain);
  // The 12 bytes of nonce and 16 of tag are the whole overhead, 28 bytes on top of the plain
  // record.
  EXPECT_EQ(raw->size(), 12 + plain->size() + 16);
  auto cache = decode_cache(*plain);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->missing_assets, std::vector<AssetId>{kUnknown});
  // An unknown id misses both the record and the icon, while the badge misses just its icon.
  // Remembering these is what lets a later lookup skip the store.
  EXPECT_EQ(cache->missing_icons, (std::vector<AssetId>{kUnknown, id(kBadgeId)}));
  // The file does not say whose it is; that follows from its name and from the key that opens it.
  EXPECT_FALSE(cache->xpub);

  // The second lookup answers from the cache alone, even with the store gone bad.
  std::ofstream(file(ElementsNetwork::Liquid, "assets"), std::ios::trunc).close();
  log_.clear();
  auto second = get(q);
  EXPECT_EQ(second.source, RegistrySource::Cache);
  EXPECT_EQ(second.assets, first.assets);
  EXPECT_FALSE(log_.has("couldn't deserialize local"));

  auto unknown = query();
  unknown.xpub = key;
  // "Not found" is an answer the cache can give too: the source is Cache although no record comes
  // back.
  unknown.assets_id = std::vector<AssetId>{kUnknown};
  auto u = get(unknown);
  EXPECT_EQ(u.source, RegistrySource::Cache);
  EXPECT_TRUE(u.assets.empty());
}

// A deleted wallet's cache goes, and a lookup still running for it (it
// holds the key) cannot write it back; other wallets keep theirs.
TEST_F(RegistryTest, AForgottenCacheIsDeletedForGood) {
  const auto gone = xpub(1), kept = xpub(2);
  // Asks for a known and an unknown id, so a cache that was kept can answer both without the
  // store.
  auto lookup = [&](const elements::ExtendedKey& key) {
    auto q = query();
    q.assets_id = std::vector<AssetId>{id(kUsdtId), kUnknown};
    q.xpub = key;
    return get(q);
  };
  lookup(gone);
  lookup(kept);
  ASSERT_TRUE(fs::exists(cache_file(gone)));
  // The registry stays open, so the next lookup with the same key meets whatever it remembers
  // about the deletion.
  ASSERT_TRUE(registry_->forget_cache(gone));
  EXPECT_FALSE(fs::exists(cache_file(gone)));
  EXPECT_EQ(lookup(gone).source, RegistrySource::LocalRegistry);  // answered, not cached again
  EXPECT_FALSE(fs::exists(cache_file(gone)));
  EXPECT_TRUE(fs::exists(cache_file(kept)));
  EXPECT_EQ(lookup(kept).source, RegistrySource::Cache);
}

TEST_F(RegistryTest, UnreadableOrForeignCacheStartsAgainEmpty) {
  const auto a = xpub(1), b = xpub(2);
  auto q = query();
  // Both wallets ask for the same id, so their caches hold alike records and differ by name and
  // key.
  q.assets_id = std::vector<AssetId>{id(kUsdtId)};
  q.xpub = a;
  get(q);
  q.xpub = b;
  get(q);
  EXPECT_NE(cache_file(a), cache_file(b));
  const auto file_a = *base::read_file(cache_file(a));

  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flipped = file_a;
  // Offset 20 lies beyond the 12-byte nonce, in the encrypted part, where the authentication tag
  // reveals even a single bit.
  flipped[20] ^= 0x01;
  // The same record sealed under another key.
  auto plain_a = kivro_common::aead_decrypt_prefixed(elements::Bytes(file_a.begin(), file_a.end()), wallet_key(a));
  ASSERT_TRUE(plain_a);
  auto other_sealed = kivro_common::aead_encrypt_prefixed(*plain_a, kivro_common::CacheCipher(std::array<std::uint8_t, 32>{9}));
  // Builds the file by hand in its stored layout, nonce first and then the sealed bytes, so the
  // key is the only thing wrong with it.
  std::string other_key(other_sealed->nonce.begin(), other_sealed->nonce.end());
  other_key.append(other_sealed->sealed.begin(), other_sealed->sealed.end());
  const Damage damages[] = {
      {"cut to 5 bytes", file_a.substr(0, 5)},
      {"one flipped byte", flipped},
      {"the other wallet's file", *base::read_file(cache_file(b))},
      {"sealed under another key", other_key},
  };
  for (const auto& d : damages) {
    // Replaces the file under an open registry; the message expected below shows that a lookup
    // reads the file and not a copy in memory.
    ASSERT_TRUE(base::write_file_atomic(cache_file(a), d.bytes));
    log_.clear();
    q.xpub = a;
    auto r = get(q);
    EXPECT_TRUE(log_.has("couldn't deserialize cached file due to ")) << d.what;
    EXPECT_EQ(r.source, RegistrySource::LocalRegistry) << d.what;  // resolved again
    // The bad file must also be replaced: the new one opens with the wallet's own key.
    auto again = base::read_file(cache_file(a));
    EXPECT_TRUE(kivro_common::aead_decrypt_prefixed(elements::Bytes(again->begin(), again->end()),
                                                    wallet_key(a)))
        << d.what;
  }
}

// A caller that sealed its caches under a key of its own hands one over to
// the key of the extended public key: the records stay; a file that the old
// key does not open is left for the next write to replace.
TEST_F(RegistryTest, ACacheSealedUnderAnOldKeyIsSealedAgainWithItsRecords) {
  const auto key = xpub(4);
  auto q = query();
  q.xpub = key;
  q.assets_id = std::vector<AssetId>{id(kUsdtId), kUnknown};
  get(q);
  // The file is read once inside the lambda so that both iterators come from the same string.
  const auto plain = kivro_common::aead_decrypt_prefixed(
      [&] { auto f = *base::read_file(cache_file(key)); return elements::Bytes(f.begin(), f.end()); }(), wallet_key(key));
  ASSERT_TRUE(plain);
  // Stands for the caller's own key; its exact bytes do not matter as long as they differ from the
  // key derived for the wallet.
  const kivro_common::CacheCipher old_key(std::array<std::uint8_t, 32>{0x42});
  auto old_sealed = kivro_common::aead_encrypt_prefixed(*plain, old_key);
  std::string old_file(old_sealed->nonce.begin(), old_sealed->nonce.end());
  old_file.append(old_sealed->sealed.begin(), old_sealed->sealed.end());
  ASSERT_TRUE(base::write_file_atomic(cache_file(key), old_file));

  // True means that the file was moved to the new key, false that nothing was changed.
  EXPECT_EQ(registry_->reseal_cache(key, old_key), true);
  log_.clear();
  auto r = get(q);
  // Cache as the source shows that the resealed file was read and accepted, not quietly resolved
  // again from the store.
  EXPECT_EQ(r.source, RegistrySource::Cache);
  EXPECT_FALSE(log_.has("couldn't deserialize cached file due to "));
  const auto resealed = *base::read_file(cache_file(key));
  // The plain bytes are compared because the sealed ones differ: resealing changes the encryption
  // and must leave the records as they were.
  EXPECT_EQ(*kivro_common::aead_decrypt_prefixed(elements::Bytes(resealed.begin(), resealed.end()), wallet_key(key)),
            *plain);

  // Once moved, or for a wallet without a file, nothing happens.
  EXPECT_EQ(registry_->reseal_cache(key, old_key), false);
  EXPECT_EQ(*base::read_file(cache_file(key)), resealed);
  // Asking for a wallet that never had a cache must not create an empty file for it.
  EXPECT_EQ(registry_->reseal_cache(xpub(5), old_key), false);
  EXPECT_FALSE(fs::exists(cache_file(xpub(5))));
}

TEST_F(RegistryTest, CachedRecordsThatDoNotVerifyAreNotShown) {
  // A cache file holding a forged record (USDt renamed) sealed under the wallet's key.
  const auto key = xpub(9);
  Cache forged = Cache::empty(key);
  AssetEntry usdt = entry(kUsdtJson);
  // The contract keeps the old name, so the record no longer agrees with it and `verify` answers
  // false, although the file itself decrypts without complaint.
  usdt.name = "Tether USD (forged)";
  forged.assets.emplace(usdt.asset_id, usdt);
  std::string plain = encode_cache(forged);
  auto sealed = kivro_common::aead_encrypt_prefixed(elements::Bytes(plain.begin(), plain.end()),
                                                    wallet_key(key));
  std::string bytes(sealed->nonce.begin(), sealed->nonce.end());
  bytes.append(sealed->sealed.begin(), sealed->sealed.end());
  ASSERT_TRUE(base::write_file_atomic(cache_file(key), bytes));
  auto reopened = Registry::open(dir_.path());  // lists the file at set-up
  ASSERT_TRUE(reopened);

  auto q = query();
  q.xpub = key;
  q.assets_id = std::vector<AssetId>{id(kUsdtId)};
  auto r = reopened->get_assets(q);
  ASSERT_TRUE(r);
  // The true name and the LocalRegistry source together show that the forged record was discarded
  // and the id resolved afresh.
  EXPECT_EQ(r->assets.at(id(kUsdtId)).name, "Tether USD");
  EXPECT_EQ(r->source, RegistrySource::LocalRegistry);
}

TEST_F(RegistryTest, PoisonedLocksFail) {
  auto q = query();
  q.xpub = xpub(3);
  q.assets_id = std::vector<AssetId>{id(kUsdtId)};
  // The wallet has no cached answer yet, so the lookup has to reach the document behind this lock.
  registry_->poison_document_lock(ElementsNetwork::Liquid, Kind::Assets);
  EXPECT_EQ(registry_->get_assets(q).error().text(), "poisoned lock: another task failed inside");
  registry_->poison_cache_lock();
  EXPECT_EQ(registry_->get_assets(q).error().kind, RegistryError::Kind::Poison);
}

TEST(RegistryProcess, InitOnce) {
  TempDir first, second;
  GetAssetsParams q;
  q.category = AssetCategory::All;
  // Needs a process in which nothing has called `init` yet. A test added to the same binary that
  // calls it earlier would break this and the first `init` below.
  EXPECT_EQ(get_assets(q).error().kind, RegistryError::Kind::RegistryUninitialized);
  RefreshAssetsParams none;
  // Asking to refresh neither assets nor icons is refused before the missing registry is noticed,
  // hence this error and not RegistryUninitialized.
  EXPECT_EQ(registry_refresh_assets(none).error().kind, RegistryError::Kind::BothAssetsIconsFalse);

  ASSERT_TRUE(init(first.path()));
  // The directory is set up before the call finds the place taken, so a refused `init` still
  // leaves files behind while the first registry keeps answering.
  auto again = init(second.path());
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().kind, RegistryError::Kind::AlreadyInitialized);
  EXPECT_TRUE(fs::exists(second.path() / "liquid" / "assets"));  // created, but not in force
  EXPECT_TRUE(get_assets(q));
}

}  // namespace
}  // namespace kivro_registry
