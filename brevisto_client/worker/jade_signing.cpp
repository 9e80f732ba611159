/*
 * Asks the loaded wallet's Jade for signatures over PSET inputs, a one-input half transaction and
 * a text message, and converts its answers for the callers. The signing functions share a course:
 * find the wallet state, unlock the device, then hold a status guard while it signs. PSETs take
 * two routes: jade_sign_connect_pset picks inputs by key origin and runs the anti-exfil exchange
 * itself, while jade_sign_pset_inputs picks them by an allowed set of outpoints and, like the
 * offline order, goes through jade_sign_inputs. Both routes return one entry per transaction
 * input, empty where nothing was signed. jade_find_own_addresses builds lists of the kind the
 * second route takes as `own`.
 */
#include "brevisto_client/worker/jade_signing.h"

#include <secp256k1.h>

#include <fmt/format.h>

#include "base/secp_context.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_common/signed_message.h"
#include "brevisto_jade/signing.h"
#include "elements/address.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "elements/pset_sign.h"

namespace brevisto_client::worker {

namespace {

using brevisto_jade::JadeMngStatus;

// The path of the key that signs the market registration message.
constexpr std::uint32_t kMarketKeyPath = 82604462;
// SINGLE (0x03) with the ANYONECANPAY bit (0x80).
constexpr std::uint32_t kJadeSigningSighashSingleAnyoneCanPay = 0x83;

// None both when no wallet data is loaded and when the loaded wallet has no AMP subaccount.
std::optional<std::uint32_t> amp_subaccount_of(const WorkerData& data) {
  return data.wallet_data ? data.wallet_data->amp_subaccount : std::nullopt;
}

// Reads four bytes, lowest first, so the caller must have checked the length. The bytes 54 00 00
// 80 give 0x80000054, the hardened step 84'.
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// A BIP32 derivation record of a PSET input or output whose origin is the
// wallet's master key: the public key it names and the path below the key.
struct KeyOrigin {
  elements::Bytes public_key;
  // Hardened steps keep their top bit set, as in the PSET record.
  std::vector<std::uint32_t> path;
};

// The record's value is a four-byte master fingerprint followed by four bytes per path step, so a
// 24-byte value gives (24 - 4) / 4 = 5 steps and a four-byte one an empty path. Records of another
// length, or with a key that is not 33 bytes, are passed over rather than reported. The first
// record with the wallet's fingerprint wins.
std::optional<KeyOrigin> wallet_key_origin(const elements::PsetMap& map, std::uint64_t type,
                                           const elements::Fingerprint& fingerprint) {
  for (const elements::PsetRecord* r : map.with_type(type)) {
    // The record's key starts with its type byte; the public key follows it.
    const elements::ByteView key = elements::ByteView(r->key).subspan(1);
    const elements::Bytes& v = r->value;
    if (key.size() != 33 || v.size() < 4 || v.size() % 4 != 0) continue;
    if (!std::equal(fingerprint.begin(), fingerprint.end(), v.begin())) continue;
    KeyOrigin origin{elements::Bytes(key.begin(), key.end()), {}};
    for (std::size_t i = 4; i < v.size(); i += 4) origin.path.push_back(le32(v.data() + i));
    return origin;
  }
  return std::nullopt;
}

// These three match the whole script by length and fixed bytes. P2WPKH is version 0 and a 20-byte
// push (2 + 20 = 22), P2WSH version 0 and a 32-byte push (2 + 32 = 34), P2SH HASH160, a 20-byte
// push and EQUAL (2 + 20 + 1 = 23).
bool is_p2wpkh(elements::ByteView s) { return s.size() == 22 && s[0] == 0x00 && s[1] == 0x14; }
bool is_p2wsh(elements::ByteView s) { return s.size() == 34 && s[0] == 0x00 && s[1] == 0x20; }
bool is_p2sh(elements::ByteView s) { return s.size() == 23 && s[0] == 0xa9 && s[1] == 0x14 && s[22] == 0x87; }

// The change entries of the outputs paying the wallet, known by their key
// origin: the path and the script kind the device derives the script by.
std::expected<std::vector<std::optional<brevisto_jade::ReqChange>>, std::string> connect_change(
    const elements::Pset& pset, const elements::Fingerprint& fingerprint) {
  namespace t = elements::pset_type;
  std::vector<std::optional<brevisto_jade::ReqChange>> out(pset.output_count());
  for (std::size_t i = 0; i < pset.output_count(); ++i) {
    auto origin = wallet_key_origin(pset.output(i), t::kOutBip32Derivation, fingerprint);
    // An output without the wallet's origin keeps its empty entry, so the list stays aligned with
    // the outputs.
    if (!origin) continue;
    const elements::Bytes script = pset.output_script(i);
    brevisto_jade::ReqChange change;
    change.path = std::move(origin->path);
    if (is_p2wpkh(script)) {
      change.variant = brevisto_jade::ReqVariant::Wpkh;
    } else if (is_p2sh(script)) {
      // The P2SH script shows just a hash, so the redeem script is needed to tell that a P2WPKH
      // program lies beneath it.
      const elements::Bytes* redeem = pset.output(i).get(elements::pset_key(t::kOutRedeemScript));
      if (!redeem) return std::unexpected(std::string("no output redeem_script"));
      if (!is_p2wpkh(*redeem))
        return std::unexpected(fmt::format("unsupported output redeem_script: {}", elements::hex_encode(*redeem)));
      change.variant = brevisto_jade::ReqVariant::ShWpkh;
    } else {
      // An output that carries the wallet's origin but has another script kind, P2WSH included,
      // fails the whole request instead of being passed on without a change entry.
      return std::unexpected(fmt::format("unsupported output script_pubkey: {}", elements::hex_encode(script)));
    }
    out[i] = std::move(change);
  }
  return out;
}

}  // namespace

// Works in three stages: the PSET is turned into one anti-exfil request per input with its digest
// worked out here, the device is unlocked and asked, and its signatures are put into the entries
// prepared in the first stage. A failure at any stage returns an error and no signatures.
std::expected<std::vector<std::optional<JadePartialSignature>>, std::string> jade_sign_connect_pset(
    WorkerData& data, const elements::Pset& pset) {
  namespace t = elements::pset_type;
  auto unsigned_tx = pset.unsigned_transaction();
  if (!unsigned_tx) return std::unexpected(std::string(elements::text(unsigned_tx.error())));
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state || !state->kit) return std::unexpected(std::string("no wallet_data"));
  if (!state->jade) return std::unexpected(std::string("jade is not set"));
  const elements::Fingerprint fingerprint = state->kit->master_fingerprint();

