// Swaps and orders of an AMP asset: a wallet with its AMP account logged in
// to the AMP backend peer trades against the trading-server peer. The asset
// is received on the AMP address the server resolves the wallet's AMP ID to
// (found among the account's pointers), sent from the AMP account with the
// backend's co-signature, and an unknown AMP ID names the issuer's agent.

#include <gtest/gtest.h>

#include <functional>

#include <ranges>

#include "brevisto_amp/keys.h"
#include "brevisto_amp/sw_signer.h"
#include "brevisto_client/tests/market_fixture.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "elements/slip77.h"
#include "testing/amp/amp_backend.h"
#include "testing/jade/locked_peer.h"
#include "testing/pin_server/pin_server.h"
#include "zkp/unblind.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using namespace market_fixture;
using brevisto::proto::From;
using brevisto::proto::To;
using brevisto_testing::amp::AmpBackend;
using brevisto_testing::amp::BackendUtxo;
namespace mkt = brevisto_api::mkt;

constexpr std::string_view kAgent = "Issuer Transfer Agent";

elements::Hash256 amp_asset_bytes() {
  elements::Hash256 asset{};
  asset.fill(0x5a);
  return asset;
}

brevisto_types::AssetId amp_asset() {
  return *brevisto_types::AssetId::from_hex(elements::hex_encode_reversed(amp_asset_bytes()));
}

brevisto_api::AssetPair amp_pair() { return {amp_asset(), pair().base}; }

