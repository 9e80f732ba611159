#pragma once
// The bridge's market operations handed to every state that takes them (the
// markets page, the swaps): each operation reaches each state in the order
// they were added.
#include "app/providers/wallet/services.h"

#include <algorithm>
#include <vector>

namespace app::providers::market {

namespace pb = ::brevisto::proto;
using wallet::AssetDetailsData;
using wallet::Done;
using wallet::PegOutEditFeeRateResult;
using wallet::StartOrderError;

class MarketServicesHub : public wallet::MarketServices {
 public:
  void add(wallet::MarketServices* target) { targets_.push_back(target); }

#define BREVISTO_FORWARD_OP(name, Arg) \
  void name(const Arg& a) override {   \
    for (auto* t : targets_) t->name(a); \
  }
  BREVISTO_MARKET_OPS(BREVISTO_FORWARD_OP)
#undef BREVISTO_FORWARD_OP

  bool knownPeg(const std::string& txid) const override {
    return std::any_of(targets_.begin(), targets_.end(), [&](auto* t) { return t->knownPeg(txid); });
  }
  // Every target hears the event; it answers when one of them waited for it.
  bool pegInWaitTx(const pb::From_PeginWaitTx& m) override {
    bool answered = false;
    for (auto* t : targets_) answered = t->pegInWaitTx(m) || answered;
    return answered;
  }
  bool pegResult(const pb::From_PegResult& m) override {
    bool answered = false;
    for (auto* t : targets_) answered = t->pegResult(m) || answered;
    return answered;
  }

 private:
  std::vector<wallet::MarketServices*> targets_;
};

}  // namespace app::providers::market
