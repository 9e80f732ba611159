// The navigators of both interfaces: the desktop route table and the action
// of each page status, the phone-style page stacks, and back requests.
#include "app/providers/shell/routes.h"
#include "app/tests/wallet_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

using wallet::FirstLaunchStateType;

// Gives the route names bottom first, so the last entry is the page on top. The expected stacks in
// these tests are written in the same order.
std::vector<std::string> names(const state::Navigator& n) {
  std::vector<std::string> out;
  for (const auto& r : n.stack()) out.push_back(r.name.toStdString());
  return out;
}

using Names = std::vector<std::string>;

// The status, wallet and settings the listeners work on come from the base fixture. Here `screens`
// must stay declared before `navigator`, because members are built in declaration order and the
// navigator's constructor takes it.
class Routes : public wallet::WalletFixture {
 protected:
  state::ScreenRegistry screens{"placeholder.qml"};
  state::Navigator navigator{"desktop", screens};
};

TEST_F(Routes, DesktopStatusesMoveTheNavigator) {
  // Set before the listener exists, so the first check sees the stack without any status change
  // after the listener's construction.
  status.set(Status::walletLoading);
  DesktopRouteListener listener(status, *wallet, settings, navigator);
  // Start: the pre-launch page.
  EXPECT_EQ(names(navigator), Names{"/"});
  // One continuous run, not independent cases: each expected stack depends on the rows before it.
  // For example, txDetails expects "/settingsFiat" only because settingsCurrency came just before,
  // so reordering or inserting a row changes what the later ones must say.
  const struct {
    Status status;
    Names stack;
  } steps[] = {
      {Status::noWallet, {"/noWallet"}},
      {Status::registered, {"/registered"}},
      {Status::settingsPage, {"/registered", "/settingsPage"}},
      {Status::settingsAboutUs, {"/registered", "/settingsAboutUs"}},
      {Status::settingsCurrency, {"/registered", "/settingsFiat"}},
      // A phone-style status: logged, the navigator stays.
      {Status::txDetails, {"/registered", "/settingsFiat"}},
      {Status::registered, {"/registered"}},
      {Status::stokrNeedRegister, {"/registered", "/stokrRegister"}},
      {Status::selectEnv, {"/noWallet"}},
      {Status::networkAccessOnboarding, {"/networkAccessOnboarding"}},
      {Status::walletLoading, {"/"}},
  };
  for (const auto& s : steps) {
    // Names the status in a failure message; without it a failed check in the loop would not tell
    // which step it belongs to.
    SCOPED_TRACE(status_text(s.status));
    status.set(s.status);
    EXPECT_EQ(names(navigator), s.stack);
  }
}

TEST_F(Routes, DesktopPinSetupIsADialogFromTheSettingsAndAPageDuringOnboarding) {
  DesktopRouteListener listener(status, *wallet, settings, navigator);
  status.set(Status::registered);
  // With no first-launch flow under way the set-up opens over the page already there, so
  // "/registered" stays as the bottom route.
  status.set(Status::pinSetup);
  EXPECT_EQ(names(navigator), (Names{"/registered", "/pinSetup"}));
  EXPECT_EQ(navigator.stack().back().kind, state::Route::Kind::dialog);

  // The first-launch state alone moves the navigator: the set-up becomes a page.
  settings.set_first_launch(FirstLaunchStateType::createWallet);
  EXPECT_EQ(names(navigator), Names{"/pinSetup"});
  EXPECT_EQ(navigator.stack().back().kind, state::Route::Kind::page);
  // During onboarding pinWelcome leads to the same route as pinSetup, so the stack must still hold
  // one page and not two.
  status.set(Status::pinWelcome);
  EXPECT_EQ(names(navigator), Names{"/pinSetup"});
  EXPECT_EQ(navigator.stack().back().kind, state::Route::Kind::page);
}

TEST_F(Routes, DesktopPinSuccessDuringOnboardingMovesOnWithoutARoute) {
  DesktopRouteListener listener(status, *wallet, settings, navigator);
  status.set(Status::newWalletPinWelcome);
  // Must be in place before pinSuccess is set, since the action depends on both values: with
  // `empty`, as checked below, the same status would show "/pinSuccess" instead of moving on.
  settings.first_launch = FirstLaunchStateType::createWallet;
  status.set(Status::pinSuccess);
  pump();
  // No route for the success itself; the create flow goes on to the backup prompt.
  EXPECT_EQ(status.value(), Status::newWalletBackupPrompt);
  EXPECT_EQ(names(navigator), Names{"/newWalletBackupPrompt"});

  // The steps are compared as a vector, so their order counts too: the biometric skip comes before
  // the import flow's prompt.
  EXPECT_EQ(desktop_action(Status::pinSuccess, FirstLaunchStateType::importWallet).steps,
            (std::vector{DesktopAction::Step::walletBiometricSkip,
                         DesktopAction::Step::setImportWalletBiometricPrompt}));
  EXPECT_EQ(desktop_action(Status::pinSuccess, FirstLaunchStateType::empty),
            (DesktopAction{DesktopAction::Kind::keepFirst, "/pinSuccess", {}}));
}

