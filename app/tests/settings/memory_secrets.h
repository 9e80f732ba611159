#pragma once
// A secret store held in memory, for tests that need one that always answers.
#include "app/providers/settings/phrase_protection.h"

#include <expected>
#include <map>
#include <optional>
#include <string>

namespace app::providers::settings::testing {

struct MemorySecrets : SecretStore {
  std::map<std::string, std::string> items;
  std::expected<void, std::string> store(const std::string& item, const std::string& secret) override {
    items[item] = secret;
    return {};
  }
  std::expected<std::optional<std::string>, std::string> lookup(const std::string& item) override {
    auto it = items.find(item);
    return it == items.end() ? std::optional<std::string>{} : std::optional<std::string>(it->second);
  }
  std::expected<void, std::string> remove(const std::string& item) override {
    items.erase(item);
    return {};
  }
};

}  // namespace app::providers::settings::testing
