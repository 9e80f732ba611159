/*
 * Produces the wallet's signatures for swap and order PSETs, with software keys or through the
 * Jade, and finds the keys this takes. Both PSET signers first pass the unsigned transaction
 * through refuse_unoffered_inputs, so a wallet coin the caller did not offer stops the work before
 * a key is derived or the Jade is asked. The software path then derives a key per offered input
 * from the master key in the market state, checks that it belongs to the coin, and writes the
 * final script fields. It therefore needs a loaded wallet and market keys set beforehand.
 */
#include "brevisto_client/worker/market_signers.h"

#include <algorithm>

#include <fmt/format.h>

#include "brevisto_amp/keys.h"
#include "brevisto_client/worker/jade_signing.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/market_internal.h"
#include "brevisto_client/worker/market_worker.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "elements/bip32.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "elements/slip77.h"

namespace brevisto_client::worker {

using namespace market_detail;

namespace {

// Derives the key below purpose / coin / account 0 / chain / index, taking all of it from the
// wallet's own UTXO record. An external P2WPKH coin at index 5 on mainnet gives 84h/1776h/0h/0/5;
// an internal nested one gives 49h/1776h/0h/1/5.
std::expected<elements::SecretKey, std::string> utxo_private_key(WorkerData& data, const MarketKeys& keys,
                                                                 const WalletUtxo& utxo, bool mainnet) {
  std::uint32_t purpose = 0;
  switch (utxo.kind) {
    case WalletScriptKind::P2wpkh: purpose = 84; break;
    case WalletScriptKind::P2shP2wpkh: purpose = 49; break;
    case WalletScriptKind::P2shP2wsh: return amp_input_key(data, utxo);
  }
  if (utxo.index >= elements::kHardened) return std::unexpected(fmt::format("invalid address index: {}", utxo.index));
  const std::uint32_t coin = mainnet ? 1776 : 1;
  const std::uint32_t path[] = {purpose | elements::kHardened, coin | elements::kHardened, elements::kHardened,
                                utxo.is_internal ? 1u : 0u, utxo.index};
  auto key = keys.master.derive_path(path);
  if (!key) return std::unexpected(std::string("key derivation failed"));
  auto secret = key->secret_key();
  if (!secret) return std::unexpected(std::string("xprivs are not set"));
  // A coin with no recorded public key is refused just like one whose key differs, so a wrong path
  // or network ends here and not in an invalid signature.
  if (!utxo.public_key || key->public_key() != *utxo.public_key) {
    elements::secure_wipe(*secret);
    return std::unexpected(std::string("input does not belong to this wallet"));
  }
  return *secret;
}

}  // namespace

std::expected<void, std::string> refuse_unoffered_inputs(const WalletState& state, const elements::Transaction& tx,
                                                         const std::set<brevisto_api::OutPoint>& allowed) {
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& prevout = tx.inputs[i].prevout;
    const brevisto_api::OutPoint outpoint{brevisto_api::Txid{prevout.txid}, prevout.index};
    // Foreign inputs pass, since a swap mixes both sides' coins. With A:0 allowed, the inputs A:0,
    // a stranger's X:1 and the wallet's B:2 fail at input 2.
    if (allowed.contains(outpoint) || !find_wallet_utxo(state, prevout)) continue;
    return std::unexpected(fmt::format("input {} spends the wallet utxo {}, which was not offered", i,
                                       outpoint.to_string()));
  }
  return {};
}

std::expected<elements::Pset, std::string> sign_pset_with_xprivs(WorkerData& data, elements::Pset pset,
                                                                 const std::set<brevisto_api::OutPoint>& allowed) {
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return std::unexpected(std::string("no wallet_data"));
  const auto unsigned_tx = pset.unsigned_transaction();
  if (!unsigned_tx) return std::unexpected(std::string(elements::text(unsigned_tx.error())));
  const auto& market = market_state(data);
  if (!market.keys) return std::unexpected(std::string("xprivs are not set"));
  // Without a kit the mainnet coin type is assumed; on another network the single-signature keys
  // derived with it would fail the public key comparison in utxo_private_key.
  const bool mainnet = state->kit ? state->kit->mainnet() : true;
  if (auto refused = refuse_unoffered_inputs(*state, *unsigned_tx, allowed); !refused) {
    return std::unexpected(refused.error());
  }
  elements::SegwitV0Sighasher sighasher(*unsigned_tx);
  for (std::size_t i = 0; i < unsigned_tx->inputs.size(); ++i) {
    const auto& prevout = unsigned_tx->inputs[i].prevout;
    const brevisto_api::OutPoint outpoint{brevisto_api::Txid{prevout.txid}, prevout.index};
    if (!allowed.contains(outpoint)) continue;
    const WalletUtxo* utxo = find_wallet_utxo(*state, prevout);
    if (!utxo) return std::unexpected(fmt::format("can't find wallet utxo: {}", outpoint.to_string()));
    // The signature is made from the wallet's own record of the coin, so a PSET that leaves the
    // spent output out is accepted. One that names it must agree in script and in both
    // commitments.
    if (auto named = pset.input_utxo(i)) {
      if (named->script_pubkey != utxo->script_pubkey || !(named->value == utxo->value_commitment) ||
          !(named->asset == utxo->asset_commitment)) {
        return std::unexpected(fmt::format("unexpected witness_utxo for input {}", i));
      }
    }
    auto secret = utxo_private_key(data, *market.keys, *utxo, mainnet);
    if (!secret) return std::unexpected(secret.error());
    const auto stack = sign_input(sighasher, i, *utxo, *secret, elements::kSighashAll);
    elements::secure_wipe(*secret);
    // A P2SH-nested coin reveals its redeem script in the scriptSig; for a native segwit coin the
    // field stays unset.
    if (auto redeem = input_redeem_script(*utxo); redeem && !redeem->empty()) {
      pset.input(i).set(elements::pset_key(elements::pset_type::kInFinalScriptSig), *redeem);
    }
    pset.input(i).set(elements::pset_key(elements::pset_type::kInFinalScriptWitness), final_witness_bytes(stack));
  }
  return pset;
}

