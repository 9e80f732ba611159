#include "proto/codec.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brevisto.pb.h"

namespace brevisto::proto {
namespace {

std::vector<std::uint8_t> hex(const std::string& text) {
  std::vector<std::uint8_t> out;
  std::string digits;
  for (char c : text) {
    if (c != ' ') digits += c;
  }
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

std::string to_hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string nested_groups(int depth) {
  std::string h;
  for (int i = 0; i < depth; ++i) h += "83 01 ";  // field 16, start group
  for (int i = 0; i < depth; ++i) h += "84 01 ";  // field 16, end group
  return h;
}

struct BadInput {
  const char* name;
  std::string bytes;
  const char* text;
};

TEST(DecodeTo, MalformedInputGivesItsErrorWithFieldPath) {
  const BadInput cases[] = {
      {"varint in a message case", "08 96 01",
       "failed to decode Protobuf message: To.msg: invalid wire type: Varint (expected LengthDelimited)"},
      {"nested wrong wire type", "4a 04 22 02 12 00",
       "failed to decode Protobuf message: Custom.port: NetworkSettings.selected: To.msg: "
       "invalid wire type: LengthDelimited (expected Varint)"},
      {"bool sent length-delimited", "42 02 0a 00",
       "failed to decode Protobuf message: AppState.active: To.msg: "
       "invalid wire type: LengthDelimited (expected Varint)"},
      {"text that is not UTF-8", "2a 04 12 02 c3 28",
       "failed to decode Protobuf message: DecryptPin.salt: To.msg: "
       "invalid string value: data is not UTF-8 encoded"},
      {"not UTF-8 in a text case", "32 02 c3 28",
       "failed to decode Protobuf message: To.msg: invalid string value: data is not UTF-8 encoded"},
      {"key of 2^32", "80 80 80 80 10", "failed to decode Protobuf message: invalid key value: 4294967296"},
      {"field number 0", "02 00", "failed to decode Protobuf message: invalid tag value: 0"},
      {"wire type 6", "0e", "failed to decode Protobuf message: invalid wire type value: 6"},
      {"cut-off varint", "88", "failed to decode Protobuf message: invalid varint"},
      {"eleven-byte varint", "88 01 ff ff ff ff ff ff ff ff ff ff 01",
       "failed to decode Protobuf message: To.msg: invalid varint"},
      {"length past the input", "0a 05 00", "failed to decode Protobuf message: To.msg: buffer underflow"},
      {"double past the input", "c2 01 03 19 00 00",
       "failed to decode Protobuf message: PegOutAmount.fee_rate: To.msg: buffer underflow"},
      {"field past its message", "0a 01 12 01 41",
       "failed to decode Protobuf message: To.msg: delimited length exceeded"},
      {"end group without start", "84 01", "failed to decode Protobuf message: unexpected end group tag"},
      {"group ended by another number", "83 01 8c 01",
       "failed to decode Protobuf message: unexpected end group tag"},
      {"nesting over 100", nested_groups(101), "failed to decode Protobuf message: recursion limit reached"},
  };
  for (const auto& c : cases) {
    auto bytes = hex(c.bytes);
    To to;
    auto r = decode_message(bytes.data(), bytes.size(), to);
    ASSERT_FALSE(r.has_value()) << c.name;
    EXPECT_EQ(r.error().text(), c.text) << c.name;
    EXPECT_EQ(to.msg_case(), To::MSG_NOT_SET) << c.name;
  }
}

To decode_ok(const std::string& h) {
  auto bytes = hex(h);
  To to;
  auto r = decode_message(bytes.data(), bytes.size(), to);
  EXPECT_TRUE(r.has_value()) << h << ": " << (r ? "" : r.error().text());
  return to;
}

TEST(DecodeTo, EmptyAndUndeclaredInputDecodesWithoutCase) {
  EXPECT_EQ(decode_ok("").msg_case(), To::MSG_NOT_SET);
  EXPECT_EQ(decode_ok("80 01 05").msg_case(), To::MSG_NOT_SET);         // field 16
  EXPECT_EQ(decode_ok("82 01 02 08 01").msg_case(), To::MSG_NOT_SET);   // field 16, bytes
  EXPECT_EQ(decode_ok(nested_groups(100)).msg_case(), To::MSG_NOT_SET);
}

TEST(DecodeTo, CasesAndMergeRules) {
  EXPECT_TRUE(decode_ok("12 00").has_logout());
  auto push = decode_ok("32 00");
  ASSERT_TRUE(push.has_push_message());
  EXPECT_EQ(push.push_message(), "");

  // The later enum case replaces the earlier one; another case replaces both.
  EXPECT_EQ(decode_ok("88 01 02 88 01 01").load_utxos(), REG);
  EXPECT_TRUE(decode_ok("12 00 0a 00").has_login());
  EXPECT_TRUE(decode_ok("0a 00 12 00").has_logout());

  // Inside To.Login the later wallet case wins; the same case arriving twice merges.
  auto login = decode_ok("0a 06 0a 01 61 3a 01 62");
  EXPECT_EQ(login.login().wallet_case(), To::Login::kJadeId);
  EXPECT_EQ(login.login().jade_id(), "b");
  auto merged = decode_ok("0a 03 12 01 6b 0a 03 0a 01 6d");
  EXPECT_EQ(merged.login().phone_key(), "k");
  EXPECT_EQ(merged.login().mnemonic(), "m");

  // An undeclared field inside a request is skipped.
  EXPECT_EQ(decode_ok("6a 06 0a 01 78 12 01 79").send_tx().id(), "y");
  // The peg-in payload takes no fields; anything in it is skipped.
  EXPECT_TRUE(decode_ok("aa 01 02 08 01").has_peg_in_request());
}

TEST(DecodeTo, ScalarsAndPresence) {
  // bool from varint 2, int32 from the ten-byte -1.
  auto custom = decode_ok("4a 0f 22 0d 10 ff ff ff ff ff ff ff ff ff 01 18 02").network_settings().custom();
  EXPECT_TRUE(custom.use_tls());
  EXPECT_EQ(custom.port(), -1);
  EXPECT_FALSE(custom.has_host());  // required, never arrived: default, not checked

  EXPECT_FALSE(decode_ok("b2 06 00").order_submit().has_price());
  auto priced = decode_ok("b2 06 09 19 00 00 00 00 00 00 00 00").order_submit();
  EXPECT_TRUE(priced.has_price());
  EXPECT_EQ(priced.price(), 0.0);

  auto history = decode_ok("92 08 02 20 14").load_history();
  EXPECT_EQ(history.count(), 20u);
  EXPECT_FALSE(history.has_start_time() || history.has_end_time() || history.has_skip());
}

TEST(DecodeTo, UndeclaredEnumNumbersAreKept) {
  auto to = decode_ok("52 02 08 03");  // To.SetMemo with account 3
  ASSERT_TRUE(to.has_set_memo());
  const auto& memo = to.set_memo();
  EXPECT_EQ(memo.account(), REG);  // the getter gives the first-declared value
  EXPECT_FALSE(Account_IsValid(3));
  EXPECT_EQ(enum_number(memo, *memo.GetDescriptor()->FindFieldByName("account")), 3);
  EXPECT_EQ(to_hex(memo.SerializePartialAsString()), "08 03");

  // A declared number is the field's value.
  auto reg = decode_ok("52 02 08 01");
  EXPECT_EQ(enum_number(reg.set_memo(), *memo.GetDescriptor()->FindFieldByName("account")), 1);

  // An enum case of To with an undeclared number leaves the oneof unset but keeps the number.
  auto bare = decode_ok("58 07");
  EXPECT_EQ(bare.msg_case(), To::MSG_NOT_SET);
  EXPECT_EQ(enum_number(bare, *To::descriptor()->FindFieldByName("get_recv_address")), 7);
  EXPECT_EQ(enum_number(To(), *To::descriptor()->FindFieldByName("get_recv_address")), std::nullopt);
  const auto& msg = *To::descriptor()->FindOneofByName("msg");
  ASSERT_NE(received_case(bare, msg), nullptr);
  EXPECT_EQ(received_case(bare, msg)->name(), "get_recv_address");
  EXPECT_EQ(received_case(To(), msg), nullptr);
  EXPECT_EQ(received_case(decode_ok("12 00"), msg)->name(), "logout");

  EXPECT_EQ(to_enum<Account>(2), AMP_);
  ASSERT_FALSE(to_enum<Account>(3).has_value());
  EXPECT_EQ(to_enum<Account>(3).error().text(), "invalid enumeration value");
  EXPECT_EQ(to_enum<From::JadeStatus::Status>(10), From::JadeStatus::SIGN_MESSAGE);
}

TEST(Defaults, FirstDeclaredEnumValue) {
  From::JadeStatus status;
  EXPECT_EQ(status.status(), From::JadeStatus::CONNECTING);
  EXPECT_EQ(static_cast<int>(status.status()), 9);
  EXPECT_FALSE(status.has_status());
  EXPECT_EQ(HistoryOrder().status(), MEMPOOL);
  EXPECT_EQ(To().active_page(), OTHER);
}

std::string encoded(From from) { return to_hex(encode_message(from)); }

TEST(EncodeFrom, FieldNumbersAndOrder) {
  From f;
  EXPECT_EQ(encoded(f), "");
  f.mutable_wallet_loaded();
  EXPECT_EQ(encoded(f), "3a 00");
  f.mutable_server_connected();
  EXPECT_EQ(encoded(f), "e2 03 00");
  f.set_swap_failed("");
  EXPECT_EQ(encoded(f), "ba 01 00");
  f.mutable_login();
  EXPECT_EQ(encoded(f), "8a 01 00");

  // The case of StartOrder (field 2) is written before field 5.
  From start;
  start.mutable_start_order()->set_error("x");
  start.mutable_start_order()->set_order_id(7);
  EXPECT_EQ(encoded(start), "f2 08 05 12 01 78 28 07");

  // Required fields are always written, an absent optional never.
  From txs;
  auto* item = txs.mutable_updated_txs()->add_items();
  item->mutable_tx()->set_txid("t");
  EXPECT_EQ(encoded(txs), "0a 11 0a 0f 0a 00 10 00 52 09 12 01 74 18 00 22 00 30 00");
  Balance balance;
  balance.set_amount(-1);
  EXPECT_EQ(to_hex(encode_message(balance)), "0a 00 10 ff ff ff ff ff ff ff ff ff 01");

  From peg;
  peg.mutable_updated_pegs()->add_items()->mutable_peg();
  EXPECT_EQ(encoded(peg), "12 16 0a 00 12 12 0a 00 10 00 5a 0c 08 00 10 00 18 00 22 00 2a 00 32 00");

  // A set oneof case is written even at its default; an empty map writes nothing.
  From value;
  value.mutable_subscribed_value()->set_peg_out_next_block_fee_rate(0.0);
  EXPECT_EQ(encoded(value), "7a 09 29 00 00 00 00 00 00 00 00");
  From prices;
  prices.mutable_portfolio_prices();
  EXPECT_EQ(encoded(prices), "c2 04 00");
  // A map entry leaves out an empty key and a zero value; NaN is written.
  struct Entry {
    std::string key;
    double value;
    std::string body;  // the rates message's body: its one entry
  };
  const Entry entries[] = {
      {"", 0.0, "0a 00"},
      {"", -0.0, "0a 00"},
      {"a", 0.0, "0a 03 0a 01 61"},
      {"", 1.0, "0a 09 11 00 00 00 00 00 00 f0 3f"},
      {"a", 1.0, "0a 0c 0a 01 61 11 00 00 00 00 00 00 f0 3f"},
      {"", std::nan(""), "0a 09 11 00 00 00 00 00 00 f8 7f"},
  };
  for (const auto& e : entries) {
    From rates;
    (*rates.mutable_conversion_rates()->mutable_usd_conversion_rates())[e.key] = e.value;
    const std::string hex = encoded(rates);
    EXPECT_EQ(hex.substr(9), e.body) << e.key << " " << e.value;  // after "ca 04" and the length
    From back;
    const std::string bytes = encode_message(rates);
    ASSERT_TRUE(decode_message(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), back));
    EXPECT_EQ(back.conversion_rates().usd_conversion_rates().size(), 1u);
  }

  From quote;
  quote.mutable_quote()->mutable_ind_price()->set_price_taker(0.0);
  EXPECT_EQ(encoded(quote),
            "e2 08 17 0a 04 0a 00 12 00 10 01 18 00 20 01 72 09 09 00 00 00 00 00 00 00 00");

  // An enumeration number kept among the unknown fields is written back, not replaced.
  From status;
  status.mutable_jade_status()->mutable_unknown_fields()->AddVarint(1, 42);
  EXPECT_EQ(encoded(status), "9a 05 02 08 2a");
  From fresh;
  fresh.mutable_jade_status();
  EXPECT_EQ(encoded(fresh), "9a 05 02 08 09");
}

}  // namespace
}  // namespace brevisto::proto
