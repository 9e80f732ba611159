/*
 * Derives the keys, scripts and addresses of a 2-of-2 account shared by a user and a service. The
 * signer is asked for the user's branch key and the service root gives the service key; from then
 * on an address needs only public derivation by pointer, without the signer.
 * derive_account_address and find_account_pointer both start from account_witness_script and must
 * wrap it in the same way, or the search would miss addresses that the derivation made. Bad input
 * comes back as an AmpError, while a derivation that fails after those checks panics.
 */
#include "brevisto_amp/keys.h"

#include <algorithm>

#include "base/panic.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/slip77.h"

namespace brevisto_amp {

// The result is HMAC-SHA512 with gait_path_key as the key, over the chain code followed by the
// public key. The order of the two parts is fixed: swapping them gives a different path. The
// 64-byte MAC fills GaitPath exactly.
std::expected<GaitPath, AmpError> compute_gait_path(const AmpSigner& signer, std::string_view gait_path_key) {
  const std::uint32_t path[] = {kGaitPathSourceIndex};
  auto key = signer.xpub(path);
  if (!key) return std::unexpected(key.error());
  elements::Bytes data(key->chain_code().begin(), key->chain_code().end());
  data.insert(data.end(), key->public_key().begin(), key->public_key().end());
  const auto mac = elements::hmac_sha512(elements::as_bytes(gait_path_key), data);
  GaitPath out{};
  std::copy(mac.begin(), mac.end(), out.begin());
  return out;
}

std::expected<elements::ExtendedKey, AmpError> user_branch_xpub(const AmpSigner& signer, std::uint32_t subaccount) {
  // Without this check the hardened bit would hide the excess: 2^31 + 5 and 5 would give the same
  // path.
  if (subaccount > kMaxSubaccount) return std::unexpected(AmpError::protocol("invalid subaccount pointer"));
  const std::uint32_t path[] = {3 | elements::kHardened, subaccount | elements::kHardened, 1};
  return signer.xpub(path);
}

// An extended key's depth is one byte. The service key of a subaccount must
// leave room for the address step derived below it.
constexpr std::size_t kMaxKeyDepth = 255;
constexpr std::size_t kLevelsBelowService = 1;

std::expected<elements::ExtendedKey, AmpError> derive_service_xpub(const ServiceRootKey& root, bool mainnet,
                                                                   std::string_view gait_path_hex,
                                                                   std::uint32_t subaccount) {
  auto bytes = elements::hex_decode(gait_path_hex);
  if (!bytes) {
    // An odd number of digits is bad hex too.
    return std::unexpected(AmpError::protocol("invalid gait_path hex"));
  }
  // Each path number takes two bytes, so a 64-byte gait path becomes 32 steps.
  if (bytes->size() % 2 != 0) return std::unexpected(AmpError::protocol("invalid gait_path size"));
  if (subaccount > kMaxSubaccount) return std::unexpected(AmpError::protocol("invalid subaccount pointer"));
  std::vector<std::uint32_t> path{3};
  for (std::size_t i = 0; i < bytes->size(); i += 2) {
    // The high byte comes first: bytes 01 02 give 258. A number is at most 65535, so it can't be a
    // hardened step.
    path.push_back((std::uint32_t{(*bytes)[i]} << 8) | (*bytes)[i + 1]);
  }
  path.push_back(subaccount);
  // A gait path of more than 252 numbers leaves no room for the address step.
  const auto service_root = service_root_xpub(root, mainnet);
  // For a root at depth 0, 252 numbers make 254 steps with the leading 3 and the subaccount, and
  // 254 + 1 = 255 passes; 253 numbers make 256 and are refused.
  if (service_root.depth() + path.size() + kLevelsBelowService > kMaxKeyDepth)
    return std::unexpected(AmpError::protocol("invalid gait_path size"));
  auto key = service_root.derive_path(path);
  if (!key) return std::unexpected(AmpError::protocol("invalid gait_path"));
  return *key;
}

// The service key stands before the user key. The order is hashed into the address, so changing it
// would change the account's addresses. The pointer must be below 2^31, as a hardened step can't
// be taken from a public key; both callers in this file make sure of it.
elements::Bytes account_witness_script(const elements::ExtendedKey& user_branch,
                                       const elements::ExtendedKey& service_xpub, std::uint32_t pointer) {
  auto user = user_branch.derive(pointer);
  auto service = service_xpub.derive(pointer);
  if (!user || !service) base::panic("should not fail");
  const auto& s = service->public_key();
  const auto& u = user->public_key();
  return elements::multisig_script(2, {elements::Bytes(s.begin(), s.end()), elements::Bytes(u.begin(), u.end())});
}

std::expected<AccountAddress, AmpError> derive_account_address(const AccountKeys& keys, std::uint32_t pointer) {
  if (pointer >= elements::kHardened) return std::unexpected(AmpError::protocol("invalid address pointer"));
  AccountAddress a;
  a.witness_script = account_witness_script(keys.user_xpub, keys.service_xpub, pointer);
  const auto program = elements::sha256(a.witness_script);
  a.redeem_script = elements::p2wsh_script(program);
  const auto h = elements::hash160(a.redeem_script);
  a.script_pubkey = elements::p2sh_script(h);
  // The blinding key is derived from the script_pubkey, so that must be complete first.
  auto blinding = elements::slip77_blinding_public_key(keys.master_blinding_key, a.script_pubkey);
  if (!blinding) base::panic("should not fail");
  a.address.kind = elements::AddressKind::P2sh;
  a.address.payload.assign(h.begin(), h.end());
  a.address.blinding_pubkey = *blinding;
  a.address.params = network_record(keys.network).params;
  return a;
}

// Tries the pointers in rising order and returns the first match; an empty range gives nullopt.
// The cost grows with the width of the range, so callers should keep it narrow.
std::optional<std::uint32_t> find_account_pointer(const AccountKeys& keys, elements::ByteView script_pubkey,
                                                  std::uint32_t first, std::uint32_t end) {
  end = std::min(end, elements::kHardened);
  // The branch keys are derived once; each pointer costs two public steps.
  for (std::uint32_t pointer = first; pointer < end; ++pointer) {
    const auto script = account_witness_script(keys.user_xpub, keys.service_xpub, pointer);
    const auto p2sh = elements::p2sh_script(elements::hash160(elements::p2wsh_script(elements::sha256(script))));
    if (std::equal(p2sh.begin(), p2sh.end(), script_pubkey.begin(), script_pubkey.end())) return pointer;
  }
  return std::nullopt;
}

// The first three steps are those of user_branch_xpub, so this path leads to the private side of
// the user key in the pointer's witness script.
std::vector<std::uint32_t> user_path(std::uint32_t subaccount, std::uint32_t pointer) {
  return {3 | elements::kHardened, subaccount | elements::kHardened, 1, pointer};
}

std::expected<std::string, AmpError> challenge_address(const AmpSigner& signer) {
  // The empty path asks for the master key itself.
  auto key = signer.xpub({});
  if (!key) return std::unexpected(key.error());
  const auto h = elements::hash160(key->public_key());
  elements::Address a;
  a.kind = elements::AddressKind::P2pkh;
  a.payload.assign(h.begin(), h.end());
  a.params = network_record(signer.network()).params;
  return a.to_string();
}

}  // namespace brevisto_amp