class AmpMarket : public MarketFixture {
 protected:
  void SetUp() override {
    MarketFixture::SetUp();
    set_amp_profile_override(backend.profile());
    auto amp = asset(amp_asset().to_hex(), "AMPX");
    amp.market_type = brevisto_api::MarketType::Amp;
    amp.domain_agent = std::string(kAgent);
    brevisto_api::AssetsResponse assets{
        {asset(brevisto_types::config::kRegtestPolicyAsset, "L-BTC"), asset(kFxusd, "FXUSD"), amp}};
    peer.answer_ok("Assets", "{\"Assets\":" + brevisto_api::to_json(assets) + "}");
    config.markets.markets.push_back(
        mkt::MarketInfo{amp_pair(), brevisto_api::AssetType::Quote, brevisto_api::MarketType::Amp});
    brevisto_api::QuoteSuccess quote;
    quote.quote_id = brevisto_api::QuoteId{5};
    quote.base_amount = 500;
    quote.quote_amount = 50'000;
    quote.server_fee = 1'000;
    quote.fixed_fee = 0;
    quote.ttl = brevisto_types::DurationMs{60'000};
    config.quote = quote;
    configure(config);

    log_in();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kRegisterAmp).empty(); })) << logs.dump();
    amp_id = w.posts_of(From::kRegisterAmp).back().register_amp().amp_id();
    w.on_worker([&](WorkerData& data) { subaccount = *data.wallet_data->amp_subaccount; });
    signer.emplace(*brevisto_amp::SwSigner::create(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(),
                                                   brevisto_amp::AmpNetwork::LiquidRegtest));
  }

  void TearDown() override { set_amp_profile_override(std::nullopt); }

  virtual void log_in() { login(); }

  // The account's address at `pointer`, derived on this side.
  brevisto_amp::AccountAddress address_at(std::uint32_t pointer) const {
    brevisto_amp::AccountKeys keys{*brevisto_amp::user_branch_xpub(*signer, subaccount), backend.service_xpub(),
                                   *signer->master_blinding_key(), brevisto_amp::AmpNetwork::LiquidRegtest};
    return *brevisto_amp::derive_account_address(keys, pointer);
  }

  // Whether an address belongs to the AMP account (one of its first pointers).
  bool amp_owned(const elements::Address& address) const {
    brevisto_amp::AccountKeys keys{*brevisto_amp::user_branch_xpub(*signer, subaccount), backend.service_xpub(),
                                   *signer->master_blinding_key(), brevisto_amp::AmpNetwork::LiquidRegtest};
    return brevisto_amp::find_account_pointer(keys, address.script_pubkey(), 0, 100).has_value();
  }

  // The issuer's lookup of the AMP ID hands out a new address on the
  // backend's side; the market resolves the AMP ID to it.
  brevisto_amp::AccountAddress register_amp_id() {
    const auto registered = address_at(backend.issue_address());
    config.gaid_addresses[amp_id] = brevisto_api::LiquidAddress::from_address(registered.address);
    configure(config);
    return registered;
  }

  // `value` of the AMP asset, blinded, on a new address of the AMP account;
  // the worker has it among the account's outputs.
  void fund_amp_account(std::uint64_t value) {
    const auto pointer = backend.issue_address();
    const auto address = address_at(pointer);
    zkp::Bytes32 abf{}, vbf{}, ephemeral{};
    abf.fill(0x11);
    vbf.fill(0x22);
    ephemeral.fill(0x33);
    const auto blinded = zkp::blind_output(amp_asset_bytes(), value, abf, vbf, *address.address.blinding_pubkey,
                                           ephemeral, address.script_pubkey);
    ASSERT_TRUE(blinded);
    BackendUtxo coin{{}, 0, pointer, 101, {}};
    coin.txid.fill(0x44);
    coin.output.asset = *elements::ConfidentialAsset::from_bytes(blinded->asset_commitment.bytes());
    coin.output.value = *elements::ConfidentialValue::from_bytes(blinded->value_commitment.bytes());
    coin.output.nonce = *elements::ConfidentialNonce::from_bytes(blinded->nonce_commitment);
    coin.output.script_pubkey = address.script_pubkey;
    coin.output.witness.range_proof = blinded->rangeproof;
    extra_prevouts[{coin.txid, coin.vout}] = coin.output;
    backend.add_utxo(coin);
    ASSERT_TRUE(eventually([&] {
      bool loaded = false;
      w.on_worker([&](WorkerData& data) {
        for (const auto& u : data.wallet_data->state->utxos[brevisto::proto::AMP_])
          loaded = loaded || (u.txid == coin.txid && u.value == value);
      });
      return loaded;
    })) << logs.dump();
  }

  From start_amp_quotes(brevisto::proto::TradeDir dir) {
    To quotes;
    auto* q = quotes.mutable_start_quotes();
    *q->mutable_asset_pair() = asset_pair_to_proto(amp_pair());
    q->set_asset_type(brevisto::proto::BASE);
    q->set_amount(500);
    q->set_trade_dir(dir);
    q->set_instant_swap(true);
    return wait_post(From::kQuote, w.posts_of(From::kQuote).size() + 1, [&] { w.send_ui(quotes); });
  }

  From submit_order(brevisto::proto::TradeDir dir, std::uint64_t amount, double price, bool two_step) {
    To order;
    auto* o = order.mutable_order_submit();
    *o->mutable_asset_pair() = asset_pair_to_proto(amp_pair());
    o->set_base_amount(amount);
    o->set_price(price);
    o->set_trade_dir(dir);
    o->set_two_step(two_step);
    o->set_private_(false);
    return wait_post(From::kOrderSubmit, w.posts_of(From::kOrderSubmit).size() + 1, [&] { w.send_ui(order); });
  }

  std::optional<elements::TxOut> spent(const elements::OutPoint& o) const {
    const auto dealer = market.dealer_prevouts();
    const auto d = dealer.find({o.txid, o.index});
    return d != dealer.end() ? std::optional(d->second) : prevout(o);
  }

  AmpBackend backend;
  std::string amp_id;
  std::uint32_t subaccount = 0;
  std::optional<brevisto_amp::SwSigner> signer;
};

TEST_F(AmpMarket, RegistersTheAmpAccountsAddressesWithTheServer) {
  // Once the AMP account is connected, its first 100 addresses follow the
  // single-signature ones in one batch.
  const auto first = address_at(0).address.to_unconfidential().to_string();
  const auto last = address_at(99).address.to_unconfidential().to_string();
  ASSERT_TRUE(eventually([&] { return w.store->stored().multi_sig_registered == 100; })) << logs.dump();
  std::size_t batches = 0;
  for (const auto& r : peer.requests()) {
    if (r.name != "RegisterAddresses" || r.body_json.find(first) == std::string::npos) continue;
    ++batches;
    EXPECT_NE(r.body_json.find(last), std::string::npos);
    EXPECT_EQ(r.body_json.find(address_at(100).address.to_unconfidential().to_string()), std::string::npos);
  }
  EXPECT_EQ(batches, 1u);
}

