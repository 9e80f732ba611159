#pragma once
// The app's wallet and payment state over the client bridge: it takes what
// the library reports through the bridge's wallet operations, keeps it in
// the notifiers of assets, balances, transactions, addresses, outputs and
// the payment, and offers the screens their values and actions.
#include "app/providers/connect/app_links.h"
#include "app/providers/wallet/services.h"
#include "app/providers/wallet_state/csv.h"
#include "app/providers/wallet_state/icon_revisions.h"
#include "app/providers/wallet_state/payment.h"
#include "app/providers/wallet_state/transactions.h"
#include "app/providers/wallet_state/tx_model.h"
#include "app/state/dialog_service.h"
#include "app/state/pending_request.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <set>

namespace app::providers::shell {
class DesktopDialog;
}
namespace app::providers::wallet {
class BrevistoWallet;
}

namespace app::providers::wallet_state {

namespace bw = ::app::providers::wallet;

struct AddressRow {
  pb::Account account = pb::REG;
  std::string address, unconfidential;
  std::uint32_t index = 0;
  bool isInternal = false;
  std::vector<UtxosItem> utxos;
};

// `wanted` when it names a folder that exists, else `home`.
QString existing_folder_or_home(const QString& wanted, const QString& home);

class WalletState : public QObject, public bw::WalletServices {
  Q_OBJECT
  // Home: one row per visible account asset {assetId, account, ticker, name, amount, usd, precision}.
  Q_PROPERTY(QVariantList assetRows READ assetRows NOTIFY changed)
  Q_PROPERTY(QString totalUsd READ totalUsd NOTIFY changed)
  // Home, per asset over both accounts: the visible assets {assetId, ticker,
  // name, amount, value, ampMarket}, the totals in the default currency and
  // in L-BTC, and the currency's ticker (empty without a rate: USD values).
  Q_PROPERTY(QVariantList homeAssets READ homeAssets NOTIFY changed)
  Q_PROPERTY(QString totalValue READ totalValue NOTIFY changed)
  // The total in the default currency without its name (2 decimals).
  Q_PROPERTY(QString totalValueAmount READ totalValueAmount NOTIFY changed)
  Q_PROPERTY(QString totalLbtc READ totalLbtc NOTIFY changed)
  Q_PROPERTY(QString currencyTicker READ currencyTicker NOTIFY changed)
  // The asset whose information dialog is open (fixed while it is open).
  Q_PROPERTY(QVariantMap assetInfo READ assetInfo NOTIFY changed)
  // The unconfirmed transactions and waiting pegs, newest first.
  Q_PROPERTY(QObject* unconfirmed READ unconfirmed_object CONSTANT)
  // The account a new receive address is made for (1 regular, 2 AMP).
  Q_PROPERTY(int selectedAccountType READ selectedAccountType NOTIFY changed)
  // The address lists of both accounts: "loading" until one account has
  // both its lists, then "data"; an account whose load failed stays
  // loading. Filters wallet (0 all, 1 regular, 2 AMP), type (0 all,
  // 1 internal, 2 external), show all.
  Q_PROPERTY(QString addressesState READ addressesState NOTIFY changed)
  // What the addresses tab shows: "error" once the load of either account
  // has failed (until that account's lists arrive or are asked for again);
  // else addressesState.
  Q_PROPERTY(QString addressesTabState READ addressesTabState NOTIFY changed)
  Q_PROPERTY(QVariantList filteredAddresses READ filteredAddresses NOTIFY changed)
  Q_PROPERTY(int addressesWallet READ addressesWallet NOTIFY changed)
  Q_PROPERTY(int addressesType READ addressesType NOTIFY changed)
  Q_PROPERTY(bool addressesShowAll READ addressesShowAll NOTIFY changed)
  // Coin control: the wallet offered (1 regular, 2 AMP), its addresses with
  // outputs {address, expanded, allSelected, utxos: [{txid, vout, ticker,
  // ampMarket, amount, selected, account}]}, whether all are chosen, the totals.
  Q_PROPERTY(int inputsWallet READ inputsWallet NOTIFY changed)
  Q_PROPERTY(QVariantList inputGroups READ inputGroups NOTIFY changed)
  Q_PROPERTY(bool allInputsSelected READ allInputsSelected NOTIFY changed)
  Q_PROPERTY(QVariantList inputTotals READ inputTotals NOTIFY changed)
  Q_PROPERTY(QString policyAssetId READ policyAssetId NOTIFY changed)
  Q_PROPERTY(QObject* transactions READ transactions_object CONSTANT)
  // The library's reason why the last transaction, address or output list
  // left the AMP account out (the rest of the list stands); empty while
  // those lists hold it.
  Q_PROPERTY(QString ampMissing READ ampMissing NOTIFY changed)
  // The same while coin control offers the AMP wallet's outputs.
  Q_PROPERTY(QString inputsAmpMissing READ inputsAmpMissing NOTIFY changed)
  // "empty", "loading" or "error".
  Q_PROPERTY(QString loadState READ loadStateName NOTIFY changed)
  Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
  Q_PROPERTY(QVariantMap currentTx READ currentTx NOTIFY changed)
  // The library's first synchronisation of the wallet has completed.
  Q_PROPERTY(bool syncComplete READ syncComplete NOTIFY changed)
  // Why the Electrum server is not reached, in the user's language around
  // the server's name and the library's reason as the library gives it;
  // empty while it is reached.
  Q_PROPERTY(QString electrumError READ electrumError NOTIFY changed)
  // What a page whose figures come from the trading server says while that
  // server is not connected: the unreachable server in the library's words
  // when the wallet cannot reach its servers, else "Connecting ..."; empty
  // while connected.
  Q_PROPERTY(QString serverNotice READ serverNotice NOTIFY changed)
  // The trading server is not connected and the library names a server it
  // cannot reach.
  Q_PROPERTY(bool serversUnreachable READ serversUnreachable NOTIFY changed)
  // The "Copied" notice after a copy, shown for 3 seconds; empty when none.
  Q_PROPERTY(QString copiedNotice READ copiedNotice NOTIFY changed)
  // A dialog's short message (a refused file, a payment that cannot be
  // built), shown for 5 seconds; empty when none.
  Q_PROPERTY(QString toast READ toast NOTIFY changed)
  // The wallet's AMP ID; empty until the library reports it.
  Q_PROPERTY(QString ampId READ ampId NOTIFY changed)
  // Receive.
  Q_PROPERTY(QString receiveAddress READ receiveAddress NOTIFY changed)
  Q_PROPERTY(QStringList receiveGroups READ receiveGroups NOTIFY changed)
  Q_PROPERTY(bool receivePending READ receivePending NOTIFY changed)
  Q_PROPERTY(int receiveAccount READ receiveAccount NOTIFY changed)
  // The receive dialog's banner after a copy ("Liquid address copied" or
  // "AMP address copied", by the account of the address), for 1.5 s; empty when none.
  Q_PROPERTY(QString receiveCopied READ receiveCopied NOTIFY changed)
  // Send form.
  Q_PROPERTY(QString sendAddress READ sendAddress NOTIFY changed)
  Q_PROPERTY(QString sendAmount READ sendAmount NOTIFY changed)
  Q_PROPERTY(QString sendAssetId READ sendAssetId NOTIFY changed)
  // The send asset's decimals: the amount fields take no digit past them.
  Q_PROPERTY(int sendPrecision READ sendPrecision NOTIFY changed)
  // The ids of the assets the send forms offer: the visible ones with a
  // balance, and L-BTC.
  Q_PROPERTY(QStringList sendOfferedAssets READ sendOfferedAssets NOTIFY changed)
  Q_PROPERTY(QString sendTicker READ sendTicker NOTIFY changed)
  // The open asset picker: the ids it offers and shows disabled (published
  // by the picker when it opens), the offered ids narrowed to those of the
  // chosen inputs while coin control holds any, and its rows: one per
  // narrowed id with an asset record {assetId, ticker, name, amount, value,
  // ampMarket, disabled}.
  Q_PROPERTY(QStringList paymentAvailableAssets READ paymentAvailableAssets NOTIFY changed)
  Q_PROPERTY(QStringList paymentDisabledAssets READ paymentDisabledAssets NOTIFY changed)
  Q_PROPERTY(QStringList paymentAvailableAssetsWithInputsFiltered READ paymentAvailableAssetsWithInputsFiltered NOTIFY changed)
  Q_PROPERTY(QVariantList paymentPickerRows READ paymentPickerRows NOTIFY changed)
  // Whether the asset being sent is an AMP one.
  Q_PROPERTY(bool sendAmpMarket READ sendAmpMarket NOTIFY changed)
  Q_PROPERTY(QString addressError READ addressError NOTIFY changed)
  // A payment link being typed: held as typed, unread, until the typing ends.
  Q_PROPERTY(bool sendAddressHeld READ sendAddressHeld NOTIFY changed)
  Q_PROPERTY(QString uriAmount READ uriAmount NOTIFY changed)
  Q_PROPERTY(QString freeBalance READ freeBalance NOTIFY changed)
  Q_PROPERTY(bool insufficientFunds READ insufficientFunds NOTIFY changed)
  Q_PROPERTY(QString amountError READ amountError NOTIFY changed)
  Q_PROPERTY(bool validData READ validData NOTIFY changed)
  Q_PROPERTY(QString sendUsd READ sendUsd NOTIFY changed)
  Q_PROPERTY(QVariantList outputs READ outputs NOTIFY changed)
  // The receivers a transaction would get now: the outputs list's, or with
  // an empty list the complete entry of the form (0 without one).
  Q_PROPERTY(int outputsDataLength READ outputsDataLength NOTIFY changed)
  Q_PROPERTY(QString outputsError READ outputsError NOTIFY changed)
  Q_PROPERTY(QVariantList feeAssets READ feeAssets NOTIFY changed)
  Q_PROPERTY(QString feeAssetId READ feeAssetId NOTIFY changed)
  Q_PROPERTY(QString feeTicker READ feeTicker NOTIFY changed)
  Q_PROPERTY(bool deductFee READ deductFee NOTIFY changed)
  Q_PROPERTY(bool deductEnabled READ deductEnabled NOTIFY changed)
  Q_PROPERTY(int radioIndex READ radioIndex NOTIFY changed)
  Q_PROPERTY(bool reviewEnabled READ reviewEnabled NOTIFY changed)
  // Payment.
  Q_PROPERTY(QString createState READ createState NOTIFY changed)
  Q_PROPERTY(QString createError READ createError NOTIFY changed)
  Q_PROPERTY(QVariantMap review READ review NOTIFY changed)
  Q_PROPERTY(bool sending READ sending NOTIFY changed)
  // Export.
  Q_PROPERTY(QString exportState READ exportState NOTIFY changed)
  Q_PROPERTY(int exportCount READ exportCount NOTIFY changed)
  Q_PROPERTY(QString exportError READ exportError NOTIFY changed)
  Q_PROPERTY(QString exportResult READ exportResult NOTIFY changed)
  // The CSV save: "data" before the first and after a written file,
  // "loading" from the choice of the place to the written file, "error"
  // after a cancelled or failed save. It outlives the dialog.
  Q_PROPERTY(QString csvSaveState READ csvSaveState NOTIFY changed)
  // The id of the save whose place is being chosen, 0 when none: a save
  // dialog showing another id belongs to a save that ended and closes.
  Q_PROPERTY(double csvSaveRequest READ csvSaveRequest NOTIFY changed)
  // Where the save dialogs open.
  Q_PROPERTY(QUrl documentsFolder READ documentsFolder NOTIFY changed)
  // Addresses and coin control.
  Q_PROPERTY(QVariantList addresses READ addresses NOTIFY changed)
  Q_PROPERTY(QVariantList utxos READ utxos NOTIFY changed)
  Q_PROPERTY(int selectedInputCount READ selectedInputCount NOTIFY changed)
  Q_PROPERTY(QVariantMap addressDetails READ addressDetails NOTIFY changed)
  // The import dialog's link field: CONTINUE enabled, and the paste's error.
  Q_PROPERTY(bool importLinkReady READ importLinkReady NOTIFY changed)
  Q_PROPERTY(QString importLinkError READ importLinkError NOTIFY changed)

