// The launch window: the placement channel's replies and errors at start-up,
// and the window-frame measurement that sets the desktop minimum.
#include "app/providers/shell/launch_window.h"

#include "brevisto_client/tests/capture_logger.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

using namespace std::chrono_literals;
using brevisto_client::testing::CaptureLogger;
// Fills the placeholder in the expected log lines below, so it has to equal the target that the
// code under test logs with.
constexpr auto kTarget = "app::providers::shell::launch_window";

// A scripted window: outerSize() hands out the prepared samples and setMinimumSize() records what
// the measurement decides. Only the maximised state can be switched; minimised and full screen
// stay false.
struct FakeMetrics : DesktopWindowMetrics {
  std::vector<QSizeF> outer;  // one per attempt; the last repeats
  // The same 1072 by 620 that Minimum::outer() adds to, so the outer size minus this one gives
  // back exactly the frame a test asked for.
  QSizeF client{1072, 620};
  bool maximized = false;
  int asked = 0;
  std::vector<QSizeF> minimums;
  bool isMinimized() const override { return false; }
  bool isMaximized() const override { return maximized; }
  bool isFullScreen() const override { return false; }
  QSizeF outerSize() const override {
    // The counter keeps rising while the index stops at the last entry: with three samples the
    // fifth call reads entry 2 and leaves `asked` at 5. A test must fill `outer` before the first
    // sample, because on an empty list size() - 1 wraps round to a huge index.
    const auto i = std::min<std::size_t>(const_cast<FakeMetrics*>(this)->asked++, outer.size() - 1);
    return outer[i];
  }
  QSizeF clientSize() const override { return client; }
  void setMinimumSize(QSizeF s) override { minimums.push_back(s); }
};

class Minimum : public ::testing::Test {
 protected:
  CaptureLogger logs;
  FakeMetrics window;
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  // One entry per report of the measurement; an empty optional means it ended without finding a
  // frame.
  std::vector<std::optional<QSizeF>> results;
  // The caller has to keep the returned object, since destroying it ends the measurement. The
  // callback writes into the fixture, and the clock is shared, so time passes only through
  // advance().
  std::unique_ptr<DesktopWindowMinimum> start(std::optional<QSizeF> work) {
    return std::make_unique<DesktopWindowMinimum>(window, work, clock,
                                                  [this](std::optional<QSizeF> c) { results.push_back(c); });
  }
  static QSizeF outer(double w, double h) { return {1072 + w, 620 + h}; }
};

TEST_F(Minimum, TwoEqualSamplesSetTheMinimumForTheFrame) {
  // Samples come every 250 ms, the first at time zero. The second and third agree on 16 by 39, so
  // the minimum is set at 500 ms as 1072 + 16 by 620 + 39.
  window.outer = {outer(0, 0), outer(16, 39), outer(16, 39)};
  auto m = start(QSizeF(1920, 1040));
  clock->advance(250ms);
  EXPECT_TRUE(window.minimums.empty());  // 0 by 0, then 16 by 39: not yet settled
  clock->advance(250ms);
  EXPECT_EQ(window.minimums, std::vector<QSizeF>{QSizeF(1088, 659)});
  EXPECT_EQ(results, std::vector<std::optional<QSizeF>>{QSizeF(16, 39)});
  EXPECT_TRUE(logs.has(fmt::format("INFO {} Window chrome Size(16.0, 39.0), minimum Size(1088.0, 659.0)", kTarget)))
      << logs.dump();
  // Long enough for forty more attempts; one entry in the list means the sampling stopped once it
  // had succeeded.
  clock->advance(10s);
  EXPECT_EQ(window.minimums.size(), 1u);
}

TEST_F(Minimum, ASmallWorkAreaCapsTheMinimumWithAWarning) {
  window.outer = {outer(16, 39)};
  // Floor plus frame would be 1088 by 659, more than this work area on both sides, so the work
  // area itself becomes the minimum.
  auto m = start(QSizeF(1024, 600));
  clock->advance(250ms);
  EXPECT_EQ(window.minimums, std::vector<QSizeF>{QSizeF(1024, 600)});
  EXPECT_TRUE(logs.has(fmt::format("WARN {} Work area Size(1024.0, 600.0) is below the supported floor: the window "
                                   "minimum is Size(1024.0, 600.0) rather than Size(1072.0, 620.0) plus "
                                   "Size(16.0, 39.0)",
                                   kTarget)))
      << logs.dump();
}

TEST_F(Minimum, SamplesDoNotPairAcrossAMaximisedWindow) {
  window.outer = {outer(16, 39)};
  auto m = start(std::nullopt);
  // The attempt at 250 ms meets a maximised window and breaks the chain, so the samples at 500 and
  // 750 ms form the pair. Were that attempt merely skipped, the one at 500 ms could pair with one
  // from before it.
  window.maximized = true;
  clock->advance(250ms);
  window.maximized = false;
  clock->advance(250ms);  // a first sample again
  EXPECT_TRUE(window.minimums.empty());
  clock->advance(250ms);
  EXPECT_EQ(window.minimums, std::vector<QSizeF>{QSizeF(1088, 659)});
}

