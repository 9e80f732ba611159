// The texts the C++ state hands to the screens come from the chosen
// language's table: each is looked up under the context lupdate files it in.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/market/market_state.h"
#include "app/providers/settings/phone_settings.h"
#include "app/providers/swap/swap_services.h"
#include "app/providers/wallet_state/tx_model.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/tests/fake_library.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

TEST(StateTexts, SettingsAndPinTextsAreShownInTheChosenLanguage) {
  common::utils::FlavorConfig({.isDesktop = true});
  test_support::FakeLibrary fake;
  fake.reset();
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
  context.wallet().startClient();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  context.dialogs().set_mounted(true);
  ASSERT_TRUE(context.setLanguage("es"));
  auto& settings = context.settings();

  struct Shown {
    const char* what;
    QString text;
    const char* english;
  };
  std::vector<Shown> shown;

  PinSetup& setup = settings.pin_setup();
  setup.start(PinSetupCaller::settings);
  for (int i = 0; i < 6; ++i) setup.on_key(PinKey::one);
  setup.on_key(PinKey::enter);
  for (int i = 0; i < 6; ++i) setup.on_key(PinKey::two);
  setup.on_key(PinKey::enter);
  shown.push_back({"PIN set-up error", setup.error(), "PIN code doesn't match"});

  PinUnlock& unlock = settings.pin_unlock();
  unlock.init();
  for (int i = 0; i < 6; ++i) unlock.on_key(PinKey::one);
  unlock.on_key(PinKey::enter);
  shown.push_back({"PIN unlock error", unlock.error(),
                   "No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase."});

  settings.config().update([](BrevistoSettings& s) { s.useProxy = true; });
  shown.push_back({"proxy problem", settings.proxy_problem_text(), "Please enter the proxy host"});

  context.wallet().mnemonic().set(
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
  context.page_status().set(Status::settingsBackup);
  settings.copyPhrase(true);
  ASSERT_EQ(context.dialogs().open().size(), 1);
  const QVariantMap dialog = context.dialogs().open()[0].toMap();
  shown.push_back({"copy dialog title", dialog["title"].toString(), "Copy the recovery phrase?"});
  shown.push_back({"copy dialog button", dialog["button"].toString(), "COPY"});
  context.dialogs().close_all();

  common::utils::FlavorConfig({.isDesktop = false});
  auto* phone = qobject_cast<PhoneSettings*>(settings.phone());
  ASSERT_NE(phone, nullptr);
  shown.push_back({"server form problem", phone->personalProblem("", "50001"), "Please enter the server host"});
  common::utils::FlavorConfig({.isDesktop = true});

  for (const auto& s : shown) {
    EXPECT_FALSE(s.text.isEmpty()) << s.what;
    EXPECT_NE(s.text.toStdString(), s.english) << s.what << " is shown in English";
  }
  ASSERT_TRUE(context.setLanguage("en"));
  EXPECT_EQ(settings.proxy_problem_text().toStdString(), "Please enter the proxy host");
  settings.config().deleteConfig();
}

// A page open across a language switch is told its state's texts anew: the
// markets form, the instant swap and the pegs re-read theirs.
TEST(StateTexts, OpenPagesAreToldTheirTextsAfterALanguageSwitch) {
  common::utils::FlavorConfig({.isDesktop = true});
  test_support::FakeLibrary fake;
  fake.reset();
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
  int market = 0, instant = 0, peg = 0;
  QObject::connect(&context.market(), &market::MarketState::changed, [&] { ++market; });
  QObject::connect(&context.swap().instant(), &swap::InstantSwap::changed, [&] { ++instant; });
  QObject::connect(&context.swap().peg(), &swap::PegState::changed, [&] { ++peg; });
  ASSERT_TRUE(context.setLanguage("zh"));
  EXPECT_GE(market, 1);
  EXPECT_GE(instant, 1);
  EXPECT_GE(peg, 1);
  EXPECT_NE(context.market().buttonText().toStdString(), "CONTINUE");
  const int before = market;
  ASSERT_TRUE(context.setLanguage("en"));
  EXPECT_GT(market, before);
  EXPECT_EQ(context.market().buttonText().toStdString(), "CONTINUE");
  context.settings().config().deleteConfig();
}

// Both transaction lists follow every switch: the unconfirmed rows of the
// home say their kind and status in the language of the history's rows.
TEST(StateTexts, UnconfirmedRowsFollowEachLanguageSwitch) {
  common::utils::FlavorConfig({.isDesktop = true});
  test_support::FakeLibrary fake;
  fake.reset();
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
  context.wallet().startClient();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  pb::From updated;
  auto* item = updated.mutable_updated_txs()->add_items();
  item->set_id("u1");
  item->set_created_at(1000);
  item->mutable_confs()->set_count(0);
  item->mutable_confs()->set_total(2);
  item->mutable_tx()->set_txid("u1");
  auto* b = item->mutable_tx()->add_balances();
  b->set_asset_id(std::string(64, 'a'));
  b->set_amount(500);
  context.wallet().replies().add(updated);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  auto& history = context.wallet_state().tx_model();
  auto& pending = context.wallet_state().unconfirmed_model();
  ASSERT_EQ(pending.count(), 1);
  ASSERT_EQ(history.count(), 1);
  const auto text = [](wallet_state::TxListModel& m, int role) { return m.data(m.index(0), role).toString(); };
  for (const char* code : {"es", "ru", "zh", "en"}) {
    ASSERT_TRUE(context.setLanguage(code));
    for (int role : {wallet_state::TxListModel::TypeRole, wallet_state::TxListModel::StatusRole}) {
      EXPECT_EQ(text(pending, role), text(history, role)) << code;
    }
  }
  EXPECT_EQ(text(pending, wallet_state::TxListModel::TypeRole), "Received");
  ASSERT_TRUE(context.setLanguage("es"));
  EXPECT_NE(text(pending, wallet_state::TxListModel::TypeRole), "Received");
  ASSERT_TRUE(context.setLanguage("en"));
  context.settings().config().deleteConfig();
}

}  // namespace
}  // namespace app::providers::settings
