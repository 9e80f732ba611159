// Links that open a page, through the whole app over the stand-in library,
// on both interfaces: a send link and an app-to-app payment link open the
// payment page with what they carry (the desktop send dialog, the
// phone-style amount page), a payment link the wallet cannot pay opens
// nothing and says why, and a swap link starts its order on the markets
// page once the server is up.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/phone_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/tests/fake_library.h"
#include "app/tests/real_library_support.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace app::providers::connect {
namespace {

namespace pb = ::brevisto::proto;
using test_support::until;
using Level = base::log::Level;

constexpr const char* kPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
constexpr const char* kEurx = "ee00000000000000000000000000000000000000000000000000000000000001";
const QString kHost = QStringLiteral("https://app.brevisto.example");

// The parameter is true for the desktop interface and false for the phone-style one. Each case
// builds a whole AppContext, with the fake library's messages fed in through reply() and what the
// app sends read from `fake`.
class PaymentLinks : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The setting outlives this temporary object, so it is made before the context that depends on
    // it, and TearDown() sets it back to desktop.
    common::utils::FlavorConfig({.isDesktop = GetParam()});
    ASSERT_TRUE(config_home.isValid());
    ::setenv("XDG_CONFIG_HOME", config_home.path().toLocal8Bit().constData(), 1);
    fake.reset();
    context.emplace(QString::fromUtf8(BREVISTO_FAKE_CLIENT));
    context->mount_root();
    // The app's deferred work runs only when drained, so each poll drains before it looks.
    ASSERT_TRUE(until([&] {
      context->after_event().drain();
      return context->wallet().client_state().initialized();
    }));
    pb::From env;
    env.mutable_env_settings()->set_policy_asset_id(kPolicy);
    env.mutable_env_settings()->set_usdt_asset_id(kUsdt);
    env.mutable_env_settings()->set_eurx_asset_id("");
    reply(env);
    for (const auto& [id, ticker] : {std::pair{kPolicy, "L-BTC"}, {kUsdt, "USDt"}, {kEurx, "EURx"}}) {
      pb::From f;
      auto* a = f.mutable_new_asset();
      a->set_asset_id(id);
      a->set_ticker(ticker);
      a->set_name(ticker);
      a->set_precision(8);
      reply(f);
    }
    pb::From b;
    b.mutable_balance_update()->set_account(pb::REG);
    // At precision 8 these amounts are 1 L-BTC and 5 USDt, enough for the 0.5 and 2.5 that the
    // links ask for. EURx gets no balance: the wallet knows its ticker but holds none of it.
    for (const auto& [id, amount] : {std::pair{kPolicy, 100000000}, {kUsdt, 500000000}}) {
      auto* x = b.mutable_balance_update()->add_balances();
      x->set_asset_id(id);
      x->set_amount(amount);
    }
    reply(b);
    context->page_status().set(Status::registered);
    // Forgets what was sent during the start, so that the cases count only messages their own
    // links cause.
    fake.reset();
  }
  void TearDown() override {
    // The dialogs belong to the context, so they are closed while it still exists; the environment
    // and the interface setting are put back after it is gone.
    context->dialogs().close_all();
    context.reset();
    ::unsetenv("XDG_CONFIG_HOME");
    common::utils::FlavorConfig({.isDesktop = true});
  }
  void reply(const pb::From& from) {
    context->wallet().replies().add(from);
    // Drained at once, so that what the message sets off has run by the time reply() returns.
    context->after_event().drain();
  }
  // A link as it reaches the app. The phone-style interface takes no links
  // from the platform; its handler is asked directly.
  LinkResultState open(const QString& link) {
    if (GetParam()) {
      context->incoming_links().add(link);
      context->after_event().drain();
      return context->connect_state().linkResult();
    }
    auto r = context->connect_state().links().handleAppUrlStr(link);
    // On the desktop path the result is already in connect_state() after the drain; here the
    // handler only returns it, so it is handed over by hand for the rest of the app to act on.
    context->connect_state().setLinkResult(r);
    context->after_event().drain();
    return r;
  }
  // The payment page shows: its form filled as the page shows it.
  bool payment_page_open() {
    if (GetParam()) {
      for (const auto& d : context->dialogs().open()) {
        if (d.toMap()["kind"].toString() == "DSendPopup") return true;
      }
      return false;
    }
    if (context->page_status().value() != Status::paymentAmountPage) return false;
    // No real page is there to report that it is shown, so the test does it. This makes the
    // question change state: on the phone-style interface ask it before reading the form.
    context->phone_wallet().amountShown();
    return true;
  }
  // The text of the first error dialog open, empty when there is none.
  QString error_dialog_text() {
    for (const auto& d : context->dialogs().open()) {
      if (d.toMap()["kind"].toString() == "error") return d.toMap()["text"].toString();
    }
    return {};
  }
  void leave_payment() {
    context->dialogs().close_all();
    context->wallet_state().closeReview();
    // Moves off the amount page, as otherwise the next case's payment_page_open() would be true
    // without its link having done anything.
    context->page_status().set(Status::registered);
  }

  test_support::FakeLibrary fake;
  QTemporaryDir config_home;
  std::optional<AppContext> context;
};

