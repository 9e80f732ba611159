// The asset registry against its built-in liquid data (thousands of records):
// whole-document reads, lookups by id (built-in index, local store, a
// wallet's cache), and the memory a decoded document takes.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "kivro_registry/builtin.h"
#include "kivro_registry/registry.h"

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
  long pages_total = 0, pages_resident = 0;
  statm >> pages_total >> pages_resident;
  return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes in use on the heap.
double heap_kib() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

const reg::Registry& registry() {
  static const reg::Registry r = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("registry_bench_" + std::to_string(::getpid()));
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
    const double after = heap_kib();
    benchmark::DoNotOptimize(assets);
    state.counters["decoded_heap_KiB"] = after - before;
  }
  state.counters["text_KiB"] =
      static_cast<double>(reg::builtin_assets_text(reg::ElementsNetwork::Liquid).size()) / 1024.0;
  state.counters["peak_rss_KiB"] = static_cast<double>(resident_kib());
}
BENCHMARK(BM_DecodedDocumentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