 public:
  explicit WalletState(state::AfterEventQueue& after_event, QObject* parent = nullptr);
  ~WalletState() override;

  // The facade the state sends through; given once it exists.
  void attach(bw::BrevistoWallet* wallet);
  // The dialogs the screens open.
  void set_dialogs(state::DialogService* dialogs) { dialogs_ = dialogs; }
  // The desktop popups' service: every wallet popup of the desktop opens
  // through it (without it, straight in the dialog service).
  void set_desktop_dialog(shell::DesktopDialog* desktop) { desktop_ = desktop; }
  // The library's address check (tests give their own).
  void set_address_check(AddressCheck check) { check_ = std::move(check); }
  // Where the outputs file and the CSV go; injectable for tests.
  void set_clock(std::function<std::int64_t()> now_ms) { now_ms_ = std::move(now_ms); }
  // The folder the save dialogs open in (the user's documents unless set).
  void set_documents_folder(QString path) { documents_ = std::move(path), touch(); }
  // The platform's share action for one file (path, MIME type), and the
  // folder the private export folders are made in.
  void set_share_file(std::function<void(const QString&, const QString&)> share) { share_file_ = std::move(share); }
  void set_share_folder(QString path) { share_folder_ = std::move(path); }
  // How the import dialog reads a pasted link (the app's link handler: the
  // text and whether a connection or signing link is acted on).
  // Where the wallet's AMP ID is kept (the AMP registration's notifier).
  void set_amp_id(state::ValueNotifier<std::string>* id);
  using LinkHandler = std::function<connect::LinkResultState(const QString& text, bool handleVuziruva)>;
  // The shared error dialog (a library text as it came).
  void set_error_dialog(std::function<void(const std::string&)> show) { error_dialog_ = std::move(show); }
  void set_link_handler(LinkHandler handler) { link_handler_ = std::move(handler); }
  // How a pasted swap link takes its order (the markets page's start, a
  // wait of its own); without one the request goes out as it is.
  using StartOrder = std::function<void(std::uint64_t orderId, const std::string& privateId)>;
  void set_start_order(StartOrder start) { start_order_ = std::move(start); }

