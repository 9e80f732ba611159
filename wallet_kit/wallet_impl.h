#pragma once
// The wallet's state as the store keeps it, and what is derived from it.
// Shared by wallet.cpp, store.cpp and sync.cpp; not for other components.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "wallet_kit/store_cipher.h"
#include "wallet_kit/wallet.h"

namespace wallet_kit {

// Everything the store holds.
struct StoredState {
  HeaderInfo tip;
  std::map<elements::Hash256, ScriptHistory> histories;  // only scripts with history
  std::map<elements::Hash256, elements::Transaction> transactions;
  std::map<elements::Hash256, std::uint32_t> timestamps;
  std::map<elements::OutPoint, std::optional<TxOutSecrets>, OutPointLess> secrets;
  // When each transaction was first applied (milliseconds since the epoch).
  std::map<elements::Hash256, std::int64_t> first_seen;
};

struct OwnScript {
  Chain chain = Chain::External;
  std::uint32_t index = 0;
};

struct Wallet::Impl {
  Network network;
  elements::ConfidentialDescriptor descriptor;
  std::string text;  // with checksum
  std::filesystem::path dir;
  StoreCipher cipher;

  StoredState state;

  // Derived from `state` by rebuild().
  std::map<elements::Bytes, OwnScript> own_scripts;
  std::map<elements::Hash256, std::int64_t> heights;  // txid -> height (0: mempool)
  std::set<std::pair<elements::Hash256, std::uint32_t>> spent;
  std::uint32_t next[2] = {0, 0};
  // Scripts derived so far per branch; own_scripts holds them all, so
  // outputs to the unused addresses just past the last used one (change a
  // new transaction reserves) are recognised.
  std::uint32_t derived[2] = {0, 0};

  Impl(Network n, elements::ConfidentialDescriptor d, std::string t, std::filesystem::path p,
       std::string_view key_label)
      : network(n), descriptor(std::move(d)), text(std::move(t)), dir(std::move(p)),
        cipher(elements::as_bytes(text), key_label) {}

  // Scripts past those derived so far that rebuild() needs for `s`, derived
  // without touching the wallet (the store can be written meanwhile).
  struct Ahead {
    std::uint32_t from[2] = {0, 0};
    std::vector<elements::Bytes> scripts[2];
  };
  Ahead derive_ahead(const StoredState& s) const;
  void rebuild();
  void rebuild(Ahead ahead);
  // The secrets of output `vout` of `tx` when it pays an own script and is
  // opened (explicit, or rewound earlier); nullopt otherwise.
  std::optional<TxOutSecrets> own_output(const elements::Hash256& txid, const elements::Transaction& tx,
                                         std::uint32_t vout) const;
};

// Unused addresses past the last used one that count as the wallet's own.
inline constexpr std::uint32_t kLookahead = 20;

// Store file inside the store directory.
inline constexpr const char* kStoreFile = "wallet.store";

elements::Bytes encode_state(const std::string& descriptor, const StoredState& state);
// nullopt when the bytes are not a state of `descriptor`.
std::optional<StoredState> decode_state(const std::string& descriptor, elements::ByteView bytes);

// Explicit secrets of an output with explicit value and asset.
std::optional<TxOutSecrets> explicit_secrets(const elements::TxOut& out);
// The block time field of an Elements header (offset 68), nullopt when short.
std::optional<std::uint32_t> header_time(elements::ByteView header);

}  // namespace wallet_kit
