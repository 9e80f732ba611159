// The maker fills the wallet signed and what ends them: the wallet's own
// chain view (the single-signature session's synced transactions), the
// chain of events where it names the fill's order, never the server's word.

#include <algorithm>
#include <optional>
#include <set>

#include "base/log.h"
#include "brevisto_client/worker/market_internal.h"
#include "brevisto_client/worker/market_worker.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_common/event_proofs.h"

namespace brevisto_client::worker {

namespace log = base::log;
using namespace market_detail;

namespace {

// Removes the fills `drop` selects; true when any went. An empty list is
// kept as none.
template <typename Drop>
bool drop_signed_fills(WorkerData& data, Drop drop) {
  auto& fills = data.settings.signed_fills;
  if (!fills) return false;
  const auto before = fills->size();
  std::erase_if(*fills, drop);
  const bool changed = fills->size() != before;
  if (fills->empty()) fills.reset();
  return changed;
}

SignedFill* find_fill(WorkerData& data, std::uint64_t order_id, const brevisto_api::Txid& txid) {
  if (!data.settings.signed_fills) return nullptr;
  auto& fills = *data.settings.signed_fills;
  const auto it = std::ranges::find_if(fills, [&](const SignedFill& f) { return f.order_id == order_id && f.txid == txid; });
  return it == fills.end() ? nullptr : &*it;
}

// Final on the chain the session sees (height 0: unconfirmed).
bool final_at(std::uint32_t height, std::uint32_t tip) { return height > 0 && !confirmations(height, tip); }

}  // namespace

std::expected<void, brevisto_common::EventProofError> add_market_event(WorkerData& data,
                                                                        brevisto_api::EventWithSignature event) {
  auto& proofs = market_state(data).keys->event_proofs;
  std::optional<brevisto_api::NewSwapEvent> swap;
  std::optional<std::uint64_t> removed;
  if (const auto* record = std::get_if<brevisto_api::ServerEventRecord>(&event.value)) {
    if (const auto* s = std::get_if<brevisto_api::NewSwapEvent>(&record->event.value)) swap = *s;
    if (const auto* r = std::get_if<brevisto_api::OrderRemovedEvent>(&record->event.value)) removed = r->order_id.value;
  }
  // The amount the order had before the report of a swap the wallet signed.
  std::optional<std::uint64_t> before;
  if (swap && find_fill(data, swap->order_id.value, swap->txid)) {
    if (const auto it = proofs.active_orders.find(swap->order_id.value); it != proofs.active_orders.end())
      before = it->second.base_amount;
  }
  auto added = brevisto_common::event_proofs_add_event(proofs, std::move(event));
  if (!added && added.error().kind == brevisto_common::EventProofError::Kind::Refused) return added;
  if (swap) {
    if (SignedFill* fill = find_fill(data, swap->order_id.value, swap->txid)) {
      // The fill holds the amount it signed (or, confirmed, has taken it
      // from the order already): the amount the report names counts for
      // nothing, and only the chain ends the hold.
      if (before) proofs.active_orders.at(swap->order_id.value).base_amount = *before;
      log::info(kMarketTarget, "signed fill reported: order {}, base amount {} (reported {}), swap {}", fill->order_id,
                fill->base_amount, swap->base_amount, fill->txid.to_hex());
      if (fill->confirmed) {
        drop_signed_fills(data, [&](const SignedFill& f) {
          return f.order_id == swap->order_id.value && f.txid == swap->txid;
        });
      } else {
        fill->reported = true;
      }
    }
  }
  // An order that left the chain is filled no more.
  if (removed) drop_signed_fills(data, [&](const SignedFill& f) { return f.order_id == *removed; });
  return added;
}

void check_signed_fills(WorkerData& data) {
  if (!data.settings.signed_fills) return;
  WalletState* state = loaded_wallet_state(data);
  auto& market = market_state(data);
  if (!state || !state->kit || !market.keys) return;
  const KitSession& kit = *state->kit;
  const std::uint32_t tip = kit.tip_height();
  auto& active = market.keys->event_proofs.active_orders;
  bool changed = false;
  bool chain_changed = false;
  // Whether the chain ends the fill: settled (kept until its report came
  // too, which then changes nothing) or void.
  auto ends = [&](SignedFill& f) {
    if (f.confirmed) return false;
    if (const auto height = kit.tx_height(f.txid.bytes); height && final_at(*height, tip)) {
      // Its own swap is final: the order's amount takes what the wallet signed.
      if (const auto it = active.find(f.order_id); it != active.end()) {
        auto& amount = it->second.base_amount;
        amount -= std::min(amount, f.base_amount);
        chain_changed = true;
      }
      log::info(kMarketTarget, "signed fill settled on the chain: order {}, base amount {}, swap {}", f.order_id,
                f.base_amount, f.txid.to_hex());
      f.confirmed = true;
      changed = true;
      return f.reported;
    }
    for (const auto& input : f.inputs) {
      for (const auto& [spender, height] : kit.spenders(elements::OutPoint{input.txid.bytes, input.vout})) {
        if (spender == f.txid.bytes || !final_at(height, tip)) continue;
        // Another transaction took the coin for good: the swap is never mined.
        log::info(kMarketTarget, "signed fill void, its coin {} spent by {}: order {}, base amount {}, swap {}",
                  input.to_string(), brevisto_api::Txid{spender}.to_hex(), f.order_id, f.base_amount, f.txid.to_hex());
        changed = true;
        return true;
      }
    }
    return false;
  };
  auto& fills = *data.settings.signed_fills;
  std::vector<SignedFill> kept;
  for (auto& f : fills)
    if (!ends(f)) kept.push_back(std::move(f));
  fills = std::move(kept);
  if (fills.empty()) data.settings.signed_fills.reset();
  // The chain is stored with the settings, fills and all.
  if (chain_changed) {
    save_event_proofs(data, market.keys->event_proofs);
  } else if (changed) {
    save_settings(data);
  }
}

std::uint64_t held_by_signed_fills(const WorkerData& data, std::uint64_t order_id, const brevisto_api::Txid& except,
                                   const std::set<brevisto_api::OutPoint>& inputs) {
  std::uint64_t held = 0;
  if (!data.settings.signed_fills) return held;
  for (const auto& f : *data.settings.signed_fills) {
    if (f.order_id != order_id || f.txid == except || f.confirmed) continue;
    // Of two swaps that spend one coin, at most one is ever mined.
    if (std::ranges::any_of(f.inputs, [&](const auto& in) { return inputs.contains(in); })) continue;
    held = f.base_amount > UINT64_MAX - held ? UINT64_MAX : held + f.base_amount;
  }
  return held;
}

void keep_signed_fills(WorkerData& data, const brevisto_api::Txid& txid,
                       const std::vector<brevisto_api::mkt::MakerSwapInfo>& fills,
                       const std::vector<brevisto_api::OutPoint>& inputs) {
  if (!data.settings.signed_fills) data.settings.signed_fills.emplace();
  auto& kept = *data.settings.signed_fills;
  for (const auto& s : fills) {
    // The same swap signed again keeps what is known of it.
    if (SignedFill* same = find_fill(data, s.order_id.value, txid)) {
      same->base_amount = s.base_amount;
      same->inputs = inputs;
      continue;
    }
    kept.push_back(SignedFill{s.order_id.value, txid, s.base_amount, inputs});
  }
  save_settings(data);
}

}  // namespace brevisto_client::worker
