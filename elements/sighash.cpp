#include "elements/sighash.h"

#include "elements/bitcoin_tx.h"
#include "elements/script.h"
#include "elements/serialize.h"

namespace elements {
namespace {

void write_outpoint(Bytes& out, const OutPoint& p) {
  out.insert(out.end(), p.txid.begin(), p.txid.end());
  write_u32le(out, p.index);
}

void write_issuance(Bytes& out, const AssetIssuance& a) {
  out.insert(out.end(), a.blinding_nonce.begin(), a.blinding_nonce.end());
  out.insert(out.end(), a.entropy.begin(), a.entropy.end());
  a.amount.serialize(out);
  a.inflation_keys.serialize(out);
}

void write_output(Bytes& out, const TxOut& o) {
  o.asset.serialize(out);
  o.value.serialize(out);
  o.nonce.serialize(out);
  write_var_bytes(out, o.script_pubkey);
}

void write_output_proofs(Bytes& out, const TxOut& o) {
  write_var_bytes(out, o.witness.range_proof);
  write_var_bytes(out, o.witness.surjection_proof);
}

Hash256 one() {
  Hash256 h{};
  h[0] = 1;
  return h;
}

}  // namespace

std::string_view text(SighashError e) {
  switch (e) {
    case SighashError::InputOutOfRange: return "input index out of range";
  }
  return "unknown sighash error";
}

std::expected<Hash256, SighashError> SegwitV0Sighasher::sighash(std::size_t index,
                                                                ByteView script_code,
                                                                const ConfidentialValue& value,
                                                                std::uint32_t type) {
  if (index >= tx_.inputs.size()) return std::unexpected(SighashError::InputOutOfRange);
  const bool anyone = (type & kSighashAnyoneCanPay) != 0;
  const std::uint32_t base = type & 0x1f;
  const bool rangeproof = (type & kSighashRangeproof) != 0;

  Hash256 prevouts{}, sequences{}, issuances{}, outputs{}, proofs{};
  if (!anyone) {
    if (!prevouts_) {
      Bytes b;
      for (const auto& in : tx_.inputs) write_outpoint(b, in.prevout);
      prevouts_ = sha256d(b);
    }
    prevouts = *prevouts_;
    if (!issuances_) {
      Bytes b;
      for (const auto& in : tx_.inputs) {
        if (in.has_issuance()) {
          write_issuance(b, in.issuance);
        } else {
          b.push_back(0);
        }
      }
      issuances_ = sha256d(b);
    }
    issuances = *issuances_;
  }
  if (!anyone && base != kSighashSingle && base != kSighashNone) {
    if (!sequences_) {
      Bytes b;
      for (const auto& in : tx_.inputs) write_u32le(b, in.sequence);
      sequences_ = sha256d(b);
    }
    sequences = *sequences_;
  }
  if (base != kSighashSingle && base != kSighashNone) {
    if (!outputs_) {
      Bytes b;
      for (const auto& o : tx_.outputs) write_output(b, o);
      outputs_ = sha256d(b);
    }
    outputs = *outputs_;
    if (rangeproof) {
      if (!rangeproofs_) {
        Bytes b;
        for (const auto& o : tx_.outputs) write_output_proofs(b, o);
        rangeproofs_ = sha256d(b);
      }
      proofs = *rangeproofs_;
    }
  } else if (base == kSighashSingle && index < tx_.outputs.size()) {
    Bytes b;
    write_output(b, tx_.outputs[index]);
    outputs = sha256d(b);
    if (rangeproof) {
      Bytes p;
      write_output_proofs(p, tx_.outputs[index]);
      proofs = sha256d(p);
    }
  }

  const TxIn& in = tx_.inputs[index];
  Bytes pre;
  pre.reserve(256 + script_code.size());
  write_u32le(pre, tx_.version);
  pre.insert(pre.end(), prevouts.begin(), prevouts.end());
  pre.insert(pre.end(), sequences.begin(), sequences.end());
  pre.insert(pre.end(), issuances.begin(), issuances.end());
  write_outpoint(pre, in.prevout);
  write_var_bytes(pre, script_code);
  value.serialize(pre);
  write_u32le(pre, in.sequence);
  if (in.has_issuance()) write_issuance(pre, in.issuance);
  pre.insert(pre.end(), outputs.begin(), outputs.end());
  if (rangeproof) pre.insert(pre.end(), proofs.begin(), proofs.end());
  write_u32le(pre, tx_.locktime);
  write_u32le(pre, type);
  return sha256d(pre);
}

std::expected<Hash256, SighashError> segwit_v0_sighash(const Transaction& tx, std::size_t index,
                                                       ByteView script_code,
                                                       const ConfidentialValue& value,
                                                       std::uint32_t sighash_type) {
  SegwitV0Sighasher h(tx);
  return h.sighash(index, script_code, value, sighash_type);
}

Hash256 legacy_sighash(const Transaction& tx, std::size_t index, ByteView script_code,
                       std::uint32_t type) {
  if (index >= tx.inputs.size()) return one();
  const bool anyone = (type & kSighashAnyoneCanPay) != 0;
  const std::uint32_t base = type & 0x1f;
  const bool single = base == kSighashSingle;
  const bool none = base == kSighashNone;
  if (single && index >= tx.outputs.size()) return one();

  Bytes b;
  write_u32le(b, tx.version);
  const std::size_t n_in = anyone ? 1 : tx.inputs.size();
  write_compact_size(b, n_in);
  for (std::size_t k = 0; k < n_in; ++k) {
    const std::size_t i = anyone ? index : k;
    const TxIn& in = tx.inputs[i];
    write_outpoint(b, in.prevout);
    if (i == index) {
      const Bytes code = serialize_script_code(script_code);
      b.insert(b.end(), code.begin(), code.end());
    } else {
      b.push_back(0);
    }
    write_u32le(b, (i != index && (single || none)) ? 0 : in.sequence);
    if (in.has_issuance()) write_issuance(b, in.issuance);
  }
  const std::size_t n_out = none ? 0 : single ? index + 1 : tx.outputs.size();
  write_compact_size(b, n_out);
  for (std::size_t i = 0; i < n_out; ++i) {
    if (single && i != index) {
      // The blanked output keeps the Bitcoin form: a value of -1 (eight 0xff
      // bytes) and an empty script, with no asset or nonce.
      b.insert(b.end(), {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0});
    } else {
      write_output(b, tx.outputs[i]);
    }
  }
  write_u32le(b, tx.locktime);
  write_u32le(b, type);
  return sha256d(b);
}

}  // namespace elements
