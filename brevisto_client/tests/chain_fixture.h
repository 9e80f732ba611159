#pragma once
// The JSON files beside the regtest fixture chain (wallet.json: the node
// wallet's mnemonic, balances and transactions).

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace brevisto_client::worker::testing {

inline nlohmann::json chain_fixture_json(const char* name) {
  std::ifstream in(std::string(BREVISTO_SHARED_DIR) + "/chain/" + name);
  return nlohmann::json::parse(in);
}

}  // namespace brevisto_client::worker::testing