TEST(DesktopRouteTable, EveryActionNamesAKnownRoute) {
  // Counts the combinations that do name a route. If the table gave `none` for every status, the
  // loop would check nothing and still pass; the check after it rules that out.
  int routed = 0;
  for (int i = 0; i < kStatusCount; ++i) {
    // Relies on the statuses being numbered from 0 to kStatusCount - 1 without gaps; the phone
    // table's loop does the same.
    const auto s = static_cast<Status>(i);
    for (auto fl : {FirstLaunchStateType::empty, FirstLaunchStateType::importWallet}) {
      const auto a = desktop_action(s, fl);
      if (a.kind == DesktopAction::Kind::none) continue;
      ++routed;
      // The second argument is true exactly when the first-launch state is `empty`, so each action
      // is looked up under the same condition it was chosen for. An unknown name gives a false
      // result.
      EXPECT_TRUE(desktop_route(a.route, fl == FirstLaunchStateType::empty)) << status_name(s);
    }
  }
  EXPECT_GT(routed, 0);
  // Exactly matched names; the barrier closes dialogs but the two AMP notices.
  EXPECT_FALSE(desktop_route("/noWallet/", true));
  EXPECT_FALSE(desktop_route("/NoWallet", true));
  EXPECT_EQ(desktop_route("/stokrLogin", true)->screen, "DAmpLogin");
  EXPECT_FALSE(desktop_route("/stokrRegister", true)->barrierDismissible);
  EXPECT_FALSE(desktop_route("/stokrRestrictionsInfo", true)->barrierDismissible);
  EXPECT_TRUE(desktop_route("/settingsPage", true)->barrierDismissible);
  // Unlike the lookup above, this one yields a route directly, so a name the table lacks still
  // ends on a screen.
  EXPECT_EQ(desktop_error_route("/nowhere").screen, "BreVistoScaffoldPage");
}

TEST(PhoneRouteTable, StacksFollowTheStatus) {
  // Lists the screens bottom first and marks popups with "*": "SelectEnv*" after "FirstLaunchPage"
  // means a popup lying over a full page.
  const auto screens = [](Status s) {
    Names out;
    for (const auto& r : phone_pages(s)) {
      out.push_back(r.screen.toStdString() + (r.kind == state::Route::Kind::popup ? "*" : ""));
    }
    return out;
  };
  // A status without pages would leave the phone navigator nothing to draw, so each one must give
  // at least one.
  for (int i = 0; i < kStatusCount; ++i) {
    EXPECT_FALSE(phone_pages(static_cast<Status>(i)).empty()) << status_name(static_cast<Status>(i));
  }
  EXPECT_EQ(screens(Status::newWalletBackupCheck),
            (Names{"WalletBackupNewPrompt", "WalletBackup*", "WalletBackupCheck*"}));
  EXPECT_EQ(screens(Status::newWalletBackupCheckFailed), (Names{"WalletBackupNewPrompt", "WalletBackupCheckFailed*"}));
  EXPECT_EQ(screens(Status::selectEnv), (Names{"FirstLaunchPage", "SelectEnv*"}));
  EXPECT_EQ(screens(Status::settingsDescriptors), (Names{"Settings", "WalletDescriptorsScreen"}));
  // Both statuses share one set of pages; the row test further down counts on this when it expects
  // the main page to keep its row across them.
  EXPECT_EQ(screens(Status::registered), screens(Status::assetDetails));
  EXPECT_EQ(screens(Status::networkAccessOnboarding), Names{"FirstLaunchPage"});
}

TEST_F(Routes, PhoneBackRequestsReachTheTopPageWithOnePage) {
  state::Navigator phone{"phone", screens};
  PhoneRouteListener listener(status, phone);
  status.set(Status::selectEnv);
  // The back requests below take different paths by depth, so the test stops here if the popup is
  // not on the stack.
  ASSERT_EQ(phone.depth(), 2);
  // Two pages: the navigator pops itself; the status stays.
  phone_back_request(phone, *wallet);
  // From here the stack and the status differ: selectEnv stands for two pages but one is left.
  // That is what sends the second request to the page instead of the navigator.
  EXPECT_EQ(phone.depth(), 1);
  EXPECT_EQ(status.value(), Status::selectEnv);
  // One page: the page's back step moves the status, which rebuilds the stack.
  phone_back_request(phone, *wallet);
  EXPECT_EQ(status.value(), Status::noWallet);
  EXPECT_EQ(names(phone), Names{"FirstLaunchPage"});
}

