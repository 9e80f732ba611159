#include "elements/issuance.h"

#include <nlohmann/json.hpp>

#include "elements/serialize.h"

namespace elements {
namespace {

Hash256 midstate64(const Hash256& a, const Hash256& b) {
  Sha256 h;
  h.write(a).write(b);
  return *h.midstate();
}

}  // namespace

std::string_view text(ContractError e) {
  switch (e) {
    case ContractError::InvalidJson: return "invalid contract JSON";
    case ContractError::NotAnObject: return "contract is not a JSON object";
  }
  return "unknown contract error";
}

std::expected<std::string, ContractError> canonical_contract_json(std::string_view json) {
  // nlohmann's default object type is a std::map: members come out sorted
  // by their UTF-8 bytes, which is code point order.
  const auto value = nlohmann::json::parse(json, nullptr, false);
  if (value.is_discarded()) return std::unexpected(ContractError::InvalidJson);
  if (!value.is_object()) return std::unexpected(ContractError::NotAnObject);
  try {
    return value.dump(-1, ' ', true, nlohmann::json::error_handler_t::strict);
  } catch (const nlohmann::json::exception&) {
    // The parser only lets valid UTF-8 through, so this is not reached.
    return std::unexpected(ContractError::InvalidJson);
  }
}

std::expected<Hash256, ContractError> contract_hash(std::string_view json) {
  auto text = canonical_contract_json(json);
  if (!text) return std::unexpected(text.error());
  return sha256(as_bytes(*text));
}

Hash256 issuance_entropy(const OutPoint& prevout, const Hash256& contract_hash) {
  Bytes b(prevout.txid.begin(), prevout.txid.end());
  write_u32le(b, prevout.index);
  return midstate64(sha256d(b), contract_hash);
}

Hash256 asset_id_from_entropy(const Hash256& entropy) { return midstate64(entropy, Hash256{}); }

Hash256 reissuance_token_from_entropy(const Hash256& entropy, bool confidential_issuance) {
  Hash256 tag{};
  tag[0] = confidential_issuance ? 2 : 1;
  return midstate64(entropy, tag);
}

std::optional<IssuanceIds> issuance_ids(const TxIn& input) {
  if (!input.has_issuance()) return std::nullopt;
  IssuanceIds ids;
  const bool reissuance = input.issuance.blinding_nonce != Hash256{};
  ids.entropy = reissuance ? input.issuance.entropy
                           : issuance_entropy(input.prevout, input.issuance.entropy);
  ids.asset_id = asset_id_from_entropy(ids.entropy);
  if (!reissuance) {
    ids.token_id = reissuance_token_from_entropy(ids.entropy, input.issuance.amount.is_commitment());
  }
  return ids;
}

}  // namespace elements
