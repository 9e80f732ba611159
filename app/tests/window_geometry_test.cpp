// The window geometry recorder on a manual clock: debounce, cap, maximised
// and minimised windows, unchanged geometry, and failed window queries.
#include "app/providers/shell/window_geometry.h"
#include "app/providers/settings/configuration.h"
#include "app/providers/settings/settings_store.h"

#include <gtest/gtest.h>

#include <limits>

namespace app::providers::shell {
namespace {

using namespace std::chrono_literals;

struct FakeGeometryWindow : WindowGeometrySource {
  std::optional<QRectF> rect = QRectF(100, 80, 1200, 800);
  bool maximized = false, minimized = false, full = false;
  bool failing = false;
  std::optional<QRectF> bounds() const override { return failing ? std::nullopt : rect; }
  std::optional<bool> isMaximized() const override { return failing ? std::nullopt : std::optional(maximized); }
  std::optional<bool> isFullScreen() const override { return failing ? std::nullopt : std::optional(full); }
  std::optional<bool> isMinimized() const override { return failing ? std::nullopt : std::optional(minimized); }
};

class Recorder : public ::testing::Test {
 protected:
  FakeGeometryWindow window;
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  std::optional<DesktopWindowGeometry> stored;
  std::vector<DesktopWindowGeometry> writes;
  DesktopWindowGeometryRecorder recorder{
      window, [this] { return stored; },
      [this](const DesktopWindowGeometry& g) {
        stored = g;
        writes.push_back(g);
      },
      clock};
};

TEST_F(Recorder, OneMoveIsSavedAfterTheDebounce) {
  recorder.schedule();
  clock->advance(499ms);
  EXPECT_TRUE(writes.empty());
  clock->advance(1ms);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0], (DesktopWindowGeometry{100, 80, 1200, 800, false, std::nullopt}));
  // The same geometry again writes nothing.
  recorder.schedule();
  clock->advance(1s);
  EXPECT_EQ(writes.size(), 1u);
}

TEST_F(Recorder, ADragIsCapturedEveryTwoSecondsAndAtItsEnd) {
  for (int i = 0; i < 45; ++i) {  // an event every 100 ms for 4.5 s
    window.rect = QRectF(i, 0, 1200, 800);
    recorder.schedule();
    clock->advance(100ms);
  }
  // At 2 s and at 4 s (the cap), then once more 500 ms after the last event.
  EXPECT_EQ(writes.size(), 2u);
  clock->advance(400ms);
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes.back().left, 44);
}

TEST_F(Recorder, MaximisedWindowsKeepTheirNormalBounds) {
  recorder.schedule();
  clock->advance(1s);
  window.maximized = true;
  window.rect = QRectF(0, 0, 1920, 1040);
  recorder.schedule();
  clock->advance(1s);
  EXPECT_EQ(stored, (DesktopWindowGeometry{100, 80, 1200, 800, true, std::nullopt}));
  window.maximized = false;
  window.rect = QRectF(100, 80, 1200, 800);
  recorder.schedule();
  clock->advance(1s);
  EXPECT_EQ(stored, (DesktopWindowGeometry{100, 80, 1200, 800, false, std::nullopt}));
  // Minimised: nothing is saved.
  window.minimized = true;
  window.rect = QRectF(-32000, -32000, 160, 28);
  recorder.schedule();
  clock->advance(1s);
  EXPECT_EQ(writes.size(), 3u);  // normal, maximised, normal again
}

TEST_F(Recorder, MaximisedAtStartReusesTheStoredRectangle) {
  window.maximized = true;
  recorder.flush();
  EXPECT_TRUE(writes.empty());  // nothing stored, no normal bounds: nothing saved
  stored = DesktopWindowGeometry{10, 20, 1088, 880, false, std::nullopt};
  recorder.flush();
  EXPECT_EQ(stored, (DesktopWindowGeometry{10, 20, 1088, 880, true, std::nullopt}));
}

TEST_F(Recorder, AFailedQuerySkipsOneStepOnly) {
  window.failing = true;
  recorder.schedule();
  clock->advance(1s);
  EXPECT_TRUE(writes.empty());
  window.failing = false;
  window.rect = QRectF(5, 6, 1100, 700);
  recorder.schedule();
  clock->advance(1s);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].left, 5);
  // After disposal nothing is written.
  recorder.dispose();
  window.rect = QRectF(7, 6, 1100, 700);
  recorder.schedule();
  recorder.flush();
  clock->advance(3s);
  EXPECT_EQ(writes.size(), 1u);
}

}  // namespace
}  // namespace app::providers::shell

namespace app::providers::shell {
namespace {

// The geometry is a field of the settings record: what the recorder saves
// reads back, through the record and its store, as the same placement.
TEST(StoredGeometry, TheSettingsRecordCarriesIt) {
  providers::settings::MemoryStore store;
  {
    providers::settings::Configuration config(store);
    const DesktopWindowGeometry g{10, 20, 1088, 880, true, std::nullopt};
    config.setDesktopWindowGeometry(stored_geometry_text(g));
  }
  providers::settings::Configuration again(store);
  EXPECT_EQ(read_stored_geometry(again.record().desktopWindowGeometry),
            (DesktopWindowGeometry{10, 20, 1088, 880, true, std::nullopt}));
  for (const std::optional<std::string>& bad :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("{\"left\":"),
        std::optional<std::string>("[1,2]")}) {
    EXPECT_EQ(read_stored_geometry(bad), std::nullopt);
  }
}

TEST(LaunchWorkArea, AcceptsFinitePositiveNumbersOnly) {
  auto reply = [](QVariant w, QVariant h) {
    return QVariantMap{{"ok", QVariantMap{{"width", w}, {"height", h}}}};
  };
  EXPECT_EQ(launch_work_area(reply(1280.0, 693.0)), QSizeF(1280, 693));
  EXPECT_EQ(launch_work_area(reply(1920, 1040)), QSizeF(1920, 1040));  // integers are taken too
  EXPECT_EQ(launch_work_area(reply(0.0, 693.0)), std::nullopt);
  EXPECT_EQ(launch_work_area(reply(std::numeric_limits<double>::infinity(), 1.0)), std::nullopt);
  EXPECT_EQ(launch_work_area(reply("1280", 693.0)), std::nullopt);
  EXPECT_EQ(launch_work_area(QVariantMap{{"error", "no_monitor"}}), std::nullopt);
}

}  // namespace
}  // namespace app::providers::shell
