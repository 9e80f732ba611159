/*
 * Turns the app's order requests into market requests and reports each outcome back to the app. A
 * submit works out the accounts and a receive address, then either signs an event for an online
 * order or builds a one-input, one-output half transaction whose parts go to the server with the
 * order. Edits are signed as events in the same way when the software keys are present, while a
 * cancel carries just the order id. The helpers hand failures back as text in std::expected, and
 * the handlers put that text into the reply. Market requests here block the worker, so success is
 * reported after the server has answered.
 */
#include "brevisto_client/worker/market_orders.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_client/worker/jade_signing.h"
#include "brevisto_client/worker/market_accounts.h"
#include "brevisto_client/worker/market_internal.h"
#include "brevisto_client/worker/market_quotes.h"
#include "brevisto_client/worker/market_signers.h"
#include "brevisto_client/worker/market_worker.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_common/event_proofs.h"
#include "brevisto_common/random_id.h"
#include "brevisto_types/values.h"
#include "elements/bip32.h"
#include "elements/keys.h"
#include "elements/sighash.h"
#include "elements/script.h"
#include "zkp/generator.h"

#include <set>

namespace brevisto_client::worker {

namespace log = base::log;
namespace mkt = brevisto_api::mkt;
using namespace market_detail;
using brevisto::proto::From;
using brevisto::proto::To;

namespace {

// SINGLE (0x03) with ANYONECANPAY (0x80): the signature covers its own input and the output at the
// same index, so other inputs and outputs can be added later without breaking it. Input 0 and
// output 0 of the half transaction therefore have to stay paired.
constexpr std::uint32_t kMarketOrdersSighashSingleAnyoneCanPay = 0x83;

// An optional real of an order request; one that is NaN, infinite or
// subnormal is refused with "<name> must be valid".
std::expected<std::optional<brevisto_api::NormalFloat>, std::string> normal_float(std::string_view name, bool has,
                                                                                  double value) {
  // An absent field is a success that holds an empty optional, so callers meet three outcomes: an
  // error, nothing sent, or a checked number.
  if (!has) return std::optional<brevisto_api::NormalFloat>{};
  auto checked = brevisto_api::NormalFloat::make(value);
  if (!checked) return std::unexpected(fmt::format("{} must be valid", name));
  return std::optional<brevisto_api::NormalFloat>{*checked};
}

// What both ways of placing an order need, worked out once in market_order_submit. place_two_step
// picks its amounts by trade_dir alone, so it counts on send_asset being the base asset for a Sell
// and the quote asset for a Buy.
struct OrderSides {
  brevisto_api::AssetPair pair;
  brevisto_api::TradeDir trade_dir = brevisto_api::TradeDir::Sell;
  brevisto_types::AssetId send_asset;
  brevisto_types::AssetId recv_asset;
  OrderAccounts accounts;
};

// Signs the order as a client event with the wallet key on top of the stored event proofs, then
// sends the same terms with that signature. It needs the software keys, and stops before it takes
// a change address if there are none.
std::expected<mkt::OwnOrder, std::string> place_online(WorkerData& data, const To::OrderSubmit& request,
                                                       const OrderSides& sides,
                                                       const brevisto_api::LiquidAddress& receive) {
  auto& market = market_state(data);
  if (!market.keys) return std::unexpected(std::string("Jade can't submit online orders"));
  auto price = normal_float("price", request.has_price(), request.price());
  if (!price) return std::unexpected(price.error());
  auto tracking = normal_float("price_tracking", request.has_price_tracking(), request.price_tracking());
  if (!tracking) return std::unexpected(tracking.error());
  // A fresh change address: another order's change must not be reused.
  auto change_address = get_account_address(data, sides.accounts.send_account, true, true);
  if (!change_address) return std::unexpected(change_address.error());
  const auto* change = &change_address->address;

  brevisto_api::AddOrderEvent event;
  event.asset_pair = sides.pair;
  event.base_amount = request.base_amount();
  event.price = brevisto_api::real_of(*price);
  event.price_tracking = brevisto_api::real_of(*tracking);
  event.trade_dir = sides.trade_dir;
  if (request.has_ttl_seconds()) event.ttl = brevisto_types::DurationMs::from_secs_nanos(request.ttl_seconds(), 0);
  event.receive_address = receive;
  event.change_address = *change;
  event.is_private = request.private_();
  auto signature = brevisto_common::sign_client_event(market.keys->event_proofs, brevisto_api::ClientEvent{event},
                                                      market.keys->wallet_key);

  // Filled from the signed event, field by field. A term added to one has to be added to the
  // other, or the signature would cover different terms from those the server is asked to list.
  mkt::AddOrderRequest add;
  add.asset_pair = event.asset_pair;
  add.base_amount = event.base_amount;
  add.price = *price;
  add.price_tracking = *tracking;
  add.trade_dir = event.trade_dir;
  add.ttl = event.ttl;
  add.receive_address = event.receive_address;
  add.change_address = event.change_address;
  add.is_private = event.is_private;
  add.signature = std::move(signature);
  auto reply = send_market_blocking<mkt::AddOrderResponse>(data, mkt::Request{std::move(add)});
  if (!reply) return std::unexpected(reply.error().text());
  return reply->order;
}

// The key of a single-signature input from the software keys.
std::expected<elements::SecretKey, std::string> single_sig_key(const MarketKeys& keys, const WalletState& state,
                                                               const WalletUtxo& input) {
  // The path is purpose'/coin'/0'/chain/index, with BIP84 for native segwit and BIP49 otherwise. A
  // mainnet P2wpkh coin at index 5 of the internal chain is at 84'/1776'/0'/1/5.
  const std::uint32_t purpose = input.kind == WalletScriptKind::P2wpkh ? 84 : 49;
  // 1776 is the registered coin type of Liquid and 1 the one shared by test networks. The mainnet
  // value also applies when no kit is loaded.
  const std::uint32_t coin = state.kit && !state.kit->mainnet() ? 1 : 1776;
  // The last path step is not hardened; an index with the hardened bit set would select a
  // different kind of child key.
  if (input.index >= elements::kHardened) return std::unexpected(std::string("invalid address index"));
  const std::uint32_t path[] = {purpose | elements::kHardened, coin | elements::kHardened, elements::kHardened,
                                input.is_internal ? 1u : 0u, input.index};
  auto derived = keys.master.derive_path(path);
  if (!derived) return std::unexpected(std::string("key derivation failed"));
  auto secret = derived->secret_key();
  // The derived key must be the one recorded with the coin, which catches a wrong path or another
  // wallet's coin before anything is signed. A coin without a recorded public key is refused too.
  if (!secret || !input.public_key || derived->public_key() != *input.public_key) {
    if (secret) elements::secure_wipe(*secret);
    return std::unexpected(std::string("input does not belong to this wallet"));
  }
  // From here the caller holds the secret and has to wipe it after signing.
  return *secret;
}

// Draws 32 random bytes until they are a valid secp256k1 secret key, which excludes zero and
// values at or above the group order. A rejected draw is extremely rare, so one round is the
// normal case.
elements::SecretKey random_secret() {
  elements::SecretKey key{};
  do {
    key = brevisto_common::random_bytes_32();
  } while (!elements::is_valid_secret_key(key));
  return key;
}

// The funding transaction of a two-step order: it pays `amount` of `asset`
// to a receive address of the wallet, so the order has a confidential
// output of exactly its amount to spend. Signed, not broadcast: it goes to
// the server with the order.
struct Funding {
  elements::Transaction tx;
  WalletUtxo output;  // the output to the wallet, as the order's input
};

// Lets sign_new_wallet_tx build a payment to the wallet itself, finds the paid output by its
// script and describes it as a WalletUtxo with its blinding factors. The order can then spend the
// output although the wallet has not yet seen it on the chain.
std::expected<Funding, std::string> build_funding_tx(WorkerData& data, WalletState& state, Account account,
                                                     const brevisto_types::AssetId& asset, std::uint64_t amount) {
  const std::vector<WalletUtxo> all = wallet_utxos(state);
  // The whole L-BTC balance: the network fee comes out of the funding output.
  const auto policy = brevisto_types::env_network(data.env).policy_asset;
  std::uint64_t policy_total = 0;
  for (const auto& u : all) {
    if (brevisto_types::AssetId{u.asset} == policy) policy_total += u.value;
  }
  // If the order asks for the entire L-BTC balance, nothing is left for the fee. With 100000 held
  // and 100000 asked, the output is worth 100000 less the fee, so its value is read from the built
  // transaction further down and not from `amount`.
  const bool fee_from_output = asset == policy && policy_total == amount;

  // The output stays in the account the order sends from.
  std::optional<brevisto_amp::AmpAddress> amp_address;
  // The address record is kept besides its text: its script or public key is needed to describe
  // the output as a spendable input.
  std::optional<KitAddress> kit_address;
  std::string address_text;
  if (account == brevisto::proto::AMP_) {
    auto address = get_account_address(data, account, false, true);
    if (!address) return std::unexpected(address.error());
    amp_address = address->amp;
    address_text = address->address.text();
  } else {
    if (!state.kit) return std::unexpected(std::string("wallet not found"));
    auto address = state.kit->address(false, std::nullopt);
    if (!address) return std::unexpected(std::string(text(address.error())));
    kit_address = *address;
    address_text = address->address;
  }
  auto parsed = brevisto_api::LiquidAddress::parse(address_text);
  if (!parsed) return std::unexpected(std::string(elements::text(parsed.error())));
  const elements::Bytes funding_script = parsed->address().script_pubkey();

  brevisto::proto::CreateTx request;
  auto* to = request.add_addressees();
  to->set_address(address_text);
  // The protobuf field is signed, so an amount above INT64_MAX is clamped and does not wrap to a
  // negative number.
  to->set_amount(static_cast<std::int64_t>(std::min<std::uint64_t>(amount, INT64_MAX)));
  to->set_asset_id(asset.to_hex());
  // Index 0 is the single addressee added above.
  if (fee_from_output) request.set_deduct_fee_output(0);

  // Outputs that other orders of this wallet spend are left out first.
  std::set<brevisto_api::OutPoint> in_use;
  for (const auto& [id, order] : market_state(data).own_orders) {
    if (order.offline_utxos) in_use.insert(order.offline_utxos->begin(), order.offline_utxos->end());
  }
  std::vector<WalletUtxo> unused;
  for (const auto& u : all) {
    brevisto_api::OutPoint outpoint;
    outpoint.txid.bytes = u.txid;
    outpoint.vout = u.vout;
    if (!in_use.contains(outpoint)) unused.push_back(u);
  }
  auto built = sign_new_wallet_tx(data, request, unused);
  if (!built) {
    log::debug(kMarketTarget, "not enough unused UTXOs: {}, retry with all UTXOs...", built.error());
    // The second try may take coins that back other two-step orders. A half transaction whose coin
    // is spent this way can no longer be completed. Any failure of the first try leads here, not
    // just a shortage of coins.
    built = sign_new_wallet_tx(data, request, all);
  }
  if (!built) return std::unexpected(built.error());

  const auto& tx = built->tx;
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    // The position of the output is not assumed. The index found by script also selects the
    // matching entry in output_secrets.
    if (tx.outputs[i].script_pubkey != funding_script) continue;
    const auto& secrets = built->created.output_secrets.at(i);
    WalletUtxo out;
    out.txid = tx.txid();
    out.vout = static_cast<std::uint32_t>(i);
    out.asset = secrets.asset;
    out.value = secrets.value;
    out.asset_bf = secrets.asset_bf;
    out.value_bf = secrets.value_bf;
    if (amp_address) {
      out.kind = WalletScriptKind::P2shP2wsh;
      out.script_code = amp_address->witness_script;
      out.index = amp_address->pointer;
    } else {
      out.kind = kit_address->kind;
      out.public_key = kit_address->public_key;
      // BIP143 signs a P2WPKH input, nested or native, with the P2PKH script of its key hash as
      // the script code.
      out.script_code = elements::p2pkh_script(elements::hash160(kit_address->public_key));
      out.index = kit_address->index;
    }
    out.value_commitment = tx.outputs[i].value;
    out.asset_commitment = tx.outputs[i].asset;
    out.script_pubkey = funding_script;
    out.is_internal = false;
    // A two-step order needs a confidential input; this is the counterpart of the zero-factor test
    // that place_two_step makes on existing coins.
    if (!out.value_commitment.is_commitment() || !out.asset_commitment.is_commitment()) {
      return std::unexpected(std::string("input must be blinded"));
    }
    return Funding{tx, std::move(out)};
  }
  base::panic("the funding output must exist");
}

// Makes a half transaction that gives one coin of the wallet for one output of the wanted asset.
// The steps build on each other: amounts, coin or funding transaction, blinded output, own
// signature, AMP co-signature where needed, check, request. A failure before the request means the
// market server has received no part of the order.
std::expected<mkt::OwnOrder, std::string> place_two_step(WorkerData& data, const To::OrderSubmit& request,
                                                         const OrderSides& sides,
                                                         const brevisto_api::LiquidAddress& receive) {
  if (!request.has_price()) return std::unexpected(std::string("price must be set"));
  auto price = brevisto_api::NormalFloat::make(request.price());
  if (!price) return std::unexpected(std::string("price must be valid"));
  if (request.base_amount() == 0) {
    return std::unexpected(fmt::format("Condition failed: `base_amount > 0` ({} vs 0)", request.base_amount()));
  }
  if (!(price->value() > 0.0)) {
    return std::unexpected(fmt::format("Condition failed: `price.value() > 0.0` ({} vs 0.0)", price->value()));
  }
  const auto base = data.known_assets.find(sides.pair.base);
  if (base == data.known_assets.end()) return std::unexpected(std::string("can't find base asset"));
  const auto quote = data.known_assets.find(sides.pair.quote);
  if (quote == data.known_assets.end()) return std::unexpected(std::string("can't find quote asset"));
  // The price is per whole unit, so the amount is scaled down, priced and scaled up again. With
  // precision 8 on both sides, 150000000 at a price of 20000 is 1.5 times 20000, or 3000000000000
  // quote units.
  const std::uint64_t quote_amount = brevisto_types::amount_from_f64(
      brevisto_types::amount_to_f64(base->second.precision, request.base_amount()) * price->value(),
      quote->second.precision);
  // A tiny amount at a low price can come out as zero quote units; without this test a sell order
  // would ask for nothing in return.
  if (quote_amount == 0) {
    return std::unexpected(fmt::format("Condition failed: `quote_amount > 0` ({} vs 0)", quote_amount));
  }
  const bool sell = sides.trade_dir == brevisto_api::TradeDir::Sell;
  // With the amounts above, a Sell sends 150000000 and wants 3000000000000, and a Buy has the two
  // the other way round.
  const std::uint64_t send_amount = sell ? request.base_amount() : quote_amount;
  const std::uint64_t recv_amount = sell ? quote_amount : request.base_amount();

  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return std::unexpected(std::string("no wallet_data"));
  // Points either into the wallet's coin list or into the local `funding`, so neither may be
  // changed or moved while `input` is in use.
  const WalletUtxo* input = nullptr;
  auto zero = [](const std::array<std::uint8_t, 32>& b) {
    return std::all_of(b.begin(), b.end(), [](std::uint8_t x) { return x == 0; });
  };
  // An output of the sending account with exactly the amount, else a
  // funding transaction that makes one.
  for (const auto& utxo : state->utxos[sides.accounts.send_account]) {
    // An exact match is needed because the half transaction has no change output. Coins with an
    // explicit asset or value are passed over.
    if (brevisto_types::AssetId{utxo.asset} == sides.send_asset && utxo.value == send_amount &&
        !zero(utxo.asset_bf) && !zero(utxo.value_bf)) {
      input = &utxo;
      break;
    }
  }
  std::optional<Funding> funding;
  if (!input) {
    auto built = build_funding_tx(data, *state, sides.accounts.send_account, sides.send_asset, send_amount);
    if (!built) return std::unexpected(built.error());
    funding = std::move(*built);
    input = &funding->output;
  }
  const auto& blinding_pubkey = receive.address().blinding_pubkey;
  if (!blinding_pubkey) base::panic("must be confidential");

  // The order output: what the wallet wants, blinded to its receive address.
  const auto asset_bf = brevisto_common::random_bytes_32();
  // The value factor and the ephemeral key are drawn as valid secret keys. An unusable asset
  // factor shows up as a failed generator below.
  const auto value_bf = random_secret();
  const auto ephemeral_sk = random_secret();
  const auto generator = zkp::generator_generate_blinded(sides.recv_asset.bytes, asset_bf);
  if (!generator) return std::unexpected(std::string("invalid blinding factor"));
  // The value is committed to on the blinded generator, so the asset has to be blinded first.
  const auto commitment = zkp::pedersen_commit(recv_amount, value_bf, *generator);
  if (!commitment) return std::unexpected(std::string("invalid blinding factor"));
  const auto nonce = elements::public_key_of(ephemeral_sk);
  if (!nonce) base::panic("must not fail");

  elements::Transaction half;
  // The version, the locktime and this input's sequence are covered by the signature even under
  // SINGLE with ANYONECANPAY. The completed transaction has to keep the same values.
  half.version = 2;
  half.locktime = 0;
  elements::TxIn in;
  in.prevout = {input->txid, input->vout};
  in.sequence = 0xffffffff;
  in.script_sig = input_redeem_script(*input).value_or(elements::Bytes{});
  half.inputs.push_back(in);
  elements::TxOut out;
  out.asset = *elements::ConfidentialAsset::from_bytes(generator->bytes());
  out.value = *elements::ConfidentialValue::from_bytes(commitment->bytes());
  out.nonce = *elements::ConfidentialNonce::from_bytes(*nonce);
  out.script_pubkey = receive.address().script_pubkey();
  half.outputs.push_back(out);

  auto& market = market_state(data);
  std::vector<elements::Bytes> witness;
  if (market.keys) {
    auto secret = input->kind == WalletScriptKind::P2shP2wsh ? amp_input_key(data, *input)
                                                             : single_sig_key(*market.keys, *state, *input);
    if (!secret) return std::unexpected(secret.error());
    elements::SegwitV0Sighasher sighasher(half);
    witness = sign_input(sighasher, 0, *input, *secret, kMarketOrdersSighashSingleAnyoneCanPay);
    // Wipes the key once the witness exists. A return added between fetching the key and this line
    // would need its own wipe.
    elements::secure_wipe(*secret);
  } else {
    // The half transaction shows just commitments for its output, so Jade is also given the asset,
    // the amount, the blinding factors and the blinding key behind them.
    JadeOfflineOutput trusted;
    trusted.secrets.asset = sides.recv_asset.bytes;
    trusted.secrets.value = recv_amount;
    trusted.secrets.asset_bf = asset_bf;
    trusted.secrets.value_bf = value_bf;
    std::copy(blinding_pubkey->begin(), blinding_pubkey->end(), trusted.blinding_key.begin());
    const brevisto_types::AssetId assets[] = {sides.pair.base, sides.pair.quote};
    auto signed_input = jade_sign_offline_input(data, half, *input, trusted, assets);
    if (!signed_input) return std::unexpected(signed_input.error());
    witness = std::move(*signed_input);
  }
  if (input->kind == WalletScriptKind::P2shP2wsh) {
    // The AMP backend co-signs the half with the same sighash; it may open
    // the order output with its nonce.
    elements::Transaction signed_half = half;
    signed_half.inputs[0].witness.script_witness = std::move(witness);
    auto cosigned = cosign_amp_tx(data, std::move(signed_half), std::span(input, 1),
                                  {output_blinding_nonce(ephemeral_sk, receive)}, kMarketOrdersSighashSingleAnyoneCanPay);
    if (!cosigned) return std::unexpected(cosigned.error());
    // Just the witness is taken from the co-signer's answer; the other fields stay as they were in
    // `half`.
    witness = std::move(cosigned->inputs[0].witness.script_witness);
  }
  {
    elements::Transaction signed_half = half;
    signed_half.inputs[0].witness.script_witness = witness;
    // Runs on the final witness, after a possible co-signature, so a signature that fails the
    // check stops the order before the request.
    const SignedInputCheck check{0, input, kMarketOrdersSighashSingleAnyoneCanPay};
    if (auto ok = check_before_sending("offline order", signed_half, std::span(&check, 1)); !ok)
      return std::unexpected(ok.error());
  }

  mkt::AddOfflineRequest offline;
  offline.asset_pair = sides.pair;
  offline.is_private = request.private_();
  if (request.has_ttl_seconds()) offline.ttl = brevisto_types::DurationMs::from_secs_nanos(request.ttl_seconds(), 0);
  if (funding) offline.funding_tx = brevisto_types::HexBytes{funding->tx.serialize()};
  offline.input_utxo = utxo_to_api_utxo(*input);
  for (auto& item : witness) offline.input_witness.push_back(std::move(item));
  offline.output_address = receive;
  offline.output_amount = recv_amount;
  // The half transaction itself is not sent. The server gets the coin, the witness, the address,
  // the amount, both factors and the ephemeral key, and has to arrive at the same input and output
  // for the signature to hold.
  offline.output_asset_bf.bytes = asset_bf;
  offline.output_value_bf.bytes = value_bf;
  offline.output_ephemeral_sk.bytes = ephemeral_sk;
  auto reply = send_market_blocking<mkt::AddOfflineResponse>(data, mkt::Request{std::move(offline)});
  if (!reply) return std::unexpected(reply.error().text());
  return reply->order;
}

}  // namespace

