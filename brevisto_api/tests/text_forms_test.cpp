#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "brevisto_api/envelope.h"

namespace brevisto_api {
namespace {

TEST(TextForms, ErrorsAndSides) {
  EXPECT_EQ((Error{ErrorCode::InvalidParams, "m"}).text(), "InvalidParams: m");
  EXPECT_EQ((Error{ErrorCode::Unknown, ""}).text(), "Unknown: ");
  EXPECT_EQ(fmt::format("[{:>5}|{:<6}|{}]", TradeDir::Buy, AssetType::Base, TradeDir::Sell), "[  Buy|Base  |Sell]");

  struct Case {
    std::string text;
    ErrorCode code;
  };
  const Case cases[] = {{"ParseError", ErrorCode::ParseError},   {"UnknownUtxo", ErrorCode::UnknownUtxo},
                        {"Unknown", ErrorCode::Unknown},         {"unknownutxo", ErrorCode::Unknown},
                        {"", ErrorCode::Unknown},                {"RateLimited", ErrorCode::Unknown}};
  for (const auto& c : cases) EXPECT_EQ(error_code_identifier(c.text), c.code) << c.text;
}

TEST(TextForms, FractionOrDefault) {
  struct Case {
    std::optional<double> value;
    std::expected<double, FractionError> expected;
  };
  const Case cases[] = {
      {std::nullopt, 0.001},
      {0.0, 0.0},
      {0.999, 0.999},
      {1.0, std::unexpected(FractionError::NotBelowOne)},
      {-0.5, std::unexpected(FractionError::BelowZero)},
      {std::nan(""), std::unexpected(FractionError::BelowZero)},
  };
  for (const auto& c : cases) EXPECT_EQ(fraction_or_default(c.value), c.expected);
}

}  // namespace
}  // namespace brevisto_api
