#pragma once
// How the payment forms take an address or a payment link as it is entered.
// A link is read as a whole: typed one character at a time, its address
// alone already reads as a payment before "?amount=..." is typed, so a link
// being typed is held, unread, until the typing ends (the field is left,
// Enter, continue or review); a link that arrives in one edit (a paste, a
// scan) is read at once. A plain address is read at every edit.
#include <string_view>

namespace app::providers::wallet_state {

// The text begins with the scheme of a Liquid payment link.
bool is_payment_link(std::string_view text);

// The edit from `before` to `after` is one typed (or deleted) character of a
// payment link.
bool is_typed_link_edit(std::string_view before, std::string_view after);

}  // namespace app::providers::wallet_state