// Each path sends one order_submit reply with the request id, if there was one. Bad enums and a
// refused receive address return early; after that, the placing function decides the outcome.
void market_order_submit(WorkerData& data, const To::OrderSubmit& request) {
  From msg;
  auto* out = msg.mutable_order_submit();
  if (request.has_request_id()) out->set_request_id(request.request_id());
  auto pair = asset_pair_from_proto(request.asset_pair());
  auto trade_dir = trade_dir_from_proto(sent_enum_number(request, "trade_dir"));
  if (!pair || !trade_dir) {
    out->set_error(!pair ? pair.error() : trade_dir.error());
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  OrderSides sides;
  sides.pair = *pair;
  sides.trade_dir = *trade_dir;
  // The last argument says whether the wallet receives the base asset, which is the case for a
  // Buy.
  sides.accounts = order_accounts(data, *pair, *trade_dir == brevisto_api::TradeDir::Buy);
  sides.recv_asset = sides.accounts.recv_asset;
  sides.send_asset = sides.accounts.send_asset;
  // A fresh receive address for every order.
  auto receive = order_receive_address(data, sides.accounts, true);
  if (!receive) {
    // A refusal that names a domain agent has its own reply field, so the app can tell it from a
    // plain error text.
    if (receive.error().unregistered_domain_agent) {
      out->mutable_unregistered_gaid()->set_domain_agent(*receive.error().unregistered_domain_agent);
    } else {
      out->set_error(receive.error().text);
    }
    send_to_app(data.app_sender, std::move(msg));
    return;
  }
  auto placed = request.two_step() ? place_two_step(data, request, sides, receive->address)
                                   : place_online(data, request, sides, receive->address);
  if (placed) {
    *out->mutable_submit_succeed() = own_order_to_proto(*placed);
  } else {
    out->set_error(placed.error());
  }
  send_to_app(data.app_sender, std::move(msg));
  market_send_new_utxos(data);
}

// Sends the fields to change, leaving absent ones unset. With software keys the edit is signed as
// an event; without them it goes out with no signature.
void market_order_edit(WorkerData& data, const To::OrderEdit& request) {
  From msg;
  auto* out = msg.mutable_order_edit();
  if (request.has_request_id()) out->set_request_id(request.request_id());
  // Moves `msg` out, so each use has to leave the handler.
  auto fail = [&](const std::string& text) {
    out->set_success(false);
    out->set_error_msg(text);
    send_to_app(data.app_sender, std::move(msg));
  };
  auto price = normal_float("price", request.has_price(), request.price());
  if (!price) return fail(price.error());
  auto tracking = normal_float("price_tracking", request.has_price_tracking(), request.price_tracking());
  if (!tracking) return fail(tracking.error());
  brevisto_api::EditOrderEvent event;
  event.order_id = brevisto_api::OrdId{request.order_id().id()};
  if (request.has_base_amount()) event.base_amount = request.base_amount();
  event.price = brevisto_api::real_of(*price);
  event.price_tracking = brevisto_api::real_of(*tracking);
  mkt::EditOrderRequest edit;
  edit.order_id = event.order_id;
  edit.base_amount = event.base_amount;
  edit.price = *price;
  edit.price_tracking = *tracking;
  auto& market = market_state(data);
  if (market.keys) {
    edit.signature = brevisto_common::sign_client_event(market.keys->event_proofs, brevisto_api::ClientEvent{event},
                                                        market.keys->wallet_key);
  }
  auto reply = send_market_blocking<mkt::EditOrderResponse>(data, mkt::Request{std::move(edit)});
  if (!reply) return fail(reply.error().text());
  out->set_success(true);
  send_to_app(data.app_sender, std::move(msg));
}

// Needs no signature. The content of the server's reply is not used: its type alone marks success,
// and another type is an error from send_market_blocking.
void market_order_cancel(WorkerData& data, const To::OrderCancel& request) {
  auto reply = send_market_blocking<mkt::CancelOrderResponse>(
      data, mkt::Request{mkt::CancelOrderRequest{brevisto_api::OrdId{request.order_id().id()}}});
  From msg;
  auto* out = msg.mutable_order_cancel();
  out->set_success(reply.has_value());
  if (request.has_request_id()) out->set_request_id(request.request_id());
  if (!reply) out->set_error_msg(reply.error().text());
  send_to_app(data.app_sender, std::move(msg));
}

}  // namespace brevisto_client::worker
