#include "elements/issuance.h"

#include <gtest/gtest.h>

#include "elements/tests/vectors.h"
#include "testing/paths/test_paths.h"

namespace {

using namespace elements;
using elements::testing::hex;
using elements::testing::hex_of;

Hash256 h256(const std::string& text) {
  const Bytes b = hex(text);
  Hash256 h{};
  if (b.size() == 32) std::copy(b.begin(), b.end(), h.begin());
  return h;
}

TEST(Issuance, ReferenceEntropyAssetAndTokenIds) {
  for (const auto& c : elements::testing::load_vectors("issuance.json")) {
    const OutPoint prevout{h256(c["prevout_txhash_internal"]), c["prevout_index"].get<std::uint32_t>()};
    const Hash256 entropy = issuance_entropy(prevout, h256(c["contract_hash_internal"]));
    EXPECT_EQ(hex_of(entropy), c["entropy"]) << c["comment"];
    const Hash256 asset = asset_id_from_entropy(entropy);
    EXPECT_EQ(hex_of(asset), c["asset_id_internal"]);
    EXPECT_EQ(hex_encode_reversed(asset), c["asset_id_display"]);
    EXPECT_EQ(hex_of(reissuance_token_from_entropy(entropy, false)), c["reissuance_token_unblinded_issuance"]);
    EXPECT_EQ(hex_of(reissuance_token_from_entropy(entropy, true)), c["reissuance_token_blinded_issuance"]);
  }
}

TEST(Issuance, EveryRegistryAssetDerivesFromItsPrevoutAndContract) {
  const std::string path = std::string(BREVISTO_SOURCE_DIR) + "/kivro_registry/data/liquid_assets.json";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  const auto registry = nlohmann::json::parse(in);
  std::size_t checked = 0;
  for (const auto& [id, record] : registry.items()) {
    if (record["contract"].is_null()) continue;  // the built-in policy asset
    const auto hash = contract_hash(record["contract"].dump());
    ASSERT_TRUE(hash) << id;
    const auto txid = hex_decode_reversed(record["issuance_prevout"]["txid"].get<std::string>());
    ASSERT_TRUE(txid && txid->size() == 32) << id;
    OutPoint prevout;
    std::copy(txid->begin(), txid->end(), prevout.txid.begin());
    prevout.index = record["issuance_prevout"]["vout"].get<std::uint32_t>();
    EXPECT_EQ(hex_encode_reversed(asset_id_from_entropy(issuance_entropy(prevout, *hash))), id);
    ++checked;
  }
  EXPECT_EQ(checked + 1, registry.size());
}

TEST(Issuance, CanonicalContractText) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {R"({"b": 1, "a": {"d": [1, 2], "c": "x"}})", R"({"a":{"c":"x","d":[1,2]},"b":1})"},
      {"{\"name\": \"caf\xc3\xa9\"}", R"({"name":"caf\u00e9"})"},
      {"{\"t\": \"\xf0\x9f\x98\x80\"}", R"({"t":"\ud83d\ude00"})"},
      {R"({"s": "a/b\"c\\\n"})", R"({"s":"a/b\"c\\\n"})"},
      {R"({"Z": 0, "a": 0, "_": 0})", R"({"Z":0,"_":0,"a":0})"},
  };
  for (const auto& c : cases) EXPECT_EQ(canonical_contract_json(c.in), c.out) << c.in;
  EXPECT_EQ(canonical_contract_json("{").error(), ContractError::InvalidJson);
  EXPECT_EQ(canonical_contract_json("{\"a\": \"\xff\"}").error(), ContractError::InvalidJson);
  EXPECT_EQ(canonical_contract_json("[1]").error(), ContractError::NotAnObject);
}

TEST(Issuance, IdsOfIssuingInputs) {
  TxIn in;
  in.prevout.txid = h256("e410597daded376b819971ea3d761519561728d6aa415eed5045eceb2fe21f03");
  EXPECT_FALSE(issuance_ids(in));
  in.issuance.amount = ConfidentialValue::from_amount(1000);
  const auto fresh = issuance_ids(in);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(hex_of(fresh->asset_id), "baa0d554aa7d907b83dc24aa3d18b01ab6456c6f8df1bda6975b693c53c51c24");
  ASSERT_TRUE(fresh->token_id);
  EXPECT_EQ(hex_of(*fresh->token_id), "6541e33fda2644e797311f07e0ab448a3acfe94cc0c2c5e207658e0b01858e5d");

  // A reissuance names its entropy directly and creates no token.
  TxIn re;
  re.issuance.blinding_nonce.fill(7);
  re.issuance.entropy = fresh->entropy;
  re.issuance.amount = ConfidentialValue::from_amount(5);
  const auto again = issuance_ids(re);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->asset_id, fresh->asset_id);
  EXPECT_FALSE(again->token_id);
}

}  // namespace
