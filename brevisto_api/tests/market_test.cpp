/*
 * Exercises the market messages in both directions. Requests come from sample_request or are built
 * in place, then are written as text, read back and printed in debug form. Replies and
 * notifications take the other path: a payload is wrapped in its envelope, read by
 * read_response_message, and unwrapped to the market value or the error message. Further tests
 * cover readers that take a text without the full envelope, damaged frames, and the separate
 * market details exchange. The variant indices in the tables are positions in the variants, so
 * reordering alternatives changes them.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "brevisto_api/envelope.h"
#include "brevisto_api/market.h"
#include "brevisto_api/tests/read_helpers.h"

namespace brevisto_api {
namespace {

const std::string kBase = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
const std::string kQuote = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
const std::string kTxid = "00000000000000000000000000000000000000000000000000000000000000ab";
const std::string kAddr = "lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany";
const std::string kChange = "ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwun";
const std::string kTestnetAddr = "tex1qady2u52umdq6fgf9ak77xyrmf43annrtzfznvu";
// Built from kBase and kQuote, so it must stay below them: within one file, such constants are
// initialised in order of definition.
const std::string kPair = R"({"base":")" + kBase + R"(","quote":")" + kQuote + R"("})";

// The parse results are dereferenced unchecked, so the constants must remain valid ids.
AssetPair pair() { return {*AssetId::from_hex(kBase), *AssetId::from_hex(kQuote)}; }
LiquidAddress addr(const std::string& text) { return *LiquidAddress::parse(text); }

std::string market_request_text(mkt::Request r) {
  Request outer;
  // 46 is the position of the alternative written as "Market". Adding an alternative before it
  // means changing this number.
  outer.value.emplace<46>(std::move(r));
  // The explicit 64-bit integer selects the numeric kind of id, which is written as {"Int":1}.
  return write_request_message({RequestId{std::int64_t{1}}, std::move(outer)});
}

// One filled value per market request, in variant order.
mkt::Request sample_request(std::size_t index) {
  mkt::Request r;
  // Shared by the cases below that need an output. Members not set here keep their defaults.
  Utxo u;
  u.txid = *Txid::from_hex(kTxid);
  u.asset = pair().base;
  u.value = 5;
  // The labels are positions in the request variant. EveryVariantRoundTrips checks that the value
  // built under a label really has that position.
  switch (index) {
    // A compressed key is 33 bytes, so the prefix 02 goes before the 64 digits of kBase to make 66
    // hex digits.
    case 2: r.value = mkt::RegisterRequest{mkt::WalletKey{*PublicKey33::from_hex("02" + kBase), "sig"}}; break;
    // DebugForms searches for this exact token, so changing it here alone would leave that check
    // looking for a text that can't occur.
    case 3: r.value = mkt::LoginRequest{"secret-token", true, false, 12}; break;
    case 6: r.value = mkt::AddUtxosRequest{{u}}; break;
    case 7: r.value = mkt::RemoveUtxosRequest{{OutPoint{u.txid, 1}}}; break;
    case 8: {
      mkt::AddOrderRequest a;
      a.asset_pair = pair();
      a.base_amount = 100;
      a.price = *NormalFloat::make(3.0);
      a.trade_dir = TradeDir::Buy;
      a.ttl = brevisto_types::DurationMs{60000};
      a.receive_address = addr(kAddr);
      a.change_address = addr(kChange);
      a.is_private = true;
      a.signature = "30440220";
      r.value = a;
      break;
    }
    case 9: {
      // Sets just one of the optional members, so the round trip meets both set and null ones in a
      // single request.
      mkt::EditOrderRequest e;
      e.order_id = OrdId{4};
      e.receive_address = addr(kChange);
      r.value = e;
      break;
    }
    case 10: {
      mkt::AddOfflineRequest o;
      o.asset_pair = pair();
      o.input_utxo = u;
      // One item of two bytes and one empty item: an empty witness item must survive as [] and not
      // be dropped.
      o.input_witness = {{0x01, 0xff}, {}};
      o.output_address = addr(kAddr);
      // 63 zeros and a 1 make 64 hex digits, a 32-byte key with the value 1. The tests rebuild the
      // same string to look for it in the written and debug texts.
      o.output_ephemeral_sk = *SecretKey::from_hex(std::string(63, '0') + "1");
      r.value = o;
      break;
    }
    case 13: {
      mkt::StartQuotesRequest q;
      q.asset_pair = pair();
      q.asset_type = AssetType::Quote;
      q.utxos = {u};
      q.receive_address = addr(kAddr);
      q.change_address = addr(kChange);
      q.order_id = OrdId{8};
      r.value = q;
      break;
    }
    // The unset second member lies between set ones, so a null in the middle is covered too.
    case 21: r.value = mkt::LoadHistoryRequest{1, std::nullopt, 3, 4}; break;
    case 22: r.value = mkt::AckRequest{7, "s"}; break;
    case 23: r.value = mkt::CheckOutpointsRequest{{OutPoint{u.txid, 2}}}; break;
    case 24: r.value = mkt::BroadcastTxRequest{HexBytes{{0x02, 0x00}}}; break;
    default: {
      // The rest are filled well enough by their defaults.
      using Fn = void (*)(mkt::Request&);
      // emplace needs its index at compile time, but index is known only at run time. The table
      // bridges this with one function per position; the lambdas capture nothing, so they convert
      // to plain function pointers.
      static constexpr auto kEmplace = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Fn, sizeof...(I)>{[](mkt::Request& x) { x.value.emplace<I>(); }...};
      }(std::make_index_sequence<25>{});
      // The subscript isn't bounds-checked: index must be below 25, and a further request variant
      // needs a longer table.
      kEmplace[index](r);
    }
  }
  return r;
}

// Unset optional members are written here as null, unlike in the hashed event text, where their
// keys are left out.
TEST(MarketRequests, WrittenTexts) {
  mkt::AddOrderRequest add;
  add.asset_pair = pair();
  add.base_amount = 100000;
  add.trade_dir = TradeDir::Sell;
  add.receive_address = addr(kAddr);
  add.change_address = addr(kChange);
  mkt::EditOrderRequest edit;
  edit.order_id = OrdId{9};
  edit.price = *NormalFloat::make(25000.0);

  struct Case {
    mkt::Request request;
    std::string market;  // the value of "Market"
  };
  // A request without members is written as an empty object, not as null or a bare name. An
  // outpoint gets the "[elements]" prefix and ends in a colon and its output number, as in ":1".
  const Case cases[] = {
      {sample_request(0), R"({"list_markets":{}})"},
      {sample_request(14), R"({"stop_quotes":{}})"},
      {mkt::Request{mkt::RegisterRequest{}}, R"({"register":{"wallet_key":null}})"},
      {mkt::Request{add}, R"({"add_order":{"asset_pair":)" + kPair +
                              R"(,"base_amount":100000,"price":null,"price_tracking":null,"min_price":null,)"
                              R"("max_price":null,"trade_dir":"Sell","ttl":null,"receive_address":")" +
                              kAddr + R"(","change_address":")" + kChange +
                              R"(","private":false,"client_order_id":null,"signature":null}})"},
      {mkt::Request{edit}, R"({"edit_order":{"order_id":9,"base_amount":null,"price":25000.0,)"
                           R"("price_tracking":null,"min_price":null,"max_price":null,"receive_address":null,)"
                           R"("change_address":null,"signature":null}})"},
      {sample_request(7), R"({"remove_utxos":{"utxos":["[elements])" + kTxid + R"(:1"]}})"},
      {sample_request(3), R"({"login":{"token":"secret-token","is_mobile":true,"is_jade":false,"event_count":12}})"},
      {sample_request(18), R"({"get_order":{"order_id":0,"private_id":null}})"},
  };
  for (const auto& c : cases) {
    // The closing "}]}" ends the "Market" object, the pair of id and request, and the outer
    // object.
    EXPECT_EQ(market_request_text(c.request), R"({"Request":[{"Int":1},{"Market":)" + c.market + "}]}");
  }
  // Witness items are arrays of byte values; the ephemeral key is plain hex.
  const std::string offline = market_request_text(sample_request(10));
  EXPECT_NE(offline.find(R"("input_witness":[[1,255],[]])"), std::string::npos) << offline;
  // The closing quote is part of the pattern, so extra digits after the key would fail the check.
  EXPECT_NE(offline.find(R"("output_ephemeral_sk":")" + std::string(63, '0') + "1\""), std::string::npos);
}

TEST(MarketRequests, EveryVariantRoundTrips) {
  for (std::size_t i = 0; i < mkt::Request::kNames.size(); ++i) {
    const mkt::Request r = sample_request(i);
    // Without this, a sample built under the wrong label would still round-trip, and the position
    // it was meant for would go untested.
    ASSERT_EQ(r.value.index(), i);
    const std::string text = to_json(r);
    // Checks the name apart from the round trip, which couldn't notice two names swapped for both
    // writing and reading. Position 7, for instance, must begin with {"remove_utxos":.
    EXPECT_TRUE(text.starts_with("{\"" + std::string(mkt::Request::kNames[i]) + "\":")) << text;
    EXPECT_EQ(test::read_ok<mkt::Request>(text), r) << text;
  }
}

TEST(MarketRequests, DebugForms) {
  // The variant prints under its JSON name around the struct's type name, and a struct without
  // members prints without braces.
  EXPECT_EQ(brevisto_types::debug_text(mkt::Request{mkt::CancelOrderRequest{OrdId{7}}}),
            "cancel_order(CancelOrderRequest { order_id: OrdId(7) })");
  EXPECT_EQ(brevisto_types::debug_text(sample_request(0)), "list_markets(ListMarketsRequest)");
  EXPECT_EQ(brevisto_types::debug_text(mkt::GetOrderRequest{OrdId{1}, std::nullopt}),
            "GetOrderRequest { order_id: OrdId(1), private_id: None }");
  // Tokens and ephemeral keys never show.
  const std::string login = brevisto_types::debug_text(sample_request(3));
  EXPECT_EQ(login.find("secret-token"), std::string::npos) << login;
  const std::string offline = brevisto_types::debug_text(sample_request(10));
  EXPECT_EQ(offline.find(std::string(63, '0') + "1"), std::string::npos) << offline;
  const std::string token = brevisto_types::debug_text(mkt::RegisterResponse{"secret-token"});
  EXPECT_EQ(token, "RegisterResponse { token: *** }");
}

// The tail must be empty or start with a comma. Price and receive_address are left to it, so that
// a case can omit one and check the resulting error.
std::string own_order(const std::string& tail) {
  return R"({"order_id":5,"created_at":1700000000000,"asset_pair":)" + kPair +
         R"(,"orig_amount":10,"active_amount":4,"trade_dir":"Buy","online":true)" + tail + "}";
}

// Reads {"Market": payload} as a reply and returns it or the error message.
std::expected<mkt::Response, std::string> market_reply(const std::string& payload) {
  // The payload goes in as the "Market" value of a successful reply to request 1, so a case states
  // just the market part.
  auto m = read_response_message(R"({"Response":[{"Int":1},{"Ok":{"Market":)" + payload + "}}]}");
  if (!m) return std::unexpected(m.error().message);
  // Unwraps frame, result and response in turn. std::get throws on another alternative, so a
  // payload read as the wrong kind fails the test instead of passing unseen.
  return std::get<mkt::Response>(std::get<Response>(std::get<ResponseFrame>(m->value).result.value).value);
}

TEST(MarketReplies, ReadingCases) {
  const std::string addr_member = R"(,"receive_address":")" + kAddr + "\"";
  // The object is left open so that a case can add new_events or close it without them. The two
  // outpoints show that the "[elements]" prefix is optional when reading.
  const std::string login = R"({"orders":[)" + own_order(R"(,"price":0)" + addr_member) +
                            R"(],"utxos":[")" + kTxid + R"(:0","[elements])" + kTxid + R"(:1"])";
  // The reason is taken from the parser itself, so the case below fixes the wording around it but
  // not the reason's own text.
  const std::string bad_reason(elements::text(LiquidAddress::parse("lq1notanaddress").error()));
  struct Case {
    std::string payload;
    std::string error;  // empty: reads
    std::size_t index = 0;
  };
  // Unknown members are skipped even when nested, and an empty array may stand for an empty
  // struct, but null may not. The price 1e-310 is subnormal and refused, although the event prices
  // accept it; the message spells it in full, as "0.", 309 zeros and a 1. Names are
  // case-sensitive, so "Ack" is unknown beside "ack".
  const Case cases[] = {
      {R"({"ack":{}})", "", 22},
      {R"({"ack":[]})", "", 22},
      {R"({"cancel_order":{"extra":[1,{"a":2}]}})", "", 11},
      {R"({"unsubscribe":null})", "invalid type: null, expected struct UnsubscribeResponse"},
      {R"({"login":)" + login + R"(,"new_events":[]}})", "", 3},
      {R"({"login":)" + login + R"(}})", "missing field `new_events`"},
      {R"({"add_order":{"order":)" + own_order(R"(,"price":1e-310)" + addr_member) + "}}",
       "invalid float value: 0." + std::string(309, '0') + "1"},
      {R"({"add_order":{"order":)" + own_order(R"(,"price":1)") + "}}", "missing field `receive_address`"},
      {R"({"edit_order":{"order":)" +
           own_order(R"(,"price":1,"offline_utxos":[")" + kTxid + R"(:x"])" + addr_member) + "}}",
       "invalid value: string \"" + kTxid + ":x\", expected an outpoint <txid>:<vout>"},
      {R"({"get_quote":{"pset":"p","ttl":5,"receive_ephemeral_sk":")" + std::string(63, '0') +
           R"(2","change_ephemeral_sk":null}})",
       "", 16},
      {R"({"load_history":{"list":[],"total":0}})", "", 21},
      {R"({"load_history":{"list":[{"id":1,"order_id":2,"asset_pair":)" + kPair +
           R"(,"trade_dir":"Sell","base_amount":3,"quote_amount":4,"price":2.5,"status":"Replaced"}],"total":9}})",
       "", 21},
      {R"({"start_quotes":{"quote_sub_id":3,"fee_asset":"Quote"}})", "", 13},
      {R"({"resolve_gaid":{"address":")" + kTestnetAddr + R"("}})", "", 12},
      {R"({"resolve_gaid":{"address":"lq1notanaddress"}})",
       "invalid value: string \"lq1notanaddress\", expected a Liquid address (" + bad_reason + ")"},
      {R"({"Ack":{}})", "unknown variant `Ack`, expected one of `list_markets`, `challenge`, `register`, `login`, "
                        "`subscribe`, `unsubscribe`, `add_utxos`, `remove_utxos`, `add_order`, `edit_order`, "
                        "`add_offline`, `cancel_order`, `resolve_gaid`, `start_quotes`, `stop_quotes`, "
                        "`maker_sign`, `get_quote`, `taker_sign`, `get_order`, `chart_sub`, `chart_unsub`, "
                        "`load_history`, `ack`, `check_outpoints`, `broadcast_tx`"},
      {R"("ack")", "invalid type: unit variant, expected newtype variant"},
  };
  for (const auto& c : cases) {
    auto r = market_reply(c.payload);
    // An empty error text marks a case that must read. The index is compared for those cases and
    // ignored for the others.
    if (c.error.empty()) {
      ASSERT_TRUE(r) << c.payload << ": " << r.error();
      EXPECT_EQ(r->value.index(), c.index) << c.payload;
    } else {
      ASSERT_FALSE(r) << c.payload;
      EXPECT_EQ(r.error(), c.error) << c.payload;
    }
  }
}

TEST(MarketReplies, Values) {
  auto login = market_reply(R"({"login":{"orders":[)" +
                            own_order(R"(,"price":2.5,"ttl":null,"receive_address":")" + kAddr +
                                      R"(","change_address":")" + kChange + R"(","offline_utxos":[])") +
                            R"(],"utxos":["[elements])" + kTxid + R"(:1"],"new_events":[{"Server":{"event":)"
                            R"({"OrderRemoved":{"order_id":5}}}}],"min_order_amounts":{"lbtc":1,"usdt":2,"eurx":3}}})");
  ASSERT_TRUE(login) << login.error();
  const auto& l = std::get<mkt::LoginResponse>(login->value);
  ASSERT_EQ(l.orders.size(), 1u);
  EXPECT_EQ(l.orders[0].receive_address.text(), kAddr);
  EXPECT_TRUE(l.orders[0].receive_address.is_on(elements::kLiquidParams));
  EXPECT_EQ(l.orders[0].change_address->text(), kChange);
  EXPECT_FALSE(l.orders[0].ttl);
  EXPECT_EQ(l.orders[0].price.value(), 2.5);
  // The "[elements]" prefix is dropped on reading, leaving the plain txid and output number 1.
  EXPECT_EQ(l.utxos, (std::vector<OutPoint>{{*Txid::from_hex(kTxid), 1}}));
  ASSERT_EQ(l.new_events.size(), 1u);
  EXPECT_EQ(l.min_order_amounts, (mkt::MinOrderAmounts{1, 2, 3}));

  // Here the struct comes as an array, its member taken by position. ReadingCases has the same
  // reply as an object.
  auto gaid = market_reply(R"({"resolve_gaid":[")" + kTestnetAddr + R"("]})");
  ASSERT_TRUE(gaid) << gaid.error();
  const auto& address = std::get<mkt::ResolveGaidResponse>(gaid->value).address;
  // The reader takes addresses of either network, so code that needs one network has to ask is_on
  // afterwards, as done here.
  EXPECT_TRUE(address.is_on(elements::kLiquidTestnetParams));
  EXPECT_FALSE(address.is_on(elements::kLiquidParams));
  EXPECT_FALSE(address.is_confidential());

  auto history = market_reply(R"({"load_history":{"list":[],"total":7}})");
  ASSERT_TRUE(history);
  EXPECT_EQ(std::get<mkt::LoadHistoryResponse>(history->value).total, 7u);

  const std::string sk = std::string(63, '0') + "2";
  auto quote = market_reply(R"({"get_quote":{"pset":"p","ttl":5,"receive_ephemeral_sk":")" + sk + R"("}})");
  ASSERT_TRUE(quote);
  const auto& q = std::get<mkt::GetQuoteResponse>(quote->value);
  // A missing key reads as unset, just like the explicit null in ReadingCases.
  EXPECT_FALSE(q.change_ephemeral_sk);
  // The key was read from the reply but mustn't appear in its debug text.
  EXPECT_EQ(brevisto_types::debug_text(q).find(sk), std::string::npos);
}

std::expected<mkt::Notification, std::string> market_notification(const std::string& payload) {
  // A notification answers no request, so its envelope has no id and no "Ok" layer.
  auto m = read_response_message(R"({"Notification":{"Market":)" + payload + "}}");
  if (!m) return std::unexpected(m.error().message);
  return std::get<mkt::Notification>(std::get<Notification>(m->value).value);
}

TEST(MarketNotifications, ReadingCases) {
  // Stops right after "status":, so a case supplies the status value and two more closing braces,
  // one for the quote and one for the outer object.
  const std::string quote = R"({"quote":{"quote_sub_id":1,"asset_pair":)" + kPair +
                            R"(,"asset_type":"Base","amount":5,"trade_dir":"Buy","status":)";
  struct Case {
    std::string payload;
    std::string error;
    std::size_t index = 0;
  };
  // Status variants need a body of the right shape, so a bare name, a number and a short array are
  // each refused with their own message. Tuple-like payloads go by position: [pair,7] reads, while
  // [7,pair] fails at its first element. A market price reads whether its two prices are absent or
  // null.
  const Case cases[] = {
      {quote + R"({"LowBalance":{"base_amount":1,"quote_amount":2,"server_fee":3,"fixed_fee":4,"available":0}}}})",
       "", 8},
      {quote + R"({"LowBalance":{"base_amount":1,"quote_amount":2,"server_fee":3,"fixed_fee":4}}}})",
       "missing field `available`"},
      {quote + R"({"Success":{"quote_id":9,"base_amount":1,"quote_amount":2,"server_fee":3,"fixed_fee":4,"ttl":5}}}})",
       "", 8},
      {quote + R"("Error"}})", "invalid type: unit variant, expected struct variant"},
      {quote + R"({"Success":7}}})", "invalid type: integer `7`, expected struct variant QuoteStatus::Success"},
      {quote + R"({"Error":[]}}})", "invalid length 0, expected struct variant QuoteStatus::Error with 1 element"},
      {R"({"public_order_removed":[)" + kPair + R"(,"7"]})",
       "invalid type: string \"7\", expected tuple struct OrdId"},
      {R"({"market_price":{"asset_pair":)" + kPair + "}}", "", 10},
      {R"({"market_price":{"asset_pair":)" + kPair + R"(,"ind_price":null,"last_price":0.5}})", "", 10},
      {R"({"utxo_added":{"utxo":")" + kTxid + R"(:3"}})", "", 2},
      {R"({"public_order_removed":[)" + kPair + R"(,7]})", "", 7},
      {R"({"public_order_removed":[7,)" + kPair + R"(]})",
       "invalid type: integer `7`, expected struct AssetPair"},
      {R"({"market_added":{"market":{"asset_pair":)" + kPair + R"(,"fee_asset":"Quote","type":"Amp"}}})", "", 0},
      {R"({"maker_sign":{"quote_id":1,"orders":[{"order_id":2,"price":1.5,"base_amount":3,"quote_amount":4}],)"
       R"("pset":"cHNl"}})",
       "", 9},
      {R"({"new_event":{"event":{"Client":{"event":{"Ack":{"nonce":1}},"signature":"s"}}}})", "", 13},
      {R"({"tx_broadcast":{"tx":"0200"}})", "", 14},
      {R"({"Quote":{}})", "unknown variant `Quote`, expected one of `market_added`, `market_removed`, "
                          "`utxo_added`, `utxo_removed`, `own_order_created`, `own_order_removed`, "
                          "`public_order_created`, `public_order_removed`, `quote`, `maker_sign`, "
                          "`market_price`, `chart_update`, `history_updated`, `new_event`, `tx_broadcast`"},
  };
  for (const auto& c : cases) {
    auto r = market_notification(c.payload);
    if (c.error.empty()) {
      ASSERT_TRUE(r) << c.payload << ": " << r.error();
      EXPECT_EQ(r->value.index(), c.index) << c.payload;
    } else {
      ASSERT_FALSE(r) << c.payload;
      EXPECT_EQ(r.error(), c.error) << c.payload;
    }
  }
  // Reuses the first case, so the complete LowBalance text must stay at the front of the table.
  auto low = market_notification(cases[0].payload);
  ASSERT_TRUE(low);
  // The 0 for available is a real value that was read; leaving the member out is an error, as the
  // second case shows.
  EXPECT_EQ(std::get<QuoteLowBalance>(std::get<mkt::QuoteNotif>(low->value).status.value),
            (QuoteLowBalance{1, 2, 3, 4, 0}));
}

TEST(MarketReplies, WholeTextReaders) {
  // This reader takes the market reply without any envelope and allows spaces around it.
  auto ack = deserialize_mkt_response(R"( {"ack":[]} )");
  ASSERT_TRUE(ack) << ack.error().text();
  EXPECT_EQ(ack->value.index(), 22u);
  EXPECT_EQ(deserialize_mkt_notification(R"("quote")").error().message,
            "invalid type: unit variant, expected newtype variant");
  auto price = deserialize_notification(R"({"Market":{"market_price":{"asset_pair":)" + kPair + "}}}");
  ASSERT_TRUE(price) << price.error().text();
  // 17 is the position of the market alternative in the outer Notification, not that of
  // market_price, which is 10 in the inner variant.
  EXPECT_EQ(price->value.index(), 17u);
  EXPECT_EQ(deserialize_notification(R"({"SubscribedValue":{"value":{"PegInMinAmount":{"min_amount":5}}}})")
                ->value.index(),
            18u);
}

TEST(MarketReplies, TruncatedAndEditedFramesNeverStop) {
  const std::string good = R"({"Response":[{"Int":1},{"Ok":{"Market":{"login":{"orders":[)" +
                           own_order(R"(,"price":2.5,"receive_address":")" + kAddr + "\"") + R"(],"utxos":[")" +
                           kTxid + R"(:1"],"new_events":[{"Client":{"event":{"EditOrder":{"order_id":1,)"
                           R"("price":3.0}},"signature":"s"}}]}}}}]})";
  // The undamaged frame must read first; otherwise the failures below would prove nothing about
  // truncation.
  ASSERT_TRUE(read_response_message(good)) << read_response_message(good).error().text();
  // Goes from the empty text up to one byte short of the whole. The outer object closes with the
  // very last brace, so no shorter prefix is complete.
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(read_response_message(good.substr(0, n))) << n;
  // The fixed seed makes the generator give the same sequence in each run, so a failure can be
  // repeated.
  std::mt19937 rng(5);
  // Mixes JSON punctuation, digits and the letters of null, true and false with a backslash, a
  // control byte and 0xff, which never occurs in valid UTF-8.
  const std::string alphabet = "{}[]\":,0123456789-.eE nulltruefalse\\u\x01\xff";
  for (int i = 0; i < 2000; ++i) {
    // Starts again from the good frame, so edits don't pile up and most of its structure survives
    // to lead the reader deep into the text.
    std::string s = good;
    // The limit is drawn anew on each pass, giving one to four replacements, and the length stays
    // the same.
    for (int e = 0; e < 1 + static_cast<int>(rng() % 4); ++e) s[rng() % s.size()] = alphabet[rng() % alphabet.size()];
    (void)read_response_message(s);  // must return, never stop
  }
}

TEST(MarketDetails, Exchange) {
  // This exchange uses a bare body, with neither a request id nor the "Market" layer.
  EXPECT_EQ(mkt::write_market_details_request({pair()}),
            R"({"market_details":{"asset_pair":)" + kPair + "}}");
  struct Case {
    std::string body;
    std::optional<double> ind_price;
    std::string error;
  };
  // An absent ind_price and a null one both come out unset, and unknown members are skipped.
  // Spaces around the body are allowed, but other text after it is an error. Subnormal prices are
  // refused as in the market replies.
  const Case cases[] = {
      {R"({"market_details":{}})", std::nullopt, ""},
      {R"({"market_details":{"ind_price":null,"other":1}})", std::nullopt, ""},
      {R"( {"market_details":{"ind_price":25000.5}} )", 25000.5, ""},
      {R"({"market_details":{"ind_price":1e-310}})", std::nullopt,
       "invalid float value: 0." + std::string(309, '0') + "1"},
      {R"({"details":{}})", std::nullopt, "unknown variant `details`, expected `market_details`"},
      {R"({"market_details":{}}x)", std::nullopt, "trailing characters"},
  };
  for (const auto& c : cases) {
    auto r = mkt::read_market_details_response(c.body);
    if (c.error.empty()) {
      ASSERT_TRUE(r) << c.body << ": " << r.error().text();
      // Unwraps the price to a plain double inside an optional, so that unset on both sides
      // compares equal and a set price compares by value.
      EXPECT_EQ(r->ind_price ? std::optional(r->ind_price->value()) : std::nullopt, c.ind_price);
    } else {
      ASSERT_FALSE(r) << c.body;
      EXPECT_EQ(r.error().message, c.error) << c.body;
    }
  }
}

}  // namespace
}  // namespace brevisto_api
