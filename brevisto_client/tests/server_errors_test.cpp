#include "brevisto_client/server_errors.h"

#include <gtest/gtest.h>

namespace brevisto_client {
namespace {

using SRE = ServerRequestError;
using MWE = MarketWorkerError;

TEST(ServerRequestError, Texts) {
  const std::pair<SRE, const char*> cases[] = {
      {SRE{SRE::Backend{"order not found"}}, "Server error: order not found"},
      {SRE{SRE::Backend{""}}, "Server error: "},
      {SRE{SRE::UnregisteredGaid{"register your AMP ID with the issuer"}},
       "register your AMP ID with the issuer"},
      {SRE{SRE::UnknownUtxo{}}, "Unknown UTXO, wait for wallet sync"},
      {SRE{SRE::Timeout{}}, "Request timeout"},
      {SRE{SRE::UnexpectedResponse{}}, "Unexpected response"},
      {SRE{SRE::Disconnected{}}, "Disconnected"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.text(), text);
}

TEST(MarketWorkerError, Texts) {
  auto id = brevisto_types::AssetId::from_hex(
      "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d");
  ASSERT_TRUE(id);
  const std::pair<MWE, const char*> cases[] = {
      {MWE{MWE::RequestFailed{SRE{SRE::Timeout{}}}}, "Request timeout"},
      {MWE{MWE::RequestFailed{SRE{SRE::Backend{"x"}}}}, "Server error: x"},
      {MWE{MWE::AssetNotRegistered{*id}},
       "asset is not registered, asset_id: 6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"},
      {MWE{MWE::MinOrderAmountsUnknown{}}, "min_order_amounts is not known"},
      {MWE{MWE::AssetNotInMinOrderAmounts{}}, "can't find asset in min_order_amounts"},
      {MWE{MWE::NoWalletData{}}, "no wallet_data"},
      {MWE{MWE::OtherError{"insufficient funds"}}, "insufficient funds"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.text(), text);
}

}  // namespace
}  // namespace brevisto_client
