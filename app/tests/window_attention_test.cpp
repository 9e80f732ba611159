// The window attention service against a scripted window: which requests
// raise the window, when it is minimised again, and the order of its work.
#include "app/providers/shell/window_attention.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

using R = NotificationRemovalReason;

struct FakeWindow : AttentionWindow {
  bool minimized = false, visible = true, focused = false;
  // Whether restoring brings the restore event (a window manager that tells).
  bool reports_restore = true;
  bool fail_front = false;
  DesktopWindowService* service = nullptr;
  std::vector<std::string> calls;
  bool is_minimized() const override { return minimized; }
  bool is_visible() const override { return visible; }
  bool is_focused() const override { return focused; }
  std::expected<void, std::string> restore() override {
    calls.push_back("restore");
    const bool was = minimized;
    minimized = false;
    if (was && reports_restore && service) service->onWindowRestore();
    return {};
  }
  std::expected<void, std::string> show() override {
    calls.push_back("show");
    visible = true;
    return {};
  }
  std::expected<void, std::string> bring_to_front() override {
    calls.push_back("front");
    if (fail_front) return std::unexpected(std::string("not in front"));
    return {};
  }
  std::expected<void, std::string> set_always_on_top(bool on) override {
    calls.push_back(on ? "top" : "untop");
    return {};
  }
  std::expected<void, std::string> request_attention() override {
    calls.push_back("alert");
    return {};
  }
  std::expected<void, std::string> minimize() override {
    calls.push_back("minimize");
    minimized = true;
    focused = false;
    return {};
  }
  // The user clicks into the window or away from it.
  void user_focus(bool in) {
    focused = in;
    if (!service) return;
    if (in) {
      service->onWindowFocus();
    } else {
      service->onWindowBlur();
    }
  }
};

class Attention : public ::testing::Test {
 protected:
  void SetUp() override { window.service = &service; }
  FakeWindow window;
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  DesktopWindowService service{window, clock};
  using Calls = std::vector<std::string>;
  // Never a focus: the window is raised and asks for the user.
  const Calls raise{"restore", "show", "front", "top", "untop", "alert"};
};

TEST_F(Attention, MinimisedWindowIsRaisedWithoutTheFocusAndPutBackAfterTheAnswer) {
  for (R reason : {R::acceptedByUser, R::rejectedByUser, R::expired, R::remoteCancel}) {
    window.calls.clear();
    window.minimized = true;
    window.focused = false;
    service.onRequestDelivered(1);
    EXPECT_EQ(window.calls, raise);
    EXPECT_FALSE(window.focused);
    EXPECT_TRUE(service.listening());
    const bool by_user = reason == R::acceptedByUser || reason == R::rejectedByUser;
    if (by_user) {
      // The user clicks into the window to answer.
      clock->advance(std::chrono::seconds(3));
      window.user_focus(true);
    }
    service.onRequestResolved(1, reason);
    // An expired or cancelled request leaves the window up.
    EXPECT_EQ(window.minimized, by_user) << static_cast<int>(reason);
    EXPECT_FALSE(service.listening());
  }
}

TEST_F(Attention, WindowTheUserMovedStaysUp) {
  struct Case {
    const char* name;
    std::function<void(FakeWindow&, DesktopWindowService&)> meanwhile;
  };
  const std::vector<Case> cases{
      {"clicked into another window and back",
       [](FakeWindow& w, DesktopWindowService&) {
         w.user_focus(true);
         w.user_focus(false);
         w.user_focus(true);
       }},
      {"minimised and restored by the user",
       [](FakeWindow& w, DesktopWindowService& s) {
         w.minimized = false;
         s.onWindowRestore();
       }},
  };
  for (const auto& c : cases) {
    window.minimized = true;
    window.focused = false;
    service.onRequestDelivered(1);
    clock->advance(std::chrono::seconds(3));  // past the expected transition
    c.meanwhile(window, service);
    service.onRequestResolved(1, R::acceptedByUser);
    EXPECT_FALSE(window.minimized) << c.name;
  }
}

TEST_F(Attention, VisibleAndActiveWindows) {
  window.visible = true;
  window.focused = true;  // active: no raise, no episode
  service.onRequestDelivered(1);
  EXPECT_TRUE(window.calls.empty());
  EXPECT_FALSE(service.episode_active());
  service.onRequestResolved(1, R::acceptedByUser);
  window.focused = false;  // behind others: raised, never minimised
  service.onRequestDelivered(2);
  EXPECT_EQ(window.calls, raise);
  EXPECT_FALSE(window.focused);
  clock->advance(std::chrono::seconds(2));
  window.user_focus(true);
  service.onRequestResolved(2, R::acceptedByUser);
  EXPECT_FALSE(window.minimized);
}

