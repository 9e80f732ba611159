// The asset registry against its built-in liquid data (thousands of records):
// whole-document reads, lookups by id (built-in index, local store, a
// wallet's cache), and the memory a decoded document takes.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "elements/encoding.h"
#include "kivro_common/http_agent.h"
#include "kivro_registry/builtin.h"
#include "kivro_registry/registry.h"
#include "testing/registry/registry_server.h"

// Heap bytes the bench's own thread allocates while it counts, with their
// peak: every allocation carries its size and whether it was counted.
namespace heap_count {
// Measures the registry's speed and memory, using three views of memory: a per-thread count of
// allocated bytes, malloc's own statistics and the kernel's resident figures. The replaced
// operators new and delete at the end route the program's ordinary allocations through this
// counter, which adds up only between start() and stop(). Lookup benchmarks share one list of ids
// and one store, both made on first use. The icons benchmark runs a plain download and then a full
// refresh against a local server, taking fresh baselines before each.
std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};
thread_local bool t_counting = false;
// Room for the two std::size_t fields of the header, and a multiple of 16 so that the pointer
// handed out keeps the alignment malloc gave the block.
constexpr std::size_t kHeader = 16;

// Asks malloc for 16 bytes more than requested: for n = 100 it takes 116 and returns the address
// 16 past the start. It must not use operator new itself, which would call back into this
// function.
void* allocate(std::size_t n) {
  auto* block = static_cast<unsigned char*>(std::malloc(n + kHeader));
  if (block == nullptr) throw std::bad_alloc();
  auto* header = reinterpret_cast<std::size_t*>(block);
  header[0] = n;
  header[1] = t_counting ? 1 : 0;
  if (t_counting) {
    const long long now = g_current += static_cast<long long>(n);
    long long peak = g_peak.load();
    // A failed exchange reloads `peak`, so the loop ends once this thread has stored its value or
    // another has stored one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
  }
  return block + kHeader;
}
void release(void* p) {
  if (p == nullptr) return;
  auto* block = static_cast<unsigned char*>(p) - kHeader;
  auto* header = reinterpret_cast<std::size_t*>(block);
  // The block's own flag decides, not the thread's present state: a counted block is subtracted
  // even when freed after stop() or on another thread, and one allocated before start() never is.
  if (header[1] != 0) g_current -= static_cast<long long>(header[0]);
  std::free(block);
}

// Counts this thread's allocations from here on, the peak starting at zero.
void start() {
  g_current = 0;
  g_peak = 0;
  // Set last, after both totals are zero.
  t_counting = true;
}
void stop() { t_counting = false; }
}  // namespace heap_count

