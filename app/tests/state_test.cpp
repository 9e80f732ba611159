/*
 * Checks the small state types that the app's providers are built from: values that tell of their
 * changes, state that lives as long as its leases, deferred work, answers given once, and waits
 * for a reply. The waits take their time from a manual clock, so a deadline passes only when a
 * test advances it and then lets the event loop turn. In most tests one object goes through
 * several steps, and later checks depend on what earlier ones left behind.
 */
#include "app/providers/page_status.h"
#include "app/state/after_event_queue.h"
#include "app/state/async.h"
#include "app/state/family.h"
#include "app/state/pending_request.h"
#include "app/state/scope.h"
#include "brevisto_common/ws/clock.h"

#include <QCoreApplication>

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
  // Setting the value already held sends no signal, and the same goes for the second noWallet
  // below, so three calls make one signal.
  status.set(providers::Status::walletLoading);
  EXPECT_EQ(spy.count(), 0);
  status.set(providers::Status::noWallet);
  status.set(providers::Status::noWallet);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(status.text(), "Status.noWallet");
  // Names are matched exactly as the enum spells them, and an unknown name gives no value instead
  // of a default.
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
  // The phone and desktop bars differ at positions 1 to 3 only. A position outside the bar, such
  // as 6 or -1, falls back to home but keeps its index as given.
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
  // Equal arguments must hash alike, or an unordered container would not find an entry by an equal
  // key.
  EXPECT_EQ(std::hash<WalletMainArguments>()(a), std::hash<WalletMainArguments>()(b));
}

TEST(ScopedState, DroppedWhenTheLastLeaseGoesAndRebuiltFresh) {
  providers::UiStateArgsProvider provider([] { return std::make_unique<providers::UiStateArgsNotifier>(); });
  // peek only looks. It does not build the state, which acquire does.
  EXPECT_EQ(provider.peek(), nullptr);
  {
    auto a = provider.acquire();
    auto b = provider.acquire();
    a->set({4, WalletMainNavigationItemEnum::pegs});
    // One lease is still held, so the state and the index 4 set through it must survive this
    // release.
    b.release();
    ASSERT_NE(provider.peek(), nullptr);
    EXPECT_EQ(provider.peek()->value().currentIndex, 4);
  }
  EXPECT_EQ(provider.peek(), nullptr);
  auto c = provider.acquire();
  EXPECT_EQ(c->value(), WalletMainArguments{});
  c->set({1, WalletMainNavigationItemEnum::assetDetails});
  // Resets the state while a lease is held. The lease stays usable and sees the fresh value.
  provider.invalidate();
  EXPECT_EQ(c->value(), WalletMainArguments{});
}

