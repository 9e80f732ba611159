/*
 * Turns a payment request into a blinded transaction, and later signs and broadcasts it. create_tx
 * gathers candidate coins and recipients, then takes the payjoin path when the request names a fee
 * asset and the local path otherwise. Both paths turn a built PSET into a CreatedTransaction,
 * whose per-output lists stay parallel to the outputs. send_tx finds that record by its txid text,
 * signs a copy, checks it, broadcasts it and then drops the record, so creation has to come first.
 * The remaining functions derive the master key from a phrase, choose receive indexes and round
 * peg fees.
 */
#include "brevisto_client/worker/send.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_common/pset.h"
#include "brevisto_common/pset_blind.h"
#include "brevisto_common/utxo_select.h"
#include "brevisto_payjoin/client.h"
#include "brevisto_types/asset_id.h"
#include "elements/bip39.h"
#include "elements/keys.h"
#include "elements/sighash.h"

namespace brevisto_client::worker {

namespace {

constexpr std::string_view kSendLog = "brevisto_client::worker";
// Rounds count from 0 and the limit is tested after a round falls short, so the selection runs up
// to eleven times before create_local gives up.
constexpr int kMaxFeeRounds = 10;

using elements::Hash256;

// One addressee after parsing. The list keeps the request's order, because the deduct index and
// the reported amounts refer to addressees by position.
struct Recipient {
  elements::Address address;
  std::uint64_t amount = 0;
  Hash256 asset{};
};

std::string condition_failed(std::string_view condition) {
  return fmt::format("Condition failed: `{}`", condition);
}

bool same_outpoint(const WalletUtxo& u, const elements::OutPoint& p) {
  return u.txid == p.txid && u.vout == p.index;
}

// A wallet UTXO as a PSET input: its outpoint, the output as the chain
// holds it and what opens it.
brevisto_common::pset::PsetInput pset_input(const WalletUtxo& u) {
  elements::TxOut out;
  out.script_pubkey = u.script_pubkey;
  out.asset = u.asset_commitment;
  out.value = u.value_commitment;
  return {elements::OutPoint{u.txid, u.vout}, std::move(out), {u.asset, u.asset_bf, u.value_bf, u.value}};
}

// For outpoints already known to come from `utxos`: a miss is a programming error and panics
// instead of returning an error. The result refers into the span, so the caller's coins must
// outlive it.
const WalletUtxo& wallet_utxo_of(std::span<const WalletUtxo> utxos, const Hash256& txid, std::uint32_t vout) {
  auto it = std::find_if(utxos.begin(), utxos.end(), [&](const WalletUtxo& u) { return u.txid == txid && u.vout == vout; });
  if (it == utxos.end()) base::panic("UTXO must exist");
  return *it;
}

// The created transaction of a built PSET, in the PSET's order: its
// unsigned transaction, the wallet's inputs among `candidates`, and per
// output its secrets, blinding nonce and receiver's blinding key. The inputs
// at `foreign` indexes are a payjoin server's, finalized in the PSET.
std::expected<CreatedTransaction, std::string> created_from_pset(const elements::Pset& pset,
                                                                 const brevisto_common::pset::OutputBlindings& blindings,
                                                                 std::span<const WalletUtxo> candidates,
                                                                 std::span<const std::size_t> foreign = {}) {
  auto tx = pset.unsigned_transaction();
  if (!tx) return std::unexpected(std::string(elements::text(tx.error())));
  CreatedTransaction created;
  for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
    const auto p = pset.input_prevout(i);
    // Tested before the wallet lookup, because a server input is not among the candidates and
    // wallet_utxo_of would panic on it. The indexes count inputs in the PSET's final order.
    if (std::find(foreign.begin(), foreign.end(), i) != foreign.end()) {
      tx->inputs[i].script_sig = brevisto_payjoin::final_script_sig(pset, i);
      tx->inputs[i].witness.script_witness = brevisto_payjoin::final_script_witness(pset, i);
      created.foreign_inputs.push_back(p);
      continue;
    }
    const WalletUtxo& u = wallet_utxo_of(candidates, p.txid, p.index);
    // The txid covers script_sig but not the witness. Putting the redeem script in before signing
    // therefore gives a nested input the same txid now as after signing, and that txid is the id
    // create_tx reports.
    tx->inputs[i].script_sig = input_redeem_script(u).value_or(elements::Bytes{});
    created.inputs.push_back(u);
  }
  // The nonces, keys and secrets below get one entry per output, even where an output has none, so
  // index i means the same output in every list. The bounds tests cover blinding lists shorter
  // than the outputs.
  const auto nonces = brevisto_common::pset_blind::blinding_nonces_to_hex(blindings);
  for (std::size_t i = 0; i < pset.output_count(); ++i) {
    const auto& nonce = i < nonces.size() ? nonces[i] : std::nullopt;
    created.blinding_nonces.push_back(nonce.value_or(std::string()));
    std::optional<elements::BlindingPubkey> key;
    namespace t = elements::pset_type;
    // A compressed public key has 33 bytes; a missing field or another length leaves the entry
    // empty rather than copying past the fixed-size key.
    if (const auto* k = pset.output(i).get(elements::pset_elements_key(t::kElOutBlindingPubkey)); k && k->size() == 33) {
      key.emplace();
      std::copy(k->begin(), k->end(), key->begin());
    }
    created.blinding_keys.push_back(key);
    const auto& b = i < blindings.size() ? blindings[i] : std::nullopt;
    if (b) {
      created.output_secrets.push_back({b->asset_id, b->asset_bf, b->value_bf, b->value});
    } else {
      // An output without blinding data, such as the fee, carries its asset and amount in the
      // clear, so its secrets are those values with zero blinding factors.
      created.output_secrets.push_back({pset.output_asset(i).value_or(Hash256{}), {}, {}, pset.output_amount(i).value_or(0)});
    }
  }
  created.tx = std::move(*tx);
  created.reply.set_pset(pset.to_base64());
  return created;
}

// Stops at the first addressee that does not parse, so no partial list comes back. An empty
// request is refused too, which means later code has at least one recipient.
std::expected<std::vector<Recipient>, std::string> parse_recipients(
    const brevisto::proto::CreateTx& request, const elements::AddressParams& params) {
  std::vector<Recipient> out;
  for (const auto& a : request.addressees()) {
    auto address = elements::parse_address(a.address(), params);
    if (!address) return std::unexpected(fmt::format("invalid address {}: {}", a.address(), elements::text(address.error())));
    // An amount of 0 is refused by the selection, in its own words.
    if (a.amount() < 0) return std::unexpected(fmt::format("invalid amount: {}", a.amount()));
    auto asset = brevisto_types::AssetId::from_hex(a.asset_id());
    if (!asset) return std::unexpected(fmt::format("invalid asset id: {}", a.asset_id()));
    out.push_back({std::move(*address), static_cast<std::uint64_t>(a.amount()), asset->bytes});
  }
  if (out.empty()) return std::unexpected(condition_failed("!recipients.is_empty()"));
  return out;
}

namespace us = brevisto_common::utxo_select;

// One satoshi buys 40 weight units at 0.1 sat per vbyte.
constexpr std::uint64_t kWeightPerSat = 40;

us::WalletType wallet_type(WalletScriptKind kind) {
  switch (kind) {
    case WalletScriptKind::P2wpkh: return us::WalletType::Native;
    case WalletScriptKind::P2shP2wpkh: return us::WalletType::Nested;
    case WalletScriptKind::P2shP2wsh: return us::WalletType::AMP;
  }
  // Reached only if `kind` holds a value outside the enum; the switch has no default, so a
  // compiler can warn when a new kind is not mapped.
  base::panic("unknown script kind");
}

// Gets a change address from the account that is to receive it. A single-signature address is also
// added to `taken`, which becomes the record's change_addresses; an AMP address is not, so that
// list never contains one.
std::expected<elements::Address, std::string> fresh_change_address(const SendContext& context,
                                                                   const elements::AddressParams& params,
                                                                   std::vector<KitAddress>& taken,
                                                                   us::WalletType wallet = us::WalletType::Native) {
  std::string text;
  if (wallet == us::WalletType::AMP) {
    if (!context.amp_change_address) return std::unexpected(std::string("the AMP wallet is disconnected"));
    auto address = context.amp_change_address();
    if (!address) return std::unexpected(address.error());
    text = std::move(*address);
  } else {
    auto address = context.change_address();
    if (!address) return std::unexpected(address.error());
    text = address->address;
    taken.push_back(std::move(*address));
  }
  auto parsed = elements::parse_address(text, params);
  // Change must go to a confidential address: without a blinding key in the address its asset and
  // amount could not be hidden.
  if (!parsed || !parsed->is_confidential()) return std::unexpected(std::string("invalid change address"));
  return std::move(*parsed);
}

// What either path hands to create_tx. `amounts` follows the order of the request's addressees,
// not the shuffled order of the outputs.
struct Built {
  CreatedTransaction created;
  std::vector<std::uint64_t> amounts;  // per recipient, after fee deduction
};

// The local path: the selection funds every asset, each change output goes
// to a fresh change address, and the fee is raised until it also meets the
// relay minimum on the full size of the built transaction.
std::expected<Built, std::string> create_local(const SendContext& context, std::span<const WalletUtxo> candidates,
                                               bool chosen, const std::vector<Recipient>& recipients,
                                               std::optional<std::size_t> deduct) {
  const auto& net = brevisto_types::env_network(context.env);
  us::Args args;
  args.policy_asset = net.policy_asset.bytes;
  for (const auto& u : candidates) args.utxos.push_back({wallet_type(u.kind), u.asset, u.value, u.txid, u.vout});
  for (const auto& r : recipients) args.recipients.push_back({us::RecipientAddress::known(r.address), r.asset, r.amount});
  args.deduct_fee = deduct;
  args.use_all_utxos = chosen;
  // Set before the loop over the context's list, so policy-asset change goes to the
  // single-signature account even when the caller's list is empty.
  args.force_change_wallets[args.policy_asset] = us::WalletType::Native;
  for (const auto& a : context.single_sig_change_assets) args.force_change_wallets[a] = us::WalletType::Native;

  // One per asset and receiving account, kept across rounds.
  std::map<std::pair<Hash256, us::WalletType>, elements::Address> change_addresses;
  // Lives outside the loop like the cache above: an address drawn in an early round stays recorded
  // even if a later selection leaves no change for that asset.
  std::vector<KitAddress> taken;
  // The real size is known only once a transaction is built, so each round selects, builds and
  // measures anew. What carries over is the added weight and the change addresses already drawn.
  for (int round = 0;; ++round) {
    auto selected = us::select_utxos(args);
    if (!selected) return std::unexpected(selected.error().text());
    // The PSET builder shuffles the inputs and the outputs: neither the
    // order of the coins nor the place of the change marks which is which.
    brevisto_common::pset::ConstructPsetArgs construct;
    for (const auto& u : selected->inputs) construct.inputs.push_back(pset_input(wallet_utxo_of(candidates, u.txid, u.vout)));
    for (const auto& r : selected->updated_recipients) {
      const auto* address = r.address.address();
      // The recipients went in with known addresses, so one coming back without its address is a
      // broken assumption, not a user error.
      if (!address) base::panic("must be known");
      construct.outputs.push_back({*address, r.amount, r.asset_id});
    }
    for (const auto& c : selected->change) {
      const auto key = std::make_pair(c.asset_id, c.wallet);
      auto cached = change_addresses.find(key);
      // A new address is requested only for an asset and account not seen in an earlier round;
      // otherwise each retry would use up another one.
      if (cached == change_addresses.end()) {
        auto address = fresh_change_address(context, net.address_params, taken, c.wallet);
        if (!address) return std::unexpected(address.error());
        cached = change_addresses.emplace(key, std::move(*address)).first;
      }
      construct.outputs.push_back({cached->second, c.value, c.asset_id});
    }
    construct.policy_asset = args.policy_asset;
    construct.network_fee = selected->network_fee;
    auto made = brevisto_common::pset::construct_pset(construct);
    if (!made) return std::unexpected(made.error().text());
    auto built = created_from_pset(made->pset, made->blindings, candidates);
    if (!built) return std::unexpected(built.error());
    const auto m = measure_created_tx(built->tx, args.policy_asset, built->inputs);
    const std::uint64_t wanted = min_relay_fee(m.vsize);
    // The selection's fee is accepted as soon as it reaches the minimum for the measured size; it
    // may be higher. For 2,615 vbytes the minimum is 262, so a fee of 262 or more ends the loop.
    if (selected->network_fee >= wanted) {
      Built out{std::move(*built), {}};
      out.created.change_addresses = std::move(taken);
      for (const auto& r : selected->updated_recipients) out.amounts.push_back(r.amount);
      return out;
    }
    if (round == kMaxFeeRounds) return std::unexpected(std::string("network fee does not converge"));
    // The shortfall becomes extra weight for the next selection. With a fee of 250 and 262 wanted,
    // 12 satoshis are missing, so 12 × 40 = 480 weight units are added, which is 120 vbytes or 12
    // satoshis at this rate. The subtraction can't wrap because the fee is below `wanted` here,
    // and adding to the earlier total keeps previous raises.
    args.extra_weight += (wanted - selected->network_fee) * kWeightPerSat;
  }
}

// The payjoin path: the server's L-BTC pays the network fee, the client
// pays the server in the fee asset.
std::expected<Built, std::string> create_payjoin(const SendContext& context, std::span<const WalletUtxo> candidates,
                                                 bool chosen, const std::vector<Recipient>& recipients,
                                                 std::optional<std::size_t> deduct, const Hash256& fee_asset) {
  const auto& net = brevisto_types::env_network(context.env);
  brevisto_payjoin::PayjoinArgs args;
  args.deduct_fee = deduct;
  args.server_url = context.payjoin_url.empty() ? brevisto_types::env_http_base_url(context.env) : context.payjoin_url;
  args.user_agent = "BreVistoApp";
  for (const auto& u : candidates)
    args.utxos.push_back({u.script_pubkey, u.txid, u.asset, u.value, u.asset_bf, u.value_bf, u.vout, wallet_type(u.kind)});
  for (const auto& r : recipients) args.recipients.push_back({r.address, r.asset, r.amount});
  args.fee_asset = fee_asset;
  args.use_all_utxos = chosen;
  args.network = brevisto_types::env_data(context.env).network;
  args.policy_asset = net.policy_asset.bytes;
  std::vector<KitAddress> taken;
  // Handed to the payjoin client so that it can draw change addresses itself. It captures `taken`
  // and the context by reference, so it must not be used after this function returns.
  brevisto_payjoin::ChangeAddressSource change = [&]() -> brevisto_payjoin::Result<elements::Address> {
    auto address = fresh_change_address(context, net.address_params, taken);
    if (!address) return std::unexpected(brevisto_payjoin::Error{address.error()});
    return std::move(*address);
  };
  // Declared outside the `if` so that a client made for this call lives until the exchange has
  // ended; when the context supplies one, nothing is constructed here.
  std::optional<brevisto_common::HttpClient> own_http;
  brevisto_common::HttpClient* http = context.http;
  if (!http) http = &own_http.emplace();
  auto result = brevisto_payjoin::payjoin_create_pset(*http, args, change);
  if (!result) return std::unexpected(result.error().text());

  // The server's inputs are passed by index, since they are not among `candidates` and their final
  // scripts must be copied from the PSET.
  auto made = created_from_pset(result->pset, result->blindings, candidates, result->server_inputs);
  if (!made) return std::unexpected(made.error());
  Built out{std::move(*made), {}};
  auto& created = out.created;
  created.change_addresses = std::move(taken);
  // The reply field is signed, so a fee above INT64_MAX is capped instead of turning negative.
  created.reply.set_server_fee(static_cast<std::int64_t>(std::min<std::uint64_t>(result->server_fee, INT64_MAX)));
  for (const auto& r : recipients) out.amounts.push_back(r.amount);
  // The recipient's amount and the server fee are in the same asset, which create_tx checked along
  // with the index. An amount of 5000 with a fee of 300 is reported as 4700.
  if (deduct) out.amounts[*deduct] -= result->server_fee;  // the selection left more than zero
  return out;
}

}  // namespace

