/*
 * Checks the JSON frames of the connect protocol in both directions. Outgoing To frames are
 * compared with their exact text through write_to, and incoming text goes through read_from, which
 * returns either a decoded frame or an error whose message is compared word for word. The last
 * tests feed it unlisted error codes, cut frames and randomly edited ones, to show that bad input
 * ends in a result and not in a crash.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "brevisto_api/connect.h"

namespace brevisto_api::wc {
namespace {

// Puts the request into the two outer layers, so the cases below spell out only the id and the
// payload.
To frame(std::int32_t id, Req req) { return To{ToReq{id, std::move(req)}}; }

TEST(ConnectFrames, WrittenTexts) {
  // from_hex is dereferenced unchecked below, so these must stay valid hex of the right length: 64
  // digits for a 32-byte key, 128 for a 64-byte signature.
  const std::string key(64, 'a');
  const std::string sig(128, 'b');
  LoginReq login{*XOnlyPublicKey::from_hex(key), *SchnorrSignature::from_hex(sig), std::nullopt};
  LoginReq with_id = login;
  with_id.install_id = InstallId::from_hex("000102030405060708090a0b0c0d0e0f");
  struct Case {
    To frame;
    std::string text;
  };
  // Whole texts are compared, so field order and spacing count too. An unset install_id has to
  // appear as null and not be left out.
  const Case cases[] = {
      {frame(0, Req{ChallengeReq{}}), R"({"Req":{"id":0,"req":{"Challenge":{}}}})"},
      {frame(0, Req{login}),
       R"({"Req":{"id":0,"req":{"Login":{"public_key":")" + key + R"(","signature":")" + sig +
           R"(","install_id":null}}}})"},
      {frame(0, Req{with_id}),
       R"({"Req":{"id":0,"req":{"Login":{"public_key":")" + key + R"(","signature":")" + sig +
           R"(","install_id":"000102030405060708090a0b0c0d0e0f"}}}})"},
      {frame(4, Req{UserActionReq{UserAction{CancelLoginRequest{"r1"}}}}),
       R"({"Req":{"id":4,"req":{"UserAction":{"action":{"CancelLoginRequest":{"request_id":"r1"}}}}}})"},
      {frame(5, Req{UserActionReq{UserAction{AcceptSignRequest{"r2", "cHNldP8="}}}}),
       R"({"Req":{"id":5,"req":{"UserAction":{"action":{"AcceptSignRequest":{"request_id":"r2","pset":"cHNldP8="}}}}}})"},
      {frame(6, Req{UserActionReq{UserAction{StopSession{"s1"}}}}),
       R"({"Req":{"id":6,"req":{"UserAction":{"action":{"StopSession":{"session_id":"s1"}}}}}})"},
      {frame(0, Req{RegisterFcmReq{"push"}}), R"({"Req":{"id":0,"req":{"RegisterFcm":{"token":"push"}}}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(write_to(c.frame), c.text);
  // The debug form hides the token, while the frame above has to carry it in full.
  EXPECT_EQ(brevisto_types::debug_text(RegisterFcmReq{"push-token"}), "RegisterFcmReq { token: *** }");
}

TEST(ConnectFrames, ReadingCases) {
  const std::string sign = R"({"request_id":"q","domain":"d.example","pset":"cHNl","ttl":60000})";
  struct Case {
    std::string text;
    std::string error;  // empty: reads
  };
  // Unknown keys such as `extra` and `x` are skipped, but a missing required field is an error.
  // Records are also accepted as arrays in field order, which is why `["q","d","p"]` fails for its
  // length, 3 of 4, and not for its type.
  const Case cases[] = {
      {R"({"Resp":{"id":3,"resp":{"UserAction":{}}}})", ""},
      {R"({"Resp":{"id":3,"resp":{"UserAction":{"extra":[1,2]}}}})", ""},
      {R"({"Resp":{"id":1,"resp":{"Login":{"sessions":[],"sign_requests":[]}}}})", ""},
      {R"({"Resp":{"id":1,"resp":{"Login":{"sessions":[{"session_id":"s","domain":"d","is_local":true,"x":0}],)"
       R"("sign_requests":[)" + sign + "]}}}}",
       ""},
      {R"({"Resp":{"id":1,"resp":{"Login":{"sessions":[]}}}})", "missing field `sign_requests`"},
      {R"({"Resp":[1]})", "invalid length 1, expected struct variant From::Resp with 2 elements"},
      {R"({"Error":[1]})", "invalid length 1, expected struct variant From::Error with 2 elements"},
      {R"({"Notif":[]})", "invalid length 0, expected struct variant From::Notif with 1 element"},
      {R"({"Notif":{"notif":{"SessionRemoved":{}}}})", "missing field `session_id`"},
      {R"({"Notif":{"notif":{"SignRequestCreated":{"request":{"request_id":"q","domain":"d","pset":"p"}}}}})",
       "missing field `ttl`"},
      {R"({"Notif":{"notif":{"SignRequestCreated":{"request":["q","d","p"]}}}})",
       "invalid length 3, expected struct SignRequest with 4 elements"},
      {R"({"Notif":{"notif":{"SessionCreated":{"session":["s","d"]}}}})",
       "invalid length 2, expected struct Session with 3 elements"},
      {R"({"Notif":{"notif":{"SessionGone":{}}}})",
       "unknown variant `SessionGone`, expected one of `SessionCreated`, `SessionRemoved`, `LoginRequestCreated`, "
       "`LoginRequestRemoved`, `SignRequestCreated`, `SignRequestRemoved`"},
      {R"({"Error":{"id":2,"err":["Server"]}})", "invalid length 1, expected struct Error with 2 elements"},
      {R"("Resp")", "invalid type: unit variant, expected struct variant"},
  };
  // An empty `error` marks a case that has to read. The error text is streamed only when the check
  // fails, so error() is not called on a good result. ASSERT_FALSE leaves the test at once, since
  // the next line needs an error to look at.
  for (const auto& c : cases) {
    auto r = read_from(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(r) << c.text << ": " << r.error().text();
    } else {
      ASSERT_FALSE(r) << c.text;
      EXPECT_EQ(r.error().message, c.error) << c.text;
    }
  }

  auto pending = read_from(R"({"Notif":{"notif":{"SignRequestCreated":{"request":)" + sign + "}}}}");
  ASSERT_TRUE(pending) << pending.error().text();
  // Refers into `pending`, which has to outlive it. The path runs from the frame through the
  // notification variant to the request, where the number 60000 has become DurationMs{60000}.
  const auto& request =
      std::get<SignRequestCreatedNotif>(std::get<FromNotif>(pending->value).notif.value).request;
  EXPECT_EQ(request, (SignRequest{"q", "d.example", "cHNl", DurationMs{60000}}));
}

TEST(ConnectFrames, ErrorCodesNeverFail) {
  struct Case {
    std::string code;
    ErrorCode expected;
  };
  // Matching is case-sensitive: "Server" is known, "server" is not. An unlisted code becomes
  // Unknown, so the client still gets the id and message of the error.
  const Case cases[] = {{"InvalidRequest", ErrorCode::InvalidRequest},
                        {"Server", ErrorCode::Server},
                        {"server", ErrorCode::Unknown},
                        {"", ErrorCode::Unknown},
                        {"RateLimited", ErrorCode::Unknown}};
  for (const auto& c : cases) {
    auto r = read_from(R"({"Error":{"id":9,"err":{"code":")" + c.code + R"(","message":"m"}}})");
    ASSERT_TRUE(r) << c.code << ": " << r.error().text();
    const auto& e = std::get<FromError>(r->value);
    EXPECT_EQ(e.id, 9);
    EXPECT_EQ(e.err, (Error{c.expected, "m"})) << c.code;
  }
}

TEST(ConnectFrames, TruncatedAndEditedFramesNeverStop) {
  const std::string good = R"({"Resp":{"id":1,"resp":{"Login":{"sessions":[{"session_id":"s","domain":"d",)"
                           R"("is_local":false}],"sign_requests":[{"request_id":"q","domain":"d","pset":"p",)"
                           R"("ttl":1}]}}}})";
  // If this frame did not read, the prefix checks below would pass without proving anything.
  ASSERT_TRUE(read_from(good));
  // Each proper prefix has to fail, because the outermost brace closes only at the last character.
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(read_from(good.substr(0, n))) << n;
  // The fixed seed and the generator's standardized output give the same edits on each run, so a
  // failure can be repeated.
  std::mt19937 rng(11);
  const std::string alphabet = "{}[]\":,0123456789-.eE nulltruefalse\\u\x01\xff";
  for (int i = 0; i < 2000; ++i) {
    std::string s = good;
    // The bound is drawn again at each check, which gives one to four edits with small counts more
    // likely. The result goes unchecked because an edit inside a string value can leave a valid
    // frame.
    for (int e = 0; e < 1 + static_cast<int>(rng() % 4); ++e) s[rng() % s.size()] = alphabet[rng() % alphabet.size()];
    (void)read_from(s);  // must return, never stop
  }
}

}  // namespace
}  // namespace brevisto_api::wc
