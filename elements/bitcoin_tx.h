#pragma once
// Bitcoin transactions (the main chain's format, used for peg-in sources):
// parsing with or without segwit data, serialisation, txid, and the legacy
// signature hash.

#include <cstdint>
#include <expected>
#include <vector>

#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/transaction.h"

namespace elements {

struct BitcoinTxIn {
  OutPoint prevout;
  Bytes script_sig;
  std::uint32_t sequence = 0xffffffff;
  std::vector<Bytes> witness;
  friend bool operator==(const BitcoinTxIn&, const BitcoinTxIn&) = default;
};

struct BitcoinTxOut {
  std::int64_t value = 0;
  Bytes script_pubkey;
  friend bool operator==(const BitcoinTxOut&, const BitcoinTxOut&) = default;
};

struct BitcoinTransaction {
  std::uint32_t version = 2;
  std::vector<BitcoinTxIn> inputs;
  std::vector<BitcoinTxOut> outputs;
  std::uint32_t locktime = 0;

  // Parses one whole transaction. With the segwit marker (00 01) the
  // witness follows the outputs; a marker with an empty input list or no
  // witness item at all is refused, as Bitcoin Core does. TrailingData for
  // bytes left over; UnknownFlags for a flag other than 01.
  static std::expected<BitcoinTransaction, TxError> parse(ByteView bytes);
  // Writes the segwit form when any input has witness items.
  Bytes serialize(bool with_witness = true) const;
  Hash256 txid() const;

  friend bool operator==(const BitcoinTransaction&, const BitcoinTransaction&) = default;
};

// Bitcoin's legacy signature hash, OP_CODESEPARATOR handling and the
// SINGLE-without-output value 1 included.
Hash256 bitcoin_legacy_sighash(const BitcoinTransaction& tx, std::size_t index,
                               ByteView script_code, std::uint32_t sighash_type);

// The script code as the legacy signature hash writes it: its declared
// length (size minus the OP_CODESEPARATORs met) followed by the bytes
// without them. Both stop where a push runs past the end, as consensus has it.
Bytes serialize_script_code(ByteView script_code);

}  // namespace elements
