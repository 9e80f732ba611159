#include "zkp/error.h"

namespace zkp {

std::string_view text(Error e) {
  switch (e) {
    case Error::invalid_scalar: return "invalid scalar";
    case Error::invalid_point: return "invalid point encoding";
    case Error::invalid_length: return "invalid length";
    case Error::hash_out_of_range: return "generator hash out of range";
    case Error::infinity: return "result is the point at infinity";
    case Error::invalid_argument: return "invalid argument";
    case Error::message_too_long: return "message too long for the proof";
    case Error::proof_malformed: return "malformed proof";
    case Error::proof_invalid: return "proof does not verify";
    case Error::rewind_failed: return "proof cannot be rewound with this nonce";
    case Error::not_found: return "no input has the output asset";
    case Error::mismatch: return "commitment mismatch";
    case Error::signature_invalid: return "signature does not verify";
  }
  return "unknown error";
}

}  // namespace zkp
