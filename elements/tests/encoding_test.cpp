#include "elements/encoding.h"

#include <gtest/gtest.h>

namespace {

using elements::Bytes;

TEST(Hex, RoundTripAndRejects) {
  const Bytes data{0x00, 0x01, 0xab, 0xff};
  EXPECT_EQ(elements::hex_encode(data), "0001abff");
  EXPECT_EQ(elements::hex_decode("0001ABff"), data);
  EXPECT_EQ(elements::hex_encode_reversed(data), "ffab0100");
  EXPECT_EQ(elements::hex_decode_reversed("ffab0100"), data);
  EXPECT_FALSE(elements::hex_decode("abc"));
  EXPECT_FALSE(elements::hex_decode("zz"));
  // A bad digit anywhere, in either half of a byte, including bytes past ASCII and NUL.
  using namespace std::string_view_literals;
  for (const auto text : {"0g"sv, "g0"sv, "00 1"sv, "0\x80"sv, "\xff" "0"sv, "ab\0c"sv, "000000000000000G"sv, "/0"sv, ":0"sv})
    EXPECT_FALSE(elements::hex_decode(text)) << text;
  EXPECT_EQ(elements::hex_decode(""), Bytes{});
}

TEST(Base64, Rfc4648Vectors) {
  const struct {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    const auto bytes = elements::as_bytes(c.plain);
    EXPECT_EQ(elements::base64_encode(bytes), c.encoded);
    const auto decoded = elements::base64_decode(c.encoded);
    ASSERT_TRUE(decoded) << c.encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
  }
}

TEST(Base64, RejectsMalformedText) {
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zh==", "Zm9=v===", "Zm!v", "=Zm9"}) {
    EXPECT_FALSE(elements::base64_decode(bad)) << bad;
  }
}

}  // namespace
