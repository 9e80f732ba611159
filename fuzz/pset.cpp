// PSETs from the trading server, payjoin servers and web apps, as bytes and
// as Base64 text. A PSET that parses must read back the same from its own
// bytes.

#include "elements/pset.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto pset = elements::Pset::parse(brevisto_fuzz::bytes(data, size))) {
    brevisto_fuzz::check_reads_back(*pset, "a written PSET reads back the same");
    (void)pset->to_base64();
  }
  (void)elements::Pset::from_base64(brevisto_fuzz::text(data, size));
  return 0;
}
