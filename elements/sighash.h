#pragma once
// Elements signature hashes: the segwit v0 form (BIP143 with the Elements
// additions: issuances, confidential values, the optional range-proof
// commitment) and the legacy pre-segwit form.

#include <cstdint>
#include <expected>
#include <optional>

#include "elements/confidential.h"
#include "elements/hash.h"
#include "elements/transaction.h"

namespace elements {

inline constexpr std::uint32_t kSighashAll = 0x01;
inline constexpr std::uint32_t kSighashNone = 0x02;
inline constexpr std::uint32_t kSighashSingle = 0x03;
// Elements: also commit to the outputs' range and surjection proofs.
inline constexpr std::uint32_t kSighashRangeproof = 0x40;
inline constexpr std::uint32_t kSighashAnyoneCanPay = 0x80;

enum class SighashError {
  InputOutOfRange,  // the input index is not an input of the transaction
};
std::string_view text(SighashError e);

// Segwit v0 signature hashes of one transaction. The hashes shared by all
// inputs (prevouts, sequences, issuances, outputs, range proofs) are computed
// once on first use. The transaction must outlive the hasher and stay
// unchanged.
class SegwitV0Sighasher {
 public:
  explicit SegwitV0Sighasher(const Transaction& tx) : tx_(tx) {}

  // The hash signed by input `index` spending an output of `value` (explicit
  // or committed) under `script_code`, for `sighash_type` (the full 32-bit
  // type is committed; the low 5 bits pick ALL/NONE/SINGLE, 0x40 adds the
  // range proofs, 0x80 is ANYONECANPAY). SINGLE without a matching output
  // commits a zero output hash. Refuses an index beyond the inputs.
  std::expected<Hash256, SighashError> sighash(std::size_t index, ByteView script_code,
                                               const ConfidentialValue& value,
                                               std::uint32_t sighash_type);

 private:
  const Transaction& tx_;
  std::optional<Hash256> prevouts_, sequences_, issuances_, outputs_, rangeproofs_;
};

// One-shot form of SegwitV0Sighasher::sighash.
std::expected<Hash256, SighashError> segwit_v0_sighash(const Transaction& tx, std::size_t index,
                                                       ByteView script_code,
                                                       const ConfidentialValue& value,
                                                       std::uint32_t sighash_type);

// The legacy (pre-segwit) Elements signature hash. `script_code` is written
// as `serialize_script_code` (bitcoin_tx.h) has it: without OP_CODESEPARATORs. As consensus has it, an index
// beyond the inputs, or SINGLE without a matching output, gives the value 1
// (0x01 followed by 31 zero bytes) rather than an error.
Hash256 legacy_sighash(const Transaction& tx, std::size_t index, ByteView script_code,
                       std::uint32_t sighash_type);

}  // namespace elements
