#include "app/providers/page_status.h"
#include "app/state/after_event_queue.h"
#include "app/state/async.h"
#include "app/state/family.h"
#include "app/state/scope.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace app {
namespace {

using providers::WalletMainArguments;
using providers::WalletMainNavigationItemEnum;

TEST(PageStatus, StartsLoadingAndTellsOnlyRealChanges) {
  providers::PageStatusNotifier status;
  EXPECT_EQ(status.text(), "Status.walletLoading");
  QSignalSpy spy(&status, &state::Notifier::changed);
  status.set(providers::Status::walletLoading);
  EXPECT_EQ(spy.count(), 0);
  status.set(providers::Status::noWallet);
  status.set(providers::Status::noWallet);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(status.text(), "Status.noWallet");
  EXPECT_EQ(providers::status_from_name("lockedWalet"), providers::Status::lockedWalet);
  EXPECT_EQ(providers::status_from_name("nope"), std::nullopt);
}

TEST(WalletMainArgumentsTest, BottomBarPositionsMapToTabs) {
  using E = WalletMainNavigationItemEnum;
  struct Case {
    int index;
    E phone;
    E desktop;
  };
  const Case cases[] = {{0, E::home, E::home},           {1, E::accounts, E::markets},
                        {2, E::markets, E::swap},         {3, E::swap, E::transactions},
                        {4, E::pegs, E::pegs},            {5, E::addresses, E::addresses},
                        {6, E::home, E::home},            {-1, E::home, E::home}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(WalletMainArguments{}.fromIndex(c.index), (WalletMainArguments{c.index, c.phone}));
    EXPECT_EQ(WalletMainArguments{}.fromIndexDesktop(c.index), (WalletMainArguments{c.index, c.desktop}));
  }
  const WalletMainArguments a{4, E::pegs}, b{4, E::pegs};
  EXPECT_EQ(std::hash<WalletMainArguments>()(a), std::hash<WalletMainArguments>()(b));
}

TEST(ScopedState, DroppedWhenTheLastLeaseGoesAndRebuiltFresh) {
  providers::UiStateArgsProvider provider([] { return std::make_unique<providers::UiStateArgsNotifier>(); });
  EXPECT_EQ(provider.peek(), nullptr);
  {
    auto a = provider.acquire();
    auto b = provider.acquire();
    a->set({4, WalletMainNavigationItemEnum::pegs});
    b.release();
    ASSERT_NE(provider.peek(), nullptr);
    EXPECT_EQ(provider.peek()->value().currentIndex, 4);
  }
  EXPECT_EQ(provider.peek(), nullptr);
  auto c = provider.acquire();
  EXPECT_EQ(c->value(), WalletMainArguments{});
  c->set({1, WalletMainNavigationItemEnum::assetDetails});
  provider.invalidate();
  EXPECT_EQ(c->value(), WalletMainArguments{});
}

TEST(AfterEventQueue, RunsInOrderIncludingWorkDeferredWhileDraining) {
  state::AfterEventQueue queue;
  std::vector<int> order;
  queue.defer([&] {
    order.push_back(1);
    queue.defer([&] { order.push_back(3); });
  });
  queue.defer([&] { order.push_back(2); });
  queue.drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(queue.empty());
}

TEST(AsyncValue, ContinuationsRunOnTheFirstAnswerOnly) {
  state::Async<int> a;
  std::vector<int> seen;
  a.then([&](int v) { seen.push_back(v); });
  auto doubled = a.map([](int v) { return v * 2; });
  a.resolve(7);
  a.resolve(8);
  a.then([&](int v) { seen.push_back(v + 100); });
  EXPECT_EQ(seen, (std::vector<int>{7, 107}));
  EXPECT_EQ(doubled.value(), 14);
}

TEST(FamilyText, NamesTheFamilyVariantAndFields) {
  EXPECT_EQ(state::family_text("LibClientState", "empty"), "LibClientState.empty()");
  EXPECT_EQ(state::family_text("LoginState", "login", {{"jadeId", "tcp:1"}, {"x", "2"}}),
            "LoginState.login(jadeId: tcp:1, x: 2)");
}

}  // namespace
}  // namespace app
