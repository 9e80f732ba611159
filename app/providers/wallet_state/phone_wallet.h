#pragma once
// The phone-style wallet screens' flow over the wallet state: the main
// page's tabs and its back-press rule, the home actions, the transaction
// list and details, the memo, the receive steps and the payment in its
// steps (address, amount, confirmation). Everything the screens show lives
// in the wallet state; this object only decides where the user goes next.
#include "app/providers/page_status.h"
#include "app/providers/wallet_state/assets.h"
#include "app/providers/wallet_state/decimal.h"
#include "app/providers/wallet_state/payment.h"
#include "app/state/after_event_queue.h"
#include "app/state/async.h"
#include "brevisto_common/ws/clock.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app::providers::wallet {
class BrevistoWallet;
class UiServices;
}  // namespace app::providers::wallet

namespace app::providers::wallet_state {

class WalletState;

struct PhoneTabHooks {
  std::function<void()> swapReset;
  std::function<void()> switchToPegs;
  std::function<void()> switchToSwaps;
  // The markets tab was chosen: it opens on its market view.
  std::function<void()> marketsChosen;
  // The server's market list, and the market the markets tab shows next.
  std::function<std::vector<pb::MarketInfo>()> markets;
  std::function<void(const pb::AssetPair&)> subscribePair;
  // The transaction details closed: the market quote and accept answer go.
  std::function<void()> quoteReset;
  // A new page-storage key: the long lists start again at the top.
  std::function<void()> renewPageStorageKey;
};

// Whether an asset's page offers "Swap": a market or policy asset that is
// not an AMP one, or a registered asset that is an AMP one or has a balance.
bool asset_swap_shown(const pb::Asset& asset, const std::string& policyAssetId, std::int64_t available);
// The market "Swap" on an asset's page opens: none for the policy asset;
// for a market asset the first market quoted in it; for an AMP or non-market
// asset the first market with it as its base (which wins when both apply).
// Only markets whose asset is known count.
std::optional<pb::AssetPair> asset_swap_pair(const pb::Asset& asset, const std::string& policyAssetId,
                                             const std::vector<pb::MarketInfo>& markets, const AssetMap& assets);

// The amount page's start text for an amount it is handed (a payment link's
// or a scanned request's): the shortest decimal that reads back as the same
// number, with at least one decimal ("1" becomes "1.0") where the asset has
// decimals at all. Small amounts stay in plain notation ("0.0000001"): the
// amount field refuses an exponent, so the user could not edit one.
std::string payment_amount_start_text(const Decimal& amount, int precision);

class PhoneWallet : public QObject {
  Q_OBJECT
  // The bottom bar's highlighted item and the content shown ("home",
  // "accounts", "assetDetails", "markets", "swap", "pegs", ...).
  Q_PROPERTY(int tabIndex READ tab_index NOTIFY changed)
  Q_PROPERTY(QString tabItem READ tab_item NOTIFY changed)
  // "Press back again to exit" is shown.
  Q_PROPERTY(bool exitHint READ exit_hint NOTIFY changed)
  // The asset whose details the assets tab shows, and its page's header:
  // {assetId, ticker, name, balance, fiat (the currency's ticker, a blank
  // and the value), swap (whether "Swap" is offered)}; empty without a
  // known asset.
  Q_PROPERTY(QString detailsAssetId READ details_asset NOTIFY changed)
  Q_PROPERTY(QVariantMap assetHeader READ asset_header NOTIFY assetHeaderChanged)
  // The asset page's sliding panel: 0 closed (at its lowest) to 1 open.
  Q_PROPERTY(qreal assetPanelPosition READ asset_panel_position NOTIFY assetPanelChanged)
  // The payment address page: its text and the error under it.
  Q_PROPERTY(QString payAddress READ pay_address NOTIFY changed)
  Q_PROPERTY(QString payAddressError READ pay_address_error NOTIFY changed)
  // The receiver of the amount page (what the address page handed on).
  Q_PROPERTY(QString payReceiver READ pay_receiver NOTIFY changed)
  // A message of the amount page's transient bar (empty: none shown).
  Q_PROPERTY(QString payMessage READ pay_message NOTIFY changed)
  // The created transaction's recipient count (0 without one).
  Q_PROPERTY(int createdAddressees READ created_addressees NOTIFY changed)
  // The copied banner of the receive screen and of the peg-in address page.
  Q_PROPERTY(bool copied READ copied NOTIFY changed)
  // The locked-wallet page: a login is under way, and the failure said.
  Q_PROPERTY(bool loginBusy READ login_busy NOTIFY changed)
  Q_PROPERTY(QString unlockError READ unlock_error NOTIFY changed)
  // The wallet's first synchronisation has completed.
  Q_PROPERTY(bool syncComplete READ sync_complete NOTIFY changed)

