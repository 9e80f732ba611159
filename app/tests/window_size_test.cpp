// The desktop window's launch, minimum and restore rules and the stored geometry's JSON form.
#include "app/providers/shell/window_size.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

// The expected launch size is what remains for the content once the chrome is taken off: 1088 - 16
// = 1072 wide and 880 - 39 = 841 high. A work area smaller than 1088x880 caps it. An unknown or
// zero-width work area, or chrome wider than the window (1100 against 1088), gives the fixed
// 1088x660 instead.
TEST(WindowSize, LaunchSize) {
  const struct {
    std::optional<QSizeF> work;
    QSizeF chrome, launch;
  } cases[] = {
      {QSizeF(1920, 1040), {0, 0}, {1088, 880}},
      {QSizeF(1000, 700), {0, 0}, {1000, 700}},
      {std::nullopt, {0, 0}, {1088, 660}},
      {QSizeF(0, 900), {0, 0}, {1088, 660}},
      {QSizeF(1920, 1040), {1100, 0}, {1088, 660}},
      {QSizeF(1920, 1040), {16, 39}, {1072, 841}},
  };
  for (const auto& c : cases) EXPECT_EQ(desktop_window_size_for(c.work, c.chrome), c.launch);
}

TEST(WindowSize, MinimumSizeAndChrome) {
  // The minimum is the content floor plus the chrome: 1072 + 16 = 1088 and 620 + 39 = 659.
  EXPECT_EQ(desktop_minimum_size_for(QSizeF(16, 39), QSizeF(1920, 1040)), (MinimumSize{false, {1088, 659}}));
  // That minimum, 1088x659, does not fit a 1024x600 work area, so the work area itself becomes the
  // minimum and the flag turns true.
  EXPECT_EQ(desktop_minimum_size_for(QSizeF(16, 39), QSizeF(1024, 600)), (MinimumSize{true, {1024, 600}}));
  EXPECT_EQ(desktop_minimum_size_for(std::nullopt, QSizeF(1920, 1040)), (MinimumSize{false, {1088, 660}}));
  // A chrome width of 65 is over the plausible limit of 64, so the result is the same as for an
  // unknown chrome.
  EXPECT_EQ(desktop_minimum_size_for(QSizeF(65, 30), std::nullopt), (MinimumSize{false, {1088, 660}}));
  for (QSizeF ok : {QSizeF(64, 128), QSizeF(0, 0)}) EXPECT_TRUE(is_plausible_chrome(ok));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN compares false with any bound, so the check has to accept what lies inside the limits; one
  // that only rejected values outside them would let NaN through.
  for (QSizeF bad : {QSizeF(65, 30), QSizeF(-1, 30), QSizeF(10, 129), QSizeF(nan, 1)}) {
    EXPECT_FALSE(is_plausible_chrome(bad));
  }
  // Two equal samples settle; a differing one starts over.
  const QSizeF client(1072, 841);
  // A sample is the outer size less the client size: 1088 - 1072 = 16 and 880 - 841 = 39. With no
  // earlier sample to match, it is kept but not settled.
  auto first = desktop_chrome_sample(client, {1088, 880}, std::nullopt);
  EXPECT_EQ(first, (ChromeSample{std::nullopt, QSizeF(16, 39)}));
  EXPECT_EQ(desktop_chrome_sample(client, {1088, 880}, first.sample).settled, QSizeF(16, 39));
  // One more pixel of outer height makes the sample 16x40, which differs from the 16x39 before it.
  // It replaces the old sample and needs its own repeat to settle.
  auto other = desktop_chrome_sample(client, {1088, 881}, first.sample);
  EXPECT_FALSE(other.settled);
  EXPECT_EQ(desktop_chrome_sample(client, {1088, 881}, other.sample).settled, QSizeF(16, 40));
  // An outer width of 1000 below the client's 1072 would mean negative chrome, so nothing is
  // settled and no sample is kept.
  EXPECT_EQ(desktop_chrome_sample(client, {1000, 881}, std::nullopt), ChromeSample{});
  EXPECT_EQ(size_text(kContentFloor), "Size(1072.0, 620.0)");
}

TEST(WindowSize, DisplayUnderTheCursor) {
  const DisplayReport left{{1920, 1080}, QPointF(0, 0), QSizeF(1920, 1040)};
  const DisplayReport right{{1280, 1024}, QPointF(1920, 0), std::nullopt};
  const DisplayReport fallback{{800, 600}, std::nullopt, QSizeF(800, 560)};
  const std::vector<DisplayReport> displays{left, right};
  // Addresses are compared because the function returns a reference to the matching element or to
  // the fallback, not a copy.
  EXPECT_EQ(&desktop_display_for(displays, {0, 0}, fallback), &displays[0]);
  // The right and bottom edges are exclusive: x = 1920 already belongs to the right display, x =
  // 3200 (1920 + 1280) to none, and y = 1080 lies just below the left one.
  EXPECT_EQ(&desktop_display_for(displays, {1920, 5}, fallback), &displays[1]);
  EXPECT_EQ(&desktop_display_for(displays, {3200, 5}, fallback), &fallback);
  EXPECT_EQ(&desktop_display_for(displays, {5, 1080}, fallback), &fallback);
  EXPECT_EQ(desktop_work_area_of(left), QSizeF(1920, 1040));
  // A display that reports no work area yields none; its full size is not used in its place.
  EXPECT_EQ(desktop_work_area_of(right), std::nullopt);
}

