#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/catalogue.h"
#include "brevisto_api/responses.h"
#include "brevisto_api/values.h"

namespace brevisto_api {

// A two-member record declared here to show the array form's order.
struct OrderAsset {
  OrdId id;
  AssetId asset;
  std::optional<NormalFloat> price;
  std::optional<OutPoint> outpoint;
  std::optional<SecretKey> key;
  static const RecordDesc& desc();
};
BREVISTO_API_RECORD(OrderAsset, BREVISTO_FIELD(OrderAsset, id), BREVISTO_FIELD(OrderAsset, asset),
                    BREVISTO_FIELD(OrderAsset, price), BREVISTO_FIELD(OrderAsset, outpoint),
                    BREVISTO_FIELD(OrderAsset, key))

namespace {

const std::string kValueAsset = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const std::string kValueTxid = "00000000000000000000000000000000000000000000000000000000000000ff";

template <class T>
T read_ok_text(const std::string& text) {
  T v{};
  ReadError err;
  EXPECT_TRUE(from_json(text, v, err)) << err.message;
  return v;
}

std::string read(const std::string& text, OrderAsset& v) {
  ReadError err;
  return from_json(text, v, err) ? std::string() : err.message;
}

TEST(ValueForms, ArrayFormFollowsDeclarationOrder) {
  OrderAsset v;
  EXPECT_EQ(read(R"([7,")" + kValueAsset + R"(",null,null,null])", v), "");
  EXPECT_EQ(v.id.value, 7u);
  EXPECT_EQ(read(R"([")" + kValueAsset + R"(",7,null,null,null])", v),
            "invalid type: string \"" + kValueAsset + "\", expected tuple struct OrdId");
}

TEST(ValueForms, CheckedValues) {
  struct Case {
    std::string member;
    std::string error;  // empty: reads
  };
  const std::string sk_ok = "0000000000000000000000000000000000000000000000000000000000000001";
  const std::string sk_order = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141";
  const Case cases[] = {
      {R"("price":0)", ""},
      {R"("price":-2.5)", ""},
      {R"("price":1e-310)", "invalid float value: 0." + std::string(309, '0') + "1"},
      {R"("outpoint":")" + kValueTxid + R"(:3")", ""},
      {R"("outpoint":"[elements])" + kValueTxid + R"(:3")", ""},
      {R"("outpoint":")" + kValueTxid + R"(:")", "invalid value: string \"" + kValueTxid + ":\", expected an outpoint <txid>:<vout>"},
      {R"("outpoint":")" + kValueTxid + R"(:4294967296")",
       "invalid value: string \"" + kValueTxid + ":4294967296\", expected an outpoint <txid>:<vout>"},
      {R"("key":")" + sk_ok + "\"", ""},
      {R"("key":")" + sk_order + "\"", "invalid value: string, expected a hex string representing 32 byte SecretKey"},
      {R"("key":"00")", "invalid value: string, expected a hex string representing 32 byte SecretKey"},
  };
  for (const auto& c : cases) {
    OrderAsset v;
    EXPECT_EQ(read(R"({"id":1,"asset":")" + kValueAsset + "\"," + c.member + "}", v), c.error) << c.member;
  }
  OrderAsset v;
  ASSERT_EQ(read(R"({"id":1,"asset":")" + kValueAsset + R"(","outpoint":"[elements])" + kValueTxid + R"(:3","key":")" + sk_ok +
                     "\"}",
                 v),
            "");
  EXPECT_EQ(v.outpoint->to_string(), kValueTxid + ":3");
  EXPECT_EQ(v.outpoint->txid.bytes[0], 0xff);
  // The key never reaches a debug form.
  EXPECT_EQ(brevisto_types::debug_text(v).find(sk_ok), std::string::npos);
  EXPECT_NE(brevisto_types::debug_text(v).find("SecretKey(***)"), std::string::npos);
}

