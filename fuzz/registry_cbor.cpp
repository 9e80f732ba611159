// The registry's stored files as they are read back from disk: the CBOR of
// the local store's documents and last-modified record, and the plaintext
// of a wallet's cache.

#include "fuzz/fuzz.h"
#include "kivro_registry/asset_entry.h"
#include "kivro_registry/cache.h"
#include "kivro_registry/cbor.h"
#include "kivro_registry/store.h"

using namespace kivro_registry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = brevisto_fuzz::bytes(data, size);
  if (auto item = decode_cbor(in)) {
    (void)decode_assets(*item);
    (void)decode_icons(*item);
  }
  (void)decode_last_modified(in);
  (void)decode_cache(in);
  return 0;
}
