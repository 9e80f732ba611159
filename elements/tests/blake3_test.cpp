#include "elements/blake3.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "elements/tests/vectors.h"
#include "testing/paths/test_paths.h"

namespace {

using namespace elements;
using elements::testing::hex_of;

nlohmann::json official_vectors() {
  const std::string path = std::string(BREVISTO_SOURCE_DIR) + "/elements/tests/data/blake3_test_vectors.json";
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

Bytes vector_input(std::size_t len) {
  Bytes input(len);
  for (std::size_t i = 0; i < len; ++i) input[i] = static_cast<std::uint8_t>(i % 251);
  return input;
}

std::string xof_hex(const Blake3& h, std::size_t len) {
  Bytes out(len);
  h.finalize_xof(out);
  return hex_encode(out);
}

TEST(Blake3, OfficialVectorsInAllThreeModes) {
  const auto v = official_vectors();
  ASSERT_TRUE(v.contains("cases"));
  const std::string key_text = v["key"];
  ASSERT_EQ(key_text.size(), kBlake3KeySize);
  std::array<std::uint8_t, kBlake3KeySize> key;
  std::copy(key_text.begin(), key_text.end(), key.begin());
  const std::string context = v["context_string"];

  for (const auto& c : v["cases"]) {
    const std::size_t len = c["input_len"];
    const Bytes input = vector_input(len);
    struct Mode {
      const char* name;
      Blake3 hasher;
    };
    const Mode modes[] = {{"hash", Blake3()}, {"keyed_hash", Blake3::keyed(key)},
                          {"derive_key", Blake3::derive_key(context)}};
    for (const auto& mode : modes) {
      const std::string expected = c[mode.name];
      Blake3 h = mode.hasher;
      h.update(input);
      EXPECT_EQ(xof_hex(h, expected.size() / 2), expected) << mode.name << " of " << len << " bytes";
      EXPECT_EQ(hex_of(h.finalize()), expected.substr(0, 64)) << mode.name << " of " << len << " bytes";
    }
    EXPECT_EQ(hex_of(blake3(input)), std::string(c["hash"]).substr(0, 64)) << len;
  }
}

TEST(Blake3, SplitInputGivesTheOneShotHash) {
  // Splits across block (64) and chunk (1024) borders, and a hasher that
  // keeps taking input after an early finalisation.
  const Bytes input = vector_input(5 * 1024 + 77);
  const Blake3Hash whole = blake3(input);
  for (std::size_t step : {1u, 63u, 64u, 65u, 1000u, 1024u, 1025u, 4096u}) {
    Blake3 h;
    for (std::size_t at = 0; at < input.size(); at += step) {
      h.update(ByteView(input).subspan(at, std::min(step, input.size() - at)));
      if (at == 2048) (void)h.finalize();
    }
    EXPECT_EQ(h.finalize(), whole) << "step " << step;
  }
}

}  // namespace
