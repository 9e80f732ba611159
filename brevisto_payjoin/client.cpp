/*
 * Builds a payjoin transaction together with a server that pays the network fee in L-BTC and is
 * repaid in the fee asset. It asks for an offer, checks its terms and coins, then selects inputs
 * and builds a blinded PSET repeatedly until the fee covers the full weight. A copy goes out for
 * signing, and the reply is compared with the PSET kept here before its signatures are taken over.
 * That kept PSET, not the reply, is the base of the result, so only final scripts cross from the
 * server's version. The client's inputs stay unsigned; finalize_payjoin_tx merges and extracts the
 * transaction.
 */
#include "brevisto_payjoin/client.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/network_fee.h"
#include "brevisto_common/pset.h"
#include "brevisto_common/utxo_select/payjoin.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "zkp/generator.h"

namespace brevisto_payjoin {

namespace {

constexpr std::string_view kLog = "brevisto_payjoin::client";
// Rounds are counted from 0 and the limit is tested after building, so up to six selections are
// made.
constexpr int kMaxFeeRounds = 5;
// One satoshi buys 40 weight units at 0.1 sat per vbyte.
constexpr std::uint64_t kWeightPerSat = 40;
// An input without its script sig and witness: outpoint, empty script,
// sequence, and the empty witness entries (issuance proofs, stack, peg-in).
constexpr std::uint64_t kUnsignedInputWeight = 41 * 4 + 4;

namespace us = brevisto_common::utxo_select;
namespace t = elements::pset_type;

// The condition is passed as literal text, so it must be kept in step by hand with the test beside
// each call.
Error condition_failed(std::string_view condition) {
  return Error{fmt::format("Condition failed: `{}`", condition)};
}

Error unexpected_response(const Response& r) { return Error{"unexpected response " + response_debug_text(r)}; }

using Outpoint = std::pair<Hash256, std::uint32_t>;

std::string outpoint_text(const Hash256& txid, std::uint32_t vout) {
  return fmt::format("{}:{}", elements::hex_encode_reversed(txid), vout);
}

// Blinding factors and script are left out here; match_selected finds the full record again after
// selection.
us::Utxo selection_utxo(const PayjoinUtxo& u) { return us::Utxo{u.wallet, u.asset_id, u.value, u.txid, u.vout}; }

// An all-zero hash stands for "no blinding factor" in spent_output.
bool zero(const Hash256& h) { return h == Hash256{}; }

// The spent output of `u` as the PSET records it: explicit when it has no
// blinding factors, else its commitments from asset, value and the factors.
std::expected<elements::TxOut, Error> spent_output(const PayjoinUtxo& u) {
  elements::TxOut out;
  out.script_pubkey = u.script_pub_key;
  if (zero(u.asset_bf) || zero(u.value_bf)) {
    out.asset = elements::ConfidentialAsset::from_id(u.asset_id);
    out.value = elements::ConfidentialValue::from_amount(u.value);
    return out;
  }
  auto gen = zkp::generator_generate_blinded(u.asset_id, u.asset_bf);
  if (!gen) return std::unexpected(Error{"invalid asset blinding factor"});
  auto commitment = zkp::pedersen_commit(u.value, u.value_bf, *gen);
  if (!commitment) return std::unexpected(Error{"invalid value blinding factor"});
  // The bytes come from a generator and a commitment just computed, so parsing them back is
  // expected to succeed and is not tested.
  out.asset = *elements::ConfidentialAsset::from_bytes(gen->bytes());
  out.value = *elements::ConfidentialValue::from_bytes(commitment->bytes());
  return out;
}

// The offer's UTXO opens to what it claims: the policy asset, and the
// commitments it names are those of its asset, value and factors.
std::expected<void, Error> check_server_utxo(const ApiUtxo& u, const Hash256& policy_asset) {
  if (u.asset_id != policy_asset) return std::unexpected(Error{"payjoin server UTXO is not L-BTC"});
  auto gen = zkp::generator_generate_blinded(u.asset_id, u.asset_bf);
  // When the generator fails, its error is carried into commitment, so both have a defined state
  // and the test below short-circuits before touching either value.
  auto commitment = gen ? zkp::pedersen_commit(u.value, u.value_bf, *gen) : std::unexpected(gen.error());
  if (!gen || !commitment || !std::equal(u.asset_commitment.begin(), u.asset_commitment.end(), gen->bytes().begin(), gen->bytes().end()) ||
      !std::equal(u.value_commitment.begin(), u.value_commitment.end(), commitment->bytes().begin(), commitment->bytes().end()))
    return std::unexpected(Error{"payjoin server UTXO commitments do not match"});
  return {};
}

PayjoinUtxo from_api(const ApiUtxo& u) {
  // Server coins are marked Native, which sets the input weight assumed for them and agrees with
  // the P2WPKH witness demanded of them later.
  return PayjoinUtxo{u.script_pub_key, u.txid, u.asset_id, u.value, u.asset_bf, u.value_bf, u.vout, WalletType::Native};
}

// Takes, for each selected UTXO, the first unused record of the same asset
// and value.
std::vector<PayjoinUtxo> match_selected(const std::vector<us::Utxo>& selected, const std::vector<PayjoinUtxo>& pool) {
  // Marking records as used keeps two equal coins apart: if two coins of 5000 of one asset are
  // selected, the first takes the first such record and the second the next one.
  std::vector<bool> used(pool.size(), false);
  std::vector<PayjoinUtxo> out;
  for (const auto& s : selected) {
    std::size_t i = 0;
    for (; i < pool.size(); ++i)
      if (!used[i] && pool[i].asset_id == s.asset_id && pool[i].value == s.value) break;
    // The selection is fed from this same pool, so finding no match means broken internal logic,
    // not bad input.
    if (i == pool.size()) base::panic("must exist");
    used[i] = true;
    out.push_back(pool[i]);
  }
  return out;
}

// Looks for the key only; the stack inside may still be empty or unreadable.
bool has_final_witness(const elements::Pset& pset, std::size_t i) {
  return pset.input(i).get(elements::pset_key(t::kInFinalScriptWitness)) != nullptr;
}

bool has_final_script(const elements::Pset& pset, std::size_t i) {
  return has_final_witness(pset, i) || pset.input(i).get(elements::pset_key(t::kInFinalScriptSig)) != nullptr;
}

// A P2WPKH input's witness signs the transaction with the key of its script.
bool p2wpkh_witness_valid(const elements::Transaction& tx, std::size_t index, const PayjoinUtxo& spent,
                          const elements::ConfidentialValue& value, const std::vector<Bytes>& witness) {
  // A P2WPKH stack holds exactly two items: the signature with its hash type appended, and a
  // 33-byte compressed public key. The empty test also makes the back() call further down valid.
  if (witness.size() != 2 || witness[0].empty() || witness[1].size() != 33) return false;
  const auto hash = elements::hash160(witness[1]);
  // Ties the key to the coin: its hash must rebuild the very script being spent, otherwise a
  // signature by some other key would pass.
  if (elements::p2wpkh_script(hash) != spent.script_pub_key) return false;
  // Only SIGHASH_ALL is accepted, because it commits to all inputs and outputs; other types would
  // leave parts of the transaction open to change after signing.
  if (witness[0].back() != elements::kSighashAll) return false;
  // Segwit v0 signs a P2WPKH input with the matching P2PKH script as script code, and the digest
  // covers the spent value in the form passed in, explicit or committed.
  auto sighash = elements::segwit_v0_sighash(tx, index, elements::p2pkh_script(hash), value, elements::kSighashAll);
  if (!sighash) return false;
  // The last byte is the hash type and not part of the DER signature, so it is dropped before
  // verification.
  return elements::verify_ecdsa(witness[1], *sighash, elements::ByteView(witness[0]).first(witness[0].size() - 1));
}

}  // namespace

std::vector<Bytes> final_script_witness(const elements::Pset& pset, std::size_t input) {
  const Bytes* v = pset.input(input).get(elements::pset_key(t::kInFinalScriptWitness));
  if (!v) return {};
  elements::Reader r(*v);
  auto stack = r.var_stack();
  // Bytes left over after the stack count as malformed. An absent, unreadable or empty witness
  // gives the same empty result, so callers can treat all of them as unsigned.
  if (!stack || !r.empty()) return {};
  return std::move(*stack);
}

Bytes final_script_sig(const elements::Pset& pset, std::size_t input) {
  const Bytes* v = pset.input(input).get(elements::pset_key(t::kInFinalScriptSig));
  return v ? *v : Bytes{};
}

Error error_from_encode_error(elements::PsetError e) { return Error{std::string(elements::text(e))}; }
Error error_from_pset_error(elements::PsetError e) { return Error{std::string(elements::text(e))}; }
Error error_from_utxo_select_error(const brevisto_common::UtxoSelectError& e) { return Error{e.text()}; }

// Takes dst by value and returns it with the final scripts of src added, input by input. The
// inputs of both must be in the same order, as only the counts are compared here. Nothing but the
// two final script fields is copied.
Result<elements::Pset> copy_server_signatures(elements::Pset dst, const elements::Pset& src) {
  if (dst.input_count() != src.input_count())
    return std::unexpected(Error{fmt::format("Condition failed: `dst.inputs().len() == src.inputs().len()` ({} vs {})",
                                             dst.input_count(), src.input_count())});
  if (dst.output_count() != src.output_count())
    return std::unexpected(Error{fmt::format("Condition failed: `dst.outputs().len() == src.outputs().len()` ({} vs {})",
                                             dst.output_count(), src.output_count())});
  const Bytes sig_key = elements::pset_key(t::kInFinalScriptSig);
  const Bytes witness_key = elements::pset_key(t::kInFinalScriptWitness);
  for (std::size_t i = 0; i < src.input_count(); ++i) {
    const Bytes* witness = src.input(i).get(witness_key);
    // An input without a final witness in src is left as it is in dst, even if src holds a script
    // sig for it. That is how the client's own signatures survive the merge.
    if (!witness) continue;
    auto& in = dst.input(i);
    // The old script sig goes first, so that one from dst is never combined with a witness from
    // src when src has no script sig.
    in.erase(sig_key);
    if (const Bytes* sig = src.input(i).get(sig_key)) in.set(sig_key, *sig);
    in.set(witness_key, *witness);
  }
  return dst;
}

// Merges by the presence of a witness in src and then extracts the transaction; signatures are not
// verified at this point. A failed extraction is returned as the PSET error's text.
Result<elements::Transaction> finalize_payjoin_tx(elements::Pset dst, const elements::Pset& src) {
  auto merged = copy_server_signatures(std::move(dst), src);
  if (!merged) return std::unexpected(merged.error());
  auto tx = merged->extract();
  if (!tx) return std::unexpected(error_from_pset_error(tx.error()));
  return std::move(*tx);
}

// Makes two HTTP exchanges, one for the offer and one for the signature, and returns at the first
// error. Input coins must be non-empty and free of duplicates, and recipients must be blinded with
// amounts above zero; these are tested before anything is sent. change_address is called only
// while building, after the offer has passed its checks.
Result<PayjoinResult> payjoin_create_pset(brevisto_common::HttpClient& http, const PayjoinArgs& args,
                                          const ChangeAddressSource& change_address) {
  const auto& net = brevisto_types::network_data(args.network);
  // The caller may override the policy asset; otherwise the network's own is used.
  const Hash256 policy_asset = args.policy_asset.value_or(net.policy_asset.bytes);
  if (args.utxos.empty()) return std::unexpected(condition_failed("!client_utxos.is_empty()"));
  for (const auto& r : args.recipients)
    if (!r.address.is_confidential())
      return std::unexpected(condition_failed("recipients.iter().all(|r| r.address.is_blinded())"));
  for (const auto& r : args.recipients)
    if (r.amount == 0) return std::unexpected(condition_failed("recipients.iter().all(|r| r.amount > 0)"));
  // Each coin is spent once: a transaction naming an outpoint twice is
  // invalid, and the server's input is found again by its outpoint.
  std::set<Outpoint> client_outpoints;
  for (const auto& u : args.utxos)
    if (!client_outpoints.emplace(u.txid, u.vout).second)
      return std::unexpected(Error{fmt::format("duplicate input {}", outpoint_text(u.txid, u.vout))});

  const std::string url = payjoin_url(args.server_url);
  auto started = send_payjoin_request(http, url, StartRequest{args.fee_asset, args.user_agent, std::nullopt});
  if (!started) return std::unexpected(started.error());
  // offer points into started, which therefore has to stay alive and unmoved until the end, since
  // order_id is needed for the second request.
  auto* offer = std::get_if<StartResponse>(&*started);
  if (!offer) return std::unexpected(unexpected_response(*started));

  auto fee_address = elements::parse_address(offer->fee_address, net.address_params);
  if (!fee_address) return std::unexpected(Error{fmt::format("invalid payjoin fee address: {}", elements::text(fee_address.error()))});
  auto change = elements::parse_address(offer->change_address, net.address_params);
  if (!change) return std::unexpected(Error{fmt::format("invalid payjoin change address: {}", elements::text(change.error()))});
  if (!fee_address->is_confidential()) return std::unexpected(condition_failed("server_fee_address.is_blinded()"));
  if (!change->is_confidential()) return std::unexpected(condition_failed("server_change_address.is_blinded()"));
  // Fee and change addresses must be blinded and at least one coin offered; without coins the
  // server could not fund the network fee.
  if (offer->utxos.empty()) return std::unexpected(condition_failed("!server_utxos.is_empty()"));
  // The offer's terms are bounded and its coins open to what they claim,
  // before anything is built on them.
  if (!std::isfinite(offer->price) || offer->price < 0 || offer->price > args.limits.max_price)
    return std::unexpected(Error{fmt::format("payjoin server price out of range: {}", offer->price)});
  if (offer->fixed_fee > args.limits.max_fixed_fee)
    return std::unexpected(Error{fmt::format("payjoin server fixed fee out of range: {}", offer->fixed_fee)});
  // A single coin with the wrong asset or mismatching commitments rejects the whole offer, even if
  // selection would not have used it.
  for (const auto& u : offer->utxos)
    if (auto ok = check_server_utxo(u, policy_asset); !ok) return std::unexpected(ok.error());
  // The sets keep outpoints unique within the offer and between both sides. The later search for
  // the server's inputs depends on that: with a shared outpoint a client coin would be taken for
  // the server's.
  std::set<Outpoint> server_outpoints;
  for (const auto& u : offer->utxos) {
    if (client_outpoints.contains({u.txid, u.vout}))
      return std::unexpected(Error{fmt::format("payjoin server UTXO {} is an input of the client", outpoint_text(u.txid, u.vout))});
    if (!server_outpoints.emplace(u.txid, u.vout).second)
      return std::unexpected(Error{fmt::format("payjoin server UTXO {} is offered twice", outpoint_text(u.txid, u.vout))});
  }

  std::vector<PayjoinUtxo> server_utxos;
  for (const auto& u : offer->utxos) server_utxos.push_back(from_api(u));

  // These arguments stay the same over all rounds except extra_weight, which only grows.
  us::payjoin::Args select;
  select.policy_asset = policy_asset;
  select.fee_asset = args.fee_asset;
  for (const auto& u : args.utxos) select.utxos.push_back(selection_utxo(u));
  for (const auto& r : args.recipients)
    select.recipients.push_back(us::Recipient{us::RecipientAddress::known(r.address), r.asset_id, r.amount});
  for (const auto& u : server_utxos) select.server_utxos.push_back(selection_utxo(u));
  select.price = offer->price;
  select.fixed_fee = offer->fixed_fee;
  select.deduct_fee = args.deduct_fee;
  select.use_all_utxos = args.use_all_utxos;
  // The selection prices the discounted weight; a node that does not
  // discount confidential outputs wants its minimum on the full size. The
  // weight the estimate left out is added until the fee meets both.
  std::vector<elements::Address> change_addresses;  // reused across rounds
  std::optional<us::payjoin::Res> selected;
  std::vector<PayjoinUtxo> server_inputs;
  std::vector<TxOutSecrets> server_secrets;
  std::optional<brevisto_common::pset::ConstructedPset> built;
  // Each round selects, builds and blinds anew, since a higher fee can change inputs, change and
  // outputs. What the last round leaves in selected, server_inputs, server_secrets and built
  // belongs together and is used after the loop.
  for (int round = 0;; ++round) {
    auto chosen = us::payjoin::select_utxos_payjoin(select);
    if (!chosen) return std::unexpected(error_from_utxo_select_error(chosen.error()));
    selected = std::move(*chosen);
    const std::vector<PayjoinUtxo> client_inputs = match_selected(selected->inputs, args.utxos);
    server_inputs = match_selected(selected->server_inputs, server_utxos);

    brevisto_common::pset::ConstructPsetArgs construct;
    // Emptied in each round, or secrets of coins from an earlier selection would stay in the list.
    server_secrets.clear();
    std::uint64_t witness_weight = 0;
    const std::vector<PayjoinUtxo>* lists[] = {&client_inputs, &server_inputs};
    for (const auto* list : lists) {
      for (const auto& u : *list) {
        auto txout = spent_output(u);
        if (!txout) return std::unexpected(txout.error());
        const TxOutSecrets secrets{u.asset_id, u.asset_bf, u.value_bf, u.value};
        construct.inputs.push_back(brevisto_common::pset::PsetInput{elements::OutPoint{u.txid, u.vout}, std::move(*txout), secrets});
        if (list == &server_inputs) server_secrets.push_back(secrets);
        // The unsigned transaction already counts 41 * 4 + 4 = 168 weight units per input, so only
        // the rest of the wallet type's input weight is added for the signature to come.
        witness_weight += brevisto_common::network_fee::input_weight(u.wallet) - kUnsignedInputWeight;
      }
    }
    for (const auto& r : selected->updated_recipients) {
      // Recipients went into the selection with known addresses, so a null pointer here is a logic
      // error and not a user error.
      const auto* address = r.address.address();
      if (!address) base::panic("must be known");
      construct.outputs.push_back({*address, r.amount, r.asset_id});
    }
    for (std::size_t i = 0; i < selected->change.size(); ++i) {
      const auto& c = selected->change[i];
      // A new address is requested only when this round has more change outputs than any before.
      // If round 0 had one and round 1 has two, the first is reused and the callback runs once
      // more.
      if (i == change_addresses.size()) {
        auto address = change_address();
        if (!address) return std::unexpected(address.error());
        change_addresses.push_back(std::move(*address));
      }
      construct.outputs.push_back({change_addresses[i], c.value, c.asset_id});
    }
    construct.outputs.push_back({*fee_address, selected->server_fee, args.fee_asset});
    // The server gets change only if the selection left some; its fee output above is added in
    // either case.
    if (selected->server_change)
      construct.outputs.push_back({*change, selected->server_change->value, selected->server_change->asset_id});
    construct.policy_asset = policy_asset;
    construct.network_fee = selected->network_fee;
    auto made = brevisto_common::pset::construct_pset(construct);
    if (!made) return std::unexpected(Error{made.error().text()});
    auto unsigned_tx = made->pset.unsigned_transaction();
    if (!unsigned_tx) return std::unexpected(error_from_pset_error(unsigned_tx.error()));
    // The fee for the built transaction at its undiscounted weight, witnesses of the inputs
    // included.
    const std::uint64_t full_fee = brevisto_common::network_fee::fee_from_weight(
        unsigned_tx->weight() + witness_weight, brevisto_common::network_fee::kFeeRate);
    built = std::move(*made);
    // A fee that is already higher than needed is accepted; the loop never lowers it.
    if (selected->network_fee >= full_fee) break;
    if (round == kMaxFeeRounds) return std::unexpected(Error{"network fee does not converge"});
    // With a fee of 40 against 45 needed, 5 * 40 = 200 weight units are added, which raises the
    // next selection's fee by about 5 satoshis.
    select.extra_weight += (full_fee - selected->network_fee) * kWeightPerSat;
  }
  // The server fee is tied to the network fee it pays: per unit of it, no
  // more than the highest price accepted.
  if (static_cast<double>(selected->server_fee) >
      args.limits.max_price * static_cast<double>(selected->network_fee)) {
    // With a max_price of 2 and a network fee of 50, a server fee of 100 still passes and 101 ends
    // here.
    return std::unexpected(Error{fmt::format("payjoin server fee out of range: {} for a network fee of {}",
                                             selected->server_fee, selected->network_fee)});
  }
  // Only the PSET is moved out; built->blindings is still needed for the result.
  elements::Pset own = std::move(built->pset);

  // Where the server's inputs landed after the shuffle.
  std::vector<std::size_t> server_indexes;
  // Construction does not keep the order in which inputs were added, so the server's are located
  // by outpoint. The indexes come out ascending.
  for (std::size_t i = 0; i < own.input_count(); ++i) {
    const auto p = own.input_prevout(i);
    for (const auto& u : server_inputs)
      if (p.txid == u.txid && p.index == u.vout) server_indexes.push_back(i);
  }
  // Outpoints are unique, so equal counts prove that each server input was found exactly once.
  if (server_indexes.size() != server_inputs.size()) base::panic("server input lost");

  // The explicit proofs are removed from a copy only. own keeps them, and as the reply is merged
  // into own they are present in the result.
  elements::Pset shown = own;
  brevisto_common::pset_blind::pset_remove_explicit_proofs(shown);
  auto signed_reply = send_payjoin_request(http, url, SignRequest{offer->order_id, shown.to_base64()});
  if (!signed_reply) return std::unexpected(signed_reply.error());
  auto* sign = std::get_if<SignResponse>(&*signed_reply);
  if (!sign) return std::unexpected(unexpected_response(*signed_reply));
  auto raw = elements::base64_decode(sign->pset);
  if (!raw) return std::unexpected(Error{"Invalid base64 in the payjoin server's PSET"});
  auto theirs = elements::Pset::parse(*raw);
  if (!theirs) return std::unexpected(error_from_encode_error(theirs.error()));
  // The merge is called for its error text alone: with unequal counts it returns at one of its
  // first two checks, so reading error() is valid.
  if (theirs->input_count() != own.input_count() || theirs->output_count() != own.output_count())
    return std::unexpected(copy_server_signatures(std::move(own), *theirs).error());

  // The reply must be the transaction sent, finalized on the server's own
  // inputs and on nothing else, with signatures that hold.
  auto own_tx = own.unsigned_transaction();
  auto their_tx = theirs->unsigned_transaction();
  if (!own_tx) return std::unexpected(error_from_pset_error(own_tx.error()));
  // The txid does not cover witness data, so added signatures and removed proofs leave it equal,
  // while any change to an input, output or amount makes it differ.
  if (!their_tx || their_tx->txid() != own_tx->txid())
    return std::unexpected(Error{"the payjoin server returned another transaction"});
  for (std::size_t i = 0; i < theirs->input_count(); ++i) {
    // The merge copies a witness for whichever input has one, so a final script on a client input
    // has to be refused before it.
    const bool server_input = std::find(server_indexes.begin(), server_indexes.end(), i) != server_indexes.end();
    if (!server_input && has_final_script(*theirs, i))
      return std::unexpected(Error{"the payjoin server finalized an input that is not its own"});
  }
  for (std::size_t k = 0; k < server_indexes.size(); ++k) {
    const std::size_t i = server_indexes[k];
    const auto witness = final_script_witness(*theirs, i);
    // The spent output is taken from the PSET built here, so the digest rests on the value known
    // locally and not on one in the reply.
    auto spent = own.input_utxo(i);
    if (witness.empty() || !spent || !p2wpkh_witness_valid(*own_tx, i, server_inputs[k], spent->value, witness))
      return std::unexpected(Error{"the payjoin server did not sign its input"});
  }
  // By now the counts are equal and the reply has passed its checks. Whatever else it contains
  // beyond final scripts is dropped.
  auto merged = copy_server_signatures(std::move(own), *theirs);
  if (!merged) return std::unexpected(merged.error());

  PayjoinResult result;
  result.pset = std::move(*merged);
  // The nonces are derived before blindings is moved into the result further down; the loop over
  // the secrets depends on the same order.
  result.blinding_nonces = brevisto_common::pset_blind::blinding_nonces_to_hex(built->blindings);
  // The list starts with the secrets of the server's inputs and continues with those of the
  // blinded outputs. Entries without blinding data are skipped, so positions in it do not
  // correspond to output indexes.
  result.secrets = server_secrets;
  for (const auto& b : built->blindings)
    if (b) result.secrets.push_back({b->asset_id, b->asset_bf, b->value_bf, b->value});
  result.blindings = std::move(built->blindings);
  // Positions in the final PSET, which tell the caller which inputs are not its own to sign.
  result.server_inputs = std::move(server_indexes);
  result.server_fee = selected->server_fee;
  result.network_fee = selected->network_fee;
  base::log::debug(kLog, "payjoin pset: {} inputs, {} outputs, server fee {}, network fee {}",
                   result.pset.input_count(), result.pset.output_count(), result.server_fee, result.network_fee);
  return result;
}

}  // namespace brevisto_payjoin