  // Everything the device is told is read and checked before it is asked.
  auto commitments = jade_pset_trusted_commitments(pset);
  if (!commitments) return std::unexpected(commitments.error());
  auto change = connect_change(pset, fingerprint);
  if (!change) return std::unexpected(change.error());

  elements::SegwitV0Sighasher sighasher(*unsigned_tx);
  // Sized to all inputs, not just the wallet's: requests, results and the device's answers are
  // matched by input index.
  std::vector<brevisto_jade::AntiExfilInput> inputs(pset.input_count());
  std::vector<std::optional<JadePartialSignature>> out(pset.input_count());
  std::vector<brevisto_types::AssetId> assets;
  bool any = false;
  for (std::size_t i = 0; i < pset.input_count(); ++i) {
    const auto spent = pset.input_utxo(i);
    // This comes before the origin test, so another party's input must bring its spent output too.
    if (!spent) return std::unexpected(fmt::format("missing witness_utxo for input {}", i));
    auto origin = wallet_key_origin(pset.input(i), t::kInBip32Derivation, fingerprint);
    if (!origin) continue;  // another's input: the empty request
    if (const auto* v = pset.input(i).get(elements::pset_key(t::kInSighashType))) {
      // A missing record is taken as ALL. A record that is not four bytes long reads as 0, which
      // is not ALL, and is refused below.
      const std::uint32_t type = v->size() == 4 ? le32(v->data()) : 0;
      if (type != elements::kSighashAll)
        return std::unexpected(fmt::format("input {} declares unsupported sighash type {}", i, type));
    }
    // A coin the wallet holds must be named as it is held.
    if (const WalletUtxo* utxo = find_wallet_utxo(*state, unsigned_tx->inputs[i].prevout)) {
      if (spent->script_pubkey != utxo->script_pubkey || !(spent->value == utxo->value_commitment) ||
          !(spent->asset == utxo->asset_commitment))
        return std::unexpected(fmt::format("unexpected witness_utxo for input {}", i));
    }
    // The digest and the device's record both carry the value as a 33-byte commitment, and the
    // copy further down takes exactly 33 bytes, so an explicit value cannot go on from here.
    if (!spent->value.is_commitment() || !spent->asset.is_commitment() || spent->value.bytes().size() != 33)
      return std::unexpected(fmt::format("the input {} must be blinded", i));
    const elements::Bytes& spk = spent->script_pubkey;
    const elements::ByteView pub(origin->public_key);
    elements::Bytes script_code;
    elements::Bytes redeem;
    if (is_p2wpkh(spk)) {
      // A version 0 key-hash input is signed over the P2PKH script of its 20-byte hash; dropping
      // the version and push bytes leaves that hash.
      script_code = elements::p2pkh_script(elements::ByteView(spk).subspan(2));
    } else if (is_p2sh(spk) && spk == elements::p2sh_p2wpkh_script(pub)) {
      redeem = elements::p2wpkh_script(elements::hash160(pub));
      script_code = elements::p2pkh_script(elements::hash160(pub));
    } else if (is_p2wsh(spk)) {
      const elements::Bytes* witness_script = pset.input(i).get(elements::pset_key(t::kInWitnessScript));
      if (!witness_script)
        return std::unexpected(
            fmt::format("previous script pubkey is wsh but witness script is missing in input {}", i));
      script_code = *witness_script;
    } else {
      return std::unexpected(fmt::format("unsupported spending script pubkey: {}", elements::hex_encode(spk)));
    }
    // Must run before the script code is moved into the device's record, so that the digest and
    // the record describe the same script.
    auto digest = sighasher.sighash(i, script_code, spent->value, elements::kSighashAll);
    if (!digest) return std::unexpected(std::string("sighash failed"));
    brevisto_jade::ReqTxInput record;
    record.is_witness = true;
    record.path = std::move(origin->path);
    record.script = std::move(script_code);
    record.sighash = static_cast<std::uint8_t>(elements::kSighashAll);
    std::copy_n(spent->value.bytes().begin(), 33, record.value_commitment.begin());
    inputs[i].record = std::move(record);
    inputs[i].sighash = *digest;
    // Copied here because the next line moves the same key into the result.
    inputs[i].pubkey = origin->public_key;
    // The signature stays empty until the device has answered; the redeem script is empty unless
    // the input is P2SH-P2WPKH.
    out[i] = JadePartialSignature{std::move(origin->public_key), {}, std::move(redeem)};
    any = true;
  }
  // The unlock below may start the PIN relay, so a PSET without a wallet input leaves before it,
  // with one empty entry per input.
  if (!any) return out;
  for (const auto& c : *commitments) {
    if (!c) continue;
    brevisto_types::AssetId asset{};
    // The commitments hold the asset id in the opposite byte order to AssetId: 01 02 … 20 becomes
    // 20 … 02 01. The loop has to run before the commitments are moved into the request.
    std::copy(c->asset_id.rbegin(), c->asset_id.rend(), asset.bytes.begin());
    assets.push_back(asset);
  }

