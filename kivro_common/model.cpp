#include "kivro_common/model.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "elements/descriptor.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/slip77.h"
#include "kivro_common/exchange_rates.h"
#include "kivro_common/util.h"

namespace kivro_common {
namespace {

using K = CommonError::Kind;

CommonError unsupported() { return CommonError::plain(K::UnsupportedDescriptor); }

ScriptType script_type_of(elements::Slip132Script s) {
  switch (s) {
    case elements::Slip132Script::P2pkh: return ScriptType::P2pkh;
    case elements::Slip132Script::P2shP2wpkh: return ScriptType::P2shP2wpkh;
    case elements::Slip132Script::P2wpkh: return ScriptType::P2wpkh;
  }
  return ScriptType::P2pkh;
}

nlohmann::ordered_json account_json(const ParsedAccount& a) {
  nlohmann::ordered_json j;
  j["account_num"] = a.account_num;
  j["xpub"] = a.xpub.to_string();
  j["master_xpub_fingerprint"] =
      a.master_xpub_fingerprint ? nlohmann::ordered_json(elements::hex_encode(*a.master_xpub_fingerprint)) : nullptr;
  j["master_blinding_key"] =
      a.master_blinding_key ? nlohmann::ordered_json::parse(master_blinding_key_json(a.master_blinding_key)) : nullptr;
  return j;
}

std::expected<ParsedAccount, CommonError> slip132_account(const std::string& text, bool mainnet, bool liquid) {
  if (liquid) return std::unexpected(unsupported());
  auto decoded = decode_slip132_xpub(text);
  if (!decoded) return std::unexpected(decoded.error());
  if (decoded->mainnet != mainnet) return std::unexpected(CommonError::plain(K::MismatchingNetwork));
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

std::string parsed_account_json(const ParsedAccount& account) { return account_json(account).dump(); }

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
  return j.dump();
}

std::expected<Slip132Decoded, CommonError> decode_slip132_xpub(std::string_view text) {
  auto decoded = elements::decode_slip132_pubkey(text);
  if (!decoded) {
    switch (decoded.error()) {
      case elements::Slip132Error::Base58:
        return std::unexpected(CommonError::wrap(K::BtcBase58DecodingError, "invalid base58 character or checksum"));
      case elements::Slip132Error::InvalidVersion:
        return std::unexpected(CommonError::plain(K::InvalidSlip132Version));
      case elements::Slip132Error::Bip32:
        return std::unexpected(CommonError::wrap(K::BtcBip32Error, std::string(elements::text(decoded.error()))));
    }
  }
  return Slip132Decoded{decoded->form.mainnet, script_type_of(decoded->form.script), decoded->key};
}

std::optional<std::uint32_t> account_number(std::uint32_t account, ScriptType type) {
  if (account >= (1u << 28)) return std::nullopt;
  return 16 * account + static_cast<std::uint32_t>(type);
}

std::uint32_t coin_type(bool mainnet, bool liquid) { return mainnet ? (liquid ? 1776 : 0) : 1; }

std::expected<DescriptorAccount, CommonError> parse_account_descriptor(std::string_view text, std::uint32_t coin,
                                                                       bool liquid) {
  std::string plain(text);
  std::optional<MasterBlindingKey> blinding;
  if (liquid) {
    auto ct = elements::parse_confidential_descriptor(text);
    if (!ct) return std::unexpected(unsupported());
    const auto* slip77 = std::get_if<elements::Slip77Key>(&ct->blinding);
    if (slip77 == nullptr) return std::unexpected(unsupported());
    blinding = slip77->key;
    const std::string inner = ct->descriptor.to_string_with_checksum();
    if (!inner.starts_with("el") || inner.size() < 2 + 9) return std::unexpected(unsupported());
    const std::string body = inner.substr(2, inner.size() - 2 - 9);
    auto checksum = elements::descriptor_checksum(body);
    if (!checksum) return std::unexpected(unsupported());
    plain = body + "#" + *checksum;
  }
  auto d = elements::parse_descriptor(plain);
  if (!d || d->elements) return std::unexpected(unsupported());
  std::uint32_t purpose = 0;
  ScriptType type = ScriptType::P2wpkh;
  switch (d->shape) {
    case elements::DescriptorShape::ShWpkh: purpose = 49; type = ScriptType::P2shP2wpkh; break;
    case elements::DescriptorShape::Pkh: purpose = 44; type = ScriptType::P2pkh; break;
    case elements::DescriptorShape::Wpkh: purpose = 84; type = ScriptType::P2wpkh; break;
    case elements::DescriptorShape::Tr: purpose = 86; type = ScriptType::P2tr; break;
  }
  const auto& key = d->key;
  if (!key.xkey || !key.origin) return std::unexpected(unsupported());
  const auto& path = key.origin->path;
  const auto H = elements::kHardened;
  if (path.size() != 3 || path[0] != purpose + H || path[1] != coin + H || path[2] < H) {
    return std::unexpected(unsupported());
  }
  const std::uint32_t account = path[2] - H;
  const std::uint32_t child = key.xkey->child_number();
  if (child != account + H && child != 0) return std::unexpected(unsupported());
  return DescriptorAccount{*key.xkey, account, key.origin->fingerprint, type, blinding};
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
      if (!num) return std::unexpected(unsupported());
      parsed.push_back(ParsedAccount{a->xpub, *num, a->master_fingerprint, a->master_blinding_key});
    }
  } else {
    parsed = std::get<WatchOnlyCredentials::Parsed>(credentials.form).accounts;
  }

