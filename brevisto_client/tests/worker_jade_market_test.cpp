// A Jade wallet on the markets: the registration message signed on the
// device (the market peer checks it), an accepted quote whose swap the
// device signs and the dealer completes, and a two-step order whose half is
// signed on the device. Every signature is checked by the host against the
// anti-exfil commitments; a device that ignores the host entropy signs
// nothing that leaves the wallet.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "brevisto_client/tests/market_fixture.h"
#include "testing/jade/locked_peer.h"
#include "testing/pin_server/pin_server.h"

namespace brevisto_client::worker {
namespace {

using namespace market_fixture;
using brevisto_jade::CborArray;
using brevisto_jade::CborValue;

class JadeMarket : public MarketFixture {
 protected:
  void SetUp() override {
    MarketFixture::SetUp();
    const auto options =
        brevisto_testing::jade::locked_peer_options(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), pin);
    ASSERT_TRUE(options);
    jade = std::make_unique<brevisto_testing::jade::JadePeer>(*options);
    w.pin_server = brevisto_common::PinServerSettings{pin.url(), pin.public_key_hex(), pin.ca_file()};
  }

  void login_jade() {
    To login;
    login.mutable_login()->set_jade_id(jade->jade_id());
    login_with(login, false);
    ASSERT_TRUE(eventually([&] { return market.token().has_value(); })) << logs.dump();
  }

  std::vector<CborValue> params_of(std::string_view method) const {
    std::vector<CborValue> out;
    for (const auto& r : jade->requests())
      if (*r.find("method")->get<std::string>() == method) out.push_back(*r.find("params"));
    return out;
  }

  bool status_seen(From::JadeStatus::Status status) const {
    for (const auto& m : w.posts_of(From::kJadeStatus))
      if (m.jade_status().status() == status) return true;
    return false;
  }

