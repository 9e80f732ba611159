/*
 * Checks the WAMP message layer: encoding calls, decoding frames, rendering messages as text for
 * traces, and the error texts shown to callers. The lower decode reports plain strings, while
 * decode_frame turns them into an AmpError and also keeps the raw bytes of each argument for the
 * record readers. Much of the input is MessagePack written by hand, because deep nesting,
 * duplicate keys and cut-off frames are easiest to state as bytes. Hostile shapes must end in an
 * error before they can exhaust the stack or memory.
 */
#include "brevisto_amp/wamp/message.h"

#include <gtest/gtest.h>

namespace brevisto_amp::wamp {
namespace {

elements::Bytes pack(const Value& v) { return Value::to_msgpack(v); }

TEST(WampMessage, CallIsFiveElementsWithShortestIntegers) {
  Value options = Value::object();
  options["timeout"] = 30000u;
  const auto bytes =
      encode(Call{7, options, "com.greenaddress.vault.fund", Value::array({1, true, "p2wsh"}), std::nullopt});
  const Value back = Value::from_msgpack(bytes);
  ASSERT_EQ(back.size(), 5u);
  EXPECT_EQ(back.dump(), R"([48,7,{"timeout":30000},"com.greenaddress.vault.fund",[1,true,"p2wsh"]])");
  EXPECT_EQ(bytes[0], 0x95);  // fixarray of 5
  EXPECT_EQ(bytes[1], 0x30);  // 48 as one byte
  // 0xcd marks a 16-bit unsigned integer, and 0x7530 is 30000, so the timeout takes three bytes,
  // the shortest form that holds it.
  const elements::Bytes timeout{0xcd, 0x75, 0x30};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), timeout.begin(), timeout.end()), bytes.end());

  // Missing trailing parts are dropped, which leaves four elements. Keyword arguments belong in
  // the sixth position, so when they are given without positional ones an empty array must fill
  // the fifth.
  EXPECT_EQ(Value::from_msgpack(encode(Call{7, Value::object(), "p", std::nullopt, std::nullopt})).size(), 4u);
  const Value kw = Value::from_msgpack(encode(Call{7, Value::object(), "p", std::nullopt, Value::object()}));
  ASSERT_EQ(kw.size(), 6u);
  EXPECT_EQ(kw[4], Value::array());
}

TEST(WampMessage, DecodeTable) {
  struct Case {
    Value input;
    std::string error;  // empty: decodes
  };
  // Elements are positional, so the error names the first one that is missing: 50 is RESULT with
  // details third, 8 is ERROR with its error URI fifth. Dictionary values may be strings, unsigned
  // integers, booleans, nil, lists or nested dictionaries; a fraction or a negative number matches
  // none of these.
  const Case cases[] = {
      {Value::array({50, 7, Value::object()}), ""},
      {Value::array({50, 7, Value::object(), Value::array({"x"})}), ""},
      {Value::array({50, 7}), "missing field `details`"},
      {Value::array({8, 48, 7, Value::object()}), "missing field `error`"},
      {Value::array({8}), "missing field `type`"},
      {Value::array(), "invalid length 0, expected WAMP message"},
      {Value::array({5, 1, Value::object()}), "Unknown message id : 5"},
      {Value::array({2, 1, Value{{"x", 1.5}}}), "data did not match any variant of untagged enum Arg"},
      {Value::array({2, 1, Value{{"x", -1}}}), "data did not match any variant of untagged enum Arg"},
      {Value::array({2, 1, Value{{"a", "t"}, {"b", 3}, {"c", true}, {"d", nullptr}, {"e", {{"f", Value::array({1, "g"})}}}}}), ""},
  };
  for (const auto& c : cases) {
    auto m = decode(pack(c.input));
    if (c.error.empty()) {
      // The streamed text is evaluated only if the check fails, so error() is not called on a
      // decoded message.
      EXPECT_TRUE(m.has_value()) << c.input.dump() << ": " << m.error();
    } else {
      ASSERT_FALSE(m.has_value()) << c.input.dump();
      EXPECT_EQ(m.error(), c.error) << c.input.dump();
    }
  }
  auto r = decode(pack(Value::array({50, 7, Value::object(), Value::array({"x"})})));
  ASSERT_TRUE(r);
  EXPECT_EQ(std::get<Result>(*r).arguments->at(0), "x");
  // Arguments that were not sent stay absent, which callers can tell apart from an empty list.
  EXPECT_FALSE(std::get<Result>(*decode(pack(Value::array({50, 7, Value::object()})))).arguments);
}

