/*
 * Plays the market part of a trading server and its dealer for tests, answering from a scripted
 * Config and building real blinded swaps. Requests enter through handle, which records them,
 * applies scripted misbehaviour, then runs one branch per request kind and returns the frames in
 * sending order. Registration needs a challenge and starts the event chain against which acks,
 * orders and edits are verified. A taker swap runs from StartQuotes through GetQuote to TakerSign;
 * a maker swap from maker_sign_notification to MakerSign. One mutex guards the state, and
 * complete_swap, dealer_coin and book_order expect it to be held.
 */
#include "testing/ws/market_peer.h"

#include <cmath>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "brevisto_common/pset.h"
#include "brevisto_common/random_id.h"
#include "brevisto_common/signed_message.h"
#include "brevisto_types/config.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "zkp/generator.h"

namespace brevisto_testing::ws {

namespace mkt = brevisto_api::mkt;

namespace {

// Draws until the bytes are a valid secp256k1 scalar, neither zero nor at or above the group
// order. The result serves as signing key, blinding factor and ephemeral key alike.
elements::SecretKey random_key() {
  elements::SecretKey k{};
  do {
    k = brevisto_common::random_bytes_32();
  } while (!elements::is_valid_secret_key(k));
  return k;
}

std::string ok(const mkt::Response& response) {
  // to_json already gives JSON text, so the envelope is joined around it as text; passing it
  // through the JSON library as a string would quote it.
  return "{\"Ok\":{\"Market\":" + brevisto_api::to_json(response) + "}}";
}

std::string err(const std::string& code, const std::string& message) {
  // Built with the library so that quotes or control characters in the message are escaped.
  return nlohmann::json{{"Err", {{"code", code}, {"message", message}}}}.dump();
}

std::string market_notification(const mkt::Notification& n) {
  // Frames returned from handle need this full envelope. The methods that hand a notification to
  // the test return text that starts at "Market", without the outer "Notification" key.
  return "{\"Notification\":{\"Market\":" + brevisto_api::to_json(n) + "}}";
}

elements::Address dealer_address(const elements::SecretKey& key, const elements::AddressParams& params) {
  elements::Address address;
  address.kind = elements::AddressKind::Segwit;
  // The payload is the 20-byte hash of the dealer's public key, a P2WPKH program, so every dealer
  // output belongs to the same key.
  const auto hash = elements::hash160(*elements::public_key_of(key));
  address.payload.assign(hash.begin(), hash.end());
  address.params = params;
  // The secret half of the blinding key is dropped at once, so the dealer's outputs cannot be
  // unblinded with it later. Nothing here spends or reads them.
  address.blinding_pubkey = *elements::public_key_of(random_key());
  return address;
}

// Serializes a witness stack as the item count, then each item behind its length. A 71-byte
// signature and a 33-byte key give 02 47 <signature> 21 <key>, 107 bytes.
elements::Bytes witness_bytes(const std::vector<elements::Bytes>& stack) {
  elements::Bytes out;
  elements::write_compact_size(out, stack.size());
  for (const auto& item : stack) {
    elements::write_compact_size(out, item.size());
    out.insert(out.end(), item.begin(), item.end());
  }
  return out;
}

}  // namespace

MarketPeer::MarketPeer(TradingServer& server, brevisto_types::Env env, elements::Hash256 policy_asset)
    : server_(server), env_(env), policy_asset_(policy_asset), dealer_key_(random_key()) {
  // The handler keeps a bare this, so the peer has to outlive any Market request the server may
  // still deliver.
  server_.handle_with("Market", [this](const std::string& id, const std::string& body) { return handle(id, body); });
}

void MarketPeer::configure(Config config) {
  std::lock_guard lock(mutex_);
  // Replaces the whole script, including what handle has changed in it: book entries added,
  // reduced or removed, and login events already delivered. Orders, uploaded coins, token and
  // chain are kept.
  config_ = std::move(config);
}

void MarketPeer::set_prevouts(PrevoutLookup lookup) {
  std::lock_guard lock(mutex_);
  // The lookup is called with the mutex held, so a slow one delays every other caller. Until it is
  // set, every client coin counts as unknown and no swap can be built.
  prevouts_ = std::move(lookup);
}

void MarketPeer::on_swap(std::function<void(const elements::Transaction&)> broadcast) {
  std::lock_guard lock(mutex_);
  // Called with the mutex held, before the sign reply is returned, so the transaction has been
  // handed over by the time the client learns of success.
  broadcast_ = std::move(broadcast);
}

std::optional<std::string> MarketPeer::token() const {
  std::lock_guard lock(mutex_);
  // Empty until the first successful registration; each later registration replaces it.
  return token_;
}
std::vector<std::string> MarketPeer::market_requests() const {
  std::lock_guard lock(mutex_);
  // In order of arrival, including requests that were left unanswered or refused. Only unreadable
  // ones are missing.
  return names_;
}
std::uint64_t MarketPeer::acks() const {
  std::lock_guard lock(mutex_);
  return acks_;
}
std::vector<std::uint64_t> MarketPeer::maker_signed_quotes() const {
  std::lock_guard lock(mutex_);
  // Quote ids noted when the signed swap arrives, so they say nothing about whether it could be
  // completed.
  return maker_signed_;
}
std::optional<brevisto_common::EventProofs> MarketPeer::chain() const {
  std::lock_guard lock(mutex_);
  return chain_;
}
std::optional<elements::Transaction> MarketPeer::swap_tx() const {
  std::lock_guard lock(mutex_);
  return swap_tx_;
}
std::map<std::pair<elements::Hash256, std::uint32_t>, elements::TxOut> MarketPeer::dealer_prevouts() const {
  std::lock_guard lock(mutex_);
  // The dealer's coins are invented and exist on no chain, so whoever verifies a swap needs these
  // outputs to resolve its inputs.
  return dealer_prevouts_;
}
std::vector<mkt::AddOrderRequest> MarketPeer::orders_added() const {
  std::lock_guard lock(mutex_);
  return added_;
}
std::vector<mkt::EditOrderRequest> MarketPeer::orders_edited() const {
  std::lock_guard lock(mutex_);
  return edited_;
}
std::vector<mkt::AddOfflineRequest> MarketPeer::offline_orders() const {
  std::lock_guard lock(mutex_);
  return offline_;
}
std::vector<mkt::ResolveGaidRequest> MarketPeer::gaid_requests() const {
  std::lock_guard lock(mutex_);
  return gaid_requests_;
}
std::optional<elements::Transaction> MarketPeer::maker_swap_tx() const {
  std::lock_guard lock(mutex_);
  return maker_swap_tx_;
}
std::optional<mkt::StartQuotesRequest> MarketPeer::last_start_quotes() const {
  std::lock_guard lock(mutex_);
  return start_quotes_;
}

// Signs the dealer's inputs in a PSET the client has already signed and extracts the final
// transaction. Needs the mutex held. The error text goes to the client as the reply's message.
std::expected<elements::Transaction, std::string> MarketPeer::complete_swap(const std::string& base64) {
  auto pset = elements::Pset::from_base64(base64);
  if (!pset) return std::unexpected(std::string("unreadable pset"));
  const auto unsigned_tx = pset->unsigned_transaction();
  if (!unsigned_tx) return std::unexpected(std::string("unreadable pset"));
  elements::SegwitV0Sighasher sighasher(*unsigned_tx);
  const auto pub = *elements::public_key_of(dealer_key_);
  for (std::size_t i = 0; i < unsigned_tx->inputs.size(); ++i) {
    const auto& prevout = unsigned_tx->inputs[i].prevout;
    const auto it = dealer_prevouts_.find({prevout.txid, prevout.index});
    // An input that is not one of the dealer's coins is the client's and keeps the witness it
    // arrived with.
    if (it == dealer_prevouts_.end()) continue;
    // For a P2WPKH input the signature hash uses the P2PKH script of the same key hash as script
    // code, not the output's own script. It also commits to the spent value, here the blinded
    // commitment.
    const auto code = elements::p2pkh_script(elements::hash160(pub));
    auto hash = sighasher.sighash(i, code, it->second.value, elements::kSighashAll);
    auto sig = elements::sign_ecdsa(dealer_key_, *hash);
    // The hash type byte belongs to the witness item but not to the signed data, so it is appended
    // after signing.
    sig->push_back(elements::kSighashAll);
    pset->input(i).set(elements::pset_key(elements::pset_type::kInFinalScriptWitness),
                       witness_bytes({*sig, elements::Bytes(pub.begin(), pub.end())}));
  }
  auto tx = pset->extract();
  if (!tx) return std::unexpected(std::string("incomplete pset"));
  return *tx;
}

// Invents a confidential coin owned by the dealer key, with a random txid and output index 0, and
// returns it with its secrets for construct_pset. Needs the mutex held, since it also records the
// coin.
brevisto_common::pset::PsetInput MarketPeer::dealer_coin(const elements::Hash256& asset, std::uint64_t value) {
  brevisto_common::pset::PsetInput dealer;
  dealer.outpoint = {brevisto_common::random_bytes_32(), 0};
  dealer.secrets = {asset, random_key(), random_key(), value};
  // The generator has to come first: the value commitment is made over the blinded asset
  // generator, and both must match the secrets handed on for balancing.
  const auto gen = zkp::generator_generate_blinded(dealer.secrets.asset_id, dealer.secrets.asset_bf);
  const auto commit = zkp::pedersen_commit(value, dealer.secrets.value_bf, *gen);
  dealer.txout.asset = *elements::ConfidentialAsset::from_bytes(gen->bytes());
  dealer.txout.value = *elements::ConfidentialValue::from_bytes(commit->bytes());
  dealer.txout.script_pubkey = elements::p2wpkh_script(elements::hash160(*elements::public_key_of(dealer_key_)));
  // complete_swap recognises the dealer's inputs by this entry; without it the input would stay
  // unsigned.
  dealer_prevouts_[{dealer.outpoint.txid, dealer.outpoint.index}] = dealer.txout;
  return dealer;
}

// Builds a swap that fills an order the client placed, paid from its uploaded coins, and returns
// the notification text for the test to send. Gives nothing if the order is unknown, neither asset
// is the policy asset, a coin cannot be looked up, the coins fall short or the PSET cannot be
// built.
std::optional<std::string> MarketPeer::maker_sign_notification(std::uint64_t quote_id, std::uint64_t order_id,
                                                               std::uint64_t base_amount, std::uint64_t quote_amount,
                                                               MakerTamper tamper,
                                                               std::optional<elements::OutPoint> unoffered) {
  std::lock_guard lock(mutex_);
  // order_requests_ keeps the order as first placed; edits and cancellations change orders_ only,
  // so the terms and addresses used here are the original ones.
  const auto placed = order_requests_.find(order_id);
  if (placed == order_requests_.end()) return std::nullopt;
  const auto& order = placed->second;
  // Send and receive are seen from the client: filling a sell of 100 base for 5 quote sends 100 of
  // the base asset and receives 5 of the quote asset.
  const bool sells = order.trade_dir == brevisto_api::TradeDir::Sell;
  const auto send_asset = sells ? order.asset_pair.base : order.asset_pair.quote;
  const auto recv_asset = sells ? order.asset_pair.quote : order.asset_pair.base;
  const std::uint64_t send = sells ? base_amount : quote_amount;
  const std::uint64_t recv = sells ? quote_amount : base_amount;
  // The network fee is cut from a dealer output in the policy asset, so one side of the swap has
  // to be that asset.
  if (send_asset.bytes != policy_asset_ && recv_asset.bytes != policy_asset_) return std::nullopt;

  brevisto_common::pset::ConstructPsetArgs args;
  args.policy_asset = policy_asset_;
  args.network_fee = config_.network_fee;
  std::uint64_t total = 0;
  auto& spent_before = maker_coins_[order_id];
  // Collected apart and merged into spent_before only after the PSET is built, so a failed attempt
  // does not use up coins.
  std::vector<std::pair<elements::Hash256, std::uint32_t>> spent_now;
  for (const auto& u : uploaded_) {
    if (!(u.asset == send_asset)) continue;
    // Coins are taken in upload order until they cover the amount. SpendAll goes on through every
    // coin of the asset.
    if (tamper != MakerTamper::SpendAll && total >= send) break;
    // In this mode a coin used by an earlier swap of the same order is passed over, so the swaps
    // can all confirm side by side.
    if (config_.disjoint_maker_swaps && spent_before.contains({u.txid.bytes, u.vout})) continue;
    spent_now.emplace_back(u.txid.bytes, u.vout);
    elements::OutPoint outpoint{u.txid.bytes, u.vout};
    auto txout = prevouts_ ? prevouts_(outpoint) : std::nullopt;
    if (!txout) return std::nullopt;
    args.inputs.push_back({outpoint, *txout, {u.asset.bytes, u.asset_bf.bytes, u.value_bf.bytes, u.value}});
    total += u.value;
  }
  if (total < send) return std::nullopt;
  // The coin exceeds the payment by 1,000,000 units, which leaves the dealer change and room for
  // the network fee. A payment of 5,000 uses a coin of 1,005,000.
  const std::uint64_t dealer_value = recv + 1'000'000;
  const auto dealer = dealer_coin(recv_asset.bytes, dealer_value);
  const auto params = order.receive_address.address().params;

  brevisto_common::pset::PairedItem receive_leg;
  receive_leg.output = {order.receive_address.address(), tamper == MakerTamper::PayLess ? recv - 1 : recv,
                        recv_asset.bytes};
  // The address still pays the client's script, but its output is blinded to a key the client does
  // not have.
  if (tamper == MakerTamper::WrongKey) receive_leg.output.address.blinding_pubkey = *elements::public_key_of(random_key());
  receive_leg.input = dealer;
  receive_leg.blinding = {random_key(), random_key(), random_key()};
  args.paired.push_back(receive_leg);
  // Spending everything, the dealer keeps all the client put in.
  const std::uint64_t taken = tamper == MakerTamper::SpendAll ? total : send;
  // With coins of 700 and 500 sent, 200 returns as change. Under SpendAll taken equals total, so
  // no change output is made.
  if (total > taken) args.outputs.push_back({order.change_address.address(), total - taken, send_asset.bytes});
  // The fee is charged once, to whichever dealer output is in the policy asset: the one taking the
  // client's payment if that is the asset sent, otherwise the dealer's change.
  const std::uint64_t send_fee = send_asset.bytes == policy_asset_ ? config_.network_fee : 0;
  const std::uint64_t recv_fee = send_fee == 0 ? config_.network_fee : 0;
  args.outputs.push_back({dealer_address(dealer_key_, params), taken - send_fee, send_asset.bytes});
  args.outputs.push_back({dealer_address(dealer_key_, params), dealer_value - recv - recv_fee, recv_asset.bytes});
  auto built = brevisto_common::pset::construct_pset(args);
  if (!built) return std::nullopt;
  // Added after construction, so the finished PSET asks for a coin that played no part in its
  // amounts.
  if (tamper == MakerTamper::UnofferedInput && unoffered) built->pset.add_input(*unoffered);
  spent_before.insert(spent_now.begin(), spent_now.end());

  const double price = static_cast<double>(quote_amount) / static_cast<double>(base_amount);
  mkt::MakerSignNotif notif;
  notif.quote_id = brevisto_api::QuoteId{quote_id};
  // An order without a fixed price reports the price implied by the two amounts, quote divided by
  // base.
  notif.orders = {mkt::MakerSwapInfo{brevisto_api::OrdId{order_id},
                                     order.price.value_or(*brevisto_api::NormalFloat::make(price)), base_amount,
                                     quote_amount}};
  notif.pset = built->pset.to_base64();
  return "{\"Market\":" + brevisto_api::to_json(mkt::Notification{notif}) + "}";
}

// Records a fill as a server event and returns its notification text for the test to send. It
// checks neither the txid nor the order id; an unknown order only skips the amount update.
std::string MarketPeer::new_swap_notification(std::uint64_t order_id, std::uint64_t base_amount,
                                              std::uint64_t quote_amount, const elements::Hash256& txid) {
  std::lock_guard lock(mutex_);
  brevisto_api::NewSwapEvent swap;
  swap.order_id = brevisto_api::OrdId{order_id};
  swap.hist_id = brevisto_api::HistId{order_id};
  swap.base_amount = base_amount;
  swap.quote_amount = quote_amount;
  swap.price = static_cast<double>(quote_amount) / static_cast<double>(base_amount);
  swap.txid = brevisto_api::Txid{txid};
  brevisto_api::EventWithSignature record{brevisto_api::ServerEventRecord{brevisto_api::ServerEvent{swap}}};
  // Chained here, so the client must receive this notification before it signs its next event;
  // otherwise its signature covers an older chain and is refused.
  if (chain_) (void)brevisto_common::event_proofs_add_event(*chain_, record);
  if (auto it = orders_.find(order_id); it != orders_.end()) {
    // Stops at zero because the amounts are unsigned: 100 active less a fill of 150 gives 0
    // instead of wrapping around. A filled order stays listed until it is cancelled.
    it->second.active_amount = it->second.active_amount > base_amount ? it->second.active_amount - base_amount : 0;
  }
  return "{\"Market\":" + brevisto_api::to_json(mkt::Notification{mkt::NewEventNotif{record}}) + "}";
}

std::optional<mkt::PublicOrder> MarketPeer::book_order(std::uint64_t order_id) const {
  // Returns a copy, so callers can erase or append book entries and still use what they found.
  // Needs the mutex held.
  const auto it = std::find_if(config_.book.begin(), config_.book.end(),
                               [&](const mkt::PublicOrder& o) { return o.order_id.value == order_id; });
  if (it == config_.book.end()) return std::nullopt;
  return *it;
}

std::vector<std::string> MarketPeer::handle(const std::string& id, const std::string& body) {
  mkt::Request request;
  brevisto_api::ReadError error;
  if (!brevisto_api::from_json(body, request, error)) {
    return {TradingServer::response_frame(id, err("InvalidParams", "unreadable market request"))};
  }
  // kNames runs parallel to the request variant, so the active index gives the name under which
  // Config scripts behaviour.
  const std::string name(mkt::Request::kNames[request.value.index()]);
  std::lock_guard lock(mutex_);
  // Noted ahead of the scripted cases below, so a test can see that an unanswered request did
  // arrive.
  names_.push_back(name);
  if (const auto* signed_swap = std::get_if<mkt::MakerSignRequest>(&request.value))
    maker_signed_.push_back(signed_swap->quote_id.value);
  // The scripted cases are tried in this order: no answer, wrong kind, error. Each returns before
  // the request's own branch, so none of its state changes happen.
  if (config_.unanswered.contains(name)) return {};
  if (config_.wrong_kind.contains(name)) {
    // A well-formed reply of another kind: history for list_markets, an empty market list for any
    // other request.
    const mkt::Response other = name == "list_markets" ? mkt::Response{config_.history} : mkt::Response{mkt::ListMarketsResponse{}};
    return {TradingServer::response_frame(id, ok(other))};
  }
  if (auto e = config_.errors.find(name); e != config_.errors.end()) {
    return {TradingServer::response_frame(id, err("ServerError", e->second))};
  }
  auto reply = [&](mkt::Response response) { return TradingServer::response_frame(id, ok(response)); };
  auto fail = [&](const std::string& code, const std::string& message) {
    return std::vector<std::string>{TradingServer::response_frame(id, err(code, message))};
  };
  // An accepted client event goes into the server's chain and back to the
  // client, ahead of the reply: the client signs its next event after it.
  auto chain_client_event = [&](brevisto_api::ClientEvent event, const std::string& signature)
      -> std::optional<std::string> {
    // There is no chain before registration, so a signed request then is refused as if its
    // signature were bad.
    if (!chain_) return std::nullopt;
    // The signature is checked against the chain as it stands before the event is added, so a
    // replayed signature no longer fits once the chain has moved on.
    if (!brevisto_common::event_proofs_verify(*chain_, event, signature)) return std::nullopt;
    brevisto_api::EventWithSignature signed_event{brevisto_api::SignedClientEvent{event, signature}};
    (void)brevisto_common::event_proofs_add_event(*chain_, signed_event);
    return market_notification(mkt::Notification{mkt::NewEventNotif{signed_event}});
  };
  // Server events carry no client signature and need no check. Without a chain the event is still
  // announced, just not recorded.
  auto chain_server_event = [&](brevisto_api::ServerEvent event) {
    brevisto_api::EventWithSignature record{brevisto_api::ServerEventRecord{event}};
    if (chain_) (void)brevisto_common::event_proofs_add_event(*chain_, record);
    return market_notification(mkt::Notification{mkt::NewEventNotif{record}});
  };

  // std::visit instantiates this once per request kind and if constexpr keeps just the matching
  // branch, so each branch can use its own request's fields. Kinds without a branch reach the
  // final else. Frames are listed in the order they are to be sent.
  auto answer = [&](auto& r) -> std::vector<std::string> {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, mkt::ChallengeRequest>) {
          challenge_ = brevisto_common::random_hex_id(32);
          return {reply({mkt::ChallengeResponse{challenge_}})};
        } else if constexpr (std::is_same_v<R, mkt::RegisterRequest>) {
          if (!r.wallet_key || challenge_.empty()) return fail("InvalidParams", "no challenge");
          // The client has to sign this exact text; a different space or prefix changes the hash
          // and the registration fails.
          const auto message = std::string(brevisto_types::config::kMarketLoginDomain) + " login, nonce: " + challenge_;
          const auto der = elements::hex_decode(r.wallet_key->signature);
          if (!der || !elements::verify_ecdsa(r.wallet_key->public_key.bytes, brevisto_common::signed_message_hash(message),
                                              *der)) {
            return fail("InvalidParams", "invalid signature");
          }
          // Used up only on success, so a refused signature can be retried with the same
          // challenge.
          challenge_.clear();
          wallet_key_ = r.wallet_key->public_key.bytes;
          token_ = "market-token-" + brevisto_common::random_hex_id(8);
          // Registering again starts an empty chain under the new key and replaces the token.
          // Orders and uploaded coins remain.
          chain_ = brevisto_common::event_proofs_new(env_, *wallet_key_);
          return {reply({mkt::RegisterResponse{*token_}})};
        } else if constexpr (std::is_same_v<R, mkt::LoginRequest>) {
          // Before registration there is no token, so every login is refused.
          if (!token_ || r.token != *token_) return fail("UnknownToken", "unknown token");
          mkt::LoginResponse login;
          for (const auto& [oid, order] : orders_) login.orders.push_back(order);
          login.min_order_amounts = config_.min_order_amounts;
          for (auto& event : config_.login_events) {
            // Chained in the order they are listed, which the client has to follow when it applies
            // new_events to its own copy.
            if (chain_) (void)brevisto_common::event_proofs_add_event(*chain_, event);
            login.new_events.push_back(std::move(event));
          }
          // Delivered once: a second login would otherwise add the same events to the chain again.
          config_.login_events.clear();
          return {reply({login})};
        } else if constexpr (std::is_same_v<R, mkt::AddUtxosRequest>) {
          // Each coin taken is announced as held, ahead of the reply.
          mkt::AddUtxosResponse added;
          std::vector<std::string> frames;
          for (const auto& u : r.utxos) {
            added.utxos.push_back({u.txid, u.vout});
            frames.push_back(market_notification(mkt::Notification{mkt::UtxoAddedNotif{{u.txid, u.vout}}}));
          }
          // maker_sign_notification later picks from this list in upload order.
          uploaded_.insert(uploaded_.end(), r.utxos.begin(), r.utxos.end());
          frames.push_back(reply({added}));
          return frames;
        } else if constexpr (std::is_same_v<R, mkt::AckRequest>) {
          // The event is rebuilt from the nonce, so a signature over any other nonce fails.
          auto pushed = chain_client_event(brevisto_api::ClientEvent{brevisto_api::AckEvent{r.nonce}}, r.signature);
          if (!pushed) return fail("InvalidParams", "invalid ack signature");
          ++acks_;
          // The chained event goes before the reply, so the client's copy has moved on by the time
          // it sees the ack succeed.
          return {*pushed, reply({mkt::AckResponse{}})};
        } else if constexpr (std::is_same_v<R, mkt::ListMarketsRequest>) {
          return {reply({config_.markets})};
        } else if constexpr (std::is_same_v<R, mkt::SubscribeRequest>) {
          // Sends the whole configured book, whichever market was asked for.
          return {reply({mkt::SubscribeResponse{config_.book, brevisto_types::TimestampMs{1}}})};
        } else if constexpr (std::is_same_v<R, mkt::UnsubscribeRequest>) {
          return {reply({mkt::UnsubscribeResponse{}})};
        } else if constexpr (std::is_same_v<R, mkt::ChartSubRequest>) {
          mkt::ChartSubResponse chart{config_.chart};
          // The update after the reply repeats the last chart point, or a default point if the
          // chart is empty.
          mkt::ChartUpdateNotif update{r.asset_pair, config_.chart.empty() ? brevisto_api::ChartPoint{}
                                                                           : config_.chart.back()};
          return {reply({chart}), market_notification(mkt::Notification{update})};
        } else if constexpr (std::is_same_v<R, mkt::ChartUnsubRequest>) {
          return {reply({mkt::ChartUnsubResponse{}})};
        } else if constexpr (std::is_same_v<R, mkt::LoadHistoryRequest>) {
          return {reply({config_.history})};
        } else if constexpr (std::is_same_v<R, mkt::AddOrderRequest>) {
          if (!r.signature) return fail("InvalidParams", "unsigned order");
          using brevisto_api::real_of;
          // Rebuilt field by field from the request and has to equal the event the client signed.
          // Any difference in a value or conversion here turns good signatures into refusals.
          brevisto_api::AddOrderEvent event{r.asset_pair,         r.base_amount,          real_of(r.price),
                                            real_of(r.price_tracking), real_of(r.min_price), real_of(r.max_price),
                                            r.trade_dir,          r.ttl,                  r.receive_address,
                                            r.change_address,     r.is_private,           r.client_order_id};
          auto pushed = chain_client_event(brevisto_api::ClientEvent{event}, *r.signature);
          if (!pushed) return fail("InvalidParams", "invalid order signature");
          added_.push_back(r);
          mkt::OwnOrder order;
          // Online and offline orders draw from one counter, so an id names one order across both.
          order.order_id = brevisto_api::OrdId{next_order_id_++};
          order.created_at = brevisto_types::TimestampMs{1000};
          order.asset_pair = r.asset_pair;
          // An order that tracks a price instead of fixing one is shown with a price of zero.
          order.price = r.price.value_or(brevisto_api::zero_float());
          order.price_tracking = r.price_tracking;
          order.orig_amount = r.base_amount;
          order.active_amount = r.base_amount;
          order.trade_dir = r.trade_dir;
          order.ttl = r.ttl;
          order.online = true;
          order.receive_address = r.receive_address;
          order.change_address = r.change_address;
          orders_[order.order_id.value] = order;
          // Kept beside the order because maker_sign_notification needs the terms as requested.
          order_requests_[order.order_id.value] = r;
          // Chained after the client's own event and sent after it too; the client must apply both
          // in that order to hold the same chain.
          auto created = chain_server_event(
              brevisto_api::ServerEvent{brevisto_api::OrderCreatedEvent{order.order_id, order.created_at}});
          std::vector<std::string> frames{*pushed, created,
                                          market_notification(mkt::Notification{mkt::OwnOrderCreatedNotif{order}}),
                                          reply({mkt::AddOrderResponse{order}})};
          // Only a public order with a fixed price enters the book; private and price-tracking
          // orders stay with their owner.
          if (config_.list_own_orders && !r.is_private && r.price) {
            mkt::PublicOrder listed{order.order_id, order.asset_pair, order.trade_dir, order.active_amount,
                                    order.price, true};
            config_.book.push_back(listed);
            frames.push_back(market_notification(mkt::Notification{mkt::PublicOrderCreatedNotif{listed}}));
          }
          return frames;
        } else if constexpr (std::is_same_v<R, mkt::EditOrderRequest>) {
          const auto it = orders_.find(r.order_id.value);
          if (it == orders_.end()) return fail("ServerError", "unknown order");
          std::vector<std::string> frames;
          // Offline orders need no registration, so an order can exist while there is no chain.
          // Its edit is then taken without a signature.
          if (chain_) {
            if (!r.signature) return fail("InvalidParams", "unsigned edit");
            using brevisto_api::real_of;
            brevisto_api::EditOrderEvent event{r.order_id,          r.base_amount,          real_of(r.price),
                                               real_of(r.price_tracking), real_of(r.min_price), real_of(r.max_price),
                                               r.receive_address,   r.change_address};
            auto pushed = chain_client_event(brevisto_api::ClientEvent{event}, *r.signature);
            if (!pushed) return fail("InvalidParams", "invalid edit signature");
            frames.push_back(*pushed);
          }
          edited_.push_back(r);
          // A new amount resets both figures, so an order of 100 with 40 left that is edited to 80
          // shows 80 of 80. An absent amount or price leaves the old one.
          if (r.base_amount) it->second.orig_amount = it->second.active_amount = *r.base_amount;
          if (r.price) it->second.price = *r.price;
          frames.push_back(reply({mkt::EditOrderResponse{it->second}}));
          // The edited order is announced again under its id.
          frames.push_back(market_notification(mkt::Notification{mkt::OwnOrderCreatedNotif{it->second}}));
          // listed is a copy taken before the erase, so it can be changed and appended again. The
          // entry moves to the end of the book.
          if (auto listed = book_order(r.order_id.value)) {
            // The book's copy leaves and comes back with the new terms.
            std::erase_if(config_.book, [&](const auto& o) { return o.order_id == r.order_id; });
            frames.push_back(market_notification(
                mkt::Notification{mkt::PublicOrderRemovedNotif{listed->asset_pair, r.order_id}}));
            listed->amount = it->second.active_amount;
            listed->price = it->second.price;
            config_.book.push_back(*listed);
            frames.push_back(market_notification(mkt::Notification{mkt::PublicOrderCreatedNotif{*listed}}));
          }
          return frames;
        } else if constexpr (std::is_same_v<R, mkt::CancelOrderRequest>) {
          // erase returns the number of entries removed, so zero means the id was unknown or
          // already cancelled.
          if (!orders_.erase(r.order_id.value)) return fail("ServerError", "unknown order");
          std::vector<std::string> frames{market_notification(mkt::Notification{mkt::OwnOrderRemovedNotif{r.order_id}}),
                                          reply({mkt::CancelOrderResponse{}})};
          if (auto listed = book_order(r.order_id.value)) {
            std::erase_if(config_.book, [&](const auto& o) { return o.order_id == r.order_id; });
            frames.push_back(market_notification(
                mkt::Notification{mkt::PublicOrderRemovedNotif{listed->asset_pair, r.order_id}}));
          }
          return frames;
        } else if constexpr (std::is_same_v<R, mkt::AddOfflineRequest>) {
          // Unlike an online order, this one brings no signed event and leaves the chain as it
          // was.
          offline_.push_back(r);
          mkt::OwnOrder order;
          order.order_id = brevisto_api::OrdId{next_order_id_++};
          order.asset_pair = r.asset_pair;
          order.orig_amount = r.output_amount;
          order.active_amount = r.output_amount;
          order.online = false;
          order.receive_address = r.output_address;
          // The half sells the spent output's asset at the price its output asks.
          order.trade_dir = r.input_utxo.asset == r.asset_pair.base ? brevisto_api::TradeDir::Sell
                                                                     : brevisto_api::TradeDir::Buy;
          if (r.input_utxo.value != 0) {
            // Prices are quote per base. Selling 200 base for 50 quote gives a ratio of 0.25;
            // buying 200 base with 50 quote gives 4, whose inverse is again 0.25. With a zero
            // input value, or a ratio NormalFloat refuses, the default price stays.
            const double ratio = static_cast<double>(r.output_amount) / static_cast<double>(r.input_utxo.value);
            if (auto price = brevisto_api::NormalFloat::make(order.trade_dir == brevisto_api::TradeDir::Sell ? ratio
                                                                                                     : 1.0 / ratio)) {
              order.price = *price;
            }
          }
          // The order's amount counts the base asset.
          if (order.trade_dir == brevisto_api::TradeDir::Sell) order.orig_amount = order.active_amount = r.input_utxo.value;
          order.ttl = r.ttl;
          order.created_at = brevisto_types::TimestampMs{1000};
          // Announced and cancelled like every own order.
          orders_[order.order_id.value] = order;
          return {market_notification(mkt::Notification{mkt::OwnOrderCreatedNotif{order}}),
                  reply({mkt::AddOfflineResponse{order}})};
        } else if constexpr (std::is_same_v<R, mkt::GetOrderRequest>) {
          // A scripted order answers for any id and hides the book.
          if (config_.order) return {reply({*config_.order})};
          const auto listed = book_order(r.order_id.value);
          if (!listed) return fail("ServerError", "unknown order");
          return {reply({mkt::GetOrderResponse{listed->asset_pair, listed->trade_dir, listed->amount, listed->price,
                                               config_.fee_asset, listed->online}})};
        } else if constexpr (std::is_same_v<R, mkt::StartQuotesRequest>) {
          // GetQuote, TakerSign and requote all work from this stored request, so a new
          // StartQuotes replaces the ask they refer to.
          start_quotes_ = r;
          // requote uses the same subscription id, so its quotes reach the client as part of this
          // stream.
          const brevisto_api::QuoteSubId sub{7};
          std::vector<std::string> frames{reply({mkt::StartQuotesResponse{sub, config_.fee_asset}})};
          // Starts again from the scripted quote, dropping whatever an earlier stream or requote
          // left. If none is scripted, only the reply is sent.
          streamed_quote_ = config_.quote;
          // Against a book order: at that order's price, for at most its amount.
          const auto taken = r.order_id && !config_.order ? book_order(r.order_id->value) : std::nullopt;
          if (config_.quote && config_.quote_price) {
            // The asked amount on its side, the other side at the price.
            // An ask for no amount (the index price) is quoted for 0.001 of the base.
            const double price = taken ? taken->price.value() : *config_.quote_price;
            const bool base_given = r.asset_type == brevisto_api::AssetType::Base;
            std::uint64_t asked =
                r.amount != 0 ? r.amount : base_given ? 100'000 : static_cast<std::uint64_t>(std::llround(100'000 * price));
            if (taken && base_given) asked = std::min(asked, taken->amount);
            // At a price of 2, an ask for 300 base is quoted as 300 base and 600 quote, and an ask
            // for 300 quote as 150 base and 300 quote.
            const auto other = static_cast<std::uint64_t>(
                std::llround(base_given ? static_cast<double>(asked) * price : static_cast<double>(asked) / price));
            streamed_quote_->base_amount = base_given ? asked : other;
            streamed_quote_->quote_amount = base_given ? other : asked;
          }
          if (streamed_quote_ && config_.quote_price && r.utxos.empty()) {
            // An ask that offers no coins is the index price (the client asks
            // it for the smallest order): as the trading server does, the
            // dealer answers that it cannot be delivered, at its plain price.
            const double price = taken ? taken->price.value() : *config_.quote_price;
            const std::uint64_t asked = r.amount != 0 ? r.amount : 100'000'000;
            const bool base_given = r.asset_type == brevisto_api::AssetType::Base;
            const auto other = static_cast<std::uint64_t>(
                std::llround(base_given ? static_cast<double>(asked) * price : static_cast<double>(asked) / price));
            // The amount sits on the side that was asked for and the price gives the other, as in
            // the quote above.
            brevisto_api::QuoteLowBalance index{base_given ? asked : other, base_given ? other : asked, 0, 0, 0};
            mkt::QuoteNotif quote{sub, r.asset_pair, r.asset_type, r.amount, r.trade_dir, brevisto_api::QuoteStatus{index}};
            frames.push_back(market_notification(mkt::Notification{quote}));
            // With no streamed quote left, a GetQuote after an index price is refused as unknown.
            streamed_quote_.reset();
          } else if (streamed_quote_) {
            mkt::QuoteNotif quote{sub, r.asset_pair, r.asset_type, r.amount, r.trade_dir,
                                  brevisto_api::QuoteStatus{*streamed_quote_}};
            frames.push_back(market_notification(mkt::Notification{quote}));
          }
          return frames;
        } else if constexpr (std::is_same_v<R, mkt::ResolveGaidRequest>) {
          gaid_requests_.push_back(r);
          const auto it = config_.gaid_addresses.find(r.gaid);
          // The request is recorded above even when the id has no address, so a test can see what
          // was asked.
          if (it == config_.gaid_addresses.end()) return fail("UnregisteredGaid", "GAID is not registered");
          return {reply({mkt::ResolveGaidResponse{it->second}})};
        } else if constexpr (std::is_same_v<R, mkt::StopQuotesRequest>) {
          // The stored ask and quote stay in place, so the last quote can still be taken after the
          // stream has stopped.
          return {reply({mkt::StopQuotesResponse{}})};
        } else if constexpr (std::is_same_v<R, mkt::GetQuoteRequest>) {
          // Only the latest quote can be taken: after a requote with another id, the earlier one
          // is unknown.
          if (!start_quotes_ || !streamed_quote_ || !(streamed_quote_->quote_id == r.quote_id)) {
            return fail("ServerError", "unknown quote");
          }
          const auto& sq = *start_quotes_;
          const auto& q = *streamed_quote_;
          // The dealer takes what the client sends and pays what it
          // receives; the fee goes on the fee asset's side, and the network
          // fee comes out of the dealer's policy-asset output.
          const bool receives_base =
              (sq.trade_dir == brevisto_api::TradeDir::Buy) != (sq.asset_type == brevisto_api::AssetType::Quote);
          // The direction refers to the asset named in asset_type. Buying base and selling quote
          // both receive base; selling base and buying quote both receive quote.
          const auto send_asset = receives_base ? sq.asset_pair.quote : sq.asset_pair.base;
          const auto recv_asset = receives_base ? sq.asset_pair.base : sq.asset_pair.quote;
          if (send_asset.bytes != policy_asset_ && recv_asset.bytes != policy_asset_) {
            return fail("ServerError", "this dealer trades against the policy asset only");
          }
          const std::uint64_t fee = q.server_fee + q.fixed_fee;
          const bool fee_on_base = config_.fee_asset == brevisto_api::AssetType::Base;
          std::uint64_t send = receives_base ? q.quote_amount : q.base_amount;
          std::uint64_t recv = receives_base ? q.base_amount : q.quote_amount;
          // Take 1,000 base against 2,000 quote with a fee of 10 and a client receiving base. A
          // fee on quote makes it send 2,010; a fee on base makes it receive 990.
          if ((receives_base ? !fee_on_base : fee_on_base)) {
            send += fee;
          } else {
            recv -= fee;
          }
          // Taken off before the dealer's coin and change are worked out, so the transaction still
          // balances and only the client's amount is one unit short.
          if (config_.pay_less) recv -= 1;
          brevisto_common::pset::ConstructPsetArgs args;
          args.policy_asset = policy_asset_;
          args.network_fee = config_.network_fee;
          std::vector<brevisto_common::pset::PsetInput> client_inputs;
          std::uint64_t total = 0;
          for (const auto& u : sq.utxos) {
            // Coins of other assets are ignored, and the search ends once the sum covers the
            // payment, so later coins stay unspent.
            if (!(u.asset == send_asset)) continue;
            elements::OutPoint outpoint{u.txid.bytes, u.vout};
            auto txout = prevouts_ ? prevouts_(outpoint) : std::nullopt;
            if (!txout) return fail("ServerError", "unknown utxo");
            client_inputs.push_back({outpoint, *txout, {u.asset.bytes, u.asset_bf.bytes, u.value_bf.bytes, u.value}});
            total += u.value;
            if (total >= send) break;
          }
          if (total < send) return fail("ServerError", "not enough utxos");
          // The dealer's coin of the asset the client receives.
          const std::uint64_t dealer_value = recv + 1'000'000;
          const auto dealer = dealer_coin(recv_asset.bytes, dealer_value);

          // These two keys are fixed here because the reply discloses them, which lets the client
          // check the blinding of its own outputs.
          const auto receive_sk = random_key();
          const auto change_sk = random_key();
          const auto params = sq.receive_address.address().params;
          brevisto_common::pset::PairedItem receive_leg;
          receive_leg.output = {sq.receive_address.address(), recv, recv_asset.bytes};
          receive_leg.input = dealer;
          // With wrong_ephemeral_key the output is blinded with one key while the reply still
          // names receive_sk, so the client's check should not match.
          receive_leg.blinding = {random_key(), random_key(), config_.wrong_ephemeral_key ? random_key() : receive_sk};
          args.paired.push_back(receive_leg);
          const std::uint64_t change = total - send;
          std::size_t rest = 0;
          // The change output is paired with the first client coin, which rest = 1 then keeps out
          // of the plain inputs, or it would be spent twice. Coins of 300 and 400 with 600 sent
          // give 100 change paired with the 300 coin, leaving the 400 coin as a plain input.
          if (change > 0) {
            brevisto_common::pset::PairedItem change_leg;
            change_leg.output = {sq.change_address.address(), change, send_asset.bytes};
            change_leg.input = client_inputs[0];
            change_leg.blinding = {random_key(), random_key(), change_sk};
            args.paired.push_back(change_leg);
            rest = 1;
          }
          for (std::size_t i = rest; i < client_inputs.size(); ++i) args.inputs.push_back(client_inputs[i]);
          // As in the maker swap, the dealer output in the policy asset bears the network fee, so
          // the client's amounts stay as quoted.
          const std::uint64_t send_fee = send_asset.bytes == policy_asset_ ? config_.network_fee : 0;
          const std::uint64_t change_fee = send_fee == 0 ? config_.network_fee : 0;
          args.outputs.push_back({dealer_address(dealer_key_, params), send - send_fee, send_asset.bytes});
          args.outputs.push_back({dealer_address(dealer_key_, params), dealer_value - recv - change_fee, recv_asset.bytes});
          auto built = brevisto_common::pset::construct_pset(args);
          if (!built) return fail("ServerError", built.error().text());
          // This and the key stripping below alter the finished PSET, after its amounts and
          // blinding are settled.
          if (config_.extra_input) built->pset.add_input(*config_.extra_input);
          if (config_.strip_blinding_keys) {
            for (std::size_t o = 0; o < built->pset.output_count(); ++o)
              built->pset.output(o).erase(elements::pset_elements_key(elements::pset_type::kElOutBlindingPubkey));
          }
          quote_pset_ = built->pset.to_base64();
          mkt::GetQuoteResponse got;
          got.pset = quote_pset_;
          got.ttl = brevisto_types::DurationMs{30000};
          got.receive_ephemeral_sk.bytes = receive_sk;
          // Without change there is no such output, and the key is left out.
          if (change > 0) got.change_ephemeral_sk = brevisto_api::SecretKey{change_sk};
          return {reply({got})};
        } else if constexpr (std::is_same_v<R, mkt::TakerSignRequest>) {
          // The PSET comes back with the client's signatures; any input still unsigned makes this
          // fail, and neither swap_tx_ nor the book changes.
          auto tx = complete_swap(r.pset);
          if (!tx) return fail("InvalidParams", tx.error());
          swap_tx_ = *tx;
          if (broadcast_) broadcast_(*tx);
          std::vector<std::string> frames{reply({mkt::TakerSignResponse{brevisto_api::Txid{tx->txid()}}})};
          // A swap against a book order takes its base amount from it: the
          // order leaves the book once taken whole, else comes back with the rest.
          const auto taken_from = start_quotes_ && start_quotes_->order_id && !config_.order && streamed_quote_
                                      ? book_order(start_quotes_->order_id->value)
                                      : std::nullopt;
          if (taken_from) {
            // The entry is sure to be found: book_order saw it just above under the same lock.
            auto listed = std::find_if(config_.book.begin(), config_.book.end(),
                                       [&](const auto& o) { return o.order_id == taken_from->order_id; });
            frames.push_back(market_notification(
                mkt::Notification{mkt::PublicOrderRemovedNotif{taken_from->asset_pair, taken_from->order_id}}));
            // An entry of 500 with 200 taken is removed and announced again with 300. When all 500
            // are taken, only the removal is sent.
            if (listed->amount > streamed_quote_->base_amount) {
              listed->amount -= streamed_quote_->base_amount;
              frames.push_back(market_notification(mkt::Notification{mkt::PublicOrderCreatedNotif{*listed}}));
            } else {
              config_.book.erase(listed);
            }
          }
          return frames;
        } else if constexpr (std::is_same_v<R, mkt::MakerSignRequest>) {
          auto tx = complete_swap(r.pset);
          if (!tx) return fail("InvalidParams", tx.error());
          // Order amounts and the chain are not touched here; the fill reaches them through
          // new_swap_notification.
          maker_swap_tx_ = *tx;
          if (broadcast_) broadcast_(*tx);
          return {reply({mkt::MakerSignResponse{}})};
        } else {
          return fail("MethodNotFound", "not served");
        }
      };
  auto frames = std::visit(answer, request.value);
  if (config_.twice.contains(name)) {
    // Runs the whole branch again instead of copying the frames, so its effects happen twice: a
    // doubled challenge request sends two different values, and only the second stays valid.
    auto again = std::visit(answer, request.value);
    frames.insert(frames.end(), again.begin(), again.end());
  }
  if (config_.held.contains(name)) {
    // Only the frames wait. The request has already taken effect, so the accessors show the new
    // state before the client hears of it.
    held_.insert(held_.end(), frames.begin(), frames.end());
    return {};
  }
  return frames;
}

// Replaces the streamed quote and returns its notification text for the test to send, or nothing
// if no stream was ever started. From then on GetQuote accepts the new quote's id, even if the
// text has not been sent yet.
std::optional<std::string> MarketPeer::requote(brevisto_api::QuoteSuccess quote) {
  std::lock_guard lock(mutex_);
  if (!start_quotes_) return std::nullopt;
  streamed_quote_ = quote;
  const auto& r = *start_quotes_;
  mkt::QuoteNotif notif{brevisto_api::QuoteSubId{7}, r.asset_pair, r.asset_type, r.amount, r.trade_dir,
                        brevisto_api::QuoteStatus{quote}};
  return "{\"Market\":" + brevisto_api::to_json(mkt::Notification{notif}) + "}";
}

void MarketPeer::release_held() {
  std::vector<std::string> frames;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the list in one step, so each held frame is released once and a second call
    // sends nothing. The sends run outside the lock, in the order the frames were held.
    frames.swap(held_);
  }
  for (auto& frame : frames) server_.server().send_text(std::move(frame));
}

}  // namespace brevisto_testing::ws