  if (auto unlocked = jade_unlock(data.env, *state->jade); !unlocked) return std::unexpected(unlocked.error());
  // Held until the function returns, so the status covers the whole exchange with the device.
  auto guard = state->jade->status_guard(JadeMngStatus::SignTx);
  brevisto_jade::ReqSignLiquidTx sign;
  sign.network = network_of_env(data.env);
  sign.use_ae_signatures = true;
  sign.txn = tx_bytes_for_signer(*unsigned_tx);
  sign.num_inputs = static_cast<std::uint32_t>(unsigned_tx->inputs.size());
  sign.trusted_commitments = std::move(*commitments);
  sign.change = std::move(*change);
  sign.asset_info = jade_asset_info(data, assets);
  auto signatures = brevisto_jade::jade_sign_liquid_tx_anti_exfil(*state->jade, sign, std::move(inputs));
  if (!signatures) return std::unexpected(signatures.error().text());
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!out[i]) continue;
    auto& sig = (*signatures)[i];
    // A signature must be present and end in the ALL byte, which stays on it in the result.
    // Answers for inputs that are not the wallet's are not looked at.
    if (!sig || sig->empty() || sig->back() != static_cast<std::uint8_t>(elements::kSighashAll))
      return std::unexpected(std::string("unexpected get_signature response"));
    out[i]->signature = std::move(*sig);
  }
  return out;
}

