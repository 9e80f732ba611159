#include "brevisto_types/debug_print.h"

#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "brevisto_types/proxy.h"
#include "brevisto_types/values.h"

namespace {

using brevisto_types::bounded_debug_text;
using brevisto_types::debug_text;
using brevisto_types::DebugFormatter;

struct Point {
  int x;
  std::string label;
  std::optional<double> weight;
  void debug_fmt(DebugFormatter& f) const {
    f.debug_struct("Point").field("x", x).field("label", label).field("weight", weight).finish();
  }
};

// A debug form of exactly `n` bytes written as one piece.
struct Text {
  std::string s;
};
void debug_fmt(DebugFormatter& f, const Text& t) { f.write(t.s); }

// Counts how many pieces the formatter asked for, to see it stop early.
struct Counting {
  int* pieces;
  int n;
};
void debug_fmt(DebugFormatter& f, const Counting& c) {
  for (int i = 0; i < c.n; ++i) {
    ++*c.pieces;
    if (!f.write("abcdefghij")) return;
  }
}

TEST(DebugText, GenericRule) {
  EXPECT_EQ(debug_text(Point{3, "a\"b\n", std::nullopt}),
            "Point { x: 3, label: \"a\\\"b\\n\", weight: None }");
  EXPECT_EQ(debug_text(Point{-1, "é", 1.0}), "Point { x: -1, label: \"é\", weight: Some(1.0) }");
  EXPECT_EQ(debug_text(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
  EXPECT_EQ(debug_text(std::vector<int>{}), "[]");
  EXPECT_EQ(debug_text(std::map<std::string, bool>{{"a", true}, {"b", false}}),
            "{\"a\": true, \"b\": false}");
  EXPECT_EQ(debug_text(std::optional<std::optional<int>>{std::optional<int>{}}), "Some(None)");
  EXPECT_EQ(debug_text(std::string("tab\there\x01")), "\"tab\\there\\u{1}\"");
  EXPECT_EQ(debug_text('\''), "'\\''");
  EXPECT_EQ(debug_text(0.1), "0.1");
  EXPECT_EQ(debug_text(std::uint64_t{18446744073709551615ull}), "18446744073709551615");
  // Types that bring their own debug text take part as they are.
  EXPECT_EQ(debug_text(std::optional<brevisto_types::TimestampMs>{brevisto_types::TimestampMs{5}}),
            "Some(TimestampMs(5))");
  EXPECT_EQ(debug_text(brevisto_types::proxy_address_default()),
            "Socks5 { address: 127.0.0.1:9050 }");
}

TEST(BoundedDebugText, BudgetEdges) {
  const struct {
    std::size_t text_len;
    std::size_t max_len;
    std::string expected;
  } cases[] = {
      {10, 0, ""},                   // no formatting at all
      {10, 13, std::string(10, 'x')},  // exactly max_len - 3: whole, no dots
      {10, 10, std::string(7, 'x') + "..."},  // max_len: cut although it would fit
      {10, 1, "..."},
      {10, 2, "..."},
      {0, 1, ""},
      {0, 2, ""},
      {1000, 256, std::string(253, 'x') + "..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bounded_debug_text(Text{std::string(c.text_len, 'x')}, c.max_len), c.expected)
        << c.text_len << "/" << c.max_len;
  }
}

TEST(BoundedDebugText, WriterRefusesEveryPieceOnceSpent) {
  std::string out;
  brevisto_types::BoundedWriter w(out, 3);
  EXPECT_TRUE(w.write(""));
  EXPECT_TRUE(w.write("ab"));
  EXPECT_FALSE(w.write_char(U'\u00e9'));  // two bytes, one left: dropped whole
  EXPECT_TRUE(w.cut());
  EXPECT_FALSE(w.write(""));
  EXPECT_EQ(out, "ab");
}

TEST(BoundedDebugText, NeverSplitsACharacter) {
  // "aé€😀" is 1 + 2 + 3 + 4 bytes.
  const Text t{"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"};
  const struct {
    std::size_t max_len;
    std::string expected;
  } cases[] = {
      {4, "a..."},
      {5, "a..."},  // budget 2 ends inside the two-byte character
      {6, "a\xC3\xA9..."},
      {8, "a\xC3\xA9..."},
      {9, "a\xC3\xA9\xE2\x82\xAC..."},
      {12, "a\xC3\xA9\xE2\x82\xAC..."},  // 3 bytes short of the budget
      {13, t.s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bounded_debug_text(t, c.max_len), c.expected) << c.max_len;
  }
}

TEST(BoundedDebugText, StopsFormattingOnceTheBudgetIsSpent) {
  int pieces = 0;
  const std::string out = bounded_debug_text(Counting{&pieces, 1'000'000}, 256);
  EXPECT_LE(out.size(), 256u);
  EXPECT_EQ(out.substr(out.size() - 3), "...");
  EXPECT_LE(pieces, 27);
  // Across nested records too: the list stops at the first refused piece.
  std::vector<Point> many(10'000, Point{1, std::string(50, 'y'), 2.5});
  const std::string nested = bounded_debug_text(many, 100);
  EXPECT_EQ(nested.size(), 100u);
  EXPECT_EQ(nested.rfind("[Point { x: 1, label: \"yyy", 0), 0u);
}

}  // namespace
