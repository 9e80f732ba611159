/*
 * Pins the exact JSON text that write_event_for_hash gives for client and server events, and how
 * events are read back with and without a signature. Values are built in memory and written, or
 * read from text, stripped by without_signature and written again, and the result is compared as a
 * whole string. A final table feeds bad texts to from_json and compares the error messages.
 * Expected texts are joined from the same constants that fill the values, so both sides change
 * together.
 */
#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/tests/read_helpers.h"

#include "brevisto_api/events.h"

namespace brevisto_api {
namespace {

const std::string kEventBase = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const std::string kEventQuote = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
const std::string kEventTxid = "0000000000000000000000000000000000000000000000000000000000000001";
// The two addresses carry different prefixes, ex1 here and tex1 for the change address, so one
// event has to accept both kinds.
const std::string kRecv = "ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwun";
const std::string kEventChange = "tex1qady2u52umdq6fgf9ak77xyrmf43annrtzfznvu";

using test::read_ok;

// The two wrapper layers give the nesting seen in the text: "Client" outside, then "event", then
// the event's own name.
EventWithoutSignature client(ClientEvent e) { return EventWithoutSignature{UnsignedClientEvent{std::move(e)}}; }

TEST(EventProof, HashedBytes) {
  // Keeps the optional members unset. They must leave no key at all in the hashed text, while the
  // plain bool is still written as "private":false.
  AddOrderEvent add;
  add.asset_pair = {*AssetId::from_hex(kEventBase), *AssetId::from_hex(kEventQuote)};
  add.base_amount = 100000;
  add.trade_dir = TradeDir::Buy;
  add.receive_address = *LiquidAddress::parse(kRecv);
  add.change_address = *LiquidAddress::parse(kEventChange);
  AddOrderEvent priced = add;
  // 25000.0 must keep its ".0" and 1e-7 its exponent form, since another spelling of the same
  // number would change the hash.
  priced.price = 25000.0;
  priced.price_tracking = 1e-7;
  priced.ttl = brevisto_types::DurationMs{60000};
  // The quote inside the id forces escaping: id"1 has to come out as id\"1.
  priced.client_order_id = "id\"1";
  EditOrderEvent edit;
  edit.order_id = OrdId{7};
  edit.price = 3.0;
  // Members are filled by position, so 5 is the base amount and 6 the quote amount in the expected
  // text.
  NewSwapEvent swap{{1700000000000}, OrdId{7}, HistId{9}, 5, 6, 0.5, *Txid::from_hex(kEventTxid)};

  struct Case {
    EventWithoutSignature event;
    std::string bytes;
  };
  // Holds a member without outer braces, because further members follow it in the same object.
  const std::string pair = R"("asset_pair":{"base":")" + kEventBase + R"(","quote":")" + kEventQuote + R"("})";
  const Case cases[] = {
      {client(ClientEvent{add}), R"({"Client":{"event":{"AddOrder":{)" + pair +
                                     R"(,"base_amount":100000,"trade_dir":"Buy","receive_address":")" + kRecv +
                                     R"(","change_address":")" + kEventChange + R"(","private":false}}}})"},
      {client(ClientEvent{priced}),
       R"({"Client":{"event":{"AddOrder":{)" + pair +
           R"(,"base_amount":100000,"price":25000.0,"price_tracking":1e-7,"trade_dir":"Buy","ttl":60000,)"
           R"("receive_address":")" + kRecv + R"(","change_address":")" + kEventChange +
           R"(","private":false,"client_order_id":"id\"1"}}}})"},
      {client(ClientEvent{edit}), R"({"Client":{"event":{"EditOrder":{"order_id":7,"price":3.0}}}})"},
      {client(ClientEvent{AckEvent{0}}), R"({"Client":{"event":{"Ack":{"nonce":0}}}})"},
      {EventWithoutSignature{ServerEventRecord{ServerEvent{swap}}},
       R"({"Server":{"event":{"NewSwap":{"created_at":1700000000000,"order_id":7,"hist_id":9,"base_amount":5,)"
       R"("quote_amount":6,"price":0.5,"txid":")" + kEventTxid + R"("}}}})"},
      {EventWithoutSignature{ServerEventRecord{ServerEvent{OrderRemovedEvent{OrdId{3}}}}},
       R"({"Server":{"event":{"OrderRemoved":{"order_id":3}}}})"},
  };
  for (const auto& c : cases) {
    // Compares whole strings, so key order and spacing count as much as the values.
    EXPECT_EQ(write_event_for_hash(c.event), c.bytes);
    EXPECT_EQ(read_ok<EventWithoutSignature>(c.bytes), c.event) << c.bytes;
  }
}

