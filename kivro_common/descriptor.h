#pragma once
// Single-key account descriptors (confidential ones on Liquid) and account
// numbers.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string_view>

#include "elements/bip32.h"
#include "elements/encoding.h"
#include "kivro_common/error.h"
#include "kivro_common/scripts.h"
#include "kivro_common/texts.h"

namespace kivro_common {

// 16 x account + script type; nullopt when it would not fit 32 bits.
std::optional<std::uint32_t> account_number(std::uint32_t account, ScriptType type);

struct DescriptorAccount {
  elements::ExtendedKey xpub;
  std::uint32_t account = 0;
  elements::Fingerprint master_fingerprint{};
  ScriptType script_type = ScriptType::P2wpkh;
  std::optional<MasterBlindingKey> master_blinding_key;  // Liquid only
};
// Every failure is UnsupportedDescriptor.
std::expected<DescriptorAccount, CommonError> parse_account_descriptor(std::string_view text, std::uint32_t coin_type,
                                                                       bool liquid);
// 1776 for Liquid main, 0 for Bitcoin main, 1 on every test network.
std::uint32_t coin_type(bool mainnet, bool liquid);

}  // namespace kivro_common
