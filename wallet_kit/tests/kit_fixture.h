#pragma once
// Shared pieces of the wallet tests: the fixture wallet's two descriptors,
// scratch store directories, and a wallet synced over a test peer.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "elements/encoding.h"
#include "testing/paths/test_paths.h"
#include "wallet_kit/wallet.h"

namespace wallet_kit::test {

using json = nlohmann::json;
inline const std::string kChainDir = std::string(BREVISTO_TEST_DATA_DIR) + "/chain";

inline json read_chain_json(const std::string& name) {
  std::ifstream in(kChainDir + "/" + name);
  return json::parse(in);
}

inline elements::Hash256 hash_display(const std::string& hex) {
  auto b = elements::hex_decode_reversed(hex);
  elements::Hash256 h{};
  if (b && b->size() == 32) std::copy(b->begin(), b->end(), h.begin());
  return h;
}

inline std::int64_t sat(double node_amount) { return std::llround(node_amount * 1e8); }

// "ct(slip77(K),elwpkh([F/84h/1h/0h]X/<0;1>/*))#checksum" and the nested
// form, built from wallet.json the way the wallet session builds them.
inline std::string fixture_descriptor(const json& wallet, bool nested) {
  for (const auto& d : wallet["descriptors"]) {
    if (d["script_type"] != (nested ? "p2sh-p2wpkh" : "p2wpkh") || d["chain"] != "external") continue;
    const std::string fp = wallet["bip32_root"]["fingerprint"];
    const std::string text =
        "ct(slip77(" + wallet["master_blinding_key"].get<std::string>() + ")," +
        (nested ? "elsh(wpkh(" : "elwpkh(") + "[" + fp + (nested ? "/49h/1h/0h]" : "/84h/1h/0h]") +
        d["account_tpub"].get<std::string>() + "/<0;1>/*)" + (nested ? ")" : "") + ")";
    return text + "#" + *elements::descriptor_checksum(text);
  }
  return {};
}

inline Network fixture_network(const json& wallet) {
  return Network::regtest(hash_display(wallet["assets"]["L-BTC"].get<std::string>()));
}

// A fresh directory under the temporary folder, removed at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("wkit-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace wallet_kit::test