TEST(EventProof, ReadingSignedEvents) {
  auto add_null_price = read_ok<EventWithSignature>(
      R"({"Client":{"event":{"AddOrder":{"asset_pair":{"base":")" + kEventBase + R"(","quote":")" + kEventQuote +
      R"("},"base_amount":1,"price":null,"trade_dir":"Sell","receive_address":")" + kRecv +
      R"(","change_address":")" + kEventChange + R"(",)"
      R"("private":true}},"signature":"sig"}})");
  // A null price reads as unset, and writing then drops the key instead of repeating the null. The
  // search for "price" would also find a stray "price_tracking".
  const auto hashed = write_event_for_hash(without_signature(add_null_price));
  EXPECT_EQ(hashed.find("price"), std::string::npos);
  EXPECT_EQ(std::get<SignedClientEvent>(add_null_price.value).signature, "sig");

  // A server event with a stray signature key reads, the key skipped.
  auto server = read_ok<EventWithSignature>(R"({"Server":{"event":{"OrderRemoved":{"order_id":3}},"signature":"x"}})");
  EXPECT_EQ(without_signature(server), (EventWithoutSignature{ServerEventRecord{ServerEvent{OrderRemovedEvent{{3}}}}}));

  // Prices are reals: a subnormal one reads, and is hashed as it was written.
  for (const auto& [price, value] : {std::pair<std::string, double>{"1e-310", 1e-310}, {"-5e-324", -5e-324}}) {
    // The members stand in written order without spaces, so this text serves as both input and
    // expected output.
    const std::string text = R"({"Server":{"event":{"NewSwap":{"created_at":1,"order_id":7,"hist_id":9,)"
                             R"("base_amount":5,"quote_amount":6,"price":)" + price + R"(,"txid":")" + kEventTxid +
                             R"("}}}})";
    const auto swap = read_ok<EventWithSignature>(text);
    // Exact comparison is intended: -5e-324 is the negative double nearest zero, so a reader that
    // flushed subnormals to zero would fail here.
    EXPECT_EQ(std::get<NewSwapEvent>(std::get<ServerEventRecord>(swap.value).event.value).price, value);
    EXPECT_EQ(write_event_for_hash(without_signature(swap)), text);
  }
  const auto edit = read_ok<EventWithSignature>(
      R"({"Client":{"event":{"EditOrder":{"order_id":1,"price":1e-310}},"signature":"s"}})");
  EXPECT_EQ(std::get<EditOrderEvent>(std::get<SignedClientEvent>(edit.value).event.value).price, 1e-310);

  struct Case {
    std::string text;
    std::string message;
  };
  // A client event needs its signature, while a server event reads without one. An array may stand
  // for a struct variant, but its length is checked, so [] fails. 1e999 exceeds the range of a
  // double.
  const Case cases[] = {
      {R"({"Client":{"event":{"Ack":{"nonce":1}}}})", "missing field `signature`"},
      {R"({"Server":{"event":{"NewSwap":{"created_at":1,"order_id":7,"hist_id":9,"base_amount":5,)"
       R"("quote_amount":6,"price":0.5}}}})",
       "missing field `txid`"},
      {R"({"Server":{"event":"OrderRemoved"}})", "invalid type: unit variant, expected struct variant"},
      {R"({"Client":{"event":{"Ack":[]},"signature":"s"}})",
       "invalid length 0, expected struct variant ClientEvent::Ack with 1 element"},
      {R"({"Server":[]})", "invalid length 0, expected struct variant EventWithSignature::Server with 1 element"},
      {R"("Server")", "invalid type: unit variant, expected struct variant"},
      {R"({"Server":{"event":{"OrderGone":{}}}})",
       "unknown variant `OrderGone`, expected one of `OrderCreated`, `OrderEdited`, `OrderRemoved`, `NewSwap`"},
      {R"({"Server":{"event":{"NewSwap":{"created_at":1,"order_id":7,"hist_id":9,"base_amount":5,)"
       R"("quote_amount":6,"price":1e999,"txid":")" + kEventTxid + R"("}}}})",
       "number out of range"},
  };
  for (const auto& c : cases) {
    // A fresh value and error for each case keep a message from an earlier case from satisfying a
    // later one.
    EventWithSignature v;
    ReadError err;
    ASSERT_FALSE(from_json(c.text, v, err)) << c.text;
    EXPECT_EQ(err.message, c.message) << c.text;
  }
}

}  // namespace
}  // namespace brevisto_api
