#include "zkp/surjection.h"

#include <cstring>

#include "zkp/detail/borromean.h"
#include "zkp/detail/ctime.h"
#include "zkp/detail/hash.h"

namespace zkp {
namespace {

using namespace detail;

std::size_t bitmap_len(std::size_t n) { return (n + 7) / 8; }

bool bit(const std::vector<std::uint8_t>& bm, std::size_t i) { return (bm[i / 8] >> (i % 8)) & 1; }

std::size_t popcount(const std::vector<std::uint8_t>& bm) {
  std::size_t r = 0;
  for (std::uint8_t b : bm) r += static_cast<std::size_t>(__builtin_popcount(b));
  return r;
}

class SelectionRng {
 public:
  explicit SelectionRng(const Bytes32& seed) : state_(seed) {}
  std::size_t next(std::size_t rand_max) {
    const std::size_t width = rand_max > 256 ? 2 : 1;
    const std::size_t range = rand_max > 256 ? 0xffff : 0xff;
    const std::size_t limit = ((range + 1) / rand_max) * rand_max;
    for (;;) {
      if (pos_ + width >= 32) {
        sha256(state_.data(), state_.data(), 32);
        pos_ = 0;
      }
      std::size_t v = state_[pos_];
      if (width > 1) v = (v << 8) + state_[pos_ + 1];
      pos_ += width;
      if (v < limit) return v % rand_max;
    }
  }

