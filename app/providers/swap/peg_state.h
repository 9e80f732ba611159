#pragma once
// Pegs: bitcoin into Liquid through a deposit address the trading server
// hands out (peg-in), Liquid bitcoin out to a Bitcoin address (peg-out)
// with the Bitcoin fee rate the user picks and may raise later. Holds the
// page's state, the library's streamed peg values, the peg orders with their
// fees, the server's Bitcoin fee rates and the fee-rate dialogs' values.
#include "app/brevisto_protobuf/messages.h"
#include "app/providers/wallet_state/decimal.h"
#include "app/state/async.h"
#include "app/state/pending_request.h"

#include "brevisto_common/ws/clock.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app::providers::wallet_state {
class WalletState;
}
namespace app::providers::wallet {
class BrevistoWallet;
}

namespace app::providers::swap {

namespace pb = ::brevisto::proto;

enum class SwapType { atomic, pegIn, pegOut };
enum class TypedSide { empty, send, recv };

struct PegSubscribedValues {
  std::int64_t pegInMinimumAmount = 0;
  std::int64_t pegInWalletBalance = 0;
  bool pegInWalletBalanceLoaded = false;
  std::int64_t pegOutMinimumAmount = 0;
  std::int64_t pegOutWalletBalance = 0;
  double pegOutNextBlockFeeRate = 0.0;
  bool operator==(const PegSubscribedValues&) const = default;
  // One case of the message replaced; none set: unchanged.
  PegSubscribedValues with(const pb::From_SubscribedValue& m) const;
};

struct PegOrderFeeData {
  wallet_state::Decimal feeRate;
  std::int64_t bitcoinNetworkFee = 0;
  bool operator==(const PegOrderFeeData&) const = default;
  std::string text() const;
};

// The slider of a fee-rate dialog: its ends and where it starts, in sat/vB,
// each to two decimals. The floor is 1.00; the ceiling is 1.5 times the
// server's two-block rate, but never below the floor nor below a quick
// choice the dialog offers, so every offered value lies on the slider.
struct FeeRateRange {
  double min = 1.0, max = 1.5, start = 1.0;
};

// The server's rates, lowest first (as held).
double two_block_rate(const std::vector<pb::FeeRate>& rates);
// The distinct values, lowest first.
std::vector<double> fee_rate_choices(const std::vector<pb::FeeRate>& rates);
// `current`: the fee-rate text of a placed peg-out; none for a new one.
FeeRateRange fee_rate_range(const std::vector<pb::FeeRate>& rates, const std::optional<std::string>& current);
double default_fee_rate(const std::vector<pb::FeeRate>& rates, const std::optional<std::string>& current);
// "Conversion rate 99.90%"; none for a fee of 0.
std::optional<std::string> conversion_rate_text(double fee_percent);
// What is received per 100 sent, to two decimals rounded half up ("99.26");
// none unless both amounts are above 0.
std::optional<std::string> conversion_rate_percent(std::int64_t send, std::int64_t recv);
// The shortest text that reads back as the same double, ".0" for whole ones.
std::string shortest_double_text(double v);

class PegState : public QObject {
  Q_OBJECT
  // "pegIn", "pegOut" or "atomic".
  Q_PROPERTY(QString swapType READ swapTypeName NOTIFY changed)
  Q_PROPERTY(QString deliverAssetId READ deliverAssetId NOTIFY changed)
  Q_PROPERTY(QString receiveAssetId READ receiveAssetId NOTIFY changed)
  Q_PROPERTY(QString deliverTicker READ deliverTicker NOTIFY changed)
  Q_PROPERTY(QString receiveTicker READ receiveTicker NOTIFY changed)
  Q_PROPERTY(QString sendAmount READ sendAmount NOTIFY changed)
  Q_PROPERTY(QString recvAmount READ recvAmount NOTIFY changed)
  Q_PROPERTY(QString recvAddress READ recvAddress NOTIFY changed)
  // The peg-in deposit address; empty until the server gives one.
  Q_PROPERTY(QString pegAddress READ pegAddress NOTIFY changed)
  Q_PROPERTY(QString networkError READ networkError NOTIFY changed)
  // The error shown under the deliver or the receive amount.
  Q_PROPERTY(QString sendError READ sendError NOTIFY changed)
  Q_PROPERTY(QString recvError READ recvError NOTIFY changed)
  // A peg request is on its way.
  Q_PROPERTY(bool sent READ sent NOTIFY changed)
  // The library is started and the server connected: peg requests can go out.
  Q_PROPERTY(bool ready READ ready NOTIFY changed)
  Q_PROPERTY(bool amountsLocked READ amountsLocked NOTIFY changed)
  Q_PROPERTY(bool insufficientFunds READ insufficientFunds NOTIFY changed)
  Q_PROPERTY(bool showAddressLabel READ showAddressLabel NOTIFY changed)
  Q_PROPERTY(QString addressError READ addressError NOTIFY changed)
  Q_PROPERTY(bool swapEnabled READ swapEnabled NOTIFY changed)
  Q_PROPERTY(QString swapTypeString READ swapTypeString NOTIFY changed)
  Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
  Q_PROPERTY(QString deliverBalance READ deliverBalance NOTIFY changed)
  // A peg-out's typed amount in the default currency ("" without an amount or a price).
  Q_PROPERTY(QString deliverFiat READ deliverFiat NOTIFY changed)
  Q_PROPERTY(QString pegInMinAmount READ pegInMinAmount NOTIFY changed)
  Q_PROPERTY(QString pegInWalletBalance READ pegInWalletBalance NOTIFY changed)
  Q_PROPERTY(bool pegInInfoLoaded READ pegInInfoLoaded NOTIFY changed)
  Q_PROPERTY(bool pegInInstant READ pegInInstant NOTIFY changed)
  // 100 less the peg-in fee percent, two decimals; empty for no fee.
  Q_PROPERTY(QString pegInConversionRate READ pegInConversionRate NOTIFY changed)
  // The chosen rate of a new peg-out, shortest form ("1.0"); empty for none.
  Q_PROPERTY(QString feeRate READ feeRateText NOTIFY changed)
  Q_PROPERTY(int activePage READ activePage NOTIFY changed)
  // The fee-rate dialog open now: "new" (a new peg-out), "bump" or "".
  Q_PROPERTY(QString feeDialog READ feeDialog NOTIFY changed)
  Q_PROPERTY(double feeDialogValue READ feeDialogValue NOTIFY changed)
  Q_PROPERTY(double feeDialogMin READ feeDialogMin NOTIFY changed)
  Q_PROPERTY(double feeDialogMax READ feeDialogMax NOTIFY changed)
  Q_PROPERTY(QString feeDialogValueText READ feeDialogValueText NOTIFY changed)
  Q_PROPERTY(QString feeDialogMinText READ feeDialogMinText NOTIFY changed)
  Q_PROPERTY(QString feeDialogMaxText READ feeDialogMaxText NOTIFY changed)
  // {text, value} per quick choice.
  Q_PROPERTY(QVariantList feeChoices READ feeChoices NOTIFY changed)
  // The peg of the details dialog: {found, isPegIn, sendAmount, recvAmount,
  // addrSend, addrRecv, txidSend, txidRecv, feeRate, canBump}.
  Q_PROPERTY(QVariantMap details READ details NOTIFY changed)