// Addresses are compared as text. The single-signature ones are found by deriving the wallet's
// addresses again, the AMP ones in the account's list of issued addresses; the former come first
// in the result. Without a loaded wallet the result is empty.
std::vector<JadeOwnAddress> jade_find_own_addresses(WorkerData& data, std::span<const std::string> addresses,
                                                    std::span<const std::string> change) {
  std::vector<JadeOwnAddress> out;
  WalletState* state = loaded_wallet_state(data);
  if (!state) return out;
  auto wanted = [&](const std::string& a) {
    return std::find(addresses.begin(), addresses.end(), a) != addresses.end() ||
           std::find(change.begin(), change.end(), a) != change.end();
  };
  // Asked for AMP addresses alone; for single-signature ones the change list just widens the
  // search.
  auto is_change = [&](const std::string& a) { return std::find(change.begin(), change.end(), a) != change.end(); };
  // Handed-out addresses lie at most a gap past each chain's next unused
  // index (change addresses of this session, receive addresses of quotes).
  constexpr std::uint32_t kLookAhead = 100;
  std::vector<KitAddress> kit;
  if (state->kit) {
    for (std::size_t account = 0; account < state->kit->account_count(); ++account) {
      for (std::uint8_t chain = 0; chain < 2; ++chain) {
        // With a next unused index of 7 the end is 107, so indexes 0 to 106 are tried.
        const std::uint32_t end = state->kit->next_index(account, chain) + kLookAhead;
        for (std::uint32_t index = 0; index < end; ++index) {
          auto a = state->kit->address(account, chain == 1, index);
          // A failed derivation ends this chain; the other chains and accounts are still searched.
          if (!a) break;
          if (wanted(a->address)) kit.push_back(std::move(*a));
        }
      }
    }
  }
  for (auto own : jade_own_addresses(kit)) out.push_back(std::move(own));
  if (auto* amp = amp_session_of(data)) {
    // When the issued addresses cannot be had, the single-signature ones found so far are still
    // returned.
    if (auto issued = amp->addresses(); issued) {
      for (const auto& a : *issued) {
        const std::string text = a.address.to_string();
        // Added one at a time because the change flag applies to the whole span passed.
        if (wanted(text)) add_jade_amp_addresses(out, std::span(&a, 1), is_change(text));
      }
    }
  }
  return out;
}

