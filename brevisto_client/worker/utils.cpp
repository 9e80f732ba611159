/*
 * Turns wallet and peg data into the app's protocol messages, and PSETs, outputs and outpoints
 * into the forms the server API, the signer and the app exchange. Wallet amounts pass through
 * to_amount, which clamps them to the signed range, and then through sums_by_asset, which adds
 * with saturation, so a balance cannot wrap to the wrong sign. Measuring signs a copy of the
 * transaction with a fixed key through sign_input, which also makes the real signatures for web
 * app requests, and then serialises the result. Unusable outside input comes back as a
 * std::expected error, while a broken internal precondition panics.
 */
#include "brevisto_client/worker/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "base/panic.h"
#include "elements/ecdsa.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/script.h"

namespace brevisto_client::worker {

namespace {

constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();

std::int64_t to_amount(std::uint64_t v) {
  // Clamping to the maximum also keeps the later negation of input values defined: the lowest
  // result of -to_amount(v) is the minimum plus one.
  return v > static_cast<std::uint64_t>(kMaxAmount) ? kMaxAmount : static_cast<std::int64_t>(v);
}

std::int64_t add_saturating(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // Two numbers overflow only when they have the same sign, so the sign of b alone tells which end
  // was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMaxAmount : std::numeric_limits<std::int64_t>::min();
  return r;
}

// Asset ids ordered by their internal bytes; the text is the display form.
std::vector<brevisto::proto::Balance> sums_by_asset(
    const std::vector<std::pair<elements::Hash256, std::int64_t>>& entries) {
  std::map<elements::Hash256, std::int64_t> sums;
  // operator[] starts a new asset at 0. An asset whose entries cancel out stays in the result with
  // amount 0.
  for (const auto& [asset, amount] : entries) sums[asset] = add_saturating(sums[asset], amount);
  std::vector<brevisto::proto::Balance> out;
  for (const auto& [asset, amount] : sums) {
    brevisto::proto::Balance b;
    b.set_asset_id(elements::hex_encode_reversed(asset));
    b.set_amount(amount);
    out.push_back(std::move(b));
  }
  return out;
}

// A fixed valid secret key for measuring: signatures of the right size.
constexpr elements::SecretKey kThrowawayKey = {
    0x4f, 0x1a, 0x22, 0x9b, 0x05, 0x6e, 0x77, 0x3c, 0x90, 0x11, 0xd4, 0x5e, 0x38, 0x6a, 0x02, 0x7b,
    0xc1, 0x8d, 0x39, 0x60, 0xee, 0x14, 0x53, 0x07, 0xaa, 0x2f, 0x81, 0x6c, 0x19, 0xb5, 0x43, 0x2d};

}  // namespace

std::optional<std::uint32_t> confirmations(std::uint32_t height, std::uint32_t tip) {
  if (tip < height || height == 0) return 0;
  // The block at the tip counts itself: height 100 with tip 100 gives 1, and with tip 101 gives 2,
  // which is final and returns nullopt. The test above keeps the subtraction from going below
  // zero.
  const std::uint64_t c = static_cast<std::uint64_t>(tip) - height + 1;
  if (c < kConfirmationsFinal) return static_cast<std::uint32_t>(c);
  return std::nullopt;
}

brevisto::proto::TransItem wallet_tx_to_item(std::string_view memo, std::uint32_t tip,
                                             const WalletTx& tx) {
  brevisto::proto::TransItem item;
  const std::string txid = elements::hex_encode_reversed(tx.txid);
  item.set_id(txid);
  item.set_created_at(tx.created_at_ms);
  // A final transaction leaves confs unset, so its absence is what marks the item as final.
  if (auto count = confirmations(tx.height, tip)) {
    item.mutable_confs()->set_count(*count);
    item.mutable_confs()->set_total(kConfirmationsFinal);
  }
  auto* t = item.mutable_tx();
  t->set_txid(txid);
  t->set_network_fee(to_amount(tx.network_fee));
  t->set_vsize(to_amount(tx.vsize));
  t->set_memo(std::string(memo));
  std::vector<std::pair<elements::Hash256, std::int64_t>> entries;
  // Inputs are entered as negative and outputs as positive amounts, so the sum per asset is the
  // net change: an input of 1000 with outputs of 300 and 650 gives -50.
  for (const auto& in : tx.inputs) entries.emplace_back(in.asset, -to_amount(in.value));
  for (const auto& out : tx.outputs) entries.emplace_back(out.asset, to_amount(out.value));
  // balances_all keeps one entry per input and output, inputs first, while balances below holds
  // the sums per asset.
  for (const auto& [asset, amount] : entries) {
    auto* b = t->add_balances_all();
    b->set_asset_id(elements::hex_encode_reversed(asset));
    b->set_amount(amount);
  }
  for (auto& b : sums_by_asset(entries)) *t->add_balances() = std::move(b);
  return item;
}

brevisto::proto::TransItem peg_tx_to_item(const brevisto_api::PegStatus& peg,
                                          const brevisto_api::TxStatus& status) {
  brevisto::proto::TransItem item;
  // The output index is part of the id, so two outputs of one transaction give two items.
  item.set_id(fmt::format("{}/{}", status.tx_hash.to_hex(), status.vout));
  item.set_created_at(status.created_at);
  // Both counts must be present, or confs stays unset. Negative counts are raised to 0 before the
  // unsigned cast, which would turn -1 into a huge number.
  if (status.detected_confs && status.total_confs) {
    item.mutable_confs()->set_count(static_cast<std::uint32_t>(std::max(0, *status.detected_confs)));
    item.mutable_confs()->set_total(static_cast<std::uint32_t>(std::max(0, *status.total_confs)));
  }
  auto* p = item.mutable_peg();
  p->set_is_peg_in(peg.peg_in);
  p->set_addr_send(peg.addr);
  p->set_addr_recv(peg.addr_recv);
  p->set_txid_send(status.tx_hash.to_hex());
  if (status.payout_txid) p->set_txid_recv(status.payout_txid->to_hex());
  p->set_amount_send(status.amount);
  // Without a payout the received amount is 0 and, if its txid is missing too, txid_recv stays
  // unset.
  p->set_amount_recv(status.payout.value_or(0));
  return item;
}

std::vector<brevisto::proto::Balance> utxo_balances(std::span<const WalletUtxo> utxos) {
  std::vector<std::pair<elements::Hash256, std::int64_t>> entries;
  for (const auto& u : utxos) entries.emplace_back(u.asset, to_amount(u.value));
  return sums_by_asset(entries);
}

// The size is read before the assignment replaces the text, so a field of 5 bytes becomes "<5
// bytes>".
void mask_bytes_for_log(std::string& field) { field = fmt::format("<{} bytes>", field.size()); }

std::string_view text(UtilsError e) {
  switch (e) {
    case UtilsError::InvalidBase64: return "invalid base64";
    case UtilsError::InvalidPset: return "encoding error: invalid PSET";
    case UtilsError::InvalidIndex: return "invalid address index";
    case UtilsError::InvalidTxid: return "invalid txid";
  }
  return "unknown error";
}

// The two steps fail with different errors, so the caller can tell damaged text from well-formed
// Base64 around a bad PSET.
std::expected<elements::Pset, UtilsError> parse_pset(std::string_view text) {
  auto bytes = elements::base64_decode(text);
  if (!bytes) return std::unexpected(UtilsError::InvalidBase64);
  auto pset = elements::Pset::parse(*bytes);
  if (!pset) return std::unexpected(UtilsError::InvalidPset);
  return std::move(*pset);
}

std::string pset_to_base64(const elements::Pset& pset) { return elements::base64_encode(pset.serialize()); }

TxMeasurement measure_created_tx(elements::Transaction tx, const elements::Hash256& policy_asset,
                                 std::span<const WalletUtxo> utxos) {
  TxMeasurement m;
  for (const auto& out : tx.outputs) {
    // Only fee outputs in the policy asset add to the network fee, and the total stops at
    // UINT64_MAX.
    if (!out.is_fee() || *out.asset.id() != policy_asset) continue;
    const auto fee = *out.value.amount();
    m.network_fee = fee > UINT64_MAX - m.network_fee ? UINT64_MAX : m.network_fee + fee;
  }
  if (!elements::is_valid_secret_key(kThrowawayKey)) base::panic("must not fail");
  {
    // Signatures do not depend on the other inputs' witnesses; one copy to
    // hash over keeps the sighash cache valid while witnesses are set.
    const elements::Transaction unsigned_tx = tx;
    elements::SegwitV0Sighasher sighasher(unsigned_tx);
    for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
      auto& in = tx.inputs[i];
      auto utxo = std::find_if(utxos.begin(), utxos.end(), [&](const WalletUtxo& u) {
        return u.txid == in.prevout.txid && u.vout == in.prevout.index;
      });
      // An input that spends none of the given outputs keeps the script-sig and witness it came
      // with, and is measured as it stands.
      if (utxo == utxos.end()) continue;
      in.script_sig = input_redeem_script(*utxo).value_or(elements::Bytes{});
      in.witness.script_witness = sign_input(sighasher, i, *utxo, kThrowawayKey, elements::kSighashAll);
    }
  }
  // The sizes must be taken after the loop, since the witnesses and script-sigs set there are part
  // of them.
  m.size = tx.serialize(true).size();
  m.vsize = tx.vsize();
  m.discount_vsize = tx.discount_vsize();
  m.input_count = static_cast<std::uint32_t>(tx.inputs.size());
  m.output_count = static_cast<std::uint32_t>(tx.outputs.size());
  // A fee of 50 over a vsize of 500 gives 0.1. The zero test avoids a division by zero.
  m.fee_per_byte = m.vsize == 0 ? 0 : static_cast<double>(m.network_fee) / static_cast<double>(m.vsize);
  return m;
}

