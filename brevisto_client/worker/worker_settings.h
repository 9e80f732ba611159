#pragma once
// Where the worker keeps its settings record: settings.json in the data
// directory for a running client, memory for tests.

#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "brevisto_client/worker/settings.h"

namespace brevisto_client::worker {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The default record when nothing can be read.
  virtual Settings load() = 0;
  virtual std::expected<void, std::string> save(const Settings& settings) = 0;
};

// settings.json of one data directory.
class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}
  Settings load() override { return load_settings(data_dir_); }
  std::expected<void, std::string> save(const Settings& settings) override {
    if (auto written = write_settings(data_dir_, settings); !written) {
      return std::unexpected(written.error().message());
    }
    return {};
  }

 private:
  std::filesystem::path data_dir_;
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