// Builds two things for the device: the set of outpoints it is to sign and the addresses to show
// as the wallet's own. AMP entries are kept out of the text lookup and added afterwards from their
// pointers, with the last argument telling change (true) from receive (false).
std::expected<elements::Pset, std::string> sign_pset_with_jade(WorkerData& data, const elements::Pset& pset,
                                                               const std::vector<brevisto_api::Utxo>& utxos,
                                                               const std::vector<MarketAddress>& receive,
                                                               const std::vector<MarketAddress>& change) {
  std::set<brevisto_api::OutPoint> offered;
  for (const auto& utxo : utxos) offered.insert(brevisto_api::OutPoint{utxo.txid, utxo.vout});
  const auto unsigned_tx = pset.unsigned_transaction();
  if (!unsigned_tx) return std::unexpected(std::string(elements::text(unsigned_tx.error())));
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return std::unexpected(std::string("no wallet_data"));
  if (auto refused = refuse_unoffered_inputs(*state, *unsigned_tx, offered); !refused) {
    return std::unexpected(refused.error());
  }
  std::vector<std::string> receive_texts, change_texts;
  for (const auto& a : receive)
    if (!a.amp) receive_texts.push_back(a.address.text());
  for (const auto& a : change)
    if (!a.amp) change_texts.push_back(a.address.text());
  auto own = jade_find_own_addresses(data, receive_texts, change_texts);
  // AMP addresses are the wallet's by their pointer (one the server
  // resolved the AMP ID to may lie past the issued ones).
  for (const auto& a : receive)
    if (a.amp) add_jade_amp_addresses(own, std::span(&*a.amp, 1), false);
  for (const auto& a : change)
    if (a.amp) add_jade_amp_addresses(own, std::span(&*a.amp, 1), true);
  return jade_sign_pset(data, pset, offered, own, brevisto_jade::JadeMngStatus::SignSwap);
}

// Derives the blinding public key for the address's script under each master key at hand and
// compares it with the one in the address. On a match, the private key is derived from the same
// master and script.
std::optional<elements::SecretKey> own_blinding_key(WorkerData& data, const elements::Address& address) {
  if (!address.blinding_pubkey) return std::nullopt;
  std::vector<elements::MasterBlindingKey> masters;
  if (WalletState* state = loaded_wallet_state(data); state && state->kit) masters.push_back(state->kit->master_blinding_key());
  if (data.wallet_data && data.wallet_data->amp_session) {
    if (const auto* amp = dynamic_cast<const AmpSession*>(data.wallet_data->amp_session.get())) {
      masters.push_back(amp->master_blinding_key());
    }
  }
  const auto script = address.script_pubkey();
  std::optional<elements::SecretKey> found;
  for (auto& master : masters) {
    const auto pubkey = elements::slip77_blinding_public_key(master, script);
    // After a match the loop still runs on, because each master key copy has to be wiped.
    if (!found && pubkey && *pubkey == *address.blinding_pubkey) {
      found = elements::slip77_blinding_private_key(master, script);
    }
    elements::secure_wipe(master);
  }
  return found;
}

std::expected<brevisto_api::mkt::WalletKey, std::string> market_jade_sign_message(WorkerData& data,
                                                                                   const std::string& message) {
  auto signed_message = jade_sign_market_message(data, message);
  if (!signed_message) return std::unexpected(signed_message.error());
  brevisto_api::mkt::WalletKey key;
  key.public_key.bytes = signed_message->public_key;
  // The DER signature is passed on as hex text, the same form market_on_challenge_response gives a
  // software signature.
  key.signature = elements::hex_encode(signed_message->der);
  return key;
}

std::expected<elements::SecretKey, std::string> amp_input_key(WorkerData& data, const WalletUtxo& utxo) {
  if (utxo.index >= elements::kHardened) return std::unexpected(fmt::format("invalid AMP pointer: {}", utxo.index));
  const auto& market = market_state(data);
  if (!market.keys) return std::unexpected(std::string("xprivs are not set"));
  // The subaccount number is part of the path, so an AMP coin can't be signed before the AMP
  // subaccount is known.
  if (!data.wallet_data || !data.wallet_data->amp_subaccount) return std::unexpected(std::string("no amp_subaccount"));
  const auto path = brevisto_amp::user_path(*data.wallet_data->amp_subaccount, utxo.index);
  auto key = market.keys->master.derive_path(path);
  if (!key) return std::unexpected(std::string("key derivation failed"));
  auto secret = key->secret_key();
  if (!secret) return std::unexpected(std::string("xprivs are not set"));
  // The witness script must hold this wallet's key for the pointer.
  const auto& pub = key->public_key();
  // The script holds its public keys as raw bytes, so a byte search is enough. A wrong subaccount
  // or pointer gives a key that is not found there, and the input is refused before anything is
  // signed.
  if (std::search(utxo.script_code.begin(), utxo.script_code.end(), pub.begin(), pub.end()) == utxo.script_code.end()) {
    elements::secure_wipe(*secret);
    return std::unexpected(std::string("input does not belong to this wallet"));
  }
  return *secret;
}

}  // namespace brevisto_client::worker
