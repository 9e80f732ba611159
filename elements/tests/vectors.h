#pragma once
// Helpers for the table-driven tests over the shared reference vectors.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "elements/encoding.h"
#include "testing/paths/test_paths.h"

namespace elements::testing {

inline nlohmann::json load_vectors(const std::string& relative) {
  const std::string path = std::string(BREVISTO_TEST_DATA_DIR) + "/vectors/" + relative;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "cannot open " << path;
    return nlohmann::json::array();
  }
  return nlohmann::json::parse(in);
}

inline Bytes hex(const std::string& text) {
  auto b = hex_decode(text);
  if (!b) ADD_FAILURE() << "bad hex in vector: " << text;
  return b.value_or(Bytes{});
}

template <typename A>
std::string hex_of(const A& a) {
  return hex_encode(ByteView(a.data(), a.size()));
}

// Deterministic mutations of a valid input for the fuzz-style tests: flips,
// insertions, deletions and truncations, plus random noise.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  std::string mutate(std::string s) {
    std::uniform_int_distribution<int> kind(0, 3);
    const int n = 1 + static_cast<int>(rng_() % 3);
    for (int i = 0; i < n; ++i) {
      const std::size_t pos = s.empty() ? 0 : rng_() % s.size();
      switch (kind(rng_)) {
        case 0:
          if (!s.empty()) s[pos] = static_cast<char>(rng_() % 256);
          break;
        case 1: s.insert(s.begin() + static_cast<std::ptrdiff_t>(pos), static_cast<char>(rng_() % 256)); break;
        case 2:
          if (!s.empty()) s.erase(pos, 1);
          break;
        default: s.resize(pos); break;
      }
    }
    return s;
  }

  Bytes mutate(Bytes b) {
    std::string s(b.begin(), b.end());
    s = mutate(std::move(s));
    return Bytes(s.begin(), s.end());
  }

  Bytes noise(std::size_t max_len) {
    Bytes b(rng_() % (max_len + 1));
    for (auto& x : b) x = static_cast<std::uint8_t>(rng_());
    return b;
  }

  std::uint32_t next() { return rng_(); }

 private:
  std::mt19937 rng_;
};

}  // namespace elements::testing
