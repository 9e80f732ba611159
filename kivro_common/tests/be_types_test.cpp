#include "kivro_common/be/types.h"

#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "kivro_common/be/transaction.h"
#include "testing/paths/test_paths.h"

namespace kivro_common::be {
namespace {

nlohmann::json chain_file(const char* name) {
  std::ifstream in(std::string(BREVISTO_TEST_DATA_DIR) + "/chain/" + name);
  return nlohmann::json::parse(in);
}

const NetworkId kElementsRegtest{NetworkId::Chain::Liquid, NetworkId::Net::Regtest};

TEST(BEBlockHeader, ReadsEveryHeaderOfTheRegtestChain) {
  const auto blocks = chain_file("blocks.json");
  for (const auto& b : blocks["blocks"]) {
    SCOPED_TRACE(b["height"].get<int>());
    const std::string hex = b["header_hex"];
    auto header = BEBlockHeader::from_hex(hex, Chain::Liquid);
    ASSERT_TRUE(header) << header.error().text();
    EXPECT_EQ(header->block_hash().to_hex(), b["hash"].get<std::string>());
    EXPECT_EQ(header->block_hash().chain, Chain::Liquid);
    EXPECT_EQ(header->liquid()->height, b["height"].get<std::uint32_t>());
    EXPECT_EQ(header->time(), b["time"].get<std::uint32_t>());
    const auto prev = b["previousblockhash"];
    EXPECT_EQ(elements::hex_encode_reversed(header->prev_block_hash()),
              prev.is_null() ? std::string(64, '0') : prev.get<std::string>());
    EXPECT_EQ(elements::hex_encode(header->serialize()), hex);
  }
}

TEST(BEBlockHeader, BitcoinGenesisAndRefusedHeaders) {
  const std::string genesis =
      "0100000000000000000000000000000000000000000000000000000000000000000000003ba3edfd7a7b12b27ac72c3e67768f617fc8"
      "1bc3888a51323a9fb8aa4b1e5e4a29ab5f49ffff001d1dac2b7c";
  auto header = BEBlockHeader::from_hex(genesis, Chain::Bitcoin);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->block_hash().to_hex(), "000000000019d6689c085ae165831e934ff763ae46a2a6c172b3f1b60a8ce26f");
  EXPECT_EQ(header->bitcoin()->nonce, 2083236893u);
  EXPECT_EQ(elements::hex_encode(header->serialize()), genesis);

