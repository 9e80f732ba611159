#include "zkp/generator.h"

#include <cstring>

#include "zkp/detail/ctime.h"
#include "zkp/detail/hash.h"

namespace zkp {
namespace {

using namespace detail;

Bytes33 serialize_point(const Ge& p, std::uint8_t even_prefix) {
  Bytes33 out;
  out[0] = static_cast<std::uint8_t>(even_prefix | (fe_is_square_var(p.y) ? 0 : 1));
  fe_get_b32(out.data() + 1, p.x);
  return out;
}

bool parse_point(Ge& out, ByteSpan bytes, std::uint8_t even_prefix) {
  if (bytes.size() != 33 || (bytes[0] & 0xFE) != even_prefix) return false;
  Fe x;
  if (!fe_set_b32(x, bytes.data() + 1)) return false;
  Ge p;
  if (!ge_set_xquad(p, x)) return false;
  if (bytes[0] & 1) p = ge_neg(p);
  out = p;
  return true;
}

// sqrt(-3) and (sqrt(-3) - 1) / 2, the constants of the map below.
struct SvdwConstants {
  Fe c, d;
};

const SvdwConstants& svdw_constants() {
  static const SvdwConstants k = [] {
    SvdwConstants r;
    Fe minus3 = fe_neg(fe_from_u64(3));
    fe_sqrt(r.c, minus3);
    // The root used is the one whose low limb is even (the other is its negation).
    if (fe_is_odd(r.c)) r.c = fe_neg(r.c);
    Fe half = fe_inv(fe_from_u64(2));
    r.d = fe_mul(fe_sub(r.c, fe_from_u64(1)), half);
    return r;
  }();
  return k;
}

// Shallue-van de Woestijne map of a field element to a curve point.
Ge svdw(const Fe& t) {
  const SvdwConstants& k = svdw_constants();
  Fe one = fe_from_u64(1);
  Fe ct = fe_mul(k.c, t);
  Fe wd = fe_add(fe_sqr(t), fe_from_u64(8));
  // One inversion serves both 1/wd and 1/(c*t).
  Fe j = fe_inv(fe_mul(wd, ct));
  Fe w = fe_mul(fe_sqr(ct), j);      // c*t/wd
  Fe w_inv = fe_mul(fe_sqr(wd), j);  // wd/(c*t)
  Fe x1 = fe_sub(k.d, fe_mul(t, w));
  Fe x2 = fe_neg(fe_add(x1, one));
  Fe x3 = fe_add(one, fe_sqr(w_inv));
  auto rhs = [](const Fe& x) { return fe_add(fe_mul(fe_sqr(x), x), fe_from_u64(7)); };
  // The first x with x^3 + 7 a square (one of the three always is).
  const Fe& x = fe_is_square_var(rhs(x1)) ? x1 : (fe_is_square_var(rhs(x2)) ? x2 : x3);
  Ge p;
  ge_set_xquad(p, x);
  if (fe_is_odd(t)) p = ge_neg(p);
  return p;
}

std::expected<Generator, Error> generate(const Bytes32& tag, const Scalar& blind) {
  static const char* const kPrefix[2] = {"1st generation: ", "2nd generation: "};
  Gej acc = ecmult_gen(blind);
  for (const char* prefix : kPrefix) {
    std::uint8_t h[32];
    Sha256()
        .write(reinterpret_cast<const std::uint8_t*>(prefix), 16)
        .write(tag.data(), tag.size())
        .finalize(h);
    Fe t;
    if (!fe_set_b32(t, h)) return std::unexpected(Error::hash_out_of_range);
    acc = gej_add_ge(acc, svdw(t));
  }
  if (acc.infinity) return std::unexpected(Error::infinity);
  return Generator::from_point(ge_from_gej(acc));
}

}  // namespace

std::expected<Generator, Error> Generator::parse(ByteSpan bytes) {
  Generator g;
  if (!parse_point(g.point_, bytes, 0x0a)) return std::unexpected(Error::invalid_point);
  std::memcpy(g.bytes_.data(), bytes.data(), 33);
  return g;
}

Generator Generator::from_point(const Ge& p) {
  Generator g;
  g.point_ = p;
  g.bytes_ = serialize_point(p, 0x0a);
  return g;
}

std::expected<Commitment, Error> Commitment::parse(ByteSpan bytes) {
  Commitment c;
  if (!parse_point(c.point_, bytes, 0x08)) return std::unexpected(Error::invalid_point);
  std::memcpy(c.bytes_.data(), bytes.data(), 33);
  return c;
}

Commitment Commitment::from_point(const Ge& p) {
  Commitment c;
  c.point_ = p;
  c.bytes_ = serialize_point(p, 0x08);
  return c;
}

std::expected<Generator, Error> generator_generate(const Bytes32& tag) {
  return generate(tag, Scalar{});
}

std::expected<Generator, Error> generator_generate_blinded(const Bytes32& tag, const Bytes32& abf) {
  bool overflow = false;
  Scalar blind = scalar_from_b32(abf.data(), &overflow);
  if (overflow) return std::unexpected(Error::invalid_scalar);
  auto g = generate(tag, blind);
  scalar_clear(blind);
  return g;
}

const Generator& generator_h() {
  static const Generator h = [] {
    static const std::uint8_t xy[64] = {
        0x50, 0x92, 0x9b, 0x74, 0xc1, 0xa0, 0x49, 0x54, 0xb7, 0x8b, 0x4b, 0x60, 0x35,
        0xe9, 0x7a, 0x5e, 0x07, 0x8a, 0x5a, 0x0f, 0x28, 0xec, 0x96, 0xd5, 0x47, 0xbf,
        0xee, 0x9a, 0xce, 0x80, 0x3a, 0xc0, 0x31, 0xd3, 0xc6, 0x86, 0x39, 0x73, 0x92,
        0x6e, 0x04, 0x9e, 0x63, 0x7c, 0xb1, 0xb5, 0xf4, 0x0a, 0x36, 0xda, 0xc2, 0x8a,
        0xf1, 0x76, 0x69, 0x68, 0xc3, 0x0c, 0x23, 0x13, 0xf3, 0xa3, 0x89, 0x04};
    Ge p;
    fe_set_b32(p.x, xy);
    fe_set_b32(p.y, xy + 32);
    p.infinity = false;
    return Generator::from_point(p);
  }();
  return h;
}

std::expected<Commitment, Error> pedersen_commit(std::uint64_t value, const Bytes32& vbf,
                                                 const Generator& gen) {
  if (!gen.valid()) return std::unexpected(Error::invalid_point);
  bool overflow = false;
  Scalar blind = scalar_from_b32(vbf.data(), &overflow);
  declassify(&overflow, sizeof overflow);
  if (overflow) return std::unexpected(Error::invalid_scalar);
  // Constant time in the value and the blinding factor up to the affine
  // point, which is the public commitment.
  Ge r = ge_from_gej_ct(gej_add_ct(ecmult_gen(blind), ecmult_small(gen.point(), value)));
  scalar_clear(blind);
  declassify(&r, sizeof r);
  if (r.infinity) return std::unexpected(Error::infinity);
  return Commitment::from_point(r);
}

std::expected<Bytes32, Error> pedersen_blind_sum(std::span<const Bytes32> blinds,
                                                 std::size_t npositive) {
  if (npositive > blinds.size()) return std::unexpected(Error::invalid_argument);
  Scalar acc;
  for (std::size_t i = 0; i < blinds.size(); ++i) {
    bool overflow = false;
    Scalar x = scalar_from_b32(blinds[i].data(), &overflow);
    if (overflow) {
      scalar_clear(acc);
      return std::unexpected(Error::invalid_scalar);
    }
    acc = scalar_add(acc, i < npositive ? x : scalar_neg(x));
    scalar_clear(x);
  }
  Bytes32 out;
  scalar_get_b32(out.data(), acc);
  scalar_clear(acc);
  return out;
}

std::expected<Bytes32, Error> pedersen_final_vbf(std::span<const std::uint64_t> values,
                                                 std::span<const Bytes32> abfs,
                                                 std::span<const Bytes32> vbfs,
                                                 std::size_t n_inputs) {
  const std::size_t n = values.size();
  if (n == 0 || n_inputs >= n || abfs.size() != n || vbfs.size() + 1 != n)
    return std::unexpected(Error::invalid_argument);
  // sum over outputs of (v*abf + vbf) minus the same over inputs must be 0.
  Scalar sum;
  for (std::size_t i = 0; i < n; ++i) {
    bool overflow = false;
    Scalar abf = scalar_from_b32(abfs[i].data(), &overflow);
    Scalar term = scalar_mul(scalar_from_u64(values[i]), abf);
    scalar_clear(abf);
    if (i + 1 < n) {
      bool o2 = false;
      Scalar vbf = scalar_from_b32(vbfs[i].data(), &o2);
      overflow |= o2;
      term = scalar_add(term, vbf);
      scalar_clear(vbf);
    }
    if (overflow) {
      scalar_clear(sum);
      scalar_clear(term);
      return std::unexpected(Error::invalid_scalar);
    }
    sum = scalar_add(sum, i < n_inputs ? scalar_neg(term) : term);
    scalar_clear(term);
  }
  Bytes32 out;
  scalar_get_b32(out.data(), scalar_neg(sum));
  scalar_clear(sum);
  return out;
}

bool pedersen_verify_tally(std::span<const Commitment> positive,
                           std::span<const Commitment> negative) {
  Gej acc;
  for (const Commitment& c : positive) {
    if (!c.valid()) return false;
  }
  for (const Commitment& c : negative) {
    if (!c.valid()) return false;
  }
  for (const Commitment& c : negative) acc = gej_add_ge(acc, c.point());
  acc = gej_neg(acc);
  for (const Commitment& c : positive) acc = gej_add_ge(acc, c.point());
  return acc.infinity;
}

}  // namespace zkp