// Rounds up without computing vsize + 9, which could overflow near the maximum: 250 gives 25, 251
// gives 26 and 0 gives 0.
std::uint64_t min_relay_fee(std::uint64_t vsize) { return vsize / 10 + (vsize % 10 != 0 ? 1 : 0); }

std::expected<CreatedTransaction, std::string> create_tx(const SendContext& context,
                                                         const brevisto::proto::CreateTx& request) {
  const auto& net = brevisto_types::env_network(context.env);
  const Hash256 policy = net.policy_asset.bytes;

  // Candidate outputs: all, or exactly the chosen ones.
  std::vector<WalletUtxo> candidates;
  const bool chosen = request.utxos_size() > 0;
  if (!chosen) {
    candidates.assign(context.utxos.begin(), context.utxos.end());
  } else {
    auto outpoints = parse_outpoints(request.utxos());
    if (!outpoints) return std::unexpected(outpoints.error());
    std::set<std::pair<Hash256, std::uint32_t>> distinct;
    for (const auto& p : *outpoints) distinct.emplace(p.txid, p.index);
    // A coin listed twice makes the set smaller than the list. It is refused here, since otherwise
    // the same coin would enter `candidates` twice and be counted as double the funds.
    if (distinct.size() != outpoints->size())
      return std::unexpected(condition_failed("selected_outpoints.len() == selected.len()"));
    for (const auto& p : *outpoints) {
      auto u = std::find_if(context.utxos.begin(), context.utxos.end(),
                            [&](const WalletUtxo& x) { return same_outpoint(x, p); });
      // Every chosen coin must still be in the wallet's current list; one spent since the app last
      // read it ends the request rather than being left out silently.
      if (u == context.utxos.end()) return std::unexpected(std::string("Not all UTXOs found, please try again"));
      candidates.push_back(*u);
    }
  }

  auto recipients = parse_recipients(request, net.address_params);
  if (!recipients) return std::unexpected(recipients.error());
  std::optional<std::size_t> deduct;
  // A placeholder error that both branches below overwrite.
  std::expected<Built, std::string> built = std::unexpected(std::string());
  if (request.has_fee_asset_id()) {
    auto fee_asset = brevisto_types::AssetId::from_hex(request.fee_asset_id());
    if (!fee_asset) return std::unexpected(fmt::format("invalid asset id: {}", request.fee_asset_id()));
    if (request.has_deduct_fee_output()) {
      const auto index = request.deduct_fee_output();
      // Checked here for the payjoin path, because create_payjoin uses the index on its amounts
      // without testing it again.
      if (index >= recipients->size()) return std::unexpected(fmt::format("no output with index {}", index));
      if ((*recipients)[index].asset != fee_asset->bytes)
        return std::unexpected(std::string("can't deduct fee from the specified output"));
      deduct = index;
    }
    built = create_payjoin(context, candidates, chosen, *recipients, deduct, fee_asset->bytes);
  } else {
    // The selection checks the index and the output's asset.
    if (request.has_deduct_fee_output()) deduct = request.deduct_fee_output();
    built = create_local(context, candidates, chosen, *recipients, deduct);
  }
  if (!built) return std::unexpected(built.error());

  auto& created = built->created;
  const auto m = measure_created_tx(created.tx, policy, created.inputs);
  auto& reply = created.reply;
  // Transaction ids are conventionally shown with their bytes reversed. This text is the key form
  // that send_tx later looks up.
  const std::string id = elements::hex_encode_reversed(created.tx.txid());
  reply.set_id(id);
  *reply.mutable_req() = request;
  reply.set_input_count(static_cast<std::int32_t>(m.input_count));
  reply.set_output_count(static_cast<std::int32_t>(m.output_count));
  reply.set_size(static_cast<std::int64_t>(m.size));
  reply.set_vsize(static_cast<std::int64_t>(m.vsize));
  reply.set_discount_vsize(static_cast<std::int64_t>(m.discount_vsize));
  reply.set_network_fee(static_cast<std::int64_t>(m.network_fee));
  // The fee was chosen on the full size: the rate is reported on it too.
  reply.set_fee_per_byte(m.fee_per_byte);
  // The loop below reads `amounts` by addressee index, so the two counts have to agree.
  BREVISTO_ASSERT(static_cast<std::size_t>(request.addressees_size()) == built->amounts.size());
  for (int i = 0; i < request.addressees_size(); ++i) {
    auto* a = reply.add_addressees();
    *a = request.addressees(i);
    // The addressee is echoed with what it will receive, not what was asked: 10000 with a deducted
    // fee of 262 comes back as 9738. Without a deduction the amount is unchanged.
    a->set_amount(static_cast<std::int64_t>(built->amounts[i]));
  }
  base::log::debug(kSendLog, "created tx {}: {} inputs, {} outputs, fee {}", id, m.input_count,
                   m.output_count, m.network_fee);
  // `created` is a reference into `built`, so without the move the whole record would be copied.
  return std::move(created);
}