  // --- the bridge's wallet operations ---
  void resetDefaultAccounts(const bw::Done&) override;
  void insertAccountAsset(const bw::AccountAsset& a) override;
  void resetAssets(const bw::Done&) override;
  void addAsset(const pb::Asset& a) override;
  void updateBalances(const pb::From_BalanceUpdate& m) override;
  void insertAmpAssets(const pb::From_AmpAssets& m) override;
  // The AMP asset ids: the visible AMP account assets, plus the ids the
  // library announced since those last changed.
  const std::vector<std::string>& ampAssetIds();
  // The account assets the wallet lists, in order.
  std::vector<bw::AccountAsset> visible_account_assets() const;
  void resetBalances(const bw::Done&) override;
  void updatedTxsUpdate(const pb::From_UpdatedTxs& m) override;
  void updatedTxsRemove(const pb::From_RemovedTxs& m) override;
  void allTxsRemove(const pb::From_RemovedTxs& m) override;
  void allTxsUpdateList(const pb::From_LoadTransactions& m) override;
  void resetAllTxs(const bw::Done&) override;
  void setLiquidAssetId(const std::string& id) override;
  void setTetherAssetId(const std::string& id) override { tether_ = id, touch(); }
  void setEurxAssetId(const std::string& id) override { eurx_ = id; }
  void setCurrentReceiveAddress(const bw::ReceiveAddress& a) override;
  void setCreateTxState(const bw::CreateTxState& s) override;
  void setSendTxState(const bw::SendTxState& s) override;
  bool takeSendResult(const pb::From_SendResult& r) override;
  void askReceiveAddress(pb::Account account) override { requestReceiveAddress(account); }
  void setLoadTransactionsState(const bw::LoadState& s) override;
  void resetLoadTransactionsState(const bw::Done&) override;
  void showTransaction(const pb::TransItem& item) override;
  void setCurrentTxPopupItem(const std::string& id) override;
  void newBlock(const bw::Done&) override;
  void newTx(const bw::Done&) override;
  void setPortfolioPrices(const pb::From_PortfolioPrices& m) override;
  std::map<std::string, double> portfolioPrices() const override { return prices_; }
  std::map<std::string, pb::Asset> assetMap() const override;
  std::vector<pb::Asset> assetList() const override {
    const auto v = assets_->values();
    return {v.begin(), v.end()};
  }
  std::string liquidAssetId() const override { return policy_; }
  const std::string& tether_asset_id() const { return tether_; }
  const std::string& eurx_asset_id() const { return eurx_; }

