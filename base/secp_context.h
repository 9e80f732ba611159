#pragma once
// The process-wide libsecp256k1 context (signing and verification), created
// and randomised once on first use. Thread-safe for every call that takes a
// const context.

#include <secp256k1.h>

namespace base {

const secp256k1_context* secp_context();

}  // namespace base