 public:
  struct Deps {
    state::AfterEventQueue& after_event;
    PageStatusNotifier& page_status;
    UiStateArgsProvider& ui_state_args;
    wallet::BrevistoWallet& wallet;
    WalletState& state;
    wallet::UiServices& ui;
    PhoneTabHooks hooks;
    // A steady clock: the back-press times and the exit bar's time-out.
    std::shared_ptr<brevisto_common::ws::Clock> clock;
    // The platform's request to leave the app.
    std::function<void()> leave_app;
    // Puts a text on the clipboard.
    std::function<void(const QString&)> copy;
    // The platform's share action for a text.
    std::function<void(const QString&)> share_text;
    // Opens the scan dialog over every page; it answers with the text it
    // read (an address or a payment link), or nothing.
    std::function<state::Async<QVariant>()> open_scan;
  };

  explicit PhoneWallet(Deps deps, QObject* parent = nullptr);
  ~PhoneWallet() override;

  int tab_index() const;
  QString tab_item() const;
  bool exit_hint() const { return exit_hint_; }
  QString details_asset() const { return details_asset_; }
  QVariantMap asset_header() const;
  qreal asset_panel_position() const { return panel_position_; }
  QString pay_address() const { return pay_address_; }
  QString pay_address_error() const { return pay_address_error_; }
  QString pay_receiver() const { return pay_receiver_; }
  QString pay_message() const { return pay_message_; }
  int created_addressees() const;
  bool copied() const { return copied_; }
  bool sync_complete() const;
  bool login_busy() const;
  QString unlock_error() const { return unlock_error_; }

  // --- main page ---
  // The main page was built: the back-press rule counts from now.
  Q_INVOKABLE void mainShown();
  Q_INVOKABLE void tap(int index);
  // A back press on the main page.
  Q_INVOKABLE void backPressed();
  // The "Press back again to exit" bar was tapped.
  Q_INVOKABLE void dismissExitHint();
  // A row of the assets tab: its details in the same place.
  Q_INVOKABLE void selectAsset(const QString& assetId);
  // The asset page's cross: back to the assets tab.
  Q_INVOKABLE void closeAssetDetails();
  // The asset page's actions.
  Q_INVOKABLE void assetReceive();
  Q_INVOKABLE void assetSend();
  Q_INVOKABLE void assetSwap();
  // The panel follows a drag; the drag's end snaps it closed or open; the
  // header's arrow opens it unless it is fully open, and then closes it.
  Q_INVOKABLE void setAssetPanelPosition(qreal position);
  Q_INVOKABLE void endAssetPanelDrag();
  Q_INVOKABLE void toggleAssetPanel();

  // --- locked wallet ---
  Q_INVOKABLE void lockedShown();
  Q_INVOKABLE void unlock();

  // --- home ---
  Q_INVOKABLE void receive();
  Q_INVOKABLE void pay();
  Q_INVOKABLE void openSettings();
  Q_INVOKABLE void openScan();
  // What the scan dialog read: the payment request it names goes to the
  // QR result holder; an empty text leaves the holder as it is.
  Q_INVOKABLE void scanned(const QString& text);
  // The QR result holder: a scanned payment request, or none. A new
  // request is taken by the page shown: the home tab opens the amount page
  // with it, the payment address page takes its address.
  void setScanResult(std::optional<PaymentLinkRead> result);
  const std::optional<PaymentLinkRead>& scan_result() const { return scan_result_; }
  // The holder's text form for the log.
  static std::string scan_result_text(const std::optional<PaymentLinkRead>& result);

