#include "brevisto_common/rpc/get_tx_out.h"

#include "brevisto_common/rpc/records.h"

namespace brevisto_common::rpc {

RpcRequest get_tx_out(const GetTxOutCall& call) {
  nlohmann::ordered_json params;
  params["txid"] = call.txid;
  params["n"] = call.n;
  params["include_mempool"] = call.include_mempool;
  return {"gettxout", std::move(params)};
}

void from_json(const nlohmann::json& j, GetTxOutValue& v) {
  j.at("bestblock").get_to(v.bestblock);
  j.at("confirmations").get_to(v.confirmations);
  v.value = detail::optional_amount_member(j, "value");
  v.valuecommitment = detail::optional_member<std::string>(j, "valuecommitment");
  v.asset = detail::optional_member<std::string>(j, "asset");
  v.assetcommitment = detail::optional_member<std::string>(j, "assetcommitment");
  v.script_pub_key = detail::hex_member(j.at("scriptPubKey"), "hex");
  v.coinbase = detail::optional_member<bool>(j, "coinbase").value_or(false);
}

}  // namespace brevisto_common::rpc
