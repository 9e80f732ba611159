// Confidential-transaction primitives: generators, commitments, 52-bit range
// proofs and surjection proofs. Each line's label is the target from the
// table in zkp/README.md, printed beside today's time.

#include <benchmark/benchmark.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "zkp/detail/field64.h"
#include "zkp/ecdh.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace {

using namespace zkp;

// The targets of zkp/README.md's table, by benchmark name.
struct Target {
  // Must equal the string a benchmark passes to label_target(), with the argument after a slash
  // where there is one: BM_SurjectionMake/3, as with_arg() builds it, and not BM_SurjectionMake.
  const char* name;
  const char* text;
};
constexpr Target kTargets[] = {
    {"BM_GeneratorBlinded", "target 65 us (earlier code, at parity with the reference)"},
    {"BM_PedersenCommit", "target 56 us (earlier code, at parity with the reference)"},
    {"BM_RangeproofSign52", "target 5.7 ms (earlier code, at parity with the reference)"},
    {"BM_RangeproofSign52Digits/0", "same as digits 1 (the amount is secret)"},
    {"BM_RangeproofSign52Digits/1", "same as digits 0 (the amount is secret)"},
    {"BM_RangeproofVerify52", "target 4.9 ms (earlier code, at parity with the reference)"},
    {"BM_RangeproofRewind52", "target 5.1 ms (earlier code, at parity with the reference)"},
    {"BM_SurjectionMake/3", "target 83 us (reference library)"},
    {"BM_SurjectionMake/10", "target 304 us (reference library)"},
    {"BM_SurjectionVerify/3", "target 93 us (reference library)"},
    {"BM_SurjectionVerify/10", "target 321 us (reference library)"},
    {"BM_Ecdh", "target: the reference library, which ran at 0.68-0.86x BM_EcdhPackagedLibsecp256k1"},
    {"BM_EcdhPackagedLibsecp256k1", "the packaged libsecp256k1, side by side"},
};

// A name without an entry in the table leaves the benchmark unlabelled and raises no error, so a
// benchmark's string and its entry must change together.
void label_target(benchmark::State& state, const std::string& name) {
  for (const Target& t : kTargets) {
    if (name == t.name) state.SetLabel(t.text);
  }
}

std::string with_arg(const char* name, benchmark::State& state) {
  return std::string(name) + "/" + std::to_string(state.range(0));
}

// Repeatable test bytes: byte i is seed * 31 + i * 7 + 1 modulo 256, so every run works on the
// same inputs. filled(1) begins 32, 39, 46; filled(5) would begin with 156, which the mask turns
// into 28. Bytes 1 and 2 differ by 7 modulo 256, so the result is never zero.
Bytes32 filled(std::uint8_t seed) {
  Bytes32 b;
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + 1);
  b[0] &= 0x7f;  // below the group order
  return b;
}

void BM_GeneratorBlinded(benchmark::State& state) {
  label_target(state, "BM_GeneratorBlinded");
  const Bytes32 tag = filled(1), abf = filled(2);
  for (auto _ : state) benchmark::DoNotOptimize(generator_generate_blinded(tag, abf));
}
BENCHMARK(BM_GeneratorBlinded);

void BM_PedersenCommit(benchmark::State& state) {
  label_target(state, "BM_PedersenCommit");
  const Generator gen = *generator_generate_blinded(filled(1), filled(2));
  const Bytes32 vbf = filled(3);
  for (auto _ : state) benchmark::DoNotOptimize(pedersen_commit(123456789, vbf, gen));
}
BENCHMARK(BM_PedersenCommit);

// The receiver's side of a confidential output's nonce: blinding private key
// times the output's 33-byte nonce commitment.
struct EcdhFixture {
  Bytes32 key = filled(5);
  std::array<std::uint8_t, 33> point{};
  EcdhFixture() {
    const Generator g = *generator_generate_blinded(filled(6), filled(7));
    point = g.bytes();
    // A compressed public key starts with 0x02 or 0x03, which a serialized generator does not.
    // Only that byte changes: the 32 bytes of x belong to a point on the curve, so either prefix
    // is valid, and 0x03 selects the odd y.
    point[0] = 0x03;  // the same x as a curve point
  }
};

void BM_Ecdh(benchmark::State& state) {
  label_target(state, "BM_Ecdh");
  EcdhFixture f;
  for (auto _ : state) benchmark::DoNotOptimize(ecdh(f.key, f.point));
}
BENCHMARK(BM_Ecdh)->Unit(benchmark::kMicrosecond);

