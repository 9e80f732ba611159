#include "brevisto_common/rpc/sign_raw_transaction.h"

namespace brevisto_common::rpc {

void from_json(const nlohmann::json& j, SignRawTransactionWithWallet& v) {
  j.at("hex").get_to(v.hex);
  j.at("complete").get_to(v.complete);
  v.errors.clear();
  auto it = j.find("errors");
  if (it != j.end() && !it->is_null()) {
    for (const auto& e : it->get<std::vector<nlohmann::json>>())
      v.errors.push_back(e.at("error").get<std::string>());
  }
}

}  // namespace brevisto_common::rpc
