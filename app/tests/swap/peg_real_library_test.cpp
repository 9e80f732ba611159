// The pegs over the real client library, the trading-server test peer and
// the fixture wallet synced from the Electrum test peer: a peg-in shows the
// server's deposit address, a peg-out asks for its amounts, sends the
// deposit to the server's address, and its fee is bumped once the server
// reports the deposit.
#include "app/tests/client_libraries.h"
#ifdef BREVISTO_REAL_CLIENT
#include "app/tests/real_wallet.h"
#include "app/common/utils/build_config.h"
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/swap/swap_services.h"
#include "brevisto_api/codec.h"
#include "brevisto_api/responses.h"
#include "elements/encoding.h"
#include "elements/transaction.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace app::providers::swap {
namespace {

using ::app::test_support::RealLibraryPeers;
using ::app::test_support::RealWallet;
using ::app::test_support::until;
using nlohmann::json;
namespace w = ::app::providers::wallet;

constexpr const char* kOrder = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
// The server's deposit addresses: bitcoin testnet for a peg-in, this
// network's Liquid for a peg-out.
constexpr const char* kPegInAddress = "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx";
constexpr const char* kPegOutDeposit =
    "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39";
constexpr const char* kBitcoinReceive = "tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7";

std::string peg_reply(const char* address) {
  return json{{"Peg", {{"order_id", kOrder}, {"peg_addr", address}, {"created_at", 1}, {"expires_at", 2}}}}.dump();
}

TEST(PegRealLibrary, PegInPegOutAndFeeBumpAgainstTheTradingPeer) {
  common::utils::FlavorConfig({.isDesktop = true});
  RealLibraryPeers peers;
  auto& peer = peers.trading;
  auto& electrum = peers.electrum;
  const auto bodies = [&](const std::string& name) {
    std::vector<json> out;
    for (const auto& r : peer.requests())
      if (r.name == name) out.push_back(json::parse(r.body_json));
    return out;
  };

  RealWallet real(electrum.port(), "peg_real");
  w::MarketServices next;
  SwapServices swap{real.ws, next};
  shell::DesktopDialog desktop{real.dialogs};
  ASSERT_TRUE(real.start(swap));
  swap.attach({*real.wallet, real.dialogs, real.ui, &desktop, nullptr, brevisto_common::ws::system_clock()});
  std::optional<pb::GenericResponse> edited;
  real.wallet->replies().subscribe([&](const pb::From& f) {
    if (f.has_peg_edit()) edited = f.peg_edit();
  });
  ASSERT_TRUE(real.login_fixture());
  // This network's policy asset, which the peg-out sends.
  ASSERT_TRUE(real.fund(peers, 1'000'000));
  auto& peg = swap.peg();

  // Peg-in: the server's bitcoin address for the deposit.
  peer.answer_ok("Peg", peg_reply(kPegInAddress));
  peg.showPegIn();
  peg.generateAddress();
  ASSERT_TRUE(until([&] { return peg.pegAddress() == kPegInAddress; })) << peg.networkError().toStdString();
  ASSERT_EQ(bodies("Peg").size(), 1u);
  EXPECT_EQ(bodies("Peg")[0]["peg_in"], true);

  // Peg-out: the amounts come from the library, the deposit goes to the server.
  peg.showPegOut();
  ASSERT_EQ(peg.swapTypeName(), "pegOut");
  peg.setSendAmount("0.005");
  ASSERT_TRUE(until([&] { return !peg.recvAmount().isEmpty(); })) << peg.sendError().toStdString();
  peg.setRecvAddress(kBitcoinReceive);
  ASSERT_TRUE(peg.addressError().isEmpty()) << peg.addressError().toStdString();
  ASSERT_TRUE(until([&] { return peg.swapEnabled(); })) << "no fee rate or amounts";
  peer.answer_ok("Peg", peg_reply(kPegOutDeposit));
  peg.accept();
  ASSERT_TRUE(until([&] { return !electrum.broadcasts().empty(); })) << peg.networkError().toStdString();
  const auto sent = bodies("Peg");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]["peg_in"], false);
  EXPECT_EQ(sent[1]["recv_addr"], kBitcoinReceive);
  // The entered 0.005 less the deposit's own network fee.
  const auto send_amount = sent[1]["peg_out_amounts"]["send_amount"].get<std::int64_t>();
  EXPECT_LT(send_amount, 500'000);
  EXPECT_GT(send_amount, 490'000);
  const auto deposit = elements::Transaction::parse(electrum.broadcasts()[0]);
  ASSERT_TRUE(deposit);
  // The order names what the deposit pays: the entered amount less the
  // network fee the deposit itself carries.
  std::int64_t deposit_fee = 0;
  for (const auto& out : deposit->outputs)
    if (out.is_fee()) deposit_fee += static_cast<std::int64_t>(out.value.amount().value_or(0));
  EXPECT_EQ(send_amount, 500'000 - deposit_fee);
  const std::string deposit_txid = elements::hex_encode_reversed(deposit->txid());
  // The deposit is sent: the Peg-Out button is free again before the server
  // reports the peg.
  EXPECT_TRUE(until([&] { return !peg.sent(); }, 20000));
  EXPECT_EQ(peg.sendAmount(), "");

  // The server reports the deposit: the peg's fee can be bumped from its details.
  brevisto_api::PegStatus reported;
  reported.order_id = *brevisto_api::Hash32::from_hex(kOrder);
  reported.peg_in = false;
  reported.addr = kPegOutDeposit;
  reported.addr_recv = kBitcoinReceive;
  reported.fee_rate = brevisto_types::FeeRateSats{3.5};
  brevisto_api::TxStatus tx;
  tx.tx_hash = *brevisto_api::Hash32::from_hex(deposit_txid);
  tx.amount = 500'000;
  reported.list.push_back(tx);
  peer.push_notification(brevisto_api::to_json(brevisto_api::Notification{reported}));
  ASSERT_TRUE(until([&] { return swap.knownPeg(deposit_txid); })) << "the peg is not listed";
  peg.showDetails(QString::fromStdString(deposit_txid));
  peg.openFeeBump();
  ASSERT_EQ(peg.feeDialog(), "bump");
  peg.feeDialogChoose(7.0);
  peer.answer_ok("PegEdit", R"({"PegEdit":null})");
  ASSERT_TRUE(peg.feeDialogSave());
  ASSERT_TRUE(until([&] { return edited.has_value(); }));
  EXPECT_TRUE(edited->success()) << edited->error_msg();
  ASSERT_EQ(bodies("PegEdit").size(), 1u);
  EXPECT_EQ(bodies("PegEdit")[0]["order_id"], kOrder);
  EXPECT_EQ(bodies("PegEdit")[0]["fee_rate"], 7.0);
}

}  // namespace
}  // namespace app::providers::swap
#endif
