// The local endpoint in the app over the stand-in library: it runs while
// the setting is on, a new address comes from the wallet, and a payment
// request fills the send form and opens the send dialog only for a known
// asset with a balance.
#include "app/tests/client_libraries.h"
#include "app/providers/endpoint/endpoint_owner.h"

#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/settings/app_settings.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/tests/endpoint/endpoint_client.h"
#include "app/tests/fake_library.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace app::providers::endpoint {
namespace {

namespace pb = ::brevisto::proto;
constexpr const char* kAsset = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

class EndpointOwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    // The settings of this test's own: other test programs use the shared file meanwhile.
    ASSERT_TRUE(config_home.isValid());
    ::setenv("XDG_CONFIG_HOME", config_home.path().toLocal8Bit().constData(), 1);
    context_.emplace(QString::fromUtf8(BREVISTO_FAKE_CLIENT));
    fake.reset();
    context_->dialogs().set_mounted(true);
    context_->wallet().startClient();
    pump();
    owner = std::make_unique<EndpointOwner>(
        EndpointOwner::Deps{context_->settings().config(), context_->wallet(), context_->wallet_state(),
                            context_->desktop_dialog(), context_->dialogs()},
        [](EndpointDeps& d) {
          d.addresses = {QHostAddress(QHostAddress::LocalHost)};
          d.port = 0;
          // A small key: generating one takes long, and longer still on a loaded machine.
          d.key_bits = 1024;
        });
  }
  void TearDown() override {
    owner.reset();
    context_.reset();
    ::unsetenv("XDG_CONFIG_HOME");
  }
  void pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  void reply(const pb::From& from) {
    context_->wallet().replies().add(from);
    pump();
  }
  void balance(std::int64_t amount) {
    pb::From f;
    f.mutable_balance_update()->set_account(pb::REG);
    auto* b = f.mutable_balance_update()->add_balances();
    b->set_asset_id(kAsset);
    b->set_amount(amount);
    reply(f);
  }
  bool listening() {
    return test_support::until([&] { return owner->server()->listening(); });
  }
  // Opens a client, allows it in the pairing dialog and returns the server key.
  RsaKey paired(Client& c) {
    EXPECT_TRUE(c.open(owner->server()->port()));
    c.init("1", c.key.public_der());
    EXPECT_TRUE(test_support::until([&] { return context_->dialogs().open().size() == 1; }));
    const auto dialog = context_->dialogs().open()[0].toMap();
    EXPECT_EQ(dialog["kind"].toString(), "endpointPairing");
    EXPECT_EQ(dialog["client"].toString(), "test client");
    context_->dialogs().close(dialog["id"].toInt(), QStringLiteral("accepted"));
    auto pk = c.reply();
    EXPECT_TRUE(pk && (*pk)["reply"]["type"] == "pk");
    return *RsaKey::from_public_der(owner->server()->public_der());
  }

  test_support::FakeLibrary fake;
  QTemporaryDir config_home;
  std::optional<AppContext> context_;
  std::unique_ptr<EndpointOwner> owner;
};

TEST_F(EndpointOwnerTest, FollowsTheSettingAndANewStartHasANewKey) {
  ASSERT_TRUE(listening());
  const Bytes first = owner->server()->public_der();
  Client c;
  paired(c);
  context_->settings().config().setEnableEndpoint(false);
  EXPECT_FALSE(owner->server()->listening());
  EXPECT_TRUE(test_support::until([&] { return c.closed; }));
  context_->settings().config().setEnableEndpoint(true);
  ASSERT_TRUE(listening());
  EXPECT_NE(owner->server()->public_der(), first);
}

// The setting switched off while a program's pairing question is on
// screen: the question goes with the server, and after a new start the
// program is asked once, in one dialog.
TEST_F(EndpointOwnerTest, StoppingClosesThePairingQuestion) {
  ASSERT_TRUE(listening());
  Client c;
  ASSERT_TRUE(c.open(owner->server()->port()));
  c.init("1", c.key.public_der());
  ASSERT_TRUE(test_support::until([&] { return context_->dialogs().open().size() == 1; }));
  context_->settings().config().setEnableEndpoint(false);
  EXPECT_TRUE(context_->dialogs().open().isEmpty());
  context_->settings().config().setEnableEndpoint(true);
  ASSERT_TRUE(listening());
  Client again;
  again.key = c.key;
  paired(again);
  EXPECT_TRUE(context_->dialogs().open().isEmpty());
}

TEST_F(EndpointOwnerTest, NewAddressComesFromTheWalletsRegularAccount) {
  ASSERT_TRUE(listening());
  pb::From up;
  up.mutable_server_connected();
  reply(up);
  Client c;
  const RsaKey server = paired(c);
  fake.reset();
  c.request("2", server, {{"request", {{"type", "new_address"}}}});
  EXPECT_EQ((*c.reply())["reply"]["type"], "success");
  ASSERT_TRUE(test_support::until([&] { return !fake.of(pb::To::kGetRecvAddress).empty(); }));
  EXPECT_EQ(fake.of(pb::To::kGetRecvAddress)[0].get_recv_address(), pb::REG);
  pb::From address;
  address.mutable_recv_address()->mutable_addr()->set_addr("el1qqfresh");
  address.mutable_recv_address()->set_account(pb::REG);
  address.mutable_recv_address()->set_request_id(fake.of(pb::To::kGetRecvAddress)[0].request_id());
  reply(address);
  auto got = c.reply();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->dump(), R"({"reply":{"id":"2","type":"new_address","data":{"address":"el1qqfresh"}}})");
}

