#pragma once
// Marks a value computed from secrets as public once the protocol makes it so
// (a commitment point written into a proof, a proof's header, the ring
// positions the signing loop is laid out by). It only tells valgrind's
// memcheck, under which the constant-time check runs the signer with its
// secrets marked undefined: any branch or table index on data not declared
// public this way is then reported. Outside valgrind it does nothing.

#include <cstddef>

#if defined(ZKP_VALGRIND)
#include <valgrind/memcheck.h>
#endif

namespace zkp::detail {

inline void declassify(const void* p, std::size_t len) {
#if defined(ZKP_VALGRIND)
  VALGRIND_MAKE_MEM_DEFINED(p, len);
#else
  (void)p;
  (void)len;
#endif
}

}  // namespace zkp::detail