TEST(WampMessage, MalformedBytesAreAnError) {
  // MessagePack reserves 0xc1 as a byte that is never used, so no parser can accept this.
  const elements::Bytes junk{0xc1, 0xc1};
  auto m = decode_frame(junk);
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().kind, AmpError::Kind::BackendMsgPackError);
  EXPECT_TRUE(m.error().text().starts_with("parsing failed for brevisto_amp::wamp::message::Msg: "));
}

// [50, 7, {}, [ <depth nested arrays> ]] written by hand.
elements::Bytes result_with_nested_argument(std::size_t depth) {
  // An array of four: 50, request 7, an empty map, and an argument list of one. Each further 0x91
  // wraps the argument in one more level, and the nil closes them all.
  elements::Bytes b{0x94, 0x32, 0x07, 0x80, 0x91};
  b.insert(b.end(), depth, 0x91);
  b.push_back(0xc0);
  return b;
}

TEST(WampMessage, NestingIsBoundedAndArgumentsKeepTheirBytes) {
  // A ~200 KB frame of nested arrays is refused, not followed down the stack.
  auto deep = decode_frame(result_with_nested_argument(200000));
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.error().kind, AmpError::Kind::BackendMsgPackError);
  EXPECT_NE(deep.error().text().find("depth limit exceeded"), std::string::npos);
  // The same inside a dict.
  elements::Bytes dict{0x93, 0x02, 0x01, 0x81, 0xa1, 'x'};
  // The value of "x" in a WELCOME details map takes another decoding path than call arguments, so
  // it needs its own depth check.
  dict.insert(dict.end(), 100000, 0x91);
  dict.push_back(0xc0);
  EXPECT_FALSE(decode_frame(dict));

  // An argument at the records' limit decodes, and its text forms are made.
  auto limit = decode_frame(result_with_nested_argument(1024));
  ASSERT_TRUE(limit) << limit.error().text();
  EXPECT_FALSE(json_text(*limit).empty());
  EXPECT_FALSE(masked_text(*limit).empty());
  // 1024 levels pass and 1025 do not. The count starts at the argument; the frame and its argument
  // list are not included.
  EXPECT_FALSE(decode_frame(result_with_nested_argument(1025)));

  // A map with integer and duplicate keys survives the frame: the record
  // readers get the argument's own bytes.
  const elements::Bytes frame{0x94, 0x32, 0x07, 0x80, 0x92, 0x82, 0x01, 0xc3, 0x01, 0xc2, 0xa1, 'x'};
  auto m = decode_frame(frame);
  ASSERT_TRUE(m) << m.error().text();
  const auto& r = std::get<Result>(*m);
  // The first argument is the map {1: true, 1: false}, five bytes long. A generic value would lose
  // the repeated key, so the raw copy is what lets a record reader report a duplicate. Raw and
  // parsed arguments share the same index.
  ASSERT_EQ(r.raw_arguments.size(), 2u);
  EXPECT_EQ(r.raw_arguments[0], (elements::Bytes{0x82, 0x01, 0xc3, 0x01, 0xc2}));
  EXPECT_EQ(r.raw_arguments[1], (elements::Bytes{0xa1, 'x'}));
  EXPECT_EQ(r.arguments->at(1), "x");

  // A map key that is itself a map keeps its text form; keys nested in keys,
  // whose text grows twofold a level with its escapes, are refused once too
  // long, in a frame of a few hundred bytes.
  const elements::Bytes map_key{0x94, 0x32, 0x07, 0x80, 0x91, 0x81, 0x81, 0xa1, 'k', 0x01, 0xc3};
  auto keyed = decode_frame(map_key);
  ASSERT_TRUE(keyed) << keyed.error().text();
  EXPECT_EQ(std::get<Result>(*keyed).arguments->at(0).begin().key(), R"({"k":1})");
  elements::Bytes keys_in_keys{0x94, 0x32, 0x07, 0x80, 0x91};
  // Two hundred one-entry maps, each the key of the one around it, with a quote as the innermost
  // key. Every level escapes the quotes and backslashes of the level below, so the text would
  // reach a size near 2^200 if it were built before being measured.
  keys_in_keys.insert(keys_in_keys.end(), 200, 0x81);
  keys_in_keys.insert(keys_in_keys.end(), {0xa1, '"'});
  // Each map still needs a value for its key. Supplying all 200 keeps the frame well formed, so
  // the key length alone can make it fail.
  for (int i = 0; i < 200; ++i) keys_in_keys.push_back(0xc0);
  auto long_key = decode_frame(keys_in_keys);
  ASSERT_FALSE(long_key);
  EXPECT_NE(long_key.error().text().find("map key too long"), std::string::npos);

  // Cut short anywhere: an error, never a read past the end.
  for (std::size_t n = 0; n < frame.size(); ++n) {
    // Tries every proper prefix, including the empty one; the full frame is left out because it
    // decodes.
    EXPECT_FALSE(decode(elements::ByteView(frame).first(n))) << n;
  }
}