TEST(AfterEventQueue, RunsInOrderIncludingWorkDeferredWhileDraining) {
  state::AfterEventQueue queue;
  std::vector<int> order;
  queue.defer([&] {
    order.push_back(1);
    // Queued while the first item runs, so it goes behind the second, which was already waiting.
    // The same drain still runs it, hence 1, 2, 3.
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
  // The second answer is dropped. Had it counted, the late continuation would have given 108 and
  // the doubled value would be 16.
  a.resolve(8);
  // Added after the answer, so it runs at once with the stored 7 and gives 107.
  a.then([&](int v) { seen.push_back(v + 100); });
  EXPECT_EQ(seen, (std::vector<int>{7, 107}));
  EXPECT_EQ(doubled.value(), 14);
}

// A wait ends exactly once, on the first of its endings; after it, its id
// answers nothing, and a newer wait's id is another one.
TEST(PendingRequestWait, EndsOnceOnTheFirstEndingAndItsIdThenAnswersNothing) {
  using state::WaitEnd;
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  std::vector<WaitEnd> told;
  state::PendingRequest wait(clock, [&](state::RequestId, WaitEnd how) { told.push_back(how); });
  // Lets whatever a passed deadline has posted be delivered before the checks. Several turns are
  // made because one event may post another.
  const auto pump = [] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  // One wait object goes through all six endings, which also shows that it can begin again after
  // each of them.
  for (const WaitEnd first : {WaitEnd::reply, WaitEnd::error, WaitEnd::connection_lost, WaitEnd::restart,
                              WaitEnd::view_gone, WaitEnd::deadline}) {
    SCOPED_TRACE(std::string(state::wait_end_name(first)));
    told.clear();
    const auto id = wait.begin(std::chrono::seconds(10));
    ASSERT_NE(id, 0u);
    EXPECT_FALSE(wait.answer(id + 1000)) << "another id answers nothing";
    EXPECT_TRUE(wait.active());
    if (first == WaitEnd::reply || first == WaitEnd::error) {
      // answer returns true for the owner's own id but does not call back, since the owner is the
      // one who called it.
      EXPECT_TRUE(wait.answer(id, first));
      EXPECT_TRUE(told.empty()) << "an answer is its owner's own doing";
    } else if (first == WaitEnd::deadline) {
      // Nine of the ten seconds leave the wait running. One more reaches the deadline exactly, and
      // that is enough to end it.
      clock->advance(std::chrono::seconds(9));
      pump();
      EXPECT_TRUE(wait.active());
      clock->advance(std::chrono::seconds(1));
      pump();
      EXPECT_EQ(told, std::vector<WaitEnd>{WaitEnd::deadline});
    } else {
      EXPECT_TRUE(wait.end(first));
      EXPECT_EQ(told, std::vector<WaitEnd>{first});
    }
    EXPECT_FALSE(wait.active());
    EXPECT_EQ(wait.last_end(), first);
    // Every later ending finds nothing: the late reply, another end, the deadline.
    EXPECT_FALSE(wait.answer(id));
    EXPECT_FALSE(wait.end(WaitEnd::restart));
    // Goes well past the original ten seconds, so a timer left armed by an earlier ending would
    // show up as an extra callback.
    clock->advance(std::chrono::seconds(20));
    pump();
    EXPECT_EQ(told.size(), first == WaitEnd::reply || first == WaitEnd::error ? 0u : 1u);
  }
  // A newer wait replaces one still running; the older id answers nothing.
  told.clear();
  // Begun without a time limit, so only an answer, an end or a newer wait finishes it.
  const auto older = wait.begin();
  const auto newer = wait.begin();
  EXPECT_NE(older, newer);
  EXPECT_EQ(told, std::vector<WaitEnd>{WaitEnd::replaced});
  EXPECT_FALSE(wait.answer(older));
  // Naming the id guards against a late caller: someone who still holds the older id cannot end
  // the wait that took its place.
  EXPECT_FALSE(wait.end(older, WaitEnd::view_gone)) << "an end for the older wait leaves the newer one";
  EXPECT_TRUE(wait.answer(newer));
}

// A reply that names the transaction completing its request ends the wait
// and follows that txid: the loss of the connection, a restart, the wait's
// deadline and its late reply leave the follow-up; the txid ends it, and so
// does any other ending.
TEST(PendingRequestWait, AFollowUpByTxidOutlivesTheConnectionAndARestart) {
  using state::WaitEnd;
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  std::vector<WaitEnd> told;
  state::PendingRequest wait(clock, [&](state::RequestId, WaitEnd how) { told.push_back(how); });
  // Here reply stands for the arrival of the followed transaction. The other two endings stop the
  // follow-up before it arrives.
  for (const WaitEnd end : {WaitEnd::reply, WaitEnd::view_gone, WaitEnd::replaced}) {
    SCOPED_TRACE(std::string(state::wait_end_name(end)));
    told.clear();
    const auto id = wait.begin(std::chrono::seconds(10));
    EXPECT_FALSE(wait.answer_and_follow(id + 1000, "aa")) << "another id answers nothing";
    EXPECT_FALSE(wait.arrived("aa")) << "nothing is followed before the reply";
    // Ends the wait and starts following "aa" in one step. From here active is false while
    // following holds the txid.
    ASSERT_TRUE(wait.answer_and_follow(id, "aa"));
    EXPECT_FALSE(wait.active()) << "the reply ended the wait";
    EXPECT_EQ(wait.following(), std::optional<std::string>("aa"));
    // These endings concern the connection, and the reply has already come through it. They report
    // false and leave the follow-up in place.
    EXPECT_FALSE(wait.end(WaitEnd::connection_lost));
    EXPECT_FALSE(wait.end(id, WaitEnd::restart));
    // Twice the wait's ten seconds: its deadline went with the wait and must not end the
    // follow-up.
    clock->advance(std::chrono::seconds(20));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(wait.answer(id)) << "a second reply answers nothing";
    EXPECT_FALSE(wait.arrived("bb"));
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(wait.following());
    if (end == WaitEnd::reply) {
      EXPECT_TRUE(wait.arrived("aa"));
      EXPECT_TRUE(told.empty()) << "its transaction is its owner's own doing";
    } else if (end == WaitEnd::replaced) {
      // Starting another request gives up the follow-up and tells the owner so, just as it would
      // for a wait still running.
      const auto newer = wait.begin();
      EXPECT_NE(newer, id);
      EXPECT_EQ(told, std::vector<WaitEnd>{WaitEnd::replaced});
      // Ends the newer wait too, since the last check of the round expects nothing left to end.
      EXPECT_TRUE(wait.answer(newer));
    } else {
      // The id of the finished wait still names its follow-up, so a view that goes away can end it
      // with the id it holds.
      EXPECT_TRUE(wait.end(id, end));
      EXPECT_EQ(told, std::vector<WaitEnd>{end});
    }
    EXPECT_FALSE(wait.following());
    EXPECT_FALSE(wait.arrived("aa"));
    EXPECT_FALSE(wait.end(WaitEnd::view_gone));
  }
}

// A variant without fields still gets its empty parentheses. Fields follow as name and value,
// parted by commas.
TEST(FamilyText, NamesTheFamilyVariantAndFields) {
  EXPECT_EQ(state::family_text("LibClientState", "empty"), "LibClientState.empty()");
  EXPECT_EQ(state::family_text("LoginState", "login", {{"jadeId", "tcp:1"}, {"x", "2"}}),
            "LoginState.login(jadeId: tcp:1, x: 2)");
}

}  // namespace
}  // namespace app