  // --- transactions ---
  Q_INVOKABLE void openTransactions();
  Q_INVOKABLE void transactionsShown();
  // The transactions page is gone (its views of the load state with it).
  Q_INVOKABLE void transactionsHidden();
  Q_INVOKABLE void leaveTransactions();
  Q_INVOKABLE void openTxRow(int row);
  Q_INVOKABLE void closeTxDetails();
  Q_INVOKABLE void editMemo();
  // Every change of the memo field is saved; a submit saves and goes back.
  Q_INVOKABLE void saveMemo(const QString& text);
  Q_INVOKABLE void submitMemo(const QString& text);
  Q_INVOKABLE void leaveMemo();

  // --- receive ---
  Q_INVOKABLE void generateShown();
  Q_INVOKABLE void pickAccount(int account);
  Q_INVOKABLE void generate();
  Q_INVOKABLE void receiveShown();
  Q_INVOKABLE void closeReceive();
  Q_INVOKABLE void copyText(const QString& text);
  // The platform's share action for a text (an address, a link).
  Q_INVOKABLE void shareText(const QString& text);

  // --- payment ---
  Q_INVOKABLE void paymentShown();
  // A payment link: the amount page opens on a fresh payment with the
  // link's address, amount and asset.
  void openPaymentLink(const PaymentLinkRead& link);
  Q_INVOKABLE void setPayAddress(const QString& text);
  // The typing in the address field ended: a payment link typed into it is
  // read now, and a complete one goes on to the amount page.
  Q_INVOKABLE void finishPayAddress();
  // The paste card's check of the clipboard's text.
  Q_INVOKABLE bool isLiquidAddress(const QString& text) const;
  Q_INVOKABLE void payContinue();
  Q_INVOKABLE void amountShown();
  // REVIEW, and the amount field's submit: the typed receiver joins the
  // outputs, then the transaction is asked for.
  Q_INVOKABLE void review();
  Q_INVOKABLE void chooseAsset(const QString& assetId);
  Q_INVOKABLE void maxAmount();
  Q_INVOKABLE void amountBack();
  Q_INVOKABLE void amountClose();
  Q_INVOKABLE void confirmSend();
  Q_INVOKABLE void confirmClose();

  // --- markets ---
  // The default-currency value of an amount text of an asset, without the
  // ticker ("0.0" without a price); "" for no asset or an amount of 0.
  Q_INVOKABLE QString fiatValue(const QString& assetId, const QString& amountText) const;

  // --- pegs ---
  // The peg-in address page's back button: the main page, the peg kept.
  Q_INVOKABLE void pegAddressBack();

 signals:
  void changed();
  // A scanned address for the payment address page's field.
  void payAddressScanned(const QString& address);
  void assetPanelChanged();
  void assetHeaderChanged();

 private:
  void on_state_changed();
  void reset_payment();
  void mark_copied();
  void on_login_changed();
  QString login_failure() const;

  Deps deps_;
  UiStateArgsProvider::Lease args_;
  void cancel_exit_timer();

  brevisto_common::ws::Instant last_back_{};
  bool exit_hint_ = false;
  std::optional<std::uint64_t> exit_timer_;
  std::uint64_t exit_generation_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  QString details_asset_;
  qreal panel_position_ = 0;
  QString pay_address_, pay_address_error_, pay_receiver_, pay_message_;
  // The link the amount page was opened with (its amount and asset).
  std::optional<PaymentLinkRead> pay_link_;
  std::optional<PaymentLinkRead> scan_result_;
  void take_scan_result();
  // The accepted text as entered (a payment link whole), read again by the
  // amount page; and whether the field holds a payment link being typed.
  QString pay_text_;
  bool pay_link_held_ = false;
  bool continue_scheduled_ = false;
  // "Invalid address" for a text that is neither a Liquid address nor a
  // Liquid payment link; empty otherwise.
  QString pay_text_error(const QString& text) const;
  QString last_create_state_;
  QString unlock_error_;
  bool copied_ = false;
  QTimer copied_timer_;
  QTimer message_timer_;
};

}  // namespace app::providers::wallet_state
