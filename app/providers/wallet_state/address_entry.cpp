/*
 * Recognises a payment link by its scheme in either letter case, and recognises a keystroke in one
 * by comparing text lengths alone.
 */
#include "app/providers/wallet_state/address_entry.h"

#include <cctype>

namespace app::providers::wallet_state {

bool is_payment_link(std::string_view text) {
  constexpr std::string_view scheme = "liquidnetwork:";
  if (text.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
  }
  return true;
}

bool is_typed_link_edit(std::string_view before, std::string_view after) {
  // Replacing one character with another leaves the length equal and gives false. Adding on both
  // sides avoids unsigned wrap when `before` is empty.
  const bool one_character = after.size() == before.size() + 1 || after.size() + 1 == before.size();
  return one_character && is_payment_link(after);
}

}  // namespace app::providers::wallet_state