 public:
  struct Deps {
    wallet_state::WalletState& wallet_state;
    wallet::BrevistoWallet* wallet = nullptr;
    std::function<state::Async<bool>()> authorize = {};
    std::function<state::Async<state::Done>(const std::string&)> show_error = {};
    // Opens a dialog kind ("DFeeRatesDialog"); completes when it closes.
    std::function<state::Async<state::Done>(const QString&)> open_dialog = {};
    // Opens the scan dialog for a bitcoin address; answers with the text it
    // read, or nothing.
    std::function<state::Async<QVariant>()> open_scan = {};
    std::function<void(const QString&)> copy = {};
    std::shared_ptr<brevisto_common::ws::Clock> clock = {};
    // How long "Generate address" waits for the deposit address.
    std::chrono::milliseconds address_timeout{std::chrono::seconds(60)};
  };

  explicit PegState(Deps deps, QObject* parent = nullptr);
  ~PegState() override;

  // --- the library (through the dispatcher) ---
  // A peg-in's deposit address, answering the request its id names: true
  // when that is the peg-in waiting now. An address no request waits for is
  // still an order the server made and shows on the peg-in side, unless
  // another request waits; it answers nothing.
  bool pegInWaitTx(const pb::From_PeginWaitTx& m);
  // How the peg request its id names ended: its error, or the peg-out's
  // order placed and its deposit sent (the form starts afresh). True when
  // it is the request waiting now; any other changes nothing.
  bool pegResult(const pb::From_PegResult& m);
  // The peg request ends (`how`: why) and the form is free again. A peg-out
  // the library may still place or send ends only with its own answer or
  // a restart: until then its form stays locked.
  void resetSwapState(state::WaitEnd how = state::WaitEnd::view_gone);
  void swapReset(state::WaitEnd how = state::WaitEnd::view_gone);
  // The client starts afresh: a peg request on its way ends.
  void clientStarting() {
    preview_.end(state::WaitEnd::restart);
    end_request(state::WaitEnd::restart);
  }
  void clearAmounts();
  void pegStop();
  void onPegOutAmountReceived(const pb::From_PegOutAmount& m);
  // An error that names no request (`swapFailed`): shown, ends no wait.
  void setNetworkError(const std::string& text);
  void subscribedValue(const pb::From_SubscribedValue& m);
  void setPegInMinimumAmount(std::int64_t v) { pegInMin_ = v, emit changed(); }
  void setPegOutMinimumAmount(std::int64_t v) { pegOutMin_ = v, emit changed(); }
  void setPegInServerFeePercent(double v) { pegInFee_ = v, emit changed(); }
  void setPegOutServerFeePercent(double v) { pegOutFee_ = v, emit changed(); }
  void setBitcoinFeeRates(const pb::ServerStatus& st);
  void getPegOutAmount();
  void allPegsUpdate(const pb::From_UpdatedPegs& m);
  void pegOrderFeesSetState(const pb::From_UpdatedPegs& m);
  void resetAllPegs();
  // The items of every known peg, order by order.
  std::vector<pb::TransItem> allItems() const;
  void resetPegOrderFees() { fees_.clear(), emit changed(); }
  // The library's answer to a fee bump, matched by its request id.
  void pegEditResult(bool success, const std::string& error, state::RequestId request);
  // Whether a fee bump waits for its answer.
  bool feeBumpPending() const { return feeBump_.active(); }
  bool knownPeg(const std::string& txid) const;

