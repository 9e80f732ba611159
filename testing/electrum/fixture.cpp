#include "testing/electrum/fixture.h"

#include <algorithm>
#include <stdexcept>

#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/serialize.h"
#include "zkp/unblind.h"

namespace brevisto_testing::electrum {

namespace {

constexpr std::uint32_t kTimeBase = 1'700'000'000;

}  // namespace

ChainBuilder::ChainBuilder(const std::string& descriptor, const elements::Hash256& policy_asset, std::uint64_t seed)
    : policy_(policy_asset), rng_(seed) {
  auto d = elements::parse_confidential_descriptor(descriptor);
  if (!d) throw std::invalid_argument("fixture descriptor does not parse");
  descriptor_ = std::move(*d);
  chain_.headers.push_back(header(0));
}

elements::Hash256 ChainBuilder::random32() {
  elements::Hash256 h{};
  for (std::size_t i = 0; i < h.size(); i += 8) {
    const std::uint64_t v = rng_();
    for (std::size_t k = 0; k < 8; ++k) h[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  return h;
}

elements::Hash256 ChainBuilder::new_asset() { return random32(); }

elements::Bytes ChainBuilder::foreign_script() {
  elements::Bytes s{0x00, 0x14};
  const auto h = random32();
  s.insert(s.end(), h.begin(), h.begin() + 20);
  return s;
}

elements::TxOut ChainBuilder::explicit_output(const elements::Bytes& script, const elements::Hash256& asset,
                                              std::uint64_t value) const {
  elements::TxOut out;
  out.asset = elements::ConfidentialAsset::from_id(asset);
  out.value = elements::ConfidentialValue::from_amount(value);
  out.script_pubkey = script;
  return out;
}

elements::TxOut ChainBuilder::blinded_output(const elements::Bytes& script, const elements::PublicKey& blinding,
                                             const elements::Hash256& asset, std::uint64_t value) {
  elements::Hash256 ephemeral{};
  do ephemeral = random32();
  while (!elements::is_valid_secret_key(ephemeral));
  auto blinded = zkp::blind_output(asset, value, random32(), random32(), blinding, ephemeral, script);
  if (!blinded) throw std::runtime_error("blinding a fixture output failed");
  elements::TxOut out;
  out.asset = *elements::ConfidentialAsset::from_bytes(blinded->asset_commitment.bytes());
  out.value = *elements::ConfidentialValue::from_bytes(blinded->value_commitment.bytes());
  out.nonce = *elements::ConfidentialNonce::from_bytes(blinded->nonce_commitment);
  out.script_pubkey = script;
  out.witness.range_proof = std::move(blinded->rangeproof);
  return out;
}

void ChainBuilder::queue(const elements::Transaction& tx, std::vector<Coin> created) {
  const auto txid = tx.txid();
  for (auto& c : created) {
    c.outpoint.txid = txid;
    coins_.push_back(c);
  }
  queued_.push_back(tx);
  ++wallet_txs_;
}

elements::Transaction ChainBuilder::receive(std::size_t branch, std::uint32_t index,
                                            const std::vector<Payment>& payments) {
  auto script = descriptor_.descriptor.script_pubkey(branch, index);
  auto blinding = script ? descriptor_.blinding_public_key(*script) : std::unexpected(script.error());
  if (!script || !blinding) throw std::invalid_argument("fixture address index");
  elements::Transaction tx;
  elements::TxIn in;
  in.prevout = {random32(), static_cast<std::uint32_t>(rng_() % 4)};
  tx.inputs.push_back(in);
  std::vector<Coin> created;
  for (const auto& p : payments) {
    if (p.wrong_key) {
      elements::SecretKey k{};
      do k = random32();
      while (!elements::is_valid_secret_key(k));
      tx.outputs.push_back(blinded_output(*script, *elements::public_key_of(k), p.asset, p.value));
      ++confidential_outputs_;
      continue;
    }
    created.push_back(Coin{{{}, static_cast<std::uint32_t>(tx.outputs.size())}, p.asset, p.value});
    if (p.confidential) {
      tx.outputs.push_back(blinded_output(*script, *blinding, p.asset, p.value));
      ++confidential_outputs_;
    } else {
      tx.outputs.push_back(explicit_output(*script, p.asset, p.value));
    }
  }
  // The sender's own change, blinded to a key the wallet does not have.
  elements::SecretKey other{};
  do other = random32();
  while (!elements::is_valid_secret_key(other));
  tx.outputs.push_back(blinded_output(foreign_script(), *elements::public_key_of(other), policy_, 5000 + rng_() % 1000));
  tx.outputs.push_back(explicit_output({}, policy_, 250));
  queue(tx, std::move(created));
  return tx;
}

elements::Transaction ChainBuilder::spend(const std::vector<Coin>& coins, std::uint64_t amount,
                                          std::uint32_t change_index, std::uint64_t fee) {
  if (coins.empty()) throw std::invalid_argument("spend without coins");
  std::map<elements::Hash256, std::uint64_t> totals;
  elements::Transaction tx;
  for (const auto& c : coins) {
    auto it = std::find_if(coins_.begin(), coins_.end(), [&](const Coin& k) { return k.outpoint == c.outpoint; });
    if (it == coins_.end()) throw std::invalid_argument("spend of an unknown coin");
    coins_.erase(it);
    elements::TxIn in;
    in.prevout = c.outpoint;
    in.witness.script_witness = {elements::Bytes(71, 0x30), elements::Bytes(33, 0x02)};
    tx.inputs.push_back(in);
    totals[c.asset] += c.value;
  }
  const auto first = coins.front().asset;
  if (totals[first] < amount || totals[policy_] < fee + (first == policy_ ? amount : 0))
    throw std::invalid_argument("spend above the coins");
  totals[first] -= amount;
  totals[policy_] -= fee;
  tx.outputs.push_back(explicit_output(foreign_script(), first, amount));
  const std::size_t change_branch = descriptor_.descriptor.key.branches() - 1;
  auto script = descriptor_.descriptor.script_pubkey(change_branch, change_index);
  auto blinding = script ? descriptor_.blinding_public_key(*script) : std::unexpected(script.error());
  if (!script || !blinding) throw std::invalid_argument("fixture change index");
  std::vector<Coin> created;
  for (const auto& [asset, value] : totals) {
    if (value == 0) continue;
    created.push_back(Coin{{{}, static_cast<std::uint32_t>(tx.outputs.size())}, asset, value});
    tx.outputs.push_back(blinded_output(*script, *blinding, asset, value));
    ++confidential_outputs_;
  }
  tx.outputs.push_back(explicit_output({}, policy_, fee));
  queue(tx, std::move(created));
  return tx;
}

elements::Bytes ChainBuilder::header(std::int64_t height, std::uint32_t salt) const {
  elements::Bytes h;
  elements::write_u32le(h, 0x20000000);
  if (height > 0 && static_cast<std::size_t>(height) <= chain_.headers.size()) {
    const auto prev = elements::sha256d(chain_.headers[static_cast<std::size_t>(height - 1)]);
    h.insert(h.end(), prev.begin(), prev.end());
  } else {
    h.insert(h.end(), 32, 0);
  }
  elements::Bytes seed;
  elements::write_u64le(seed, static_cast<std::uint64_t>(height));
  elements::write_u32le(seed, salt);
  const auto merkle = elements::sha256d(seed);
  h.insert(h.end(), merkle.begin(), merkle.end());
  elements::write_u32le(h, kTimeBase + static_cast<std::uint32_t>(height) * 60 + salt);
  elements::write_u32le(h, static_cast<std::uint32_t>(height));
  h.insert(h.end(), 8, 0);
  return h;
}

std::int64_t ChainBuilder::mine() {
  const auto height = static_cast<std::int64_t>(chain_.headers.size());
  chain_.headers.push_back(header(height));
  for (const auto& tx : queued_) chain_.add_transaction(tx.serialize(), height);
  queued_.clear();
  return height;
}

void ChainBuilder::mempool() {
  for (const auto& tx : queued_) chain_.add_transaction(tx.serialize(), 0);
  queued_.clear();
}

std::map<elements::Hash256, std::uint64_t> ChainBuilder::balance() const {
  std::map<elements::Hash256, std::uint64_t> out;
  for (const auto& c : coins_) out[c.asset] += c.value;
  return out;
}

}  // namespace brevisto_testing::electrum
