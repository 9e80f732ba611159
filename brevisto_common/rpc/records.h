#pragma once
// Reply records of the node calls that belong to no submodule: wallet info
// and unspent outputs, and the output-script check for single-key segwit.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "elements/encoding.h"

namespace brevisto_common::rpc {

// getwalletinfo (the members this library reads).
struct GetWalletInfo {
  std::string walletname;
  std::int64_t walletversion = 0;
  std::int64_t txcount = 0;
};

// One entry of listunspent. The blinders are secrets: never log them.
struct UnspentItem {
  std::string txid;
  std::uint32_t vout = 0;
  std::optional<std::string> address;
  elements::Bytes script_pub_key;
  std::optional<elements::Bytes> redeem_script;
  std::int64_t amount = 0;  // satoshi
  std::string asset;        // display form
  std::optional<std::string> amountblinder;
  std::optional<std::string> assetblinder;
  std::int64_t confirmations = 0;
  bool spendable = false;
  bool solvable = false;
};

// A native single-key segwit script (0x00 0x14 <20 bytes>), or a script-hash
// script (0xa9 0x14 <20 bytes> 0x87) whose redeem script is one.
bool is_single_key_segwit(const UnspentItem& item);

void from_json(const nlohmann::json& j, GetWalletInfo& v);
void from_json(const nlohmann::json& j, UnspentItem& v);

// Reader helpers for the record readers of this module; each throws a
// std::exception whose message names the member.
namespace detail {
std::int64_t amount_member(const nlohmann::json& j, const char* name);
std::optional<std::int64_t> optional_amount_member(const nlohmann::json& j, const char* name);
elements::Bytes hex_member(const nlohmann::json& j, const char* name);
template <typename T>
std::optional<T> optional_member(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->template get<T>();
}
}  // namespace detail

}  // namespace brevisto_common::rpc
