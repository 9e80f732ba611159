/*
 * Works out accounts and addresses for an order and adds the AMP backend's signature to what the
 * user has signed. The receive path splits on the account: a regular asset goes through the
 * address cache in the market state, an AMP asset through a server request whose answer must then
 * be found among the wallet's own AMP addresses. Co-signing a PSET turns it into a transaction,
 * passes it through the transaction variant and copies the final scripts back, so the user's
 * signatures have to be in place first. Failures come back as text in the `std::expected` error.
 */
#include "brevisto_client/worker/market_accounts.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/market_internal.h"
#include "brevisto_client/worker/market_worker.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "elements/serialize.h"
#include "zkp/ecdh.h"

namespace brevisto_client::worker {

namespace log = base::log;
namespace mkt = brevisto_api::mkt;
using namespace market_detail;

namespace {

// Asks the wallet itself, past the cache. `change` matters for the regular account alone. The
// third field of the result carries the AMP session's own address record and stays empty for a
// regular address.
std::expected<MarketAddress, std::string> new_account_address(WorkerData& data, Account account, bool change) {
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return std::unexpected(std::string("no wallet_data"));
  if (account == brevisto::proto::AMP_) {
    auto* amp = amp_session_of(data);
    if (!amp) return std::unexpected(std::string("the AMP wallet is disconnected"));
    auto address = amp->receive_address();
    if (!address) return std::unexpected(address.error());
    MarketAddress out{brevisto_api::LiquidAddress::from_address(address->address), account, *address};
    return out;
  }
  if (!state->kit) return std::unexpected(std::string("wallet not found"));
  auto address = change ? state->kit->change_address() : state->kit->address(false, std::nullopt);
  if (!address) return std::unexpected(std::string(text(address.error())));
  auto parsed = brevisto_api::LiquidAddress::parse(address->address);
  if (!parsed) return std::unexpected(std::string(elements::text(parsed.error())));
  return MarketAddress{*parsed, account, std::nullopt};
}

// The AMP address the server resolves the AMP ID to, found among the
// pointers above the highest one the wallet knows.
std::expected<MarketAddress, ReceiveAddressError> resolve_gaid(WorkerData& data, const OrderAccounts& accounts) {
  // Errors made here carry no domain agent, so the caller can tell them from the one case that
  // asks the user to register.
  auto fail = [](std::string text) { return std::unexpected(ReceiveAddressError{std::move(text), std::nullopt}); };
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return fail("no wallet_data");
  if (!data.wallet_data->amp_id) return fail("no gaid");
  auto reply = send_market_blocking<mkt::ResolveGaidResponse>(
      data, mkt::Request{mkt::ResolveGaidRequest{accounts.recv_asset, *data.wallet_data->amp_id}});
  if (!reply) {
    // The domain agent is returned only when the asset is known and names a non-empty one;
    // otherwise the error is plain text, as there is nobody to send the user to.
    if (std::holds_alternative<ServerRequestError::UnregisteredGaid>(reply.error().value)) {
      log::debug(kMarketTarget, "unregistered GAID: {}", reply.error().text());
      const auto asset = data.known_assets.find(accounts.recv_asset);
      if (asset == data.known_assets.end()) return fail(fmt::format("can't find asset {}", accounts.recv_asset.to_hex()));
      if (!asset->second.domain_agent || asset->second.domain_agent->empty()) {
        return fail(fmt::format(" domain_agent is empty for asset {}", accounts.recv_asset.to_hex()));
      }
      return std::unexpected(ReceiveAddressError{reply.error().text(), *asset->second.domain_agent});
    }
    return fail(reply.error().text());
  }
  auto* amp = amp_session_of(data);
  if (!amp) return fail("the AMP wallet is disconnected");
  if (!data.wallet_data->amp_subaccount) return fail("no amp_subaccount");
  // The backend hands out the address the issuer registers, so it is
  // normally among the account's issued addresses, which lie below the
  // registered count as often as above it; past those, the pointers above
  // the highest known one are searched.
  const auto& target = reply->address.address();
  // Script and blinding key must both match, since the same script with another blinding key is a
  // different confidential address. A failure to load the list is only logged, because the pointer
  // search below can still find the address.
  if (auto issued = amp->addresses()) {
    for (auto& a : *issued) {
      if (a.address.script_pubkey() == target.script_pubkey() && a.address.blinding_pubkey == target.blinding_pubkey) {
        return MarketAddress{reply->address, brevisto::proto::AMP_, std::move(a)};
      }
    }
  } else {
    log::debug(kMarketTarget, "AMP addresses not loaded: {}", issued.error());
  }
  // The search starts from the larger of the two known pointers: with 120 registered and 135 used,
  // it runs from 135 to 10135. The sum is taken in 64 bits and capped at UINT32_MAX, so a start
  // near the top of the range cannot wrap round to a small end.
  const std::uint32_t max_pointer = std::max(data.settings.multi_sig_registered, state->used_indexes.multi_sig);
  const std::uint64_t end = std::uint64_t{max_pointer} + kAmpPointerSearch;
  auto found = amp->find_address(target, max_pointer,
                                 static_cast<std::uint32_t>(std::min<std::uint64_t>(end, UINT32_MAX)));
  // Two layers: the outer error means the search itself failed, an empty inner value that it ran
  // and found no match.
  if (!found) return fail(found.error());
  if (!*found) return fail(fmt::format("can't find own AMP address {}, max_pointer: {}", reply->address.text(), end));
  return MarketAddress{reply->address, brevisto::proto::AMP_, std::move(**found)};
}

}  // namespace

// Sides are set first, then each asset's account is looked up on its own. With an AMP base and a
// regular quote, `receives_base` gives AMP for receiving and REG for sending. An asset absent from
// `amp_assets` counts as regular.
OrderAccounts order_accounts(const WorkerData& data, const brevisto_api::AssetPair& pair, bool receives_base) {
  OrderAccounts out;
  out.recv_asset = receives_base ? pair.base : pair.quote;
  out.send_asset = receives_base ? pair.quote : pair.base;
  auto account_of = [&](const brevisto_types::AssetId& asset) {
    return data.amp_assets.contains(asset) ? brevisto::proto::AMP_ : brevisto::proto::REG;
  };
  out.send_account = account_of(out.send_asset);
  out.recv_account = account_of(out.recv_asset);
  out.recv_is_amp = out.recv_account == brevisto::proto::AMP_;
  return out;
}

// The cache key is the account together with `change`, so receive and change addresses are kept
// apart. A `fresh` call neither reads nor replaces the cached entry, and a failure is not cached,
// so the next call tries again.
std::expected<MarketAddress, std::string> get_account_address(WorkerData& data, Account account, bool change,
                                                              bool fresh) {
  if (!data.wallet_data) return std::unexpected(std::string("no wallet_data"));
  auto& cache = market_state(data).address_cache;
  const auto key = std::make_pair(account, change);
  if (!fresh) {
    if (auto it = cache.find(key); it != cache.end()) return it->second;
  }
  auto address = new_account_address(data, account, change);
  if (!address) return address;
  if (!fresh) cache.insert_or_assign(key, *address);
  return address;
}

// `fresh` has an effect on the regular path only; the AMP path asks the server on every call.
std::expected<MarketAddress, ReceiveAddressError> order_receive_address(WorkerData& data,
                                                                        const OrderAccounts& accounts, bool fresh) {
  if (!accounts.recv_is_amp) {
    auto address = get_account_address(data, accounts.recv_account, false, fresh);
    if (!address) return std::unexpected(ReceiveAddressError{address.error(), std::nullopt});
    return *address;
  }
  return resolve_gaid(data, accounts);
}

// The next call for a dropped key that is not `fresh` gets a new address from the wallet.
void forget_cached_address(WorkerData& data, const brevisto_api::LiquidAddress& address) {
  std::erase_if(market_state(data).address_cache, [&](const auto& entry) { return entry.second.address == address; });
}

void forget_cached_addresses(WorkerData& data) { market_state(data).address_cache.clear(); }

// Empty when the address has no blinding key or the nonce cannot be computed; the co-signing
// functions take an empty entry as unknown.
std::string output_blinding_nonce(const elements::SecretKey& ephemeral_sk, const brevisto_api::LiquidAddress& address) {
  const auto& pubkey = address.address().blinding_pubkey;
  if (!pubkey) return {};
  auto nonce = zkp::confidential_nonce(ephemeral_sk, *pubkey);
  if (!nonce) return {};
  return elements::hex_encode(*nonce);
}

std::expected<elements::Transaction, std::string> cosign_amp_tx(WorkerData& data, elements::Transaction tx,
                                                                std::span<const WalletUtxo> utxos,
                                                                std::vector<std::string> nonces,
                                                                std::uint32_t sighash_type) {
  // The AMP session is needed only if the transaction really spends one of the P2SH-P2WSH coins in
  // `utxos`. Testing this first lets a purely regular transaction through while the AMP wallet is
  // disconnected.
  const bool any = std::any_of(utxos.begin(), utxos.end(), [&](const WalletUtxo& u) {
    if (u.kind != WalletScriptKind::P2shP2wsh) return false;
    return std::any_of(tx.inputs.begin(), tx.inputs.end(), [&](const elements::TxIn& in) {
      return in.prevout.txid == u.txid && in.prevout.index == u.vout;
    });
  });
  if (!any) return tx;
  auto* amp = amp_session_of(data);
  if (!amp) return std::unexpected(std::string("the AMP wallet is disconnected"));
  // One nonce per output, matched by position: two nonces for three outputs get an empty third,
  // and surplus ones are cut off.
  nonces.resize(tx.outputs.size());
  return amp->cosign_signed_inputs(std::move(tx), utxos, std::move(nonces), sighash_type);
}

// The wallet's AMP coins are picked by three tests: listed in `allowed`, known to the wallet, and
// of the P2SH-P2WSH kind. One picked input without a readable witness fails the whole call.
std::expected<elements::Pset, std::string> cosign_amp_inputs(WorkerData& data, elements::Pset pset,
                                                             const std::set<brevisto_api::OutPoint>& allowed,
                                                             std::vector<std::string> nonces) {
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return std::unexpected(std::string("no wallet_data"));
  auto tx = pset.unsigned_transaction();
  if (!tx) return std::unexpected(std::string(elements::text(tx.error())));
  std::vector<WalletUtxo> amp_utxos;
  std::vector<std::size_t> amp_inputs;
  for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
    const auto& prevout = tx->inputs[i].prevout;
    if (!allowed.contains(brevisto_api::OutPoint{brevisto_api::Txid{prevout.txid}, prevout.index})) continue;
    const WalletUtxo* utxo = find_wallet_utxo(*state, prevout);
    if (!utxo || utxo->kind != WalletScriptKind::P2shP2wsh) continue;
    // The user's signature, as the signer left it in the PSET.
    const auto* witness = pset.input(i).get(elements::pset_key(elements::pset_type::kInFinalScriptWitness));
    if (!witness) return std::unexpected(std::string("the AMP input is not signed"));
    // The field holds a serialized witness stack. Bytes left over after it mean the value is
    // malformed, so it is refused like a missing signature.
    elements::Reader reader(*witness);
    auto stack = reader.var_stack();
    if (!stack || !reader.empty()) return std::unexpected(std::string("the AMP input is not signed"));
    tx->inputs[i].witness.script_witness = std::move(*stack);
    // A P2SH-wrapped input also needs its script sig, which the unsigned transaction does not
    // bring along.
    if (const auto* sig = pset.input(i).get(elements::pset_key(elements::pset_type::kInFinalScriptSig))) {
      tx->inputs[i].script_sig = *sig;
    }
    amp_utxos.push_back(*utxo);
    amp_inputs.push_back(i);
  }
  // Returns before the AMP session is looked up, so a PSET without AMP inputs needs no connection.
  if (amp_inputs.empty()) return pset;
  auto cosigned = cosign_amp_tx(data, std::move(*tx), amp_utxos, std::move(nonces));
  if (!cosigned) return std::unexpected(cosigned.error());
  // Positions noted while collecting are used for both the transaction and the PSET, so the
  // co-signed transaction must keep the input order.
  for (const auto i : amp_inputs) {
    const auto& in = cosigned->inputs[i];
    pset.input(i).set(elements::pset_key(elements::pset_type::kInFinalScriptSig), in.script_sig);
    pset.input(i).set(elements::pset_key(elements::pset_type::kInFinalScriptWitness),
                      final_witness_bytes(in.witness.script_witness));
  }
  return pset;
}

}  // namespace brevisto_client::worker