  // --- the tabs ---
  Q_INVOKABLE void switchToPegs();
  Q_INVOKABLE void switchToSwaps();
  // The peg tab shows: the page streamed is the direction on screen.
  Q_INVOKABLE void tabOpened();
  Q_INVOKABLE void tabClosed();
  Q_INVOKABLE void showPegIn();
  Q_INVOKABLE void showPegOut();
  // The phone tab's Peg-In / Peg-Out segments: each tap starts its side
  // afresh (amounts and address cleared), also on the side already shown;
  // the library hears only a change of the active page.
  Q_INVOKABLE void tapPegIn();
  Q_INVOKABLE void tapPegOut();
  Q_INVOKABLE void toggleAssets();
  Q_INVOKABLE void setSendAmount(const QString& text);
  Q_INVOKABLE void setRecvAmount(const QString& text);
  Q_INVOKABLE void setRecvAddress(const QString& text);
  Q_INVOKABLE void clearRecvAddress();
  Q_INVOKABLE void maxSend();
  // The confirm button and Enter in an amount field.
  Q_INVOKABLE void accept();
  Q_INVOKABLE void generateAddress();
  Q_INVOKABLE void copyAddress();
  // Page sent to the library: 0 other, 1 peg-in, 2 peg-out.
  void setActivePage(pb::ActivePage page);
  // The client state or the connection changed: a page is declared anew.
  void connectionChanged(bool ready);

  // The phone-style scan page of the bitcoin address field. There is no
  // camera scanner, so the page stays empty and nothing fills the address.
  Q_INVOKABLE void openScan();

  // --- the fee-rate dialogs ---
  Q_INVOKABLE void openFeeRates();
  // The peg's details dialog (the transaction popup of a peg).
  Q_INVOKABLE void showDetails(const QString& txid);
  // A peg's details popup: open, the library streams the peg-out values
  // (its next-block fee rate among them); closed, no peg page is active.
  Q_INVOKABLE void detailsOpened();
  Q_INVOKABLE void detailsClosed();
  Q_INVOKABLE void openFeeBump();
  Q_INVOKABLE void feeDialogSlide(double fraction);
  Q_INVOKABLE void feeDialogChoose(double value);
  // Save: stores the new peg-out's rate, or sends the bump; false when
  // nothing could be saved (the dialog stays).
  Q_INVOKABLE bool feeDialogSave();
  Q_INVOKABLE void feeDialogClose();

  // --- C++ reads ---
  SwapType swap_type() const;
  bool peg_mode() const { return pegMode_; }
  TypedSide typed_side() const { return typed_; }
  std::optional<double> fee_rate() const { return feeRate_; }
  void set_fee_rate(double v);
  const std::vector<pb::FeeRate>& fee_rates() const { return feeRates_; }
  const PegSubscribedValues& subscribed() const { return subscribed_; }
  std::int64_t send_units() const;
  std::int64_t recv_units() const;
  std::optional<std::string> order_id_for(const pb::TransItem& item) const;
  std::optional<PegOrderFeeData> fee_data_for(const pb::TransItem& item) const;
  // The peg item behind a popup id; an empty id names no peg.
  std::optional<pb::TransItem> peg_details_item(const std::string& txid) const;
  const std::optional<std::pair<bool, std::string>>& edit_result() const { return editResult_; }

