#include "zkp/detail/borromean.h"

#include <array>
#include <cstring>
#include <vector>

#include "zkp/detail/ctime.h"
#include "zkp/detail/hash.h"

namespace zkp::detail {
namespace {

// The ring keys go into the multiplication in Jacobian form; none may be
// infinity.
bool keys_finite(std::span<const Gej> pubs) {
  for (const Gej& p : pubs) {
    if (p.infinity) return false;
  }
  return true;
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
  if (!keys_finite(pubs)) return false;
  std::span<const Gej> keys = pubs;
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
  if (!keys_finite(pubs)) return false;
  std::span<const Gej> keys = pubs;
  const std::size_t rings = rsizes.size();
  std::vector<std::size_t> start(rings);
  std::size_t count = 0;
  for (std::size_t i = 0; i < rings; ++i) {
    start[i] = count;
    count += rsizes[i];
  }
  // Like verification, the forged members of all rings advance together,
  // one member per ring and step, sharing one inversion per step.
  std::vector<std::array<std::uint8_t, 33>> r(rings);
  std::vector<Gej> step(rings);
  std::vector<Ge> step_affine(rings);
  std::vector<std::size_t> lane(rings);
  auto normalize = [&](std::size_t lanes) {
    ge_from_gej_batch(std::span(step).first(lanes), std::span(step_affine).first(lanes));
    for (std::size_t l = 0; l < lanes; ++l) ge_serialize_compressed(r[lane[l]].data(), step_affine[l]);
  };
  // The nonce points k*G in constant time, normalised with one constant-time
  // inversion. They are public from there on: a verifier recomputes each as
  // the real member's e*P + s*G.
  for (std::size_t i = 0; i < rings; ++i) {
    step[i] = ecmult_gen(k[i]);
    lane[i] = i;
  }
  ge_from_gej_batch_ct(std::span(step).first(rings), std::span(step_affine).first(rings));
  declassify(step_affine.data(), rings * sizeof(Ge));
  for (std::size_t i = 0; i < rings; ++i) {
    if (step_affine[i].infinity) return false;
    ge_serialize_compressed(r[i].data(), step_affine[i]);
  }
  // Members after the real one, each from the point before it.
  std::vector<std::size_t> pos(rings);
  for (std::size_t i = 0; i < rings; ++i) pos[i] = secidx[i] + 1;
  for (;;) {
    std::size_t lanes = 0;
    for (std::size_t i = 0; i < rings; ++i) {
      if (pos[i] >= rsizes[i]) continue;
      Scalar e;
      if (!borromean_challenge(e, r[i].data(), 33, m32, i, pos[i])) return false;
      const std::size_t idx = start[i] + pos[i];
      step[lanes] = ecmult_var(keys[idx], e, s[idx]);
      if (step[lanes].infinity) return false;
      lane[lanes++] = i;
      ++pos[i];
    }
    if (lanes == 0) break;
    normalize(lanes);
  }
  Sha256 e0_hash;
  for (std::size_t i = 0; i < rings; ++i) e0_hash.write(r[i].data(), 33);
  e0_hash.write(m32, 32);
  e0_hash.finalize(e0);
  // Members before the real one, from e0; then the real member closes the ring.
  std::vector<Scalar> e(rings);
  for (std::size_t i = 0; i < rings; ++i) {
    if (!borromean_challenge(e[i], e0, 32, m32, i, 0)) return false;
    pos[i] = 0;
  }
  for (;;) {
    std::size_t lanes = 0;
    for (std::size_t i = 0; i < rings; ++i) {
      if (pos[i] >= secidx[i]) continue;
      const std::size_t idx = start[i] + pos[i];
      step[lanes] = ecmult_var(keys[idx], e[i], s[idx]);
      if (step[lanes].infinity) return false;
      lane[lanes++] = i;
    }
    if (lanes == 0) break;
    normalize(lanes);
    for (std::size_t l = 0; l < lanes; ++l) {
      const std::size_t i = lane[l];
      ++pos[i];
      if (!borromean_challenge(e[i], r[i].data(), 33, m32, i, pos[i])) return false;
    }
  }
  for (std::size_t i = 0; i < rings; ++i) {
    Scalar& out = s[start[i] + secidx[i]];
    out = scalar_sub(k[i], scalar_mul(e[i], sec[i]));
    scalar_clear(e[i]);
    declassify(&out, sizeof out);  // written into the proof
    if (scalar_is_zero(out)) return false;
  }
  return true;
}

}  // namespace zkp::detail
