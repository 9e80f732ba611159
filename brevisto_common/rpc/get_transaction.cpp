#include "brevisto_common/rpc/get_transaction.h"

#include <stdexcept>

#include <fmt/format.h>

#include "brevisto_common/rpc/amount.h"
#include "brevisto_common/rpc/records.h"

namespace brevisto_common::rpc {

RpcRequest get_transaction(const GetTransactionCall& call) {
  nlohmann::ordered_json params;
  params["txid"] = call.txid;
  return {"gettransaction", std::move(params)};
}

namespace {

// A per-asset amount object; a node that writes a single number (a plain
// Bitcoin node does) gives the label "bitcoin".
std::map<std::string, std::int64_t> read_amounts(const nlohmann::json& j, const char* name) {
  std::map<std::string, std::int64_t> out;
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return out;
  if (it->is_number()) {
    out["bitcoin"] = detail::amount_member(j, name);
    return out;
  }
  if (!it->is_object()) throw std::invalid_argument(fmt::format("invalid type of `{}`", name));
  for (const auto& [label, value] : it->items()) {
    auto amount = bitcoin_value_from_json(value);
    if (!amount) throw std::invalid_argument(fmt::format("invalid bitcoin value in `{}`", name));
    out[label] = *amount;
  }
  return out;
}

}  // namespace

void from_json(const nlohmann::json& j, GetTransactionResp& v) {
  j.at("txid").get_to(v.txid);
  j.at("hex").get_to(v.hex);
  j.at("confirmations").get_to(v.confirmations);
  v.blockhash = detail::optional_member<std::string>(j, "blockhash");
  v.blockheight = detail::optional_member<std::int64_t>(j, "blockheight");
  v.time = detail::optional_member<std::int64_t>(j, "time");
  v.amount = read_amounts(j, "amount");
  v.fee = read_amounts(j, "fee");
}

}  // namespace brevisto_common::rpc
