/*
 * Runs refreshes and lookups of a Registry in a temporary directory against a local test service,
 * and checks what is asked for, what is stored and cached, and what survives a failure. A typical
 * test scripts the service with serve or set_document, calls refresh and then looks at the
 * outcome. last_modified, stored_assets and stored_icons decode the files on disk, so a result
 * held in the registry's memory alone would not pass. Order matters within a test, since a refresh
 * sends the last-modified text that an earlier one stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "base/fs.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/cache.h"
#include "kivro_registry/registry.h"
#include "kivro_registry/store.h"
#include "kivro_registry/tests/test_support.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/registry/registry_server.h"

namespace kivro_registry {
namespace {

namespace fs = std::filesystem;
using namespace kivro_registry::testing;
using brevisto_testing::registry::Document;
using brevisto_testing::registry::RegistryServer;

// Joins the members without escaping, so each value must already be JSON. The pairs ("a", "1") and
// ("b", "2") give {"a":1,"b":2}; an empty list gives {}.
std::string doc_of(std::initializer_list<std::pair<const char*, std::string>> members) {
  std::string out = "{";
  for (const auto& [k, v] : members) {
    if (out.size() > 1) out += ',';
    out += "\"" + std::string(k) + "\":" + v;
  }
  return out + "}";
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// USDt with its name changed: its contract no longer commits to it.
std::string forged_usdt() {
  std::string s = kUsdtJson;
  const std::string from = R"("name":"Tether USD","ticker")";
  // Depends on this exact spelling in kUsdtJson. If it were absent, find would give npos and
  // replace would throw std::out_of_range, so the test cannot go on with an unforged record.
  s.replace(s.find(from), from.size(), R"("name":"Tether USD!","ticker")");
  return s;
}

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override { open(); }

  // Also called in the middle of a test to open the same directory with other options: the
  // registry object is replaced, the files on disk stay.
  void open(RegistryOptions options = {}) {
    if (options.extra_ca_file.empty()) options.extra_ca_file = server_ca_;
    auto r = Registry::open(dir_.path(), options);
    ASSERT_TRUE(r) << r.error().text();
    registry_.emplace(std::move(*r));
  }

  RefreshAssetsParams params(bool assets = true, bool icons = true) {
    RefreshAssetsParams p;
    p.config.network = ElementsNetwork::Liquid;
    p.config.url = server_->base_url();
    p.assets = assets;
    p.icons = icons;
    return p;
  }
  std::expected<RegistrySource, RegistryError> refresh(const RefreshAssetsParams& p) { return registry_->refresh_assets(p); }

  LastModified last_modified() {
    auto raw = base::read_file(dir_.path() / "liquid" / "last-modified");
    return *decode_last_modified(elements::as_bytes(*raw));
  }
  AssetsMap stored_assets() {
    auto raw = base::read_file(dir_.path() / "liquid" / "assets");
    return *decode_assets(*decode_cbor(elements::as_bytes(*raw)));
  }
  IconsMap stored_icons() {
    auto raw = base::read_file(dir_.path() / "liquid" / "icons");
    return *decode_icons(*decode_cbor(elements::as_bytes(*raw)));
  }
  Cache cache_of(const elements::ExtendedKey& key) {
    auto locked = CacheFiles::open(dir_.path() / "cached");
    return (*locked)->lock()->load(key);
  }

  void serve(std::string assets, std::string assets_lm, std::string icons, std::string icons_lm) {
    server_->set_document(Document::Assets, std::move(assets), std::move(assets_lm));
    server_->set_document(Document::Icons, std::move(icons), std::move(icons_lm));
  }

  TempDir dir_;
  std::unique_ptr<RegistryServer> server_ = std::make_unique<RegistryServer>();
  std::string server_ca_;
  std::optional<Registry> registry_;
  CaptureLogger log_;
};

TEST_F(DownloadTest, ConditionalDownloadsPerKind) {
  // The two texts differ, so a store that mixed up the kinds would fail below.
  serve(doc_of({{kUsdtId, kUsdtJson}}), "Mon, 01 Jan 2024 00:00:00 GMT", doc_of({{kUsdtId, quoted(kTinyPng)}}),
        "Tue, 02 Jan 2024 00:00:00 GMT");
  ASSERT_EQ(refresh(params()), RegistrySource::Downloaded);
  // A new store asks with an empty If-Modified-Since.
  EXPECT_EQ(server_->if_modified_since(Document::Assets), std::vector<std::optional<std::string>>{std::string()});
  EXPECT_EQ(stored_assets().size(), 1u);
  EXPECT_EQ(stored_icons().at(id(kUsdtId)), kTinyPng);
  EXPECT_EQ(last_modified(), (LastModified{"Mon, 01 Jan 2024 00:00:00 GMT", "Tue, 02 Jan 2024 00:00:00 GMT"}));
  EXPECT_TRUE(log_.has("downloaded 1 assets"));

  // Unchanged on the service: 304 for both, nothing written.
  const auto before = *base::read_file(dir_.path() / "liquid" / "assets");
  EXPECT_EQ(refresh(params()), RegistrySource::NotModified);
  EXPECT_EQ(server_->if_modified_since(Document::Icons).back(), "Tue, 02 Jan 2024 00:00:00 GMT");
  EXPECT_EQ(*base::read_file(dir_.path() / "liquid" / "assets"), before);
  EXPECT_TRUE(log_.has("local assets are up to date"));

  // Icons alone: the assets document is not asked for; no Last-Modified
  // in the answer leaves an empty text.
  server_->set_document(Document::Icons, doc_of({{kBadgeId, quoted(kTinyPng)}}), "");
  // The refreshes above asked for assets too, so the count is compared before and after rather
  // than with zero.
  const std::size_t assets_requests = server_->request_count(Document::Assets);
  EXPECT_EQ(refresh(params(false, true)), RegistrySource::Downloaded);
  EXPECT_EQ(server_->request_count(Document::Assets), assets_requests);
  EXPECT_EQ(last_modified().icons, "");
  EXPECT_EQ(last_modified().assets, "Mon, 01 Jan 2024 00:00:00 GMT");
}

TEST_F(DownloadTest, UnverifiedRecordsAndBadIconsAreNeitherStoredNorCached) {
  const auto key = xpub(5);
  // Valid base64 of bytes without the PNG signature, so the refusal has to come from the image
  // data and not from the base64 step.
  const std::string gif = quoted(elements::base64_encode(elements::as_bytes(std::string_view("GIF89a-not-a-png-image"))));
  // Three ways to fail: a name the contract does not commit to, a USDt record filed under another
  // id, and a record with nothing but its id. Together they make the count of 3 below.
  serve(doc_of({{kUsdtId, forged_usdt()}, {kBadgeId, kUsdtJson}, {kLbtcId, "{\"asset_id\":\"" + std::string(kLbtcId) + "\"}"}}),
        "a", doc_of({{kUsdtId, gif}, {kBadgeId, quoted(kTinyPng)}}), "b");
  auto p = params();
  p.xpub = key;
  ASSERT_EQ(refresh(p), RegistrySource::Downloaded);
  EXPECT_TRUE(log_.has("3 assets didn't verify!"));
  EXPECT_TRUE(stored_assets().empty());
  // The badge icon stays although the asset record under that id was refused: icons are judged on
  // their own.
  EXPECT_EQ(stored_icons().size(), 1u);
  Cache cache = cache_of(key);
  EXPECT_TRUE(cache.assets.empty());

  // Lookups keep answering with the built-in records.
  GetAssetsParams q;
  q.assets_id = std::vector<AssetId>{id(kUsdtId)};
  // The stored assets are empty by now and no xpub is given, so the name can come from the
  // built-in data alone.
  auto r = registry_->get_assets(q);
  EXPECT_EQ(r->assets.at(id(kUsdtId)).name, "Tether USD");
  EXPECT_EQ(r->icons.at(id(kUsdtId)), builtin_icon(ElementsNetwork::Liquid, id(kUsdtId)));
}

TEST_F(DownloadTest, DownloadsBringMissingAndChangedRecordsIntoTheCache) {
  const auto key = xpub(6);
  const AssetEntry fresh = fresh_record("Fresh");
  // The record must verify by itself, or the refresh would refuse it and the checks below would
  // fail for another reason.
  ASSERT_EQ(verify(fresh), true);
  const std::string fresh_id = fresh.asset_id.to_hex();
  // The wallet asks for the asset before any download knows it.
  GetAssetsParams q;
  q.xpub = key;
  q.assets_id = std::vector<AssetId>{fresh.asset_id};
  // An unknown id is not an error. The lookup notes it as missing in the wallet's cache, and the
  // refresh has to clear that note.
  ASSERT_TRUE(registry_->get_assets(q));
  ASSERT_EQ(cache_of(key).missing_assets, std::vector<AssetId>{fresh.asset_id});

  serve(doc_of({{fresh_id.c_str(), to_json_text(fresh)}}), "1", doc_of({{fresh_id.c_str(), quoted(kTinyPng)}}), "2");
  auto p = params();
  p.xpub = key;
  ASSERT_EQ(refresh(p), RegistrySource::Downloaded);
  Cache cache = cache_of(key);
  EXPECT_EQ(cache.assets.at(fresh.asset_id), fresh);
  EXPECT_TRUE(cache.missing_assets.empty());
  EXPECT_EQ(cache.icons.at(fresh.asset_id), kTinyPng);
  EXPECT_TRUE(cache.missing_icons.empty());
  auto cached = registry_->get_assets(q);
  EXPECT_EQ(cached->source, RegistrySource::Cache);
  EXPECT_EQ(cached->assets.size(), 1u);

  // A changed record (that still verifies) replaces the cached one.
  AssetEntry changed = fresh;
  // The asset id stays the same, so the refresh has to notice a difference inside the record;
  // going by ids alone would keep the old one.
  changed.issuance_txin.vin = 7;
  serve(doc_of({{fresh_id.c_str(), to_json_text(changed)}}), "3", "{}", "4");
  ASSERT_EQ(refresh(p), RegistrySource::Downloaded);
  EXPECT_EQ(cache_of(key).assets.at(fresh.asset_id).issuance_txin.vin, 7u);
}

TEST_F(DownloadTest, UndecodableStoreAsksForTheWholeDocument) {
  serve("{}", "A1", "{}", "I1");
  ASSERT_EQ(refresh(params()), RegistrySource::Downloaded);
  // Written past the registry, which has to notice the change from the file and not go on with the
  // document it kept.
  std::ofstream(dir_.path() / "liquid" / "assets", std::ios::trunc) << "junk";
  serve(doc_of({{kUsdtId, kUsdtJson}}), "A2", "{}", "I1");
  ASSERT_EQ(refresh(params()), RegistrySource::Downloaded);
  // The repair emptied the text for assets. Sending "A1" could bring a 304 and leave the built-in
  // data in place. The icons file was not damaged, so its text is still sent.
  EXPECT_EQ(server_->if_modified_since(Document::Assets).back(), "");
  EXPECT_EQ(server_->if_modified_since(Document::Icons).back(), "I1");
  EXPECT_EQ(stored_assets().size(), 1u);
  EXPECT_EQ(last_modified().assets, "A2");
}

// An icon whose header claims a picture no icon needs is refused where the
// document is read, and a document past the icons' bound fails with its
// size, leaving the stored icons as they were.
TEST_F(DownloadTest, IconsDocumentIsBoundedAndHugeClaimsAreRefused) {
  // The second picture claims 40,000 pixels a side against a limit of 1024. It counts among the 2
  // downloaded icons but is not stored.
  serve("{}", "A1", doc_of({{kUsdtId, quoted(kTinyPng)}, {kBadgeId, quoted(png_claiming(40'000, 40'000))}}), "I1");
  ASSERT_EQ(refresh(params()), RegistrySource::Downloaded);
  EXPECT_EQ(stored_icons(), (IconsMap{{id(kUsdtId), kTinyPng}}));
  EXPECT_TRUE(log_.has("1 icons are not PNG images within 262144 bytes and 1024 pixels a side"));
  EXPECT_TRUE(log_.has("downloaded 2 icons"));

  const std::size_t bound = 16 * 1024 * 1024;
  std::string huge = "{\"" + std::string(kBadgeId) + "\":\"";
  // Fills up to one byte short of the bound; the closing quote and brace add 2, which gives
  // 16,777,217 bytes, one more than allowed.
  huge.append(bound - huge.size() - 1, 'A');
  huge += "\"}";
  ASSERT_EQ(huge.size(), bound + 1);
  server_->set_document(Document::Icons, std::move(huge), "I2");
  auto r = refresh(params(false, true));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, RegistryError::Kind::Http);
  EXPECT_EQ(r.error().text(), server_->base_url() +
                                  "/icons.json: response body too large: the document is larger than 16777216 bytes");
  EXPECT_EQ(stored_icons(), (IconsMap{{id(kUsdtId), kTinyPng}}));
  // The text must stay with the icons it belongs to: with "I2" stored, a later refresh could be
  // told that nothing changed and keep the old icons.
  EXPECT_EQ(last_modified().icons, "I1");
}

TEST_F(DownloadTest, FailuresKeepTheStore) {
  serve(doc_of({{kUsdtId, kUsdtJson}}), "A1", "{}", "I1");
  ASSERT_EQ(refresh(params()), RegistrySource::Downloaded);
  const auto assets_before = *base::read_file(dir_.path() / "liquid" / "assets");
  const LastModified lm_before = last_modified();

  using K = RegistryError::Kind;
  struct Case {
    const char* what;
    std::function<void(RegistryServer&)> script;
    K kind;
    const char* text_part;
  };
  const Case cases[] = {
      {"error status", [](RegistryServer& s) { s.fail_with(Document::Assets, 503); }, K::Http, "503"},
      {"not JSON", [](RegistryServer& s) { s.set_document(Document::Assets, "{\"a\":", "A9"); }, K::Json, "line 1"},
      {"an array", [](RegistryServer& s) { s.set_document(Document::Assets, "[]", "A9"); }, K::Json, "expected a map"},
      {"a bad member", [](RegistryServer& s) { s.set_document(Document::Assets, R"({"zz":{}})", "A9"); }, K::Json, "zz"},
      {"an endless body", [](RegistryServer& s) { s.send_endless(Document::Assets); }, K::Http, "response body too large"},
      // The assets download runs on alone; unchanged, it writes nothing.
      {"icons fail",
       [](RegistryServer& s) {
         s.fail_with(Document::Icons, 404);
         // "A1" is also the stored text, so the service answers 304 although this body differs
         // from the stored document.
         s.set_document(Document::Assets, "{}", "A1");
       },
       K::Http, "/icons.json"},
  };
  for (const auto& c : cases) {
    // The server is shared by all cases, so each round first undoes what the one before scripted;
    // status 0 turns a failure off. The case's script then changes what it needs.
    server_->fail_with(Document::Assets, 0);
    server_->fail_with(Document::Icons, 0);
    server_->set_document(Document::Assets, "{}", "A0");
    server_->set_document(Document::Icons, "{}", "I0");
    c.script(*server_);
    auto r = refresh(params());
    ASSERT_FALSE(r) << c.what;
    EXPECT_EQ(r.error().kind, c.kind) << c.what;
    EXPECT_NE(r.error().text().find(c.text_part), std::string::npos) << c.what << ": " << r.error().text();
    EXPECT_EQ(*base::read_file(dir_.path() / "liquid" / "assets"), assets_before) << c.what;
    EXPECT_EQ(last_modified().assets, lm_before.assets) << c.what;
  }
}

TEST_F(DownloadTest, DeadlineProxyAndHeaders) {
  // A limit of 200 ms against a delay of 5 s leaves a wide margin, so the deadline decides the
  // outcome even on a slow machine.
  open(RegistryOptions{.request_timeout = std::chrono::milliseconds(200)});
  server_->set_delay(Document::Icons, std::chrono::seconds(5));
  auto late = refresh(params(false, true));
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().kind, RegistryError::Kind::Http);
  server_->set_delay(Document::Icons, std::chrono::milliseconds(0));

  auto bad_proxy = params();
  // An unusable proxy has to fail the refresh; ignoring it would send the request directly, past
  // the proxy the caller asked for.
  bad_proxy.config.proxy = "ftp://127.0.0.1:21";
  EXPECT_EQ(refresh(bad_proxy).error().kind, RegistryError::Kind::Http);

  // Through a SOCKS5 proxy, with the caller's extra headers.
  brevisto_testing::electrum::Socks5Relay relay;
  auto p = params(true, false);
  p.config.proxy = "socks5://127.0.0.1:" + std::to_string(relay.port());
  p.config.custom_headers = {{"X-Client", "brevisto"}};
  ASSERT_EQ(refresh(p), RegistrySource::Downloaded);
  // The service can also be reached directly, so without this check a refresh that bypassed the
  // relay would pass.
  EXPECT_FALSE(relay.requests().empty());
  EXPECT_EQ(server_->last_request(Document::Assets)->header("x-client"), "brevisto");
}

TEST_F(DownloadTest, LookupsDuringARefreshSeeAWholeDocument) {
  // The refresh holds the assets document while the service is slow; a
  // wallet lookup that needs the store waits for it and sees the new record.
  const AssetEntry fresh = fresh_record("During");
  serve(doc_of({{fresh.asset_id.to_hex().c_str(), to_json_text(fresh)}}), "1", "{}", "2");
  server_->set_delay(Document::Assets, std::chrono::milliseconds(300));
  auto p = params();
  p.xpub = xpub(8);
  // Starts as an error, so the check for Downloaded passes just when the thread has stored its own
  // result.
  std::expected<RegistrySource, RegistryError> refreshed = std::unexpected(RegistryError::plain(RegistryError::Kind::Generic));
  std::thread refresher([&] { refreshed = refresh(p); });
  while (server_->request_count(Document::Assets) == 0) std::this_thread::yield();
  // The service has seen the assets request by now, so the refresh is under way when the lookup
  // starts.
  GetAssetsParams q;
  q.xpub = xpub(8);
  q.assets_id = std::vector<AssetId>{fresh.asset_id};
  auto looked_up = registry_->get_assets(q);
  // Joined before the first ASSERT: returning with the thread unjoined would end the process
  // through std::terminate. The join also makes it valid to read refreshed, which the thread
  // writes.
  refresher.join();
  ASSERT_TRUE(looked_up) << looked_up.error().text();
  EXPECT_EQ(refreshed, RegistrySource::Downloaded);
  // One entry shows that the lookup waited; the store as it was before the refresh does not have
  // this record.
  EXPECT_EQ(looked_up->assets.size(), 1u);
}

TEST(DownloadTls, CertificatesAreChecked) {
  TempDir dir;
  RegistryServer server({.tls = true});
  server.set_document(Document::Assets, "{}", "A");
  RefreshAssetsParams p;
  p.config.url = server.base_url();
  p.assets = true;
  // Not trusted without the test CA.
  auto plain = Registry::open(dir.path());
  EXPECT_EQ(plain->refresh_assets(p).error().kind, RegistryError::Kind::Http);
  // The same directory is opened again, so what differs between the two registries is the extra CA
  // file.
  auto trusting = Registry::open(dir.path(), RegistryOptions{.extra_ca_file = server.ca_file()});
  EXPECT_EQ(trusting->refresh_assets(p), RegistrySource::Downloaded);
}

}  // namespace
}  // namespace kivro_registry
