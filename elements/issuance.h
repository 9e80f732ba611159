#pragma once
// Asset issuance rules: the contract hash, issuance entropy, asset id and
// reissuance token. All hashes are in internal byte order (display order is
// the byte reverse).

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "elements/hash.h"
#include "elements/transaction.h"

namespace elements {

enum class ContractError {
  InvalidJson,  // the text is not one JSON value
  NotAnObject,  // a contract is a JSON object
};
std::string_view text(ContractError e);

// The canonical text of a contract: compact JSON (no whitespace) with member
// names sorted by code point at every level, non-ASCII written as \uXXXX
// escapes (lower-case hex, surrogate pairs above U+FFFF).
std::expected<std::string, ContractError> canonical_contract_json(std::string_view json);
// SHA-256 of the canonical text.
std::expected<Hash256, ContractError> contract_hash(std::string_view json);

// entropy = SHA-256 midstate of (SHA256d(txid || le32(index)) || contract_hash).
Hash256 issuance_entropy(const OutPoint& prevout, const Hash256& contract_hash);
// asset id = midstate(entropy || 32 zero bytes).
Hash256 asset_id_from_entropy(const Hash256& entropy);
// token = midstate(entropy || 01 or 02 || 31 zero bytes): 02 when the
// issued amount is confidential.
Hash256 reissuance_token_from_entropy(const Hash256& entropy, bool confidential_issuance);

// The ids an issuing input creates. For a new issuance (zero blinding nonce)
// the entropy field holds the contract hash; for a reissuance it holds the
// entropy itself, and no token is created.
struct IssuanceIds {
  Hash256 entropy;
  Hash256 asset_id;
  std::optional<Hash256> token_id;  // new issuances only
};
// nullopt when the input carries no issuance.
std::optional<IssuanceIds> issuance_ids(const TxIn& input);

}  // namespace elements
