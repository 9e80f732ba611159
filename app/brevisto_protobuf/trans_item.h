#pragma once
// Which id names a transaction item where the screens look it up.
#include "app/brevisto_protobuf/messages.h"

#include <string>

namespace app::brevisto_protobuf {

// The id a transaction item's details are found by: a transaction's txid, a
// peg-out's deposit, a peg-in's payout or, until the payout exists, its
// deposit (an empty id would name no peg, or another pending one).
std::string details_id(const pb::TransItem& item);

// The Liquid transaction of an item: a transaction's txid, a peg-in's payout
// (empty until it exists) or a peg-out's deposit.
std::string liquid_txid(const pb::TransItem& item);

}  // namespace app::brevisto_protobuf
