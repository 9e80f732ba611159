// The registry contract as the device reads it: numbers are read as JSON
// writes them whatever the process locale, and a contract holding a number
// text that is not one is refused whole rather than sent with a zero in it.

#include <gtest/gtest.h>

#include "brevisto_client/worker/jade_glue.h"
#include "testing/locale/comma_locale.h"

namespace brevisto_client::worker {
namespace {

using brevisto_jade::CborValue;
using kivro_registry::JsonValue;

JsonValue contract_with(JsonValue number) {
  return JsonValue::object({{"name", JsonValue::string("Test")},
                            {"precision", JsonValue::number("8")},
                            {"entity", JsonValue::object({{"domain", JsonValue::string("example.com")},
                                                          {"ratio", std::move(number)}})}});
}

CborValue contract_cbor_with(CborValue number) {
  return CborValue::map({{CborValue::text("name"), CborValue::text("Test")},
                         {CborValue::text("precision"), CborValue::integer(8)},
                         {CborValue::text("entity"),
                          CborValue::map({{CborValue::text("domain"), CborValue::text("example.com")},
                                          {CborValue::text("ratio"), std::move(number)}})}});
}

TEST(JadeContract, NumbersReadTheSameUnderACommaLocale) {
  brevisto_testing::CommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << brevisto_testing::CommaLocale::missing();
  struct Case {
    const char* text;
    CborValue want;
  };
  const Case cases[] = {
      {"0.5", CborValue::float64(0.5)},
      {"1.025", CborValue::float64(1.025)},
      {"2e-5", CborValue::float64(2e-5)},
      {"-3", CborValue::integer(-3)},
      {"9223372036854775807", CborValue::integer(INT64_MAX)},
      {"18446744073709551616", CborValue::text("18446744073709551616")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(contract_to_cbor(contract_with(JsonValue::number(c.text))), contract_cbor_with(c.want)) << c.text;
}

TEST(JadeContract, ANumberThatIsNotOneRefusesTheContract) {
  brevisto_testing::CommaLocale locale;
  for (const char* text : {"0,5", "1.5x", "abc", "", ".", "1e999", "12 ", "--1"}) {
    EXPECT_EQ(contract_to_cbor(contract_with(JsonValue::number(text))), CborValue::null()) << '"' << text << '"';
    EXPECT_EQ(contract_to_cbor(JsonValue::array({JsonValue::number(text)})), CborValue::null()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace brevisto_client::worker