// Each kind of type has its description, which decode errors end with.
TEST(ValueForms, TypeDescriptions) {
  EXPECT_EQ(describe_type(TypeKind::Record, "ServerStatus"), "struct ServerStatus");
  EXPECT_EQ(describe_type(TypeKind::Enumeration, "TradeDir"), "enum TradeDir");
  EXPECT_EQ(describe_type(TypeKind::Wrapper, "OrdId"), "tuple struct OrdId");
  EXPECT_EQ(describe_type(TypeKind::AdjacentlyTagged, kAdjacentlyTaggedEnums[0]), "adjacently tagged enum Request");
  EXPECT_EQ(describe_type(TypeKind::AdjacentlyTagged, kAdjacentlyTaggedEnums[1]), "adjacently tagged enum Response");
  EXPECT_EQ(describe_variant(true, "QuoteStatus", "Success"), "struct variant QuoteStatus::Success");
  EXPECT_EQ(describe_variant(false, "ResponseMessage", "Response"), "tuple variant ResponseMessage::Response");
}

// The text and byte wrappers: a value of the wrong kind names the wrapper,
// the value itself reads and writes bare.
TEST(ValueForms, TextAndByteWrappers) {
  const std::string asset = R"({"asset_id":")" + kValueAsset + R"(","name":"Tether","precision":8,"ticker":)";
  const std::string details = R"({"asset_id":")" + kValueAsset +
                              R"(","name":"Tether","precision":8,"icon_url":"","domain":"","ticker":)";
  struct Case {
    std::string error;
    std::string got;
  };
  const auto asset_error = [&](const std::string& ticker) {
    Asset v;
    ReadError err;
    return from_json(asset + ticker + "}", v, err) ? std::string() : err.message;
  };
  const auto details_error = [&](const std::string& ticker) {
    AssetDetailsResponse v;
    ReadError err;
    return from_json(details + ticker + "}", v, err) ? std::string() : err.message;
  };
  const auto error_of = [](auto value, const std::string& text) {
    ReadError err;
    return from_json(text, value, err) ? std::string() : err.message;
  };
  const Case cases[] = {
      {"invalid type: integer `5`, expected tuple struct Ticker", asset_error("5")},
      {"invalid type: null, expected tuple struct Ticker", asset_error("null")},
      {"", asset_error(R"("USDt")")},
      {"invalid type: boolean `true`, expected tuple struct Ticker", details_error("true")},
      {"invalid type: integer `7`, expected tuple struct ContactKey", error_of(ContactKey{}, "7")},
      {"invalid type: sequence, expected tuple struct SubmitId", error_of(SubmitId{}, "[]")},
      {"invalid type: integer `1`, expected tuple struct InstallId", error_of(InstallId{}, "1")},
      {"invalid value: string \"0001\", expected 32 hex digits", error_of(InstallId{}, R"("0001")")},
      {"", error_of(InstallId{}, R"("000102030405060708090A0B0C0D0E0F")")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.error);

  EXPECT_EQ(read_ok_text<Asset>(asset + R"("USDt"})").ticker, "USDt");
  EXPECT_EQ(to_json(Ticker{"USDt"}), R"("USDt")");
  EXPECT_EQ(to_json(ContactKey{"k1"}), R"("k1")");
  EXPECT_EQ(to_json(SubmitId{"s1"}), R"("s1")");
  EXPECT_EQ(to_json(*InstallId::from_hex("000102030405060708090A0B0C0D0E0F")), R"("000102030405060708090a0b0c0d0e0f")");
}

TEST(ValueForms, QuoteStatus) {
  QuoteStatus q;
  ReadError err;
  ASSERT_TRUE(from_json(R"({"Error":{"error_msg":"no"}})", q, err)) << err.text();
  EXPECT_EQ(std::get<QuoteError>(q.value).error_msg, "no");
  ASSERT_TRUE(from_json(
      R"({"Success":{"quote_id":1,"base_amount":2,"quote_amount":3,"server_fee":4,"fixed_fee":5,"ttl":6}})", q, err))
      << err.text();
  EXPECT_EQ(std::get<QuoteSuccess>(q.value).ttl.value, 6u);
  EXPECT_EQ(to_json(q), R"({"Success":{"quote_id":1,"base_amount":2,"quote_amount":3,"server_fee":4,"fixed_fee":5,"ttl":6}})");
  EXPECT_FALSE(from_json(R"("Error")", q, err));
  EXPECT_FALSE(from_json(R"({"LowBalance":{"base_amount":1}})", q, err));
  EXPECT_EQ(err.message, "missing field `quote_amount`");
}

}  // namespace
}  // namespace brevisto_api
