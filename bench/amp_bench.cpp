// The AMP account's address list: the largest reply the connection's bounds
// allow (every pointer up to AmpListBounds::previous_addresses - 1, two
// public key steps, the scripts and a SLIP-77 blinding key each), which the
// connection derives off its strand; and the same list once the account's
// cache keeps it, with one new pointer, as every later list of the account.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "brevisto_amp/connection.h"
#include "brevisto_amp/keys.h"
#include "elements/bip32.h"

namespace {

namespace amp = brevisto_amp;

amp::AccountKeys bench_account_keys() {
  const std::vector<std::uint8_t> user_seed(32, 7), service_seed(32, 9);
  elements::MasterBlindingKey blinding{};
  blinding.fill(5);
  return amp::AccountKeys{elements::ExtendedKey::from_seed(user_seed)->neuter(),
                          elements::ExtendedKey::from_seed(service_seed)->neuter(), blinding, amp::AmpNetwork::Liquid};
}

void BM_PreviousAddresses(benchmark::State& state) {
  const auto keys = bench_account_keys();
  const auto top = static_cast<std::uint32_t>(state.range(0)) - 1;
  std::vector<amp::models::PreviousAddress> list(1);
  list[0].branch = 1;
  list[0].pointer = top;
  list[0].script = amp::derive_account_address(keys, top)->witness_script;
  for (auto _ : state) {
    auto addresses = amp::derive_previous_addresses(keys, 1, list);
    if (!addresses || addresses->size() != top + 1u) state.SkipWithError("derivation failed");
    benchmark::DoNotOptimize(addresses);
  }
  state.counters["addresses"] = static_cast<double>(top + 1u);
  // Seconds per address.
  state.counters["per_address"] = benchmark::Counter(
      static_cast<double>(top + 1u), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PreviousAddresses)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviousAddresses)
    ->Arg(static_cast<std::int64_t>(amp::AmpListBounds{}.previous_addresses))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A list of the largest size whose pointers the cache keeps but the newest.
void BM_PreviousAddressesKept(benchmark::State& state) {
  const auto keys = bench_account_keys();
  const auto top = static_cast<std::uint32_t>(state.range(0)) - 1;
  std::vector<amp::models::PreviousAddress> earlier(1), list(1);
  earlier[0].branch = list[0].branch = 1;
  earlier[0].pointer = top - 1;
  earlier[0].script = amp::derive_account_address(keys, top - 1)->witness_script;
  list[0].pointer = top;
  list[0].script = amp::derive_account_address(keys, top)->witness_script;
  for (auto _ : state) {
    state.PauseTiming();
    amp::AmpAddressCache cache;
    if (!cache.addresses(keys, 1, earlier)) state.SkipWithError("derivation failed");
    state.ResumeTiming();
    auto addresses = cache.addresses(keys, 1, list);
    if (!addresses || addresses->size() != top + 1u) state.SkipWithError("derivation failed");
    benchmark::DoNotOptimize(addresses);
  }
  state.counters["addresses"] = static_cast<double>(top + 1u);
}
BENCHMARK(BM_PreviousAddressesKept)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviousAddressesKept)
    ->Arg(static_cast<std::int64_t>(amp::AmpListBounds{}.previous_addresses))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
