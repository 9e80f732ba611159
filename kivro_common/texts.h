#pragma once
// Default settings and text forms of the wallet-kit model values.

#include <cstdint>
#include <string>
#include <string_view>

namespace kivro_common {

struct Pricing {
  std::string currency = "USD";
  std::string exchange = "BITFINEX";
  friend bool operator==(const Pricing&, const Pricing&) = default;
};

// The wallet-kit's own settings record (not the library's settings file).
struct Settings {
  std::string unit = "BTC";
  std::uint32_t required_num_blocks = 12;
  std::uint32_t altimeout = 5;
  Pricing pricing;
  bool sound = true;
  friend bool operator==(const Settings&, const Settings&) = default;
};

enum class ScriptType : std::uint8_t { P2shP2wpkh = 0, P2wpkh = 1, P2pkh = 2, P2tr = 3 };
std::string_view text(ScriptType t);  // "p2sh-p2wpkh", "p2wpkh", "p2pkh", "p2tr"
std::uint32_t bip32_purpose(ScriptType t);  // 49, 84, 44, 86

enum class State : std::uint8_t { Disconnected = 0, Connected = 1 };
std::string_view text(State s);  // "disconnected", "connected"

enum class SPVVerifyTxResult : std::uint8_t { Unconfirmed, InProgress, Verified, NotVerified, NotLongest, Disabled };
std::string_view text(SPVVerifyTxResult r);

}  // namespace kivro_common
