#include "zkp/rangeproof.h"

#include <gtest/gtest.h>

#include "zkp/tests/vectors.h"

namespace {

using namespace zkp;
using namespace zkp::testing;

std::string hexv(const std::vector<std::uint8_t>& v) { return elements::hex_encode(v); }

TEST(RangeProof, SigningVectorsAreByteExact) {
  for (const auto& c : load_vectors("rangeproof.json")) {
    if (c.value("negative", false)) continue;
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto gen = Generator::parse(hex(c["generator"]));
    ASSERT_TRUE(gen);
    const std::uint64_t value = u64(c["value"]);
    const Bytes32 vbf = b32(c["vbf"]);
    auto commit = Commitment::parse(hex(c["commitment"]));
    ASSERT_TRUE(commit);
    auto message = hex(c["message"]);
    auto extra = hex(c["extra_commit"]);
    auto proof = rangeproof_sign(u64(c["min_value"]), *commit, vbf, b32(c["nonce"]), c["exp"].get<int>(),
                                 c["min_bits"].get<int>(), value, message, extra, *gen);
    ASSERT_EQ(proof.has_value(), c["sign_ok"].get<bool>());
    if (auto it = c.find("max_size_for_value_and_min_bits"); it != c.end() && it->is_number()) {
      EXPECT_EQ(rangeproof_max_size(value, c["min_bits"].get<int>()), it->get<std::size_t>());
    }
    if (!proof) continue;
    EXPECT_EQ(hexv(*proof), c["proof"]);

    // The reference proof verifies, rewinds and reports its header.
    auto ref = hex(c["proof"]);
    auto range = rangeproof_verify(ref, *commit, extra, *gen);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->min_value, u64(c["verify"]["min_value"]));
    EXPECT_EQ(range->max_value, u64(c["verify"]["max_value"]));

    const auto& rw = c["rewind"];
    auto rewound = rangeproof_rewind(ref, *commit, b32(c["nonce"]), extra, *gen);
    ASSERT_TRUE(rewound);
    EXPECT_EQ(rewound->value, u64(rw["value"]));
    EXPECT_EQ(hexs(rewound->blind), rw["blind"]);
    EXPECT_EQ(rewound->message.size(), rw["message_len"].get<std::size_t>());
    auto expected_prefix = hex(rw["message"]);
    ASSERT_GE(rewound->message.size(), expected_prefix.size());
    EXPECT_TRUE(std::equal(expected_prefix.begin(), expected_prefix.end(), rewound->message.begin()));
    EXPECT_TRUE(std::all_of(rewound->message.begin() + static_cast<long>(expected_prefix.size()),
                            rewound->message.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(rewound->min_value, u64(rw["min_value"]));
    EXPECT_EQ(rewound->max_value, u64(rw["max_value"]));

    auto info = rangeproof_info(ref);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->exp, c["info"]["exp"].get<int>());
    EXPECT_EQ(info->mantissa, c["info"]["mantissa"].get<int>());
    EXPECT_EQ(info->min_value, u64(c["info"]["min_value"]));
    EXPECT_EQ(info->max_value, u64(c["info"]["max_value"]));
  }
}

TEST(RangeProof, NegativeVectorsFail) {
  for (const auto& c : load_vectors("rangeproof.json")) {
    if (!c.value("negative", false)) continue;
    SCOPED_TRACE(c["comment"].get<std::string>());
    auto gen = Generator::parse(hex(c["generator"]));
    auto commit = Commitment::parse(hex(c["commitment"]));
    ASSERT_TRUE(gen && commit);
    auto proof = hex(c["proof"]);
    auto extra = hex(c["extra_commit"]);
    auto range = rangeproof_verify(proof, *commit, extra, *gen);
    EXPECT_EQ(range.has_value(), c["verify"]["ok"].get<bool>());
    EXPECT_FALSE(rangeproof_rewind(proof, *commit, b32(c["nonce"]), extra, *gen));
  }
}

}  // namespace