void BM_EcdhPackagedLibsecp256k1(benchmark::State& state) {
  label_target(state, "BM_EcdhPackagedLibsecp256k1");
  EcdhFixture f;
  secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  unsigned char out[32];
  for (auto _ : state) {
    secp256k1_pubkey pk;
    // Parsing is timed because ecdh() is also handed the 33 serialized bytes; without it the
    // packaged side would skip recovering y from x. The null hash function selects the library's
    // default, SHA-256 of the compressed shared point.
    benchmark::DoNotOptimize(secp256k1_ec_pubkey_parse(ctx, &pk, f.point.data(), f.point.size()));
    benchmark::DoNotOptimize(secp256k1_ecdh(ctx, out, &pk, f.key.data(), nullptr, nullptr));
  }
  secp256k1_context_destroy(ctx);
}
BENCHMARK(BM_EcdhPackagedLibsecp256k1)->Unit(benchmark::kMicrosecond);

// ECDH against the packaged libsecp256k1 in one benchmark: each iteration
// times a batch of each in turn on this thread's CPU clock, so both meet the
// same load and a preemption costs neither. `of_packaged` is the ratio of the
// fastest batches (the least disturbed), `of_packaged_median` that of the
// medians; the reference library's ratio was 0.68-0.86.
void BM_EcdhOfPackaged(benchmark::State& state) {
  state.SetLabel("target: at most the reference's ratio, 0.68-0.86");
  EcdhFixture f;
  secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  unsigned char out[32];
  constexpr int kBatch = 200;
  const auto cpu_now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
  };
  std::vector<double> ours, theirs;
  for (auto _ : state) {
    const double t0 = cpu_now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(ecdh(f.key, f.point));
    const double t1 = cpu_now();
    for (int i = 0; i < kBatch; ++i) {
      secp256k1_pubkey pk;
      benchmark::DoNotOptimize(secp256k1_ec_pubkey_parse(ctx, &pk, f.point.data(), f.point.size()));
      benchmark::DoNotOptimize(secp256k1_ecdh(ctx, out, &pk, f.key.data(), nullptr, nullptr));
    }
    const double t2 = cpu_now();
    ours.push_back((t1 - t0) / kBatch);
    theirs.push_back((t2 - t1) / kBatch);
    // The reported time is one ECDH of ours, neither the whole batch nor the packaged side, so it
    // can be set beside the time of BM_Ecdh.
    state.SetIterationTime(ours.back());
  }
  secp256k1_context_destroy(ctx);
  // Takes its vector by value, since sorting must not reorder the caller's. It needs at least one
  // sample; of 100 it picks the one at index 50, the upper of the two in the middle.
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double best_ours = *std::min_element(ours.begin(), ours.end());
  const double best_theirs = *std::min_element(theirs.begin(), theirs.end());
  state.counters["ours_us"] = 1e6 * best_ours;
  state.counters["packaged_us"] = 1e6 * best_theirs;
  state.counters["of_packaged"] = best_ours / best_theirs;
  state.counters["of_packaged_median"] = median(ours) / median(theirs);
}
// The manual time covers one call while an iteration makes 400, so a count chosen from the
// reported time would run far longer than intended; fixing it at 100 prevents that and gives the
// vectors their samples.
BENCHMARK(BM_EcdhOfPackaged)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(100);

// The members initialize in the order they are declared: commit reads gen, vbf and value, so it
// must stay below them. It does not follow later changes to value, so whoever changes that must
// compute commit anew, as the digits benchmark does.
struct ProofFixture {
  Generator gen = *generator_generate_blinded(filled(1), filled(2));
  Bytes32 vbf = filled(3);
  Bytes32 nonce = filled(4);
  std::uint64_t value = 100000000;
  Commitment commit = *pedersen_commit(value, vbf, gen);
  std::vector<std::uint8_t> message = std::vector<std::uint8_t>(64, 0x42);
  std::vector<std::uint8_t> script = std::vector<std::uint8_t>(22, 0x14);
  std::vector<std::uint8_t> sign() const {
    return *rangeproof_sign(1, commit, vbf, nonce, 0, 52, value, message, script, gen);
  }
};

void BM_RangeproofSign52(benchmark::State& state) {
  label_target(state, "BM_RangeproofSign52");
  ProofFixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.sign());
}
BENCHMARK(BM_RangeproofSign52)->Unit(benchmark::kMillisecond);

