#include "elements/transaction.h"

#include <gtest/gtest.h>

#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;
using elements::testing::hex_of;

TEST(Transaction, ReferenceTransactionsParseInDetailAndRoundTrip) {
  for (const auto& c : elements::testing::load_vectors("elements_tx.json")) {
    const std::string name = c["comment"];
    const Bytes raw = hex(c["tx"]);
    const auto tx = Transaction::parse(raw);
    ASSERT_TRUE(tx) << name << ": " << text(tx.error());
    EXPECT_EQ(tx->serialize(), raw) << name;
    EXPECT_EQ(hex_encode(tx->serialize(false)), c["tx_without_witness"]) << name;
    EXPECT_EQ(hex_of(tx->txid()), c["txid_internal"]) << name;
    EXPECT_EQ(hex_encode_reversed(tx->txid()), c["txid_display"]) << name;
    EXPECT_EQ(tx->version, c["version"].get<std::uint32_t>());
    EXPECT_EQ(tx->locktime, c["locktime"].get<std::uint32_t>());
    EXPECT_EQ(tx->weight(), c["weight"].get<std::size_t>()) << name;
    EXPECT_EQ(tx->vsize(), c["vsize"].get<std::size_t>()) << name;
    EXPECT_EQ(tx->weight() - tx->discount_weight(), c["elip200_weight_discount"].get<std::size_t>()) << name;

    ASSERT_EQ(tx->inputs.size(), c["inputs"].size());
    for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
      const auto& in = tx->inputs[i];
      const auto& v = c["inputs"][i];
      EXPECT_EQ(hex_of(in.prevout.txid), v["prevout_txhash_internal"]);
      EXPECT_EQ(in.prevout.index, v["prevout_index"].get<std::uint32_t>());
      EXPECT_EQ(in.sequence, v["sequence"].get<std::uint32_t>());
      EXPECT_EQ(hex_encode(in.script_sig), v["script_sig"]);
      EXPECT_EQ(in.witness.script_witness.size(), v["witness_items"].get<std::size_t>());
      EXPECT_EQ(in.has_issuance(), v["has_issuance"].get<bool>()) << name;
      EXPECT_EQ(in.is_pegin, v["is_pegin"].get<bool>());
    }
    ASSERT_EQ(tx->outputs.size(), c["outputs"].size());
    for (std::size_t i = 0; i < tx->outputs.size(); ++i) {
      const auto& o = tx->outputs[i];
      const auto& v = c["outputs"][i];
      EXPECT_EQ(hex_encode(o.asset.bytes()), v["asset"]);
      EXPECT_EQ(hex_encode(o.value.bytes()), v["value"]);
      EXPECT_EQ(hex_encode(o.nonce.bytes()), v["nonce"]);
      EXPECT_EQ(hex_encode(o.script_pubkey), v["script_pubkey"]);
      EXPECT_EQ(o.witness.surjection_proof.size(), v["surjectionproof_len"].get<std::size_t>());
      EXPECT_EQ(o.witness.range_proof.size(), v["rangeproof_len"].get<std::size_t>());
    }
  }
}

TEST(Transaction, DiscountedWeightsAndOverMaxMoneyIssuances) {
  const auto elip200 = elements::testing::load_vectors("copied/libwally-core/elip200_vectors.json");
  for (const auto& c : elip200["cases"]) {
    const auto tx = Transaction::parse(hex(c["tx"]));
    ASSERT_TRUE(tx) << c["comment"];
    EXPECT_EQ(tx->weight(), c["weight"].get<std::size_t>()) << c["comment"];
    EXPECT_EQ(tx->vsize(), c["vsize"].get<std::size_t>()) << c["comment"];
    EXPECT_EQ(tx->discount_weight(), c["discount_weight"].get<std::size_t>()) << c["comment"];
    EXPECT_EQ(tx->discount_vsize(), c["discount_vsize"].get<std::size_t>()) << c["comment"];
  }
  const auto elip203 = elements::testing::load_vectors("copied/libwally-core/elip203_vectors.json");
  for (const auto& c : elip203["cases"]) {
    const Bytes raw = hex(c["tx"]);
    const auto tx = Transaction::parse(raw);
    ASSERT_TRUE(tx) << c["comment"];
    EXPECT_EQ(tx->serialize(), raw) << c["comment"];
  }
}

