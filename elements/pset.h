#pragma once
// Partially signed Elements transactions, version 2 (BIP-370 with the
// Elements fields under the proprietary prefix "pset").
//
// A PSET is kept as its key-value records, in the order they were read or
// set, so that parsing and serialising give back the same bytes and unknown
// fields survive. Typed accessors read and write the fields the wallet uses;
// `parse` checks every known field's sizes and the Elements consistency
// rules before returning.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/confidential.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/transaction.h"

namespace elements {

enum class PsetError {
  InvalidBase64,         // the text is not Base64
  InvalidMagic,          // the bytes do not start with "pset" 0xff
  Truncated,             // a record or map separator is missing
  DuplicateKey,          // the same key twice in one map
  UnsupportedVersion,    // PSET version other than 2 (or an unsigned tx field)
  MissingField,          // a required field is absent
  InvalidField,          // a known field with a key or value of the wrong form
  CountMismatch,         // input/output counts disagree with the maps
  InconsistentBlinding,  // an explicit value/asset with a commitment but no proof, or a proof without commitment
  Mismatch,              // combine: the two PSETs are not of the same transaction
  NotFinalized,          // extract: an input without final script data
  CannotFinalize,        // finalize: an input of a kind we cannot complete
};
std::string_view text(PsetError e);

// One record: `key` is the whole key (key type then key data), `value` its value.
struct PsetRecord {
  Bytes key;
  Bytes value;
  friend bool operator==(const PsetRecord&, const PsetRecord&) = default;
};

// The key of a standard field: compact-size type followed by key data.
Bytes pset_key(std::uint64_t type, ByteView keydata = {});
// The key of an Elements field: 0xfc, "pset", compact-size subtype, key data.
Bytes pset_elements_key(std::uint64_t subtype, ByteView keydata = {});

class PsetMap {
 public:
  const std::vector<PsetRecord>& records() const { return records_; }
  const Bytes* get(ByteView key) const;
  // Replaces the value of an existing key in place or appends the record.
  void set(Bytes key, Bytes value);
  void erase(ByteView key);
  // All records whose key starts with `type` (standard fields with key data).
  std::vector<const PsetRecord*> with_type(std::uint64_t type) const;

  friend bool operator==(const PsetMap&, const PsetMap&) = default;

 private:
  friend class Pset;
  std::vector<PsetRecord> records_;
};

// Standard key types used below.
namespace pset_type {
inline constexpr std::uint64_t kGlobalXpub = 0x01, kGlobalTxVersion = 0x02,
                               kGlobalFallbackLocktime = 0x03, kGlobalInputCount = 0x04,
                               kGlobalOutputCount = 0x05, kGlobalTxModifiable = 0x06,
                               kGlobalVersion = 0xfb;
inline constexpr std::uint64_t kInNonWitnessUtxo = 0x00, kInWitnessUtxo = 0x01,
                               kInPartialSig = 0x02, kInSighashType = 0x03,
                               kInRedeemScript = 0x04, kInWitnessScript = 0x05,
                               kInBip32Derivation = 0x06, kInFinalScriptSig = 0x07,
                               kInFinalScriptWitness = 0x08, kInPreviousTxid = 0x0e,
                               kInOutputIndex = 0x0f, kInSequence = 0x10,
                               kInRequiredTimeLocktime = 0x11, kInRequiredHeightLocktime = 0x12;
inline constexpr std::uint64_t kOutRedeemScript = 0x00, kOutWitnessScript = 0x01,
                               kOutBip32Derivation = 0x02, kOutAmount = 0x03, kOutScript = 0x04;
// Elements subtypes (under 0xfc "pset").
inline constexpr std::uint64_t kElGlobalScalar = 0x00, kElGlobalTxModifiable = 0x01;
inline constexpr std::uint64_t kElInIssuanceValue = 0x00, kElInIssuanceValueCommitment = 0x01,
                               kElInIssuanceValueRangeproof = 0x02,
                               kElInIssuanceKeysRangeproof = 0x03, kElInPeginTx = 0x04,
                               kElInPeginTxoutProof = 0x05, kElInPeginGenesisHash = 0x06,
                               kElInPeginClaimScript = 0x07, kElInPeginValue = 0x08,
                               kElInPeginWitness = 0x09, kElInIssuanceInflationKeys = 0x0a,
                               kElInIssuanceInflationKeysCommitment = 0x0b,
                               kElInIssuanceBlindingNonce = 0x0c, kElInIssuanceAssetEntropy = 0x0d,
                               kElInUtxoRangeproof = 0x0e, kElInIssuanceBlindValueProof = 0x0f,
                               kElInIssuanceBlindInflationKeysProof = 0x10,
                               kElInExplicitValue = 0x11, kElInValueProof = 0x12,
                               kElInExplicitAsset = 0x13, kElInAssetProof = 0x14,
                               kElInBlindedIssuance = 0x15;
inline constexpr std::uint64_t kElOutValueCommitment = 0x01, kElOutAsset = 0x02,
                               kElOutAssetCommitment = 0x03, kElOutValueRangeproof = 0x04,
                               kElOutAssetSurjectionProof = 0x05, kElOutBlindingPubkey = 0x06,
                               kElOutEcdhPubkey = 0x07, kElOutBlinderIndex = 0x08,
                               kElOutBlindValueProof = 0x09, kElOutBlindAssetProof = 0x0a;
}  // namespace pset_type

class Pset {
 public:
  // An empty PSET v2 of transaction version 2 with no inputs and outputs.
  Pset();

