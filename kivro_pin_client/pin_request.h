#pragma once
// The request of a get or set exchange with the PIN server: the signed
// payload and its encryption and MAC under the exchange's request keys.

#include <string_view>

#include "kivro_pin_client/crypto.h"

namespace kivro_pin_client {

struct SealedRequest {
  Bytes33 cke;
  Bytes encrypted_data;  // 16-byte IV followed by 144 bytes of ciphertext
  Bytes32 hmac;          // over cke || encrypted_data under the request MAC key
};

// The 129-byte payload: SHA-256(PIN) | 32 bytes entropy | 31 + recovery id |
// 64-byte compact signature by `pin_identifier` over SHA-256(cke | PIN
// secret | entropy).
Bytes build_payload(const Bytes33& cke, std::string_view pin, const Bytes32& pin_identifier);
SealedRequest build_request(const Exchange& exchange, std::string_view pin, const Bytes32& pin_identifier);

}  // namespace kivro_pin_client