TEST(WampMessage, TraceTextHidesCredentialsAndNonces) {
  // The same secrets are tried in three places: under named keys, as bare positional strings, and
  // as nonces nested in a map. Masking that looked for key names alone would miss the second.
  Value creds{{"username", "tavo_secretname"}, {"password", "hunter2pass"}, {"minimal", "true"}};
  const auto wo = masked_text(Call{1, Value::object(), "com.greenaddress.login.watch_only_v2",
                                   Value::array({"custom", creds, "ua"}), std::nullopt});
  EXPECT_EQ(wo.find("secretname"), std::string::npos);
  EXPECT_EQ(wo.find("hunter2"), std::string::npos);
  // Ordinary fields must survive masking, or the trace would be of no use.
  EXPECT_NE(wo.find("minimal"), std::string::npos);
  const auto sync = masked_text(Call{1, Value::object(), "com.greenaddress.addressbook.sync_custom",
                                     Value::array({"tavo_secretname", "hunter2pass"}), std::nullopt});
  EXPECT_EQ(sync.find("hunter2"), std::string::npos);
  const auto sign = masked_text(Call{1, Value::object(), "com.greenaddress.vault.sign_raw_tx",
                                     Value::array({"00", Value::object(), Value{{"blinding_nonces", {"abcdef1234"}}}}),
                                     std::nullopt});
  EXPECT_EQ(sign.find("abcdef1234"), std::string::npos);
}

TEST(WampMessage, RequestIdsGrowAcrossCalls) {
  const auto a = next_request_id();
  const auto b = next_request_id();
  // The first id is not compared with an exact value, because other code in the same process may
  // have drawn ids before. The second check relies on nothing else drawing one between the two
  // calls.
  EXPECT_GE(a, 1u);
  EXPECT_EQ(b, a + 1);
}

TEST(AmpErrorText, Table) {
  EXPECT_EQ(AmpError::wamp("green backend", "boom").text(), "wamp error: green backend: boom");
  // The first number is the count received, the second the minimum expected.
  EXPECT_EQ(AmpError::unexpected_count(0, 1).text(), "unexpected arguments count: 0, expected at least 1 elements");
  EXPECT_EQ(AmpError::protocol("connection timeout").text(), "protocol error: connection timeout");
  EXPECT_EQ(AmpError::of(AmpError::Kind::WrongWatchOnlyPassword).text(), "user not found or invalid password");
}

}  // namespace
}  // namespace brevisto_amp::wamp