  // --- C++ reads (tests, the bench) ---
  const AssetMap& assets() const { return *assets_; }
  const Balances& balances() const { return *balances_; }
  // Tells its observers each time the balances change.
  const state::Notifier& balances_state() const { return balances_; }
  Transactions& txs() { return txs_; }
  // The items of every known peg (the pegs state's); the pending ones join
  // the unconfirmed list.
  void setPegItems(std::vector<pb::TransItem> items);
  TxListModel& tx_model() { return tx_model_; }
  // The language both transaction lists are written in (the history and
  // the unconfirmed panel).
  void set_date_locale(const QLocale& locale) {
    tx_model_.set_date_locale(locale);
    unconfirmed_model_.set_date_locale(locale);
  }
  TxListModel& unconfirmed_model() { return unconfirmed_model_; }
  const OutputsReader& outputs_reader() const { return reader_; }
  Outputs outputs_to_send() const;
  const SelectedInputs& selected_inputs() const { return inputs_; }
  const CreateTxState& create_state() const { return create_; }
  const ExportCsvState& export_state() const { return export_; }
  FeeChoice& fee_choice() { return fee_; }
  // The free balance of the asset to send, in minimal units.
  std::int64_t free_balance_units() const;
  std::optional<std::int64_t> send_amount_units() const;
  // The outputs to send as the request the library would get; none when nothing to send.
  std::variant<std::string, pb::CreateTx, std::monostate> create_request() const;
  // Fiat value in USD of an amount (exact decimal); none without a price.
  std::optional<Decimal> usd_value(const std::string& assetId, std::int64_t amount) const;
  // The default currency: its ticker and the value of 1 USD in it; none
  // keeps USD values without a ticker.
  void set_default_rate(std::optional<std::pair<std::string, Decimal>> rate);
  // An amount's value in the default currency, rounded to 2 places.
  Decimal default_value(const std::string& assetId, std::int64_t amount) const;
  // The text form of a default-currency value: "0.0" for zero, else the
  // integer digits grouped by blanks, 2 places, a blank and the ticker.
  QString value_with_ticker(const Decimal& value) const;
  // Asks for the portfolio prices and the conversion rates (every 10 s while
  // a client runs).
  void poll_prices();
  // The server's bitcoin fee rates reach the fee-rate dialog.
  const std::set<std::string>& collapsed_inputs() const { return collapsed_; }

