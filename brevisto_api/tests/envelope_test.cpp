/*
 * Tests the outer JSON layer of the main API: requests written with their id, and replies, errors
 * and notifications read back from text. The req helper builds a request by its variant index,
 * to_json and from_json handle single values, and write_request_message and read_response_message
 * handle whole frames. Exact texts and error messages are compared, so a change in field order or
 * wording shows up here. The last two tests cover nesting depth and damaged input.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "brevisto_api/envelope.h"

namespace brevisto_api {
namespace {

// Both constants are 64 hex digits, since the tests dereference the result of from_hex without a
// check.
const std::string kHash = "00000000000000000000000000000000000000000000000000000000000000ab";
const std::string kAsset = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";

template <std::size_t I, class... A>
Request req(A&&... a) {
  Request r;
  r.value.emplace<I>(std::forward<A>(a)...);
  return r;
}

TEST(Envelope, WritesCompactRequests) {
  struct Case {
    RequestMessage message;
    std::string text;
  };
  auto hash = *Hash32::from_hex(kHash);
  PegRequest peg;
  peg.recv_addr = "addr";
  peg.peg_in = true;
  peg.fee_rate = 2.0;
  LoginClientRequest login{std::nullopt, std::string("c\"k"), "ua", "1.0"};
  // The template index picks the tag: 0 is Ping, 5 is Peg, 11 is LoginClient. The id is tagged by
  // its type, so the string "7" gives `{"String":"7"}` and a negative integer stays a plain
  // number. Unset optionals are written as null, 2.0 keeps its `.0`, and the quote in the cookie
  // is escaped.
  const Case cases[] = {
      {{RequestId{std::int64_t{1}}, req<0>()}, R"({"Request":[{"Int":1},{"Ping":null}]})"},
      {{RequestId{std::string("7")}, req<1>(Unit{})},
       R"({"Request":[{"String":"7"},{"ServerStatus":null}]})"},
      {{RequestId{std::int64_t{2}}, req<2>(std::nullopt)},
       R"({"Request":[{"Int":2},{"Assets":null}]})"},
      {{RequestId{std::int64_t{3}}, req<5>(peg)},
       R"({"Request":[{"Int":3},{"Peg":{"recv_addr":"addr","send_amount":null,"peg_in":true,"device_key":null,)"
       R"("peg_out_amounts":null,"fee_rate":2.0,"blocks":null}}]})"},
      {{RequestId{std::int64_t{-4}}, req<11>(login)},
       R"({"Request":[{"Int":-4},{"LoginClient":{"api_key":null,"cookie":"c\"k","user_agent":"ua","version":"1.0"}}]})"},
      {{RequestId{std::int64_t{5}}, req<6>(PegStatusRequest{hash})},
       R"({"Request":[{"Int":5},{"PegStatus":{"order_id":")" + kHash + R"("}}]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(write_request_message(c.message), c.text);
}

// JSON has no form for infinity or NaN, so both have to come out as null; printing them as digits
// or words would make the frame unreadable.
TEST(Envelope, NonFiniteRealIsWrittenAsNull) {
  PegEditRequest edit{*Hash32::from_hex(kHash), std::numeric_limits<double>::infinity()};
  EXPECT_EQ(to_json(edit), R"({"order_id":")" + kHash + R"(","fee_rate":null})");
  edit.fee_rate = std::nan("");
  EXPECT_EQ(to_json(edit), R"({"order_id":")" + kHash + R"(","fee_rate":null})");
}

TEST(Envelope, RequestRecordsRoundTrip) {
  // The values are picked to go wrong easily: a negative amount, which the codec passes on without
  // a range check, and 0.1, which has no exact binary form and must still come back as the same
  // double.
  PegRequest peg;
  peg.recv_addr = "a";
  peg.send_amount = -5;
  peg.peg_out_amounts = PegOutAmounts{1, 2, true, 0.1};
  peg.blocks = 2;
  PegRequest back;
  ReadError err;
  ASSERT_TRUE(from_json(to_json(peg), back, err)) << err.text();
  EXPECT_EQ(back, peg);

  BroadcastPriceStreamRequest stream{*AssetId::from_hex(kAsset), {{true, 25000.0, 7}, {false, 1e-7, 0}}, true};
  BroadcastPriceStreamRequest stream_back;
  ASSERT_TRUE(from_json(to_json(stream), stream_back, err)) << err.text();
  EXPECT_EQ(stream_back, stream);
  // The id has to be written with its digits in the order from_hex took them; a reversal in both
  // writer and reader would still pass the round trip above.
  EXPECT_NE(to_json(stream).find("\"asset\":\"" + kAsset + "\""), std::string::npos);
}

TEST(Envelope, EveryRequestRoundTrips) {
  const auto address = *LiquidAddress::parse("ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwun");
  // Builds one default request for each entry of kNames, so a newly added request is tested
  // without a change here. If there were more names than alternatives, emplace would not compile.
  const auto variants = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Request, sizeof...(I)>{req<I>()...};
  }(std::make_index_sequence<Request::kNames.size()>{});
  for (Request r : variants) {
    // Swap requests carry checked addresses; their defaults are empty.
    std::visit(
        [&](auto& payload) {
          // Decided at compile time for each payload: only those with both address members get the
          // address. PegRequest has a recv_addr but no change_addr, so it is left as it is.
          if constexpr (requires { payload.recv_addr = address; payload.change_addr = address; }) {
            payload.recv_addr = address;
            payload.change_addr = address;
          }
        },
        r.value);
    const std::string name(Request::kNames[r.value.index()]);
    const std::string text = to_json(r);
    EXPECT_TRUE(text.starts_with("{\"" + name + "\":")) << text;
    // The frame must contain the very same request text, with only the id and the outer array
    // added around it.
    EXPECT_EQ(write_request_message({RequestId{std::int64_t{9}}, r}), R"({"Request":[{"Int":9},)" + text + "]}");
    Request back;
    ReadError err;
    ASSERT_TRUE(from_json(text, back, err)) << text << ": " << err.text();
    // Compares the written texts. They begin with the tag, so a request that came back as another
    // alternative would differ as well.
    EXPECT_EQ(to_json(back), to_json(r)) << name;
  }
}

TEST(Envelope, ReadsReplies) {
  auto ok = read_response_message(R"({"Response":[{"String":"a"},{"Ok":{"Ping":null}}]})");
  ASSERT_TRUE(ok) << ok.error().text();
  // Refers into `ok`, so it is usable only as long as that result lives.
  const auto& frame = std::get<ResponseFrame>(ok->value);
  EXPECT_EQ(frame.id, (RequestId{std::string("a")}));
  EXPECT_EQ(std::get<Response>(frame.result.value).value.index(), 0u);

  // A reply may come without an id. It reads as an empty optional, so a caller has to test the id
  // before matching the reply to a request.
  auto no_id = read_response_message(R"({"Response":[null,{"Ok":{"Ping":null}}]})");
  ASSERT_TRUE(no_id) << no_id.error().text();
  EXPECT_FALSE(std::get<ResponseFrame>(no_id->value).id.has_value());

  struct ErrCase {
    std::string code;
    ErrorCode expect;
  };
  // An unlisted code such as "Whatever" maps to Unknown, just like the literal "Unknown", and the
  // message is kept in either case.
  for (const auto& c : {ErrCase{"UnknownToken", ErrorCode::UnknownToken}, ErrCase{"ParseError", ErrorCode::ParseError},
                        ErrCase{"Whatever", ErrorCode::Unknown}, ErrCase{"Unknown", ErrorCode::Unknown}}) {
    auto m = read_response_message(R"({"Response":[{"Int":3},{"Err":{"code":")" + c.code + R"(","message":"x"}}]})");
    ASSERT_TRUE(m) << m.error().text();
    const auto& f = std::get<ResponseFrame>(m->value);
    EXPECT_EQ(f.id, (RequestId{std::int64_t{3}}));
    EXPECT_EQ(std::get<Error>(f.result.value), (Error{c.expect, "x"})) << c.code;
  }
}

TEST(Envelope, ReadsNotificationsWithTrailingSpaceOnly) {
  const std::string n = R"({"Notification":{"UpdatePrices":{"asset":")" + kAsset + R"(","ind":1.5,"last":null}}})";
  for (const std::string tail : {"", " ", "\n", " \r\n\t"}) {
    auto m = read_response_message(n + tail);
    ASSERT_TRUE(m) << m.error().text();
    // The tag `UpdatePrices` selects a LoadPricesResponse. A null price has to become nullopt and
    // not 0.
    const auto& p = std::get<LoadPricesResponse>(std::get<Notification>(m->value).value);
    EXPECT_EQ(p.ind, 1.5);
    EXPECT_FALSE(p.last.has_value());
  }
  // After the frame only JSON whitespace may follow; anything else fails the whole read, although
  // the notification itself was complete.
  auto bad = read_response_message(n + "x");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "trailing characters");
}

TEST(Envelope, FrameErrors) {
  struct Case {
    std::string frame;
    std::string message;
  };
  // Each case breaks one layer. A short array is reported by its length, but a third element as
  // trailing characters. An id of 1.5 is rejected and not rounded. A result may hold only one key,
  // so `Ok` together with `Err` fails. A bare `"Ping"` fails in the same way as `"Assets"`, though
  // Ping has no data.
  const Case cases[] = {
      {R"({"Response":[{"Int":3}]})", "invalid length 1, expected tuple variant ResponseMessage::Response with 2 elements"},
      {R"({"Response":[]})", "invalid length 0, expected tuple variant ResponseMessage::Response with 2 elements"},
      {R"({"Response":[{"Int":3},{"Ok":{"Ping":null}},1]})", "trailing characters"},
      {R"({"Reply":[{"Int":3},{"Ok":"Ping"}]})", "unknown variant `Reply`, expected one of `Response`, `Notification`"},
      {R"({"Response":[{"Int":3},{"Fine":"Ping"}]})", "unknown variant `Fine`, expected one of `Ok`, `Err`"},
      {R"({"Response":[{"Int":3},{"Ok":{"Ping":1}}]})", "invalid type: integer `1`, expected unit"},
      {R"({"Response":[{"Int":3},{"Ok":"Assets"}]})", "invalid type: unit variant, expected newtype variant"},
      // A reply without data is an object too.
      {R"({"Response":[{"Int":3},{"Ok":"Ping"}]})", "invalid type: unit variant, expected newtype variant"},
      {R"({"Response":[null,{"Ok":"Cancel"}]})", "invalid type: unit variant, expected newtype variant"},
      {R"({"Response":[{"Int":1.5},{"Ok":"Ping"}]})", "invalid type: floating point `1.5`, expected i64"},
      {R"({"Response":[{"Int":3},{"Err":{"message":"x"}}]})", "missing field `code`"},
      {R"({"Response":[{"Int":3},{"Ok":{"Ping":null},"Err":1}]})", "invalid value: map with more than one key, expected map with a single key"},
      {"", "invalid type: end of input, expected enum ResponseMessage"},
  };
  for (const auto& c : cases) {
    // The result is checked for failure first, since error() is meaningful only then; the frame is
    // printed to show which case broke.
    auto m = read_response_message(c.frame);
    ASSERT_FALSE(m) << c.frame;
    EXPECT_EQ(m.error().message, c.message) << c.frame;
  }
}

TEST(Envelope, DepthLimit) {
  // {"Response":[ {"Ok": {"Assets": {  = 5 levels before the skipped value.
  auto depth = [](int extra) {
    std::string v;
    for (int i = 0; i < extra; ++i) v += '[';
    for (int i = 0; i < extra; ++i) v += ']';
    return R"({"Response":[{"Int":1},{"Ok":{"Assets":{"assets":[],"x":)" + v + "}}}]}";
  };
  EXPECT_TRUE(read_response_message(depth(122)));  // 5 + 122 = 127 levels
  // One level more, 5 + 123 = 128, is the first depth that is refused. It must come back as an
  // ordinary error and not exhaust the stack.
  auto deep = read_response_message(depth(123));
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.error().message, "recursion limit exceeded");
}

TEST(Envelope, RandomAndTruncatedFramesGiveErrors) {
  // Several optional fields are left out, such as payout and return_address, so this also shows
  // that a missing optional does not fail the read.
  const std::string good = R"({"Response":[{"Int":3},{"Ok":{"PegStatus":{"order_id":")" + kHash +
                           R"(","peg_in":true,"addr":"a","addr_recv":"b","list":[{"tx_hash":")" + kHash +
                           R"(","vout":1,"status":"s","amount":5,"tx_state":"Done","tx_state_code":3,)"
                           R"("created_at":9}],"created_at":1,"expires_at":2,"fee_rate":0.1}}}]})";
  ASSERT_TRUE(read_response_message(good)) << read_response_message(good).error().text();
  // No cut may be taken for a complete frame, since the outer object stays open until the last
  // character.
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(read_response_message(good.substr(0, n))) << n;
  std::mt19937 rng(7);
  const std::string alphabet = "{}[]\":,0123456789-.eE nulltruefalse\\u\x01\xff";
  for (int i = 0; i < 3000; ++i) {
    std::string s = good;
    // Drawn once before the loop, giving 1 to 4 edits. Two edits can hit the same place, so fewer
    // characters may change.
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) s[rng() % s.size()] = alphabet[rng() % alphabet.size()];
    (void)read_response_message(s);  // must return, never stop
    // Pure noise of 0 to 63 characters; the spaces are only filler and are all replaced in the
    // next step.
    std::string junk(rng() % 64, ' ');
    for (auto& ch : junk) ch = alphabet[rng() % alphabet.size()];
    // A frame may be accepted only if it names one of the two variants. The alphabet has neither
    // `R` nor `N`, so noise cannot contain either name, and any noise that reads successfully
    // fails the test.
    EXPECT_FALSE(read_response_message(junk).has_value() && junk.find("Response") == std::string::npos &&
                 junk.find("Notification") == std::string::npos);
  }
}

}  // namespace
}  // namespace brevisto_api
