#include "elements/transaction.h"

namespace elements {
TxError tx_error_from_read(ReadError e) {
  switch (e) {
    case ReadError::Truncated: return TxError::Truncated;
    case ReadError::NonCanonicalSize: return TxError::NonCanonicalSize;
    case ReadError::SizeTooLarge: return TxError::SizeTooLarge;
  }
  return TxError::Truncated;
}

namespace {

#define TRY_READ(var, expr)                                         \
  auto var = (expr);                                                \
  if (!var) return std::unexpected(tx_error_from_read(var.error()))

template <typename Field>
std::optional<TxError> read_field(Reader& r, Field& f) {
  auto prefix = r.peek();
  if (!prefix) return TxError::Truncated;
  if (!Field::known_prefix(*prefix)) return TxError::InvalidConfidential;
  if (!f.read(r)) return TxError::Truncated;
  return std::nullopt;
}

std::size_t output_witness_size(const OutputWitness& w) {
  return compact_size_len(w.surjection_proof.size()) + w.surjection_proof.size() +
         compact_size_len(w.range_proof.size()) + w.range_proof.size();
}

}  // namespace

std::string_view text(TxError e) {
  switch (e) {
    case TxError::Truncated: return "transaction data truncated";
    case TxError::NonCanonicalSize: return "non-canonical compact size";
    case TxError::SizeTooLarge: return "compact size too large";
    case TxError::InvalidConfidential: return "invalid confidential value, asset or nonce";
    case TxError::UnknownFlags: return "unknown transaction flags";
    case TxError::TrailingData: return "unexpected data after the transaction";
  }
  return "unknown transaction error";
}

std::expected<Transaction, TxError> Transaction::parse(ByteView bytes) {
  Reader r(bytes);
  auto tx = read(r);
  if (!tx) return tx;
  if (!r.empty()) return std::unexpected(TxError::TrailingData);
  return tx;
}

std::expected<Transaction, TxError> Transaction::read(Reader& r) {
  Transaction tx;
  TRY_READ(version, r.u32le());
  tx.version = *version;
  TRY_READ(flags, r.u8());
  if ((*flags & ~1u) != 0) return std::unexpected(TxError::UnknownFlags);

  TRY_READ(n_in, r.compact_size());
  // Each input takes at least 41 bytes; this bounds the allocation.
  if (*n_in > r.remaining() / 41) return std::unexpected(TxError::Truncated);
  tx.inputs.resize(static_cast<std::size_t>(*n_in));
  for (auto& in : tx.inputs) {
    TRY_READ(hash, r.bytes(32));
    std::copy(hash->begin(), hash->end(), in.prevout.txid.begin());
    TRY_READ(index, r.u32le());
    bool issuance = false;
    in.prevout.index = *index;
    if (*index != 0xffffffff) {
      issuance = (*index & kOutpointIssuanceFlag) != 0;
      in.is_pegin = (*index & kOutpointPeginFlag) != 0;
      in.prevout.index = *index & kOutpointIndexMask;
    }
    TRY_READ(script_sig, r.var_bytes());
    in.script_sig = std::move(*script_sig);
    TRY_READ(sequence, r.u32le());
    in.sequence = *sequence;
    if (issuance) {
      TRY_READ(nonce, r.bytes(32));
      std::copy(nonce->begin(), nonce->end(), in.issuance.blinding_nonce.begin());
      TRY_READ(entropy, r.bytes(32));
      std::copy(entropy->begin(), entropy->end(), in.issuance.entropy.begin());
      if (auto e = read_field(r, in.issuance.amount)) return std::unexpected(*e);
      if (auto e = read_field(r, in.issuance.inflation_keys)) return std::unexpected(*e);
    }
  }

  TRY_READ(n_out, r.compact_size());
  // Each output takes at least 4 bytes.
  if (*n_out > r.remaining() / 4) return std::unexpected(TxError::Truncated);
  tx.outputs.resize(static_cast<std::size_t>(*n_out));
  for (auto& out : tx.outputs) {
    if (auto e = read_field(r, out.asset)) return std::unexpected(*e);
    if (auto e = read_field(r, out.value)) return std::unexpected(*e);
    if (auto e = read_field(r, out.nonce)) return std::unexpected(*e);
    TRY_READ(spk, r.var_bytes());
    out.script_pubkey = std::move(*spk);
  }
  TRY_READ(locktime, r.u32le());
  tx.locktime = *locktime;

  if (*flags & 1) {
    for (auto& in : tx.inputs) {
      TRY_READ(a, r.var_bytes());
      in.witness.issuance_amount_rangeproof = std::move(*a);
      TRY_READ(b, r.var_bytes());
      in.witness.inflation_keys_rangeproof = std::move(*b);
      TRY_READ(sw, r.var_stack());
      in.witness.script_witness = std::move(*sw);
      TRY_READ(pw, r.var_stack());
      in.witness.pegin_witness = std::move(*pw);
    }
    for (auto& out : tx.outputs) {
      TRY_READ(s, r.var_bytes());
      out.witness.surjection_proof = std::move(*s);
      TRY_READ(rp, r.var_bytes());
      out.witness.range_proof = std::move(*rp);
    }
  }
  return tx;
}

bool Transaction::has_witness() const {
  for (const auto& in : inputs) {
    if (!in.witness.is_empty()) return true;
  }
  for (const auto& out : outputs) {
    if (!out.witness.is_empty()) return true;
  }
  return false;
}

Bytes Transaction::serialize(bool with_witness) const {
  const bool witness = with_witness && has_witness();
  Bytes out;
  out.reserve(256);
  write_u32le(out, version);
  out.push_back(witness ? 1 : 0);
  write_compact_size(out, inputs.size());
  for (const auto& in : inputs) {
    out.insert(out.end(), in.prevout.txid.begin(), in.prevout.txid.end());
    std::uint32_t index = in.prevout.index;
    if (index != 0xffffffff) {
      index &= kOutpointIndexMask;
      if (in.has_issuance()) index |= kOutpointIssuanceFlag;
      if (in.is_pegin) index |= kOutpointPeginFlag;
    }
    write_u32le(out, index);
    write_var_bytes(out, in.script_sig);
    write_u32le(out, in.sequence);
    if (in.has_issuance() && in.prevout.index != 0xffffffff) {
      out.insert(out.end(), in.issuance.blinding_nonce.begin(), in.issuance.blinding_nonce.end());
      out.insert(out.end(), in.issuance.entropy.begin(), in.issuance.entropy.end());
      in.issuance.amount.serialize(out);
      in.issuance.inflation_keys.serialize(out);
    }
  }
  write_compact_size(out, outputs.size());
  for (const auto& o : outputs) {
    o.asset.serialize(out);
    o.value.serialize(out);
    o.nonce.serialize(out);
    write_var_bytes(out, o.script_pubkey);
  }
  write_u32le(out, locktime);
  if (witness) {
    for (const auto& in : inputs) {
      write_var_bytes(out, in.witness.issuance_amount_rangeproof);
      write_var_bytes(out, in.witness.inflation_keys_rangeproof);
      write_var_stack(out, in.witness.script_witness);
      write_var_stack(out, in.witness.pegin_witness);
    }
    for (const auto& o : outputs) {
      write_var_bytes(out, o.witness.surjection_proof);
      write_var_bytes(out, o.witness.range_proof);
    }
  }
  return out;
}

Hash256 Transaction::txid() const { return sha256d(serialize(false)); }

Hash256 Transaction::wtxid() const { return sha256d(serialize(true)); }

std::size_t Transaction::weight() const {
  return serialize(false).size() * 3 + serialize(true).size();
}

std::size_t Transaction::vsize() const { return (weight() + 3) / 4; }

std::size_t Transaction::discount_weight() const {
  std::size_t w = weight();
  const bool witness = has_witness();
  for (const auto& o : outputs) {
    if (o.value.is_commitment()) {
      if (witness) w -= output_witness_size(o.witness) - 2;
      w -= (33 - 9) * 4;
    }
    if (o.nonce.is_commitment()) w -= (33 - 1) * 4;
  }
  return w;
}

std::size_t Transaction::discount_vsize() const { return (discount_weight() + 3) / 4; }

}  // namespace elements

#undef TRY_READ
