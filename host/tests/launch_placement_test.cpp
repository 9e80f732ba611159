// The launch-placement channel against scripted screens and a window: the
// work area in logical units, where a window is placed, the argument checks
// and the replies of each failure.
#include "host/launch_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace host {
namespace {

struct FakePlatform : PlacementPlatform {
  std::map<QString, Monitor> monitors;
  QString under_cursor;
  bool window = true;
  // A window with a minimum size keeps at least this much.
  QSize minimum{0, 0};
  int sets = 0;
  QRect rect;
  std::optional<Monitor> cursor_monitor() const override {
    auto it = monitors.find(under_cursor);
    return it == monitors.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<Monitor> monitor(const QString& id) const override {
    auto it = monitors.find(id);
    return it == monitors.end() ? std::nullopt : std::optional(it->second);
  }
  bool has_window() const override { return window; }
  void set_window_rect(const QRect& r) override {
    ++sets;
    rect = QRect(r.topLeft(), r.size().expandedTo(minimum));
  }
  std::optional<QRect> window_rect() const override { return rect; }
};

class Channel : public ::testing::Test {
 protected:
  Channel() {
    auto p = std::make_unique<FakePlatform>();
    platform = p.get();
    platform->monitors["A"] = {"A", QRect(0, 0, 1920, 1040), 96};
    platform->monitors["B"] = {"B", QRect(-1920, 0, 1920, 1040), 144};
    platform->under_cursor = "A";
    channel = std::make_unique<LaunchPlacementChannel>(std::move(p));
  }
  QVariantMap place(QVariant w, QVariant h) {
    return channel->call("placeLaunchWindow", QVariantMap{{"width", w}, {"height", h}});
  }
  FakePlatform* platform;
  std::unique_ptr<LaunchPlacementChannel> channel;
};

TEST_F(Channel, WorkAreaInLogicalUnits) {
  const struct {
    double dpi;
    double width, height;
  } rows[] = {{96, 1920, 1040}, {144, 1280, 693}, {120, 1536, 832}};
  for (const auto& r : rows) {
    platform->monitors["A"].dpi = r.dpi;
    const auto reply = channel->call("readLaunchWorkArea", 5);  // an argument is ignored
    const auto size = reply["ok"].toMap();
    EXPECT_EQ(size["width"].typeId(), QMetaType::Double);
    EXPECT_EQ(size["width"].toDouble(), r.width);
    EXPECT_EQ(size["height"].toDouble(), r.height);
  }
}

TEST(LaunchWindowRect, CentredAndInsideTheWorkArea) {
  // Halves of the free width are truncated, halves of a scaled size rounded away from zero.
  EXPECT_EQ(launch_window_rect(QRect(0, 0, 1921, 1040), 1, 1000, 500), QRect(460, 270, 1000, 500));
  EXPECT_EQ(launch_window_rect(QRect(-1920, 0, 1920, 1040), 1, 1000, 500).x(), -1460);
  EXPECT_EQ(launch_window_rect(QRect(0, 0, 1920, 1040), 1.5, 333, 100).width(), 500);
  // Larger than the work area: shrunk to it, never reaching past its edges.
  EXPECT_EQ(launch_window_rect(QRect(0, 0, 1920, 1040), 1.5, 1088, 880), QRect(144, 0, 1632, 1040));
  EXPECT_EQ(launch_window_rect(QRect(0, 0, 1920, 1040), 1.25, 1088, 880), QRect(280, 0, 1360, 1040));
}

TEST_F(Channel, PlacesOnTheMonitorReadBefore) {
  EXPECT_EQ(place(1088.0, 880.0)["ok"], QVariant(true));  // before any read: the cursor's monitor
  EXPECT_EQ(platform->rect, QRect(416, 80, 1088, 880));
  platform->under_cursor = "B";
  channel->call("readLaunchWorkArea");
  platform->under_cursor = "A";  // the cursor moved on
  EXPECT_EQ(place(1088.0, 600.0)["ok"], QVariant(true));
  EXPECT_EQ(platform->rect, QRect(-1920 + 144, 70, 1632, 900));
  // A remembered monitor that is gone: the cursor's one.
  platform->monitors.erase("B");
  EXPECT_EQ(place(800.0, 600.0)["ok"], QVariant(true));
  EXPECT_EQ(platform->rect.x(), 560);
}

TEST_F(Channel, RefusalsAndFailures) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const QVariant& bad : {QVariant(800), QVariant(0.0), QVariant(-5.0), QVariant(inf), QVariant(std::nan("")),
                              QVariant(QStringLiteral("800"))}) {
    const auto reply = place(bad, 600.0);
    EXPECT_EQ(reply["error"].toString(), "bad_argument") << bad.toString().toStdString();
    EXPECT_EQ(reply["message"].toString(), "placeLaunchWindow needs a logical window size");
  }
  EXPECT_EQ(channel->call("placeLaunchWindow")["error"].toString(), "bad_argument");
  EXPECT_EQ(channel->call("readlaunchworkarea")["notImplemented"], QVariant(true));
  EXPECT_EQ(channel->call("other")["notImplemented"], QVariant(true));
  platform->window = false;
  EXPECT_EQ(place(800.0, 600.0)["error"].toString(), "no_window");
  platform->window = true;
  // The window keeps a minimum size larger than asked: false after three tries.
  platform->minimum = QSize(1000, 700);
  EXPECT_EQ(place(800.0, 600.0)["ok"], QVariant(false));
  EXPECT_EQ(platform->sets, 3);
  platform->under_cursor = "none";
  EXPECT_EQ(channel->call("readLaunchWorkArea")["error"].toString(), "no_monitor");
  EXPECT_EQ(place(0.0, 0.0)["error"].toString(), "no_monitor");  // before the arguments are looked at
}

}  // namespace
}  // namespace host
