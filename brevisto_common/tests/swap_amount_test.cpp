#include "brevisto_common/pset/swap_amount.h"

#include <gtest/gtest.h>

#include "brevisto_common/random_id.h"
#include "brevisto_common/tests/asset_ids.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/script.h"
#include "zkp/generator.h"
#include "zkp/ecdh.h"
#include "zkp/unblind.h"

namespace brevisto_common::pset {
namespace {

using test::id;
using test::kLbtc;
using test::kUsdt;
using test::kEurx;

elements::SecretKey random_secret_key() {
  elements::SecretKey k{};
  do {
    k = random_bytes_32();
  } while (!elements::is_valid_secret_key(k));
  return k;
}

elements::Address confidential_address() {
  elements::Address address;
  address.kind = elements::AddressKind::Segwit;
  const auto hash = elements::hash160(*elements::public_key_of(random_secret_key()));
  address.payload.assign(hash.begin(), hash.end());
  address.params = elements::kElementsRegtestParams;
  address.blinding_pubkey = *elements::public_key_of(random_secret_key());
  return address;
}

brevisto_api::Utxo utxo(std::uint8_t txid, const elements::Hash256& asset, std::uint64_t value) {
  brevisto_api::Utxo u;
  u.txid.bytes = id(txid);
  u.vout = 1;
  u.asset.bytes = asset;
  u.value = value;
  return u;
}

// Builds the swap the way the server does: the wallet's outputs blinded to
// its addresses with the quote's ephemeral keys, the counterparty's opaque.
struct Swap {
  elements::Transaction tx;
  elements::Address receive = confidential_address();
  elements::Address change = confidential_address();
  elements::SecretKey receive_sk = random_secret_key();
  std::optional<elements::SecretKey> change_sk = random_secret_key();
  std::vector<brevisto_api::Utxo> utxos;

