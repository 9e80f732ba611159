#include "app/providers/settings/licenses.h"

#include <algorithm>
#include <map>

namespace app::providers::settings {

std::vector<LicenseGroup> group_licenses(const std::vector<LicensesData>& entries) {
  std::map<std::string, LicenseGroup> groups;  // std::string orders by code unit
  for (const auto& e : entries) {
    std::string key;
    for (std::size_t i = 0; i < e.packages.size(); ++i) key += (i ? ", " : "") + e.packages[i];
    LicenseGroup& g = groups[key];
    g.key = key;
    ++g.count;
    g.views.push_back({LicenseView::Kind::separator, "\u2618", 0});
    for (const auto& p : e.paragraphs) g.views.push_back({LicenseView::Kind::paragraph, p.text, p.indent});
    g.views.push_back({LicenseView::Kind::divider, {}, 0});
  }
  std::vector<LicenseGroup> out;
  auto take = [&](const std::string& key) {
    auto it = groups.find(key);
    if (it == groups.end()) return;
    out.push_back(std::move(it->second));
    groups.erase(it);
  };
  take(kOwnPackage);
  take(kWalletKitPackage);
  for (auto& [key, g] : groups) out.push_back(std::move(g));
  return out;
}

const std::vector<LicensesData>& bundled_licenses() {
  static const std::vector<LicensesData> list = {
      {{kOwnPackage},
       {{"BreVisto", -1},
        {"Copyright the BreVisto developers.", 0},
        {"Licensed under the GNU General Public License, version 3 or later.", 0}}},
      {{kWalletKitPackage},
       {{"MIT License", -1},
        {"Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
         "associated documentation files, to deal in the Software without restriction.",
         0},
        {"THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND.", 1}}},
      {{"Qt"},
       {{"GNU Lesser General Public License v3", -1},
        {"The Qt Toolkit is used under the terms of the GNU Lesser General Public License version 3.", 0}}},
      {{"libsecp256k1", "secp256k1-zkp"},
       {{"MIT License", -1}, {"Copyright the libsecp256k1 contributors.", 0}}},
      {{"protobuf"}, {{"BSD 3-Clause License", -1}, {"Copyright Google Inc.", 0}}},
      {{"nlohmann json"}, {{"MIT License", -1}, {"Copyright Niels Lohmann.", 0}}},
  };
  return list;
}

}  // namespace app::providers::settings