  // --- screen values ---
  QVariantList assetRows() const;
  QString totalUsd() const;
  QVariantList homeAssets() const;
  QString totalValue() const;
  QString totalValueAmount() const;
  QString totalLbtc() const;
  QString currencyTicker() const { return rate_ ? QString::fromStdString(rate_->first) : QString(); }
  QVariantMap assetInfo() const;
  int selectedAccountType() const { return selected_account_; }
  QString addressesState() const;
  QString addressesTabState() const;
  QVariantList filteredAddresses() const;
  int addressesWallet() const { return addresses_wallet_; }
  int addressesType() const { return addresses_type_; }
  bool addressesShowAll() const { return addresses_show_all_; }
  int inputsWallet() const { return inputs_wallet_; }
  QVariantList inputGroups() const;
  bool allInputsSelected() const;
  QVariantList inputTotals() const;
  QString policyAssetId() const { return QString::fromStdString(policy_); }
  QString loadStateName() const { return QString::fromStdString(txs_.loadState->variant_name()); }
  QString loadError() const { return QString::fromStdString(txs_.loadState->errorMsg); }
  QString ampMissing() const { return QString::fromStdString(amp_missing_); }
  QString inputsAmpMissing() const { return inputs_wallet_ == pb::AMP_ ? ampMissing() : QString(); }
  QVariantMap currentTx() const;
  bool syncComplete() const;
  QString electrumError() const;
  QString serverNotice() const;
  bool serversUnreachable() const;
  QString copiedNotice() const { return copied_notice_; }
  QString toast() const { return toast_; }
  const QTimer& toast_timer() const { return toast_timer_; }
  QString ampId() const { return amp_id_ ? QString::fromStdString(amp_id_->value()) : QString(); }
  QString receiveCopied() const;
  const QTimer& receive_copied_timer() const { return receive_copied_timer_; }
  const QTimer& copied_timer() const { return copied_timer_; }
  QString receiveAddress() const {
    return receivePending() ? QString() : QString::fromStdString(receive_.recvAddress);
  }
  QStringList receiveGroups() const;
  bool receivePending() const { return receive_request_.active(); }
  int receiveAccount() const { return receive_account_; }
  QString sendAddress() const { return QString::fromStdString(send_address_); }
  QString sendAmount() const { return QString::fromStdString(send_amount_); }
  QString sendAssetId() const { return QString::fromStdString(send_asset_); }
  QString sendTicker() const;
  int sendPrecision() const;
  QStringList sendOfferedAssets() const;
  QStringList paymentAvailableAssets() const;
  QStringList paymentDisabledAssets() const;
  QStringList paymentAvailableAssetsWithInputsFiltered() const;
  QVariantList paymentPickerRows() const;
  const PaymentPickerAssets& payment_picker() const { return picker_; }
  bool sendAmpMarket() const;
  QString addressError() const;
  bool sendAddressHeld() const { return send_address_held_ && !send_address_.empty(); }
  // The one reading of a payment text (a Liquid address or a Liquid payment
  // link) that every payment form uses.
  std::variant<std::string, SendPopupAddressResult> read_payment_text(const std::string& text) const;
  QString uriAmount() const;
  QString freeBalance() const;
  bool insufficientFunds() const;
  // "Incorrect amount" for an amount that makes none at the asset's
  // precision (a payment link's extra digits); empty otherwise.
  QString amountError() const;
  // The one-recipient payment of an outside request: the asset becomes the
  // chosen one, then a Liquid address and an amount above 0 within the free
  // balance at the asset's precision make the transaction; anything else is
  // logged ("Invalid address ", "Incorrect amount ") and sends nothing.
  bool selectPaymentSend(const QString& amount, const QString& assetId, const QString& address);
  // A payment URI of `kind` ("bitcoin", "liquidnetwork", "elements"), or
  // with kind empty a bare address; none when it does not read as one.
  std::optional<PaymentLinkRead> readPaymentLink(const std::string& kind, const std::string& text) const;
  // Fills the form from a link that was not refused.
  void takePaymentLink(const PaymentLinkRead& link);
  bool validData() const;
  QString sendUsd() const;
  QVariantList outputs() const;
  int outputsDataLength() const;
  QString outputsError() const;
  QVariantList feeAssets() const;
  QString feeAssetId() const;
  QString feeTicker() const;
  bool deductFee() const;
  bool deductEnabled() const;
  int radioIndex() const { return static_cast<int>(fee_.radioIndex); }
  bool reviewEnabled() const;
  QString createState() const { return QString::fromStdString(create_.variant_name()); }
  QString createError() const { return QString::fromStdString(create_.errorMsg); }
  QVariantMap review() const;
  bool sending() const { return send_request_.active(); }
  QString exportState() const { return QString::fromStdString(export_.variant_name()); }
  int exportCount() const { return static_cast<int>(export_.count); }
  QString exportError() const { return QString::fromStdString(export_.errorMsg); }
  QString exportResult() const { return export_result_; }
  QString csvSaveState() const { return csv_save_state_; }
  // The revision of the asset's icon (icon_revisions.h), one object per
  // asset: icon views bind its `value`.
  Q_INVOKABLE app::providers::wallet_state::IconRevision* iconRevision(const QString& assetId) {
    return icon_revisions_.of(assetId, this);
  }
  double csvSaveRequest() const { return static_cast<double>(csv_save_.id()); }
  // The folder the save and open dialogs start in (one that exists).
  QUrl documentsFolder() const;
  QVariantList addresses() const;
  QVariantList utxos() const;
  int selectedInputCount() const { return static_cast<int>(inputs_.items.size()); }
  QVariantMap addressDetails() const { return address_details_; }
  bool importLinkReady() const { return import_ready_; }
  QString importLinkError() const { return import_error_; }