TEST(WindowGeometry, JsonForm) {
  const auto read = [](const char* json) {
    // Malformed text gives a null document whose object() is empty, so a typo in one of these
    // literals would read like missing fields.
    return DesktopWindowGeometry::from_json(QJsonDocument::fromJson(json).object());
  };
  EXPECT_EQ(read(R"({"left": 10, "top": 20, "width": 1088, "height": 880})"),
            (DesktopWindowGeometry{10, 20, 1088, 880, false, std::nullopt}));
  // A null "maximized" counts as absent and reads as false, while the number 1 below is refused.
  // Sizes as small as 1x2 are accepted here, since fitting a screen is judged only on restore.
  EXPECT_EQ(read(R"({"left": 10, "top": 20, "width": 1, "height": 2, "maximized": null, "displayId": "x"})"),
            (DesktopWindowGeometry{10, 20, 1, 2, false, QString("x")}));
  EXPECT_FALSE(read(R"({"left": 10, "top": 20, "width": 1088})"));
  EXPECT_FALSE(read(R"({"left": "10", "top": 20, "width": 1088, "height": 880})"));
  EXPECT_FALSE(read(R"({"left": 10, "top": 20, "width": 1088, "height": 880, "maximized": 1})"));
  const DesktopWindowGeometry g{100, 80, 1200, 800, true, std::nullopt};
  EXPECT_EQ(DesktopWindowGeometry::from_json(g.to_json()), g);
  // isNull() is false for a key that is absent (undefined), so this proves that "displayId" is
  // written out as an explicit null.
  EXPECT_TRUE(g.to_json().value("displayId").isNull());
  EXPECT_EQ(g.text(), "DesktopWindowGeometry(left: 100, top: 80, width: 1200, height: 800, maximized: true, displayId: null)");
}

TEST(WindowGeometry, RestoreOnlyWhereItFits) {
  const QRectF work(0, 0, 1920, 1040);
  const std::vector<DisplayGeometry> one{{1.0, work}};
  // A window that fills the work area exactly still fits; the maximized flag is passed through.
  EXPECT_EQ(desktop_restore_placement(one, work, true), (RestorePlacement{work, true, work}));
  // Shifted by one, the right edge is at 1921, past 1920, and the placement is refused rather than
  // moved.
  EXPECT_FALSE(desktop_restore_placement(one, QRectF(1, 0, 1920, 1040), false));
  EXPECT_FALSE(desktop_restore_placement(one, QRectF(0, 0, 0, 10), false));
  EXPECT_FALSE(desktop_restore_placement({}, QRectF(0, 0, 10, 10), false));
  // Mixed or missing scale factors forbid restoring.
  const std::vector<DisplayGeometry> mixed{{1.0, work}, {1.5, QRectF(1920, 0, 1280, 1000)}};
  // The rectangle lies well inside the first display, so the differing scale factors alone cause
  // the refusal.
  EXPECT_FALSE(desktop_restore_placement(mixed, QRectF(10, 10, 100, 100), false));
  const std::vector<DisplayGeometry> unknown{{std::nan(""), work}};
  EXPECT_FALSE(desktop_restore_placement(unknown, QRectF(10, 10, 100, 100), false));
  // The second display's work area holds it.
  const std::vector<DisplayGeometry> two{{1.0, work}, {1.0, QRectF(1920, 0, 1280, 1000)}};
  // It spans x 2000 to 2800 and y 10 to 610, inside the second display's 1920 to 3200 and 0 to
  // 1000.
  EXPECT_EQ(desktop_restore_placement(two, QRectF(2000, 10, 800, 600), false)->workArea,
            QRectF(1920, 0, 1280, 1000));
}

}  // namespace
}  // namespace app::providers::shell

namespace app::providers::shell {
namespace {

// Each axis is first cut to the work area, then centred. In the first row the left edge is (1920 -
// 1280) / 2 = 320 and the top (1040 - 720) / 2 = 160. In the last, the height 2000 becomes 876 and
// starts at the area's top, 24, while the width still centres at (1440 - 1280) / 2 = 80.
TEST(WindowPlacement, NeverExtendsPastTheWorkArea) {
  const struct {
    QSizeF size;
    QRectF work;
    QRectF expected;
  } rows[] = {
      {{1280, 720}, {0, 0, 1920, 1040}, {320, 160, 1280, 720}},
      // Larger than the work area (a second screen left of the first): shrunk to it.
      {{1600, 1000}, {-1366, 0, 1366, 728}, {-1366, 0, 1366, 728}},
      {{1280, 2000}, {0, 24, 1440, 876}, {80, 24, 1280, 876}},
  };
  for (const auto& r : rows) {
    const QRectF placed = centred_in_work_area(r.size, r.work);
    EXPECT_EQ(placed, r.expected);
    // contains() counts shared edges as inside, so a window that fills the whole work area passes.
    EXPECT_TRUE(r.work.contains(placed));
  }
}

}  // namespace
}  // namespace app::providers::shell
