#pragma once
// Elements transactions: consensus (de)serialisation with the Elements
// witness, issuance and peg-in inputs, txid/wtxid, weight and virtual size.
//
// Layout: version(4) flag(1) inputs outputs locktime(4) [witness]. The flag
// is 1 when a witness follows and 0 otherwise. An input's prevout index
// carries two flags above its 30-bit index: 1<<31 (an issuance follows the
// sequence) and 1<<30 (peg-in); the index 0xffffffff carries none. The
// witness holds, per input, the issuance amount and inflation keys range
// proofs, the script witness and the peg-in witness, and per output the
// surjection proof and the range proof.

#include <cstdint>
#include <expected>
#include <string_view>
#include <vector>

#include "elements/confidential.h"
#include "elements/encoding.h"
#include "elements/hash.h"

namespace elements {

enum class TxError {
  Truncated,            // the bytes end inside a field
  NonCanonicalSize,     // a CompactSize not in shortest form
  SizeTooLarge,         // a length above 32 MiB
  InvalidConfidential,  // a value, asset or nonce with an unknown prefix
  UnknownFlags,         // flag bits other than the witness bit
  TrailingData,         // bytes after the locktime (or the witness)
};
std::string_view text(TxError e);

enum class ReadError;
// The transaction error for a failed read of the byte reader.
TxError tx_error_from_read(ReadError e);

inline constexpr std::uint32_t kOutpointIssuanceFlag = 1u << 31;
inline constexpr std::uint32_t kOutpointPeginFlag = 1u << 30;
inline constexpr std::uint32_t kOutpointIndexMask = 0x3fffffff;

struct OutPoint {
  Hash256 txid{};  // internal byte order
  std::uint32_t index = 0;
  bool is_null() const { return index == 0xffffffff && txid == Hash256{}; }
  friend bool operator==(const OutPoint&, const OutPoint&) = default;
};

struct AssetIssuance {
  Hash256 blinding_nonce{};  // zero for a new issuance
  Hash256 entropy{};         // contract hash for a new issuance, entropy for a reissuance
  ConfidentialValue amount;
  ConfidentialValue inflation_keys;
  // An issuance is absent when both amounts are null.
  bool is_null() const { return amount.is_null() && inflation_keys.is_null(); }
  friend bool operator==(const AssetIssuance&, const AssetIssuance&) = default;
};

struct InputWitness {
  Bytes issuance_amount_rangeproof;
  Bytes inflation_keys_rangeproof;
  std::vector<Bytes> script_witness;
  std::vector<Bytes> pegin_witness;
  bool is_empty() const {
    return issuance_amount_rangeproof.empty() && inflation_keys_rangeproof.empty() &&
           script_witness.empty() && pegin_witness.empty();
  }
  friend bool operator==(const InputWitness&, const InputWitness&) = default;
};

struct OutputWitness {
  Bytes surjection_proof;
  Bytes range_proof;
  bool is_empty() const { return surjection_proof.empty() && range_proof.empty(); }
  friend bool operator==(const OutputWitness&, const OutputWitness&) = default;
};

struct TxIn {
  OutPoint prevout;  // index without the flag bits
  Bytes script_sig;
  std::uint32_t sequence = 0xffffffff;
  bool is_pegin = false;
  AssetIssuance issuance;
  InputWitness witness;
  bool has_issuance() const { return !issuance.is_null(); }
  friend bool operator==(const TxIn&, const TxIn&) = default;
};

struct TxOut {
  ConfidentialAsset asset;
  ConfidentialValue value;
  ConfidentialNonce nonce;
  Bytes script_pubkey;
  OutputWitness witness;
  // A fee output: empty script with explicit value and asset.
  bool is_fee() const { return script_pubkey.empty() && value.is_explicit() && asset.is_explicit(); }
  friend bool operator==(const TxOut&, const TxOut&) = default;
};

struct Transaction {
  std::uint32_t version = 2;
  std::vector<TxIn> inputs;
  std::vector<TxOut> outputs;
  std::uint32_t locktime = 0;

  // Parses one whole transaction; bytes left over are TrailingData.
  static std::expected<Transaction, TxError> parse(ByteView bytes);
  // Reads one transaction from `r` and leaves the position after it.
  static std::expected<Transaction, TxError> read(Reader& r);

  // With `with_witness`, the flag is 1 and the witness written only when
  // some input or output witness is non-empty.
  Bytes serialize(bool with_witness = true) const;
  bool has_witness() const;

  // Double SHA-256 of the serialisation without witness (internal order).
  Hash256 txid() const;
  // Double SHA-256 of the full serialisation (equals txid without witness).
  Hash256 wtxid() const;

  // weight = 3 * size without witness + full size; vsize = ceil(weight / 4).
  std::size_t weight() const;
  std::size_t vsize() const;
  // Discounted weight for confidential outputs (ELIP-200): per output with a
  // committed value, the output witness beyond its two empty-length bytes
  // and 4 * (33 - 9) value bytes are taken off, and 4 * (33 - 1) for a
  // committed nonce.
  std::size_t discount_weight() const;
  std::size_t discount_vsize() const;

  friend bool operator==(const Transaction&, const Transaction&) = default;
};

}  // namespace elements
