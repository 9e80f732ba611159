#pragma once
// Asset generators (the asset's "H" point, optionally blinded) and Pedersen
// value commitments, in their 33-byte consensus forms.

#include <cstdint>
#include <expected>
#include <span>

#include "zkp/detail/group.h"
#include "zkp/error.h"

namespace zkp {

using ByteSpan = std::span<const std::uint8_t>;

// A curve point serialised as 0a/0b (generator) or 08/09 (commitment) plus x;
// the low prefix bit is set when y is not a square.
class Generator {
 public:
  // 33 bytes with prefix 0a or 0b and an x on the curve.
  static std::expected<Generator, Error> parse(ByteSpan bytes);
  static Generator from_point(const detail::Ge& p);
  const Bytes33& bytes() const { return bytes_; }
  const detail::Ge& point() const { return point_; }
  // False only for a default-constructed value.
  bool valid() const { return !point_.infinity; }
  bool operator==(const Generator& o) const { return bytes_ == o.bytes_; }

 private:
  Bytes33 bytes_{};
  detail::Ge point_;
};

class Commitment {
 public:
  // 33 bytes with prefix 08 or 09 and an x on the curve.
  static std::expected<Commitment, Error> parse(ByteSpan bytes);
  static Commitment from_point(const detail::Ge& p);
  const Bytes33& bytes() const { return bytes_; }
  const detail::Ge& point() const { return point_; }
  // False only for a default-constructed value.
  bool valid() const { return !point_.infinity; }
  bool operator==(const Commitment& o) const { return bytes_ == o.bytes_; }

 private:
  Bytes33 bytes_{};
  detail::Ge point_;
};

// The unblinded generator of a 32-byte asset tag (hash to curve).
std::expected<Generator, Error> generator_generate(const Bytes32& tag);
// generator_generate(tag) + abf*G; abf must be < n (zero gives the unblinded one).
std::expected<Generator, Error> generator_generate_blinded(const Bytes32& tag, const Bytes32& abf);

// The library's fixed second generator H (value commitments of explicit
// amounts in tests and the classic Pedersen form).
const Generator& generator_h();

// vbf*G + value*gen. Fails for vbf >= n and for the point at infinity.
std::expected<Commitment, Error> pedersen_commit(std::uint64_t value, const Bytes32& vbf,
                                                 const Generator& gen);

// Sum of the first `npositive` blinding factors minus the rest, mod n.
std::expected<Bytes32, Error> pedersen_blind_sum(std::span<const Bytes32> blinds,
                                                 std::size_t npositive);

// The value blinding factor of the last of `values.size()` entries that makes
// the commitments balance: entries [0, n_inputs) are inputs, the rest
// outputs; `vbfs` holds every entry's vbf but the last. Fails when any
// factor is >= n or the sizes do not fit.
std::expected<Bytes32, Error> pedersen_final_vbf(std::span<const std::uint64_t> values,
                                                 std::span<const Bytes32> abfs,
                                                 std::span<const Bytes32> vbfs,
                                                 std::size_t n_inputs);

// True when the sum of `positive` equals the sum of `negative`.
bool pedersen_verify_tally(std::span<const Commitment> positive,
                           std::span<const Commitment> negative);

}  // namespace zkp