// Builds the request from the wallet's own UTXO records, with the PSET's spent outputs serving as
// a cross-check, and leaves the signing to jade_sign_inputs. An outpoint in `allowed` that no
// input spends has no effect.
std::expected<std::vector<std::optional<JadeSignedInput>>, std::string> jade_sign_pset_inputs(
    WorkerData& data, const elements::Pset& pset, const std::set<brevisto_api::OutPoint>& allowed,
    std::span<const JadeOwnAddress> own, JadeMngStatus status) {
  auto unsigned_tx = pset.unsigned_transaction();
  if (!unsigned_tx) return std::unexpected(std::string(elements::text(unsigned_tx.error())));
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state || !state->kit) return std::unexpected(std::string("no wallet_data"));
  if (!state->jade) return std::unexpected(std::string("jade is not set"));
  if (auto unlocked = jade_unlock(data.env, *state->jade); !unlocked) return std::unexpected(unlocked.error());
  // jade_sign_inputs expects its caller to hold this guard, so it must live until the call at the
  // end returns.
  auto guard = state->jade->status_guard(status);

  JadeSignRequest request;
  request.tx = *unsigned_tx;
  request.amp_subaccount = amp_subaccount_of(data);
  std::vector<brevisto_types::AssetId> assets;
  for (std::size_t i = 0; i < unsigned_tx->inputs.size(); ++i) {
    const auto& prevout = unsigned_tx->inputs[i].prevout;
    const brevisto_api::OutPoint outpoint{brevisto_api::Txid{prevout.txid}, prevout.index};
    if (!allowed.contains(outpoint)) {
      // An entry without a UTXO marks the input as not to be signed and keeps one entry per input.
      request.inputs.push_back({});
      continue;
    }
    const WalletUtxo* utxo = find_wallet_utxo(*state, prevout);
    if (!utxo) return std::unexpected(fmt::format("can't find wallet utxo: {}", outpoint.to_string()));
    // Naming the spent output is optional here; without it the wallet's record stands alone.
    if (auto named = pset.input_utxo(i)) {
      if (named->script_pubkey != utxo->script_pubkey || !(named->value == utxo->value_commitment) ||
          !(named->asset == utxo->asset_commitment)) {
        return std::unexpected(fmt::format("unexpected witness_utxo for input {}", i));
      }
    }
    // The request keeps a pointer, so the UTXO must stay in place until jade_sign_inputs has
    // returned.
    request.inputs.push_back({utxo, elements::kSighashAll});
    assets.push_back(brevisto_types::AssetId{utxo->asset});
  }
  auto secrets = jade_unblind_own_outputs(*unsigned_tx, state->kit->master_blinding_key(), own);
  if (!secrets) return std::unexpected(secrets.error());
  // A blinded output of the wallet is shown to the device with the key it
  // was blinded to, which the PSET must name.
  for (std::size_t i = 0; i < secrets->size(); ++i) {
    const auto& o = unsigned_tx->outputs[i];
    // Foreign outputs have no secrets, and outputs with an explicit asset or value need no
    // blinding key.
    if (!(*secrets)[i] || !o.asset.is_commitment() || !o.value.is_commitment()) continue;
    if (!pset.output(i).get(elements::pset_elements_key(elements::pset_type::kElOutBlindingPubkey)))
      return std::unexpected(std::string("no blinding_key in PSET"));
  }
  for (const auto& s : *secrets)
    if (s) assets.push_back(brevisto_types::AssetId{s->secrets.asset});
  auto records = jade_output_records(*unsigned_tx, *secrets, own);
  if (!records) return std::unexpected(records.error());
  request.outputs = std::move(*records);
  request.asset_info = jade_asset_info(data, assets);

  return jade_sign_inputs(*state->jade, data.env, std::move(request));
}

// Takes the PSET by value and returns it with the final fields set on the signed inputs; the
// others are left as they came.
std::expected<elements::Pset, std::string> jade_sign_pset(WorkerData& data, elements::Pset pset,
                                                          const std::set<brevisto_api::OutPoint>& allowed,
                                                          std::span<const JadeOwnAddress> own, JadeMngStatus status) {
  auto signatures = jade_sign_pset_inputs(data, pset, allowed, own, status);
  if (!signatures) return std::unexpected(signatures.error());
  for (std::size_t i = 0; i < signatures->size(); ++i) {
    auto& signed_input = (*signatures)[i];
    if (!signed_input) continue;
    // An empty script sig writes no record, as for a native segwit input, whose proof lies wholly
    // in the witness.
    if (!signed_input->script_sig.empty())
      pset.input(i).set(elements::pset_key(elements::pset_type::kInFinalScriptSig), signed_input->script_sig);
    pset.input(i).set(elements::pset_key(elements::pset_type::kInFinalScriptWitness),
                      final_witness_bytes(signed_input->witness));
  }
  return pset;
}

