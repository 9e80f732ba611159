/*
 * Pins the Jade wire format at each layer: CBOR values to and from bytes, the reader that cuts
 * whole values out of a stream, the encoding of requests and the decoding of replies. Expected
 * bytes and error texts are written out literally, so a change in key order, number width or
 * wording fails here. The reader tests feed the same stream in different cuts and check both what
 * comes out and what stays buffered. The reply tests use small builders for the envelope and
 * change one part at a time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "brevisto_jade/cbor.h"
#include "brevisto_jade/reader.h"
#include "brevisto_jade/requests.h"
#include "brevisto_jade/responses.h"
#include "elements/encoding.h"

namespace brevisto_jade {
namespace {

std::string hex(const Bytes& b) { return elements::hex_encode(b); }
// For well-formed literals only: the optional is read without a check, so a typo in the hex is not
// reported as a test failure.
Bytes unhex(std::string_view s) { return *elements::hex_decode(s); }

TEST(JadeCbor, WritesThePreferredSerialization) {
  using I = CborValue::Integer;
  // Needs an integer type wider than 64 bits, because the cases go one step past both ends of what
  // a CBOR integer head can hold.
  const I two64 = static_cast<I>(1) << 64;
  // Integers take the shortest head: 23 fits in one byte, 24 needs a second (18 18), 256 needs two
  // more (19 0100). A negative n is stored as -1 - n, so -1 is 20 and -2^64 still fits as eight ff
  // bytes. One step further, 2^64 becomes tag 2 over the nine bytes 01 00..00. Doubles shrink to
  // the narrowest form that keeps the value: 1.5 to a half, 100000 to a single, while 0.1 stays a
  // double. Map entries keep their order, even with equal keys.
  struct Case {
    CborValue value;
    std::string hex;
  } cases[] = {
      {CborValue::integer(23), "17"},
      {CborValue::integer(24), "1818"},
      {CborValue::integer(255), "18ff"},
      {CborValue::integer(256), "190100"},
      {CborValue::integer(2147483732), "1a80000054"},
      {CborValue::integer(-1), "20"},
      {CborValue::integer(-(two64)), "3bffffffffffffffff"},
      {CborValue::integer(two64), "c249010000000000000000"},
      {CborValue::integer(-two64 - 1), "c349010000000000000000"},
      {CborValue::float64(1.5), "f93e00"},
      {CborValue::float64(0.1), "fb3fb999999999999a"},
      {CborValue::float64(100000.0), "fa47c35000"},
      {CborValue::float64(5.960464477539063e-8), "f90001"},  // smallest half subnormal
      {CborValue::float64(-0.0), "f98000"},
      {CborValue::float64(65504.0), "f97bff"},
      {CborValue::tag(7, CborValue::text("a")), "c76161"},
      {CborValue::map({{CborValue::integer(1), CborValue::null()}, {CborValue::integer(1), CborValue::boolean(true)}}),
       "a201f601f5"},
  };
  for (const auto& c : cases) {
    const Bytes b = cbor_encode(c.value);
    EXPECT_EQ(hex(b), c.hex);
    auto back = cbor_decode(b);
    ASSERT_TRUE(back) << c.hex;
    // The big integers come back as a tag over bytes, not as the integer that was written, so
    // comparing them with c.value would fail.
    if (b[0] == 0xc2 || b[0] == 0xc3) {
      EXPECT_EQ(back->get<CborTag>()->tag, b[0] == 0xc2 ? 2u : 3u);  // a general value keeps its tag
    } else {
      EXPECT_EQ(*back, c.value) << c.hex;
    }
  }
}

TEST(JadeCbor, ReadsIndefiniteFormsAndLimitsNesting) {
  auto v = cbor_decode(unhex("bf6161" "5f42010241ffff" "ff"));  // {_ "a": (_ h'0102', h'ff')}
  // In 41 ff the ff is data. The two after it are breaks: the first ends the byte string, the
  // second the map.
  ASSERT_TRUE(v);
  EXPECT_EQ(*v->find("a")->get<Bytes>(), unhex("0102ff"));
  // half, single and double all read as doubles
  EXPECT_EQ(*cbor_decode(unhex("f93e00"))->get<double>(), 1.5);
  EXPECT_EQ(*cbor_decode(unhex("fa3fc00000"))->get<double>(), 1.5);

  // Each 81 opens an array of one element. 256 of them around the integer 1 are still read; the
  // one added below makes 257 and is refused as too deep.
  Bytes deep(256, 0x81);
  deep.push_back(0x01);
  EXPECT_TRUE(cbor_decode(deep));
  deep.insert(deep.begin(), 0x81);
  auto too_deep = cbor_decode(deep);
  ASSERT_FALSE(too_deep);
  EXPECT_EQ(too_deep.error().kind, CborDecodeError::Kind::Depth);

  // a2 promises two pairs, but the input stops after the first key. That is Incomplete and not
  // Syntax, the difference that tells the reader to wait for more bytes.
  auto partial = cbor_decode(unhex("a26161"));
  ASSERT_FALSE(partial);
  EXPECT_EQ(partial.error().kind, CborDecodeError::Kind::Incomplete);
  EXPECT_FALSE(cbor_decode(unhex("1c")));  // unassigned additional information
}

TEST(JadeCbor, DebugFormMasksContents) {
  auto v = CborMapBuilder().add("key", CborValue::bytes(Bytes(32, 0xab))).add("pin", CborValue::text("1234")).build();
  const std::string masked = cbor_debug(v, true);
  // Keys stay readable and values shrink to their type and size, so a key or a PIN does not show
  // up in masked output. Passing false prints the contents.
  EXPECT_EQ(masked, "Map({Text(\"key\"): Bytes(<32 bytes>), Text(\"pin\"): Text(<4 chars>)})");
  EXPECT_EQ(masked.find("abab"), std::string::npos);
  EXPECT_NE(cbor_debug(v, false).find("abab"), std::string::npos);
}

TEST(JadeReader, CutsWholeValuesFromPieces) {
  const Bytes a = cbor_encode(CborMapBuilder().add("id", CborValue::text("1")).build());
  const Bytes b = cbor_encode(CborValue::text("second"));
  JadeReader reader;
  // `a` is 6 bytes, a1 62 69 64 61 31, fed as 2 + 2 + 2. A take that fails for lack of bytes must
  // leave them in the reader, or the later pieces would not fit on.
  reader.append(ByteView(a).subspan(0, 2));
  EXPECT_FALSE(reader.take_value());
  reader.append(ByteView(a).subspan(2, 2));
  EXPECT_FALSE(reader.take_value());
  reader.append(ByteView(a).subspan(4));
  // The last piece of `a` and the first 3 of the 7 bytes of `b` lie in the buffer together, so
  // taking `a` has to leave exactly those 3.
  Bytes both = b;
  both.resize(3);
  reader.append(both);
  auto first = reader.take_value();
  ASSERT_TRUE(first);
  // The second half of the pair is the value's raw encoding, byte for byte.
  EXPECT_EQ(first->second, a);
  EXPECT_EQ(reader.size(), 3u);
  EXPECT_FALSE(reader.take_value());
  reader.append(ByteView(b).subspan(3));
  auto second = reader.take_value();
  ASSERT_TRUE(second);
  EXPECT_EQ(*second->first.get<std::string>(), "second");
  EXPECT_TRUE(reader.empty());
}

TEST(JadeReader, DropsWhatCannotBeDecodedAndFindsTheNextReply) {
  using Kind = CborDecodeError::Kind;
  // Follows the bad bytes in each stream and has to come out intact, whatever stood before it.
  const Bytes reply = cbor_encode(CborMapBuilder().add("id", CborValue::text("7")).add("result", CborValue::boolean(true)).build());
  Bytes deep(300, 0x81);
  deep.push_back(0x00);
  // 9f opens an array without a count and each 00 is one more element, so the bytes stay
  // well-formed and only the size limit can stop the value.
  Bytes endless(300 * 1024, 0x00);
  endless.front() = 0x9f;
  // `kind` is the first error expected. The two size heads are judged by what they announce,
  // without waiting for the bytes: 5a ffffffff claims 4294967295 bytes, and the 9b head claims
  // 2^32 elements.
  struct Case {
    const char* name;
    Bytes prefix;
    Kind kind;
  } cases[] = {
      {"unassigned head", {0x1c}, Kind::Syntax},
      {"break outside a container", {0xff, 0x00}, Kind::Syntax},
      {"break in place of a map value", {0xbf, 0x61, 0x61, 0xff}, Kind::Syntax},
      {"nested too deeply", deep, Kind::Depth},
      {"4 GiB byte string", {0x5a, 0xff, 0xff, 0xff, 0xff, 0x01}, Kind::TooLarge},
      {"array count beyond the bytes a reply holds", {0x9b, 0, 0, 0, 1, 0, 0, 0, 0}, Kind::TooLarge},
      {"indefinite array past the limit", endless, Kind::TooLarge},
      {"invalid UTF-8 in a whole value", {0x62, 0xc3, 0x28}, Kind::Syntax},
  };
  for (const auto& c : cases) {
    // 0 stands for the whole stream in one append; 7 splits heads and contents at odd places.
    for (const std::size_t piece : {std::size_t{0}, std::size_t{7}}) {  // one read, or many small ones
      Bytes stream = c.prefix;
      stream.insert(stream.end(), reply.begin(), reply.end());
      JadeReader reader;
      std::vector<Kind> errors;
      std::optional<CborValue> got;
      for (std::size_t at = 0; at < stream.size() && !got;) {
        const std::size_t n = piece == 0 ? stream.size() : std::min(piece, stream.size() - at);
        reader.append(ByteView(stream).subspan(at, n));
        at += n;
        // Takes until the reply is found or more bytes are needed. An error other than Incomplete
        // has to drop at least one byte, or this loop would not end.
        while (!reader.empty() && !got) {
          auto t = reader.take_value();
          if (t) {
            got = std::move(t->first);
          } else {
            // Incomplete is no fault of the stream, so it is not recorded; the outer loop appends
            // the next piece.
            if (t.error().kind == Kind::Incomplete) break;
            errors.push_back(t.error().kind);
          }
        }
        // What can't be decoded must not pile up: at most one reply's limit plus the latest piece
        // stays buffered. With a single append the whole stream is in the buffer at once, so the
        // bound is tested for pieces only.
        if (piece != 0) EXPECT_LE(reader.size(), kJadeMaxReply + piece) << c.name;
      }
      ASSERT_TRUE(got) << c.name << " in pieces of " << piece;
      EXPECT_EQ(*got, *cbor_decode(reply)) << c.name;
      ASSERT_FALSE(errors.empty()) << c.name;
      // Only the first error is pinned, since dropping bytes step by step can raise more of them
      // before the reply is reached.
      EXPECT_EQ(errors.front(), c.kind) << c.name;
      // The reply ends the stream, so a leftover byte would mean that the cut was in the wrong
      // place.
      EXPECT_TRUE(reader.empty()) << c.name;
    }
  }
}

TEST(JadeReader, ReportsWhereAnIncompleteValueRunsOut) {
  const Bytes value = cbor_encode(CborMapBuilder().add("id", CborValue::text("12")).build());  // a1 62 6964 62 3132
  JadeReader reader;
  // Each pair is the end position the next read needs against the bytes present. After a1 the next
  // head needs 2 and there is 1. After a1 62 the two letters of the key reach to 4 and there are
  // 2. The last head, at position 4, asks for two more bytes and so for 7.
  const char* expected[] = {
      "Condition failed: `buf.pos + data.len() <= buf.data.len()` (2 vs 1)",
      "Condition failed: `buf.pos + data.len() <= buf.data.len()` (4 vs 2)",
      "Condition failed: `buf.pos + data.len() <= buf.data.len()` (4 vs 3)",
      "Condition failed: `buf.pos + data.len() <= buf.data.len()` (5 vs 4)",
      "Condition failed: `buf.pos + data.len() <= buf.data.len()` (7 vs 5)",
      "Condition failed: `buf.pos + data.len() <= buf.data.len()` (7 vs 6)",
  };
  // Stops one byte short: six of the seven bytes go in here, one for each expected text, and the
  // last one completes the value below.
  for (std::size_t i = 0; i + 1 < value.size(); ++i) {
    reader.append(ByteView(value).subspan(i, 1));
    auto t = reader.take_value();
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error().text(), expected[i]);
  }
  reader.append(ByteView(value).subspan(value.size() - 1));
  ASSERT_TRUE(reader.take_value());
}

TEST(JadeRequests, AreByteExact) {
  // a3 is a map of three pairs, id, method and params in this order; the id "42" travels as text
  // (62 3432), and params is a map of one pair, network to liquid.
  EXPECT_EQ(hex(jade_encode_request("42", "auth_user", to_cbor(ReqAuthUser{ReqNetwork::Liquid}))),
            "a362696462343266"
            "6d6574686f6469617574685f7573657266706172616d73a1676e6574776f726b666c6971756964");
  auto params_of = [](const Bytes& req) { return *cbor_decode(req)->find("params"); };
  // A request without parameters still has the params key, with null (f6) as the last byte.
  EXPECT_EQ(hex(jade_encode_request("1", "get_version_info", CborValue::null())).substr(hex(jade_encode_request("1", "get_version_info", CborValue::null())).size() - 2), "f6");
  EXPECT_EQ(hex(cbor_encode(CborValue::map({}))), "a0");

  ReqGetReceiveAddress only_network;
  // Unset fields are left out here, while the records below write some of theirs as null. The
  // device sees a difference between the two, so the map sizes are pinned.
  EXPECT_EQ(to_cbor(only_network).get<CborMap>()->size(), 1u);

  ReqChange change;
  change.path = {1, 2};
  auto c = to_cbor(change);
  ASSERT_EQ(c.get<CborMap>()->size(), 3u);
  EXPECT_TRUE(c.find("variant")->is_null());

  ReqSignLiquidTx tx;
  // A missing commitment is written as null and not skipped, so the entries after it keep their
  // index.
  tx.trusted_commitments = {std::nullopt, RespGetCommitments{}};
  tx.change = {std::nullopt};
  auto t = to_cbor(tx);
  ASSERT_EQ(t.get<CborMap>()->size(), 8u);
  EXPECT_TRUE(t.find("additional_info")->is_null());
  EXPECT_TRUE(t.find("trusted_commitments")->get<CborArray>()->at(0).is_null());
  EXPECT_EQ(t.find("trusted_commitments")->get<CborArray>()->at(1).get<CborMap>()->size(), 5u);
  // An unset transaction is an empty byte string, 40, and not null.
  EXPECT_EQ(hex(cbor_encode(*t.find("txn"))), "40");

  ReqTxInput input;
  // Above the signed 32-bit range, so it must be written unsigned: 81 for an array of one, then 1a
  // 80000054.
  input.path = {0x80000054};
  auto in = to_cbor(input);
  // With nothing set there are six keys: the five in front of asset_id in the list below, and
  // value_commitment. Setting the five asset fields makes it eleven.
  ASSERT_EQ(in.get<CborMap>()->size(), 6u);
  EXPECT_TRUE(in.find("sighash")->is_null());
  EXPECT_EQ(in.find("ae_host_entropy"), nullptr);  // entropy only after the device's commitment
  EXPECT_EQ(hex(cbor_encode(*in.find("path"))), "811a80000054");
  input.sighash = 1;
  input.asset_id = Bytes32{};
  input.value = 5;
  input.abf = Bytes32{};
  input.vbf = Bytes32{};
  input.asset_generator = Bytes33{};
  auto full = to_cbor(input);
  std::vector<std::string> keys;
  for (const auto& [k, v] : *full.get<CborMap>()) keys.push_back(*k.get<std::string>());
  // The order counts as well as the names, because the keys are encoded in the order they were
  // added.
  EXPECT_EQ(keys, (std::vector<std::string>{"is_witness", "path", "script", "sighash", "ae_host_commitment",
                                            "asset_id", "value", "abf", "vbf", "asset_generator",
                                            "value_commitment"}));
  // The form sent for an input that is not signed: the key is there and its value is null.
  EXPECT_TRUE(to_cbor(ReqGetSignature{}).find("ae_host_entropy")->is_null());
  (void)params_of;
}

Bytes reply(const std::string& body_hex) { return unhex(body_hex); }

TEST(JadeResponses, ReadEnvelopesAndRefuseWithTheirTexts) {
  // {"id":"1","result":null}
  auto empty = read_bool_reply(cbor_encode(CborMapBuilder().add("id", CborValue::text("1")).add("result", CborValue::null()).build()));
  ASSERT_TRUE(empty);
  // A null result reads as no result, which is not the same as false.
  EXPECT_FALSE(empty->result);
  EXPECT_FALSE(empty->error);

  auto both = read_bool_reply(cbor_encode(CborMapBuilder()
                                              .add("id", CborValue::text("1"))
                                              .add("result", CborValue::boolean(true))
                                              .add("error", CborMapBuilder()
                                                                .add("code", CborValue::integer(-32000))
                                                                .add("message", CborValue::text("bad"))
                                                                .add("data", CborValue::array({}))
                                                                .build())
                                              .build()));
  ASSERT_TRUE(both);
  // A reply with both a result and an error keeps both, and the choice is left to the caller. The
  // extra `data` key in the error does no harm.
  EXPECT_TRUE(*both->result);
  EXPECT_EQ(both->error->code, -32000);

  // byte-string keys count as their text
  auto bkeys = read_text_reply(cbor_encode(CborValue::map(
      {{CborValue::bytes({'i', 'd'}), CborValue::text("7")}, {CborValue::bytes({'r', 'e', 's', 'u', 'l', 't'}), CborValue::text("x")}})));
  ASSERT_TRUE(bkeys);
  EXPECT_EQ(*bkeys->result, "x");

  struct Refused {
    CborValue value;
    std::string text;
  };
  // Wraps a value as the result of an otherwise correct reply, so a refusal can come only from the
  // value itself.
  auto env = [](CborValue result) { return CborMapBuilder().add("id", CborValue::text("1")).add("result", std::move(result)).build(); };
  // The same for an error record: the message is fixed and the code is under test.
  auto err = [](CborValue code) {
    return CborMapBuilder().add("id", CborValue::text("1")).add("error", CborMapBuilder().add("code", std::move(code)).add("message", CborValue::text("m")).build()).build();
  };
  // Builds a version reply that can lack the state or the MAC, or carry another state text.
  auto version = [](bool with_state, bool with_mac, CborValue state = CborValue::text("READY")) {
    CborMapBuilder b;
    b.add("JADE_VERSION", CborValue::text("1.0"));
    if (with_state) b.add("JADE_STATE", std::move(state));
    b.add("JADE_NETWORKS", CborValue::text("ALL")).add("JADE_HAS_PIN", CborValue::boolean(true));
    if (with_mac) b.add("EFUSEMAC", CborValue::text("00"));
    return CborMapBuilder().add("id", CborValue::text("1")).add("result", b.build()).build();
  };
  EXPECT_EQ(read_version_info_reply(version(true, false)).error(), "missing field `EFUSEMAC`");
  // The MAC is missing here too, but the state is the one reported, so the order of the field
  // checks is pinned as well.
  EXPECT_EQ(read_version_info_reply(version(false, false)).error(), "missing field `JADE_STATE`");
  // State names are matched with their case, so "ready" is not READY.
  EXPECT_EQ(read_version_info_reply(version(true, true, CborValue::text("ready"))).error(),
            "unknown variant `ready`, expected one of `READY`, `TEMP`, `UNSAVED`, `LOCKED`, `UNINIT`");
  auto locked = read_version_info_reply(version(true, true, CborValue::text("LOCKED")));
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->result->jade_state, JadeState::Locked);

  // Compares just the 13 characters of "expected bool"; the rest of the text is left open.
  EXPECT_EQ(read_bool_reply(env(CborValue::integer(1))).error().substr(0, 13), "expected bool");
  // 4294967296 is 2^32: it fits in 64 bits but not in the i32 of an error code, so the text can
  // name the number.
  EXPECT_EQ(read_bool_reply(err(CborValue::integer(4294967296LL))).error(), "invalid value: integer `4294967296`, expected i32");
  // The bytes under tag 2 are 2^63, one more than a signed 64-bit integer holds. The next line
  // gives the same number as a plain integer and must be refused with the same text.
  EXPECT_EQ(read_bool_reply(err(CborValue::tag(2, CborValue::bytes(unhex("8000000000000000"))))).error(), "integer too large");
  EXPECT_EQ(read_bool_reply(err(CborValue::integer(static_cast<CborValue::Integer>(9223372036854775807LL) + 1))).error(), "integer too large");
  // Byte strings pass for text as keys, but not as a text result.
  EXPECT_EQ(read_text_reply(env(CborValue::bytes({1}))).error(), "invalid type: bytes, expected string");
  EXPECT_EQ(read_bool_reply(CborValue::array({})).error(), "invalid type: sequence, expected map");
  EXPECT_EQ(read_bool_reply(CborValue::map({{CborValue::text("id"), CborValue::text("1")}, {CborValue::text("id"), CborValue::text("2")}})).error(),
            "duplicate field `id`");
  EXPECT_EQ(read_bool_reply(CborValue::map({{CborValue::integer(1), CborValue::text("1")}})).error(),
            "invalid type: integer `1`, expected str or bytes");
  // A key of 4097 characters is refused, with the text for a wrong type and not one about its
  // length.
  EXPECT_EQ(read_bool_reply(CborValue::map({{CborValue::text(std::string(4097, 'k')), CborValue::null()}})).error(),
            "invalid type: string, expected str or bytes");

  // Bytes may also come as an array of numbers: 1, 2, 255 reads as 01 02 ff. 256 and -1 fall
  // outside a byte on either side and have different texts.
  auto arr = read_bytes_reply(env(CborValue::array({CborValue::integer(1), CborValue::integer(2), CborValue::integer(255)})));
  ASSERT_TRUE(arr);
  EXPECT_EQ(hex(*arr->result), "0102ff");
  EXPECT_EQ(read_bytes_reply(env(CborValue::array({CborValue::integer(256)}))).error(), "invalid value: integer `256`, expected u8");
  EXPECT_EQ(read_bytes_reply(env(CborValue::array({CborValue::integer(-1)}))).error(), "unexpected negative integer");
  EXPECT_EQ(read_master_blinding_key_reply(env(CborValue::text("x"))).error(), "invalid type: string, expected array");

  // a tagged record reads, unknown keys with nested values are skipped
  auto tagged = read_text_reply(CborValue::tag(55, CborMapBuilder()
                                                       .add("other", CborValue::array({CborValue::map({})}))
                                                       .add("id", CborValue::text("1"))
                                                       .add("result", CborValue::tag(9, CborValue::text("ok")))
                                                       .build()));
  ASSERT_TRUE(tagged);
  // Both the tag 55 around the record and the tag 9 around the result are looked through.
  EXPECT_EQ(*tagged->result, "ok");

  // urls: an empty byte string is an empty list
  auto http = [](CborValue urls) {
    // Nests the urls at result, http_request, params. `data` is an integer here and the reply
    // still reads.
    return CborMapBuilder()
        .add("id", CborValue::text("1"))
        .add("result", CborMapBuilder()
                           .add("http_request", CborMapBuilder()
                                                    .add("params", CborMapBuilder()
                                                                       .add("urls", std::move(urls))
                                                                       .add("method", CborValue::text("POST"))
                                                                       .add("accept", CborValue::text("json"))
                                                                       .add("data", CborValue::integer(1))
                                                                       .build())
                                                    .add("on-reply", CborValue::text("pin"))
                                                    .build())
                           .build())
        .build();
  };
  auto no_urls = read_auth_user_reply(http(CborValue::bytes({})));
  ASSERT_TRUE(no_urls);
  EXPECT_TRUE(no_urls->result->http_request.params.urls.empty());
  auto one = read_auth_user_reply(http(CborValue::array({CborValue::text("https://a")})));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->result->http_request.params.urls, std::vector<std::string>{"https://a"});
  EXPECT_EQ(one->result->http_request.on_reply, "pin");
  // an indefinite text reads joined
  auto joined = read_text_reply(reply("a262696461316672657375" "6c747f6261626163ff"));
  // Between 7f and the break ff stand two text chunks, 62 6162 and 61 63, which join to "ab" +
  // "c".
  ASSERT_TRUE(joined);
  EXPECT_EQ(*joined->result, "abc");
}

}  // namespace
}  // namespace brevisto_jade