  QString swapTypeName() const;
  QString deliverAssetId() const { return QString::fromStdString(sendAsset_); }
  QString receiveAssetId() const { return QString::fromStdString(receive_asset()); }
  QString deliverTicker() const;
  QString receiveTicker() const;
  QString sendAmount() const { return QString::fromStdString(sendText_); }
  QString recvAmount() const { return QString::fromStdString(recvText_); }
  QString recvAddress() const { return QString::fromStdString(recvAddress_); }
  QString pegAddress() const { return QString::fromStdString(pegAddress_.value_or("")); }
  QString networkError() const { return QString::fromStdString(networkError_); }
  QString sendError() const;
  QString recvError() const;
  bool sent() const { return request_.active(); }
  bool ready() const { return ready_; }
  bool amountsLocked() const { return request_.active(); }
  bool insufficientFunds() const;
  bool showAddressLabel() const;
  QString addressError() const;
  bool swapEnabled() const;
  QString swapTypeString() const;
  QString priceText() const;
  QString deliverBalance() const;
  QString deliverFiat() const;
  QString pegInMinAmount() const;
  QString pegInWalletBalance() const;
  bool pegInInfoLoaded() const { return subscribed_.pegInWalletBalanceLoaded; }
  bool pegInInstant() const { return subscribed_.pegInWalletBalance >= 1; }
  QString pegInConversionRate() const;
  QString feeRateText() const;
  int activePage() const { return static_cast<int>(lastPage_); }
  QString feeDialog() const { return feeDialog_; }
  double feeDialogValue() const { return feeValue_; }
  double feeDialogMin() const { return feeRange_.min; }
  double feeDialogMax() const { return feeRange_.max; }
  QString feeDialogValueText() const;
  QString feeDialogMinText() const;
  QString feeDialogMaxText() const;
  QVariantList feeChoices() const;
  QString fee_dialog_text(double v) const;
  QVariantMap details() const;

 signals:
  void changed();

 private:
  std::string policy() const;
  std::string receive_asset() const;
  std::vector<std::string> deliver_choices() const;
  std::vector<std::string> receive_choices() const;
  bool address_valid(const std::string& addr) const;
  // False when the message could not be handed to the library.
  bool send(const pb::To& to);
  std::int64_t balance(const std::string& id) const;
  int precision(const std::string& id) const;
  std::string streamed_amount_text(std::int64_t amount) const;
  // Starts the peg request's wait, puts its id into `to` and sends it; a
  // peg-in from "Generate address" has a deadline.
  void place(pb::To to, bool deadline);
  void end_request(state::WaitEnd how);

  // A peg-out preview request still waiting for its answer.
  struct Preview {
    std::int64_t amount = 0;
    bool sendEntered = false;
    double feeRate = 0;
    bool operator==(const Preview&) const = default;
  };

  Deps deps_;
  // The preview asked for last, matched by the id its answer echoes; a new
  // one, an emptied form, the server's loss, a restart or the tab closing
  // ends it.
  state::PendingRequest preview_;
  Preview previewAsked_;
  std::optional<std::string> feeCurrent_;  // the placed peg-out's rate of the bump dialog
  bool pegMode_ = false;
  std::string sendAsset_;                 // empty: the policy asset
  std::optional<std::string> recvAsset_;  // none: the Tether asset
  std::string sendText_, recvText_, recvAddress_;
  std::optional<std::string> pegAddress_;
  std::string networkError_;
  // The library's answer for the form as it stands: the peg's amounts.
  struct Answered {
    std::int64_t send = 0, recv = 0;
  };
  std::optional<Answered> answered_;
  // The peg request on its way (peg-in or peg-out): one at a time, known by
  // the id the library echoes.
  state::PendingRequest request_;
  SwapType requestType_ = SwapType::atomic;
  bool authorizing_ = false;
  TypedSide typed_ = TypedSide::empty;
  std::optional<double> feeRate_ = 1.0;
  PegSubscribedValues subscribed_;
  std::int64_t pegInMin_ = 0, pegOutMin_ = 0;
  double pegInFee_ = 0.0, pegOutFee_ = 0.0;
  std::vector<pb::FeeRate> feeRates_;
  std::vector<std::pair<std::string, std::vector<pb::TransItem>>> pegs_;
  std::map<std::string, PegOrderFeeData> fees_;
  pb::ActivePage lastPage_ = pb::OTHER;
  bool tabShown_ = false;
  int tabViewers_ = 0;
  bool ready_ = false;
  std::optional<std::pair<bool, std::string>> editResult_;
  // The fee bump sent last, until its answer: a newer bump, the server's
  // loss or a restart end it.
  state::PendingRequest feeBump_;
  std::optional<pb::TransItem> detailsItem_;
  std::string detailsTxid_;
  QString feeDialog_;
  FeeRateRange feeRange_;
  double feeValue_ = 1.0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace app::providers::swap
