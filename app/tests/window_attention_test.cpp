// The window attention service against a scripted window: which requests
// raise the window, when it is minimised again, and the order of its work.
#include "app/providers/shell/window_attention.h"

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

using R = NotificationRemovalReason;

struct FakeWindow : AttentionWindow {
  bool minimized = false, visible = true, focused = false;
  // Whether raising brings the focus event (a window manager that tells).
  bool reports_focus = true;
  bool fail_focus = false;
  DesktopWindowService* service = nullptr;
  std::vector<std::string> calls;
  bool is_minimized() const override { return minimized; }
  bool is_visible() const override { return visible; }
  bool is_focused() const override { return focused; }
  std::expected<void, std::string> restore() override {
    calls.push_back("restore");
    minimized = false;
    return {};
  }
  std::expected<void, std::string> show() override {
    calls.push_back("show");
    visible = true;
    return {};
  }
  std::expected<void, std::string> focus() override {
    calls.push_back("focus");
    if (fail_focus) return std::unexpected(std::string("no focus"));
    focused = true;
    if (reports_focus && service) service->onWindowFocus();
    return {};
  }
  std::expected<void, std::string> set_always_on_top(bool on) override {
    calls.push_back(on ? "top" : "untop");
    return {};
  }
  std::expected<void, std::string> minimize() override {
    calls.push_back("minimize");
    minimized = true;
    focused = false;
    return {};
  }
};

class Attention : public ::testing::Test {
 protected:
  void SetUp() override { window.service = &service; }
  FakeWindow window;
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  DesktopWindowService service{window, clock};
  using Calls = std::vector<std::string>;
  const Calls raise{"restore", "show", "focus", "top", "untop"};
};

TEST_F(Attention, MinimisedWindowIsRaisedAndPutBackAfterTheAnswer) {
  for (R reason : {R::acceptedByUser, R::rejectedByUser, R::expired, R::remoteCancel}) {
    window.calls.clear();
    window.minimized = true;
    window.focused = false;
    service.onRequestDelivered(1);
    EXPECT_EQ(window.calls, raise);
    EXPECT_TRUE(service.listening());
    service.onRequestResolved(1, reason);
    const bool by_user = reason == R::acceptedByUser || reason == R::rejectedByUser;
    // An expired or cancelled request leaves the window up.
    EXPECT_EQ(window.minimized, by_user) << static_cast<int>(reason);
    EXPECT_FALSE(service.listening());
  }
}

TEST_F(Attention, FocusMovedByTheUserKeepsTheWindowUp) {
  window.minimized = true;
  service.onRequestDelivered(1);
  clock->advance(std::chrono::seconds(3));  // past the expected transition
  service.onWindowFocus();                  // the user clicked away and back
  service.onRequestResolved(1, R::acceptedByUser);
  EXPECT_FALSE(window.minimized);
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
  window.reports_focus = false;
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
  window.fail_focus = true;
  std::optional<std::string> error;
  service.onRequestDelivered(1).then([&](const auto& e) { error = e; });
  EXPECT_EQ(error, "no focus");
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

}  // namespace
}  // namespace app::providers::shell