// SINGLE commits to the output at the input's own index and ANYONECANPAY to this input alone, so
// further inputs and outputs can be added later without spoiling the signature.
std::expected<std::vector<elements::Bytes>, std::string> jade_sign_offline_input(
    WorkerData& data, const elements::Transaction& half, const WalletUtxo& input, const JadeOfflineOutput& output,
    std::span<const brevisto_types::AssetId> assets) {
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->jade) return std::unexpected(std::string("jade is not set"));
  if (auto unlocked = jade_unlock(data.env, *state->jade); !unlocked) return std::unexpected(unlocked.error());
  auto guard = state->jade->status_guard(JadeMngStatus::SignOfflineSwap);
  if (!input.value_commitment.is_commitment() || !input.asset_commitment.is_commitment())
    return std::unexpected(std::string("input must be blinded"));
  // One entry, for the half's single output. The empty `own` in the next call means that no output
  // is marked as change.
  const std::optional<JadeOutputSecrets> secrets[] = {JadeOutputSecrets{output.secrets, output.blinding_key}};
  auto records = jade_output_records(half, secrets, {});
  if (!records) return std::unexpected(records.error());
  JadeSignRequest request;
  request.tx = half;
  request.inputs = {{&input, kJadeSigningSighashSingleAnyoneCanPay}};
  request.outputs = std::move(*records);
  request.asset_info = jade_asset_info(data, assets);
  request.amp_subaccount = amp_subaccount_of(data);
  auto signatures = jade_sign_inputs(*state->jade, data.env, std::move(request));
  if (!signatures) return std::unexpected(signatures.error());
  if (signatures->size() != 1 || !(*signatures)[0])
    return std::unexpected(std::string("unexpected get_signature response"));
  return std::move((*signatures)[0]->witness);
}

// The device gets the message text, while its hash is worked out here for the anti-exfil exchange.
// The compact signature that comes back is then rewritten as DER.
std::expected<JadeMessageSignature, std::string> jade_sign_market_message(WorkerData& data,
                                                                          const std::string& message) {
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->jade) return std::unexpected(std::string("jade is not set"));
  auto& jade = *state->jade;
  if (auto unlocked = jade_unlock(data.env, jade); !unlocked) return std::unexpected(unlocked.error());
  // The index lies below 2^31, so the step is not hardened. The key read here is the one passed to
  // the signing call and returned to the caller.
  auto xpub = jade.get_xpub({network_of_env(data.env), {kMarketKeyPath}});
  if (!xpub) return std::unexpected(xpub.error().text());
  auto key = elements::ExtendedKey::from_string(*xpub);
  if (!key) return std::unexpected(std::string("invalid xpub"));
  const auto& public_key = key->public_key();
  brevisto_jade::ReqSignMessage request;
  request.path = {kMarketKeyPath};
  request.message = message;
  const auto digest = brevisto_common::signed_message_hash(message);
  brevisto_jade::Bytes32 msg32{};
  std::copy(digest.begin(), digest.end(), msg32.begin());
  // The lambda limits the guard to the signing call, so the status ends before the signature is
  // converted.
  auto signed_message = [&] {
    auto guard = jade.status_guard(JadeMngStatus::SignMessage);
    return brevisto_jade::jade_sign_message_anti_exfil(jade, request, msg32,
                                                       elements::ByteView(public_key.data(), public_key.size()));
  }();
  if (!signed_message) return std::unexpected(signed_message.error().text());
  elements::ByteView compact(*signed_message);
  if (compact.size() == 65) compact = compact.subspan(1);  // the recovery header
  // A 65-byte answer has become 64 by now and passes; any other length is refused, and the error
  // gives the length as received.
  if (compact.size() != 64) return std::unexpected(fmt::format("unexpected signature size: {}", signed_message->size()));
  secp256k1_ecdsa_signature sig;
  // Parsing fails when either half of the signature is not below the curve's order.
  if (!secp256k1_ecdsa_signature_parse_compact(base::secp_context(), &sig, compact.data()))
    return std::unexpected(std::string("malformed signature"));
  JadeMessageSignature out;
  out.public_key = public_key;
  // The longest DER form is 2 + (2 + 33) + (2 + 33) = 72 bytes. The serializer takes `len` as the
  // room available and sets it to the bytes written, to which the buffer is then cut. No sighash
  // byte is added.
  out.der.resize(72);
  std::size_t len = out.der.size();
  secp256k1_ecdsa_signature_serialize_der(base::secp_context(), out.der.data(), &len, &sig);
  out.der.resize(len);
  return out;
}

}  // namespace brevisto_client::worker
