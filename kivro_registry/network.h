/*
 * Constexpr lookups that turn a network or a document kind into a fixed lower-case word, so
 * callers can build log lines from it without allocating.
 */
#pragma once
// The registry's networks; the text form names the store directory.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kivro_registry {

enum class ElementsNetwork : std::uint8_t { Liquid, LiquidTestnet, ElementsRegtest };

inline constexpr std::array<ElementsNetwork, 3> kAllNetworks = {
    ElementsNetwork::Liquid, ElementsNetwork::LiquidTestnet, ElementsNetwork::ElementsRegtest};

constexpr std::string_view text(ElementsNetwork n) {
  switch (n) {
    case ElementsNetwork::Liquid: return "liquid";
    case ElementsNetwork::LiquidTestnet: return "liquid-testnet";
    case ElementsNetwork::ElementsRegtest: return "elements-regtest";
  }
  // Reached when n holds a value outside the three enumerators, as a cast can produce.
  return "liquid";
}

enum class Kind : std::uint8_t { Assets, Icons };
constexpr std::string_view text(Kind k) { return k == Kind::Assets ? "assets" : "icons"; }

}  // namespace kivro_registry