  // --- screen actions ---
  Q_INVOKABLE void showHistory();
  Q_INVOKABLE void hideHistory();
  Q_INVOKABLE void retryLoad();
  Q_INVOKABLE void showTx(const QString& txid);
  // The details popup of a row: the peg popup for a peg, else the transaction popup.
  Q_INVOKABLE void openTx(const QString& txid, bool isPeg);
  Q_INVOKABLE void setMemo(const QString& txid, const QString& memo);
  // Asks for a new receive address; nothing is shown until it arrives.
  Q_INVOKABLE void requestReceiveAddress(int account);
  Q_INVOKABLE void resetReceive();
  // Copies the shown receive address (no notice; the dialog's banner says it).
  Q_INVOKABLE void copyReceiveAddress();
  Q_INVOKABLE void setSendAddress(const QString& text);
  // The typing of the address ended: a held payment link is read now.
  Q_INVOKABLE void releaseSendAddress();
  // A whole text put into the address field at once (pasted, dropped):
  // one line, trimmed, read at once as the field's new text, so that a
  // payment link gives its amount and asset and leaves its address.
  Q_INVOKABLE void putSendAddress(const QString& text);
  Q_INVOKABLE void setSendAmount(const QString& text);
  Q_INVOKABLE void setSendAsset(const QString& assetId);
  // The picker's choice: another asset than the one being sent takes its
  // place and empties the amount; the same one keeps it.
  Q_INVOKABLE void chooseSendAsset(const QString& assetId);
  Q_INVOKABLE void resetSendForm();
  // An asset picker opens with the ids it offers and shows disabled; its
  // close drops them.
  Q_INVOKABLE void setPaymentAssets(const QStringList& available, const QStringList& disabled);
  Q_INVOKABLE void clearPaymentAssets();
  // Adds the form's receiver to the outputs list and clears the form.
  Q_INVOKABLE bool addFormOutput();
  Q_INVOKABLE void removeOutput(int index);
  Q_INVOKABLE void setRadioIndex(int index);
  Q_INVOKABLE void setDeductFee(bool on);
  Q_INVOKABLE void pickFeeAsset(const QString& assetId);
  Q_INVOKABLE void resetFeeAsset();
  // The form's receiver joins the outputs (unless `insertEntry` is false:
  // Enter in the amount field), then the request goes out; the returned
  // text (empty when sent) is shown to the user.
  Q_INVOKABLE QString startReview(bool withInputs, bool insertEntry = true);
  // MAX: the amount becomes the remaining balance of the send asset.
  Q_INVOKABLE void maxAmount();
  Q_INVOKABLE void back();
  // The send dialog's answer to a transaction that could not be built: the
  // library's text in the error dialog; the form stays.
  Q_INVOKABLE void sayCreateError();
  Q_INVOKABLE void closeReview();
  // After authentication: broadcasts the created transaction.
  Q_INVOKABLE void broadcast();
  Q_INVOKABLE bool importOutputs(const QString& path);
  // The import dialog's link field. A new text: a supported link enables
  // CONTINUE, an empty text disables it and clears the error.
  Q_INVOKABLE void resetImportLink();
  Q_INVOKABLE void importLinkEdited(const QString& text);
  // CONTINUE (`pasted` false) or the paste icon (true): the link is acted
  // on. "swap" when a private swap proposal starts (its order is asked for
  // after the current event), "close" when the dialog is done, "" to stay.
  Q_INVOKABLE QString submitImportLink(const QString& text, bool pasted);
  Q_INVOKABLE bool saveOutputs(const QString& path);
  Q_INVOKABLE QString suggestedOutputsName() const;
  Q_INVOKABLE void openExport();
  // The export view is gone. A save it began whose place was never chosen
  // (the popup closed under the save dialog) ends as a cancelled choice.
  Q_INVOKABLE void closeExport();
  // A save starts: the place is asked for next, then `exportCsv` with the
  // save's id writes there (an empty path: the choice was cancelled). A
  // choice for a save that has ended (its export view went) writes nothing.
  Q_INVOKABLE double beginCsvSave();
  Q_INVOKABLE bool exportCsv(double request, const QString& path);
  // The phone-style export: all transactions in a private file handed to the
  // platform's share action ("text/csv"); false when it could not be written.
  // Without a share sheet the page offers the file in the save dialog, and
  // the place chosen there gets a copy of the file last shared.
  Q_INVOKABLE bool shareCsv();
  Q_INVOKABLE bool saveSharedCsv(const QString& path);
  Q_INVOKABLE void loadAddresses();
  Q_INVOKABLE void loadUtxos(int account);
  Q_INVOKABLE void toggleInput(int index);
  Q_INVOKABLE void clearInputs();
  Q_INVOKABLE void showAddress(const QString& address);
  // The asset information dialog of an asset; asks for its details.
  Q_INVOKABLE void openAssetInfo(const QString& assetId);
  // The asset that `assetInfo` describes, its statistics asked of the library.
  Q_INVOKABLE void requestAssetInfo(const QString& assetId);
  // "Send" of the asset dialog: a fresh form for that asset.
  Q_INVOKABLE void sendAsset(const QString& assetId);
  // The generate-address dialog: starts at the regular account.
  Q_INVOKABLE void openGenerateAddress();
  // The bitcoin fee-rate dialog of a peg-out.
  Q_INVOKABLE void selectAccountType(int account);
  // Closes the generate-address dialog and opens the receive dialog for the chosen account.
  Q_INVOKABLE void generateAddress();
  Q_INVOKABLE void setAddressesWallet(int flag);
  Q_INVOKABLE void setAddressesType(int flag);
  Q_INVOKABLE void setAddressesShowAll(bool on);
  Q_INVOKABLE void setInputsWallet(int account);
  Q_INVOKABLE void toggleUtxo(const QString& txid, int vout, int account);
  Q_INVOKABLE void setAddressInputs(const QString& address, bool on);
  // Select all (up to 256 chosen outputs) or none.
  Q_INVOKABLE void setAllInputs(bool on);
  Q_INVOKABLE void toggleInputGroup(const QString& address);
  // Opens a wallet dialog by its kind ("DSendPopup", "DReceiveAddressDialog", ...).
  Q_INVOKABLE void openDialog(const QString& kind);
  // Puts the text on the clipboard and shows the "Copied" notice.
  Q_INVOKABLE void copyText(const QString& text);
  // A click on the notice closes it.
  Q_INVOKABLE void dismissCopied();
  // Shows a dialog's short message for 5 seconds (an empty text shows nothing);
  // a click or the end of its dialog closes it.
  Q_INVOKABLE void showToast(const QString& text);
  Q_INVOKABLE void dismissToast();
  // The send dialog over what is already prepared (an imported file's review).
  Q_INVOKABLE void showSendDialog();
  // The review's EXPORT TX: the view-transaction popup; `reviewExported`
  // once its outputs file was saved.
  Q_INVOKABLE void viewReviewedTx();