TEST_F(Attention, TwoRequestsEndTheEpisodeWithTheLast) {
  window.minimized = true;
  service.onRequestDelivered(1);
  service.onRequestDelivered(2);  // raised again
  EXPECT_EQ(window.calls.size(), 2 * raise.size());
  service.onRequestResolved(1, R::acceptedByUser);
  EXPECT_TRUE(service.episode_active());
  service.onRequestResolved(3, R::acceptedByUser);  // not pending: nothing
  service.onRequestResolved(2, R::expired);
  EXPECT_FALSE(service.episode_active());
  EXPECT_FALSE(window.minimized);  // the last reason decides
}

TEST_F(Attention, AbandonKeepsTheWindowWhereItIs) {
  window.minimized = true;
  service.onRequestDelivered(1);
  service.abandonEpisode();
  EXPECT_FALSE(service.episode_active());
  service.onRequestResolved(1, R::acceptedByUser);  // forgotten
  EXPECT_FALSE(window.minimized);
}

TEST_F(Attention, SilentWindowIsNotMinimisedAndResolutionsWaitTheirTurn) {
  window.minimized = true;
  window.reports_restore = false;
  std::optional<std::string> delivered = std::string("pending");
  service.onRequestDelivered(1).then([&](const auto& e) { delivered = e; });
  bool resolved = false;
  service.onRequestResolved(1, R::acceptedByUser).then([&](const auto&) { resolved = true; });
  // The resolution runs after the delivery, which waits up to 2 s for the window's event.
  EXPECT_FALSE(resolved);
  clock->advance(std::chrono::seconds(2));
  EXPECT_EQ(delivered, std::nullopt);
  EXPECT_TRUE(resolved);
  EXPECT_FALSE(window.minimized);  // the raise was never confirmed
}

TEST_F(Attention, FailedRaiseClosesTheEpisodeAndReportsIt) {
  window.minimized = true;
  window.fail_front = true;
  std::optional<std::string> error;
  service.onRequestDelivered(1).then([&](const auto& e) { error = e; });
  EXPECT_EQ(error, "not in front");
  EXPECT_FALSE(service.episode_active());
  // The step after it still runs.
  bool ran = false;
  service.abandonEpisode().then([&](const auto&) { ran = true; });
  EXPECT_TRUE(ran);
  service.dispose();
  bool after = false;
  service.onRequestDelivered(2).then([&](const auto& e) { after = !e; });
  EXPECT_TRUE(after);
  EXPECT_EQ(window.calls.size(), 3u);  // nothing more after the dispose
}

// Real windows: one of ours and another the user types in.
bool settle(const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST(AttentionQtWindow, ARequestLeavesTheKeyboardWithTheWindowInUse) {
  QWindow ours, other;
  ours.resize(320, 240);
  other.resize(320, 240);
  ours.show();
  other.show();
  other.requestActivate();
  ASSERT_TRUE(settle([&] { return QGuiApplication::focusWindow() == &other; }));
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  QtAttentionWindow window(&ours);
  DesktopWindowService service(window, clock);
  window.set_service(&service);

  for (bool minimised : {false, true}) {
    if (minimised) {
      ours.showMinimized();
      ASSERT_TRUE(settle([&] { return window.is_minimized(); }));
    }
    bool delivered = false;
    service.onRequestDelivered(1).then([&](const auto& e) { delivered = !e; });
    QCoreApplication::processEvents();
    clock->advance(std::chrono::seconds(2));
    ASSERT_TRUE(settle([&] { return delivered; }));
    EXPECT_FALSE(window.is_minimized());
    EXPECT_TRUE(ours.isVisible());
    // Keys still go where the user was typing.
    EXPECT_EQ(QGuiApplication::focusWindow(), &other) << minimised;
    EXPECT_FALSE(ours.isActive());
    // The user comes to the window and answers; a window raised out of the
    // minimised state goes back down.
    ours.requestActivate();
    ASSERT_TRUE(settle([&] { return ours.isActive(); }));
    bool resolved = false;
    service.onRequestResolved(1, R::acceptedByUser).then([&](const auto&) { resolved = true; });
    ASSERT_TRUE(settle([&] { return resolved; }));
    EXPECT_EQ(window.is_minimized(), minimised);
    ours.showNormal();
    other.requestActivate();
    ASSERT_TRUE(settle([&] { return QGuiApplication::focusWindow() == &other; }));
  }
}

}  // namespace
}  // namespace app::providers::shell
