/*
 * Maps the model's enumerations to fixed texts and BIP-32 purposes, mostly by using the
 * enumerator's number as a table index. Table order must therefore follow the enumerators, and
 * callers must pass a declared one.
 */
#include "kivro_common/texts.h"

#include <array>

namespace kivro_common {

std::string_view text(ScriptType t) {
  static constexpr std::array<std::string_view, 4> kTexts = {"p2sh-p2wpkh", "p2wpkh", "p2pkh", "p2tr"};
  return kTexts[static_cast<std::size_t>(t)];
}

// For example, P2tr is 3 and selects 86.
std::uint32_t bip32_purpose(ScriptType t) {
  static constexpr std::array<std::uint32_t, 4> kPurposes = {49, 84, 44, 86};
  return kPurposes[static_cast<std::size_t>(t)];
}

std::string_view text(State s) { return s == State::Connected ? "connected" : "disconnected"; }

std::string_view text(SPVVerifyTxResult r) {
  static constexpr std::array<std::string_view, 6> kTexts = {"unconfirmed",  "in_progress", "verified",
                                                             "not_verified", "not_longest", "disabled"};
  return kTexts[static_cast<std::size_t>(r)];
}

}  // namespace kivro_common