  void spend(const brevisto_api::Utxo& u) {
    elements::TxIn in;
    in.prevout = {u.txid.bytes, u.vout};
    tx.inputs.push_back(in);
  }
  void spend_foreign(std::uint8_t txid) {
    elements::TxIn in;
    in.prevout = {id(txid), 0};
    tx.inputs.push_back(in);
  }
  elements::TxOut& pay(const elements::Address& to, const elements::SecretKey& sk, const elements::Hash256& asset,
                       std::uint64_t value) {
    const auto blinded = zkp::blind_output(asset, value, random_secret_key(), random_secret_key(),
                                           elements::ByteView(to.blinding_pubkey->data(), 33), sk, to.script_pubkey());
    elements::TxOut out;
    out.script_pubkey = to.script_pubkey();
    out.asset = *elements::ConfidentialAsset::from_bytes(blinded->asset_commitment.bytes());
    out.value = *elements::ConfidentialValue::from_bytes(blinded->value_commitment.bytes());
    out.nonce = *elements::ConfidentialNonce::from_bytes(blinded->nonce_commitment);
    out.witness.range_proof = blinded->rangeproof;
    tx.outputs.push_back(out);
    return tx.outputs.back();
  }
  elements::TxOut& pay_receive(const elements::Hash256& asset, std::uint64_t value) {
    return pay(receive, receive_sk, asset, value);
  }
  elements::TxOut& pay_change(const elements::Hash256& asset, std::uint64_t value) {
    return pay(change, *change_sk, asset, value);
  }
  void pay_counterparty(const elements::Hash256& asset, std::uint64_t value) {
    pay(confidential_address(), random_secret_key(), asset, value);
  }
  std::expected<SwapAmounts, std::string> verify() const {
    return verify_swap_amounts(tx, utxos, receive, change, receive_sk, change_sk);
  }
};

// Two wallet L-BTC coins, a foreign input, change and the received USDt.
Swap normal_swap() {
  Swap s;
  s.utxos = {utxo(1, kLbtc, 60'000), utxo(2, kLbtc, 40'000), utxo(9, kUsdt, 5)};
  s.spend(s.utxos[0]);
  s.spend_foreign(7);
  s.spend(s.utxos[1]);
  s.pay_counterparty(kLbtc, 70'000);
  s.pay_receive(kUsdt, 2'500'000);
  s.pay_change(kLbtc, 30'000);
  return s;
}

TEST(SwapAmount, NetAmountsOfTheWalletsPart) {
  auto s = normal_swap();
  const auto amounts = s.verify();
  ASSERT_TRUE(amounts) << amounts.error();
  EXPECT_EQ(amounts->send_asset.bytes, kLbtc);
  EXPECT_EQ(amounts->send_amount, 70'000u);
  EXPECT_EQ(amounts->recv_asset.bytes, kUsdt);
  EXPECT_EQ(amounts->recv_amount, 2'500'000u);

  // Two receive outputs of one asset are summed.
  s.pay_receive(kUsdt, 500'000);
  EXPECT_EQ(s.verify()->recv_amount, 3'000'000u);

  // Without a change output the change key is not needed: all inputs are sent.
  Swap whole;
  whole.utxos = {utxo(1, kLbtc, 10'000)};
  whole.change_sk.reset();
  whole.spend(whole.utxos[0]);
  whole.pay_receive(kUsdt, 7);
  ASSERT_TRUE(whole.verify());
  EXPECT_EQ(whole.verify()->send_amount, 10'000u);
}

TEST(SwapAmount, RefusesWhatTheQuoteCannotVouchFor) {
  struct Case {
    const char* name;
    std::function<void(Swap&)> spoil;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"no offered input", [](Swap& s) { s.utxos = {utxo(9, kUsdt, 5)}; }, "no UTXO asset found"},
      {"two input assets",
       [](Swap& s) {
         s.utxos.push_back(utxo(3, kEurx, 1));
         s.spend(s.utxos.back());
       },
       "more than one input asset found"},
      {"input overflow",
       [](Swap& s) {
         s.utxos.push_back(utxo(4, kLbtc, UINT64_MAX));
         s.spend(s.utxos.back());
       },
       "input total amount overflow"},
      {"change without key", [](Swap& s) { s.change_sk.reset(); }, "change_ephemeral_sk is not set"},
      {"plain receive address", [](Swap& s) { s.receive.blinding_pubkey.reset(); }, "addresses must be confidential"},
      {"explicit value",
       [](Swap& s) { s.tx.outputs[1].value = elements::ConfidentialValue::from_amount(2'500'000); },
       "output value must be confidential"},
      {"explicit asset",
       [](Swap& s) { s.tx.outputs[1].asset = elements::ConfidentialAsset::from_id(kUsdt); },
       "output asset must be confidential"},
      {"other ephemeral key", [](Swap& s) { s.receive_sk = random_secret_key(); }, "unexpected output nonce"},
      {"no range proof", [](Swap& s) { s.tx.outputs[1].witness.range_proof.clear(); }, "missing rangeproof"},
      {"proof of another output",
       [](Swap& s) { s.tx.outputs[1].witness.range_proof = s.tx.outputs[0].witness.range_proof; },
       "unblind error"},
      {"two receive assets", [](Swap& s) { s.pay_receive(kEurx, 1); }, "more than one receive output found"},
      {"nothing received",
       [](Swap& s) {
         s.tx.outputs.erase(s.tx.outputs.begin() + 1);
       },
       "no receive output found"},
      {"change above inputs", [](Swap& s) { s.pay_change(kLbtc, 80'000); }, "change amount underflow"},
  };
  for (const auto& c : cases) {
    auto s = normal_swap();
    c.spoil(s);
    const auto result = s.verify();
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error(), c.error) << c.name;
  }
}

}  // namespace
}  // namespace brevisto_common::pset

namespace brevisto_common::pset {
namespace {

// An address of the maker with the blinding key it opens its outputs with.
struct OwnAddress {
  elements::SecretKey blinding_key = random_secret_key();
  elements::Address address;
  OwnAddress() {
    address = confidential_address();
    address.blinding_pubkey = *elements::public_key_of(blinding_key);
  }
};

TEST(MakerAmounts, SignsNoMoreThanTheFillAndNoLessBack) {
  const OwnAddress receive, change;
  const OwnScript own[] = {{receive.address.script_pubkey(), receive.blinding_key, true},
                           {change.address.script_pubkey(), change.blinding_key, false}};
  const MakerTerms terms{brevisto_types::AssetId{kLbtc}, 10'000, brevisto_types::AssetId{kUsdt}, 250};
  // A fill of 10,000 L-BTC for 250 USDt from two coins, 90,000 back as change.
  auto fill = [&] {
    Swap s;
    s.utxos = {utxo(1, kLbtc, 60'000), utxo(2, kLbtc, 40'000)};
    s.spend(s.utxos[0]);
    s.spend_foreign(7);
    s.spend(s.utxos[1]);
    s.pay_counterparty(kLbtc, 10'000);
    s.pay(receive.address, random_secret_key(), kUsdt, 250);
    s.pay(change.address, random_secret_key(), kLbtc, 90'000);
    return s;
  };
  const auto honest = fill();
  const auto amounts = verify_maker_amounts(honest.tx, honest.utxos, own, terms);
  ASSERT_TRUE(amounts) << amounts.error();
  EXPECT_EQ(amounts->send_amount, 10'000u);
  EXPECT_EQ(amounts->recv_amount, 250u);

  struct Case {
    const char* name;
    std::function<void(Swap&)> spoil;
    std::string error;
  };
  const std::string lbtc = brevisto_types::AssetId{kLbtc}.to_hex();
  const std::string usdt = brevisto_types::AssetId{kUsdt}.to_hex();
  const std::vector<Case> cases = {
      {"one unit less change", [&](Swap& s) { s.tx.outputs.pop_back(); s.pay(change.address, random_secret_key(), kLbtc, 89'999); },
       "the swap sends 10001 of asset " + lbtc + ", the filled orders allow 10000"},
      {"paid to the change address only",
       [&](Swap& s) { s.tx.outputs.erase(s.tx.outputs.begin() + 1); s.pay(change.address, random_secret_key(), kUsdt, 250); },
       "the swap pays 0 of asset " + usdt + ", the filled orders ask 250"},
      {"an own coin of another asset", [&](Swap& s) { s.utxos.push_back(utxo(3, kUsdt, 1)); s.spend(s.utxos.back()); },
       "unexpected input asset: " + usdt},
      {"an explicit own output", [&](Swap& s) { s.tx.outputs.back().value = elements::ConfidentialValue::from_amount(90'000); },
       "output value must be confidential"},
      {"blinded to another key",
       [&](Swap& s) {
         auto other = change.address;
         other.blinding_pubkey = *elements::public_key_of(random_secret_key());
         s.tx.outputs.pop_back();
         s.pay(other, random_secret_key(), kLbtc, 90'000);
       },
       "unblinding output failed: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = fill();
    c.spoil(s);
    const auto result = verify_maker_amounts(s.tx, s.utxos, own, terms);
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().starts_with(c.error)) << result.error();
  }
}

}  // namespace
}  // namespace brevisto_common::pset
