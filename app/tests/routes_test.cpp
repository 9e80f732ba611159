// The navigators of both interfaces: the desktop route table and the action
// of each page status, the phone-style page stacks, and back requests.
#include "app/providers/shell/routes.h"
#include "app/tests/wallet_fixture.h"

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

using wallet::FirstLaunchStateType;

std::vector<std::string> names(const state::Navigator& n) {
  std::vector<std::string> out;
  for (const auto& r : n.stack()) out.push_back(r.name.toStdString());
  return out;
}

using Names = std::vector<std::string>;

class Routes : public wallet::WalletFixture {
 protected:
  state::ScreenRegistry screens{"placeholder.qml"};
  state::Navigator navigator{"desktop", screens};
};

TEST_F(Routes, DesktopStatusesMoveTheNavigator) {
  status.set(Status::walletLoading);
  DesktopRouteListener listener(status, *wallet, settings, navigator);
  // Start: the pre-launch page.
  EXPECT_EQ(names(navigator), Names{"/"});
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
    SCOPED_TRACE(status_text(s.status));
    status.set(s.status);
    EXPECT_EQ(names(navigator), s.stack);
  }
}

TEST_F(Routes, DesktopPinSetupIsADialogFromTheSettingsAndAPageDuringOnboarding) {
  DesktopRouteListener listener(status, *wallet, settings, navigator);
  status.set(Status::registered);
  status.set(Status::pinSetup);
  EXPECT_EQ(names(navigator), (Names{"/registered", "/pinSetup"}));
  EXPECT_EQ(navigator.stack().back().kind, state::Route::Kind::dialog);

  // The first-launch state alone moves the navigator: the set-up becomes a page.
  settings.set_first_launch(FirstLaunchStateType::createWallet);
  EXPECT_EQ(names(navigator), Names{"/pinSetup"});
  EXPECT_EQ(navigator.stack().back().kind, state::Route::Kind::page);
  status.set(Status::pinWelcome);
  EXPECT_EQ(names(navigator), Names{"/pinSetup"});
  EXPECT_EQ(navigator.stack().back().kind, state::Route::Kind::page);
}

TEST_F(Routes, DesktopPinSuccessDuringOnboardingMovesOnWithoutARoute) {
  DesktopRouteListener listener(status, *wallet, settings, navigator);
  status.set(Status::newWalletPinWelcome);
  settings.first_launch = FirstLaunchStateType::createWallet;
  status.set(Status::pinSuccess);
  pump();
  // No route for the success itself; the create flow goes on to the backup prompt.
  EXPECT_EQ(status.value(), Status::newWalletBackupPrompt);
  EXPECT_EQ(names(navigator), Names{"/newWalletBackupPrompt"});

  EXPECT_EQ(desktop_action(Status::pinSuccess, FirstLaunchStateType::importWallet).steps,
            (std::vector{DesktopAction::Step::walletBiometricSkip,
                         DesktopAction::Step::setImportWalletBiometricPrompt}));
  EXPECT_EQ(desktop_action(Status::pinSuccess, FirstLaunchStateType::empty),
            (DesktopAction{DesktopAction::Kind::keepFirst, "/pinSuccess", {}}));
}

TEST(DesktopRouteTable, EveryActionNamesAKnownRoute) {
  int routed = 0;
  for (int i = 0; i < kStatusCount; ++i) {
    const auto s = static_cast<Status>(i);
    for (auto fl : {FirstLaunchStateType::empty, FirstLaunchStateType::importWallet}) {
      const auto a = desktop_action(s, fl);
      if (a.kind == DesktopAction::Kind::none) continue;
      ++routed;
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
  EXPECT_EQ(desktop_error_route("/nowhere").screen, "BreVistoScaffoldPage");
}

TEST(PhoneRouteTable, StacksFollowTheStatus) {
  const auto screens = [](Status s) {
    Names out;
    for (const auto& r : phone_pages(s)) {
      out.push_back(r.screen.toStdString() + (r.kind == state::Route::Kind::popup ? "*" : ""));
    }
    return out;
  };
  for (int i = 0; i < kStatusCount; ++i) {
    EXPECT_FALSE(phone_pages(static_cast<Status>(i)).empty()) << status_name(static_cast<Status>(i));
  }
  EXPECT_EQ(screens(Status::newWalletBackupCheck),
            (Names{"WalletBackupNewPrompt", "WalletBackup*", "WalletBackupCheck*"}));
  EXPECT_EQ(screens(Status::newWalletBackupCheckFailed), (Names{"WalletBackupNewPrompt", "WalletBackupCheckFailed*"}));
  EXPECT_EQ(screens(Status::selectEnv), (Names{"FirstLaunchPage", "SelectEnv*"}));
  EXPECT_EQ(screens(Status::settingsDescriptors), (Names{"Settings", "WalletDescriptorsScreen"}));
  EXPECT_EQ(screens(Status::registered), screens(Status::assetDetails));
  EXPECT_EQ(screens(Status::networkAccessOnboarding), Names{"FirstLaunchPage"});
}

TEST_F(Routes, PhoneBackRequestsReachTheTopPageWithOnePage) {
  state::Navigator phone{"phone", screens};
  PhoneRouteListener listener(status, phone);
  status.set(Status::selectEnv);
  ASSERT_EQ(phone.depth(), 2);
  // Two pages: the navigator pops itself; the status stays.
  phone_back_request(phone, *wallet);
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
  n.set_stack({{"/a", "Built", K::page}, {"/b", "Other", K::page}, {"/c", "C", K::dialog}});
  const auto pages = n.pages();
  ASSERT_EQ(pages.size(), 3);
  EXPECT_EQ(pages[0].toMap()["source"], "built.qml");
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
  n.push_keep_first({"/c", "C", K::page});
  EXPECT_EQ(entering(), (std::vector<bool>{false, true}));
  n.set_stack({{"/a", "A", K::page}});  // a shorter stack whose top stayed
  EXPECT_EQ(entering(), (std::vector<bool>{false}));
  n.push_clear({"/d", "D", K::page});
  EXPECT_EQ(entering(), (std::vector<bool>{true}));
}

}  // namespace
}  // namespace app::providers::shell
