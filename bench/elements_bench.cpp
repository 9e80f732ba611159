// Elements primitives on real data: the largest fixture transaction, its
// segwit signature hashes, BIP32 derivation and a PSET from the regtest flow.

#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "elements/bip32.h"
#include "elements/bip39.h"
#include "elements/encoding.h"
#include "elements/pset.h"
#include "elements/sighash.h"
#include "elements/transaction.h"

namespace {

// Times transaction parsing, signature hashing, key derivation and PSET parsing, mostly on
// fixtures from the test data folder. Files are read and their JSON parsed before a timed loop
// starts, so that work stays out of the figures. The two transaction benchmarks share one static
// copy of the largest transaction, found on first use. A file that cannot be opened leaves the
// text empty, and the JSON parser then throws.
nlohmann::json load(const std::string& rel) {
  std::ifstream in(std::string(BREVISTO_TEST_DATA_DIR) + "/" + rel);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

const elements::Bytes& largest_tx() {
  static const elements::Bytes bytes = [] {
    elements::Bytes best;
    for (const auto& c : load("vectors/elements_tx.json")) {
      auto b = elements::hex_decode(c["tx"].get<std::string>());
      // Text that does not decode as hex is passed over, and among equal sizes the first one
      // stays.
      if (b && b->size() > best.size()) best = *b;
    }
    return best;
  }();
  return bytes;
}

void BM_TxParseSerialize(benchmark::State& state) {
  const auto& bytes = largest_tx();
  for (auto _ : state) {
    auto tx = elements::Transaction::parse(bytes);
    benchmark::DoNotOptimize(tx->serialize());
  }
  // The input's size is counted once per iteration, although each iteration both reads and writes
  // the transaction.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_TxParseSerialize);

void BM_SegwitSighashAllInputs(benchmark::State& state) {
  const auto tx = *elements::Transaction::parse(largest_tx());
  const elements::Bytes script_code(25, 0x76);
  const auto value = elements::ConfidentialValue::from_amount(100000);
  for (auto _ : state) {
    // Built anew in each iteration, so the hasher's construction is timed together with one pass
    // over all inputs.
    elements::SegwitV0Sighasher hasher(tx);
    for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
      benchmark::DoNotOptimize(hasher.sighash(i, script_code, value, 1));
    }
  }
  state.counters["inputs"] = static_cast<double>(tx.inputs.size());
}
BENCHMARK(BM_SegwitSighashAllInputs);

void BM_Bip32DeriveAccountAndAddress(benchmark::State& state) {
  const elements::Bytes seed(64, 0x5a);
  const auto master = *elements::ExtendedKey::from_seed(seed);
  const auto path = *elements::parse_path("m/84'/1776'/0'/0/0");
  // Each iteration walks all five levels from the master key, three of them hardened; making the
  // master from the seed is not timed.
  for (auto _ : state) benchmark::DoNotOptimize(master.derive_path(path));
}
BENCHMARK(BM_Bip32DeriveAccountAndAddress);

void BM_PsetParse(benchmark::State& state) {
  const auto flows = load("chain/pset_flow.json");
  const std::string text = flows["flows"][0]["steps"].back()["psbt"].get<std::string>();
  for (auto _ : state) benchmark::DoNotOptimize(elements::Pset::from_base64(text));
  // The rate refers to the length of the Base64 text, not to the bytes it decodes to.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PsetParse);

}  // namespace

BENCHMARK_MAIN();