// The sighasher must be built from the transaction that is being signed, and index must be the
// input's place in it. The hash covers the value commitment held in utxo, so a different amount
// gives a different signature.
std::vector<elements::Bytes> sign_input(elements::SegwitV0Sighasher& sighasher, std::size_t index,
                                        const WalletUtxo& utxo, const elements::SecretKey& key,
                                        std::uint32_t sighash_type) {
  auto hash = sighasher.sighash(index, utxo.script_code, utxo.value_commitment, sighash_type);
  if (!hash) base::panic("must not fail");
  auto sig = elements::sign_ecdsa(key, *hash);
  if (!sig) base::panic("must not fail");
  sig->push_back(static_cast<std::uint8_t>(sighash_type));
  // The second element is constant filler of 4 + 32 + 2 + 32 + 1 = 71 bytes, not computed from the
  // hash. It holds the place of another signature so that the stack has a realistic length.
  if (utxo.kind == WalletScriptKind::P2shP2wsh) {
    elements::Bytes placeholder = {0x30, 0x44, 0x02, 0x20};
    placeholder.insert(placeholder.end(), 32, 0x7f);
    placeholder.insert(placeholder.end(), {0x02, 0x20});
    placeholder.insert(placeholder.end(), 32, 0x7f);
    placeholder.push_back(0x01);
    return {elements::Bytes{}, std::move(placeholder), std::move(*sig), utxo.script_code};
  }
  auto pubkey = elements::public_key_of(key);
  if (!pubkey) base::panic("must not fail");
  // For the single-key kinds the signature comes first; sign_connect_pset relies on that when it
  // takes element 0.
  return {std::move(*sig), elements::Bytes(pubkey->begin(), pubkey->end())};
}

