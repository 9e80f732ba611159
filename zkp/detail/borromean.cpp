#include "zkp/detail/borromean.h"

#include <array>
#include <cstring>
#include <vector>

#include "zkp/detail/hash.h"

namespace zkp::detail {
namespace {

// R in compressed form; false at infinity.
bool serialize_r(std::uint8_t* out33, const Gej& r) {
  if (r.infinity) return false;
  ge_serialize_compressed(out33, ge_from_gej(r));
  return true;
}

// All ring keys in affine form, normalised with one inversion.
bool load_keys(std::vector<Ge>& out, std::span<const Gej> pubs) {
  for (const Gej& p : pubs) {
    if (p.infinity) return false;
  }
  out.resize(pubs.size());
  ge_from_gej_batch(pubs, out);
  return true;
}

// e*P + s*G in compressed form; false at infinity.
bool ring_point(std::uint8_t* out33, const Ge& p, const Scalar& e, const Scalar& s) {
  return serialize_r(out33, ecmult_var(p, e, s));
}

void be32(std::uint8_t* out, std::size_t v) {
  out[0] = static_cast<std::uint8_t>(v >> 24);
  out[1] = static_cast<std::uint8_t>(v >> 16);
  out[2] = static_cast<std::uint8_t>(v >> 8);
  out[3] = static_cast<std::uint8_t>(v);
}

}  // namespace

bool borromean_challenge(Scalar& out, const std::uint8_t* e, std::size_t elen, const std::uint8_t* m32,
                         std::size_t ring, std::size_t pos) {
  std::uint8_t idx[8];
  be32(idx, ring);
  be32(idx + 4, pos);
  std::uint8_t h[32];
  Sha256().write(e, elen).write(m32, 32).write(idx, 8).finalize(h);
  bool overflow = false;
  out = scalar_from_b32(h, &overflow);
  return !overflow && !scalar_is_zero(out);
}

bool borromean_verify(Scalar* challenges, const std::uint8_t* e0, std::span<const Scalar> s,
                      std::span<const Gej> pubs, std::span<const std::size_t> rsizes,
                      const std::uint8_t* m32) {
  std::vector<Ge> keys;
  if (!load_keys(keys, pubs)) return false;
  // The rings are independent chains: step j of every ring is computed
  // together, so the points of one step share a single field inversion.
  const std::size_t rings = rsizes.size();
  std::vector<std::size_t> start(rings);
  std::vector<Scalar> e(rings);
  std::vector<std::array<std::uint8_t, 33>> last(rings);
  std::size_t count = 0, longest = 0;
  for (std::size_t i = 0; i < rings; ++i) {
    start[i] = count;
    count += rsizes[i];
    longest = rsizes[i] > longest ? rsizes[i] : longest;
    if (rsizes[i] != 0 && !borromean_challenge(e[i], e0, 32, m32, i, 0)) return false;
  }
  if (count > s.size() || count > keys.size()) return false;
  std::vector<Gej> step(rings);
  std::vector<Ge> step_affine(rings);
  std::vector<std::size_t> lane(rings);
  std::uint8_t tmp[33];
  for (std::size_t j = 0; j < longest; ++j) {
    std::size_t lanes = 0;
    for (std::size_t i = 0; i < rings; ++i) {
      if (j >= rsizes[i]) continue;
      const std::size_t idx = start[i] + j;
      if (scalar_is_zero(s[idx])) return false;
      if (challenges) challenges[idx] = e[i];
      step[lanes] = ecmult_var(keys[idx], e[i], s[idx]);
      if (step[lanes].infinity) return false;
      lane[lanes++] = i;
    }
    ge_from_gej_batch(std::span(step).first(lanes), std::span(step_affine).first(lanes));
    for (std::size_t k = 0; k < lanes; ++k) {
      const std::size_t i = lane[k];
      ge_serialize_compressed(tmp, step_affine[k]);
      if (j + 1 != rsizes[i]) {
        if (!borromean_challenge(e[i], tmp, 33, m32, i, j + 1)) return false;
      } else {
        std::memcpy(last[i].data(), tmp, 33);
      }
    }
  }
  Sha256 e0_hash;
  for (std::size_t i = 0; i < rings; ++i) {
    if (rsizes[i] != 0) e0_hash.write(last[i].data(), 33);
  }
  e0_hash.write(m32, 32);
  std::uint8_t check[32];
  e0_hash.finalize(check);
  return std::memcmp(check, e0, 32) == 0;
}

bool borromean_sign(std::uint8_t* e0, std::span<Scalar> s, std::span<const Gej> pubs,
                    std::span<const Scalar> k, std::span<const Scalar> sec,
                    std::span<const std::size_t> rsizes, std::span<const std::size_t> secidx,
                    const std::uint8_t* m32) {
  Sha256 e0_hash;
  std::uint8_t tmp[33];
  std::size_t count = 0;
  std::vector<Ge> keys;
  if (!load_keys(keys, pubs)) return false;
  for (std::size_t i = 0; i < rsizes.size(); ++i) {
    if (!serialize_r(tmp, ecmult_gen(k[i]))) return false;
    for (std::size_t j = secidx[i] + 1; j < rsizes[i]; ++j) {
      Scalar e;
      if (!borromean_challenge(e, tmp, 33, m32, i, j)) return false;
      if (!ring_point(tmp, keys[count + j], e, s[count + j])) return false;
    }
    e0_hash.write(tmp, 33);
    count += rsizes[i];
  }
  e0_hash.write(m32, 32);
  e0_hash.finalize(e0);
  count = 0;
  for (std::size_t i = 0; i < rsizes.size(); ++i) {
    Scalar e;
    if (!borromean_challenge(e, e0, 32, m32, i, 0)) return false;
    for (std::size_t j = 0; j < secidx[i]; ++j) {
      if (!ring_point(tmp, keys[count + j], e, s[count + j])) return false;
      if (!borromean_challenge(e, tmp, 33, m32, i, j + 1)) return false;
    }
    Scalar& out = s[count + secidx[i]];
    out = scalar_sub(k[i], scalar_mul(e, sec[i]));
    if (scalar_is_zero(out)) return false;
    count += rsizes[i];
  }
  return true;
}

}  // namespace zkp::detail