TEST_F(Routes, PhonePageWithoutAStatusIsPushedAndLeftByBack) {
  state::Navigator phone{"phone", screens};
  PhoneRouteListener listener(status, phone);
  status.set(Status::marketSwap);
  // Pushed straight onto the navigator, with no status behind it, so only the navigator's own pop
  // can take it off again.
  phone.push({"MarketSelectPopup", "MarketSelectPopup"});
  EXPECT_EQ(names(phone), (Names{"MarketSwapPage", "MarketSelectPopup"}));
  phone_back_request(phone, *wallet);
  EXPECT_EQ(names(phone), Names{"MarketSwapPage"});
  // The order page itself has no back step: it stays.
  phone_back_request(phone, *wallet);
  EXPECT_EQ(status.value(), Status::marketSwap);
  EXPECT_EQ(names(phone), Names{"MarketSwapPage"});
}

TEST(Navigator, OnlyDialogsLetThePageBeneathShow) {
  state::ScreenRegistry screens{"placeholder.qml"};
  screens.add("Built", "built.qml");
  state::Navigator n{"desktop", screens};
  using K = state::Route::Kind;
  // Visibility runs down from the top: "/c" is shown, and as a dialog it lets "/b" show; "/b" is a
  // page, so "/a" is hidden.
  n.set_stack({{"/a", "Built", K::page}, {"/b", "Other", K::page}, {"/c", "C", K::dialog}});
  const auto pages = n.pages();
  ASSERT_EQ(pages.size(), 3);
  EXPECT_EQ(pages[0].toMap()["source"], "built.qml");
  // "Other" was not added to the registry, so it gets the placeholder given to the constructor.
  EXPECT_EQ(pages[1].toMap()["source"], "placeholder.qml");
  EXPECT_EQ(pages[0].toMap()["shown"], false);
  EXPECT_EQ(pages[1].toMap()["shown"], true);
  EXPECT_EQ(pages[2].toMap()["shown"], true);
  EXPECT_EQ(pages[2].toMap()["isTop"], true);
  EXPECT_EQ(pages[1].toMap()["isTop"], false);
  // A popup page covers what is beneath it.
  n.set_stack({{"A", "A", K::page}, {"B", "B", K::popup}});
  EXPECT_EQ(n.pages()[0].toMap()["shown"], false);
}

TEST(Navigator, OnlyARouteThatComesToTheTopEntersWithItsTransition) {
  state::ScreenRegistry screens{"placeholder.qml"};
  state::Navigator n{"desktop", screens};
  using K = state::Route::Kind;
  // One flag per route, bottom first, read from the plain list and so describing the latest change
  // to the stack.
  const auto entering = [&n] {
    std::vector<bool> out;
    for (const auto& p : n.pages()) out.push_back(p.toMap()["entering"].toBool());
    return out;
  };
  n.set_stack({{"/a", "A", K::page}});
  EXPECT_EQ(entering(), (std::vector<bool>{true}));
  n.push({"/b", "B", K::dialog});
  EXPECT_EQ(entering(), (std::vector<bool>{false, true}));
  n.pop();  // uncovered, not entering
  EXPECT_EQ(entering(), (std::vector<bool>{false}));
  // Keeps the bottom route and puts the new one over it, giving "/a" and "/c".
  n.push_keep_first({"/c", "C", K::page});
  EXPECT_EQ(entering(), (std::vector<bool>{false, true}));
  n.set_stack({{"/a", "A", K::page}});  // a shorter stack whose top stayed
  EXPECT_EQ(entering(), (std::vector<bool>{false}));
  n.push_clear({"/d", "D", K::page});
  EXPECT_EQ(entering(), (std::vector<bool>{true}));
}

// The rows the roots draw: what each row is, as the view reads it.
struct RowState {
  // Identifies the row, not the route name: a route pushed again gets a new one. The view hands it
  // back through `exitEnded`.
  int id;
  std::string name;
  bool leaving;
  bool shown;
  bool top;
  bool entering;
  bool operator==(const RowState&) const = default;
};

// Lets a failed comparison print readable rows, such as "{3 /a shown top}".
std::ostream& operator<<(std::ostream& os, const RowState& r) {
  return os << "{" << r.id << " " << r.name << (r.leaving ? " leaving" : "") << (r.shown ? " shown" : "")
            << (r.top ? " top" : "") << (r.entering ? " entering" : "") << "}";
}

