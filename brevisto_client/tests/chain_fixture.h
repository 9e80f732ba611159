#pragma once
// The JSON files beside the regtest fixture chain (wallet.json: the node
// wallet's mnemonic, balances and transactions), the balances they give, and
// an Electrum test server over the chain.

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "brevisto.pb.h"
#include "testing/electrum/electrum_server.h"
#include "testing/paths/test_paths.h"

namespace brevisto_client::worker::testing {

inline std::string chain_fixture_dir() { return std::string(BREVISTO_TEST_DATA_DIR) + "/chain"; }

inline nlohmann::json chain_fixture_json(const std::string& name) {
  std::ifstream in(chain_fixture_dir() + "/" + name);
  return nlohmann::json::parse(in);
}

// The Electrum test server over the regtest fixture chain; null when the
// chain's files do not load.
inline std::unique_ptr<brevisto_testing::electrum::Server> fixture_electrum() {
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  if (!chain) return nullptr;
  return std::make_unique<brevisto_testing::electrum::Server>(std::move(*chain));
}

// The node wallet's balance of each asset (mempool included), by asset hex.
inline std::map<std::string, std::int64_t> fixture_balances(const nlohmann::json& wallet) {
  std::map<std::string, std::int64_t> out;
  for (const auto& b : wallet["balances"]["by_asset"])
    out[b["asset"].get<std::string>()] = b["total_with_mempool_sat"].get<std::int64_t>();
  return out;
}

// The balances of a balance update, by asset hex.
inline std::map<std::string, std::int64_t> balances_of(const brevisto::proto::From& update) {
  std::map<std::string, std::int64_t> out;
  for (const auto& b : update.balance_update().balances()) out[b.asset_id()] = b.amount();
  return out;
}

}  // namespace brevisto_client::worker::testing
