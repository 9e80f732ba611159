#pragma once
// Chains for the Electrum test peer, built with our own elements/ and zkp/
// code around one confidential descriptor wallet: payments into the wallet
// (confidential or explicit, one or several assets), spends of several of
// its coins with change back, foreign outputs it must not open, blocks and
// unconfirmed transactions. Proofs are real (range proofs rewind with the
// wallet's blinding keys); signatures are not made, the peer does not
// check them.
//
//   ChainBuilder b(descriptor_text, policy_asset, /*seed=*/7);
//   b.receive(0, 0, {{policy, 100000, true}});
//   b.mine();
//   Server server(b.chain());

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "elements/descriptor.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"

namespace brevisto_testing::electrum {

struct Coin {
  elements::OutPoint outpoint;
  elements::Hash256 asset{};
  std::uint64_t value = 0;
};

struct Payment {
  elements::Hash256 asset{};
  std::uint64_t value = 0;
  bool confidential = true;
  // Blinded to a key that is not the wallet's: pays its script, but the
  // wallet cannot open it (and it is not counted as the wallet's coin).
  bool wrong_key = false;
};

class ChainBuilder {
 public:
  // `descriptor`: a ct(...) descriptor with a SLIP-77 key; branch 0 receives,
  // the last branch takes change.
  ChainBuilder(const std::string& descriptor, const elements::Hash256& policy_asset, std::uint64_t seed);

  // A random asset id.
  elements::Hash256 new_asset();

  // A transaction from outside paying the wallet's script at (branch, index)
  // one output per payment, plus a foreign confidential output and a fee.
  // Queued for the next block (or the mempool with `mempool()`).
  elements::Transaction receive(std::size_t branch, std::uint32_t index, const std::vector<Payment>& payments);
  // Spends `coins` (several inputs): pays `amount` of the first coin's
  // asset to a foreign script, and the rest of every asset back to the
  // change branch at `change_index` (confidential), minus `fee` in the
  // policy asset (which must be among the coins).
  elements::Transaction spend(const std::vector<Coin>& coins, std::uint64_t amount, std::uint32_t change_index,
                              std::uint64_t fee = 300);

  // Puts the queued transactions into a new block; returns its height.
  std::int64_t mine();
  // Puts the queued transactions into the mempool instead.
  void mempool();

  // A header for `height` on top of `prev` (empty: the current tip).
  elements::Bytes header(std::int64_t height, std::uint32_t salt = 0) const;

  const Chain& chain() const { return chain_; }
  // The wallet's unspent coins (mempool included) and their sums.
  const std::vector<Coin>& coins() const { return coins_; }
  std::map<elements::Hash256, std::uint64_t> balance() const;
  std::size_t wallet_transactions() const { return wallet_txs_; }
  // Confidential outputs paying the wallet's scripts (wrong-key ones included).
  std::size_t confidential_outputs() const { return confidential_outputs_; }
  const elements::ConfidentialDescriptor& descriptor() const { return descriptor_; }
  std::mt19937_64& rng() { return rng_; }

 private:
  elements::TxOut blinded_output(const elements::Bytes& script, const elements::PublicKey& blinding,
                                 const elements::Hash256& asset, std::uint64_t value);
  elements::TxOut explicit_output(const elements::Bytes& script, const elements::Hash256& asset,
                                  std::uint64_t value) const;
  elements::Bytes foreign_script();
  elements::Hash256 random32();
  void queue(const elements::Transaction& tx, std::vector<Coin> created);

  elements::ConfidentialDescriptor descriptor_;
  elements::Hash256 policy_;
  std::mt19937_64 rng_;
  Chain chain_;
  std::vector<elements::Transaction> queued_;
  std::vector<Coin> coins_;
  std::size_t wallet_txs_ = 0;
  std::size_t confidential_outputs_ = 0;
};

}  // namespace brevisto_testing::electrum
