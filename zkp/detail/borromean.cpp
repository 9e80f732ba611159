#include "zkp/detail/borromean.h"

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
  Sha256 e0_hash;
  std::size_t count = 0;
  std::uint8_t tmp[33];
  std::vector<Ge> keys;
  if (!load_keys(keys, pubs)) return false;
  for (std::size_t i = 0; i < rsizes.size(); ++i) {
    Scalar e;
    bool ok = borromean_challenge(e, e0, 32, m32, i, 0);
    for (std::size_t j = 0; j < rsizes[i]; ++j) {
      if (!ok || scalar_is_zero(s[count])) return false;
      if (challenges) challenges[count] = e;
      if (!ecmult_compressed(tmp, keys[count], e, s[count])) return false;
      if (j + 1 != rsizes[i]) {
        ok = borromean_challenge(e, tmp, 33, m32, i, j + 1);
      } else {
        e0_hash.write(tmp, 33);
      }
      ++count;
    }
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
      if (!ecmult_compressed(tmp, keys[count + j], e, s[count + j])) return false;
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
      if (!ecmult_compressed(tmp, keys[count + j], e, s[count + j])) return false;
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