// Reads the model through its roles. On a const navigator `rows()` gives a reference, while the
// tests' non-const calls get a pointer. Leaving rows are included, so there can be more rows than
// routes in the stack.
std::vector<RowState> rows(const state::Navigator& n) {
  const auto& m = n.rows();
  std::vector<RowState> out;
  for (int i = 0; i < m.rowCount(); ++i) {
    const QModelIndex at = m.index(i);
    using R = state::RouteRows;
    out.push_back({m.data(at, R::routeIdRole).toInt(), m.data(at, R::routeNameRole).toString().toStdString(),
                   m.data(at, R::leavingRole).toBool(), m.data(at, R::shownRole).toBool(),
                   m.data(at, R::isTopRole).toBool(), m.data(at, R::enteringRole).toBool()});
  }
  return out;
}

std::vector<int> ids(const state::Navigator& n) {
  std::vector<int> out;
  for (const auto& r : rows(n)) out.push_back(r.id);
  return out;
}

class Rows : public ::testing::Test {
 protected:
  using K = state::Route::Kind;
  // Order matters: the tester and the spies below take the navigator's model, so the navigator has
  // to be built before them and is destroyed after them.
  state::ScreenRegistry screens{"placeholder.qml"};
  state::Navigator n{"desktop", screens};
  // Checks every signal the model sends against what it reports.
  QAbstractItemModelTester tester{n.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
  // Counts signals, not rows: one signal can cover a range of adjacent rows.
  QSignalSpy removed{n.rows(), &QAbstractItemModel::rowsRemoved};
  QSignalSpy inserted{n.rows(), &QAbstractItemModel::rowsInserted};
  PageStatusNotifier status;
  static state::Route page(const char* name) { return {name, name, K::page}; }
  static state::Route dialog(const char* name) { return {name, name, K::dialog}; }
};

TEST_F(Rows, APushKeepsTheRowsBeneathAndAPopLeavesUntilTheViewIsDone) {
  n.set_stack({page("/registered")});
  const int main = ids(n)[0];
  EXPECT_EQ(rows(n), (std::vector<RowState>{{main, "/registered", false, true, true, true}}));
  // Drops the insertion made by the first stack, so the count below is the push alone.
  inserted.clear();
  n.push_keep_first(dialog("/settingsPage"));
  EXPECT_EQ(inserted.size(), 1) << "only the new route is added";
  ASSERT_EQ(rows(n).size(), 2u);
  const int settings = ids(n)[1];
  // The lower row keeps its entering flag under the dialog. The plain list differs: after a push
  // it reports entering for the new top only.
  EXPECT_EQ(rows(n), (std::vector<RowState>{{main, "/registered", false, true, false, true},
                                            {settings, "/settingsPage", false, true, true, true}}));

  // Back to the main page: the dialog's row stays, leaving, until the view says its exit ended.
  n.replace_first(page("/registered"));
  // The depth counts the stack, so the leaving dialog is already out of it although its row
  // remains.
  EXPECT_EQ(n.depth(), 1);
  EXPECT_EQ(rows(n), (std::vector<RowState>{{main, "/registered", false, true, true, true},
                                            {settings, "/settingsPage", true, true, false, false}}));
  EXPECT_EQ(removed.size(), 0);
  n.rows()->exitEnded(main);  // not leaving: ignored
  n.rows()->exitEnded(9999);  // unknown: ignored
  EXPECT_EQ(n.rows()->count(), 2);
  n.rows()->exitEnded(settings);
  EXPECT_EQ(removed.size(), 1);
  EXPECT_EQ(ids(n), std::vector<int>{main});
  n.rows()->exitEnded(settings);  // told twice
  EXPECT_EQ(removed.size(), 1);
  // The plain list is the stack without the leaving rows.
  EXPECT_EQ(n.pages().size(), 1);
}

TEST_F(Rows, APopUncoversThePageBeneathAndCoveredRoutesGoAtOnce) {
  n.set_stack({page("/a"), page("/b")});
  const auto [a, b] = std::pair{ids(n)[0], ids(n)[1]};
  EXPECT_EQ(rows(n), (std::vector<RowState>{{a, "/a", false, false, false, false}, {b, "/b", false, true, true, true}}));
  n.pop();
  EXPECT_EQ(rows(n), (std::vector<RowState>{{a, "/a", false, true, true, false}, {b, "/b", true, true, false, false}}));
  // Clears the leaving row, so the next stack starts from "/a" alone.
  n.rows()->exitEnded(b);

  // A reset to one new route: the covered routes are not drawn, so they go
  // at once; the drawn ones play their exit under the new route.
  n.set_stack({page("/a"), page("/b"), dialog("/c")});
  // Holds "/a", "/b" and "/c" in that order. "/a" lies covered by the page "/b", while "/b" shows
  // through under the dialog; this decides which rows go at once after the reset.
  const auto before = ids(n);
  EXPECT_EQ(before[0], a) << "the route that stayed keeps its row";
  removed.clear();
  n.push_clear(page("/d"));
  EXPECT_EQ(removed.size(), 1) << "the covered /a";
  const auto now = rows(n);
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(now[0], (RowState{before[1], "/b", true, true, false, false}));
  EXPECT_EQ(now[1], (RowState{before[2], "/c", true, true, false, false}));
  // The new row's id cannot be known beforehand, so its name and flags are checked one by one.
  EXPECT_EQ(now[2].name, "/d");
  EXPECT_TRUE(now[2].top && now[2].entering && !now[2].leaving);
  EXPECT_EQ(n.stack().size(), 1u);
}

TEST_F(Rows, AReplacedTopLeavesUnderItsSuccessorWhileTheSharedRoutesStay) {
  state::Navigator phone{"phone", screens};
  // The fixture's tester watches only its own navigator, so this second model needs one too.
  QAbstractItemModelTester phone_tester{phone.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
  PhoneRouteListener listener(status, phone);
  const auto names_of = [&] {
    std::vector<std::string> out;
    for (const auto& r : rows(phone)) out.push_back(r.name + (r.leaving ? " leaving" : ""));
    return out;
  };
  status.set(Status::settingsBackup);
  // The start's pre-launch page has played its way out.
  phone.rows()->exitEnded(rows(phone)[0].id);
  const int settings = ids(phone)[0];
  status.set(Status::settingsAboutUs);
  // The leaving page sits between the shared "Settings" and its successor, so the new page is
  // drawn over it.
  EXPECT_EQ(names_of(), (Names{"Settings", "SettingsViewBackup leaving", "SettingsAboutUs"}));
  EXPECT_EQ(ids(phone)[0], settings);
  EXPECT_TRUE(rows(phone)[2].entering);
  // The same status keeps every row; the main page across its statuses too.
  status.set(Status::settingsAboutUs);
  EXPECT_EQ(ids(phone).size(), 3u);
  status.set(Status::registered);
  // The last row is the new main page, because rows on their way out lie beneath it.
  const int main = ids(phone).back();
  status.set(Status::txDetails);
  status.set(Status::assetDetails);
  std::vector<int> stay;
  // No exit is reported for the settings rows, so leaving ones may still be in the model and are
  // filtered out.
  for (const auto& r : rows(phone)) {
    if (!r.leaving) stay.push_back(r.id);
  }
  EXPECT_EQ(stay, std::vector<int>{main});
}

TEST_F(Rows, PushAndPopWhileARouteIsLeaving) {
  n.set_stack({page("/a")});
  n.push(dialog("/b"));
  const int b1 = ids(n)[1];
  n.pop();
  // Pushed again while its earlier self still leaves: a new row on top of it.
  n.push(dialog("/b"));
  auto now = rows(n);
  ASSERT_EQ(now.size(), 3u);
  const int b2 = now[2].id;
  // Ids must differ although the names match; otherwise the end of the first exit could remove the
  // row that is now open.
  EXPECT_NE(b2, b1);
  EXPECT_EQ(now[1], (RowState{b1, "/b", true, true, false, false}));
  EXPECT_EQ(now[2], (RowState{b2, "/b", false, true, true, true}));
  n.pop();
  n.push(dialog("/e"));
  now = rows(n);
  ASSERT_EQ(now.size(), 4u);
  EXPECT_TRUE(now[1].leaving && now[2].leaving);
  EXPECT_EQ(now[3].name, "/e");
  // Exits end in any order; each takes its own row.
  n.rows()->exitEnded(b2);
  n.rows()->exitEnded(b1);
  now = rows(n);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].name, "/a");
  EXPECT_EQ(now[1].name, "/e");
  EXPECT_TRUE(now[1].top);
  // Pop the last route while nothing else leaves: the first stays, no pop below one.
  n.pop();
  // The first pop takes "/e" off; this one finds a single route and changes nothing.
  n.pop();
  EXPECT_EQ(n.depth(), 1);
  // "/a" plus "/e", whose exit was not reported as ended.
  EXPECT_EQ(n.rows()->count(), 2);
}

}  // namespace
}  // namespace app::providers::shell
