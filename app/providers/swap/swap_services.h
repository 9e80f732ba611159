#pragma once
// The bridge's market operations that the instant swap and the pegs take:
// markets, quotes and accepts for the instant swap; peg requests, peg orders
// and fee rates for the pegs. Every operation is handed on to `next` as
// well, the state of the markets page, which takes what it needs.
#include "app/providers/swap/instant_swap.h"
#include "app/providers/swap/peg_state.h"
#include "app/providers/wallet/services.h"
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

#include <QObject>

#include <memory>

namespace app::providers::shell {
class DesktopDialog;
class MainFrame;
}  // namespace app::providers::shell
namespace app::providers::jade {
class JadeState;
}  // namespace app::providers::jade

namespace app::providers::swap {

namespace bw = ::app::providers::wallet;

class SwapServices : public QObject, public bw::MarketServices {
  Q_OBJECT
  Q_PROPERTY(QObject* instant READ instant_object CONSTANT)
  Q_PROPERTY(QObject* peg READ peg_object CONSTANT)

 public:
  // `next`: the other market state the operations go on to.
  SwapServices(wallet_state::WalletState& wallet_state, bw::MarketServices& next, QObject* parent = nullptr);
  ~SwapServices() override;

  // Once the facade and the screens' services exist.
  struct Attach {
    bw::BrevistoWallet& wallet;
    state::DialogService& dialogs;
    bw::UiServices& ui;
    shell::DesktopDialog* desktop = nullptr;
    shell::MainFrame* main_frame = nullptr;
    std::shared_ptr<brevisto_common::ws::Clock> clock;
    // The Jade's lock and the one-time authorisation before a swap.
    jade::JadeState* jade = nullptr;
    // Holds an accepted quote as the previewed one (the Jade signing
    // dialog's count-down), with the time it arrived.
    std::function<void(const market::QuoteSuccess&)> keep_preview_quote = {};
    // The app's one quote subscription, shared with the markets page.
    market::QuoteSubscription* quotes = nullptr;
    // Milliseconds since the epoch: when a quote arrived (the machine's clock when none).
    std::function<std::int64_t()> now_ms = {};
  };
  void attach(Attach a);

  InstantSwap& instant() { return *instant_; }
  PegState& peg() { return *peg_; }

  // --- the bridge's market operations ---
  void allPegsUpdate(const pb::From_UpdatedPegs& m) override;
  void pegOrderFeesSetState(const pb::From_UpdatedPegs& m) override;
  void resetAllPegs(const bw::Done& d) override;
  void resetPegOrderFees(const bw::Done& d) override;
  void pegSubscribedValue(const pb::From_SubscribedValue& m) override;
  void pegStop(const bw::Done& d) override;
  void onPegOutAmountReceived(const pb::From_PegOutAmount& m) override;
  void setSwapNetworkError(const std::string& t) override;
  bool pegInWaitTx(const pb::From_PeginWaitTx& m) override;
  bool pegResult(const pb::From_PegResult& m) override;
  void pegOutEditFeeRateResult(const bw::PegOutEditFeeRateResult& r) override;
  void setPegInMinimumAmount(const std::int64_t& v) override;
  void setPegOutMinimumAmount(const std::int64_t& v) override;
  void setPegInServerFeePercent(const double& v) override;
  void setPegOutServerFeePercent(const double& v) override;
  void setBitcoinFeeRates(const pb::ServerStatus& s) override;
  void getPegOutAmount(const bw::Done& d) override;
  void setMarkets(const pb::From_MarketList& m) override;
  void addMarketInfo(const pb::MarketInfo& m) override;
  void removeAssetPair(const pb::AssetPair& p) override;
  void setQuote(const pb::From_Quote& q) override;
  void setAcceptQuote(const pb::From_AcceptQuote& a) override;
  bool knownPeg(const std::string& txid) const override;

#define BREVISTO_FORWARD_OP(name, Arg) \
  void name(const Arg& a) override { next_.name(a); }
  BREVISTO_FORWARD_OP(insertAssetDetails, bw::AssetDetailsData)
  BREVISTO_FORWARD_OP(setPublicOrders, pb::From_PublicOrders)
  BREVISTO_FORWARD_OP(publicOrderCreated, pb::PublicOrder)
  BREVISTO_FORWARD_OP(removePublicOrder, pb::OrderId)
  BREVISTO_FORWARD_OP(setMarketPrice, pb::From_MarketPrice)
  BREVISTO_FORWARD_OP(setMinMarketAmounts, pb::From_MinMarketAmounts)
  BREVISTO_FORWARD_OP(setOwnOrders, pb::From_OwnOrders)
  BREVISTO_FORWARD_OP(ownOrderCreated, pb::OwnOrder)
  BREVISTO_FORWARD_OP(removeOwnOrder, pb::OrderId)
  BREVISTO_FORWARD_OP(setOrderSubmit, pb::From_OrderSubmit)
  BREVISTO_FORWARD_OP(setOrderEdit, pb::GenericResponse)
  BREVISTO_FORWARD_OP(setOrderCancel, pb::GenericResponse)
  BREVISTO_FORWARD_OP(resetPreviewOrderQuote, bw::Done)
  BREVISTO_FORWARD_OP(resetMarketStartOrder, bw::Done)
  BREVISTO_FORWARD_OP(setStartOrder, pb::From_StartOrder)
  BREVISTO_FORWARD_OP(setStartOrderError, bw::StartOrderError)
  BREVISTO_FORWARD_OP(setChartsData, pb::From_ChartsSubscribe)
  BREVISTO_FORWARD_OP(updateChartsData, pb::From_ChartsUpdate)
  BREVISTO_FORWARD_OP(setMarketHistoryTotal, std::int64_t)
  BREVISTO_FORWARD_OP(loadHistory, pb::From_LoadHistory)
  BREVISTO_FORWARD_OP(historyUpdated, pb::From_HistoryUpdated)
#undef BREVISTO_FORWARD_OP

 private:
  QObject* instant_object() { return instant_.get(); }
  QObject* peg_object() { return peg_.get(); }

  wallet_state::WalletState& wallet_state_;
  bw::MarketServices& next_;
  std::unique_ptr<InstantSwap> instant_;
  std::unique_ptr<PegState> peg_;
};

// The instant swap and peg tabs and their dialogs.
void install_swap_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs);
// The phone-style main page's Instant Swap tab.
void install_phone_swap_screens(state::ScreenRegistry& phone);

}  // namespace app::providers::swap