// Works on a copy and leaves `created` untouched, so a failed attempt can be repeated from the
// same record. Inputs are matched to wallet coins by outpoint, and single-signature ones are
// signed before the AMP signer is called.
std::expected<elements::Transaction, std::string> sign_created_tx(const CreatedTransaction& created,
                                                                  const elements::ExtendedKey& master,
                                                                  bool mainnet, const AmpInputSigner& amp) {
  if (!master.is_private()) return std::unexpected(std::string("no signing key"));
  // One slot per transaction input, so that positions match for the AMP signer even when server
  // inputs lie in between.
  std::vector<WalletUtxo> in_order(created.tx.inputs.size());  // foreign inputs stay default (not AMP)
  bool amp_inputs = false;
  elements::Transaction tx = created.tx;
  const elements::Transaction unsigned_tx = created.tx;
  // The hasher gets its own unchanged copy, since `tx` is modified as the loop goes. Segwit v0
  // digests leave out the script_sigs and witnesses, so signing one input does not invalidate
  // another.
  elements::SegwitV0Sighasher sighasher(unsigned_tx);
  // The registered BIP44 coin types: 1776 for Liquid, 1 for test networks.
  const std::uint32_t coin = mainnet ? 1776 : 1;
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& prevout = tx.inputs[i].prevout;
    if (std::find(created.foreign_inputs.begin(), created.foreign_inputs.end(), prevout) != created.foreign_inputs.end())
      continue;  // the payjoin server's, finalized by it
    auto own = std::find_if(created.inputs.begin(), created.inputs.end(),
                            [&](const WalletUtxo& w) { return same_outpoint(w, prevout); });
    if (own == created.inputs.end()) return std::unexpected(std::string("input does not belong to this wallet"));
    const auto& u = *own;
    in_order[i] = u;
    std::uint32_t purpose = 0;
    // The script kind decides the derivation purpose: BIP84 for native segwit, BIP49 for segwit
    // nested in P2SH.
    switch (u.kind) {
      case WalletScriptKind::P2wpkh: purpose = 84; break;
      case WalletScriptKind::P2shP2wpkh: purpose = 49; break;
      case WalletScriptKind::P2shP2wsh:
        if (!amp) return std::unexpected(std::string("AMP inputs need the AMP session"));
        amp_inputs = true;
        // Continues the input loop, not just the switch, so no software key is derived for an AMP
        // input.
        continue;  // signed with the backend below
    }
    // A native mainnet coin on the change chain at index 7 gives m/84'/1776'/0'/1/7. The first
    // three steps are hardened, so they need the private master key checked at the top.
    const std::uint32_t path[] = {purpose | elements::kHardened, coin | elements::kHardened,
                                  elements::kHardened, u.is_internal ? 1u : 0u, u.index};
    auto key = master.derive_path(path);
    if (!key) return std::unexpected(std::string("key derivation failed"));
    auto secret = key->secret_key();
    if (!secret) return std::unexpected(std::string("no signing key"));
    // The derived key must equal the one stored with the coin. A coin with no stored key or from
    // another phrase is refused here, before a signature that could not spend it is made, and the
    // secret is wiped on this path too.
    if (!u.public_key || key->public_key() != *u.public_key) {
      elements::secure_wipe(*secret);
      return std::unexpected(std::string("input does not belong to this wallet"));
    }
    tx.inputs[i].script_sig = input_redeem_script(u).value_or(elements::Bytes{});
    tx.inputs[i].witness.script_witness = sign_input(sighasher, i, u, *secret, elements::kSighashAll);
    elements::secure_wipe(*secret);
  }
  if (!amp_inputs) return tx;
  // Runs last, so the AMP signer receives a transaction that already holds the server's and the
  // single-signature witnesses.
  return amp(std::move(tx), in_order, created.blinding_nonces);
}