TEST(Transaction, ExplicitFieldsAndFlags) {
  Transaction tx;
  TxIn in;
  in.prevout.txid.fill(0x11);
  in.prevout.index = 3;
  in.is_pegin = true;
  in.issuance.amount = ConfidentialValue::from_amount(2100000000000000ULL);
  in.witness.pegin_witness = {Bytes{1, 2}, Bytes{}};
  tx.inputs.push_back(in);
  TxOut fee;
  Hash256 asset{};
  asset.fill(0x6d);
  fee.asset = ConfidentialAsset::from_id(asset);
  fee.value = ConfidentialValue::from_amount(250);
  tx.outputs.push_back(fee);

  const Bytes raw = tx.serialize();
  // The prevout index carries both flags.
  EXPECT_EQ(hex_encode(ByteView(raw).subspan(4 + 1 + 1 + 32, 4)), "030000c0");
  const auto back = Transaction::parse(raw);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, tx);
  EXPECT_EQ(back->outputs[0].value.amount(), 250u);
  EXPECT_EQ(back->outputs[0].asset.id(), asset);
  EXPECT_TRUE(back->outputs[0].is_fee());
  EXPECT_EQ(back->inputs[0].issuance.amount.amount(), 2100000000000000ULL);
  EXPECT_NE(tx.wtxid(), tx.txid());

  // Without any witness data the flag is 0 and wtxid equals txid.
  tx.inputs[0].witness = {};
  EXPECT_EQ(tx.serialize()[4], 0);
  EXPECT_EQ(tx.wtxid(), tx.txid());
  EXPECT_EQ(tx.weight(), tx.serialize().size() * 4);

  // The null prevout index takes no flags.
  Transaction coinbase;
  TxIn cb;
  cb.prevout.index = 0xffffffff;
  coinbase.inputs.push_back(cb);
  const auto cb_back = Transaction::parse(coinbase.serialize());
  ASSERT_TRUE(cb_back);
  EXPECT_TRUE(cb_back->inputs[0].prevout.is_null());
  EXPECT_FALSE(cb_back->inputs[0].is_pegin);
}

TEST(Transaction, MalformedBytesAreRefused) {
  const Bytes raw = hex(elements::testing::load_vectors("elements_tx.json")[0]["tx"]);
  // Every strict prefix fails, never crashes.
  for (std::size_t n = 0; n < raw.size(); ++n) {
    EXPECT_FALSE(Transaction::parse(ByteView(raw.data(), n))) << n;
  }
  Bytes trailing = raw;
  trailing.push_back(0);
  EXPECT_EQ(Transaction::parse(trailing).error(), TxError::TrailingData);

  Bytes flags = raw;
  flags[4] = 3;
  EXPECT_EQ(Transaction::parse(flags).error(), TxError::UnknownFlags);

  const struct {
    const char* what;
    const char* hex;
    TxError error;
  } cases[] = {
      {"non-canonical input count", "0200000000fd0100", TxError::NonCanonicalSize},
      {"input count beyond the data", "0200000000feffffff00", TxError::Truncated},
      {"size above the limit", "0200000000ff0000000001000000", TxError::SizeTooLarge},
      {"unknown asset prefix", "02000000000001050000000000000000000000000000000000000000000000000000000000000000",
       TxError::InvalidConfidential},
      {"unknown value prefix",
       "0200000000000101000000000000000000000000000000000000000000000000000000000000000002",
       TxError::InvalidConfidential},
  };
  for (const auto& c : cases) {
    const auto tx = Transaction::parse(hex(c.hex));
    ASSERT_FALSE(tx) << c.what;
    EXPECT_EQ(tx.error(), c.error) << c.what << ": " << text(tx.error());
  }
}

TEST(TransactionFuzz, MutatedAndForeignBytesParseToErrorsOrStableValues) {
  std::vector<Bytes> seeds;
  for (const auto& c : elements::testing::load_vectors("elements_tx.json")) seeds.push_back(hex(c["tx"]));
  // Bitcoin-format transactions from the shared script tests: foreign bytes.
  for (const char* file : {"copied/elements/tx_valid.json", "copied/elements/tx_invalid.json"}) {
    for (const auto& entry : elements::testing::load_vectors(file)) {
      if (entry.size() < 2 || !entry[1].is_string()) continue;
      const auto b = hex_decode(entry[1].get<std::string>());
      if (!b) continue;
      if (const auto tx = Transaction::parse(*b)) {
        EXPECT_EQ(Transaction::parse(tx->serialize()), tx);
      }
      seeds.push_back(*b);
    }
  }
  elements::testing::Mutator m(3);
  for (int i = 0; i < 4000; ++i) {
    const Bytes b = m.mutate(seeds[m.next() % seeds.size()]);
    if (const auto tx = Transaction::parse(b)) {
      EXPECT_EQ(Transaction::parse(tx->serialize()), tx);
    }
  }
}

}  // namespace
