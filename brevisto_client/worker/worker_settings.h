#pragma once
// The settings fields the worker core reads and writes, and the store that
// keeps them. The record here holds the fields of the login and connection
// code; the full record of settings.json replaces it when its reader and
// writer join the worker.

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_api/values.h"

namespace brevisto_client::worker {

namespace interim {

enum class PegDir : std::uint8_t { In, Out };

struct Peg {
  brevisto_api::Hash32 order_id;
  PegDir dir = PegDir::In;
  friend bool operator==(const Peg&, const Peg&) = default;
};

struct Settings {
  std::optional<std::vector<Peg>> pegs;
  std::optional<std::string> device_key;
  std::array<std::uint32_t, 2> single_sig_registered{};
  std::array<std::uint32_t, 2> single_sig_registered_native{};
  std::uint32_t multi_sig_registered = 0;
  std::optional<brevisto_api::Hash32> session_id;
  std::map<std::string, std::string> tx_memos;
  std::optional<std::string> login_id;
  std::optional<std::array<std::uint8_t, 16>> install_id;
  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace interim

using interim::Peg;
using interim::PegDir;
using interim::Settings;

// Where the settings live. load() gives the defaults when nothing can be read.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual Settings load() = 0;
  virtual std::expected<void, std::string> save(const Settings& settings) = 0;
};

// Keeps the settings in memory only (safe to read from another thread).
class MemorySettingsStore final : public SettingsStore {
 public:
  MemorySettingsStore() = default;
  explicit MemorySettingsStore(Settings initial) : stored_(std::move(initial)) {}
  Settings load() override {
    std::lock_guard lock(mutex_);
    return stored_;
  }
  std::expected<void, std::string> save(const Settings& settings) override {
    std::lock_guard lock(mutex_);
    stored_ = settings;
    ++saves_;
    return {};
  }
  Settings stored() const {
    std::lock_guard lock(mutex_);
    return stored_;
  }
  int saves() const {
    std::lock_guard lock(mutex_);
    return saves_;
  }

 private:
  mutable std::mutex mutex_;
  Settings stored_;
  int saves_ = 0;
};

}  // namespace brevisto_client::worker