 signals:
  void changed();
  // The asset map changed; emitted before the changed assets' icon
  // revisions move, so that the icon provider holds the new records when
  // views ask for them.
  void assetsChanged();
  void txShown(const QString& txid);
  void reviewExported();

 private:
  QObject* transactions_object() { return &tx_model_; }
  QObject* unconfirmed_object() { return &unconfirmed_model_; }
  std::vector<const AddressRow*> input_rows() const;
  std::vector<pb::Asset> visible_assets() const;
  QVariantMap asset_row(const pb::Asset& a) const;
  void send(const pb::To& to);
  void on_reply(const pb::From& from);
  void refresh_model();
  void touch();
  FeeInputs fee_inputs(const Outputs& outputs, const std::vector<pb::Asset>& offered) const;
  // Whether the form can send the asset (the policy asset, or one with a balance).
  bool can_send(const std::string& assetId) const;
  std::string link_refusal(const std::string& assetId) const;
  // A link's address, amount and asset (empty: the form's own) into the form.
  void take_link(const std::string& address, const std::optional<Decimal>& amount, const std::string& assetId);
  // The text that refuses a payment link left in the address field (its
  // asset cannot be sent); none for anything else.
  std::optional<std::string> refused_link() const;
  // Hands the request to the library as the one the flow waits for.
  bool send_create(const pb::CreateTx& request);
  std::vector<pb::Asset> offered() const;
  std::set<std::string> visible_reg_assets() const;
  void update_export_state();
  std::vector<UtxosItem> all_utxos() const;

