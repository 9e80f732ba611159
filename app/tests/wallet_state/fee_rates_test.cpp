// The fee-rate choice of a peg-out: the slider's bounds, its positions, the
// server's rates as chips and the saved rate.
#include "app/providers/wallet_state/fee_rates.h"

#include <gtest/gtest.h>

namespace app::providers::wallet_state {
namespace {

TEST(FeeRateBounds, FloorCeilingAndDefault) {
  struct Case {
    std::vector<FeeRate> rates;
    const char *floor, *ceiling, *fallback;
  };
  const Case cases[] = {
      {{}, "1", "1.5", "1"},
      {{{1, 5.0}, {3, 2.5}}, "1", "1.5", "1"},
      {{{1, 5.0}, {2, 2.5}, {6, 1.0}}, "1", "3.75", "2.5"},
      {{{2, 3.333}}, "1", "5", "3.33"},
      // A two-block rate under 0.67 would put the ceiling under the floor.
      {{{2, 0.5}}, "1", "1", "1"},
      {{{2, 0.1}}, "1", "1", "1"},
  };
  for (const auto& c : cases) {
    const auto b = fee_rate_bounds(c.rates);
    EXPECT_EQ(b.floor.to_string(), c.floor);
    EXPECT_EQ(b.ceiling.to_string(), c.ceiling) << c.fallback;
    EXPECT_EQ(b.fallback.to_string(), c.fallback);
    EXPECT_LE(b.floor, b.ceiling);
  }
}

TEST(FeeRatesDialog, SliderChipsAndSave) {
  FeeRatesDialog d;
  d.set_server_rates({{1, 5.0}, {2, 2.5}, {3, 2.5}, {6, 1.0}});
  // The chosen rate starts at 1.0, below the default: the dialog opens at the default.
  d.open();
  EXPECT_EQ(d.edited().to_string(), "2.5");
  EXPECT_EQ(d.valueText(), "New fee: 2.5 sats");
  d.moveSlider(0.4);
  EXPECT_EQ(d.edited().to_string(), "2.1");
  d.moveSlider(1);
  EXPECT_EQ(d.edited().to_string(), "3.75");
  const auto chips = d.chips();
  ASSERT_EQ(chips.size(), 3);
  EXPECT_EQ(chips[0].toMap()["text"].toString(), "1.0 sat");
  EXPECT_EQ(chips[2].toMap()["text"].toString(), "5.0 sat");
  // A chip is taken exactly, above the ceiling too.
  d.pickChip(2);
  EXPECT_EQ(d.edited().to_string(), "5");
  // Closing without "Save" keeps the chosen rate.
  EXPECT_EQ(d.chosenText(), "1.0");
  d.save();
  EXPECT_EQ(d.chosenText(), "5.0");
  // New server rates with a lower ceiling pull the edited rate down.
  d.set_server_rates({{2, 2.0}});
  EXPECT_EQ(d.edited().to_string(), "3");
  d.open();
  EXPECT_EQ(d.edited().to_string(), "5");
}

}  // namespace
}  // namespace app::providers::wallet_state