TEST_F(EndpointOwnerTest, PaymentOpensTheSendDialogOnlyForAKnownAssetWithABalance) {
  auto& ws = context_->wallet_state();
  const auto sends_open = [&] {
    int n = 0;
    for (const auto& d : context_->dialogs().open()) n += d.toMap()["kind"].toString() == "DSendPopup";
    return n;
  };
  auto refused = owner->prefill_payment("lq1qqpayee", kAsset, "0.5");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), std::string("Unable to execute endpoint request. Balance for ") + kAsset + " is zero");
  balance(100000000);
  refused = owner->prefill_payment("lq1qqpayee", kAsset, "0.5");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), std::string(kAsset) + " not found");
  EXPECT_EQ(sends_open(), 0);

  pb::From asset;
  asset.mutable_new_asset()->set_asset_id(kAsset);
  asset.mutable_new_asset()->set_ticker("USDt");
  asset.mutable_new_asset()->set_name("Tether USD");
  asset.mutable_new_asset()->set_precision(8);
  reply(asset);
  ASSERT_TRUE(owner->prefill_payment("lq1qqpayee", kAsset, "0.5"));
  pump();
  EXPECT_EQ(ws.sendAssetId().toStdString(), kAsset);
  EXPECT_EQ(sends_open(), 1);
  // The request's one recipient goes out as the transaction to review.
  ASSERT_EQ(fake.of(pb::To::kCreateTx).size(), 1u);
  const auto tx = fake.of(pb::To::kCreateTx)[0].create_tx();
  ASSERT_EQ(tx.addressees_size(), 1);
  EXPECT_EQ(tx.addressees(0).address(), "lq1qqpayee");
  EXPECT_EQ(tx.addressees(0).amount(), 50000000);

  // An amount past the asset's precision, above the balance or of 0 makes
  // no transaction; the dialog shows what of the request the form takes.
  const struct {
    const char* amount;
    const char* shown;
  } refusedAmounts[] = {{"0.123456789", ""}, {"2", "2"}, {"0", "0"}};
  for (const auto& c : refusedAmounts) {
    ws.back();
    fake.reset();
    ASSERT_TRUE(owner->prefill_payment("lq1qqpayee", kAsset, c.amount)) << c.amount;
    pump();
    EXPECT_TRUE(fake.of(pb::To::kCreateTx).empty()) << c.amount;
    EXPECT_EQ(ws.sendAddress(), "lq1qqpayee");
    EXPECT_EQ(ws.sendAmount(), c.shown);
  }
}

TEST_F(EndpointOwnerTest, APaymentRequestGoesOutAloneWhateverAnEarlierFormLeft) {
  auto& ws = context_->wallet_state();
  pb::From asset;
  asset.mutable_new_asset()->set_asset_id(kAsset);
  asset.mutable_new_asset()->set_ticker("USDt");
  asset.mutable_new_asset()->set_name("Tether USD");
  asset.mutable_new_asset()->set_precision(8);
  asset.mutable_new_asset()->set_payjoin(true);
  asset.mutable_new_asset()->set_swap_market(true);
  reply(asset);
  balance(100000000);
  // An earlier form: a receiver in the outputs list, the fee taken from it,
  // and a request of its own still out.
  ws.setSendAsset(QString::fromStdString(kAsset));
  ws.setSendAddress("lq1qqleftover");
  ws.setSendAmount("0.2");
  ASSERT_TRUE(ws.addFormOutput());
  ws.pickFeeAsset(QString::fromStdString(kAsset));
  ws.setDeductFee(true);
  ASSERT_EQ(ws.startReview(false), "");
  ASSERT_EQ(fake.of(pb::To::kCreateTx).size(), 1u);
  fake.reset();

  ASSERT_TRUE(owner->prefill_payment("lq1qqpayee", kAsset, "0.5"));
  pump();
  ASSERT_EQ(fake.of(pb::To::kCreateTx).size(), 1u);
  const auto tx = fake.of(pb::To::kCreateTx)[0].create_tx();
  ASSERT_EQ(tx.addressees_size(), 1);
  EXPECT_EQ(tx.addressees(0).address(), "lq1qqpayee");
  EXPECT_EQ(tx.addressees(0).amount(), 50000000);
  EXPECT_EQ(tx.addressees(0).asset_id(), kAsset);
  EXPECT_FALSE(tx.has_fee_asset_id());
  EXPECT_FALSE(tx.has_deduct_fee_output());
  EXPECT_EQ(tx.utxos_size(), 0);
  EXPECT_TRUE(ws.outputs().isEmpty());
  // The earlier request's failure is not this payment's.
  pb::From failed;
  failed.mutable_create_tx_result()->set_error_msg("leftover failed");
  reply(failed);
  EXPECT_EQ(ws.createState(), "creating");
}

}  // namespace
}  // namespace app::providers::endpoint
