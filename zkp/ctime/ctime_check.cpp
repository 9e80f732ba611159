// Runs the range-proof signer and the Pedersen commitment with the secret
// amount and blinding factor marked undefined for valgrind's memcheck, the
// surjection-proof generator with the asset blinding factors undefined, and
// ECDH with the private key undefined. Any
// branch or memory index on them (or on anything computed from them that the
// code has not declared public) is reported as a use of uninitialised data,
// and the run fails. Registered in CTest as zkp_constant_time, under
// `valgrind --error-exitcode=1`.

#include <valgrind/memcheck.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "zkp/ecdh.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace {

using namespace zkp;

Bytes32 filled(std::uint8_t seed) {
  Bytes32 b;
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + 1);
  b[0] &= 0x7f;  // below the group order
  return b;
}

template <typename T>
void secret(T& v) {
  VALGRIND_MAKE_MEM_UNDEFINED(&v, sizeof v);
}

template <typename T>
void public_(T& v) {
  VALGRIND_MAKE_MEM_DEFINED(&v, sizeof v);
}

int failures = 0;

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "ctime_check: %s failed\n", what);
    ++failures;
  }
}

struct Case {
  const char* name;
  std::uint64_t value;
  std::uint64_t min_value;
};

void sign_case(const Case& c, const Generator& gen) {
  const Bytes32 vbf = filled(3);
  const Bytes32 nonce = filled(4);
  const std::vector<std::uint8_t> message(64, 0x42), script(22, 0x14);
  const Commitment commit = *pedersen_commit(c.value, vbf, gen);

  std::uint64_t value = c.value;
  Bytes32 blind = vbf;
  secret(value);
  secret(blind);
  auto proof = rangeproof_sign(c.min_value, commit, blind, nonce, 0, 52, value, message, script, gen);
  public_(proof);
  check(proof.has_value(), c.name);
  if (!proof) return;
  // The bytes of a proof are public.
  std::uint8_t* bytes = proof->data();
  VALGRIND_MAKE_MEM_DEFINED(bytes, proof->size());
  auto range = rangeproof_verify(*proof, commit, script, gen);
  check(range.has_value() && range->min_value <= c.value && c.value <= range->max_value, c.name);
}

void commit_case(std::uint64_t v, std::uint8_t seed, const Generator& gen) {
  const Bytes32 vbf_public = filled(seed);
  const Commitment expected = *pedersen_commit(v, vbf_public, gen);
  std::uint64_t value = v;
  Bytes32 vbf = vbf_public;
  secret(value);
  secret(vbf);
  auto c = pedersen_commit(value, vbf, gen);
  public_(c);
  check(c.has_value() && c->bytes() == expected.bytes(), "pedersen_commit");
}

void surjection_case(std::size_t n) {
  std::vector<Bytes32> tags, abfs;
  std::vector<Generator> gens;
  for (std::size_t i = 0; i < n; ++i) {
    tags.push_back(filled(static_cast<std::uint8_t>(10 + i)));
    abfs.push_back(filled(static_cast<std::uint8_t>(100 + i)));
    gens.push_back(*generator_generate_blinded(tags.back(), abfs.back()));
  }
  const Bytes32 out_abf_public = filled(200);
  const Generator out_gen = *generator_generate_blinded(tags[1], out_abf_public);
  const SurjectionInit init = *surjectionproof_initialize(tags, n, tags[1], 100, filled(9));
  Bytes32 in_abf = abfs[init.input_index], out_abf = out_abf_public;
  secret(in_abf);
  secret(out_abf);
  SurjectionProof proof = init.proof;
  auto made = surjectionproof_generate(proof, gens, out_gen, init.input_index, in_abf, out_abf);
  public_(made);
  VALGRIND_MAKE_MEM_DEFINED(proof.data.data(), proof.data.size());
  check(made.has_value() && surjectionproof_verify(proof, gens, out_gen), "surjectionproof_generate");
}

void ecdh_case(std::uint8_t seed, const Generator& gen) {
  const Bytes33 point = gen.bytes();  // any public point will do: a generator's x is on the curve
  std::uint8_t pub[33];
  pub[0] = 0x02;
  std::copy(point.begin() + 1, point.end(), pub + 1);
  const Bytes32 key_public = filled(seed);
  const auto expected = ecdh(key_public, ByteSpan(pub, 33));
  Bytes32 key = key_public;
  secret(key);
  auto r = ecdh(key, ByteSpan(pub, 33));
  public_(r);
  check(expected.has_value() && r.has_value() && r->shared_point == expected->shared_point, "ecdh");
}

}  // namespace

int main() {
  if (!RUNNING_ON_VALGRIND) {
    std::fprintf(stderr, "ctime_check: run this under valgrind --tool=memcheck\n");
    return 2;
  }
  const Generator gen = *generator_generate_blinded(filled(1), filled(2));
  // Every base-4 digit 0, every digit 1, every digit 3, and a mixed amount.
  const Case cases[] = {
      {"sign, digits all 0", 0, 0},
      {"sign, digits all 1", 0x5555555555555ULL, 0},
      {"sign, digits all 3", 0xFFFFFFFFFFFFFULL, 0},
      {"sign, mixed digits, minimum 1", 100000000, 1},
  };
  for (const Case& c : cases) sign_case(c, gen);
  commit_case(0, 5, gen);
  commit_case(123456789, 6, gen);
  surjection_case(3);
  ecdh_case(7, gen);
  const unsigned errors = VALGRIND_COUNT_ERRORS;
  if (errors != 0) std::fprintf(stderr, "ctime_check: memcheck reported %u errors\n", errors);
  return (failures == 0 && errors == 0) ? 0 : 1;
}
