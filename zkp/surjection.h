#pragma once
// Asset surjection proofs: the output's asset generator is a blinding of one
// of the chosen inputs' generators, without telling which.

#include <cstdint>
#include <expected>
#include <vector>

#include "zkp/generator.h"

namespace zkp {

inline constexpr std::size_t kSurjectionMaxInputs = 256;

struct SurjectionProof {
  std::size_t n_inputs = 0;
  std::vector<std::uint8_t> used_inputs;  // bitmap, ceil(n_inputs / 8) bytes, bit i%8 of byte i/8
  std::vector<std::uint8_t> data;         // e0 followed by one s per used input

  std::size_t n_used() const;
  std::vector<std::uint8_t> serialize() const;
  static std::expected<SurjectionProof, Error> parse(ByteSpan bytes);
};

struct SurjectionInit {
  SurjectionProof proof;      // inputs chosen, not yet signed
  std::size_t input_index = 0;  // the chosen input whose tag equals the output tag
  std::size_t iterations = 0;
};

// Chooses `n_to_use` of the inputs at random from `seed`, retrying up to
// `max_iterations` times until one chosen input has the output's tag.
std::expected<SurjectionInit, Error> surjectionproof_initialize(std::span<const Bytes32> input_tags,
                                                                std::size_t n_to_use,
                                                                const Bytes32& output_tag,
                                                                std::size_t max_iterations,
                                                                const Bytes32& seed);

// Signs an initialised proof. input_index is an input among the used ones
// whose generator is blinded from the same tag as the output's; the key is
// output_abf - input_abf.
std::expected<void, Error> surjectionproof_generate(SurjectionProof& proof,
                                                    std::span<const Generator> input_generators,
                                                    const Generator& output_generator,
                                                    std::size_t input_index,
                                                    const Bytes32& input_abf,
                                                    const Bytes32& output_abf);

bool surjectionproof_verify(const SurjectionProof& proof,
                            std::span<const Generator> input_generators,
                            const Generator& output_generator);

}  // namespace zkp
