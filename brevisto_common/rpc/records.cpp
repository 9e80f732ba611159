#include "brevisto_common/rpc/records.h"

#include <stdexcept>

#include <fmt/format.h>

#include "brevisto_common/rpc/amount.h"

namespace brevisto_common::rpc {

namespace detail {

std::int64_t amount_member(const nlohmann::json& j, const char* name) {
  auto amount = bitcoin_value_from_json(j.at(name));
  if (!amount) throw std::invalid_argument(fmt::format("invalid bitcoin value in `{}`", name));
  return *amount;
}

std::optional<std::int64_t> optional_amount_member(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return amount_member(j, name);
}

elements::Bytes hex_member(const nlohmann::json& j, const char* name) {
  auto bytes = elements::hex_decode(j.at(name).get<std::string>());
  if (!bytes) throw std::invalid_argument(fmt::format("invalid hex in `{}`", name));
  return std::move(*bytes);
}

}  // namespace detail

namespace {

bool is_p2wpkh(elements::ByteView s) { return s.size() == 22 && s[0] == 0x00 && s[1] == 0x14; }
bool is_p2sh(elements::ByteView s) {
  return s.size() == 23 && s[0] == 0xa9 && s[1] == 0x14 && s[22] == 0x87;
}

}  // namespace

bool is_single_key_segwit(const UnspentItem& item) {
  if (is_p2wpkh(item.script_pub_key)) return true;
  return is_p2sh(item.script_pub_key) && item.redeem_script && is_p2wpkh(*item.redeem_script);
}

void from_json(const nlohmann::json& j, GetWalletInfo& v) {
  j.at("walletname").get_to(v.walletname);
  v.walletversion = detail::optional_member<std::int64_t>(j, "walletversion").value_or(0);
  v.txcount = detail::optional_member<std::int64_t>(j, "txcount").value_or(0);
}

void from_json(const nlohmann::json& j, UnspentItem& v) {
  j.at("txid").get_to(v.txid);
  j.at("vout").get_to(v.vout);
  v.address = detail::optional_member<std::string>(j, "address");
  v.script_pub_key = detail::hex_member(j, "scriptPubKey");
  if (j.contains("redeemScript") && !j["redeemScript"].is_null())
    v.redeem_script = detail::hex_member(j, "redeemScript");
  v.amount = detail::amount_member(j, "amount");
  j.at("asset").get_to(v.asset);
  v.amountblinder = detail::optional_member<std::string>(j, "amountblinder");
  v.assetblinder = detail::optional_member<std::string>(j, "assetblinder");
  j.at("confirmations").get_to(v.confirmations);
  v.spendable = detail::optional_member<bool>(j, "spendable").value_or(false);
  v.solvable = detail::optional_member<bool>(j, "solvable").value_or(false);
}

}  // namespace brevisto_common::rpc