std::optional<elements::Bytes> redeem_script(const WalletUtxo& utxo) {
  switch (utxo.kind) {
    case WalletScriptKind::P2wpkh: return std::nullopt;
    case WalletScriptKind::P2shP2wpkh: {
      // The script is built from the key's hash, so an output of this kind without its public key
      // is a caller error.
      if (!utxo.public_key) base::panic("must be set");
      return elements::p2wpkh_script(elements::hash160(*utxo.public_key));
    }
    case WalletScriptKind::P2shP2wsh: return elements::p2wsh_script(elements::sha256(utxo.script_code));
  }
  return std::nullopt;
}

std::optional<elements::Bytes> input_redeem_script(const WalletUtxo& utxo) {
  auto script = redeem_script(utxo);
  if (!script) return std::nullopt;
  // The script-sig is a single push: a 22-byte P2WPKH redeem script becomes 23 bytes with its
  // length byte.
  return elements::ScriptBuilder().push(*script).take();
}

elements::Bytes tx_bytes_for_signer(elements::Transaction tx) {
  // This edits the function's own copy. The other witness fields are serialised unchanged.
  for (auto& in : tx.inputs) in.witness.inflation_keys_rangeproof.clear();
  return tx.serialize(true);
}

brevisto_api::Utxo utxo_to_api_utxo(const WalletUtxo& utxo) {
  brevisto_api::Utxo out;
  out.txid.bytes = utxo.txid;
  out.vout = utxo.vout;
  out.asset.bytes = utxo.asset;
  out.asset_bf.bytes = utxo.asset_bf;
  out.value = utxo.value;
  out.value_bf.bytes = utxo.value_bf;
  // The field stays unset for native segwit outputs, for which redeem_script gives nothing.
  if (auto script = redeem_script(utxo)) out.redeem_script = brevisto_types::HexBytes{std::move(*script)};
  return out;
}

