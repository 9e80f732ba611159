// What the send form hands the real client library, and what the library
// builds from it: a payment link's own asset and amount (or nothing, for an
// asset the wallet cannot send), a local program's payment alone beside
// rows an earlier form left, and one receiver paying its own fee.
#include "app/tests/client_libraries.h"
#ifdef BREVISTO_REAL_CLIENT
#include "app/tests/real_wallet.h"
#include "app/common/utils/build_config.h"
#include "app/providers/wallet_state/wallet_state.h"

#include <gtest/gtest.h>

#include <string>

namespace app::providers::wallet_state {
namespace {

using ::app::test_support::until;

namespace w = ::app::providers::wallet;

constexpr const char* kDestination =
    "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39";
// An asset of the fixture wallet other than the network's policy asset.
constexpr const char* kFxusd = "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3";

class PaymentsRealLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    ASSERT_TRUE(real.start(market));
    ASSERT_TRUE(real.login_fixture());
    ASSERT_TRUE(real.fund(peers, 100'000));
    ASSERT_TRUE(until([&] { return real.ws.balances().total(kFxusd) > 0; })) << real.ws.balances().text();
  }

  // Waits for the library's answer to the create request just sent.
  ::testing::AssertionResult created() {
    if (!until([&] { return state().createState() != "creating"; }))
      return ::testing::AssertionFailure() << "no create answer";
    if (state().createState() != "created")
      return ::testing::AssertionFailure() << state().createState().toStdString() << ": "
                                           << state().createError().toStdString();
    return ::testing::AssertionSuccess();
  }
  WalletState& state() { return real.ws; }
  const pb::CreatedTx& tx() { return real.ws.create_state().createdTx; }

  test_support::RealLibraryPeers peers;
  // A work directory of each test's own: the tests run side by side.
  test_support::RealWallet real{peers.electrum.port(),
                                std::string("payments_real_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  w::MarketServices market;
  const std::string policy = test_support::RealLibraryPeers::policy();
};

TEST_F(PaymentsRealLibrary, APaymentLinkPaysItsOwnAssetOrNothing) {
  // A link for an asset the wallet holds none of is refused: nothing of it
  // goes to the library, the typed amount stays beside its own asset.
  state().setSendAsset(QString::fromStdString(policy));
  state().setSendAmount("0.0001");
  const QString foreign = QString("liquidnetwork:%1?amount=0.5&assetid=%2").arg(kDestination, QString(64, 'e'));
  state().setSendAddress(foreign);
  EXPECT_FALSE(state().addressError().isEmpty());
  EXPECT_EQ(state().sendAssetId().toStdString(), policy);
  EXPECT_EQ(state().sendAmount().toStdString(), "0.0001");
  state().startReview(false);
  EXPECT_EQ(state().createState().toStdString(), "empty") << "a refused link reached the library";

  // A link for another asset the wallet holds switches the form to it, and
  // the library builds exactly that payment.
  state().resetSendForm();
  state().setSendAsset(QString::fromStdString(policy));
  state().setSendAmount("0.0001");
  state().setSendAddress(QString("liquidnetwork:%1?amount=0.5&assetid=%2").arg(kDestination, kFxusd));
  EXPECT_EQ(state().addressError().toStdString(), "");
  EXPECT_EQ(state().sendAddress().toStdString(), kDestination);
  EXPECT_EQ(state().sendAssetId().toStdString(), kFxusd);
  EXPECT_EQ(state().sendAmount().toStdString(), "0.5");
  ASSERT_EQ(state().startReview(false), "");
  ASSERT_TRUE(created());
  ASSERT_EQ(tx().addressees_size(), 1);
  EXPECT_EQ(tx().addressees(0).address(), kDestination);
  EXPECT_EQ(tx().addressees(0).asset_id(), kFxusd);
  EXPECT_EQ(tx().addressees(0).amount(), 50'000'000);
}

TEST_F(PaymentsRealLibrary, ALocalProgramsPaymentGoesOutAloneBesideEarlierRows) {
  // An earlier form left a row in the outputs list and a deducted fee.
  state().setSendAsset(QString::fromStdString(policy));
  state().setSendAddress(kDestination);
  state().setSendAmount("0.0003");
  ASSERT_TRUE(state().addFormOutput());
  state().setRadioIndex(0);
  state().setDeductFee(true);

  ASSERT_TRUE(state().selectPaymentSend("0.0002", QString::fromStdString(policy), kDestination));
  ASSERT_TRUE(created());
  ASSERT_EQ(tx().addressees_size(), 1);
  EXPECT_EQ(tx().addressees(0).amount(), 20'000) << "the fee came off the payment or a row joined it";
  EXPECT_FALSE(tx().req().has_deduct_fee_output());
  EXPECT_GT(tx().network_fee(), 0);
}

TEST_F(PaymentsRealLibrary, OneReceiverPaysItsFeeFromItsAmount) {
  state().setSendAsset(QString::fromStdString(policy));
  state().setSendAddress(kDestination);
  state().setSendAmount("0.0004");
  ASSERT_TRUE(state().outputs().isEmpty());
  EXPECT_TRUE(state().deductEnabled());
  state().setDeductFee(true);
  ASSERT_EQ(state().startReview(false), "");
  ASSERT_TRUE(created());
  ASSERT_EQ(tx().addressees_size(), 1);
  EXPECT_EQ(tx().req().deduct_fee_output(), 0u);
  EXPECT_GT(tx().network_fee(), 0);
  EXPECT_EQ(tx().addressees(0).amount(), 40'000 - tx().network_fee());
}

}  // namespace
}  // namespace app::providers::wallet_state
#endif
