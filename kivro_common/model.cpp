/*
 * Turns watch-only credentials into a checked list of accounts, writes them as JSON and derives a
 * public master key from that text. credentials_accounts first brings the three credential forms
 * to one record type, then collapses repeats and spreads a fingerprint or blinding key found on
 * one account over the whole list. credentials_master_xpub hashes what to_json returns, so the
 * JSON layout is part of the key. settings_update stands apart: it patches a Settings from loosely
 * typed JSON.
 */
#include "kivro_common/model.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "elements/hash.h"
#include "kivro_common/exchange_rates.h"
#include "kivro_common/util.h"

namespace kivro_common {
namespace {

using K = CommonError::Kind;

CommonError unsupported_descriptor() { return CommonError::plain(K::UnsupportedDescriptor); }

// An ordered_json keeps insertion order, and that order reaches the hash in
// credentials_master_xpub through to_json, so moving or renaming a member here changes the derived
// key. Absent optionals are written as null, not left out.
nlohmann::ordered_json account_json(const ParsedAccount& a) {
  nlohmann::ordered_json j;
  j["account_num"] = a.account_num;
  j["xpub"] = a.xpub.to_string();
  j["master_xpub_fingerprint"] =
      a.master_xpub_fingerprint ? nlohmann::ordered_json(elements::hex_encode(*a.master_xpub_fingerprint)) : nullptr;
  // The helper returns JSON text. Parsing it back embeds the value itself instead of a string that
  // holds quoted JSON.
  j["master_blinding_key"] =
      a.master_blinding_key ? nlohmann::ordered_json::parse(master_blinding_key_json(a.master_blinding_key)) : nullptr;
  return j;
}

std::expected<ParsedAccount, CommonError> slip132_account(const std::string& text, bool mainnet, bool liquid) {
  if (liquid) return std::unexpected(unsupported_descriptor());
  auto decoded = decode_slip132_xpub(text);
  if (!decoded) return std::unexpected(decoded.error());
  if (decoded->mainnet != mainnet) return std::unexpected(CommonError::plain(K::MismatchingNetwork));
  // The account is taken from the key's own child number: hardened 2 gives account 2, plain 0
  // gives account 0, and plain 5 is refused. account_number then combines it with the script type.
  const std::uint32_t child = decoded->xpub.child_number();
  std::uint32_t account = 0;
  if (child >= elements::kHardened) {
    account = child - elements::kHardened;
  } else if (child != 0) {
    return std::unexpected(CommonError::plain(K::UnexpectedChildNumber));
  }
  auto num = account_number(account, decoded->script_type);
  if (!num) return std::unexpected(CommonError::plain(K::UnexpectedChildNumber));
  return ParsedAccount{decoded->xpub, *num, std::nullopt, std::nullopt};
}

}  // namespace

// Text that is not UTF-8 is written with replacement characters rather
// than refused, so writing these records cannot fail.
std::string parsed_account_json(const ParsedAccount& account) {
  return account_json(account).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string WatchOnlyCredentials::to_json() const {
  nlohmann::ordered_json j;
  if (const auto* s = std::get_if<Slip132>(&form)) {
    j["slip132_extended_pubkeys"] = s->keys;
  } else if (const auto* d = std::get_if<CoreDescriptors>(&form)) {
    j["core_descriptors"] = d->descriptors;
  } else {
    auto list = nlohmann::ordered_json::array();
    for (const auto& a : std::get<Parsed>(form).accounts) list.push_back(account_json(a));
    j["parsed"] = std::move(list);
  }
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::expected<CredentialsAccounts, CommonError> credentials_accounts(const WatchOnlyCredentials& credentials,
                                                                     bool mainnet, bool liquid) {
  std::vector<ParsedAccount> parsed;
  if (const auto* s = std::get_if<WatchOnlyCredentials::Slip132>(&credentials.form)) {
    for (const auto& key : s->keys) {
      auto a = slip132_account(key, mainnet, liquid);
      if (!a) return std::unexpected(a.error());
      parsed.push_back(std::move(*a));
    }
  } else if (const auto* d = std::get_if<WatchOnlyCredentials::CoreDescriptors>(&credentials.form)) {
    for (const auto& text : d->descriptors) {
      auto a = parse_account_descriptor(text, coin_type(mainnet, liquid), liquid);
      if (!a) return std::unexpected(a.error());
      if (a->xpub.is_mainnet() != mainnet) return std::unexpected(CommonError::plain(K::MismatchingNetwork));
      auto num = account_number(a->account, a->script_type);
      if (!num) return std::unexpected(unsupported_descriptor());
      parsed.push_back(ParsedAccount{a->xpub, *num, a->master_fingerprint, a->master_blinding_key});
    }
  } else {
    parsed = std::get<WatchOnlyCredentials::Parsed>(credentials.form).accounts;
  }

  std::map<std::uint32_t, ParsedAccount> table;
  std::optional<elements::Fingerprint> fingerprint;
  std::optional<MasterBlindingKey> blinding;
  for (auto& a : parsed) {
    // An exact repeat of an account is accepted and ends up as one entry. The comparison covers
    // all members as they came in, before the values are spread below, so the same number with
    // another xpub, or with a fingerprint on one side only, is refused.
    if (auto it = table.find(a.account_num); it != table.end() && !(it->second == a)) {
      return std::unexpected(CommonError::plain(K::MismatchingXpub));
    }
    // An account without a fingerprint does not conflict with one that has it; two different
    // fingerprints in one set are refused. The blinding key below follows the same rule.
    if (a.master_xpub_fingerprint) {
      if (fingerprint && *fingerprint != *a.master_xpub_fingerprint) {
        return std::unexpected(CommonError::plain(K::MismatchingDescriptor));
      }
      fingerprint = a.master_xpub_fingerprint;
    }
    if (a.master_blinding_key) {
      if (blinding && *blinding != *a.master_blinding_key) {
        return std::unexpected(CommonError::plain(K::MismatchingDescriptor));
      }
      blinding = a.master_blinding_key;
    }
    table.insert_or_assign(a.account_num, a);
  }
  CredentialsAccounts out;
  // The map iterates in ascending account number. Given accounts 2 and 0 where only 2 carries a
  // fingerprint, the result is 0 then 2, both with that fingerprint.
  for (auto& [num, a] : table) {
    a.master_xpub_fingerprint = fingerprint;
    a.master_blinding_key = blinding;
    out.accounts.push_back(a);
  }
  out.master_fingerprint = fingerprint.value_or(elements::Fingerprint{});
  out.master_blinding_key = blinding;
  return out;
}

std::expected<elements::ExtendedKey, CommonError> credentials_master_xpub(const WatchOnlyCredentials& credentials,
                                                                          bool mainnet) {
  // Equal credentials give the same key on each call, while the same keys listed in another order
  // give a different text and so a different key.
  const std::string text = credentials.to_json();
  const auto seed = elements::sha256(elements::as_bytes(text));
  auto key = elements::ExtendedKey::from_seed(seed, mainnet);
  if (!key) return std::unexpected(CommonError::wrap(K::BtcBip32Error, std::string(elements::text(key.error()))));
  return key->neuter();
}

std::expected<void, CommonError> settings_update(Settings& s, const nlohmann::json& u) {
  if (!u.is_object()) return {};
  auto u32 = [](const nlohmann::json& v, std::uint32_t& out) {
    // The bound is tested on 64 bits before narrowing: 4294967296 would otherwise become 0.
    // Negative, fractional and too large numbers leave the field as it was.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xffffffffu) out = v.get<std::uint32_t>();
  };
  if (auto it = u.find("unit"); it != u.end() && it->is_string()) s.unit = it->get<std::string>();
  if (auto it = u.find("required_num_blocks"); it != u.end()) u32(*it, s.required_num_blocks);
  if (auto it = u.find("altimeout"); it != u.end()) u32(*it, s.altimeout);
  if (auto it = u.find("pricing"); it != u.end() && it->is_object()) {
    if (auto c = it->find("currency"); c != it->end() && c->is_string() && !c->get<std::string>().empty()) {
      auto currency = PricingCurrency::parse(c->get<std::string>());
      // By now unit, required_num_blocks and altimeout may already be changed and stay so;
      // exchange and sound are not looked at after this error.
      if (!currency) return std::unexpected(currency.error());
      s.pricing.currency = currency->text();
    }
    if (auto e = it->find("exchange"); e != it->end() && e->is_string() && !e->get<std::string>().empty()) {
      s.pricing.exchange = e->get<std::string>();
    }
  }
  if (auto it = u.find("sound"); it != u.end() && it->is_boolean()) s.sound = it->get<bool>();
  return {};
}

}  // namespace kivro_common