std::expected<std::vector<std::string>, UtilsError> registration_addresses(
    const elements::ExtendedKey& account_xpub, WalletScriptKind kind, std::uint8_t chain,
    std::uint32_t begin, std::uint32_t end, const elements::AddressParams& params) {
  std::vector<std::string> out;
  // This test must come first: with end 0 the subtraction in the next line would wrap. An end of
  // exactly 2^31 passes, as the last index is then 2^31 - 1.
  if (end <= begin) return out;
  if (end - 1 >= elements::kHardened) return std::unexpected(UtilsError::InvalidIndex);
  auto chain_key = account_xpub.derive(chain);
  if (!chain_key) return std::unexpected(UtilsError::InvalidIndex);
  for (std::uint32_t i = begin; i < end; ++i) {
    auto key = chain_key->derive(i);
    // One index that cannot be derived fails the whole call, so the caller does not get a list
    // with gaps.
    if (!key) return std::unexpected(UtilsError::InvalidIndex);
    const auto& pk = key->public_key();
    elements::Bytes script;
    switch (kind) {
      case WalletScriptKind::P2wpkh: script = elements::p2wpkh_script(elements::hash160(pk)); break;
      case WalletScriptKind::P2shP2wpkh: script = elements::p2sh_p2wpkh_script(pk); break;
      default: base::panic("not implemented");
    }
    auto addr = elements::address_from_script(script, params);
    if (!addr) base::panic("must not fail");
    out.push_back(addr->to_string());
  }
  return out;
}

std::expected<std::vector<elements::OutPoint>, std::string> parse_outpoints(
    const google::protobuf::RepeatedPtrField<brevisto::proto::OutPoint>& outpoints) {
  std::vector<elements::OutPoint> out;
  for (const auto& o : outpoints) {
    // Exactly 64 characters decode to 32 bytes, which is what the copy into txid below needs. The
    // first bad txid ends the call with an error that quotes it.
    auto bytes = o.txid().size() == 64 ? elements::hex_decode_reversed(o.txid()) : std::nullopt;
    if (!bytes) return std::unexpected(fmt::format("{}: {}", text(UtilsError::InvalidTxid), o.txid()));
    elements::OutPoint p;
    std::copy(bytes->begin(), bytes->end(), p.txid.begin());
    p.index = o.vout();
    out.push_back(p);
  }
  return out;
}

}  // namespace brevisto_client::worker