// Signing an amount whose 26 base-4 digits are all 0 against one whose
// digits are all 1: the times must agree within the noise.
void BM_RangeproofSign52Digits(benchmark::State& state) {
  label_target(state, with_arg("BM_RangeproofSign52Digits", state));
  ProofFixture f;
  // 0x5555555555555 has 13 hex digits, 52 bits; each 5 is binary 0101, two base-4 digits of 1,
  // which makes 26 of them.
  f.value = state.range(0) == 0 ? 0 : 0x5555555555555ULL;
  f.commit = *pedersen_commit(f.value, f.vbf, f.gen);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        rangeproof_sign(0, f.commit, f.vbf, f.nonce, 0, 52, f.value, f.message, f.script, f.gen));
  }
}
BENCHMARK(BM_RangeproofSign52Digits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RangeproofVerify52(benchmark::State& state) {
  label_target(state, "BM_RangeproofVerify52");
  ProofFixture f;
  auto proof = f.sign();
  for (auto _ : state) benchmark::DoNotOptimize(rangeproof_verify(proof, f.commit, f.script, f.gen));
}
BENCHMARK(BM_RangeproofVerify52)->Unit(benchmark::kMillisecond);

void BM_RangeproofRewind52(benchmark::State& state) {
  label_target(state, "BM_RangeproofRewind52");
  ProofFixture f;
  // The nonce given to the rewind must be the one used here for signing, since rewinding recovers
  // what the signer hid with it.
  auto proof = f.sign();
  for (auto _ : state)
    benchmark::DoNotOptimize(rangeproof_rewind(proof, f.commit, f.nonce, f.script, f.gen));
}
BENCHMARK(BM_RangeproofRewind52)->Unit(benchmark::kMillisecond);

struct SurjectionFixture {
  std::vector<Bytes32> tags, abfs;
  std::vector<Generator> gens;
  Bytes32 out_abf = filled(200);
  Generator out_gen;
  SurjectionInit init;
  explicit SurjectionFixture(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      // Tag seeds start at 10, blinding seeds at 100, and the output's is 200, so for up to 90
      // inputs no two coincide and all tags differ.
      tags.push_back(filled(static_cast<std::uint8_t>(10 + i)));
      abfs.push_back(filled(static_cast<std::uint8_t>(100 + i)));
      gens.push_back(*generator_generate_blinded(tags.back(), abfs.back()));
    }
    // The output carries the asset of input 0 under a blinding factor of its own, so there is a
    // match to prove; make() then uses input_index to pick the blinding factor of the matching
    // input.
    out_gen = *generator_generate_blinded(tags[0], out_abf);
    init = *surjectionproof_initialize(tags, n, tags[0], 100, filled(9));
  }
  SurjectionProof make() const {
    // Works on a copy, since generation fills the proof in place: init stays as initialized and
    // each call starts from the same state. The initialization is therefore outside the time of
    // BM_SurjectionMake, the copy inside it.
    SurjectionProof p = init.proof;
    (void)surjectionproof_generate(p, gens, out_gen, init.input_index, abfs[init.input_index], out_abf);
    return p;
  }
};

void BM_SurjectionMake(benchmark::State& state) {
  label_target(state, with_arg("BM_SurjectionMake", state));
  SurjectionFixture f(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(f.make());
}
BENCHMARK(BM_SurjectionMake)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_SurjectionVerify(benchmark::State& state) {
  label_target(state, with_arg("BM_SurjectionVerify", state));
  SurjectionFixture f(static_cast<std::size_t>(state.range(0)));
  auto p = f.make();
  for (auto _ : state) benchmark::DoNotOptimize(surjectionproof_verify(p, f.gens, f.out_gen));
}
BENCHMARK(BM_SurjectionVerify)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// Which field form the variable-time multiplication ran on: the surjection
// proofs and the range-proof verifier depend on it.
const char* field_form() {
#ifdef ZKP_HAVE_FE64
  // The 64-bit form needs both conditions: compiled in through ZKP_HAVE_FE64 and reported
  // available when the program runs. Otherwise the answer is the 52-bit form.
  if (zkp::detail::f64_available()) return "four 64-bit limbs (MULX/ADCX/ADOX)";
#endif
  return "five 52-bit limbs";
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Must come before the run, as the context is printed at the head of the report.
  // BENCHMARK_MAIN() has no place for this call, hence the written-out main().
  benchmark::AddCustomContext("a*P + b*G field form", field_form());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