  state::AfterEventQueue& after_event_;
  state::DialogService* dialogs_ = nullptr;
  shell::DesktopDialog* desktop_ = nullptr;
  bw::BrevistoWallet* wallet_ = nullptr;
  AddressCheck check_;
  std::function<std::int64_t()> now_ms_;
  std::optional<int> reply_subscription_;

  state::ValueNotifier<AssetMap> assets_{"assetsStateProvider", {}};
  state::ValueNotifier<Balances> balances_{"balancesProvider", {}};
  std::string policy_, tether_, eurx_;
  std::vector<bw::AccountAsset> default_accounts_;
  std::vector<std::string> amp_asset_basis_;
  std::vector<std::string> amp_asset_ids_;
  std::map<std::string, double> prices_;
  // The price warnings written for the current price map, by asset id and
  // kind: each once, read as often as the values are.
  mutable std::set<std::pair<std::string, int>> price_warnings_;
  Transactions txs_;
  TxListModel tx_model_;
  TxListModel unconfirmed_model_;
  std::optional<std::pair<std::string, Decimal>> rate_;
  std::string info_asset_;
  std::map<std::string, pb::From_AssetDetails_Stats> asset_stats_;
  int selected_account_ = pb::REG;
  // Per account: which loads answered with their lists, which with an error.
  std::set<int> addresses_loaded_, utxos_loaded_, addresses_failed_, utxos_failed_;
  std::string amp_missing_;
  // Keeps what a list's answer says of the AMP account.
  template <typename Reply>
  void note_amp_missing(const Reply& reply);
  int addresses_wallet_ = 0, addresses_type_ = 0;
  bool addresses_show_all_ = false;
  int inputs_wallet_ = pb::REG;
  std::set<std::string> collapsed_;
  bool model_dirty_ = false;

  bw::ReceiveAddress receive_;
  // The address asked for (one at a time, of the account last asked for):
  // its reply, its error reply, the receive view's reset, another account,
  // a logout or a restart end it.
  state::PendingRequest receive_request_;
  int receive_account_ = pb::REG;

  std::string send_address_, send_amount_, send_asset_;
  bool send_address_held_ = false;
  PaymentPickerAssets picker_;
  OutputsReader reader_;
  FeeChoice fee_;
  SelectedInputs inputs_;
  CreateTxState create_;
  CreateTxMatcher matcher_;
  // The broadcast of the reviewed transaction, from its request until its
  // result; the review left, a logout or a restart end it too.
  state::PendingRequest send_request_;
  ExportCsvState export_;
  QString export_result_;
  // The private file of the last phone-style export.
  std::filesystem::path shared_csv_;
  QString csv_save_state_ = QStringLiteral("data");
  IconRevisions icon_revisions_;
  // The save whose place the system's save dialog asks for.
  state::PendingRequest csv_save_;
  // Ends that save (its export view is gone).
  void end_csv_save();
  std::map<int, std::vector<AddressRow>> addresses_;
  std::map<int, std::vector<UtxosItem>> utxos_;
  std::map<int, pb::From_LoadUtxos> utxo_replies_;
  // Joins the account's outputs to its addresses by address text.
  void join_outputs(int account);
  // Asks for the addresses and outputs of both accounts, account by account.
  void request_address_lists();
  QVariantMap address_details_;
  QString documents_;
  std::function<void(const QString&, const QString&)> share_file_;
  QString share_folder_;
  state::ValueNotifier<std::string>* amp_id_ = nullptr;
  LinkHandler link_handler_;
  StartOrder start_order_;
  std::function<void(const std::string&)> error_dialog_;
  bool import_ready_ = false;
  QString import_error_;
  QString copied_notice_;
  QTimer copied_timer_;
  QString toast_;
  QTimer toast_timer_;
  bool receive_copied_ = false;
  QTimer receive_copied_timer_;
  // The protection check before a broadcast is running.
  bool authenticating_ = false;
};

}  // namespace app::providers::wallet_state
