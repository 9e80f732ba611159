// The depth-limited reading of outside JSON.
#include "base/json.h"

#include <gtest/gtest.h>

namespace {

TEST(PeerJson, NestingBudget) {
  const struct {
    std::string text;
    std::optional<std::string> error;
  } cases[] = {
      {std::string(127, '[') + std::string(127, ']'), std::nullopt},
      {std::string(128, '['), "recursion limit exceeded at line 1 column 128"},
      {"{\"a\":\n" + std::string(200000, '['), "recursion limit exceeded at line 2 column 127"},
      // Brackets inside strings, escaped quotes included, are not counted.
      {"[\"" + std::string(300, '[') + "\\\"" + std::string(300, '{') + "\"]", std::nullopt},
      // Long strings are skipped whole, line breaks inside them still counted.
      {"[\"" + std::string(5000, 'a') + "\\\\\\\"" + std::string(5000, '[') + "\n\"," + std::string(127, '['),
       "recursion limit exceeded at line 2 column 129"},
      {"[\"" + std::string(5000, 'f'), std::nullopt},
      // Closing brackets first do not buy levels for what follows.
      {std::string(300, ']') + std::string(128, '['), "recursion limit exceeded at line 1 column 428"},
  };
  for (const auto& c : cases) EXPECT_EQ(base::json_nesting_error(c.text), c.error) << c.text.substr(0, 40);
  EXPECT_EQ(base::json_nesting_error("[[[", 3), "recursion limit exceeded at line 1 column 3");
  EXPECT_FALSE(base::json_nesting_error("[[", 3));
}

TEST(PeerJson, ParseRefusesWhatItCannotReadWhole) {
  EXPECT_EQ(base::parse_json(R"({"a":[1,{"b":null}]})")->at("a").at(1).at("b"), nullptr);
  EXPECT_EQ(base::parse_json(std::string(100000, '[') + std::string(100000, ']')).error(),
            "recursion limit exceeded at line 1 column 128");
  for (const char* bad : {"", "{", "{} x", "[1,]"}) {
    auto r = base::parse_json(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_NE(r.error().find("parse error"), std::string::npos) << r.error();
  }
}

}  // namespace