namespace {

namespace reg = kivro_registry;

std::vector<reg::AssetId> all_ids() {
  static const std::vector<reg::AssetId> ids = [] {
    std::vector<reg::AssetId> out;
    for (const auto& [id, entry] : reg::builtin_assets(reg::ElementsNetwork::Liquid)) out.push_back(id);
    return out;
  }();
  return ids;
}

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  // Both stay zero if the file cannot be read. The values are in pages, so with 4096-byte pages
  // 1,000 resident pages give 4,000 KiB.
  long pages_total = 0, pages_resident = 0;
  statm >> pages_total >> pages_resident;
  return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes in use on the heap.
double heap_kib() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

const reg::Registry& registry() {
  static const reg::Registry r = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("registry_bench_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would otherwise bring its records into
    // this run.
    std::filesystem::remove_all(dir);
    return *reg::Registry::open(dir);
  }();
  return r;
}

void BM_BuiltinWholeRead(benchmark::State& state) {
  for (auto _ : state) {
    auto assets = reg::builtin_assets(reg::ElementsNetwork::Liquid);
    benchmark::DoNotOptimize(assets);
  }
  state.counters["records"] = static_cast<double>(all_ids().size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(reg::builtin_assets_text(reg::ElementsNetwork::Liquid).size()));
}
BENCHMARK(BM_BuiltinWholeRead)->Unit(benchmark::kMillisecond);

void BM_BuiltinLookupById(benchmark::State& state) {
  const auto ids = all_ids();
  // A fixed seed gives the same sequence of ids in each run; drawing the number is part of the
  // time measured.
  std::mt19937 rng(7);
  (void)reg::builtin_asset(reg::ElementsNetwork::Liquid, ids[0]);  // the index is built once
  for (auto _ : state) {
    auto entry = reg::builtin_asset(reg::ElementsNetwork::Liquid, ids[rng() % ids.size()]);
    benchmark::DoNotOptimize(entry);
  }
}
BENCHMARK(BM_BuiltinLookupById)->Unit(benchmark::kMicrosecond);

void BM_StoreWholeRegistry(benchmark::State& state) {
  reg::GetAssetsParams q;
  q.category = reg::AssetCategory::All;
  for (auto _ : state) {
    auto infos = registry().get_assets(q);
    benchmark::DoNotOptimize(infos);
  }
}
BENCHMARK(BM_StoreWholeRegistry)->Unit(benchmark::kMillisecond);

void BM_StoreLookupById(benchmark::State& state) {
  const auto ids = all_ids();
  std::mt19937 rng(11);
  reg::GetAssetsParams q;
  // One lookup ahead of the loop opens the shared store, if no earlier benchmark has, outside the
  // timing.
  q.assets_id = std::vector<reg::AssetId>{ids[0]};
  (void)registry().get_assets(q);
  for (auto _ : state) {
    q.assets_id = std::vector<reg::AssetId>{ids[rng() % ids.size()]};
    auto infos = registry().get_assets(q);
    benchmark::DoNotOptimize(infos);
  }
}
BENCHMARK(BM_StoreLookupById)->Unit(benchmark::kMicrosecond);

void BM_WalletCacheLookup(benchmark::State& state) {
  const auto ids = all_ids();
  reg::GetAssetsParams q;
  q.xpub = elements::ExtendedKey::from_seed(std::vector<std::uint8_t>(32, 3))->neuter();
  q.assets_id = std::vector<reg::AssetId>(ids.begin(), ids.begin() + 10);  // a wallet's ten assets
  (void)registry().get_assets(q);  // resolved once, then answered from the cache
  for (auto _ : state) {
    auto infos = registry().get_assets(q);
    benchmark::DoNotOptimize(infos);
  }
}
BENCHMARK(BM_WalletCacheLookup)->Unit(benchmark::kMicrosecond);

void BM_DecodedDocumentMemory(benchmark::State& state) {
  for (auto _ : state) {
    const double before = heap_kib();
    auto assets = reg::builtin_assets(reg::ElementsNetwork::Liquid);
    // Read while `assets` is still alive, so the difference is what the decoded document holds. It
    // includes the 16-byte header that this program adds to each allocation.
    const double after = heap_kib();
    benchmark::DoNotOptimize(assets);
    state.counters["decoded_heap_KiB"] = after - before;
  }
  state.counters["text_KiB"] =
      static_cast<double>(reg::builtin_assets_text(reg::ElementsNetwork::Liquid).size()) / 1024.0;
  state.counters["peak_rss_KiB"] = static_cast<double>(resident_kib());
}
BENCHMARK(BM_DecodedDocumentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The process's peak resident memory, reset to the present one.
void reset_peak_resident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}
long peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The number follows the six characters of the label: stol skips the blanks before it and
    // stops at the unit after it. Without such a line the result is 0.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// An icons document of `count` acceptable icons of about 250 KiB each (the
// largest kind), as large as the icons' bound lets a document be.
std::string large_icons_document(std::size_t count, std::size_t& kept_bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  auto png = *elements::base64_decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
  // Zero bytes after the small picture bring it to 256,000 bytes, which become 341,336 characters
  // in Base64.
  png.resize(250 * 1024, 0);
  const std::string icon = elements::base64_encode(png);
  std::string doc = "{";
  kept_bytes = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::string id(64, '0');
    // Writes the index as eight hex digits from the right, so that no two keys are equal: 45 first
    // puts 'd' at position 63, then '2' at 62, and zeros before them.
    for (std::size_t k = 0, v = i; k < 8; ++k, v >>= 4) id[63 - k] = kDigits[v & 15];
    if (i > 0) doc += ',';
    doc += "\"" + id + "\":\"" + icon + "\"";
    // Counts the icon texts alone, without keys and punctuation, so it stays a little below the
    // document's size.
    kept_bytes += icon.size();
  }
  return doc + "}";
}

