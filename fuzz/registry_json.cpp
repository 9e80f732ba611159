// The asset registry's downloaded documents: the assets and icons JSON and
// one entry's JSON text.

#include "fuzz/fuzz.h"
#include "kivro_registry/asset_entry.h"
#include "kivro_registry/json.h"

using namespace kivro_registry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = brevisto_fuzz::text(data, size);
  if (auto doc = parse_json(text)) {
    std::size_t mismatched = 0;
    if (auto assets = read_assets_document(*doc, Duplicates::LaterWins, &mismatched)) (void)encode_assets(*assets);
    (void)read_assets_document(*doc, Duplicates::Reject);
    if (auto icons = read_icons_document(*doc)) (void)encode_icons(*icons);
  }
  // The icons document is read member by member: each span lies in the
  // text and holds a whole value.
  if (auto members = scan_object_members(text)) {
    for (const auto& m : *members) {
      brevisto_fuzz::check(m.offset <= text.size() && m.length <= text.size() - m.offset, "member span in the text");
      brevisto_fuzz::check(parse_json(text.substr(m.offset, m.length)).has_value(), "member span holds a value");
    }
  }
  (void)read_entry_json_text(text);
  return 0;
}
