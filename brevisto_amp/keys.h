#pragma once
// Key paths and addresses of an AMP account: the gait path that personalises
// the service side, the service key of a subaccount, the 2-of-2 witness
// script and confidential P2SH-P2WSH address of one pointer, and the P2PKH
// address that asks for the login challenge.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_amp/error.h"
#include "brevisto_amp/network.h"
#include "brevisto_amp/signer.h"
#include "elements/address.h"
#include "elements/bip32.h"

namespace brevisto_amp {

inline constexpr std::uint32_t kLoginKeyIndex = 0x4741B11E;
inline constexpr std::uint32_t kGaitPathSourceIndex = 0x4741 | elements::kHardened;
// Subaccount numbers above this cannot be non-hardened path steps.
inline constexpr std::uint32_t kMaxSubaccount = elements::kHardened - 1;

using GaitPath = std::array<std::uint8_t, 64>;

std::expected<GaitPath, AmpError> compute_gait_path(const AmpSigner& signer, std::string_view gait_path_key);
// The extended public key at 3h / Sh / 1.
std::expected<elements::ExtendedKey, AmpError> user_branch_xpub(const AmpSigner& signer, std::uint32_t subaccount);
// The service key of subaccount S: the service root along 3, the gait path's
// 16-bit numbers, S. ProtocolError for bad gait-path text or S >= 2^31.
std::expected<elements::ExtendedKey, AmpError> derive_service_xpub(const ServiceRootKey& root, bool mainnet,
                                                                   std::string_view gait_path_hex,
                                                                   std::uint32_t subaccount);

// The keys one connection derives its addresses from.
struct AccountKeys {
  elements::ExtendedKey user_xpub;     // 3h / Sh / 1
  elements::ExtendedKey service_xpub;  // of the subaccount
  elements::MasterBlindingKey master_blinding_key{};
  AmpNetwork network = AmpNetwork::Liquid;
};

struct AccountAddress {
  elements::Address address;  // confidential P2SH
  elements::Bytes witness_script;
  elements::Bytes redeem_script;  // OP_0 <sha256(witness_script)>
  elements::Bytes script_pubkey;  // P2SH of the redeem script
};

// OP_2 <service key P> <user key P> OP_2 OP_CHECKMULTISIG.
elements::Bytes account_witness_script(const elements::ExtendedKey& user_branch,
                                       const elements::ExtendedKey& service_xpub, std::uint32_t pointer);
// Pointers at 2^31 and above are refused (they cannot be non-hardened steps).
std::expected<AccountAddress, AmpError> derive_account_address(const AccountKeys& keys, std::uint32_t pointer);
// The pointer in [first, end) whose address pays to `script_pubkey`, or
// nullopt; pointers at 2^31 and above are never tried.
std::optional<std::uint32_t> find_account_pointer(const AccountKeys& keys, elements::ByteView script_pubkey,
                                                  std::uint32_t first, std::uint32_t end);
// The user's path of an address: 3h, Sh, 1, P.
std::vector<std::uint32_t> user_path(std::uint32_t subaccount, std::uint32_t pointer);

// The P2PKH address of the master public key on the signer's network.
std::expected<std::string, AmpError> challenge_address(const AmpSigner& signer);

}  // namespace brevisto_amp
