#include "zkp/rangeproof.h"

#include <array>
#include <cstring>
#include <memory>

#include "zkp/detail/borromean.h"
#include "zkp/detail/ctime.h"
#include "zkp/detail/hash.h"

namespace zkp {
namespace {

using namespace detail;

constexpr std::size_t kMaxRings = 32;
constexpr std::size_t kMaxPubs = 128;

int clz64(std::uint64_t v) { return __builtin_clzll(v); }

// One byte (00 when y is a square, 01 when not) followed by x.
void serialize_quad(std::uint8_t* out33, const Ge& p) {
  out33[0] = fe_is_square_var(p.y) ? 0 : 1;
  fe_get_b32(out33 + 1, p.x);
}

struct Layout {
  std::size_t rings = 1;
  std::array<std::size_t, kMaxRings> rsizes{};
  std::size_t npub = 1;
};

Layout layout_for_mantissa(int mantissa) {
  Layout l;
  l.rsizes[0] = 1;
  if (mantissa == 0) return l;
  l.rings = static_cast<std::size_t>(mantissa >> 1);
  for (std::size_t i = 0; i < l.rings; ++i) l.rsizes[i] = 4;
  l.npub = l.rings * 4;
  if (mantissa & 1) {
    l.rsizes[l.rings] = 2;
    l.npub += 2;
    ++l.rings;
  }
  return l;
}

struct Header {
  int exp = -1;
  int mantissa = 0;
  std::uint64_t scale = 1;
  std::uint64_t min_value = 0;
  std::uint64_t max_value = 0;
  std::size_t len = 0;  // bytes
};

bool parse_header(Header& h, ByteSpan proof) {
  if (proof.size() < 65 || (proof[0] & 128) != 0) return false;
  std::size_t off = 0;
  const bool has_range = proof[0] & 64;
  const bool has_min = proof[0] & 32;
  h = Header{};
  if (has_range) {
    h.exp = proof[0] & 31;
    ++off;
    if (h.exp > 18) return false;
    h.mantissa = proof[off] + 1;
    if (h.mantissa > 64) return false;
    h.max_value = UINT64_MAX >> (64 - h.mantissa);
  }
  ++off;
  for (int i = 0; i < h.exp; ++i) {
    if (h.max_value > UINT64_MAX / 10) return false;
    h.max_value *= 10;
    h.scale *= 10;
  }
  if (has_min) {
    if (proof.size() - off < 8) return false;
    for (int i = 0; i < 8; ++i) h.min_value = (h.min_value << 8) | proof[off + i];
    off += 8;
  }
  if (h.max_value > UINT64_MAX - h.min_value) return false;
  h.max_value += h.min_value;
  h.len = off;
  return true;
}

// The prover's random values: per ring a secret (the last one balancing the
// others to zero) and per member an s value, each XORed with `message`
// (which then holds what was XORed in, i.e. the raw stream when it started
// zero). False when some s is out of range.
bool genrand(std::span<Scalar> sec, std::span<Scalar> s, std::uint8_t* message, const Layout& l,
             const Bytes32& nonce, const Ge& commit, const Ge& gen, ByteSpan header) {
  std::uint8_t seed[32 + 33 + 33 + 10];
  std::memcpy(seed, nonce.data(), 32);
  serialize_quad(seed + 32, commit);
  serialize_quad(seed + 65, gen);
  std::memcpy(seed + 98, header.data(), header.size());
  Rfc6979Drbg rng(seed, 98 + header.size());
  secure_wipe(seed, sizeof seed);
  Scalar acc;
  bool ok = true;
  std::size_t npub = 0;
  std::uint8_t tmp[32];
  for (std::size_t i = 0; i < l.rings; ++i) {
    if (i + 1 < l.rings) {
      rng.generate(tmp, 32);
      bool overflow;
      do {
        rng.generate(tmp, 32);
        sec[i] = scalar_from_b32(tmp, &overflow);
      } while (overflow || scalar_is_zero(sec[i]));
      acc = scalar_add(acc, sec[i]);
    } else {
      sec[i] = scalar_neg(acc);
    }
    for (std::size_t j = 0; j < l.rsizes[i]; ++j) {
      rng.generate(tmp, 32);
      std::uint8_t* slot = message + (i * 4 + j) * 32;
      for (int b = 0; b < 32; ++b) {
        tmp[b] ^= slot[b];
        slot[b] = tmp[b];
      }
      bool overflow;
      s[npub] = scalar_from_b32(tmp, &overflow);
      ok &= !(overflow | scalar_is_zero(s[npub]));
      ++npub;
    }
  }
  secure_wipe(tmp, sizeof tmp);
  scalar_clear(acc);
  // Whether some value was out of range is public: signing fails.
  declassify(&ok, sizeof ok);
  return ok;
}

// pubs[ring start] holds each ring's digit commitment C_i; fills in the other
// members C_i - j * 10^exp * 4^i * gen.
void expand_pubs(std::span<Gej> pubs, int exp, const Layout& l, const Ge& gen) {
  Gej base = gej_neg(gej_from_ge(gen));
  for (int e = 0; e < exp; ++e) {
    Gej twice = gej_double(base);
    base = gej_add(gej_double(gej_double(twice)), twice);
  }
  std::size_t npub = 0;
  for (std::size_t i = 0; i < l.rings; ++i) {
    for (std::size_t j = 1; j < l.rsizes[i]; ++j) pubs[npub + j] = gej_add(pubs[npub + j - 1], base);
    if (i + 1 < l.rings) base = gej_double(gej_double(base));
    npub += l.rsizes[i];
  }
}

// blind*G + value*gen, constant time in both.
Gej pedersen_point(const Scalar& blind, std::uint64_t value, const Ge& gen) {
  return gej_add_ct(ecmult_gen(blind), ecmult_small(gen, value));
}

// The proven value and its digits are secret. What the proof's header shows
// (exponent, mantissa, minimum) and the real member's position in each ring
// (which lays out the signing loop) are marked public once computed.
struct ProveParams {
  std::uint64_t v = 0;
  Layout l;
  std::array<std::size_t, kMaxRings> secidx{};
  std::uint64_t min_value = 0;
  int mantissa = 0;
  std::uint64_t scale = 1;
  int exp = 0;
  ~ProveParams() {
    secure_wipe(&v, sizeof v);
    secure_wipe(secidx.data(), sizeof secidx);
  }
  // The digit of ring i times its weight, from the secret value itself.
  std::uint64_t digit(std::size_t i) const { return (((v >> (i * 2)) & 3) * scale) << (i * 2); }
};

bool prove_params(ProveParams& p, std::uint64_t min_value, int exp, int min_bits,
                  std::uint64_t value) {
  p.min_value = min_value;
  p.exp = exp;
  if (min_value == UINT64_MAX) p.exp = -1;
  if (p.exp >= 0) {
    // Whether the value has its top bit set shows in the proof (its range).
    bool top = value > INT64_MAX;
    declassify(&top, sizeof top);
    if (min_value && top) return false;
    if (min_value >= INT64_MAX) {
      bool nonzero = value != 0;
      declassify(&nonzero, sizeof nonzero);
      if (nonzero) return false;
    }
    int max_bits = min_value ? clz64(min_value) : 64;
    if (min_bits > max_bits) min_bits = max_bits;
    if (min_bits > 61 || top) p.exp = 0;
    p.v = value - min_value;
    std::uint64_t v2 = min_bits ? (UINT64_MAX >> (64 - min_bits)) : 0;
    int i = 0;
    for (; i < p.exp && v2 <= UINT64_MAX / 10; ++i) {
      p.v /= 10;
      v2 *= 10;
    }
    p.exp = i;
    v2 = p.v;
    for (i = 0; i < p.exp; ++i) {
      v2 *= 10;
      p.scale *= 10;
    }
    p.min_value = value - v2;
    declassify(&p.min_value, sizeof p.min_value);
    // max(bit length of v (1 for 0), min_bits) without a branch; it is the
    // proof's mantissa.
    const int bits = 64 - clz64(p.v | 1);
    const int below = -static_cast<int>(bits < min_bits);
    p.mantissa = bits ^ ((bits ^ min_bits) & below);
    declassify(&p.mantissa, sizeof p.mantissa);
    p.l.rings = static_cast<std::size_t>((p.mantissa + 1) >> 1);
    p.l.npub = 0;
    for (std::size_t r = 0; r < p.l.rings; ++r) {
      p.l.rsizes[r] = (r + 1 < p.l.rings || !(p.mantissa & 1)) ? 4 : 2;
      p.l.npub += p.l.rsizes[r];
      p.secidx[r] = (p.v >> (r * 2)) & 3;
    }
    // As in the reference design, the real member's position in each ring
    // shows in the signing loop's structure.
    declassify(p.secidx.data(), sizeof p.secidx);
  } else {
    p.exp = 0;
    p.min_value = value;
    declassify(&p.min_value, sizeof p.min_value);
    p.v = 0;
    p.l = Layout{};
    p.l.rsizes[0] = 1;
  }
  return true;
}

struct Secrets {
  std::array<Scalar, kMaxPubs> s{};
  std::array<Scalar, kMaxRings> sec{};
  std::array<Scalar, kMaxRings> k{};
  std::array<std::uint8_t, 4096> prep{};
  ~Secrets() {
    for (auto& x : s) scalar_clear(x);
    for (auto& x : sec) scalar_clear(x);
    for (auto& x : k) scalar_clear(x);
    secure_wipe(prep.data(), prep.size());
  }
};

struct Parsed {
  Header h;
  Layout l;
  std::array<Gej, kMaxPubs> pubs;
  std::array<Scalar, kMaxPubs> s;
  const std::uint8_t* e0 = nullptr;
  std::uint8_t m[32];
};

// Parses the proof and rebuilds the ring keys and the message hash.
std::expected<void, Error> parse_proof(Parsed& p, ByteSpan proof, const Ge& commit, ByteSpan extra,
                                       const Ge& gen) {
  if (!parse_header(p.h, proof)) return std::unexpected(Error::proof_malformed);
  p.l = layout_for_mantissa(p.h.mantissa);
  const std::size_t rings = p.l.rings;
  std::size_t off = p.h.len;
  if (proof.size() - off < 32 * (p.l.npub + rings - 1) + 32 + ((rings + 6) >> 3))
    return std::unexpected(Error::proof_malformed);
  Sha256 mh;
  std::uint8_t tmp[33];
  serialize_quad(tmp, commit);
  mh.write(tmp, 33);
  serialize_quad(tmp, gen);
  mh.write(tmp, 33);
  mh.write(proof.data(), off);
  std::uint8_t signs[kMaxRings];
  for (std::size_t i = 0; i + 1 < rings; ++i) signs[i] = (proof[off + (i >> 3)] >> (i & 7)) & 1;
  off += (rings + 6) >> 3;
  if (((rings - 1) & 7) && (proof[off - 1] >> ((rings - 1) & 7)) != 0)
    return std::unexpected(Error::proof_malformed);
  Gej acc;
  if (p.h.min_value) acc = ecmult_small(gen, p.h.min_value);
  std::size_t npub = 0;
  for (std::size_t i = 0; i + 1 < rings; ++i) {
    Fe x;
    Ge c;
    if (!fe_set_b32(x, proof.data() + off) || !ge_set_xquad(c, x))
      return std::unexpected(Error::proof_malformed);
    if (signs[i]) c = ge_neg(c);
    mh.write(&signs[i], 1);
    mh.write(proof.data() + off, 32);
    p.pubs[npub] = gej_from_ge(c);
    acc = gej_add_ge(acc, c);
    off += 32;
    npub += p.l.rsizes[i];
  }
  p.pubs[npub] = gej_add_ge(gej_neg(acc), commit);
  if (p.pubs[npub].infinity) return std::unexpected(Error::proof_invalid);
  expand_pubs(p.pubs, p.h.exp, p.l, gen);
  p.e0 = proof.data() + off;
  off += 32;
  for (std::size_t i = 0; i < p.l.npub; ++i) {
    bool overflow;
    p.s[i] = scalar_from_b32(proof.data() + off, &overflow);
    if (overflow) return std::unexpected(Error::proof_malformed);
    off += 32;
  }
  if (off != proof.size()) return std::unexpected(Error::proof_malformed);
  mh.write(extra.data(), extra.size());
  mh.finalize(p.m);
  return {};
}

}  // namespace

std::expected<std::vector<std::uint8_t>, Error> rangeproof_sign(
    std::uint64_t min_value, const Commitment& commit, const Bytes32& blind, const Bytes32& nonce,
    int exp, int min_bits, std::uint64_t value, ByteSpan message, ByteSpan extra_commit,
    const Generator& gen) {
  if (!commit.valid() || !gen.valid()) return std::unexpected(Error::invalid_point);
  if (min_bits > 64 || min_bits < 0 || exp < -1 || exp > 18) return std::unexpected(Error::invalid_argument);
  // A value below the minimum has no proof; that it is not is public.
  bool below_min = min_value > value;
  declassify(&below_min, sizeof below_min);
  if (below_min) return std::unexpected(Error::invalid_argument);
  ProveParams pp;
  if (!prove_params(pp, min_value, exp, min_bits, value)) return std::unexpected(Error::invalid_argument);
  const Layout& l = pp.l;
  std::vector<std::uint8_t> proof;
  proof.reserve(10 + ((l.rings + 6) >> 3) + 32 * (l.npub + l.rings));
  proof.push_back(static_cast<std::uint8_t>((l.rsizes[0] > 1 ? (64 | pp.exp) : 0) |
                                            (pp.min_value ? 32 : 0)));
  if (l.rsizes[0] > 1) proof.push_back(static_cast<std::uint8_t>(pp.mantissa - 1));
  if (pp.min_value) {
    for (int i = 0; i < 8; ++i) proof.push_back(static_cast<std::uint8_t>(pp.min_value >> ((7 - i) * 8)));
  }
  const std::size_t header_len = proof.size();
  if (!message.empty() && message.size() > 128 * (l.rings - 1))
    return std::unexpected(Error::message_too_long);

  const Ge& commit_p = commit.point();
  const Ge& gen_p = gen.point();
  Sha256 mh;
  std::uint8_t tmp[33];
  serialize_quad(tmp, commit_p);
  mh.write(tmp, 33);
  serialize_quad(tmp, gen_p);
  mh.write(tmp, 33);
  mh.write(proof.data(), header_len);

  Secrets sx;
  if (!message.empty()) std::memcpy(sx.prep.data(), message.data(), message.size());
  if (l.rsizes[l.rings - 1] > 1) {
    // The proven value, three times, in the last ring at a forged member.
    std::size_t idx = l.rsizes[l.rings - 1] - 1;
    idx -= pp.secidx[l.rings - 1] == idx;
    idx = ((l.rings - 1) * 4 + idx) * 32;
    for (int i = 0; i < 8; ++i) {
      std::uint8_t b = static_cast<std::uint8_t>(pp.v >> (56 - i * 8));
      sx.prep[8 + i + idx] = sx.prep[16 + i + idx] = sx.prep[24 + i + idx] = b;
      sx.prep[i + idx] = 0;
    }
    sx.prep[idx] = 128;
  }
  if (!genrand(sx.sec, sx.s, sx.prep.data(), l, nonce, commit_p, gen_p, ByteSpan(proof.data(), header_len)))
    return std::unexpected(Error::invalid_argument);
  for (std::size_t i = 0; i < l.rings; ++i) {
    sx.k[i] = sx.s[i * 4 + pp.secidx[i]];
    scalar_clear(sx.s[i * 4 + pp.secidx[i]]);
  }
  // What is left are the forged members' values, written into the proof as
  // they are (the one that carries the value is masked by the nonce stream).
  declassify(sx.s.data(), l.npub * sizeof(Scalar));
  bool overflow;
  Scalar b = scalar_from_b32(blind.data(), &overflow);
  sx.sec[l.rings - 1] = scalar_add(sx.sec[l.rings - 1], b);
  scalar_clear(b);
  bool bad_blind = overflow | scalar_is_zero(sx.sec[l.rings - 1]);
  declassify(&bad_blind, sizeof bad_blind);
  if (bad_blind) return std::unexpected(Error::invalid_scalar);

  // Each ring's digit commitment in constant time, all normalised with one
  // constant-time inversion. The affine points are public from there on:
  // the proof carries all but the last, which a verifier derives.
  std::array<Gej, kMaxRings> digit_commits;
  std::array<Ge, kMaxRings> digit_affine;
  for (std::size_t i = 0; i < l.rings; ++i) digit_commits[i] = pedersen_point(sx.sec[i], pp.digit(i), gen_p);
  ge_from_gej_batch_ct(std::span(digit_commits).first(l.rings), std::span(digit_affine).first(l.rings));
  declassify(digit_affine.data(), l.rings * sizeof(Ge));
  secure_wipe(digit_commits.data(), sizeof digit_commits);

  const std::size_t signs_at = proof.size();
  proof.resize(proof.size() + ((l.rings + 6) >> 3), 0);
  std::array<Gej, kMaxPubs> pubs;
  std::size_t npub = 0;
  for (std::size_t i = 0; i < l.rings; ++i) {
    if (digit_affine[i].infinity) return std::unexpected(Error::infinity);
    pubs[npub] = gej_from_ge(digit_affine[i]);
    if (i + 1 < l.rings) {
      std::uint8_t c[33];
      serialize_quad(c, digit_affine[i]);
      mh.write(c, 33);
      proof[signs_at + (i >> 3)] |= static_cast<std::uint8_t>(c[0] << (i & 7));
      proof.insert(proof.end(), c + 1, c + 33);
    }
    npub += l.rsizes[i];
  }
  expand_pubs(pubs, pp.exp, l, gen_p);
  mh.write(extra_commit.data(), extra_commit.size());
  std::uint8_t m[32];
  mh.finalize(m);
  std::uint8_t e0[32];
  if (!borromean_sign(e0, std::span(sx.s).first(l.npub), std::span(pubs).first(l.npub),
                      std::span(sx.k).first(l.rings), std::span(sx.sec).first(l.rings),
                      std::span(l.rsizes).first(l.rings), std::span(pp.secidx).first(l.rings), m))
    return std::unexpected(Error::invalid_argument);
  proof.insert(proof.end(), e0, e0 + 32);
  for (std::size_t i = 0; i < l.npub; ++i) {
    std::uint8_t out[32];
    scalar_get_b32(out, sx.s[i]);
    proof.insert(proof.end(), out, out + 32);
  }
  return proof;
}

std::expected<RangeProofRange, Error> rangeproof_verify(ByteSpan proof, const Commitment& commit,
                                                        ByteSpan extra_commit,
                                                        const Generator& gen) {
  if (!commit.valid() || !gen.valid()) return std::unexpected(Error::invalid_point);
  auto p = std::make_unique<Parsed>();
  auto parsed = parse_proof(*p, proof, commit.point(), extra_commit, gen.point());
  if (!parsed) return std::unexpected(parsed.error());
  if (!borromean_verify(nullptr, p->e0, std::span(p->s).first(p->l.npub),
                        std::span(p->pubs).first(p->l.npub), std::span(p->l.rsizes).first(p->l.rings),
                        p->m))
    return std::unexpected(Error::proof_invalid);
  return RangeProofRange{p->h.min_value, p->h.max_value};
}

std::expected<RangeProofRewind, Error> rangeproof_rewind(ByteSpan proof, const Commitment& commit,
                                                         const Bytes32& nonce,
                                                         ByteSpan extra_commit,
                                                         const Generator& gen) {
  if (!commit.valid() || !gen.valid()) return std::unexpected(Error::invalid_point);
  auto p = std::make_unique<Parsed>();
  const Ge& commit_p = commit.point();
  const Ge& gen_p = gen.point();
  auto parsed = parse_proof(*p, proof, commit_p, extra_commit, gen_p);
  if (!parsed) return std::unexpected(parsed.error());
  std::array<Scalar, kMaxPubs> ev;
  const Layout& l = p->l;
  if (!borromean_verify(ev.data(), p->e0, std::span(p->s).first(l.npub), std::span(p->pubs).first(l.npub),
                        std::span(l.rsizes).first(l.rings), p->m))
    return std::unexpected(Error::proof_invalid);

  auto sx = std::make_unique<Secrets>();
  std::array<Scalar, kMaxPubs>& s_orig = sx->s;
  (void)genrand(sx->sec, s_orig, sx->prep.data(), l, nonce, commit_p, gen_p,
                ByteSpan(proof.data(), p->h.len));
  RangeProofRewind out;
  out.min_value = p->h.min_value;
  out.max_value = p->h.max_value;
  Scalar blind;
  // x = (k - s) / e for the real member of a ring.
  auto recover_x = [&](std::size_t idx) {
    return scalar_mul(scalar_sub(s_orig[idx], p->s[idx]), scalar_inv(ev[idx]));
  };
  std::uint64_t value = 0;
  if (l.rings == 1 && l.rsizes[0] == 1) {
    blind = recover_x(0);
  } else {
    const std::size_t base = (l.rings - 1) * 4;
    const std::size_t last = l.rsizes[l.rings - 1];
    std::size_t j = 0;
    for (; j < 2; ++j) {
      std::size_t idx = base + last - 1 - j;
      std::uint8_t t[32];
      scalar_get_b32(t, p->s[idx]);
      for (int b = 0; b < 32; ++b) t[b] ^= sx->prep[idx * 32 + b];
      if ((t[0] & 128) && std::memcmp(t + 16, t + 24, 8) == 0 && std::memcmp(t + 8, t + 16, 8) == 0) {
        for (int b = 0; b < 8; ++b) value = (value << 8) | t[24 + b];
        std::memcpy(&sx->prep[idx * 32], t, 32);
        break;
      }
    }
    if (j > 1) return std::unexpected(Error::rewind_failed);
    std::size_t skip1 = last - 1 - j;
    std::size_t skip2 = (value >> ((l.rings - 1) * 2)) & 3;
    if (skip1 == skip2) return std::unexpected(Error::rewind_failed);
    skip1 += base;
    skip2 += base;
    blind = scalar_add(recover_x(skip2), scalar_neg(sx->sec[l.rings - 1]));
    std::size_t npub = 0;
    out.message.reserve(32 * l.npub);
    for (std::size_t i = 0; i < l.rings; ++i) {
      std::size_t idx = (value >> (i * 2)) & 3;
      for (std::size_t m = 0; m < l.rsizes[i]; ++m, ++npub) {
        if (npub == skip1 || npub == skip2) continue;
        Scalar st = idx == m ? scalar_add(p->s[npub], scalar_mul(sx->sec[i], ev[npub])) : p->s[npub];
        std::uint8_t t[32];
        scalar_get_b32(t, st);
        for (int b = 0; b < 32; ++b) out.message.push_back(t[b] ^ sx->prep[npub * 32 + b]);
      }
    }
  }
  // Accept only when the recovered opening reproduces the commitment.
  std::uint64_t vv = value * p->h.scale + p->h.min_value;
  Gej check = pedersen_point(blind, vv, gen_p);
  if (check.infinity) return std::unexpected(Error::rewind_failed);
  if (!gej_add_ge(gej_neg(check), commit_p).infinity) {
    scalar_clear(blind);
    return std::unexpected(Error::rewind_failed);
  }
  scalar_get_b32(out.blind.data(), blind);
  scalar_clear(blind);
  out.value = vv;
  return out;
}

std::expected<RangeProofInfo, Error> rangeproof_info(ByteSpan proof) {
  Header h;
  if (!parse_header(h, proof)) return std::unexpected(Error::proof_malformed);
  return RangeProofInfo{h.exp, h.mantissa, h.min_value, h.max_value};
}

std::size_t rangeproof_max_size(std::uint64_t max_value, int min_bits) {
  const int val_mantissa = max_value ? 64 - clz64(max_value) : 1;
  const int mantissa = min_bits > val_mantissa ? min_bits : val_mantissa;
  const std::size_t rings = static_cast<std::size_t>((mantissa + 1) / 2);
  const std::size_t npubs = rings * 4 - 2 * static_cast<std::size_t>(mantissa % 2);
  return 10 + 32 * (npubs + rings) + (rings + 6) / 8;
}

}  // namespace zkp
