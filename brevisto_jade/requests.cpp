/*
 * Turns request records into CBOR values and frames them as request bytes. Each to_cbor overload
 * builds a map from one record, with small helpers for integers, text and byte strings, and calls
 * other overloads for nested records. jade_encode_request takes such a map as its params and
 * writes it after the id and the method name. No state is kept and no error is reported, so a
 * record's contents go out as given, without range or consistency checks. An empty optional is
 * either left out or written as null, depending on the field.
 */
#include "brevisto_jade/requests.h"

namespace brevisto_jade {

namespace {

// Copies the 32-byte and 33-byte arrays alike into a fresh buffer, so the value does not refer
// back to the record.
CborValue bytes_of(const auto& a) { return CborValue::bytes(Bytes(a.begin(), a.end())); }
CborValue uint_of(std::uint64_t v) { return CborValue::integer(v); }
CborValue text_of(std::string_view s) { return CborValue::text(std::string(s)); }

}  // namespace

// The switch has no default, so a compiler can warn when a new enumerator has no text yet.
std::string_view network_text(ReqNetwork n) {
  switch (n) {
    case ReqNetwork::Mainnet: return "mainnet";
    case ReqNetwork::Testnet: return "testnet";
    case ReqNetwork::Localtest: return "localtest";
    case ReqNetwork::Liquid: return "liquid";
    case ReqNetwork::TestnetLiquid: return "testnet-liquid";
    case ReqNetwork::LocaltestLiquid: return "localtest-liquid";
  }
  // Reached only by a value outside the enumerators, for example one made by a cast.
  return "liquid";
}

// The `k` in each string is literal text that is sent as it stands, not a slot for a key.
std::string_view variant_text(ReqVariant v) {
  switch (v) {
    case ReqVariant::Pkh: return "pkh(k)";
    case ReqVariant::Wpkh: return "wpkh(k)";
    case ReqVariant::ShWpkh: return "sh(wpkh(k))";
    case ReqVariant::WshMulti: return "wsh(multi(k))";
    case ReqVariant::ShMulti: return "sh(multi(k))";
    case ReqVariant::ShWshMulti: return "sh(wsh(multi(k)))";
  }
  return "wpkh(k)";
}

// Everything but Swap gives "send_payment", so a new enumerator needs its own case here.
std::string_view tx_type_text(ReqTxType t) { return t == ReqTxType::Swap ? "swap" : "send_payment"; }

// Each step goes out as a plain unsigned integer with its top bit kept. In BIP32 numbering the
// hardened step 84 is 0x80000000 + 84, sent as 2147483732. An empty path gives an empty array.
CborValue path_cbor(const std::vector<std::uint32_t>& path) {
  CborArray a;
  for (auto p : path) a.push_back(uint_of(p));
  return CborValue::array(std::move(a));
}

CborValue to_cbor(const ReqAuthUser& r) { return CborMapBuilder().add("network", text_of(network_text(r.network))).build(); }

CborValue to_cbor(const ReqGetXpub& r) {
  return CborMapBuilder().add("network", text_of(network_text(r.network))).add("path", path_cbor(r.path)).build();
}

// Only the network is certain to appear. An unset optional drops its key altogether, while one
// that is set to 0 is still written, so pointer 0 and no pointer stay different requests.
CborValue to_cbor(const ReqGetReceiveAddress& r) {
  CborMapBuilder b;
  b.add("network", text_of(network_text(r.network)));
  if (r.variant) b.add("variant", text_of(variant_text(*r.variant)));
  if (r.path) b.add("path", path_cbor(*r.path));
  if (r.subaccount) b.add("subaccount", uint_of(*r.subaccount));
  if (r.pointer) b.add("pointer", uint_of(*r.pointer));
  if (r.branch) b.add("branch", uint_of(*r.branch));
  return b.build();
}

CborValue to_cbor(const ReqSignMessage& r) {
  return CborMapBuilder()
      .add("path", path_cbor(r.path))
      .add("message", text_of(r.message))
      .add("ae_host_commitment", bytes_of(r.ae_host_commitment))
      .build();
}

// Here the key stays and an unset entropy is written as null, unlike the optionals of the address
// request, whose keys disappear.
CborValue to_cbor(const ReqGetSignature& r) {
  return CborMapBuilder()
      .add("ae_host_entropy", r.ae_host_entropy ? bytes_of(*r.ae_host_entropy) : CborValue::null())
      .build();
}

// The first five fields are written even when they still hold their zero defaults; the blinding
// factors and the proofs appear only when set.
CborValue to_cbor(const RespGetCommitments& r) {
  CborMapBuilder b;
  b.add("asset_id", bytes_of(r.asset_id))
      .add("value", uint_of(r.value))
      .add("asset_generator", bytes_of(r.asset_generator))
      .add("value_commitment", bytes_of(r.value_commitment))
      .add("blinding_key", bytes_of(r.blinding_key));
  if (r.abf) b.add("abf", bytes_of(*r.abf));
  if (r.vbf) b.add("vbf", bytes_of(*r.vbf));
  if (r.asset_blind_proof) b.add("asset_blind_proof", CborValue::bytes(*r.asset_blind_proof));
  if (r.value_blind_proof) b.add("value_blind_proof", CborValue::bytes(*r.value_blind_proof));
  return b.build();
}

// Two treatments of an unset field meet here: variant becomes null, recovery_xpub loses its key.
CborValue to_cbor(const ReqChange& r) {
  CborMapBuilder b;
  b.add("variant", r.variant ? text_of(variant_text(*r.variant)) : CborValue::null());
  b.add("path", path_cbor(r.path));
  if (r.recovery_xpub) b.add("recovery_xpub", text_of(*r.recovery_xpub));
  b.add("is_change", CborValue::boolean(r.is_change));
  return b.build();
}

// The contract is already a CBOR value and is embedded unchanged. The asset id and the txid are
// text here, whereas the commitments carry the asset id as raw bytes.
CborValue to_cbor(const ReqAssetInfo& r) {
  return CborMapBuilder()
      .add("asset_id", text_of(r.asset_id))
      .add("contract", r.contract)
      .add("issuance_prevout", CborMapBuilder()
                                   .add("txid", text_of(r.issuance_prevout.txid))
                                   .add("vout", uint_of(r.issuance_prevout.vout))
                                   .build())
      .build();
}

CborValue to_cbor(const ReqAdditionalInfo& r) {
  // Shared by the input and output summaries. Items keep their order and are not merged, so two
  // entries for one asset remain two entries.
  auto summary = [](const std::vector<ReqSummaryItem>& items) {
    CborArray a;
    for (const auto& i : items)
      a.push_back(CborMapBuilder().add("asset_id", bytes_of(i.asset_id)).add("satoshi", uint_of(i.satoshi)).build());
    return CborValue::array(std::move(a));
  };
  return CborMapBuilder()
      .add("is_partial", CborValue::boolean(r.is_partial))
      .add("tx_type", text_of(tx_type_text(r.tx_type)))
      .add("wallet_input_summary", summary(r.wallet_input_summary))
      .add("wallet_output_summary", summary(r.wallet_output_summary))
      .build();
}

// The nested lists are built first and then moved into the map, so the local arrays must not be
// used after the builder chain.
CborValue to_cbor(const ReqSignLiquidTx& r) {
  CborArray commitments;
  // An empty slot becomes null rather than being skipped, which keeps positions intact: {c0, none,
  // c2} is sent as [c0, null, c2]. Skipping it would move c2 to index 1. The change list follows
  // the same rule.
  for (const auto& c : r.trusted_commitments) commitments.push_back(c ? to_cbor(*c) : CborValue::null());
  CborArray change;
  for (const auto& c : r.change) change.push_back(c ? to_cbor(*c) : CborValue::null());
  CborArray assets;
  for (const auto& a : r.asset_info) assets.push_back(to_cbor(a));
  return CborMapBuilder()
      .add("network", text_of(network_text(r.network)))
      .add("use_ae_signatures", CborValue::boolean(r.use_ae_signatures))
      .add("txn", CborValue::bytes(r.txn))
      .add("num_inputs", uint_of(r.num_inputs))
      .add("trusted_commitments", CborValue::array(std::move(commitments)))
      .add("change", CborValue::array(std::move(change)))
      .add("asset_info", CborValue::array(std::move(assets)))
      .add("additional_info", r.additional_info ? to_cbor(*r.additional_info) : CborValue::null())
      .build();
}

// An unset sighash is sent as null, while the unset asset, value and blinding fields lose their
// keys.
CborValue to_cbor(const ReqTxInput& r) {
  CborMapBuilder b;
  b.add("is_witness", CborValue::boolean(r.is_witness))
      .add("path", path_cbor(r.path))
      .add("script", CborValue::bytes(r.script))
      .add("sighash", r.sighash ? uint_of(*r.sighash) : CborValue::null())
      .add("ae_host_commitment", bytes_of(r.ae_host_commitment));
  if (r.asset_id) b.add("asset_id", bytes_of(*r.asset_id));
  if (r.value) b.add("value", uint_of(*r.value));
  if (r.abf) b.add("abf", bytes_of(*r.abf));
  if (r.vbf) b.add("vbf", bytes_of(*r.vbf));
  if (r.asset_generator) b.add("asset_generator", bytes_of(*r.asset_generator));
  // Written unconditionally, so a commitment that was never filled in goes out as 33 zero bytes.
  b.add("value_commitment", bytes_of(r.value_commitment));
  return b.build();
}

CborValue to_cbor(const ReqGetBlindingKey& r) { return CborMapBuilder().add("script", CborValue::bytes(r.script)).build(); }

CborValue to_cbor(const ReqDebugSetMnemonic& r) {
  return CborMapBuilder()
      .add("mnemonic", text_of(r.mnemonic))
      .add("temporary_wallet", CborValue::boolean(r.temporary_wallet))
      .build();
}

// Writes the envelope by hand, head first, then key and value in turn. The params value is written
// in place as a nested item, not wrapped in a byte string.
Bytes jade_encode_request(std::string_view id, std::string_view method, const CborValue& params) {
  Bytes out;
  // The CBOR head of a map with three pairs: 0xa0 for a definite-length map plus the count 3.
  // Adding or removing a pair below must change this byte too, or the item's length no longer
  // matches its contents.
  out.push_back(0xa3);
  cbor_write(text_of("id"), out);
  cbor_write(text_of(id), out);
  cbor_write(text_of("method"), out);
  cbor_write(text_of(method), out);
  cbor_write(text_of("params"), out);
  cbor_write(params, out);
  return out;
}

}  // namespace brevisto_jade