std::expected<SentTx, std::string> send_tx(CreatedTxTable& table, std::string_view id,
                                           const elements::ExtendedKey& master, bool mainnet,
                                           WalletSession& session, const AmpInputSigner& amp) {
  auto found = table.find(std::string(id));
  if (found == table.end()) return std::unexpected(std::string("can't find created tx"));
  auto signed_tx = sign_created_tx(found->second, master, mainnet, amp);
  if (!signed_tx) return std::unexpected(signed_tx.error());
  // Stands between signing and broadcasting, so a failed check returns with nothing sent and the
  // record still in the table.
  if (auto ok = check_before_sending("send", *signed_tx, created_tx_checks(found->second)); !ok)
    return std::unexpected(ok.error());
  auto txid = session.broadcast_tx(elements::hex_encode(signed_tx->serialize(true)));
  if (!txid) return std::unexpected(txid.error());
  // The secrets are moved out only after the broadcast has succeeded. Moving them earlier would
  // leave a damaged record behind for a retry; now the entry is erased right after.
  SentTx sent{*txid, std::move(found->second.output_secrets)};
  table.erase(found);
  return sent;
}

std::expected<elements::ExtendedKey, std::string> master_key_from_phrase(std::string_view phrase,
                                                                         bool mainnet) {
  // BIP39 turns any text into a seed, so a mistyped phrase would silently open a different wallet.
  // Decoding the entropy first rejects unknown words and a wrong checksum.
  if (!elements::bip39::mnemonic_to_entropy(phrase)) return std::unexpected(std::string("invalid mnemonic"));
  auto seed = elements::bip39::mnemonic_to_seed(phrase, "");
  if (!seed) return std::unexpected(std::string("invalid mnemonic"));
  auto master = elements::ExtendedKey::from_seed(*seed, mainnet);
  // Wiped before the result is tested, so the seed is cleared on failure as well.
  elements::secure_wipe(*seed);
  if (!master) return std::unexpected(std::string("invalid mnemonic"));
  return *master;
}

