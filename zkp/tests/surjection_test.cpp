#include "zkp/surjection.h"

#include <gtest/gtest.h>

#include "zkp/tests/vectors.h"

namespace {

using namespace zkp;
using namespace zkp::testing;

std::vector<Generator> generators(const nlohmann::json& list) {
  std::vector<Generator> out;
  for (const auto& g : list) {
    auto parsed = Generator::parse(hex(g));
    EXPECT_TRUE(parsed);
    if (parsed) out.push_back(*parsed);
  }
  return out;
}

TEST(Surjection, VectorsAreByteExact) {
  for (const auto& c : load_vectors("surjectionproof.json")) {
    if (c.value("negative", false)) continue;
    SCOPED_TRACE(c["comment"].get<std::string>());
    std::vector<Bytes32> tags;
    for (const auto& t : c["input_tags"]) tags.push_back(b32(t));
    auto init = surjectionproof_initialize(tags, c["n_inputs_to_use"].get<std::size_t>(), b32(c["output_tag"]),
                                           c["max_iterations"].get<std::size_t>(), b32(c["seed"]));
    const std::size_t expected_ret = c["initialize_ret"].get<std::size_t>();
    ASSERT_EQ(init.has_value(), expected_ret != 0);
    if (!init) {
      EXPECT_EQ(init.error(), Error::not_found);
      continue;
    }
    EXPECT_EQ(init->iterations, expected_ret);
    EXPECT_EQ(init->input_index, c["input_index"].get<std::size_t>());
    auto inputs = generators(c["input_generators"]);
    auto output = Generator::parse(hex(c["output_generator"]));
    ASSERT_TRUE(output);
    SurjectionProof proof = init->proof;
    auto gen = surjectionproof_generate(proof, inputs, *output, init->input_index,
                                        b32(c["input_abfs"][init->input_index]), b32(c["output_abf"]));
    ASSERT_EQ(gen.has_value(), c["generate_ok"].get<bool>());
    if (!gen) continue;
    EXPECT_EQ(elements::hex_encode(proof.used_inputs), c["used_inputs_bitmap"]);
    auto bytes = proof.serialize();
    EXPECT_EQ(elements::hex_encode(bytes), c["proof"]);
    EXPECT_EQ(surjectionproof_verify(proof, inputs, *output), c["verify_ok"].get<bool>());
    auto reparsed = SurjectionProof::parse(hex(c["proof"]));
    ASSERT_TRUE(reparsed);
    EXPECT_TRUE(surjectionproof_verify(*reparsed, inputs, *output));
    EXPECT_EQ(reparsed->serialize(), bytes);
  }
}

TEST(Surjection, NegativeVectorsFail) {
  for (const auto& c : load_vectors("surjectionproof.json")) {
    if (!c.value("negative", false)) continue;
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto inputs = generators(c["input_generators"]);
    auto output = Generator::parse(hex(c["output_generator"]));
    ASSERT_TRUE(output);
    auto proof = SurjectionProof::parse(hex(c["proof"]));
    EXPECT_EQ(proof.has_value(), c["parse_ok"].get<bool>());
    if (proof) {
      EXPECT_FALSE(surjectionproof_verify(*proof, inputs, *output));
    }
  }
}

TEST(Surjection, RejectsMisuse) {
  Bytes32 tag{};
  tag[0] = 1;
  Bytes32 other{};
  other[0] = 2;
  Bytes32 seed{};
  const std::vector<Bytes32> tags{other, tag, other};
  // No inputs, none to use, more to use than there are.
  EXPECT_FALSE(surjectionproof_initialize({}, 0, tag, 10, seed));
  EXPECT_FALSE(surjectionproof_initialize(tags, 0, tag, 10, seed));
  EXPECT_FALSE(surjectionproof_initialize(tags, 4, tag, 10, seed));
  std::vector<Bytes32> too_many(kSurjectionMaxInputs + 1, tag);
  EXPECT_FALSE(surjectionproof_initialize(too_many, 3, tag, 10, seed));

  // Signing for an input the proof does not use would give a proof that
  // cannot verify: it is refused.
  auto init = surjectionproof_initialize(tags, 1, tag, 100, seed);
  ASSERT_TRUE(init);
  EXPECT_EQ(init->input_index, 1u);
  Bytes32 abf_in{}, abf_out{};
  abf_in[31] = 5;
  abf_out[31] = 9;
  std::vector<Generator> inputs;
  for (const auto& t : tags) inputs.push_back(*generator_generate_blinded(t, abf_in));
  auto output = *generator_generate_blinded(tag, abf_out);
  SurjectionProof p = init->proof;
  EXPECT_FALSE(surjectionproof_generate(p, inputs, output, 0, abf_in, abf_out));
  EXPECT_FALSE(surjectionproof_generate(p, std::span(inputs).first(2), output, 1, abf_in, abf_out));
  ASSERT_TRUE(surjectionproof_generate(p, inputs, output, 1, abf_in, abf_out));
  EXPECT_TRUE(surjectionproof_verify(p, inputs, output));
  EXPECT_FALSE(surjectionproof_verify(p, std::span(inputs).first(2), output));
}

}  // namespace
