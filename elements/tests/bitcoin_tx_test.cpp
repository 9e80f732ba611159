#include "elements/bitcoin_tx.h"

#include <gtest/gtest.h>

#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;

TEST(BitcoinTx, LegacySighashReferenceVectors) {
  // [raw transaction, script, input index, hash type, hash (display order)]
  int seen = 0;
  for (const auto& c : elements::testing::load_vectors("copied/elements/sighash.json")) {
    if (c.size() != 5) continue;
    const auto tx = BitcoinTransaction::parse(hex(c[0]));
    ASSERT_TRUE(tx) << c[0];
    EXPECT_EQ(tx->serialize(), hex(c[0]));
    const auto type = static_cast<std::uint32_t>(c[3].get<std::int64_t>());
    const Hash256 h = bitcoin_legacy_sighash(*tx, c[2].get<std::size_t>(), hex(c[1]), type);
    EXPECT_EQ(hex_encode_reversed(h), c[4]) << c[0] << " " << c[1];
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

TEST(BitcoinTx, ScriptCodeSerialisation) {
  const struct {
    const char* script;
    const char* written;
  } cases[] = {
      {"", "00"},
      {"76ab88", "027688"},
      {"ab", "00"},
      {"01ab", "0201ab"},        // a separator byte inside a push stays
      {"ab4c05ab", "034c05"},    // a push past the end stops the copy, not the length
  };
  for (const auto& c : cases) EXPECT_EQ(hex_encode(serialize_script_code(hex(c.script))), c.written) << c.script;
}

TEST(BitcoinTx, ParsingRules) {
  const auto vectors = elements::testing::load_vectors("copied/elements/tx_valid.json");
  int parsed = 0;
  for (const auto& entry : vectors) {
    if (entry.size() < 2 || !entry[1].is_string()) continue;
    const Bytes raw = hex(entry[1]);
    const auto tx = BitcoinTransaction::parse(raw);
    ASSERT_TRUE(tx) << entry[1];
    EXPECT_EQ(tx->serialize(), raw);
    ++parsed;
  }
  EXPECT_GT(parsed, 0);
  // A segwit marker without any witness item is refused, as is a bad flag.
  EXPECT_FALSE(BitcoinTransaction::parse(hex("0100000000010100000000000000000000000000000000000000000000000000000000000000000000000000ffffffff0000" "00" "00000000")));
  EXPECT_EQ(BitcoinTransaction::parse(hex("01000000000201")).error(), TxError::UnknownFlags);
}

TEST(BitcoinTxFuzz, MutatedTransactionsNeverCrash) {
  std::vector<Bytes> seeds;
  for (const auto& c : elements::testing::load_vectors("copied/elements/sighash.json")) {
    if (c.size() == 5) seeds.push_back(hex(c[0]));
  }
  elements::testing::Mutator m(13);
  for (int i = 0; i < 3000; ++i) {
    const Bytes b = m.mutate(seeds[m.next() % seeds.size()]);
    if (const auto tx = BitcoinTransaction::parse(b)) {
      EXPECT_EQ(BitcoinTransaction::parse(tx->serialize()), tx);
      (void)bitcoin_legacy_sighash(*tx, 0, b, 1);
    }
  }
}

}  // namespace
