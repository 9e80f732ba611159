// The payjoin server's replies as the client reads them: the JSON body, the
// response record, and the signed PSET's Base64 inside a sign reply.

#include <variant>

#include <nlohmann/json.hpp>

#include "brevisto_payjoin/api.h"
#include "elements/encoding.h"
#include "elements/pset.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto body = nlohmann::json::parse(brevisto_fuzz::text(data, size), nullptr, false);
  if (body.is_discarded()) return 0;
  auto response = brevisto_payjoin::response_from_json(body);
  if (!response) return 0;
  (void)brevisto_payjoin::response_debug_text(*response);
  if (const auto* sign = std::get_if<brevisto_payjoin::SignResponse>(&*response)) {
    if (auto raw = elements::base64_decode(sign->pset)) (void)elements::Pset::parse(*raw);
  }
  return 0;
}