TEST_F(AmpMarket, AnUnregisteredAmpIdNamesTheIssuersAgent) {
  // Buying the AMP asset needs an address registered under the AMP ID.
  const auto quote = start_amp_quotes(brevisto::proto::BUY).quote();
  ASSERT_TRUE(quote.has_unregistered_gaid()) << quote.DebugString();
  EXPECT_EQ(quote.unregistered_gaid().domain_agent(), kAgent);
  const auto order = submit_order(brevisto::proto::BUY, 500, 100.0, false).order_submit();
  ASSERT_TRUE(order.has_unregistered_gaid()) << order.DebugString();
  EXPECT_EQ(order.unregistered_gaid().domain_agent(), kAgent);
  const auto asked = market.gaid_requests();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].gaid, amp_id);
  EXPECT_TRUE(asked[0].asset_id == amp_asset());
  EXPECT_TRUE(market.orders_added().empty());
  const auto names = market.market_requests();
  EXPECT_EQ(std::count(names.begin(), names.end(), "start_quotes"), 0);

  // An address of another wallet is never taken for the wallet's own.
  config.gaid_addresses[amp_id] = *brevisto_api::LiquidAddress::parse(
      chain_fixture_json("pset_flow.json")["flows"][0]["recipient_confidential_address"].get<std::string>());
  configure(config);
  const auto foreign = start_amp_quotes(brevisto::proto::BUY).quote();
  EXPECT_TRUE(foreign.error().starts_with("can't find own AMP address ")) << foreign.DebugString();

  // An address past the issued ones (and past the registered count) is
  // found by its pointer.
  ASSERT_TRUE(eventually([&] { return w.store->stored().multi_sig_registered == 100; })) << logs.dump();
  const auto beyond = address_at(100 + 321);
  config.gaid_addresses[amp_id] = brevisto_api::LiquidAddress::from_address(beyond.address);
  configure(config);
  const auto found = start_amp_quotes(brevisto::proto::BUY).quote();
  EXPECT_TRUE(found.has_success()) << found.DebugString();
  EXPECT_EQ(market.last_start_quotes()->receive_address.address(), beyond.address);
}

TEST_F(AmpMarket, BuysTheAmpAssetOnTheAddressOfItsAmpId) {
  const auto registered = register_amp_id();
  const auto quote = start_amp_quotes(brevisto::proto::BUY).quote();
  ASSERT_TRUE(quote.has_success()) << quote.DebugString() << logs.dump();
  EXPECT_EQ(quote.success().send_amount(), 51'000u);
  EXPECT_EQ(quote.success().recv_amount(), 500u);
  const auto started = market.last_start_quotes();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->receive_address.address(), registered.address);
  // L-BTC goes out of the single-signature account, its change stays there.
  ASSERT_FALSE(started->utxos.empty());
  for (const auto& u : started->utxos) EXPECT_TRUE(u.asset == pair().base);
  EXPECT_FALSE(amp_owned(started->change_address.address()));

  const auto accepted = accept_quote().accept_quote();
  ASSERT_TRUE(accepted.has_success()) << accepted.error() << logs.dump();
  const auto tx = market.swap_tx();
  ASSERT_TRUE(tx);
  expect_complete(*tx, [&](const elements::OutPoint& o) { return spent(o); });
  // The AMP asset arrives on the registered address and opens with the
  // wallet's own blinding key for it.
  const auto blinding_key =
      elements::slip77_blinding_private_key(*signer->master_blinding_key(), registered.script_pubkey);
  std::size_t received = 0;
  for (const auto& out : tx->outputs) {
    if (out.script_pubkey != registered.script_pubkey) continue;
    const auto opened = zkp::unblind_output(blinding_key, out.nonce.bytes(), out.script_pubkey, out.asset.bytes(),
                                            out.value.bytes(), out.witness.range_proof);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->asset, amp_asset_bytes());
    EXPECT_EQ(opened->value, 500u);
    ++received;
  }
  EXPECT_EQ(received, 1u);
  // Nothing of the AMP account was spent: the backend signed nothing.
  EXPECT_EQ(backend.count("com.greenaddress.vault.sign_raw_tx"), 0u);
}