  // The regtest genesis header, proof form (challenge 51, empty solution).
  const std::string liquid =
      "010000000000000000000000000000000000000000000000000000000000000000000000dd79acab54da910f8ae5079136ec7a4e66a016"
      "33b2c1bcec24eda05e44dfa772dae5494d00000000015100";
  struct Case {
    std::string hex;
    Chain chain;
    CommonError::Kind kind;
    std::string text;
  };
  const Case cases[] = {
      {genesis.substr(0, 158), Chain::Bitcoin, CommonError::Kind::BtcEncodingError, "block header data truncated"},
      {genesis + "00", Chain::Bitcoin, CommonError::Kind::BtcEncodingError, "unexpected data after the block header"},
      {liquid + "00", Chain::Liquid, CommonError::Kind::ElementsEncodingError,
       "unexpected data after the block header"},
      {liquid.substr(0, liquid.size() - 2), Chain::Liquid, CommonError::Kind::ElementsEncodingError,
       "block header data truncated"},
      // The dynamic-federation bit with an entry type that does not exist.
      {"000000a0" + liquid.substr(8, 144) + "03", Chain::Liquid, CommonError::Kind::ElementsEncodingError,
       "unknown dynamic federation parameters type"},
      {"0g", Chain::Liquid, CommonError::Kind::BtcHexToBytesError, "invalid hex character"},
      {"012", Chain::Bitcoin, CommonError::Kind::BtcHexToBytesError, "odd hex string length 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    auto r = BEBlockHeader::from_hex(c.hex, c.chain);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, c.kind);
    EXPECT_EQ(r.error().text(), c.text);
  }
}

TEST(BEWrappers, IdsAndScriptsFromHex) {
  const std::string display = "8418e8f52b21a9490028f25d94c3d16ffd5e576be69d896c6c1cc4d4cbd2b43e";
  auto txid = BETxid::from_hex(display, Chain::Liquid);
  ASSERT_TRUE(txid);
  EXPECT_EQ(txid->bytes[0], 0x3e);  // display order is byte-reversed
  EXPECT_EQ(txid->to_hex(), display);
  EXPECT_NE(*txid, *BETxid::from_hex(display, Chain::Bitcoin));
  EXPECT_EQ(BETxid::from_hex(display.substr(2), Chain::Liquid).error().text(), "bad hex string length 62 (expected 64)");
  EXPECT_EQ(BEBlockHash::from_hex(std::string(63, 'a') + "z", Chain::Bitcoin).error().kind,
            CommonError::Kind::BtcHexToArrayError);

  auto script = BEScript::from_hex("0014aa", Chain::Bitcoin);
  ASSERT_TRUE(script);
  EXPECT_EQ(script->to_hex(), "0014aa");
  EXPECT_FALSE(script->is_empty());
  EXPECT_TRUE(BEScript::from_hex("", Chain::Liquid)->is_empty());
  EXPECT_EQ(BEScript::from_hex("0x", Chain::Bitcoin).error().kind, CommonError::Kind::BtcHexToBytesError);
  EXPECT_EQ(BEScript::from_hex("0x", Chain::Liquid).error().text(), "Generic(invalid hex character)");
  EXPECT_EQ(BEScript::liquid({0x51}).chain(), Chain::Liquid);
}

TEST(BETransaction, OutputAddressesOfTheRegtestWallet) {
  const auto blocks = chain_file("blocks.json");
  const auto wallet = chain_file("wallet.json");
  std::map<std::string, std::string> address_of_script;
  for (const auto& a : wallet["addresses"]) address_of_script[a["scriptPubKey"]] = a["address"];

  KnownTransactions known;
  int wallet_outputs = 0;
  for (const auto& b : blocks["blocks"]) {
    for (const auto& t : b["tx"]) {
      auto tx = BETransaction::deserialize(*elements::hex_decode(t["hex"].get<std::string>()), kElementsRegtest);
      ASSERT_TRUE(tx) << tx.error().text();
      EXPECT_EQ(tx->txid().to_hex(), t["txid"].get<std::string>());
      for (std::size_t i = 0; i < tx->output_count(); ++i) {
        const auto address = tx->output_address(i, kElementsRegtest);
        const auto mine = address_of_script.find(tx->output_script(i).to_hex());
        if (mine != address_of_script.end()) {
          ++wallet_outputs;
          EXPECT_EQ(address, mine->second);
        }
        if (tx->output_script(i).is_empty()) EXPECT_EQ(address, std::nullopt);  // fee output
      }
      known.emplace(tx->txid(), std::move(*tx));
    }
  }
  EXPECT_GT(wallet_outputs, 10);

  // The outpoint form looks the transaction up among the known ones.
  const auto& first = wallet["addresses"][0];
  const std::string spent = first["outputs"][0];
  const auto colon = spent.find(':');
  const BEOutPoint outpoint{*BETxid::from_hex(spent.substr(0, colon), Chain::Liquid),
                            static_cast<std::uint32_t>(std::stoul(spent.substr(colon + 1)))};
  EXPECT_EQ(output_address(known, outpoint, kElementsRegtest), first["address"].get<std::string>());
  EXPECT_EQ(output_is_confidential(known, outpoint), true);
  EXPECT_EQ(output_value(known, outpoint, {}), std::nullopt);  // not unblinded
  EXPECT_EQ(output_script(known, BEOutPoint{outpoint.txid, 999}), std::nullopt);
  EXPECT_EQ(output_script(known, BEOutPoint{BETxid{}, 0}), std::nullopt);
}

TEST(BETransaction, BitcoinOutputAddresses) {
  elements::BitcoinTransaction tx;
  tx.inputs.resize(1);
  tx.outputs.push_back({1, *elements::hex_decode("0014751e76e8199196d454941c45d1b3a323f1433bd6")});
  tx.outputs.push_back({1, *elements::hex_decode("76a91462e907b15cbf27d5425399ebf6f0fb50ebb88f1888ac")});
  tx.outputs.push_back({0, *elements::hex_decode("6a0401020304")});
  tx.outputs.push_back({1, *elements::hex_decode("0003aabbcc")});  // version 0 with a 3-byte program
  const BETransaction be(tx);
  const NetworkId main{NetworkId::Chain::Bitcoin, NetworkId::Net::Main};
  const NetworkId test{NetworkId::Chain::Bitcoin, NetworkId::Net::Test};
  EXPECT_EQ(be.output_address(0, main), "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
  EXPECT_EQ(be.output_address(0, test), "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx");
  EXPECT_EQ(be.output_address(1, main), "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa");
  EXPECT_EQ(be.output_address(2, main), std::nullopt);
  EXPECT_EQ(be.output_address(3, main), std::nullopt);

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(be.output_address(0, kElementsRegtest), "Invalid BETransaction and NetworkId combination");
}

}  // namespace
}  // namespace kivro_common::be