  brevisto_testing::pin_server::PinServer pin;
  std::unique_ptr<brevisto_testing::jade::JadePeer> jade;
};

std::vector<std::uint32_t> path_of(const CborValue& params) {
  std::vector<std::uint32_t> path;
  for (const auto& p : *params.find("path")->get<CborArray>())
    path.push_back(static_cast<std::uint32_t>(*p.get<CborValue::Integer>()));
  return path;
}

TEST_F(JadeMarket, RegistersWithTheDeviceSignatureOfTheLoginMessage) {
  login_jade();
  // The market peer accepted the signature over its challenge message; the
  // device signed it with the key at m/82604462 after committing to its nonce.
  const auto signs = params_of("sign_message");
  ASSERT_EQ(signs.size(), 1u);
  EXPECT_EQ(path_of(signs[0]), (std::vector<std::uint32_t>{82604462}));
  EXPECT_NE(signs[0].find("message")->get<std::string>()->find(" login, nonce: "), std::string::npos);
  EXPECT_EQ(signs[0].find("ae_host_commitment")->get<elements::Bytes>()->size(), 32u);
  EXPECT_EQ(params_of("get_signature").size(), 1u);
  EXPECT_TRUE(status_seen(From::JadeStatus::SIGN_MESSAGE));
  EXPECT_EQ(w.posts_of(From::kJadeStatus).back().jade_status().status(), From::JadeStatus::IDLE);
  const auto names = market.market_requests();
  EXPECT_NE(std::find(names.begin(), names.end(), "login"), names.end());
}

TEST_F(JadeMarket, AMessageSignatureThatIgnoresTheHostEntropyIsRefused) {
  jade->set_fault(brevisto_testing::jade::Fault::BadNonce, "get_signature");
  To login;
  login.mutable_login()->set_jade_id(jade->jade_id());
  login_with(login, false);
  EXPECT_TRUE(eventually([&] {
    return logs.has("ERROR brevisto_client::worker::market_worker market registration failed: Jade signature failed "
                    "the anti-exfil check");
  })) << logs.dump();
  const auto names = market.market_requests();
  EXPECT_EQ(std::find(names.begin(), names.end(), "register"), names.end());
}

TEST_F(JadeMarket, AcceptedQuoteIsSignedOnTheDeviceAndCompleted) {
  login_jade();
  const auto quote = start_quotes().quote();
  ASSERT_TRUE(quote.has_success()) << quote.DebugString() << logs.dump();
  const auto accepted = accept_quote().accept_quote();
  ASSERT_TRUE(accepted.has_success()) << accepted.error() << logs.dump();
  const auto tx = market.swap_tx();
  ASSERT_TRUE(tx);
  EXPECT_EQ(accepted.success().txid(), elements::hex_encode_reversed(tx->txid()));
  const auto dealer = market.dealer_prevouts();
  expect_complete(*tx, [&](const elements::OutPoint& o) {
    const auto d = dealer.find({o.txid, o.index});
    return d != dealer.end() ? std::optional(d->second) : prevout(o);
  });
  EXPECT_TRUE(status_seen(From::JadeStatus::SIGN_SWAP));

  // The device was told which outputs are the wallet's (the receive and the
  // change output, opened by their trusted commitments) and which inputs are
  // the dealer's (the empty map).
  const auto signs = params_of("sign_liquid_tx");
  ASSERT_EQ(signs.size(), 1u);
  const auto& change = *signs[0].find("change")->get<brevisto_jade::CborArray>();
  const auto& trusted = *signs[0].find("trusted_commitments")->get<brevisto_jade::CborArray>();
  std::vector<bool> flags;
  for (std::size_t i = 0; i < change.size(); ++i) {
    if (change[i].is_null()) continue;
    flags.push_back(*change[i].find("is_change")->get<bool>());
    EXPECT_FALSE(trusted[i].is_null()) << i;
  }
  std::sort(flags.begin(), flags.end());
  EXPECT_EQ(flags, (std::vector<bool>{false, true}));
  std::size_t foreign = 0;
  for (const auto& in : params_of("tx_input")) {
    if (in.get<brevisto_jade::CborMap>()->empty()) ++foreign;
  }
  EXPECT_EQ(foreign, dealer.size());
}

TEST_F(JadeMarket, ASwapSignatureThatIgnoresTheHostEntropyIsNotSent) {
  login_jade();
  ASSERT_TRUE(start_quotes().quote().has_success());
  jade->set_fault(brevisto_testing::jade::Fault::BadNonce, "get_signature");
  const auto accepted = accept_quote().accept_quote();
  EXPECT_EQ(accepted.error(), "Jade signature failed the anti-exfil check");
  const auto names = market.market_requests();
  EXPECT_EQ(std::find(names.begin(), names.end(), "taker_sign"), names.end());
  EXPECT_FALSE(market.swap_tx());
}

// A device signature that is not a strict-DER signature of the input's
// digest stops the swap and the two-step order before the server sees them.
TEST_F(JadeMarket, NothingLeavesWithASignatureOfTheWrongForm) {
  login_jade();
  ASSERT_TRUE(w.synced_to(fixture_balances(chain_fixture_json("wallet.json")))) << logs.dump();
  using brevisto_testing::jade::Fault;
  struct Road {
    const char* name;
    std::function<std::string()> run;  // the error the app is given
  };
  const Road roads[] = {
      {"instant swap",
       [&] {
         EXPECT_TRUE(start_quotes().quote().has_success());
         return accept_quote().accept_quote().error();
       }},
      {"two-step order",
       [&] {
         To order;
         auto* o = order.mutable_order_submit();
         *o->mutable_asset_pair() = proto_pair();
         o->set_base_amount(12'345);
         o->set_price(25'000.0);
         o->set_trade_dir(brevisto::proto::SELL);
         o->set_two_step(true);
         o->set_private_(false);
         return wait_post(From::kOrderSubmit, w.posts_of(From::kOrderSubmit).size() + 1, [&] { w.send_ui(order); })
             .order_submit()
             .error();
       }},
  };
  for (const Fault fault : {Fault::CompactSig, Fault::JunkSig}) {
    for (const auto& road : roads) {
      SCOPED_TRACE(road.name);
      jade->set_fault(fault, "get_signature");
      EXPECT_EQ(road.run(), "Jade returned a malformed signature") << logs.dump();
      jade->set_fault(Fault::None, "get_signature");
      const auto names = market.market_requests();
      EXPECT_EQ(std::find(names.begin(), names.end(), "taker_sign"), names.end());
      EXPECT_TRUE(market.offline_orders().empty());
      EXPECT_FALSE(market.swap_tx());
    }
  }
}

// The device is told the key each of the wallet's blinded outputs was
// blinded to: a swap whose PSET names none is not signed.
TEST_F(JadeMarket, ASwapWithoutTheBlindingKeysOfItsOutputsIsNotSigned) {
  login_jade();
  config.strip_blinding_keys = true;
  configure(config);
  ASSERT_TRUE(start_quotes().quote().has_success());
  const auto accepted = accept_quote().accept_quote();
  EXPECT_EQ(accepted.error(), "no blinding_key in PSET");
  EXPECT_TRUE(params_of("sign_liquid_tx").empty());
  const auto names = market.market_requests();
  EXPECT_EQ(std::find(names.begin(), names.end(), "taker_sign"), names.end());
}

// A swap that also spends a coin of the wallet the quote did not offer is
// refused with the wallet's own error before the device is asked to sign.
TEST_F(JadeMarket, ASwapSpendingACoinTheWalletDidNotOfferIsNotSigned) {
  login_jade();
  ASSERT_TRUE(w.synced_to(fixture_balances(chain_fixture_json("wallet.json")))) << logs.dump();
  std::optional<elements::OutPoint> unoffered;
  w.on_worker([&](WorkerData& data) {
    for (const auto& u : wallet_utxos(*loaded_wallet_state(data))) {
      if (brevisto_types::AssetId{u.asset} == pair().quote) unoffered = elements::OutPoint{u.txid, u.vout};
    }
  });
  ASSERT_TRUE(unoffered);
  config.extra_input = unoffered;
  configure(config);
  ASSERT_TRUE(start_quotes().quote().has_success());
  const auto accepted = accept_quote().accept_quote();
  const auto tail = fmt::format(" spends the wallet utxo {}, which was not offered",
                                brevisto_api::OutPoint{brevisto_api::Txid{unoffered->txid}, unoffered->index}.to_string());
  EXPECT_TRUE(accepted.error().starts_with("input ") && accepted.error().ends_with(tail)) << accepted.error();
  EXPECT_TRUE(params_of("sign_liquid_tx").empty());
  const auto names = market.market_requests();
  EXPECT_EQ(std::find(names.begin(), names.end(), "taker_sign"), names.end());
  EXPECT_FALSE(market.swap_tx());
}

TEST_F(JadeMarket, TwoStepOrderHalfIsSignedOnTheDevice) {
  login_jade();
  ASSERT_TRUE(w.synced_to(fixture_balances(chain_fixture_json("wallet.json")))) << logs.dump();
  To order;
  auto* o = order.mutable_order_submit();
  *o->mutable_asset_pair() = proto_pair();
  o->set_base_amount(12'345);
  o->set_price(25'000.0);
  o->set_trade_dir(brevisto::proto::SELL);
  o->set_two_step(true);
  o->set_private_(false);
  const auto placed = wait_post(From::kOrderSubmit, 1, [&] { w.send_ui(order); }).order_submit();
  ASSERT_TRUE(placed.has_submit_succeed()) << placed.error() << logs.dump();
  ASSERT_EQ(market.offline_orders().size(), 1u);
  const auto offline = market.offline_orders()[0];
  // No output of exactly that amount: the funding transaction was signed on
  // the device too, and is complete.
  ASSERT_TRUE(offline.funding_tx);
  const auto funding = elements::Transaction::parse(offline.funding_tx->bytes);
  ASSERT_TRUE(funding);
  expect_complete(*funding, [&](const elements::OutPoint& p) { return prevout(p); });
  EXPECT_TRUE(status_seen(From::JadeStatus::SIGN_OFFLINE_SWAP));

  // The half the server rebuilds verifies with SINGLE | ANYONECANPAY.
  elements::Bytes key;
  expect_half_signed(offline, *funding, offline.input_utxo.vout, key);
  if (HasFatalFailure()) return;

  // The device signed the half's one input with that sighash type and was
  // given the order output's secrets.
  const auto signs = params_of("sign_liquid_tx");
  ASSERT_FALSE(signs.empty());
  const auto& trusted = *signs.back().find("trusted_commitments")->get<brevisto_jade::CborArray>();
  ASSERT_EQ(trusted.size(), 1u);
  EXPECT_EQ(*trusted[0].find("value")->get<CborValue::Integer>(), static_cast<CborValue::Integer>(offline.output_amount));
  const auto inputs = params_of("tx_input");
  EXPECT_EQ(*inputs.back().find("sighash")->get<CborValue::Integer>(), 0x83);
}

}  // namespace
}  // namespace brevisto_client::worker
