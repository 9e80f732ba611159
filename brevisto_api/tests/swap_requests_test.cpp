#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/envelope.h"

namespace brevisto_api {
namespace {

const std::string kSwapAsset = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const std::string kSwapTxid = "0000000000000000000000000000000000000000000000000000000000000001";
const std::string kBf = "1100000000000000000000000000000000000000000000000000000000000022";

TEST(SwapRequests, RoundTripWithBlindersAndScalars) {
  Utxo u;
  u.txid = *Txid::from_hex(kSwapTxid);
  u.vout = 2;
  u.asset = *AssetId::from_hex(kSwapAsset);
  u.asset_bf.bytes[31] = 0x11;  // display order is reversed
  u.asset_bf.bytes[0] = 0x22;
  u.value = 1000;
  u.redeem_script = HexBytes{{0x00, 0x14}};
  PsetMakerRequest maker;
  maker.order_id = *Hash32::from_hex(kSwapTxid);
  maker.price = 25000.0;
  maker.inputs = {u};
  maker.recv_addr = *LiquidAddress::parse("ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwun");
  maker.change_addr = *LiquidAddress::parse("tex1qady2u52umdq6fgf9ak77xyrmf43annrtzfznvu");
  MakerSignedHalf half;
  Scalar32 scalar;
  scalar.bytes[0] = 0xaa;  // memory order
  half.proposal.scalars = {scalar};
  half.proposal.transaction = HexBytes{{0x02, 0x00}};
  half.proposal.version = 1;
  maker.signed_half = half;

  const std::string text = to_json(maker);
  EXPECT_NE(text.find(R"("asset_bf":")" + kBf + "\""), std::string::npos) << text;
  EXPECT_NE(text.find(R"("scalars":["aa)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("private":false,"ttl_seconds":null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("redeem_script":"0014")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("chaining_tx":null)"), std::string::npos) << text;

  PsetMakerRequest back;
  ReadError err;
  ASSERT_TRUE(from_json(text, back, err)) << err.text();
  EXPECT_EQ(to_json(back), text);

  // Blinders and scalars never reach a debug form.
  const std::string debug = brevisto_types::debug_text(maker);
  EXPECT_EQ(debug.find(kBf), std::string::npos);
  EXPECT_EQ(debug.find("aa00"), std::string::npos);
  EXPECT_NE(debug.find("asset_bf: BlindingFactor(***)"), std::string::npos) << debug;

  // A bad blinder is refused without echoing it.
  Utxo bad;
  std::string utxo = to_json(u);
  utxo.replace(utxo.find(kBf), 64, std::string(63, '1') + "x");
  ASSERT_FALSE(from_json(utxo, bad, err));
  EXPECT_EQ(err.message, "invalid value: string, expected a hex string of 32 bytes");
}

}  // namespace
}  // namespace brevisto_api
