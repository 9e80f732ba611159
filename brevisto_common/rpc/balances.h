#pragma once
// Per-asset balances as a node reports them ({"bitcoin": 0.5, "<asset id>": 2})
// turned into amounts, and sums of balance maps.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "brevisto_common/rpc/amount.h"
#include "brevisto_common/rpc/rpc.h"
#include "brevisto_types/asset_id.h"

namespace brevisto_common::rpc {

// Asset id to amount, ordered by the asset id's bytes.
using BalanceMap = std::map<brevisto_types::AssetId, std::int64_t>;

struct NodeBalancesError {
  enum class Kind { NotAnObject, InvalidAsset, InvalidValue, Negative };
  Kind kind;
  std::string label;  // the member the error is about

  std::string text() const;
  friend bool operator==(const NodeBalancesError&, const NodeBalancesError&) = default;
};

// Reads a node balances object: the label "bitcoin" is the policy asset, any
// other label an asset id in hex; each value a bitcoin value (at most 8
// decimals). A node that breaks this format gets an error, and so does a
// negative balance.
std::expected<BalanceMap, NodeBalancesError> parse_node_balances(
    const nlohmann::json& balances, const brevisto_types::AssetId& policy_asset);

struct BalanceOverflow {
  std::string_view text() const { return "balance sum overflows"; }
};

// a with every amount of b added (a missing entry counts as 0).
std::expected<BalanceMap, BalanceOverflow> add_balances(BalanceMap a, const BalanceMap& b);

// One group of the getbalances reply.
struct BalancesList {
  BalanceMap trusted;
  BalanceMap untrusted_pending;
  BalanceMap immature;
};

// The getbalances reply: the wallet's own balances and, for a wallet with
// watch-only keys, those.
struct GetBalances {
  BalancesList mine;
  std::optional<BalancesList> watchonly;
};

// Reads a getbalances result (the `result` member of the reply).
std::expected<GetBalances, NodeBalancesError> read_get_balances(
    const nlohmann::json& result, const brevisto_types::AssetId& policy_asset);

}  // namespace brevisto_common::rpc