std::expected<std::uint32_t, std::string> recv_address_index(std::uint32_t first_unused,
                                                             std::uint32_t stored_next) {
  // Keeps first_unused + 19 from wrapping. The limit is 20 rather than 19 so that the caller's
  // plus one fits as well: at the largest accepted value the index is at most 2^32 - 2.
  if (first_unused > std::numeric_limits<std::uint32_t>::max() - 20)
    return std::unexpected(std::string("receive address index out of range"));
  // With first_unused 5 the window is 5 to 24: a stored 3 gives 5, 12 stays 12 and 40 gives 24.
  return std::clamp(stored_next, first_unused, first_unused + 19);
}

// Asks the session twice: once without an index to learn where the window starts, then for the
// chosen index. Repeated calls walk through the window and then keep returning its last address
// until the session reports a later start.
std::expected<KitAddress, std::string> get_recv_address(KitSession& session,
                                                        std::uint32_t& next_recv_address_index) {
  auto first = session.address(false, std::nullopt);
  if (!first) return std::unexpected(std::string(text(first.error())));
  auto index = recv_address_index(first->index, next_recv_address_index);
  if (!index) return std::unexpected(index.error());
  auto address = session.address(false, *index);
  if (!address) return std::unexpected(std::string(text(address.error())));
  // Advanced only once the address has been obtained, so a failure does not skip an index.
  next_recv_address_index = *index + 1;
  return *address;
}

std::uint64_t peg_bitcoin_network_fee(std::uint64_t vsize, double fee_rate) {
  // For example, 141 vbytes at 1.5 give 211.5, which becomes 212.
  const double fee = std::round(static_cast<double>(vsize) * fee_rate);  // halves away from zero
  // Written as a negation so that NaN, which fails every comparison, also gives 0 along with zero
  // and negative fees.
  if (!(fee > 0)) return 0;
  // As a double this literal is exactly 2^64, so whatever passes fits in 64 bits; converting a
  // larger value would be undefined behaviour.
  if (fee >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(fee);
}

}  // namespace brevisto_client::worker