// One refresh that downloads and keeps the largest icons document the bound
// allows, against the document's size: the heap the refresh's own thread
// takes at its peak and still holds after it (the store's decoded document),
// and the process's resident memory (the test peer's copies of the body
// included; `fetch_peak_MiB` is the same download alone through the HTTP
// agent).
void BM_LargeIconsDocumentRefresh(benchmark::State& state) {
  std::size_t kept_bytes = 0;
  const std::string doc = large_icons_document(static_cast<std::size_t>(state.range(0)), kept_bytes);
  brevisto_testing::registry::RegistryServer server;
  server.set_document(brevisto_testing::registry::Document::Icons, doc, "I1");
  const auto dir = std::filesystem::temp_directory_path() / ("registry_bench_icons_" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    // The store starts empty for each iteration, so the refresh has no earlier copy of the icons
    // in this folder to rely on.
    std::filesystem::remove_all(dir);
    auto registry = reg::Registry::open(dir);
    if (!registry) {
      state.SkipWithError("no registry");
      break;
    }
    // Gives free heap pages back to the system first. Pages still resident would be reused by the
    // download without raising the resident figure, and its growth would look too small.
    malloc_trim(0);
    const long fetch_start = resident_kib();
    reset_peak_resident();
    {
      kivro_common::HttpAgentOptions options;
      options.max_body = 16 * 1024 * 1024;
      // Only the call itself is counted. The response is destroyed at the end of this block,
      // before the second start(), so freeing it cannot be subtracted from the refresh's total.
      heap_count::start();
      auto fetched = kivro_common::HttpAgent(options).get(server.base_url() + "/icons.json", {});
      heap_count::stop();
      if (!fetched || fetched->body.size() != doc.size()) state.SkipWithError("no fetch");
    }
    state.counters["fetch_heap_peak_MiB"] = static_cast<double>(heap_count::g_peak.load()) / (1 << 20);
    const long fetch_peak = peak_resident_kib() - fetch_start;
    malloc_trim(0);
    const long start = resident_kib();
    const double heap_start = heap_kib();
    // Without a second reset the refresh would report the download's peak whenever that was the
    // higher one.
    reset_peak_resident();
    state.ResumeTiming();

    reg::RefreshAssetsParams p;
    p.config.network = reg::ElementsNetwork::Liquid;
    p.config.url = server.base_url();
    p.icons = true;
    heap_count::start();
    auto refreshed = registry->refresh_assets(p);
    heap_count::stop();

    state.PauseTiming();
    state.counters["refresh_heap_peak_MiB"] = static_cast<double>(heap_count::g_peak.load()) / (1 << 20);
    // Read while `registry` still exists, so what the store keeps from the refresh is in this
    // number.
    state.counters["refresh_heap_kept_MiB"] = static_cast<double>(heap_count::g_current.load()) / (1 << 20);
    // Any other source would mean that no download was measured, so the result is marked as
    // failed.
    if (!refreshed || *refreshed != reg::RegistrySource::Downloaded) state.SkipWithError("refresh failed");
    state.counters["document_MiB"] = static_cast<double>(doc.size()) / (1 << 20);
    state.counters["kept_MiB"] = static_cast<double>(kept_bytes) / (1 << 20);
    state.counters["fetch_peak_MiB"] = static_cast<double>(fetch_peak) / 1024;
    state.counters["refresh_peak_MiB"] = static_cast<double>(peak_resident_kib() - start) / 1024;
    state.counters["resident_after_MiB"] = static_cast<double>(resident_kib() - start) / 1024;
    state.counters["heap_after_MiB"] = (heap_kib() - heap_start) / 1024;
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
// With 46 icons the document is 15,704,677 bytes, about 15 MiB, which fits the 16 MiB body limit
// given to the HTTP agent above.
BENCHMARK(BM_LargeIconsDocumentRefresh)->Arg(46)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// These forms have to be replaced together: release() steps back 16 bytes to find the header, so
// it may only get pointers that allocate() returned.
void* operator new(std::size_t n) { return heap_count::allocate(n); }
void* operator new[](std::size_t n) { return heap_count::allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    // allocate() reports failure by throwing, and an exception leaving a noexcept function would
    // end the program, so it becomes the null result this form promises.
    return heap_count::allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return heap_count::allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { heap_count::release(p); }
void operator delete[](void* p) noexcept { heap_count::release(p); }
// The size passed in is ignored because the header already holds the one requested.
void operator delete(void* p, std::size_t) noexcept { heap_count::release(p); }
void operator delete[](void* p, std::size_t) noexcept { heap_count::release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { heap_count::release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { heap_count::release(p); }

BENCHMARK_MAIN();
