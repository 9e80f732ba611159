// Clicked payloads that name a transaction, through the whole app over the
// stand-in library: a known transaction opens its details popup on the
// desktop's transactions tab (a swap its swap details on the phone-style
// interface); an unknown one is asked for when the server comes up and opens
// when the library shows it, after which the library is told it was handled.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/tests/fake_library.h"
#include "app/tests/real_library_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace app::providers::connect {
namespace {

namespace pb = ::brevisto::proto;
using test_support::until;

const std::string kKnown(64, 'a');
const std::string kLater(64, 'b');

pb::TransItem tx_item(const std::string& txid) {
  pb::TransItem item;
  item.set_id(txid);
  item.set_created_at(1'700'000'000'000);
  auto* tx = item.mutable_tx();
  tx->set_txid(txid);
  tx->set_network_fee(250);
  tx->set_vsize(1000);
  tx->set_memo("");
  return item;
}

QString payload(const char* type, const std::string& txid) {
  return QString::fromStdString(std::string(R"({"type":")") + type + R"(","txid":")" + txid + R"("})");
}

class NotificationRouting : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = GetParam()});
    ASSERT_TRUE(config_home.isValid());
    ::setenv("XDG_CONFIG_HOME", config_home.path().toLocal8Bit().constData(), 1);
    fake.reset();
    context.emplace(QString::fromUtf8(BREVISTO_FAKE_CLIENT));
    context->mount_root();
    ASSERT_TRUE(until([&] {
      context->after_event().drain();
      return context->wallet().client_state().initialized();
    }));
    fake.reset();
  }
  void TearDown() override {
    context->dialogs().close_all();
    context.reset();
    ::unsetenv("XDG_CONFIG_HOME");
    common::utils::FlavorConfig({.isDesktop = true});
  }
  void reply(const pb::From& from) {
    context->wallet().replies().add(from);
    context->after_event().drain();
  }
  void updated(const std::string& txid) {
    pb::From f;
    *f.mutable_updated_txs()->add_items() = tx_item(txid);
    reply(f);
  }
  void click(const QString& text) {
    context->connect_state().onNotificationPayload(text);
    context->after_event().drain();
  }
  // The txid of the transaction popup open, empty when none.
  QString popup_txid() {
    for (const auto& d : context->dialogs().open()) {
      const auto m = d.toMap();
      if (m["kind"].toString() == "DTxPopup") return m["txid"].toString();
    }
    return {};
  }
  std::vector<std::string> asked() {
    std::vector<std::string> out;
    for (const auto& to : fake.of(pb::To::kShowTransaction)) {
      out.push_back(to.show_transaction().has_txid() ? to.show_transaction().txid() : "-");
    }
    return out;
  }
  Status page() { return context->page_status().value(); }
  // The transaction the details show: the desktop popup's, or the phone-style page's.
  std::string shown_txid() {
    if (GetParam()) return context->desktop_dialog().current_tx_popup_item().value();
    return context->wallet_state().txs().currentTxPopupItem->value_or("");
  }

  test_support::FakeLibrary fake;
  QTemporaryDir config_home;
  std::optional<AppContext> context;
};

TEST_P(NotificationRouting, AKnownTransactionOpensItsDetails) {
  const bool desktop = GetParam();
  updated(kKnown);
  click(payload("Recv", kKnown));
  if (desktop) {
    EXPECT_EQ(popup_txid(), QString::fromStdString(kKnown));
    EXPECT_EQ(context->main_frame().item(), "transactions");
  } else {
    EXPECT_EQ(page(), Status::txDetails);
    context->page_status().set(Status::registered);
    click(payload("Swap", kKnown));
    EXPECT_EQ(page(), Status::swapTxDetails);
  }
  EXPECT_EQ(shown_txid(), kKnown);
  EXPECT_TRUE(asked().empty());
}

TEST_P(NotificationRouting, AnUnknownTransactionIsAskedForWhenTheServerComesUpAndOpensWhenShown) {
  const bool desktop = GetParam();
  click(payload("Recv", kLater));
  click(QString::fromStdString("Received: " + kLater));  // the same transaction by another payload
  EXPECT_TRUE(popup_txid().isEmpty());
  EXPECT_TRUE(asked().empty());

  pb::From up;
  up.mutable_server_connected();
  reply(up);
  EXPECT_EQ(asked(), std::vector<std::string>{kLater});

  pb::From shown;
  *shown.mutable_show_transaction()->mutable_tx() = tx_item(kLater);
  reply(shown);
  if (desktop) {
    EXPECT_EQ(popup_txid(), QString::fromStdString(kLater));
  } else {
    EXPECT_EQ(page(), Status::txDetails);
  }
  EXPECT_EQ(shown_txid(), kLater);
  // Handled: the library is told, and later news of it opens nothing more.
  EXPECT_EQ(asked(), (std::vector<std::string>{kLater, "-"}));
  EXPECT_TRUE(context->connect_state().notificationHelper().delayedPayloads().empty());
  context->dialogs().close_all();
  context->page_status().set(Status::registered);
  updated(kLater);
  reply(up);
  EXPECT_TRUE(popup_txid().isEmpty());
  EXPECT_EQ(page(), Status::registered);
  EXPECT_EQ(asked().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, NotificationRouting, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "desktop" : "phone"; });

}  // namespace
}  // namespace app::providers::connect