TEST_F(AmpMarket, SellsFromTheAmpAccountWithTheBackendsCoSignature) {
  fund_amp_account(1'200);
  if (HasFatalFailure()) return;
  // A backend that refuses to co-sign stops the swap before it reaches the server.
  backend.fail_next("com.greenaddress.vault.sign_raw_tx", brevisto_testing::amp::Fault::ErrorWithArgs);
  ASSERT_TRUE(start_amp_quotes(brevisto::proto::SELL).quote().has_success());
  const auto refused = accept_quote().accept_quote();
  EXPECT_TRUE(refused.error().starts_with("wamp error: ")) << refused.DebugString();
  auto names = market.market_requests();
  EXPECT_EQ(std::count(names.begin(), names.end(), "taker_sign"), 0);

  const auto quote = start_amp_quotes(brevisto::proto::SELL).quote();
  ASSERT_TRUE(quote.has_success()) << quote.DebugString() << logs.dump();
  EXPECT_EQ(quote.success().send_amount(), 500u);
  EXPECT_EQ(quote.success().recv_amount(), 49'000u);
  const auto started = market.last_start_quotes();
  ASSERT_TRUE(started);
  // The AMP account's outputs are offered, and its change goes to a new
  // address of the AMP account.
  ASSERT_EQ(started->utxos.size(), 1u);
  EXPECT_EQ(started->utxos[0].value, 1'200u);
  EXPECT_TRUE(amp_owned(started->change_address.address()));
  EXPECT_FALSE(amp_owned(started->receive_address.address()));

  const auto accepted = accept_quote().accept_quote();
  ASSERT_TRUE(accepted.has_success()) << accepted.error() << logs.dump();
  const auto tx = market.swap_tx();
  ASSERT_TRUE(tx);
  // Both keys of the 2-of-2 signed the AMP input.
  expect_complete(*tx, [&](const elements::OutPoint& o) { return spent(o); });
  std::size_t amp_inputs = 0;
  for (const auto& in : tx->inputs) amp_inputs += in.witness.script_witness.size() == 4;
  EXPECT_EQ(amp_inputs, 1u);
  // The backend was given the nonces of the wallet's own outputs only.
  const auto signed_args = backend.call_args("com.greenaddress.vault.sign_raw_tx");
  ASSERT_EQ(signed_args.size(), 2u);
  const auto& nonces = signed_args.back()[2]["blinding_nonces"];
  ASSERT_EQ(nonces.size(), tx->outputs.size());
  const auto change_script = started->change_address.address().script_pubkey();
  const auto receive_script = started->receive_address.address().script_pubkey();
  for (std::size_t i = 0; i < tx->outputs.size(); ++i) {
    const bool own = tx->outputs[i].script_pubkey == change_script || tx->outputs[i].script_pubkey == receive_script;
    EXPECT_EQ(nonces[i].get<std::string>().empty(), !own) << i;
  }
}

TEST_F(AmpMarket, TwoStepOrderFromTheAmpAccountIsCoSigned) {
  fund_amp_account(1'200);
  if (HasFatalFailure()) return;
  // No output of exactly 500: a funding transaction makes one, in the AMP account.
  const auto placed = submit_order(brevisto::proto::SELL, 500, 100.0, true).order_submit();
  ASSERT_TRUE(placed.has_submit_succeed()) << placed.error() << logs.dump();
  ASSERT_EQ(market.offline_orders().size(), 1u);
  const auto offline = market.offline_orders()[0];
  ASSERT_TRUE(offline.funding_tx);
  const auto funding = elements::Transaction::parse(offline.funding_tx->bytes);
  ASSERT_TRUE(funding);
  // The funding transaction spends the AMP output (co-signed) and pays the fee in L-BTC.
  expect_complete(*funding, [&](const elements::OutPoint& o) { return prevout(o); });
  EXPECT_TRUE(std::any_of(funding->inputs.begin(), funding->inputs.end(),
                          [](const auto& in) { return in.witness.script_witness.size() == 4; }));
  const auto& in = offline.input_utxo;
  EXPECT_EQ(in.txid.bytes, funding->txid());
  EXPECT_EQ(in.value, 500u);
  EXPECT_TRUE(in.asset == amp_asset());
  ASSERT_TRUE(in.redeem_script);
  ASSERT_LT(in.vout, funding->outputs.size());
  EXPECT_EQ(funding->outputs[in.vout].script_pubkey,
            elements::p2sh_script(elements::hash160(in.redeem_script->bytes)));
  // The half is signed SINGLE | ANYONECANPAY by both keys of the 2-of-2.
  elements::Bytes key;
  expect_half_signed(offline, *funding, in.vout, key, pair().base);
  EXPECT_EQ(key.size(), 33u);
  // The L-BTC is received on the single-signature account.
  EXPECT_FALSE(amp_owned(offline.output_address.address()));
  EXPECT_TRUE(amp_owned(*elements::address_from_script(funding->outputs[in.vout].script_pubkey,
                                                       elements::kElementsRegtestParams)));
  EXPECT_EQ(offline.output_amount, 50'000u);
  EXPECT_EQ(backend.count("com.greenaddress.vault.sign_raw_tx"), 2u);
}

// A co-signature that does not verify stops every road out of the AMP
// account before the server sees the transaction: the instant swap, the
// half of a two-step order spending a coin as it is, and the funding
// transaction of one that needs a new coin.
TEST_F(AmpMarket, NoSwapOrOrderLeavesWithABadCoSignature) {
  fund_amp_account(1'200);
  if (HasFatalFailure()) return;
  using brevisto_testing::amp::Fault;
  const std::string refused = "the backend's co-signature was refused: input ";
  struct Road {
    const char* name;
    Fault fault;
    std::function<std::string()> run;  // the error the app is given
  };
  const Road roads[] = {
      {"instant swap", Fault::CosignOtherKey,
       [&] {
         EXPECT_TRUE(start_amp_quotes(brevisto::proto::SELL).quote().has_success());
         return accept_quote().accept_quote().error();
       }},
      {"two-step order half", Fault::CosignFlippedBit,
       [&] { return submit_order(brevisto::proto::SELL, 1'200, 100.0, true).order_submit().error(); }},
      {"two-step order funding", Fault::CosignSighashNone,
       [&] { return submit_order(brevisto::proto::SELL, 500, 100.0, true).order_submit().error(); }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    const auto cosigned = backend.count("com.greenaddress.vault.sign_raw_tx");
    // Every answer is bad: a funding transaction that fails is built once more from all coins.
    backend.fail_always("com.greenaddress.vault.sign_raw_tx", road.fault);
    const std::string error = road.run();
    backend.fail_always("com.greenaddress.vault.sign_raw_tx", Fault::None);
    EXPECT_TRUE(error.starts_with(refused)) << error << logs.dump();
    EXPECT_GT(backend.count("com.greenaddress.vault.sign_raw_tx"), cosigned);
    const auto names = market.market_requests();
    EXPECT_EQ(std::count(names.begin(), names.end(), "taker_sign"), 0);
    EXPECT_TRUE(market.offline_orders().empty());
    EXPECT_FALSE(market.swap_tx());
  }
}

// The same wallet on its Jade: the device signs the AMP input and logs in
// to the backend for the co-signature; the address of the AMP ID is shown
// to the device as the wallet's by its pointer.
class JadeAmpMarket : public AmpMarket {
 protected:
  static constexpr std::string_view kAmpDisconnected = "brevisto_client::worker AMP disconnected";
  void log_in() override {
    auto options =
        brevisto_testing::jade::locked_peer_options(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), pin);
    ASSERT_TRUE(options);
    options->amp_service_root = backend.profile().service_root;
    options->amp_gait_path_key = backend.profile().gait_path_key;
    jade = std::make_unique<brevisto_testing::jade::JadePeer>(*options);
    w.pin_server = brevisto_common::PinServerSettings{pin.url(), pin.public_key_hex(), pin.ca_file()};
    To login;
    login.mutable_login()->set_jade_id(jade->jade_id());
    login_with(login, false);
  }

  std::vector<brevisto_jade::CborValue> params_of(std::string_view method) const {
    std::vector<brevisto_jade::CborValue> out;
    for (const auto& r : jade->requests())
      if (*r.find("method")->get<std::string>() == method) out.push_back(*r.find("params"));
    return out;
  }

  // After a co-signature the account logs in watch-only again; until it
  // has, the AMP account is disconnected. `disconnects` is how often the
  // worker had heard of the account going before the co-signature.
  void wait_watch_only_again(std::size_t disconnects) {
    ASSERT_TRUE(eventually([&] { return logs.count_containing(kAmpDisconnected) > disconnects; })) << logs.dump();
    ASSERT_TRUE(eventually([&] {
      bool connected = false;
      w.on_worker([&](WorkerData& data) {
        auto* amp = dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get());
        connected = data.amp_connected && amp && amp->connected();
      });
      return connected;
    })) << logs.dump();
  }

  brevisto_testing::pin_server::PinServer pin;
  std::unique_ptr<brevisto_testing::jade::JadePeer> jade;
};

TEST_F(JadeAmpMarket, SwapsFromAndToTheAmpAccountOnTheDevice) {
  fund_amp_account(1'200);
  if (HasFatalFailure()) return;
  const std::size_t full_logins = backend.count("com.greenaddress.login.authenticate");
  const std::size_t disconnects = logs.count_containing(kAmpDisconnected);
  ASSERT_TRUE(start_amp_quotes(brevisto::proto::SELL).quote().has_success()) << logs.dump();
  const auto sold = accept_quote().accept_quote();
  ASSERT_TRUE(sold.has_success()) << sold.error() << logs.dump();
  auto tx = market.swap_tx();
  ASSERT_TRUE(tx);
  expect_complete(*tx, [&](const elements::OutPoint& o) { return spent(o); });
  // The co-signature needed a full session, which the device logged in to.
  EXPECT_GT(backend.count("com.greenaddress.login.authenticate"), full_logins);
  // The device knew the AMP change by its path.
  auto signs = params_of("sign_liquid_tx");
  ASSERT_EQ(signs.size(), 1u);
  std::size_t amp_change = 0;
  for (const auto& c : *signs[0].find("change")->get<brevisto_jade::CborArray>())
    if (!c.is_null() && c.find("variant")->is_null()) ++amp_change;
  EXPECT_EQ(amp_change, 1u);
  wait_watch_only_again(disconnects);
  if (HasFatalFailure()) return;

  // Buying: the AMP ID's address is the wallet's, shown with its pointer.
  register_amp_id();
  ASSERT_TRUE(start_amp_quotes(brevisto::proto::BUY).quote().has_success()) << logs.dump();
  const auto bought = accept_quote().accept_quote();
  ASSERT_TRUE(bought.has_success()) << bought.error() << logs.dump();
  tx = market.swap_tx();
  ASSERT_TRUE(tx);
  expect_complete(*tx, [&](const elements::OutPoint& o) { return spent(o); });
  signs = params_of("sign_liquid_tx");
  ASSERT_EQ(signs.size(), 2u);
  const auto& change = *signs[1].find("change")->get<brevisto_jade::CborArray>();
  const auto& trusted = *signs[1].find("trusted_commitments")->get<brevisto_jade::CborArray>();
  bool amp_receive = false;
  for (std::size_t i = 0; i < change.size(); ++i) {
    if (change[i].is_null() || !change[i].find("variant")->is_null()) continue;
    amp_receive = !*change[i].find("is_change")->get<bool>();
    EXPECT_FALSE(trusted[i].is_null()) << i;
  }
  EXPECT_TRUE(amp_receive);
}

}  // namespace
}  // namespace brevisto_client::worker