 private:
  Bytes32 state_;
  std::size_t pos_ = 0;
};

// SHA256 over every input generator and then the output one, each in
// 02/03 public-key form.
void surjection_message(std::uint8_t* m32, std::span<const Generator> inputs, const Generator& output) {
  Sha256 h;
  std::uint8_t ser[33];
  for (const Generator& g : inputs) {
    ge_serialize_compressed(ser, g.point());
    h.write(ser, 33);
  }
  ge_serialize_compressed(ser, output.point());
  h.write(ser, 33);
  h.finalize(m32);
}

// P_j = out - in_j over the used inputs, in index order.
bool ring_keys(std::vector<Gej>& keys, const SurjectionProof& proof, std::span<const Generator> inputs,
               const Generator& output) {
  keys.clear();
  for (std::size_t i = 0; i < proof.n_inputs; ++i) {
    if (!bit(proof.used_inputs, i)) continue;
    keys.push_back(gej_add_ge(gej_from_ge(ge_neg(inputs[i].point())), output.point()));
  }
  return true;
}

}  // namespace

std::size_t SurjectionProof::n_used() const { return popcount(used_inputs); }

std::vector<std::uint8_t> SurjectionProof::serialize() const {
  std::vector<std::uint8_t> out;
  out.reserve(2 + used_inputs.size() + data.size());
  out.push_back(static_cast<std::uint8_t>(n_inputs & 0xff));
  out.push_back(static_cast<std::uint8_t>(n_inputs >> 8));
  out.insert(out.end(), used_inputs.begin(), used_inputs.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::expected<SurjectionProof, Error> SurjectionProof::parse(ByteSpan in) {
  if (in.size() < 2) return std::unexpected(Error::proof_malformed);
  const std::size_t n = static_cast<std::size_t>(in[0]) | (static_cast<std::size_t>(in[1]) << 8);
  if (n > kSurjectionMaxInputs) return std::unexpected(Error::proof_malformed);
  const std::size_t bl = bitmap_len(n);
  if (in.size() < 2 + bl) return std::unexpected(Error::proof_malformed);
  if (n % 8 != 0) {
    const std::uint8_t padding = static_cast<std::uint8_t>(0xff << (n % 8));
    if (in[2 + bl - 1] & padding) return std::unexpected(Error::proof_malformed);
  }
  SurjectionProof p;
  p.n_inputs = n;
  p.used_inputs.assign(in.begin() + 2, in.begin() + 2 + static_cast<long>(bl));
  const std::size_t sig_len = 32 * (1 + p.n_used());
  if (in.size() != 2 + bl + sig_len) return std::unexpected(Error::proof_malformed);
  p.data.assign(in.begin() + 2 + static_cast<long>(bl), in.end());
  return p;
}

std::expected<SurjectionInit, Error> surjectionproof_initialize(std::span<const Bytes32> input_tags,
                                                                std::size_t n_to_use,
                                                                const Bytes32& output_tag,
                                                                std::size_t max_iterations,
                                                                const Bytes32& seed) {
  const std::size_t n = input_tags.size();
  if (n == 0 || n > kSurjectionMaxInputs || n_to_use == 0 || n_to_use > n)
    return std::unexpected(Error::invalid_argument);
  SelectionRng rng(seed);
  SurjectionInit init;
  init.proof.n_inputs = n;
  for (;;) {
    bool has_output_tag = false;
    init.proof.used_inputs.assign(bitmap_len(n), 0);
    for (std::size_t i = 0; i < n_to_use; ++i) {
      for (;;) {
        std::size_t next = rng.next(n);
        if (input_tags[next] == output_tag) {
          init.input_index = next;
          has_output_tag = true;
        }
        if (!bit(init.proof.used_inputs, next)) {
          init.proof.used_inputs[next / 8] |= static_cast<std::uint8_t>(1u << (next % 8));
          break;
        }
      }
    }
    ++init.iterations;
    if (has_output_tag) return init;
    if (init.iterations >= max_iterations) return std::unexpected(Error::not_found);
  }
}

std::expected<void, Error> surjectionproof_generate(SurjectionProof& proof,
                                                    std::span<const Generator> inputs,
                                                    const Generator& output,
                                                    std::size_t input_index,
                                                    const Bytes32& input_abf,
                                                    const Bytes32& output_abf) {
  const std::size_t n_used = proof.n_used();
  if (proof.n_inputs != inputs.size() || proof.used_inputs.size() != bitmap_len(proof.n_inputs) ||
      n_used == 0 || input_index >= proof.n_inputs || !bit(proof.used_inputs, input_index))
    return std::unexpected(Error::invalid_argument);
  bool o1, o2;
  Scalar in_key = scalar_from_b32(input_abf.data(), &o1);
  Scalar key = scalar_from_b32(output_abf.data(), &o2);
  bool bad_key = o1 | o2;
  declassify(&bad_key, sizeof bad_key);  // public: generation fails
  if (bad_key) return std::unexpected(Error::invalid_scalar);
  // A ring key of zero cannot be signed for (and the format has no way around it).
  if (!output.valid()) return std::unexpected(Error::invalid_point);
  for (const Generator& g : inputs) {
    if (!g.valid()) return std::unexpected(Error::invalid_point);
    if (g == output) return std::unexpected(Error::invalid_argument);
  }
  key = scalar_sub(key, in_key);
  scalar_clear(in_key);

  std::vector<Gej> keys;
  ring_keys(keys, proof, inputs, output);
  std::size_t ring_index = 0;
  for (std::size_t i = 0; i < input_index; ++i) ring_index += bit(proof.used_inputs, i);

  std::uint8_t m[32];
  surjection_message(m, inputs, output);
  // s_i from SHA256 chained over (le32(i) || key), the first 32 bytes
  // replaced by each hash in turn.
  std::vector<Scalar> s(n_used);
  std::uint8_t buf[36];
  scalar_get_b32(buf + 4, key);
  for (std::size_t i = 0; i < n_used; ++i) {
    buf[0] = static_cast<std::uint8_t>(i);
    buf[1] = static_cast<std::uint8_t>(i >> 8);
    buf[2] = static_cast<std::uint8_t>(i >> 16);
    buf[3] = static_cast<std::uint8_t>(i >> 24);
    sha256(buf, buf, 36);
    bool overflow;
    s[i] = scalar_from_b32(buf, &overflow);
    declassify(&overflow, sizeof overflow);  // public: generation fails
    if (overflow) {
      secure_wipe(buf, sizeof buf);
      scalar_clear(key);
      return std::unexpected(Error::invalid_argument);
    }
  }
  secure_wipe(buf, sizeof buf);
  Scalar nonce = s[ring_index];
  scalar_clear(s[ring_index]);
  // The forged members' values go into the proof as they are.
  declassify(s.data(), n_used * sizeof(Scalar));
  const std::size_t rsizes[1] = {n_used};
  const std::size_t secidx[1] = {ring_index};
  std::uint8_t e0[32];
  bool ok = borromean_sign(e0, s, keys, std::span(&nonce, 1), std::span(&key, 1), rsizes, secidx, m);
  scalar_clear(nonce);
  scalar_clear(key);
  if (!ok) {
    for (auto& x : s) scalar_clear(x);
    return std::unexpected(Error::invalid_argument);
  }
  proof.data.assign(e0, e0 + 32);
  for (const Scalar& x : s) {
    std::uint8_t out[32];
    scalar_get_b32(out, x);
    proof.data.insert(proof.data.end(), out, out + 32);
  }
  return {};
}

bool surjectionproof_verify(const SurjectionProof& proof, std::span<const Generator> inputs,
                            const Generator& output) {
  if (proof.used_inputs.size() != bitmap_len(proof.n_inputs)) return false;
  const std::size_t n_used = proof.n_used();
  if (n_used == 0 || proof.n_inputs != inputs.size() || proof.n_inputs > kSurjectionMaxInputs ||
      proof.data.size() != 32 * (1 + n_used))
    return false;
  if (!output.valid()) return false;
  for (const Generator& g : inputs) {
    if (!g.valid()) return false;
  }
  std::vector<Gej> keys;
  ring_keys(keys, proof, inputs, output);
  std::vector<Scalar> s(n_used);
  for (std::size_t i = 0; i < n_used; ++i) {
    bool overflow;
    s[i] = scalar_from_b32(proof.data.data() + 32 + 32 * i, &overflow);
    if (overflow) return false;
  }
  std::uint8_t m[32];
  surjection_message(m, inputs, output);
  const std::size_t rsizes[1] = {n_used};
  return borromean_verify(nullptr, proof.data.data(), s, keys, rsizes, m);
}

}  // namespace zkp
