// The desktop AMP-ID views over the real state: the VIZa login shows the
// Auth eID request as a QR link and moves on to the submit or the finish
// dialog by the account's answer; a refused submission goes back with its
// text, and so does a connection that closes under either dialog; CONTINUE
// turns the page's automatic display off.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/amp/amp_screens.h"
#include "app/tests/wallet_fixture.h"

#include <gtest/gtest.h>

namespace app::providers::amp {
namespace {

using LK = VizaLoginState::Kind;

struct DesktopAmp : ::testing::Test {
  DesktopAmp() {
    common::utils::FlavorConfig({.isDesktop = true});
    fake.reset();
  }
  void login_state(LK kind, std::string request_id = {}) {
    auto s = VizaLoginState::of(kind);
    s.requestId = std::move(request_id);
    context.amp().state().viza_login().set(s);
    context.after_event().drain();
  }
  test_support::FakeLibrary fake;
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
};

TEST_F(DesktopAmp, VizaLoginShowsTheRequestAndFollowsTheAccount) {
  auto& status = context.page_status();
  struct Case {
    LK answer;
    Status next;
  };
  for (const auto& c : {Case{LK::logged, Status::vizaSubmitAmp}, Case{LK::gaidAdded, Status::vizaSubmitFinish}}) {
    status.set(Status::vizaRegister);
    AmpRegisterScreen login;
    login.set_role(QStringLiteral("vizaRegister"));
    login.set_desktop(true);
    login.attach(context);
    login_state(LK::loginDialog);
    EXPECT_TRUE(login.viza_request_link().isEmpty()) << "no request yet: the spinner";
    login_state(LK::login, "req-42");
    const QUrl link(login.viza_request_link());
    EXPECT_EQ(link.scheme(), "https");
    EXPECT_TRUE(link.path().startsWith("/app/requests/")) << link.toString().toStdString();
    EXPECT_TRUE(link.query().contains("request_id=req-42")) << link.toString().toStdString();
    EXPECT_EQ(status.value(), Status::vizaRegister);
    login_state(c.answer);
    EXPECT_EQ(status.value(), c.next);
    EXPECT_TRUE(login.viza_request_link().isEmpty());
  }
}

TEST_F(DesktopAmp, SubmissionEndsInTheFinishDialogOrBackWithItsFailure) {
  auto& status = context.page_status();
  status.set(Status::ampRegister);
  AmpRegisterScreen page;
  page.set_desktop(true);
  page.attach(context);

  status.set(Status::vizaSubmitAmp);
  AmpRegisterScreen submit;
  submit.set_role(QStringLiteral("vizaSubmit"));
  submit.set_desktop(true);
  submit.attach(context);
  login_state(LK::gaidWaiting);
  EXPECT_TRUE(submit.waiting());
  login_state(LK::gaidAdded);
  EXPECT_EQ(status.value(), Status::vizaSubmitFinish);

  status.set(Status::vizaSubmitAmp);
  login_state(LK::gaidError);
  EXPECT_EQ(status.value(), Status::ampRegister);
  EXPECT_EQ(page.failure(), "Adding AMP ID failed or cancelled by the user");

  context.settings().config().update([](auto& s) { s.showAmpOnboarding = true; });
  page.continueToWallet();
  EXPECT_EQ(status.value(), Status::registered);
  EXPECT_FALSE(context.settings().config().record().showAmpOnboarding);
}

TEST_F(DesktopAmp, AConnectionClosedUnderADialogGoesBackWithItsText) {
  // The VIZa state falls back to loading when the connection closes; a
  // dialog opened while it is loading stays.
  auto& status = context.page_status();
  struct Case {
    const char* role;
    Status dialog;
    LK before;
  };
  for (const auto& c : {Case{"vizaRegister", Status::vizaRegister, LK::login},
                        Case{"vizaSubmit", Status::vizaSubmitAmp, LK::gaidWaiting}}) {
    SCOPED_TRACE(c.role);
    login_state(LK::loading);
    status.set(c.dialog);
    AmpRegisterScreen dialog;
    dialog.set_role(QString::fromLatin1(c.role));
    dialog.set_desktop(true);
    dialog.attach(context);
    context.after_event().drain();
    EXPECT_EQ(status.value(), c.dialog) << "opened while loading";
    login_state(c.before, "req-7");
    EXPECT_EQ(status.value(), c.dialog);

    AmpRegisterScreen page;
    page.set_desktop(true);
    login_state(LK::loading);
    EXPECT_EQ(status.value(), Status::ampRegister);
    EXPECT_EQ(context.amp().state().viza_register_failed().value(), "The connection to VIZa was lost. Try again.");
    page.attach(context);
    context.after_event().drain();
    EXPECT_EQ(page.failure(), "The connection to VIZa was lost. Try again.");
    page.failureShown();
  }
}

}  // namespace
}  // namespace app::providers::amp