  static std::expected<Pset, PsetError> parse(ByteView bytes);
  static std::expected<Pset, PsetError> from_base64(std::string_view text);
  Bytes serialize() const;
  std::string to_base64() const;

  PsetMap& global() { return global_; }
  const PsetMap& global() const { return global_; }
  std::size_t input_count() const { return inputs_.size(); }
  std::size_t output_count() const { return outputs_.size(); }
  PsetMap& input(std::size_t i) { return inputs_.at(i); }
  const PsetMap& input(std::size_t i) const { return inputs_.at(i); }
  PsetMap& output(std::size_t i) { return outputs_.at(i); }
  const PsetMap& output(std::size_t i) const { return outputs_.at(i); }

  // Building: appends an input spending `prevout`, or an output. Counts
  // are kept up to date.
  PsetMap& add_input(const OutPoint& prevout, std::optional<std::uint32_t> sequence = std::nullopt);
  PsetMap& add_output(ByteView script_pubkey, std::uint64_t amount, const Hash256& asset);

  // Typed reads of the fields the wallet uses.
  std::uint32_t tx_version() const;
  OutPoint input_prevout(std::size_t i) const;
  std::uint32_t input_sequence(std::size_t i) const;
  // The spent output from the witness UTXO, else from the non-witness UTXO.
  std::optional<TxOut> input_utxo(std::size_t i) const;
  Bytes output_script(std::size_t i) const;
  std::optional<std::uint64_t> output_amount(std::size_t i) const;
  std::optional<Hash256> output_asset(std::size_t i) const;

  // The locktime of the transaction (BIP-370 rules over the inputs' required
  // locktimes and the fallback).
  std::uint32_t locktime() const;

  // Merges `other` into this PSET: records this one lacks are added. Refuses
  // PSETs of another transaction (version, inputs or outputs differ).
  std::expected<void, PsetError> combine(const Pset& other);

  // Completes the inputs we can satisfy: P2WPKH, P2SH-P2WPKH and P2PKH with
  // one partial signature, and P2WSH or P2SH-P2WSH of an m-of-n multisig or
  // of the 2-of-2 script with a CSV-delayed path (both signatures, or the
  // second key's alone once the input's sequence meets the delay). Already
  // final inputs are left as they are; the partial signatures, scripts and
  // derivations of a completed input are removed. Any other input fails with
  // CannotFinalize.
  std::expected<void, PsetError> finalize();

  // The network transaction. Every input must carry a final script sig or a
  // final witness.
  std::expected<Transaction, PsetError> extract() const;

  // The transaction as signers see it: inputs carry the final script sig and
  // witness where the PSET has them and are empty otherwise. Fails only for
  // malformed output commitments or nonces.
  std::expected<Transaction, PsetError> unsigned_transaction() const;

  friend bool operator==(const Pset&, const Pset&) = default;

 private:
  std::expected<void, PsetError> validate() const;
  std::expected<Transaction, PsetError> build_transaction(bool require_final) const;
  void update_counts();

  PsetMap global_;
  std::vector<PsetMap> inputs_;
  std::vector<PsetMap> outputs_;
};

}  // namespace elements
