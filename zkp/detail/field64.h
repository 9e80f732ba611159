#pragma once
// A third form of secp256k1 field elements for the variable-time point
// multiplication on x86-64 processors with the BMI2 and ADX extensions: four
// 64-bit limbs holding any value below 2^256 (so p itself and values up to
// 2^256 - 1 stand for their residues), the multiplication written with
// MULX and the two independent carry chains of ADCX and ADOX. Every
// operation keeps that one invariant, so there is no magnitude to track.
//
// `f64_available()` says whether the processor has the extensions; nothing
// else here may run when it has not. Like the five-limb form the arithmetic
// is constant time, but its callers branch on the values and only ever hold
// public data.

#include <cstdint>

#include "zkp/detail/field.h"

namespace zkp::detail {

struct Fe64 {
  u64 n[4];
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZKP_HAVE_FE64 1

// Whether this processor runs MULX, ADCX and ADOX.
bool f64_available();

#define ZKP_F64_INLINE inline __attribute__((always_inline))

inline Fe64 f64_from_fe(const Fe& a) { return Fe64{{a.n[0], a.n[1], a.n[2], a.n[3]}}; }

// The fully reduced value: below 2^256 < 2p, so subtracting p once at most.
inline Fe f64_to_fe(const Fe64& a) {
  Fe r;
  for (int i = 0; i < 4; ++i) r.n[i] = a.n[i];
  fe_final_reduce(r, 0);
  return r;
}

// Whether a is 0 modulo p: below 2^256, it is then 0 or p. Variable time.
inline bool f64_is_zero_var(const Fe64& a) {
  if ((a.n[0] | a.n[1] | a.n[2] | a.n[3]) == 0) return true;
  return a.n[0] == 0xFFFFFFFEFFFFFC2FULL && (a.n[1] & a.n[2] & a.n[3]) == ~u64{0};
}

// a + b. A carry out of 2^256 is worth C = 2^256 - p; folding it back can
// carry once more only when the sum was at least 2^257 - C, and then the
// value left is tiny, so two folds always suffice.
ZKP_F64_INLINE Fe64 f64_add(const Fe64& a, const Fe64& b) {
  u64 r0 = a.n[0], r1 = a.n[1], r2 = a.n[2], r3 = a.n[3], t;
  __asm__(
      "addq %[b0], %[r0]\n\t"
      "adcq %[b1], %[r1]\n\t"
      "adcq %[b2], %[r2]\n\t"
      "adcq %[b3], %[r3]\n\t"
      "sbbq %[t], %[t]\n\t"
      "andq %[c], %[t]\n\t"
      "addq %[t], %[r0]\n\t"
      "adcq $0, %[r1]\n\t"
      "adcq $0, %[r2]\n\t"
      "adcq $0, %[r3]\n\t"
      "sbbq %[t], %[t]\n\t"
      "andq %[c], %[t]\n\t"
      "addq %[t], %[r0]\n\t"
      : [r0] "+&r"(r0), [r1] "+&r"(r1), [r2] "+&r"(r2), [r3] "+&r"(r3), [t] "=&r"(t)
      : [b0] "rm"(b.n[0]), [b1] "rm"(b.n[1]), [b2] "rm"(b.n[2]), [b3] "rm"(b.n[3]),
        [c] "r"(kFieldC)
      : "cc");
  return Fe64{{r0, r1, r2, r3}};
}

// a - b. A borrow wraps the value up by 2^256 = p + C, so C comes off; that
// can borrow once more only when the wrapped value was below C, and then
// the value left is near 2^256 and a second C comes off without a borrow.
ZKP_F64_INLINE Fe64 f64_sub(const Fe64& a, const Fe64& b) {
  u64 r0 = a.n[0], r1 = a.n[1], r2 = a.n[2], r3 = a.n[3], t;
  __asm__(
      "subq %[b0], %[r0]\n\t"
      "sbbq %[b1], %[r1]\n\t"
      "sbbq %[b2], %[r2]\n\t"
      "sbbq %[b3], %[r3]\n\t"
      "sbbq %[t], %[t]\n\t"
      "andq %[c], %[t]\n\t"
      "subq %[t], %[r0]\n\t"
      "sbbq $0, %[r1]\n\t"
      "sbbq $0, %[r2]\n\t"
      "sbbq $0, %[r3]\n\t"
      "sbbq %[t], %[t]\n\t"
      "andq %[c], %[t]\n\t"
      "subq %[t], %[r0]\n\t"
      : [r0] "+&r"(r0), [r1] "+&r"(r1), [r2] "+&r"(r2), [r3] "+&r"(r3), [t] "=&r"(t)
      : [b0] "rm"(b.n[0]), [b1] "rm"(b.n[1]), [b2] "rm"(b.n[2]), [b3] "rm"(b.n[3]),
        [c] "r"(kFieldC)
      : "cc");
  return Fe64{{r0, r1, r2, r3}};
}

ZKP_F64_INLINE Fe64 f64_neg(const Fe64& a) { return f64_sub(Fe64{{0, 0, 0, 0}}, a); }

// The operands' limbs. Optimised code addresses each limb as a memory
// operand of its own (the compiler shares one base register among them);
// without optimisation each such operand would take a register of its own,
// more than there are, so the limbs are then read through one pointer per
// operand, and the whole array is named as a memory input.
#ifdef __OPTIMIZE__
#define ZKP_A0 "%[a0]"
#define ZKP_A1 "%[a1]"
#define ZKP_A2 "%[a2]"
#define ZKP_A3 "%[a3]"
#define ZKP_B0 "%[b0]"
#define ZKP_B1 "%[b1]"
#define ZKP_B2 "%[b2]"
#define ZKP_B3 "%[b3]"
#define ZKP_F64_IN(x, X) \
  [X##0] "m"((x).n[0]), [X##1] "m"((x).n[1]), [X##2] "m"((x).n[2]), [X##3] "m"((x).n[3])
#else
#define ZKP_A0 "0(%[a])"
#define ZKP_A1 "8(%[a])"
#define ZKP_A2 "16(%[a])"
#define ZKP_A3 "24(%[a])"
#define ZKP_B0 "0(%[b])"
#define ZKP_B1 "8(%[b])"
#define ZKP_B2 "16(%[b])"
#define ZKP_B3 "24(%[b])"
#define ZKP_F64_IN(x, X) [X] "r"((x).n), "m"(*reinterpret_cast<const u64(*)[4]>((x).n))
#endif

// Folds t4 * 2^256 + (t0..t3) for t4 below 2^35 or so, with rdx = C and TMP
// a free register: t4 * C is below 2^69, so its high word is small; a carry
// out of 2^256 leaves a value below 2^70, which takes one more C without
// carrying.
#define ZKP_F64_FOLD_TOP(TMP)             \
  "mulxq %[t4], %%rax, " TMP "\n\t"       \
  "addq %%rax, %[t0]\n\t"                 \
  "adcq " TMP ", %[t1]\n\t"               \
  "adcq $0, %[t2]\n\t"                    \
  "adcq $0, %[t3]\n\t"                    \
  "sbbq %%rax, %%rax\n\t"                 \
  "andq %%rdx, %%rax\n\t"                 \
  "addq %%rax, %[t0]\n\t"

// a * k for a small k (below 2^32).
ZKP_F64_INLINE Fe64 f64_mul_int(const Fe64& a, u64 k) {
  u64 t0, t1, t2, t3, t4, tmp;
  __asm__(
      "movq %[k], %%rdx\n\t"
      "mulxq " ZKP_A0 ", %[t0], %[t1]\n\t"
      "mulxq " ZKP_A1 ", %%rax, %[t2]\n\t"
      "addq %%rax, %[t1]\n\t"
      "mulxq " ZKP_A2 ", %%rax, %[t3]\n\t"
      "adcq %%rax, %[t2]\n\t"
      "mulxq " ZKP_A3 ", %%rax, %[t4]\n\t"
      "adcq %%rax, %[t3]\n\t"
      "adcq $0, %[t4]\n\t"
      "movabsq %[c], %%rdx\n\t" ZKP_F64_FOLD_TOP("%[tmp]")
      : [t0] "=&r"(t0), [t1] "=&r"(t1), [t2] "=&r"(t2), [t3] "=&r"(t3), [t4] "=&r"(t4),
        [tmp] "=&r"(tmp)
      : ZKP_F64_IN(a, a), [k] "r"(k), [c] "i"(kFieldC)
      : "rax", "rdx", "cc");
  return Fe64{{t0, t1, t2, t3}};
}

// The 512-bit product t0..t7 reduced: t4..t7 times C onto t0..t3 (the
// products' low words on the ADCX chain, their high words on the ADOX
// chain), leaving t4 below 2^34, then folded once more. Each high word takes
// the register of the limb it came from, which the multiplication has read.
#define ZKP_F64_REDUCE                    \
  "movabsq %[c], %%rdx\n\t"               \
  "xorl %%eax, %%eax\n\t"                 \
  "mulxq %[t4], %%rax, %[t4]\n\t"         \
  "adcxq %%rax, %[t0]\n\t"                \
  "adoxq %[t4], %[t1]\n\t"                \
  "mulxq %[t5], %%rax, %[t5]\n\t"         \
  "adcxq %%rax, %[t1]\n\t"                \
  "adoxq %[t5], %[t2]\n\t"                \
  "mulxq %[t6], %%rax, %[t6]\n\t"         \
  "adcxq %%rax, %[t2]\n\t"                \
  "adoxq %[t6], %[t3]\n\t"                \
  "mulxq %[t7], %%rax, %[t4]\n\t"         \
  "adcxq %%rax, %[t3]\n\t"                \
  "movl $0, %%eax\n\t"                    \
  "adcxq %%rax, %[t4]\n\t"                \
  "adoxq %%rax, %[t4]\n\t" ZKP_F64_FOLD_TOP("%[t5]")

// One row of the product: t_i.. += a_i * b, the low words on the ADCX
// chain and the high words on the ADOX chain. The row's top word is fresh
// and holds each high word until the ADOX chain has taken it.
#define ZKP_F64_ROW(AI, TI, TI1, TI2, TI3, TI4) \
  "movq " AI ", %%rdx\n\t"                      \
  "xorl %%eax, %%eax\n\t"                       \
  "mulxq " ZKP_B0 ", %%rax, " TI4 "\n\t"           \
  "adcxq %%rax, " TI "\n\t"                     \
  "adoxq " TI4 ", " TI1 "\n\t"                  \
  "mulxq " ZKP_B1 ", %%rax, " TI4 "\n\t"           \
  "adcxq %%rax, " TI1 "\n\t"                    \
  "adoxq " TI4 ", " TI2 "\n\t"                  \
  "mulxq " ZKP_B2 ", %%rax, " TI4 "\n\t"          \
  "adcxq %%rax, " TI2 "\n\t"                    \
  "adoxq " TI4 ", " TI3 "\n\t"                  \
  "mulxq " ZKP_B3 ", %%rax, " TI4 "\n\t"          \
  "adcxq %%rax, " TI3 "\n\t"                    \
  "movl $0, %%eax\n\t"                          \
  "adcxq %%rax, " TI4 "\n\t"                    \
  "adoxq %%rax, " TI4 "\n\t"

ZKP_F64_INLINE Fe64 f64_mul(const Fe64& a, const Fe64& b) {
  u64 t0, t1, t2, t3, t4, t5, t6, t7;
  __asm__(
      // Row 0 starts the columns.
      "movq " ZKP_A0 ", %%rdx\n\t"
      "mulxq " ZKP_B0 ", %[t0], %[t1]\n\t"
      "mulxq " ZKP_B1 ", %%rax, %[t2]\n\t"
      "addq %%rax, %[t1]\n\t"
      "mulxq " ZKP_B2 ", %%rax, %[t3]\n\t"
      "adcq %%rax, %[t2]\n\t"
      "mulxq " ZKP_B3 ", %%rax, %[t4]\n\t"
      "adcq %%rax, %[t3]\n\t"
      "adcq $0, %[t4]\n\t"
      ZKP_F64_ROW(ZKP_A1 "", "%[t1]", "%[t2]", "%[t3]", "%[t4]", "%[t5]")
      ZKP_F64_ROW(ZKP_A2 "", "%[t2]", "%[t3]", "%[t4]", "%[t5]", "%[t6]")
      ZKP_F64_ROW(ZKP_A3 "", "%[t3]", "%[t4]", "%[t5]", "%[t6]", "%[t7]")
      ZKP_F64_REDUCE
      : [t0] "=&r"(t0), [t1] "=&r"(t1), [t2] "=&r"(t2), [t3] "=&r"(t3), [t4] "=&r"(t4),
        [t5] "=&r"(t5), [t6] "=&r"(t6), [t7] "=&r"(t7)
      : ZKP_F64_IN(a, a), ZKP_F64_IN(b, b), [c] "i"(kFieldC)
      : "rax", "rdx", "cc");
  return Fe64{{t0, t1, t2, t3}};
}

// a^2: the six cross products once, doubled, then the four squares added.
ZKP_F64_INLINE Fe64 f64_sqr(const Fe64& a) {
  u64 t0, t1, t2, t3, t4, t5, t6, t7;
  __asm__(
      // Cross products a_i * a_j (i < j) into t1..t6.
      "movq " ZKP_A0 ", %%rdx\n\t"
      "mulxq " ZKP_A1 ", %[t1], %[t2]\n\t"
      "mulxq " ZKP_A2 ", %%rax, %[t3]\n\t"
      "addq %%rax, %[t2]\n\t"
      "mulxq " ZKP_A3 ", %%rax, %[t4]\n\t"
      "adcq %%rax, %[t3]\n\t"
      "adcq $0, %[t4]\n\t"
      "movq " ZKP_A1 ", %%rdx\n\t"
      "xorl %%eax, %%eax\n\t"
      "mulxq " ZKP_A2 ", %%rax, %[t5]\n\t"
      "adcxq %%rax, %[t3]\n\t"
      "adoxq %[t5], %[t4]\n\t"
      "mulxq " ZKP_A3 ", %%rax, %[t5]\n\t"
      "adcxq %%rax, %[t4]\n\t"
      "movl $0, %%eax\n\t"
      "adcxq %%rax, %[t5]\n\t"
      "adoxq %%rax, %[t5]\n\t"
      "movq " ZKP_A2 ", %%rdx\n\t"
      "mulxq " ZKP_A3 ", %%rax, %[t6]\n\t"
      "addq %%rax, %[t5]\n\t"
      "adcq $0, %[t6]\n\t"
      // Doubled, t7 taking the bit out of t6.
      "xorl %k[t7], %k[t7]\n\t"
      "addq %[t1], %[t1]\n\t"
      "adcq %[t2], %[t2]\n\t"
      "adcq %[t3], %[t3]\n\t"
      "adcq %[t4], %[t4]\n\t"
      "adcq %[t5], %[t5]\n\t"
      "adcq %[t6], %[t6]\n\t"
      "adcq $0, %[t7]\n\t"
      // The squares on the diagonal (rdx, the multiplier, takes each high
      // word after the first).
      "movq " ZKP_A0 ", %%rdx\n\t"
      "mulxq %%rdx, %[t0], %%rax\n\t"
      "addq %%rax, %[t1]\n\t"
      "movq " ZKP_A1 ", %%rdx\n\t"
      "mulxq %%rdx, %%rax, %%rdx\n\t"
      "adcq %%rax, %[t2]\n\t"
      "adcq %%rdx, %[t3]\n\t"
      "movq " ZKP_A2 ", %%rdx\n\t"
      "mulxq %%rdx, %%rax, %%rdx\n\t"
      "adcq %%rax, %[t4]\n\t"
      "adcq %%rdx, %[t5]\n\t"
      "movq " ZKP_A3 ", %%rdx\n\t"
      "mulxq %%rdx, %%rax, %%rdx\n\t"
      "adcq %%rax, %[t6]\n\t"
      "adcq %%rdx, %[t7]\n\t"
      ZKP_F64_REDUCE
      : [t0] "=&r"(t0), [t1] "=&r"(t1), [t2] "=&r"(t2), [t3] "=&r"(t3), [t4] "=&r"(t4),
        [t5] "=&r"(t5), [t6] "=&r"(t6), [t7] "=&r"(t7)
      : ZKP_F64_IN(a, a), [c] "i"(kFieldC)
      : "rax", "rdx", "cc");
  return Fe64{{t0, t1, t2, t3}};
}

#undef ZKP_F64_ROW
#undef ZKP_F64_REDUCE
#undef ZKP_F64_FOLD_TOP
#undef ZKP_F64_IN
#undef ZKP_A0
#undef ZKP_A1
#undef ZKP_A2
#undef ZKP_A3
#undef ZKP_B0
#undef ZKP_B1
#undef ZKP_B2
#undef ZKP_B3
#undef ZKP_F64_INLINE

#endif

}  // namespace zkp::detail