TEST_P(PaymentLinks, PaymentLinksOpenThePaymentPageWithWhatTheyCarry) {
  auto& ws = context->wallet_state();
  // The first link names neither amount nor asset, so the amount is expected empty and the asset
  // is the policy asset; the third names USDt, which must replace that default.
  const struct {
    const char* name;
    QString link;
    const char* address;
    const char* amount;
    const char* asset;
  } cases[] = {
      {"a send link", kHost + "/send/?address=lq1qqpayee", "lq1qqpayee", "", kPolicy},
      {"an app-to-app link", kHost + "/app2app/?addressType=liquidnetwork&address=lq1qqpayee&amount=0.5", "lq1qqpayee",
       "0.5", kPolicy},
      {"an app-to-app link for another held asset",
       kHost + "/app2app/?addressType=liquidnetwork&address=lq1qqpayee&amount=2.5&assetid=" + kUsdt, "lq1qqpayee",
       "2.5", kUsdt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // What an earlier payment left does not join this one.
    ws.setSendAddress("lq1qqleftover");
    ws.setSendAmount("0.1");
    // Puts the leftover payment into the outputs, so that the empty outputs expected below show
    // that the link cleared them.
    ASSERT_TRUE(ws.addFormOutput());
    // Made anew for each link, after the leftovers are in place, so that the lines found come from
    // this link.
    brevisto_client::testing::CaptureLogger log;
    const auto r = open(c.link);
    EXPECT_EQ(r.text(), "LinkResultState.success(details: null)");
    ASSERT_TRUE(payment_page_open());
    EXPECT_EQ(ws.sendAddress().toStdString(), c.address);
    EXPECT_EQ(ws.sendAmount().toStdString(), c.amount);
    EXPECT_EQ(ws.sendAssetId().toStdString(), c.asset);
    EXPECT_TRUE(ws.outputs().isEmpty());
    if (!GetParam()) {
      EXPECT_EQ(context->phone_wallet().pay_receiver().toStdString(), c.address);
    }
    EXPECT_TRUE(log.has_at(Level::Debug, "UniversalLink::handleAppUri: uri " + (kHost.toStdString() + "/")))
        << log.dump();
    // These lines come from the incoming link stream, which open() uses only on the desktop.
    if (GetParam()) {
      EXPECT_TRUE(log.has_at(Level::Debug, "UniversalLink::handleIncomingLinks: new incoming uri ")) << log.dump();
      EXPECT_TRUE(log.has_at(Level::Debug, "UniversalLink::handleIncomingLinks: link result state "
                                           "LinkResultState.success(details: null)"))
          << log.dump();
    }
    leave_payment();
  }
}

TEST_P(PaymentLinks, ALinkForAnAssetTheWalletCannotSendOpensNothingAndSaysWhy) {
  auto& ws = context->wallet_state();
  const auto r = open(kHost + "/app2app/?addressType=liquidnetwork&address=lq1qqpayee&amount=0.5&assetid=" + kEurx);
  EXPECT_EQ(r.kind, LinkResultState::Kind::failed);
  EXPECT_FALSE(payment_page_open());
  EXPECT_EQ(error_dialog_text(), "This link asks for EURx, which this wallet cannot send");
  // The refused link carried 0.5 and the EURx id, yet neither reaches the form: the amount stays
  // empty, the asset stays the policy asset, and no transaction is asked of the library.
  EXPECT_EQ(ws.sendAmount(), "");
  EXPECT_EQ(ws.sendAssetId().toStdString(), kPolicy);
  EXPECT_TRUE(fake.of(pb::To::kCreateTx).empty());
  // A send link without an address is refused as before.
  EXPECT_EQ(open(kHost + "/send/").kind, LinkResultState::Kind::failed);
}

TEST_P(PaymentLinks, ASwapLinkStartsItsOrderOnTheMarketsPageOnceTheServerIsUp) {
  const bool desktop = GetParam();
  // Success here means that the link was understood; the order itself waits for the server.
  ASSERT_EQ(open(kHost + "/swap/?order_id=123&private_id=abc").kind, LinkResultState::Kind::success);
  EXPECT_TRUE(fake.of(pb::To::kStartOrder).empty());  // the server is not up yet
  pb::From up;
  up.mutable_server_connected();
  reply(up);
  // The start may take more than one drain after the connection, so it is polled for; the size
  // check below then makes sure that the order was sent once.
  ASSERT_TRUE(until([&] {
    context->after_event().drain();
    return !fake.of(pb::To::kStartOrder).empty();
  }));
  const auto started = fake.of(pb::To::kStartOrder);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].start_order().order_id(), 123u);
  EXPECT_EQ(started[0].start_order().private_id(), "abc");
  // The result goes back to empty once the link has been acted on.
  EXPECT_EQ(context->connect_state().linkResult().kind, LinkResultState::Kind::empty);
  EXPECT_EQ(context->main_frame().item(), "markets");
  // The markets page has a different place in each interface: index 1 on the desktop, 2 on the
  // phone-style one.
  EXPECT_EQ(context->main_frame().current_index(), desktop ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, PaymentLinks, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "desktop" : "phone"; });

}  // namespace
}  // namespace app::providers::connect
