/*
 * Gives the registry tests fixed records with their ids, helpers that turn text and seeds into
 * real entries and keys, and two objects bound to a scope. The JSON constants become an AssetEntry
 * through entry(), and to_json_text() goes the other way, while fresh_record() builds an entry in
 * code and computes its id from the contract and the spent output. png_claiming() makes icon
 * inputs by rewriting the header of kTinyPng. CaptureLogger replaces the current logger and
 * TempDir owns a directory on disk, each for its own lifetime, so both must outlive the code that
 * uses them.
 */
#pragma once
// Shared fixtures of the registry tests: real registry records, keys, a
// capturing logger and a fresh directory per test.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"
#include "elements/bip32.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/issuance.h"
#include "kivro_common/util.h"
#include "kivro_registry/asset_entry.h"

namespace kivro_registry::testing {

// Tether USD as the registry publishes it (verifies).
inline constexpr const char* kUsdtId = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
// The outer name, ticker, precision, entity, version and issuer key repeat the contract's values,
// so a test that edits one side makes the two disagree.
inline constexpr const char* kUsdtJson =
    R"({"asset_id":"ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2","contract":{"entity":{"domain":"tether.to"},"issuer_pubkey":"0337cceec0beea0232ebe14cba0197a9fbd45fcf2ec946749de920e71434c2b904","name":"Tether USD","precision":8,"ticker":"USDt","version":0},"issuance_txin":{"txid":"abb4080d91849e933ee2ed65da6b436f7c385cf363fb4aa08399f1e27c58ff3d","vin":0},"issuance_prevout":{"txid":"9596d259270ef5bac0020435e6d859aea633409483ba64e232b8ba04ce288668","vout":0},"name":"Tether USD","ticker":"USDt","precision":8,"entity":{"domain":"tether.to"},"version":0,"issuer_pubkey":"0337cceec0beea0232ebe14cba0197a9fbd45fcf2ec946749de920e71434c2b904"})";
// A record without a ticker (verifies).
inline constexpr const char* kBadgeId = "00f70b9bb818ffbc84610501bcb686f616f4cf134f85936b5db11fa028fbe393";
// The contract has no ticker key at all, while the outer ticker and collection are explicit nulls.
inline constexpr const char* kBadgeJson =
    R"({"asset_id":"00f70b9bb818ffbc84610501bcb686f616f4cf134f85936b5db11fa028fbe393","contract":{"entity":{"domain":"liquid.sphinx.chat"},"issuer_pubkey":"039331ac5ad2cb35b535c7850600b738498ea54c5a31cb2867e81aab8a8118223c","name":"Sphinx test badge","precision":0,"version":0},"issuance_txin":{"txid":"f8a2edd9024516cc47ef10ec8eeeb047c47d2f0cc7831b8446ee82039266416f","vin":0},"issuance_prevout":{"txid":"628ede584201d57fc5e270636a9eeb4e7cdc330f9b0f095e0f8e3a2d0c4f9c88","vout":1},"version":0,"issuer_pubkey":"039331ac5ad2cb35b535c7850600b738498ea54c5a31cb2867e81aab8a8118223c","name":"Sphinx test badge","ticker":null,"collection":null,"precision":0,"entity":{"domain":"liquid.sphinx.chat"}})";
inline constexpr const char* kLbtcId = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";

inline AssetId id(const char* hex) { return AssetId::from_hex_or_die(hex); }

// Text that can't be read throws with the reader's own message, so a bad fixture shows its cause.
inline AssetEntry entry(const char* json) {
  auto e = read_entry_json_text(json);
  if (!e) throw std::runtime_error(e.error());
  return *e;
}

// The seed is 32 copies of `fill`, so the same value gives the same key in each run. neuter()
// leaves only the public half.
inline elements::ExtendedKey xpub(std::uint8_t fill, bool mainnet = true) {
  std::vector<std::uint8_t> seed(32, fill);
  return elements::ExtendedKey::from_seed(seed, mainnet)->neuter();
}

// The key that seals the cache of the wallet of `key`.
inline kivro_common::CacheCipher wallet_key(const elements::ExtendedKey& key) {
  return *kivro_common::registry_cache_key(key);
}

// A record not in the built-in data whose contract commits to its id.
inline AssetEntry fresh_record(const std::string& name, std::uint32_t vout = 0) {
  AssetEntry e;
  e.name = name;
  e.ticker = "FRSH";
  e.precision = 2;
  // 02 and 64 hex digits have the form of a compressed public key, 33 bytes.
  e.issuer_pubkey = "02" + std::string(64, '1');
  e.entity = JsonValue::object({{"domain", JsonValue::string("fresh.example")}});
  e.contract = JsonValue::object({{"entity", e.entity},
                                  {"issuer_pubkey", JsonValue::string(e.issuer_pubkey)},
                                  {"name", JsonValue::string(name)},
                                  {"precision", JsonValue::number("2")},
                                  {"ticker", JsonValue::string("FRSH")},
                                  {"version", JsonValue::number("0")}});
  // The txid is fixed, so `name` and `vout` are what tell two records apart; changing either one
  // changes the asset id.
  e.issuance_prevout.txid = AssetId::from_hex_or_die(std::string(64, '5'));
  e.issuance_prevout.vout = vout;
  elements::OutPoint prevout{e.issuance_prevout.txid.bytes, vout};
  // The contract and the prevout must be complete here, since the id commits to both. Editing
  // either one afterwards leaves an id that no longer matches.
  const auto hash = elements::sha256(elements::as_bytes(*canonical_contract(e.contract)));
  e.asset_id.bytes = elements::asset_id_from_entropy(elements::issuance_entropy(prevout, hash));
  return e;
}

inline std::string to_json_text(const AssetEntry& e) { return write_json(entry_to_json(e)); }

// The smallest PNG: signature and IHDR chunk, base64.
inline constexpr const char* kTinyPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

// kTinyPng with its header claiming `width` by `height` pixels, base64.
inline std::string png_claiming(std::uint32_t width, std::uint32_t height) {
  auto png = *elements::base64_decode(kTinyPng);
  // The signature takes bytes 0 to 7, the chunk's length 8 to 11 and its type 12 to 15, so the
  // width starts at 16 and the height at 20, both big-endian. A width of 1025 (0x0401) is written
  // as 00 00 04 01. The chunk's CRC keeps its old value.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return elements::base64_encode(png);
}

// Instances may nest, but must end in the reverse order of their creation: each puts back the
// logger it found, which has to be alive still.
class CaptureLogger : public base::log::Logger {
 public:
  CaptureLogger() { previous_ = base::log::set_logger(this); }
  ~CaptureLogger() override { base::log::set_logger(previous_); }
  bool enabled(base::log::Level, std::string_view) const override { return true; }
  void write(base::log::Level level, std::string_view target, std::string_view message) override {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(std::string(base::log::level_name(level)) + " " + std::string(target) + ": " +
                     std::string(message));
  }
  base::log::Level max_level() const override { return base::log::Level::Trace; }
  // Searches line by line, so a `part` spanning two messages is not found, and an empty one
  // matches once a line exists.
  bool has(std::string_view part) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& l : lines_) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
  }

 private:
  base::log::Logger* previous_ = nullptr;
  // Guards lines_ against messages from several threads; mutable so that the const has() can lock
  // it.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A fresh directory, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter the instances within
    // one.
    path_ = std::filesystem::temp_directory_path() /
            ("kivro_registry_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A process id can be reused, so a directory left by an earlier run is emptied first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which in a
    // destructor would end the program.
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kivro_registry::testing
