#pragma once
// Build configuration of the environments and networks: server hosts, the
// private address of the local environments, registry and explorer URLs,
// AMP service keys and the well-known asset ids. Everything that is a public
// fact of the Liquid networks carries its real value; values this build does
// not know yet are named placeholders of the right form and length.
//
// Asset ids are written in their display form (64 lower-case hex characters,
// the byte-reversed order of the 32 bytes the records hold).

#include <string_view>

namespace brevisto_types::config {

// The path of the trading server's WebSocket endpoint (after "host:port/")
// and the domain name its market login challenge names.
inline constexpr std::string_view kServerWsPath = "brevisto/ws";           // placeholder
inline constexpr std::string_view kMarketLoginDomain = "brevisto.example";  // placeholder

// Trading server hosts.
inline constexpr std::string_view kProdApiHost = "api.brevisto.example";        // placeholder
inline constexpr std::string_view kTestnetApiHost = "api-testnet.brevisto.example";  // placeholder
// The private-network address the two local environments use by default. The
// effective host is a setting (see set_env_host in env.h).
inline constexpr std::string_view kLocalPrivateHost = "10.0.0.1";  // placeholder
inline constexpr std::string_view kLocalRegtestHost = "127.0.0.1";

// The maker's web-app host whose https links open connect and signing requests.
inline constexpr std::string_view kConnectWebAppHost = "app.brevisto.example";  // placeholder

// The maker's connect relay hosts (wss, path "/wallet-connect").
inline constexpr std::string_view kProdRelayHost = "relay.brevisto.example";          // placeholder
inline constexpr std::string_view kTestnetRelayHost = "relay-testnet.brevisto.example";  // placeholder

inline constexpr unsigned kProdPort = 443;
inline constexpr unsigned kTestnetPort = 443;
inline constexpr unsigned kLocalLiquidPort = 5001;
inline constexpr unsigned kLocalTestnetPort = 6001;
inline constexpr unsigned kLocalRegtestPort = 22615;

// Public asset registry and block explorer.
inline constexpr std::string_view kLiquidRegistryUrl = "https://assets.blockstream.info/";
inline constexpr std::string_view kTestnetRegistryUrl = "https://assets-testnet.blockstream.info/";
inline constexpr std::string_view kLiquidExplorerTxUrl = "https://blockstream.info/liquid/tx/";
inline constexpr std::string_view kTestnetExplorerTxUrl = "https://blockstream.info/liquidtestnet/tx/";

// AMP service public keys (33 bytes compressed, 66 hex) and chain codes (32 bytes, 64 hex).
inline constexpr std::string_view kLiquidAmpServicePubkey =
    "020000000000000000000000000000000000000000000000000000000000000000";  // placeholder
inline constexpr std::string_view kLiquidAmpServiceChainCode =
    "0000000000000000000000000000000000000000000000000000000000000000";  // placeholder
inline constexpr std::string_view kTestnetAmpServicePubkey =
    "020000000000000000000000000000000000000000000000000000000000000000";  // placeholder
inline constexpr std::string_view kTestnetAmpServiceChainCode =
    "0000000000000000000000000000000000000000000000000000000000000000";  // placeholder

// The AMP service key of the registration record that the local regtest
// environment makes without an AMP backend: a testnet key at depth 0 whose
// public key is the curve point with the x coordinate SHA-256("brevisto local
// regtest AMP service key") (the first valid one counting up from it) and
// whose chain code is SHA-256("brevisto local regtest AMP service chain
// code"), so nobody holds its private key.
inline constexpr std::string_view kLocalRegtestAmpServiceXpub =
    "tpubD6NzVbkrYhZ4YpDzZ57dHWAgX7y6kS5DaYepL7Zj4GSUgaGMg96MJzhMGKnCfv79j9HGMh1bN8ndQVyV1XWXPmVhLDKcYRHKZ3JT45G6VYX";

// Placeholder for an asset id this build does not know (all zero bytes).
inline constexpr std::string_view kUnknownAssetId =
    "0000000000000000000000000000000000000000000000000000000000000000";

// Liquid main network.
inline constexpr std::string_view kLiquidPolicyAsset =
    "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
inline constexpr std::string_view kLiquidUsdt =
    "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
inline constexpr std::string_view kLiquidEurx =
    "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec";
inline constexpr std::string_view kLiquidMex =
    "26ac924263ba547b706251635550a8649545ee5c074fe5db8d7140557baaf32e";
inline constexpr std::string_view kLiquidDepix =
    "02f22f8d9c76ab41661a2729e4752e2c5d1a263012141b86ea98af5472df5189";
inline constexpr std::string_view kLiquidTavo = kUnknownAssetId;  // placeholder

// Liquid test network.
inline constexpr std::string_view kTestnetPolicyAsset =
    "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49";
inline constexpr std::string_view kTestnetUsdt = kUnknownAssetId;   // placeholder
inline constexpr std::string_view kTestnetEurx = kUnknownAssetId;   // placeholder
inline constexpr std::string_view kTestnetMex = kUnknownAssetId;    // placeholder
inline constexpr std::string_view kTestnetDepix = kUnknownAssetId;  // placeholder
inline constexpr std::string_view kTestnetTavo = kUnknownAssetId;   // placeholder

// Elements regtest (the default policy asset of -chain=elementsregtest).
inline constexpr std::string_view kRegtestPolicyAsset =
    "b2e15d0d7a0c94e4e2ce0fe6e8691b9e451377f6e46e8045a86f7c4b5d4f0f23";
inline constexpr std::string_view kRegtestUsdt = kUnknownAssetId;   // placeholder
inline constexpr std::string_view kRegtestEurx = kUnknownAssetId;   // placeholder
inline constexpr std::string_view kRegtestMex = kUnknownAssetId;    // placeholder
inline constexpr std::string_view kRegtestDepix = kUnknownAssetId;  // placeholder
inline constexpr std::string_view kRegtestTavo = kUnknownAssetId;   // placeholder

}  // namespace brevisto_types::config