  std::map<std::uint32_t, ParsedAccount> table;
  std::optional<elements::Fingerprint> fingerprint;
  std::optional<MasterBlindingKey> blinding;
  for (auto& a : parsed) {
    if (auto it = table.find(a.account_num); it != table.end() && !(it->second == a)) {
      return std::unexpected(CommonError::plain(K::MismatchingXpub));
    }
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
  const std::string text = credentials.to_json();
  const auto seed = elements::sha256(elements::as_bytes(text));
  auto key = elements::ExtendedKey::from_seed(seed, mainnet);
  if (!key) return std::unexpected(CommonError::wrap(K::BtcBip32Error, std::string(elements::text(key.error()))));
  return key->neuter();
}

std::expected<void, CommonError> settings_update(Settings& s, const nlohmann::json& u) {
  if (!u.is_object()) return {};
  auto u32 = [](const nlohmann::json& v, std::uint32_t& out) {
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xffffffffu) out = v.get<std::uint32_t>();
  };
  if (auto it = u.find("unit"); it != u.end() && it->is_string()) s.unit = it->get<std::string>();
  if (auto it = u.find("required_num_blocks"); it != u.end()) u32(*it, s.required_num_blocks);
  if (auto it = u.find("altimeout"); it != u.end()) u32(*it, s.altimeout);
  if (auto it = u.find("pricing"); it != u.end() && it->is_object()) {
    if (auto c = it->find("currency"); c != it->end() && c->is_string() && !c->get<std::string>().empty()) {
      auto currency = PricingCurrency::parse(c->get<std::string>());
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

std::expected<PathTail, CommonError> path_tail_pointer(std::span<const std::uint32_t> path) {
  if (path.size() < 2) return std::unexpected(CommonError::generic("Unexpected derivation path"));
  const std::uint32_t branch = path[path.size() - 2];
  const std::uint32_t pointer = path[path.size() - 1];
  if (branch >= elements::kHardened || pointer >= elements::kHardened) {
    return std::unexpected(CommonError::generic("Unexpected derivation path"));
  }
  return PathTail{branch == 1, pointer};
}

elements::Bytes p2shwpkh_script_sig(const elements::PublicKey& pubkey) { return elements::p2sh_p2wpkh_script_sig(pubkey); }

MasterBlindingKey master_blinding_key_from_seed(elements::ByteView seed) {
  return elements::slip77_master_blinding_key(seed);
}

elements::SecretKey blinding_private_key(const MasterBlindingKey& master, elements::ByteView script_pubkey) {
  return elements::slip77_blinding_private_key(master, script_pubkey);
}

std::optional<elements::PublicKey> public_key_of(const elements::SecretKey& secret) {
  return elements::public_key_of(secret);
}

bool has_blinders(const std::array<std::uint8_t, 32>& asset_blinder, const std::array<std::uint8_t, 32>& value_blinder) {
  const std::array<std::uint8_t, 32> zero{};
  return asset_blinder != zero && value_blinder != zero;
}

}  // namespace kivro_common
