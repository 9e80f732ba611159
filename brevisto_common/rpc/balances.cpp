#include "brevisto_common/rpc/balances.h"

#include <fmt/format.h>

namespace brevisto_common::rpc {

std::string NodeBalancesError::text() const {
  switch (kind) {
    case Kind::NotAnObject:
      return label.empty() ? std::string("node balances are not a JSON object")
                           : fmt::format("node balances `{}` are not a JSON object", label);
    case Kind::InvalidAsset:
      return fmt::format("invalid asset label in node balances: {}", label);
    case Kind::InvalidValue:
      return fmt::format("invalid bitcoin value for {}", label);
    case Kind::Negative:
      return fmt::format("negative node balance for {}", label);
  }
  return "invalid node balances";
}

std::expected<BalanceMap, NodeBalancesError> parse_node_balances(
    const nlohmann::json& balances, const brevisto_types::AssetId& policy_asset) {
  using Kind = NodeBalancesError::Kind;
  if (!balances.is_object()) return std::unexpected(NodeBalancesError{Kind::NotAnObject, {}});
  BalanceMap out;
  for (const auto& [label, value] : balances.items()) {
    std::optional<brevisto_types::AssetId> asset =
        label == "bitcoin" ? std::optional(policy_asset) : brevisto_types::AssetId::from_hex(label);
    if (!asset) return std::unexpected(NodeBalancesError{Kind::InvalidAsset, label});
    auto amount = bitcoin_value_from_json(value);
    if (!amount) return std::unexpected(NodeBalancesError{Kind::InvalidValue, label});
    if (*amount < 0) return std::unexpected(NodeBalancesError{Kind::Negative, label});
    out.insert_or_assign(*asset, *amount);
  }
  return out;
}

std::expected<BalanceMap, BalanceOverflow> add_balances(BalanceMap a, const BalanceMap& b) {
  for (const auto& [asset, amount] : b) {
    std::int64_t& entry = a[asset];
    if (__builtin_add_overflow(entry, amount, &entry)) return std::unexpected(BalanceOverflow{});
  }
  return a;
}

namespace {

std::expected<BalancesList, NodeBalancesError> read_list(const nlohmann::json& list,
                                                          std::string_view name,
                                                          const brevisto_types::AssetId& policy) {
  using Kind = NodeBalancesError::Kind;
  if (!list.is_object()) return std::unexpected(NodeBalancesError{Kind::NotAnObject, std::string(name)});
  BalancesList out;
  const std::pair<const char*, BalanceMap*> members[] = {
      {"trusted", &out.trusted},
      {"untrusted_pending", &out.untrusted_pending},
      {"immature", &out.immature},
  };
  for (auto [key, target] : members) {
    auto it = list.find(key);
    if (it == list.end() || it->is_null()) continue;
    auto map = parse_node_balances(*it, policy);
    if (!map) {
      auto e = map.error();
      if (e.kind == Kind::NotAnObject) e.label = fmt::format("{}.{}", name, key);
      return std::unexpected(e);
    }
    *target = std::move(*map);
  }
  return out;
}

}  // namespace

std::expected<GetBalances, NodeBalancesError> read_get_balances(
    const nlohmann::json& result, const brevisto_types::AssetId& policy_asset) {
  using Kind = NodeBalancesError::Kind;
  if (!result.is_object()) return std::unexpected(NodeBalancesError{Kind::NotAnObject, {}});
  GetBalances out;
  auto mine = result.find("mine");
  if (mine == result.end()) return std::unexpected(NodeBalancesError{Kind::NotAnObject, "mine"});
  auto list = read_list(*mine, "mine", policy_asset);
  if (!list) return std::unexpected(list.error());
  out.mine = std::move(*list);
  auto watch = result.find("watchonly");
  if (watch != result.end() && !watch->is_null()) {
    auto w = read_list(*watch, "watchonly", policy_asset);
    if (!w) return std::unexpected(w.error());
    out.watchonly = std::move(*w);
  }
  return out;
}

}  // namespace brevisto_common::rpc
