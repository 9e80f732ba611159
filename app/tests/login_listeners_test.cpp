// The root views' login-error reactions and the lifecycle listener, over the
// real facade, dialog service and error-dialog provider, with the stand-in
// library.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/login_listeners.h"
#include "app/tests/real_library_support.h"
#include "app/tests/wallet_fixture.h"

#include <gtest/gtest.h>

namespace app::providers::wallet {
namespace {

// Builds the library's failed-login reply. Without a message the error field stays unset, which is
// a different case from an empty text and is what tells the two listeners apart.
pb::From login_error(std::optional<std::string> message) {
  pb::From from;
  if (message) {
    from.mutable_login()->set_error_msg(*message);
  } else {
    // Touching the submessage is enough to make this a login reply.
    from.mutable_login();
  }
  return from;
}

class LoginListeners : public WalletFixture {
 protected:
  void SetUp() override {
    WalletFixture::SetUp();
    // A page other than noWallet, so that a listener's move back to the first page can be seen.
    status.set(Status::jadeLogin);
  }
};

TEST_F(LoginListeners, DesktopShowsEveryErrorThenReturnsToTheFirstLaunchPage) {
  DesktopLoginErrorListener listener(*wallet, status, settings, ui, queue);
  // The second row has two spaces after the colon because the missing message is shown as an empty
  // text. In the third the library's timeout text is replaced by a plain instruction.
  const struct {
    std::optional<std::string> message;
    std::string shown;
  } cases[] = {
      {"Invalid mnemonic", "error: Invalid mnemonic [TRY AGAIN]"},
      {std::nullopt, "error:  [TRY AGAIN]"},
      {"jade response timeout after 30s", "error: Please ensure your Jade is turned on [TRY AGAIN]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    status.set(Status::jadeLogin);
    // The recorded states add up over the rows, so they are dropped before each login.
    settings.registration.clear();
    wallet->login("tcp:127.0.0.1:30121");
    reply(login_error(c.message));
    ASSERT_EQ(open_dialogs(), std::vector<std::string>{c.shown});
    // Nothing moves until the user closes the dialog.
    EXPECT_EQ(status.value(), Status::jadeLogin);
    // The error state is held for as long as the dialog is open; it is reset only after the close
    // has been handled.
    EXPECT_EQ(wallet->server_login().value().kind, ServerLoginState::Kind::error);
    close_top();
    pump();
    EXPECT_TRUE(dialogs.open().isEmpty());
    EXPECT_EQ(status.value(), Status::noWallet);
    EXPECT_EQ(wallet->server_login().text(), "ServerLoginState.logout()");
    // Set to processing by the login, then back to idle once presented.
    EXPECT_EQ(settings.registration, (std::vector{JadeOnboardingRegistrationState::processing,
                                                  JadeOnboardingRegistrationState::idle}));
  }
}

TEST_F(LoginListeners, DesktopIgnoresEverythingButErrors) {
  DesktopLoginErrorListener listener(*wallet, status, settings, ui, queue);
  wallet->login({}, "abandon abandon");
  pump();
  // A success reply is not an error, so the listener leaves the login state and the page to
  // others.
  pb::From ok;
  ok.mutable_login()->mutable_success();
  reply(ok);
  EXPECT_TRUE(dialogs.open().isEmpty());
  EXPECT_EQ(wallet->server_login().text(), "ServerLoginState.login()");
  EXPECT_EQ(status.value(), Status::jadeLogin);
}

TEST_F(LoginListeners, PhoneStylePresentsOnlyErrorsWithAMessage) {
  // Unlike the desktop listener, this one takes no settings and asks for a message before it opens
  // a dialog.
  ServerLoginErrorListener listener(*wallet, status, ui, queue);

  reply(login_error("Invalid mnemonic"));
  ASSERT_EQ(open_dialogs(), std::vector<std::string>{"error: Invalid mnemonic [TRY AGAIN]"});
  EXPECT_EQ(status.value(), Status::jadeLogin);
  close_top();
  pump();
  EXPECT_EQ(status.value(), Status::noWallet);
  EXPECT_EQ(wallet->server_login().text(), "ServerLoginState.logout()");

  // Without a message: not presented, and the state stays as it is.
  status.set(Status::jadeLogin);
  reply(login_error(std::nullopt));
  EXPECT_TRUE(dialogs.open().isEmpty());
  EXPECT_EQ(status.value(), Status::jadeLogin);
  EXPECT_EQ(wallet->server_login().text(), "ServerLoginState.error(message: null)");

  // The locked-wallet page shows the failure itself: only the state is reset.
  wallet->server_login().reset();
  // Settles the reset before the page changes, so that the next reply is judged on its own against
  // the locked page.
  pump();
  status.set(Status::lockedWalet);
  reply(login_error("Invalid PIN"));
  EXPECT_TRUE(dialogs.open().isEmpty());
  EXPECT_EQ(status.value(), Status::lockedWalet);
  EXPECT_EQ(wallet->server_login().text(), "ServerLoginState.logout()");
}

TEST_F(LoginListeners, PhoneStyleActsOnTheValueAfterTheCurrentEvent) {
  ServerLoginErrorListener listener(*wallet, status, ui, queue);
  wallet->server_login().set(ServerLoginState::error("first"));
  // Nothing happens while the change is still being told.
  EXPECT_TRUE(dialogs.open().isEmpty());
  // The listener puts its reaction in the queue when the state changes, and the dialog opens when
  // the queue runs.
  queue.drain();
  EXPECT_EQ(open_dialogs(), std::vector<std::string>{"error: first [TRY AGAIN]"});
}

TEST_F(LoginListeners, LifecycleStatesReachTheLibraryAsForegroundAndBackground) {
  AppLifecycleNotifier lifecycle;
  // Forgets the requests sent while the wallet started, so the final list holds just the lifecycle
  // messages.
  fake.reset();
  {
    // Not yet started: nothing is sent.
    BrevistoWallet idle({queue, status, args, lib, wallet_services, market, settings, ui, {}});
    // Built from the same parts as the fixture's wallet, but startClient() is never called on it.
    // The inner scope removes this listener before the next one is made, so a report is not
    // handled twice.
    AppLifecycleWalletListener listener(idle, lifecycle);
    lifecycle.report(AppLifecycleState::resumed);
    EXPECT_TRUE(fake.cases().empty());
  }
  AppLifecycleWalletListener listener(*wallet, lifecycle);
  for (auto s : {AppLifecycleState::inactive, AppLifecycleState::paused, AppLifecycleState::hidden,
                 AppLifecycleState::resumed, AppLifecycleState::detached}) {
    lifecycle.report(s);
  }
  // Five states were reported and two messages went out: three of the states send nothing.
  EXPECT_EQ(fake.cases(), (std::vector{pb::To::kAppState, pb::To::kAppState}));
  EXPECT_EQ(lifecycle.text(), "AppLifecycleState.detached");
}

TEST(ErrorDialogMessages, LibraryTextsBecomePlainMessages) {
  // Matching depends on case and on the whole text. "quote expired" sets the flag and drops the
  // text, while the same words with a capital pass through unchanged; "not connected" is replaced
  // when it stands alone but kept after "peg: ". The declined signing is recognised behind its
  // prefix.
  const struct {
    std::string in;
    ErrorDialogMessage out;
  } cases[] = {
      {"quote expired", {true, ""}},
      {"Quote expired", {false, "Quote expired"}},
      {"sign: User declined to sign transaction", {false, "Transaction sign declined"}},
      {"jade is not connected", {false, "Please ensure your Jade device is connected"}},
      {"not connected", {false, "Unable to execute request right now, try again later"}},
      {"peg: not connected", {false, "peg: not connected"}},
      {"", {false, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(map_error_message(c.in), c.out);
  }
}

// The root view mounts the listeners of its interface only.
TEST(RootListeners, EachInterfaceMountsItsOwn) {
  for (const bool desktop : {true, false}) {
    SCOPED_TRACE(desktop ? "desktop" : "phone");
    FakeLibrary fake;
    fake.reset();
    // The interface is a process-wide setting and has to be chosen before the context is built and
    // its root mounted.
    common::utils::FlavorConfig({.isDesktop = desktop});
    AppContext context(BREVISTO_FAKE_CLIENT);
    context.mount_root();
    // The stand-in library answers the start from its own thread.
    ASSERT_TRUE(test_support::until([&] {
      // Nothing else runs the queue here, so the wait itself must drain it for the library's
      // answer to take effect.
      context.after_event().drain();
      return context.wallet().client_state().initialized();
    }));
    const auto before = fake.cases().size();
    context.lifecycle().report(AppLifecycleState::paused);
    // The desktop root mounts no lifecycle listener, so its count must not move; the phone-style
    // root adds one message.
    EXPECT_EQ(fake.cases().size(), before + (desktop ? 0 : 1));

    context.wallet().server_login().set(ServerLoginState::error(std::nullopt));
    context.after_event().drain();
    // The desktop presents an error without a message too; the phone-style root does not.
    EXPECT_EQ(context.dialogs().open().size(), desktop ? 1 : 0);
  }
}

}  // namespace
}  // namespace app::providers::wallet