TEST_F(Minimum, FortyAttemptsWithoutAFrameLeaveTheLaunchMinimum) {
  // Widths alternate between 0 and 1 extra, so no two neighbouring samples are equal.
  for (int i = 0; i < 40; ++i) window.outer.push_back(outer(i % 2, 0));
  auto m = start(QSizeF(1920, 1040));
  // Attempt 1 falls at time zero and attempt 40 after 39 steps, at 9750 ms; this stops one
  // millisecond short of it.
  clock->advance(39 * 250ms - 1ms);
  EXPECT_TRUE(results.empty());
  clock->advance(1ms);
  EXPECT_EQ(results, std::vector<std::optional<QSizeF>>{std::nullopt});
  EXPECT_EQ(window.asked, 40);
  EXPECT_TRUE(window.minimums.empty());
  EXPECT_TRUE(logs.has(fmt::format("WARN {} Window chrome not measured in 40 attempts; the launch minimum stands",
                                   kTarget)));
}

TEST_F(Minimum, ACancelledMeasurementSetsNothing) {
  // Left running, this script would settle by its third sample, well inside ten seconds. The empty
  // lists therefore show that cancel() and destruction each stop the work.
  window.outer = {outer(1, 0), outer(16, 39)};
  auto m = start(std::nullopt);
  m->cancel();
  clock->advance(10s);
  auto gone = start(std::nullopt);
  gone.reset();  // the listener went
  clock->advance(10s);
  EXPECT_TRUE(window.minimums.empty());
  EXPECT_TRUE(results.empty());
}

// The host's side of the channel, answering as scripted.
class ScriptedChannel : public QObject {
  Q_OBJECT
 public:
  // `placed` stays an invalid variant until a placement is requested, which is how the tests tell
  // whether the host was asked at all.
  QVariantMap work_reply, place_reply;
  QVariant placed;
  Q_INVOKABLE QVariantMap call(const QString& method, const QVariant& argument) {
    // Any method other than this one is taken for the placement request and its argument is kept.
    if (method == "readLaunchWorkArea") return work_reply;
    placed = argument;
    return place_reply;
  }
};

QVariantMap ok(QVariant v) { return {{"ok", v}}; }
QVariantMap failure(const char* code, const char* message) { return {{"error", code}, {"message", message}}; }

TEST(LaunchPlacement, RepliesAndErrorsOfTheChannelAreLoggedAndFallBackToCentring) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QVariantMap work{{"width", 1920.0}, {"height", 1040.0}};
  // `place` is scripted even where it must not be reached: in the last two rows the work area is
  // unusable, so the window is centred and no placement is requested. The last row replies with a
  // list where a map of width and height is expected.
  const struct {
    QVariantMap work, place;
    bool asked_to_place, centred;
    std::string line;
  } cases[] = {
      {ok(work), ok(true), true, false, "INFO {} Work area Size(1920.0, 1040.0), window Size(1088.0, 880.0)"},
      {ok(work), ok(false), true, true, "WARN {} The placement channel did not place the window; centring it instead"},
      {ok(work), failure("no_window", "The app has no top-level window"), true, true,
       "WARN {} Cannot place the window under the cursor: no_window: The app has no top-level window"},
      {failure("no_monitor", "no monitor under the cursor"), ok(true), false, true,
       "WARN {} Cannot read the work area under the cursor: no_monitor: no monitor under the cursor"},
      {ok(QVariantList{1280, 693}), ok(true), false, true,
       "WARN {} The placement channel reported no usable work area; sizing and centring the window through the "
       "display layout instead"},
  };
  for (const auto& c : cases) {
    CaptureLogger logs;
    ScriptedChannel channel;
    channel.work_reply = c.work;
    channel.place_reply = c.place;
    QWindow window;
    // A tiny window near the corner, so one that nobody moved cannot pass for a centred one.
    window.setGeometry(1, 2, 3, 4);
    place_desktop_window(&window, LaunchPlacementClient(&channel));
    EXPECT_EQ(channel.placed.isValid(), c.asked_to_place) << c.line;
    EXPECT_EQ(window.geometry().center() == screen.center(), c.centred) << c.line;
    // The pattern is a run-time string, which fmt accepts only through fmt::runtime().
    EXPECT_GE(logs.count_containing(fmt::format(fmt::runtime(c.line), kTarget)), 1u) << logs.dump();
  }
}

TEST(LaunchPlacement, ThePhoneWindowIsCentredWhenTheHostCannotPlaceIt) {
  CaptureLogger logs;
  QWindow window;
  place_phone_window(&window, LaunchPlacementClient(nullptr));
  // The offscreen screen may be smaller than 400 by 800, so the expected size is capped to its
  // free area just as the window is.
  EXPECT_EQ(window.size(), QSize(400, 800).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
  EXPECT_EQ(window.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
  EXPECT_TRUE(logs.has(fmt::format("WARN {} Cannot place the window under the cursor: no handler for the channel "
                                   "brevisto/launch_placement",
                                   kTarget)))
      << logs.dump();
  // With a host present the same window is not centred by hand: its size goes out as a map of two
  // doubles.
  ScriptedChannel channel;
  channel.place_reply = ok(true);
  place_phone_window(&window, LaunchPlacementClient(&channel));
  EXPECT_EQ(channel.placed.toMap(), (QVariantMap{{"width", 400.0}, {"height", 800.0}}));
}

}  // namespace
}  // namespace app::providers::shell

#include "launch_window_test.moc"
