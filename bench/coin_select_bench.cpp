// Coin selection over many UTXOs: the bounded branch and bound alone, and
// the whole selection of a send (an asset payment plus the L-BTC fee, and
// an L-BTC payment).

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "brevisto_common/coin_select.h"
#include "brevisto_common/utxo_select.h"

namespace {

using namespace brevisto_common;
using utxo_select::Utxo;
using utxo_select::WalletType;

// Times coin selection on generated amounts, from two functions that take plain values up to the
// choice of UTXOs for a whole payment. The amounts come from a generator seeded with the list's
// length, so runs of one size get the same input. Each benchmark builds that input before its
// timed loop, repeats one call on unchanged data and hands the result to DoNotOptimize, which
// keeps the call from being optimised away.
elements::Hash256 id(std::uint8_t b) {
  elements::Hash256 h{};
  h.fill(b);
  return h;
}

std::vector<std::uint64_t> values(std::size_t n) {
  std::mt19937_64 rng(n);
  std::vector<std::uint64_t> out(n);
  // The remainder is at most 9'999'999, so amounts run from 1'000 to 10'000'999 and none is zero.
  for (auto& v : out) v = 1'000 + rng() % 10'000'000;
  return out;
}

// A target that only the sum of many values reaches.
void BM_CoinSelectBnb(benchmark::State& state) {
  const auto v = values(static_cast<std::size_t>(state.range(0)));
  const std::uint64_t target = v[0] + v[1] + v[2] + v[v.size() / 2] + 1;
  for (auto _ : state) benchmark::DoNotOptimize(coin_select::coin_select_bnb(target, 266, 0, v));
}
BENCHMARK(BM_CoinSelectBnb)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_CoinSelectValues(benchmark::State& state) {
  const auto v = values(static_cast<std::size_t>(state.range(0)));
  const std::uint64_t target = v[0] + v[5] + 17;
  for (auto _ : state) benchmark::DoNotOptimize(coin_select::coin_select_values(target, v));
}
BENCHMARK(BM_CoinSelectValues)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

utxo_select::Args send_args(std::size_t n, bool asset_payment) {
  const auto v = values(n);
  utxo_select::Args args;
  args.policy_asset = id(0x50);
  for (std::size_t i = 0; i < n; ++i) {
    // In an asset payment the odd positions hold the asset sent and the even ones the policy
    // asset: 500 of each at 1'000 UTXOs.
    const auto asset = asset_payment && i % 2 ? id(0x20) : id(0x50);
    const auto wallet = i % 3 ? WalletType::Native : WalletType::Nested;
    // The filled hash repeats after 256 entries (0 and 256 both give 0), so the full index beside
    // it keeps the pairs distinct.
    args.utxos.push_back({wallet, asset, v[i], id(static_cast<std::uint8_t>(i)), static_cast<std::uint32_t>(i)});
  }
  elements::Address to;
  to.kind = elements::AddressKind::Segwit;
  to.payload.assign(20, 0x33);
  // Positions 1, 3 and 7 are odd, so these amounts belong to the asset being sent in either mode.
  args.recipients.push_back({utxo_select::RecipientAddress::known(to), asset_payment ? id(0x20) : id(0x50),
                             v[1] + v[3] + v[7] + 12'345});
  return args;
}

void BM_SelectUtxos(benchmark::State& state) {
  const auto args = send_args(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(utxo_select::select_utxos(args));
}
BENCHMARK(BM_SelectUtxos)
    ->ArgsProduct({{1'000, 10'000}, {0, 1}})
    ->ArgNames({"utxos", "asset"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
