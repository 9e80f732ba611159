#include "brevisto_common/coin_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace brevisto_common::coin_select {
namespace {

using V = Values;

struct BnbCase {
  const char* name;
  V values;
  std::uint64_t target;
  std::uint64_t excess;
  std::size_t max_inputs;
  std::optional<V> expected;
};

TEST(CoinSelect, BranchAndBoundCases) {
  const BnbCase cases[] = {
      // [5] is found first, then replaced by the later [3, 2] of equal excess.
      {"equal excess keeps the later", {5, 3, 2}, 5, 0, 0, V{3, 2}},
      {"largest first within the window", {5, 3, 2}, 7, 0, 0, V{5, 2}},
      {"unsorted input", {2, 5, 3}, 7, 0, 0, V{5, 2}},
      {"excess window", {4, 4}, 5, 3, 0, V{4, 4}},
      {"smallest excess wins", {10, 6, 7}, 12, 5, 0, V{7, 6}},
      {"no subset in the window", {6, 1}, 5, 0, 0, std::nullopt},
      {"total below target", {1, 2}, 4, 10, 0, std::nullopt},
      {"input count limit", {5, 3, 2}, 5, 0, 1, V{5}},
      {"exact input count", {5, 3, 2}, 5, 0, 2, V{3, 2}},
      {"input count unreachable", {5, 3, 2}, 5, 0, 3, std::nullopt},
      {"target zero takes nothing", {5, 3}, 0, 0, 0, V{}},
      {"target plus excess overflows", {5}, UINT64_MAX, 1, 0, std::nullopt},
      {"sum overflows", {UINT64_MAX, 2}, 3, 0, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(coin_select_bnb(c.target, c.excess, c.max_inputs, c.values), c.expected) << c.name;
}

TEST(CoinSelect, ExactFallsBackToGreedyInListOrder) {
  EXPECT_EQ(bnb_exact(5, V{6, 1}), std::nullopt);
  EXPECT_EQ(coin_select_values(5, V{6, 1}), (V{6}));
  EXPECT_EQ(coin_select_values(5, V{1, 6}), (V{1, 6}));
  EXPECT_EQ(coin_select_values(5, V{1, 2, 3}), (V{3, 2}));  // exact match found
  EXPECT_EQ(coin_select_values(10, V{1, 2, 3}), std::nullopt);
  EXPECT_EQ(greedy_select(10, V{1, 2, 3}), std::nullopt);
  EXPECT_EQ(greedy_select(3, V{1, 2, 3}), (V{1, 2}));
}

TEST(CoinSelect, ManyEqualValuesFindASolutionQuickly) {
  const V ones(30, 1);
  const auto r = bnb_exact(29, ones);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), 29u);
}

// Random sets built around a known exact subset: the search must return a
// sub-multiset of the values whose sum is the target.
TEST(CoinSelect, ExactMatchesAreSubsetsOfTheValues) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 200; ++round) {
    V values(2 + rng() % 20);
    for (auto& v : values) v = 1 + rng() % 100'000;
    std::uint64_t target = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
      if (rng() % 3 == 0) target += values[i];
    if (target == 0) target = values[0];
    const auto r = bnb_exact(target, values);
    ASSERT_TRUE(r) << "round " << round;
    EXPECT_EQ(std::accumulate(r->begin(), r->end(), std::uint64_t{0}), target);
    EXPECT_TRUE(std::is_sorted(r->begin(), r->end(), std::greater<>()));
    V pool = values;
    for (const auto v : *r) {
      const auto it = std::find(pool.begin(), pool.end(), v);
      ASSERT_NE(it, pool.end());
      pool.erase(it);
    }
  }
}

// An even-valued set never sums to an odd target; the step bound ends the
// search whatever the number of values.
TEST(CoinSelect, StepBoundEndsAHopelessSearch) {
  const V evens(5'000, 2);
  EXPECT_EQ(bnb_exact(5'001, evens), std::nullopt);
  // With an excess window the best solution found before the bound counts.
  const auto r = coin_select_bnb(5'001, 1, 0, evens);
  ASSERT_TRUE(r);
  EXPECT_EQ(std::accumulate(r->begin(), r->end(), std::uint64_t{0}), 5'002u);
}

}  // namespace
}  // namespace brevisto_common::coin_select
