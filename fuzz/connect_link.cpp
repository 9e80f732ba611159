// Links handed to the app from outside (a scanned code, a clicked link):
// the wallet-connect link, the URL reader under it and its query form.

#include "brevisto_common/connect_link.h"
#include "fuzz/fuzz.h"

namespace url = brevisto_common::url;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = brevisto_fuzz::text(data, size);
  (void)brevisto_common::parse_connect_link(text);
  if (auto parsed = url::parse(text)) {
    (void)parsed->serialize();
    (void)url::decode_form(parsed->query);
  }
  (void)url::decode_form(text);
  return 0;
}
