#include "base/secp_context.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>

#include "elements/hash.h"

namespace base {

const secp256k1_context* secp_context() {
  static const secp256k1_context* ctx = [] {
    secp256k1_context* c = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    std::array<std::uint8_t, 32> seed{};
    if (RAND_bytes(seed.data(), static_cast<int>(seed.size())) == 1) {
      // Randomisation only hardens against side channels; a failure leaves
      // the context fully usable.
      if (secp256k1_context_randomize(c, seed.data()) != 1) {
        // keep the unrandomised context
      }
    }
    secure_wipe(seed);
    return c;
  }();
  return ctx;
}

}  // namespace base
