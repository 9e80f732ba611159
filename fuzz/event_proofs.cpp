// Event proofs: the stored form read back from settings.json (it must write
// and read back the same), and the server's signed events applied to it.
// The input is the stored text, a newline, then one event as the trading
// server sends it.

#include "brevisto_api/codec.h"
#include "brevisto_api/events.h"
#include "brevisto_common/event_proofs.h"
#include "fuzz/fuzz.h"

using brevisto_fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = brevisto_fuzz::text(data, size);
  const auto cut = text.find('\n');
  const auto stored = text.substr(0, cut);
  auto proofs = brevisto_common::read_event_proofs_text(stored);
  if (proofs) {
    const auto once = brevisto_common::write_event_proofs_text(*proofs);
    auto again = brevisto_common::read_event_proofs_text(once);
    check(again.has_value(), "written event proofs read back");
    check(brevisto_common::write_event_proofs_text(*again) == once, "written event proofs read back the same");
  }
  if (cut == std::string_view::npos) return 0;
  brevisto_api::EventWithSignature event;
  brevisto_api::ReadError error;
  if (!brevisto_api::from_json(text.substr(cut + 1), event, error)) return 0;
  auto state = proofs ? std::move(*proofs) : brevisto_common::EventProofs{};
  (void)brevisto_common::event_proofs_add_event(state, std::move(event));
  return 0;
}
