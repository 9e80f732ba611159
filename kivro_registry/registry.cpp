/*
 * Answers queries for asset records and icons from a local store, and refreshes that store over
 * HTTP. A query by ids with an xpub goes through a per-xpub cache first and falls back to the
 * store; other queries read the store or the built-in tables. A refresh downloads assets and icons
 * on two threads, drops records and icons that fail their checks, writes the rest, then brings the
 * cache of the given xpub up to date. The free functions at the end work on one process-wide
 * Registry, which init must have set before.
 */
#include "kivro_registry/registry.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_set>

#include <fmt/format.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/log.h"
#include "kivro_common/http_agent.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/cache.h"
#include "kivro_registry/store.h"
#include "kivro_registry/trust.h"

namespace kivro_registry {

// Held through a shared_ptr by the handles and by a running assets thread, so that thread can
// finish after its caller has returned. open fills it before a handle exists.
struct Registry::State {
  std::unique_ptr<Store> store;
  std::unique_ptr<CacheFiles> caches;
  RegistryOptions options;
};

namespace {

namespace log = base::log;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kLibraryTarget = "kivro_registry";
constexpr std::string_view kFetchTarget = "kivro_registry::registry";
constexpr std::string_view kHttpTarget = "kivro_registry::http";

// Changes a to z and leaves other bytes alone, so UTF-8 names stay intact, but an accented letter
// still has to match in its own case.
std::string upper_ascii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

bool contains(const std::vector<AssetId>& ids, const AssetId& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The given conditions must all hold for a record. Within names one hit is enough, as a substring
// without regard to ASCII case: "bit" matches "Orbit Coin". A list that is present but empty
// matches nothing, while an absent one does not filter.
RegistryInfos filtered(const AssetsMap& assets, const IconsMap& icons, const GetAssetsParams& q) {
  std::optional<std::vector<std::string>> names;
  if (q.names) {
    names.emplace();
    for (const auto& n : *q.names) names->push_back(upper_ascii(n));
  }
  RegistryInfos out;
  for (const auto& [id, entry] : assets) {
    if (q.assets_id && !contains(*q.assets_id, entry.asset_id)) continue;
    if (names) {
      const std::string name = upper_ascii(entry.name);
      if (std::none_of(names->begin(), names->end(), [&](const std::string& n) { return name.find(n) != std::string::npos; })) {
        continue;
      }
    }
    if (q.tickers) {
      // Tickers compare whole and with case, unlike names, and a record without a ticker drops out
      // once tickers are asked for.
      if (!entry.ticker || std::find(q.tickers->begin(), q.tickers->end(), *entry.ticker) == q.tickers->end()) continue;
    }
    // Other categories pass here; the caller has already applied them by choosing which maps to
    // hand in.
    if (q.category == AssetCategory::WithIcons && !icons.contains(id)) continue;
    out.assets.emplace(id, entry);
    // Icons follow their asset: an icon whose record was filtered out or does not exist is not
    // returned.
    if (auto icon = icons.find(id); icon != icons.end()) out.icons.emplace(id, icon->second);
  }
  return out;
}

// Ids that the cache lacks are skipped without an error, and an id given twice yields one entry.
RegistryInfos restricted(const Cache& cache, const std::vector<AssetId>& ids, RegistrySource source) {
  RegistryInfos out;
  for (const auto& id : ids) {
    if (auto a = cache.assets.find(id); a != cache.assets.end()) out.assets.insert_or_assign(id, a->second);
    if (auto i = cache.icons.find(id); i != cache.icons.end()) out.icons.insert_or_assign(id, i->second);
  }
  out.source = source;
  return out;
}

// Example: A is cached, B is in the store, C is in neither. The call returns A and B with source
// LocalRegistry, adds B to the cache and C to its missing list. The same call again finds nothing
// to resolve and returns A and B with source Cache.
std::expected<RegistryInfos, RegistryError> cache_lookup(Registry::State& s, const std::vector<AssetId>& ids,
                                                         const Config& config, const elements::ExtendedKey& xpub) {
  // Held until the function returns, so no other holder of this lock can write the cache between
  // the load and the writes below.
  auto locked = s.caches->lock();
  if (!locked) return std::unexpected(locked.error());
  Cache cache = locked->load(xpub);
  // The level is tested first because the argument would otherwise build the whole cache's text
  // even when debug logging is off.
  if (log::enabled(log::Level::Debug, kLibraryTarget)) log::debug(kLibraryTarget, "`get_assets` using cache {}", debug_string(cache));

  // Each id goes one of three ways: cached, known to be missing (left out of the answer and not
  // looked up again), or still to resolve. A refresh made with the same xpub takes ids off the
  // missing list once their records arrive.
  std::vector<AssetId> cached, to_resolve;
  for (const auto& id : ids) {
    if (cache.assets.contains(id)) {
      cached.push_back(id);
    } else if (!contains(cache.missing_assets, id)) {
      to_resolve.push_back(id);
    }
  }
  // Also the way out for an empty id list, which gives an empty result rather than an error.
  if (to_resolve.empty()) return restricted(cache, cached, RegistrySource::Cache);

  log::debug(kLibraryTarget, "{} are not already cached", ids_text(to_resolve));
  auto local = s.store->lookup(config.network, to_resolve);
  if (!local) return std::unexpected(local.error());
  const auto& [assets, icons] = *local;

  std::vector<AssetId> found, missing_assets, missing_icons;
  for (const auto& id : to_resolve) {
    (assets.contains(id) ? found : missing_assets).push_back(id);
    // Assets and icons are judged separately: an id can be found as an asset and still be listed
    // as lacking an icon.
    if (!icons.contains(id)) missing_icons.push_back(id);
  }
  if (!found.empty()) {
    log::debug(kLibraryTarget, "{} found in the local asset registry", ids_text(found));
    for (const auto& id : found) {
      cache.assets.insert_or_assign(id, assets.at(id));
      if (auto i = icons.find(id); i != icons.end()) cache.icons.insert_or_assign(id, i->second);
    }
    // Each step that changes the cache writes it at once. A failed write ends the call with its
    // error, even though the records were found.
    if (auto w = locked->write(cache); !w) return std::unexpected(w.error());
    cached.insert(cached.end(), found.begin(), found.end());
  }
  // The caller's ids may contain repeats, which to_resolve carries along; the test keeps the
  // missing lists free of them.
  auto append_missing = [&](std::vector<AssetId>& list, const std::vector<AssetId>& ids_to_add) {
    for (const auto& id : ids_to_add) {
      if (!contains(list, id)) list.push_back(id);
    }
  };
  if (!missing_assets.empty()) {
    log::debug(kLibraryTarget, "{} are not in the local asset registry", ids_text(missing_assets));
    append_missing(cache.missing_assets, missing_assets);
    if (auto w = locked->write(cache); !w) return std::unexpected(w.error());
  }
  if (!missing_icons.empty()) {
    log::debug(kLibraryTarget, "{} are not in the local icons registry", ids_text(missing_icons));
    append_missing(cache.missing_icons, missing_icons);
    if (auto w = locked->write(cache); !w) return std::unexpected(w.error());
  }
  // One id taken from the store is enough to report LocalRegistry, even when the others came from
  // the cache.
  return restricted(cache, cached, found.empty() ? RegistrySource::Cache : RegistrySource::LocalRegistry);
}

// ---- download ----------------------------------------------------------

struct Fetched {
  // When set, the two texts below stay empty and the stored document remains the current one.
  bool not_modified = false;
  std::string body;  // the document's JSON text
  std::string last_modified;
};

// Picks the unit by size and keeps three significant digits above the microsecond range: 850 gives
// "850µs", 12345 gives "12.3ms" and 2500000 gives "2.5s".
std::string elapsed_text(Clock::time_point start) {
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
  if (us >= 1'000'000) return fmt::format("{:.3}s", static_cast<double>(us) / 1e6);
  if (us >= 1000) return fmt::format("{:.3}ms", static_cast<double>(us) / 1e3);
  return fmt::format("{}µs", us);
}

// A document is held whole, then parsed. The assets index is a few MiB: room to grow tenfold.
constexpr std::size_t kAssetsMaxBody = 64 * 1024 * 1024;
// The service's icons are some 30 KiB each, a quarter of a MiB of them
// today: room for hundreds of icons. The icons are read one by one from
// the text and only the acceptable ones are kept, so a document costs
// little more than itself and what it leaves in the store.
constexpr std::size_t kIconsMaxBody = 16 * 1024 * 1024;

// The icons document's acceptable icons (a later member of the same id
// wins, and a refused one leaves the id out); `downloaded` counts the ids
// and `refused` the refused ones.
std::expected<IconsMap, std::string> read_icons_text(std::string_view text, std::size_t& downloaded,
                                                     std::size_t& refused) {
  // Text that does not start an object is parsed in full just for the error: malformed or empty
  // text gets the parser's message with its position, while valid JSON of another type gets the
  // type message.
  const auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text[start] != '{') {
    auto whole = parse_json(text);
    if (!whole) return std::unexpected(whole.error());
    return std::unexpected(std::string("invalid type: expected a map of asset ids to icons"));
  }
  // The scan checks the syntax of the whole text and returns byte ranges, so the loop below builds
  // one icon's value at a time instead of a tree of them all.
  auto members = scan_object_members(text);
  if (!members) return std::unexpected(members.error());
  IconsMap kept;
  // An id is in kept or in refused_ids, not in both, so the sum of their sizes counts distinct
  // ids. With members A good, B bad, A bad, kept ends empty and refused_ids holds A and B:
  // downloaded is 2 and refused is 2.
  std::unordered_set<AssetId, AssetIdHash> refused_ids;
  for (const auto& m : *members) {
    auto id = AssetId::from_hex(m.name);
    // A malformed id or a value that is not a string rejects the whole document, whereas an
    // unacceptable image costs just its own entry.
    if (!id) return std::unexpected(fmt::format("invalid asset id \"{}\"", m.name));
    auto value = parse_json(text.substr(m.offset, m.length));
    if (!value || !value->is_string()) return std::unexpected(fmt::format("icon {}: invalid type: expected a string", m.name));
    if (acceptable_icon(value->as_string())) {
      kept.insert_or_assign(*id, value->as_string());
      refused_ids.erase(*id);
    } else {
      kept.erase(*id);
      refused_ids.insert(*id);
    }
  }
  downloaded = kept.size() + refused_ids.size();
  refused = refused_ids.size();
  return kept;
}

// The size limit is enforced by the agent, which was built with it; max_body serves here to name
// the limit in the error text.
std::expected<Fetched, RegistryError> http_exchange(const kivro_common::HttpAgent& agent, const std::string& url,
                                                    const std::string& last_modified, const Config& config,
                                                    std::chrono::milliseconds timeout, std::size_t max_body) {
  const auto start = Clock::now();
  kivro_common::HttpHeaders headers;
  // The date is empty when there is no stored document to compare with. HTTP has servers ignore a
  // value that is not a date, so such a request brings the full document.
  headers.emplace_back("If-Modified-Since", last_modified);
  for (const auto& [k, v] : config.custom_headers) headers.emplace_back(k, v);
  auto response = agent.get(url, headers, timeout);
  if (!response && response.error().kind == kivro_common::HttpError::Kind::TooLarge) {
    return std::unexpected(RegistryError::with_text(
        RegistryError::Kind::Http, fmt::format("{}: response body too large: the document is larger than {} bytes",
                                               url, max_body)));
  }
  if (!response) return std::unexpected(RegistryError::with_text(RegistryError::Kind::Http, fmt::format("{}: {}", url, response.error().text())));
  // Statuses below 400 other than 304 hand their body on, and the parser decides whether it is a
  // usable document.
  if (response->status >= 400) {
    return std::unexpected(RegistryError::with_text(RegistryError::Kind::Http, fmt::format("{}: status code {}", url, response->status)));
  }
  log::info(kHttpTarget, "call to {} returned w/ status {} in {}", url, response->status, elapsed_text(start));
  Fetched out;
  if (response->status == 304) {
    out.not_modified = true;
    return out;
  }
  // Without this header the stored date becomes empty, and the next refresh downloads in full
  // again.
  out.last_modified = response->header("Last-Modified").value_or("");
  out.body = std::move(response->body);
  log::info(kHttpTarget, "END call {} {} took: {}", url, response->status, elapsed_text(start));
  return out;
}

// One kind's result: not requested (LocalRegistry), Downloaded or NotModified.
std::expected<RegistrySource, RegistryError> refresh_kind(Registry::State& s, const RefreshAssetsParams& p, Kind kind) {
  // A kind that was not asked for returns before it takes a lock or opens a connection, so
  // refresh_assets can call this for both kinds without a test of its own.
  if (!(kind == Kind::Assets ? p.assets : p.icons)) return RegistrySource::LocalRegistry;
  const ElementsNetwork n = p.config.network;
  // Declared outside the block because the cache update reads it after the document lock is
  // released.
  StoredDocument stored;  // the document written, shared with the store
  std::size_t downloaded = 0;
  {
    // Covers the date lookup, the download and both writes, so two refreshes of the same network
    // and kind cannot mix one's document with the other's date. The price is that the second waits
    // for the first one's network call.
    auto guard = s.store->document(n, kind).mutex.lock();
    if (!guard) return std::unexpected(guard.error());
    std::string last_modified;
    // The stored date is used only if the document itself can be read. Otherwise a 304 answer
    // would leave nothing to serve.
    if (s.store->read_locked(n, kind)) {
      auto lm = s.store->last_modified(n, kind);
      if (!lm) return std::unexpected(lm.error());
      last_modified = std::move(*lm);
    }
    const std::string url = p.config.url + (kind == Kind::Assets ? "/index.json" : "/icons.json");
    kivro_common::HttpAgentOptions base;
    base.extra_ca_file = s.options.extra_ca_file;
    base.max_body = kind == Kind::Assets ? kAssetsMaxBody : kIconsMaxBody;
    // Copied now because base is moved from on the next line, while the limit is still needed for
    // the error text.
    const std::size_t max_body = base.max_body;
    auto agent = kivro_common::build_http_agent(p.config.proxy, std::move(base));
    if (!agent) return std::unexpected(RegistryError::http(agent.error()));
    auto fetched = http_exchange(*agent, url, last_modified, p.config, s.options.request_timeout, max_body);
    if (!fetched) return std::unexpected(fetched.error());
    if (fetched->not_modified) {
      log::debug(kFetchTarget, "local {} are up to date", text(kind));
      // Leaves before the cache step: with an unchanged document, the xpub's cache is not touched.
      return RegistrySource::NotModified;
    }
    log::debug(kFetchTarget, "fetched {} were last modified {}", text(kind), fetched->last_modified);

    if (kind == Kind::Assets) {
      auto body = parse_json(fetched->body);
      if (!body) return std::unexpected(RegistryError::json(body.error()));
      std::string().swap(fetched->body);  // frees it (an assignment keeps the buffer)
      std::size_t mismatched = 0;
      auto doc = read_assets_document(*body, Duplicates::LaterWins, &mismatched);
      if (!doc) return std::unexpected(RegistryError::json(doc.error()));
      // Releases the parsed tree before the records are checked and written, so that tree and
      // records do not both stay in memory through those steps.
      body = JsonValue();
      // Taken before the loop below erases records, so it counts what arrived rather than what is
      // kept. If doc holds 100 records and mismatched is 2, and the loop drops 3, the log reports
      // 5 unverified and 102 downloaded, and 97 are stored.
      downloaded = doc->size() + mismatched;
      // Only records that prove their asset id are kept (the built-in ones
      // are on top of the store anyway).
      std::size_t unverified = mismatched;
      for (auto it = doc->begin(); it != doc->end();) {
        if (trusted_record(it->second)) {
          ++it;
        } else {
          // erase returns the next element, so the iterator advances by hand only when a record
          // stays.
          it = doc->erase(it);
          ++unverified;
        }
      }
      if (unverified > 0) log::warn(kFetchTarget, "{} assets didn't verify!", unverified);
      auto written = s.store->write_assets_locked(n, std::move(*doc));
      if (!written) return std::unexpected(written.error());
      stored = std::move(*written);
    } else {
      std::size_t refused = 0;
      auto doc = read_icons_text(fetched->body, downloaded, refused);
      if (!doc) return std::unexpected(RegistryError::json(doc.error()));
      std::string().swap(fetched->body);  // frees it (an assignment keeps the buffer)
      if (refused > 0) {
        log::warn(kFetchTarget, "{} icons are not PNG images within {} bytes and {} pixels a side", refused,
                  kMaxIconBytes, kMaxIconSide);
      }
      auto written = s.store->write_icons_locked(n, std::move(*doc));
      if (!written) return std::unexpected(written.error());
      stored = std::move(*written);
    }
    // Must come after the document is written. If that write fails, the old date stays and the
    // next refresh fetches again; a new date beside an old document would make the server answer
    // 304 and keep the old one in place.
    if (auto r = s.store->set_last_modified(n, kind, fetched->last_modified); !r) return std::unexpected(r.error());
  }
  log::debug(kFetchTarget, "downloaded {} {}", downloaded, text(kind));
#if defined(__GLIBC__)
  // The document's text and encoding are gone: their pages go back to the
  // system rather than stay with the process.
  malloc_trim(0);
#endif

  // The document lock is released by now, so this function does not hold it together with the
  // cache lock.
  if (p.xpub) {
    auto locked = s.caches->lock();
    if (!locked) return std::unexpected(locked.error());
    Cache cache = locked->load(*p.xpub);
    // Takes over just the ids this cache already knows. One on the missing list is added to the
    // cached records, a cached one is replaced if it differs, and others are ignored, so the cache
    // does not grow to the size of the registry.
    auto update = [](auto& cached, std::vector<AssetId>& missing, const auto& fresh) {
      std::unordered_set<AssetId, AssetIdHash> arrived;
      for (const auto& [id, record] : fresh) {
        if (contains(missing, id)) {
          cached.insert_or_assign(id, record);
          arrived.insert(id);
        } else if (auto it = cached.find(id); it != cached.end() && !(it->second == record)) {
          it->second = record;
        }
      }
      // The missing list is purged in one pass after the loop, which still searches it for each
      // fresh record.
      std::erase_if(missing, [&](const AssetId& id) { return arrived.contains(id); });
    };
    if (kind == Kind::Assets) {
      update(cache.assets, cache.missing_assets, *stored.assets);
    } else {
      update(cache.icons, cache.missing_icons, *stored.icons);
    }
    // A failure here is returned as the refresh's error, although the store already has the new
    // document.
    if (auto w = locked->write(cache); !w) return std::unexpected(w.error());
  }
  return RegistrySource::Downloaded;
}

// Guards the process-wide handle below; init and current hold it whenever they touch that handle.
std::mutex& global_mutex() {
  static std::mutex m;
  return m;
}
std::optional<Registry>& global_registry() {
  static auto* r = new std::optional<Registry>();  // never destroyed: detached refresh threads may outlive exit
  return *r;
}

}  // namespace

std::string_view text(RegistrySource s) {
  switch (s) {
    case RegistrySource::Cache: return "Cache";
    case RegistrySource::Downloaded: return "Downloaded";
    case RegistrySource::LocalRegistry: return "LocalRegistry";
    case RegistrySource::NotModified: return "NotModified";
  }
  return "Cache";
}

// Icons appear by length, since their text can run to many thousands of characters. An empty
// result without a source reads "RegistryInfos { assets: {}, icons: {}, source: None }".
std::string RegistryInfos::debug_string() const {
  std::string a, i;
  // The qualified call is needed: inside this member a plain debug_string would name the member
  // itself and hide the free function.
  for (const auto& [id, e] : assets) a += (a.empty() ? "" : ", ") + id.to_hex() + ": " + kivro_registry::debug_string(e);
  for (const auto& [id, icon] : icons) i += (i.empty() ? "" : ", ") + fmt::format("{}: <{} characters>", id.to_hex(), icon.size());
  return fmt::format("RegistryInfos {{ assets: {{{}}}, icons: {{{}}}, source: {} }}", a, i,
                     source ? fmt::format("Some({})", text(*source)) : std::string("None"));
}

std::expected<Registry, RegistryError> Registry::open(const std::filesystem::path& registry_dir, RegistryOptions options) {
  auto state = std::make_shared<State>();
  auto store = Store::open(registry_dir);
  if (!store) return std::unexpected(store.error());
  state->store = std::move(*store);
  auto caches = CacheFiles::open(registry_dir / "cached");
  if (!caches) return std::unexpected(caches.error());
  state->caches = std::move(*caches);
  state->options = std::move(options);
  // The lock is taken just to count files for the log; if it fails, opening goes on without that
  // line.
  if (auto locked = state->caches->lock()) {
    log::debug("kivro_registry::cache", "loading {} cache files", locked->file_count());
  }
  return Registry(std::move(state));
}

// Two query shapes are accepted: ids alone, with an optional xpub, or some mix of category, names
// and tickers. The check for each shape sits in its own branch.
std::expected<RegistryInfos, RegistryError> Registry::get_assets(const GetAssetsParams& q) const {
  State& s = *state_;
  const ElementsNetwork n = q.config.network;
  if (!q.assets_id) {
    // An absent category compares unequal to All. All returns the store's full content and does
    // not apply names or tickers given along with it.
    if (q.category == AssetCategory::All) {
      auto all = s.store->read_all(n);
      if (!all) return std::unexpected(all.error());
      RegistryInfos out;
      out.assets = std::move(all->first);
      out.icons = std::move(all->second);
      return out;
    }
    if (!q.category && !q.names && !q.tickers) return std::unexpected(RegistryError::plain(RegistryError::Kind::GetAssetsNoFields));
    // Built-in records come from memory, so this category works without reading the store.
    if (q.category == AssetCategory::Hardcoded) return filtered(builtin_assets(n), builtin_icons(n), q);
    auto all = s.store->read_all(n);
    if (!all) return std::unexpected(all.error());
    return filtered(all->first, all->second, q);
  }
  if (q.category || q.names || q.tickers) return std::unexpected(RegistryError::plain(RegistryError::Kind::GetAssetsIdNotAlone));
  if (q.xpub) return cache_lookup(s, *q.assets_id, q.config, *q.xpub);
  // Ids alone: look the ids up instead of reading every record.
  auto local = s.store->lookup(n, *q.assets_id);
  if (!local) return std::unexpected(local.error());
  // The ids are the one condition set here. The call mostly pairs records with their icons and,
  // unlike cache_lookup, does not set a source.
  return filtered(local->first, local->second, q);
}

// Assets are fetched on a new thread and icons on the calling one, so the call blocks for about
// the longer of the two.
std::expected<RegistrySource, RegistryError> Registry::refresh_assets(const RefreshAssetsParams& params) const {
  if (!params.assets && !params.icons) return std::unexpected(RegistryError::plain(RegistryError::Kind::BothAssetsIconsFalse));
  // The assets thread can outlive this call, so it works on its own copy rather than the caller's
  // reference.
  auto shared_params = std::make_shared<const RefreshAssetsParams>(params);
  auto state = state_;
  // A promise with a detached thread, because the future from std::async would wait in its
  // destructor and hold up the early return when the icons fail.
  auto promise = std::make_shared<std::promise<std::expected<RegistrySource, RegistryError>>>();
  auto assets_future = promise->get_future();
  try {
    std::thread([state, shared_params, promise] {
      promise->set_value(refresh_kind(*state, *shared_params, Kind::Assets));
    }).detach();
  } catch (const std::system_error& e) {
    return std::unexpected(RegistryError::with_text(RegistryError::Kind::Generic, fmt::format("cannot start the assets download: {}", e.what())));
  }
  auto icons = refresh_kind(*state, *shared_params, Kind::Icons);
  if (!icons) return std::unexpected(icons.error());  // the assets thread runs on alone
  // Waits for the assets thread. If that one failed, its error is returned even though new icons
  // may already be stored.
  auto assets = assets_future.get();
  if (!assets) return std::unexpected(assets.error());
  // A kind that was not requested reports LocalRegistry, which counts as no change: assets
  // NotModified with icons LocalRegistry gives NotModified.
  if (*assets == RegistrySource::Downloaded || *icons == RegistrySource::Downloaded) return RegistrySource::Downloaded;
  return RegistrySource::NotModified;
}

// Uses the same lock as cache_lookup and the cache step of refresh_kind, so it cannot fall between
// their load and their write.
std::expected<void, RegistryError> Registry::forget_cache(const elements::ExtendedKey& xpub) const {
  auto locked = state_->caches->lock();
  if (!locked) return std::unexpected(locked.error());
  return locked->forget(xpub);
}

std::expected<bool, RegistryError> Registry::reseal_cache(const elements::ExtendedKey& xpub,
                                                         const kivro_common::CacheCipher& old_key) const {
  auto locked = state_->caches->lock();
  if (!locked) return std::unexpected(locked.error());
  return locked->reseal(xpub, old_key);
}

// Once poisoned, the lock is refused, so cache queries, forget_cache and reseal_cache return its
// error.
void Registry::poison_cache_lock() const { state_->caches->poison(); }
void Registry::poison_document_lock(ElementsNetwork network, Kind kind) const {
  state_->store->document(network, kind).mutex.poison();
}

std::expected<void, RegistryError> init(const std::filesystem::path& registry_dir) {
  // Held while the registry is opened, so of two simultaneous calls the second sees the first
  // one's result. If opening fails, the handle stays empty and init can be called again.
  std::lock_guard<std::mutex> lock(global_mutex());
  auto& global = global_registry();
  if (global) {
    // The directories and files of the new directory are still created; the
    // first registry stays in force.
    if (auto other = Store::open(registry_dir); !other) return std::unexpected(other.error());
    return std::unexpected(RegistryError::plain(RegistryError::Kind::AlreadyInitialized));
  }
  auto registry = Registry::open(registry_dir);
  if (!registry) return std::unexpected(registry.error());
  global = std::move(*registry);
  return {};
}

namespace {
// Returns a copy of the handle, which shares the same State. The mutex is free again before the
// caller starts its work, so a long refresh does not block other queries.
std::optional<Registry> current() {
  std::lock_guard<std::mutex> lock(global_mutex());
  return global_registry();
}
}  // namespace

std::expected<RegistryInfos, RegistryError> get_assets(const GetAssetsParams& params) {
  auto r = current();
  if (!r) {
    // Wrong query shapes are reported before anything else.
    if (!params.assets_id && !params.category && !params.names && !params.tickers) {
      return std::unexpected(RegistryError::plain(RegistryError::Kind::GetAssetsNoFields));
    }
    if (params.assets_id && (params.category || params.names || params.tickers)) {
      return std::unexpected(RegistryError::plain(RegistryError::Kind::GetAssetsIdNotAlone));
    }
    return std::unexpected(RegistryError::plain(RegistryError::Kind::RegistryUninitialized));
  }
  return r->get_assets(params);
}

std::expected<RegistrySource, RegistryError> registry_refresh_assets(const RefreshAssetsParams& params) {
  // Tested before the handle is fetched, so a request for neither kind gets this error even when
  // init has not run.
  if (!params.assets && !params.icons) return std::unexpected(RegistryError::plain(RegistryError::Kind::BothAssetsIconsFalse));
  auto r = current();
  if (!r) return std::unexpected(RegistryError::plain(RegistryError::Kind::RegistryUninitialized));
  return r->refresh_assets(params);
}

std::expected<void, RegistryError> registry_forget_cache(const elements::ExtendedKey& xpub) {
  auto r = current();
  if (!r) return std::unexpected(RegistryError::plain(RegistryError::Kind::RegistryUninitialized));
  return r->forget_cache(xpub);
}

std::expected<bool, RegistryError> registry_reseal_cache(const elements::ExtendedKey& xpub,
                                                         const kivro_common::CacheCipher& old_key) {
  auto r = current();
  if (!r) return std::unexpected(RegistryError::plain(RegistryError::Kind::RegistryUninitialized));
  return r->reseal_cache(xpub, old_key);
}

}  // namespace kivro_registry
