#pragma once
// The markets page's state over the client bridge: the market catalogue and
// the chosen market, the order book and the own orders, prices and minimum
// amounts, the one quote subscription of market and taken orders, order
// entry with the limit options, checks, submit, edit and cancel, the order
// preview with its time-to-live, charts with their statistics, and the order
// history. It takes the library's market replies through the bridge's
// market operations and offers the screens their values and actions; every
// dialog of the page is opened from here.
#include "app/providers/amp/amp_id_state.h"
#include "app/providers/amp/countries.h"
#include "app/providers/jade/jade_one_time_authorization.h"
#include "app/providers/market/models.h"
#include "app/providers/market/quote_subscription.h"
#include "app/providers/market/values.h"
#include "app/providers/page_status.h"
#include "app/providers/wallet/services.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/state/after_event_queue.h"
#include "app/state/dialog_service.h"
#include "app/state/pending_request.h"

#include <QAbstractTableModel>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>
#include <random>

namespace app::providers::wallet {
class BrevistoWallet;
}

namespace app::providers::market {

namespace bw = ::app::providers::wallet;

// The candles of the shown market for the chart, oldest first, one column
// per value (time in ms, open, high, low, close).
class CandleModel : public QAbstractTableModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(double minPrice READ min_price NOTIFY countChanged)
  Q_PROPERTY(double maxPrice READ max_price NOTIFY countChanged)
  Q_PROPERTY(double firstTime READ first_time NOTIFY countChanged)
  Q_PROPERTY(double lastTime READ last_time NOTIFY countChanged)
  // The time axis's ends (ms): a candle's step beyond the first and the
  // last, so their bodies stay inside the plot.
  Q_PROPERTY(double axisStart READ axis_start NOTIFY countChanged)
  Q_PROPERTY(double axisEnd READ axis_end NOTIFY countChanged)

 public:
  explicit CandleModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  // `newest_first` as the state keeps them.
  void set_candles(const std::vector<Candle>& newest_first);
  int count() const { return static_cast<int>(rows_.size()); }
  double min_price() const;
  double max_price() const;
  double first_time() const { return rows_.empty() ? 0 : static_cast<double>(rows_.front().time_ms); }
  double last_time() const { return rows_.empty() ? 0 : static_cast<double>(rows_.back().time_ms); }
  double axis_start() const { return first_time() - step_ms(); }
  double axis_end() const { return last_time() + step_ms(); }
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }
  QVariant data(const QModelIndex& index, int role) const override;

 signals:
  void countChanged();

 private:
  // The shortest time between two candles; an hour for a single one.
  double step_ms() const;
  std::vector<Candle> rows_;
};

// The market orders' and taken orders' side of the app's one quote
// subscription: every start or stop draws a new client subscription id
// (also the instant swap's), and only quotes carrying it (or none) are kept.
class QuoteStream {
 public:
  QuoteStream(QuoteSubscription& subscription, std::function<void(const pb::To&)> send);
  void start(std::int64_t amount, const pb::AssetPair& pair, pb::AssetType type, pb::TradeDir dir);
  void stop();
  // False when the quote belongs to another subscription.
  bool accept(const pb::From_Quote& quote);
  void forget() { quote_.reset(); }
  const std::optional<pb::From_Quote>& quote() const { return quote_; }
  std::int64_t client_sub_id() const { return subscription_->id(); }
  // Whether this stream itself is drawing the new id.
  bool renewing() const { return renewing_; }

 private:
  void renew();
  QuoteSubscription* subscription_;
  std::function<void(const pb::To&)> send_;
  std::optional<pb::From_Quote> quote_;
  bool renewing_ = false;
};

class MarketState : public QObject, public bw::MarketServices {
  Q_OBJECT
  // Catalogue: three columns {title, markets: [{index, product, base, quote, selected}]}.
  Q_PROPERTY(QVariantList productColumns READ productColumns NOTIFY changed)
  Q_PROPERTY(bool hasMarket READ hasMarket NOTIFY changed)
  Q_PROPERTY(QString productName READ productName NOTIFY changed)
  Q_PROPERTY(QString baseTicker READ baseTicker NOTIFY changed)
  Q_PROPERTY(QString quoteTicker READ quoteTicker NOTIFY changed)
  // The shown market's asset ids (their icons); empty without a market.
  Q_PROPERTY(QString baseAssetId READ baseAssetId NOTIFY changed)
  Q_PROPERTY(QString quoteAssetId READ quoteAssetId NOTIFY changed)
  // Whether the shown market's base or quote asset is an AMP asset.
  Q_PROPERTY(bool baseAmpMarket READ baseAmpMarket NOTIFY changed)
  Q_PROPERTY(bool quoteAmpMarket READ quoteAmpMarket NOTIFY changed)
  Q_PROPERTY(bool sell READ sell NOTIFY changed)
  Q_PROPERTY(bool limitMode READ limitMode NOTIFY changed)
  Q_PROPERTY(bool quoteSide READ quoteSide NOTIFY changed)
  Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
  // Market order.
  Q_PROPERTY(QString marketAmount READ marketAmount NOTIFY changed)
  Q_PROPERTY(QString marketAmountTicker READ marketAmountTicker NOTIFY changed)
  // The wallet's balance of the market amount's asset (base or quote, for
  // either direction); empty without the asset's record.
  Q_PROPERTY(QString marketAmountBalance READ marketAmountBalance NOTIFY changed)
  // The typed market amount's value in the default currency with its
  // ticker; empty for no amount.
  Q_PROPERTY(QString marketAmountFiat READ marketAmountFiat NOTIFY changed)
  Q_PROPERTY(int marketAmountPrecision READ marketAmountPrecision NOTIFY changed)
  // "none", "success", "error", "lowBalance" or "unregisteredGaid".
  Q_PROPERTY(QString quoteKind READ quoteKind NOTIFY changed)
  Q_PROPERTY(QVariantMap quoteView READ quoteView NOTIFY changed)
  Q_PROPERTY(bool marketButtonEnabled READ marketButtonEnabled NOTIFY changed)
  // Limit order.
  Q_PROPERTY(QString limitAmount READ limitAmount NOTIFY changed)
  Q_PROPERTY(QString limitPrice READ limitPrice NOTIFY changed)
  Q_PROPERTY(int basePrecision READ basePrecision NOTIFY changed)
  Q_PROPERTY(int quotePrecision READ quotePrecision NOTIFY changed)
  Q_PROPERTY(QString limitAmountError READ limitAmountError NOTIFY changed)
  Q_PROPERTY(QString limitPriceError READ limitPriceError NOTIFY changed)
  Q_PROPERTY(QString priceLabel READ priceLabel NOTIFY changed)
  Q_PROPERTY(QString aggregateLabel READ aggregateLabel NOTIFY changed)
  Q_PROPERTY(QString aggregateText READ aggregateText NOTIFY changed)
  Q_PROPERTY(bool aggregateTooHigh READ aggregateTooHigh NOTIFY changed)
  Q_PROPERTY(QString balanceLabel READ balanceLabel NOTIFY changed)
  Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
  Q_PROPERTY(QString balanceTicker READ balanceTicker NOTIFY changed)
  Q_PROPERTY(bool limitButtonEnabled READ limitButtonEnabled NOTIFY changed)
  // The review dialog's rows and choices.
  Q_PROPERTY(QVariantMap review READ review NOTIFY changed)
  Q_PROPERTY(QStringList ttlLabels READ ttlLabels CONSTANT)
  // Order book.
  Q_PROPERTY(QObject* book READ book_object CONSTANT)
  Q_PROPERTY(QString indexPriceLabel READ indexPriceLabel NOTIFY changed)
  Q_PROPERTY(QString indexPriceText READ indexPriceText NOTIFY changed)
  // Working orders and history.
  Q_PROPERTY(QObject* ownOrders READ own_orders_object CONSTANT)
  Q_PROPERTY(QObject* history READ history_object CONSTANT)
  Q_PROPERTY(bool historyHasMore READ historyHasMore NOTIFY changed)
  // The history's first page is asked for and not answered yet.
  Q_PROPERTY(bool historyFirstLoading READ historyFirstLoading NOTIFY changed)
  Q_PROPERTY(bool connected READ connected NOTIFY changed)
  // The dialogs' contents.
  Q_PROPERTY(QVariantMap preview READ preview NOTIFY changed)
  Q_PROPERTY(QVariantMap submitResult READ submitResult NOTIFY changed)
  Q_PROPERTY(QVariantMap edit READ edit NOTIFY changed)
  Q_PROPERTY(QVariantMap startOrderFailure READ startOrderFailure NOTIFY changed)
  Q_PROPERTY(QString acceptError READ acceptError NOTIFY changed)
  Q_PROPERTY(QString editError READ editError NOTIFY changed)
  // Charts.
  Q_PROPERTY(bool chartShown READ chartShown NOTIFY changed)
  Q_PROPERTY(QObject* candles READ candles_object CONSTANT)
  Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
  // The chart's two assets, base first: assetId, name, ticker and the
  // issuer, explorer and registration-agent links ("" when absent); empty
  // while either asset is unknown.
  Q_PROPERTY(QVariantList chartPair READ chartPair NOTIFY changed)
  // Why the chart view has no market to draw: "Connecting ..." while the
  // trading server is not connected; empty otherwise.
  Q_PROPERTY(QString chartNotice READ chartNotice NOTIFY changed)
  // The phone-style markets tab: the own-orders view (true) or the book (false).
  Q_PROPERTY(bool ordersView READ ordersView NOTIFY changed)
  // A limit order waits for the signing check or the server's reply.
  Q_PROPERTY(bool submitPending READ submitPending NOTIFY changed)

 public:
  struct Deps {
    state::AfterEventQueue& after_event;
    state::DialogService& dialogs;
    wallet_state::WalletState& wallet_state;
    UiStateArgsProvider& ui_state_args;
    // The host of the share links (the maker's app-link host).
    std::string app_link_host;
    // Whether the wallet is a Jade wallet (its orders are always two-step).
    std::function<bool()> is_jade_wallet;
    // Whether the environment is a test network (the explorer links follow it).
    std::function<bool()> is_testnet = {};
    // The app's one quote subscription; the state's own when none is given.
    QuoteSubscription* quote_subscription = nullptr;
    // The user's check before an order or an accept, with the Jade's
    // authorisation-in-progress flag raised while it runs; the wallet's own
    // check when none is given.
    std::function<state::Async<bool>()> authenticate = {};
    // The desktop's authorisation of trading actions, asked once while the
    // markets page is shown (shared with the instant swap); the state's own,
    // over `authenticate`, when none is given.
    jade::JadeOneTimeAuthorization* one_time = nullptr;
  };
  explicit MarketState(Deps deps, QObject* parent = nullptr);
  ~MarketState() override;

  void attach(bw::BrevistoWallet* wallet);
  // Injectable clock (milliseconds since the epoch) and clipboard.
  void set_clock(std::function<std::int64_t()> now_ms);
  void set_clipboard(std::function<void(const QString&)> copy) { copy_ = std::move(copy); }
  // The phone-style interface's moves: a page without a status pushed on
  // its navigator and popped when it is on top, and the page status.
  struct PhoneNavigation {
    std::function<void(const QString& screen)> push;
    std::function<void(const QString& screen)> pop;
    std::function<void(Status)> set_status;
    // Whether the asset is a STOKR security whose notice the user has not
    // turned off; and turning it off.
    std::function<bool(const std::string& assetId)> stokr_notice;
    std::function<void()> stokr_notice_off;
  };
  void set_phone_navigation(PhoneNavigation n) { phone_nav_ = std::move(n); }
  // Where the STOKR check keeps the base asset it saw last (the AMP-ID
  // state's, for the whole run); the market state's own until then.
  void set_stokr_last_selected(amp::StokrLastSelectedAssetNotifier* last) {
    stokr_last_ = last ? last : &own_stokr_last_;
  }

  // The markets page holds the page's values while it is shown; the last
  // release drops them, and the next visit starts afresh.
  void page_shown();
  void page_hidden();
  Q_INVOKABLE void pageShown() { page_shown(); }
  Q_INVOKABLE void pageHidden() { page_hidden(); }
  // The panel of working orders and order history (on the home tab too)
  // holds what it shows while it is shown: the history, the edit dialog's
  // values with the prices of the edited order's market, and a refused
  // edit's error.
  void panel_shown();
  void panel_hidden();
  Q_INVOKABLE void panelShown() { panel_shown(); }
  Q_INVOKABLE void panelHidden() { panel_hidden(); }
  // The phone-style market order page holds the page like the others and
  // starts every visit with an empty amount.
  Q_INVOKABLE void marketPageShown();
  bool page_live() const { return page_leases_ > 0; }
  bool panel_live() const { return panel_leases_ > 0; }
  // Forgets the last market quote and the answer of the last accept: the
  // transaction details of a swap leave no quote behind when they close.
  void reset_quote();

  // --- the bridge's market operations ---
  void insertAssetDetails(const bw::AssetDetailsData& d) override;
  void setMarkets(const pb::From_MarketList& m) override;
  void addMarketInfo(const pb::MarketInfo& m) override;
  void removeAssetPair(const pb::AssetPair& p) override;
  void setPublicOrders(const pb::From_PublicOrders& m) override;
  void publicOrderCreated(const pb::PublicOrder& o) override;
  void removePublicOrder(const pb::OrderId& id) override;
  void setMarketPrice(const pb::From_MarketPrice& m) override;
  void setMinMarketAmounts(const pb::From_MinMarketAmounts& m) override;
  void setOwnOrders(const pb::From_OwnOrders& m) override;
  void ownOrderCreated(const pb::OwnOrder& o) override;
  void removeOwnOrder(const pb::OrderId& id) override;
  void setOrderSubmit(const pb::From_OrderSubmit& m) override;
  void setOrderEdit(const pb::GenericResponse& r) override;
  void setOrderCancel(const pb::GenericResponse& r) override;
  void setQuote(const pb::From_Quote& q) override;
  void setAcceptQuote(const pb::From_AcceptQuote& a) override;
  void resetPreviewOrderQuote(const bw::Done&) override;
  // Holds an accepted quote as the previewed one without opening its dialog
  // (the instant swap with a Jade): the signing dialog counts down its time.
  void keepPreviewQuote(const QuoteSuccess& quote);
  void resetMarketStartOrder(const bw::Done&) override;
  // The library's answer to a start: taken only when it answers the start
  // that waits, which drops the previewed quote and the reply held before.
  void setStartOrder(const pb::From_StartOrder& s) override;
  void setStartOrderError(const bw::StartOrderError& e) override;
  // Takes the order `orderId` (a tap in the book, a swap link with its
  // private id): its reply is matched by the request id it carries. A
  // newer start, the markets page going, the server's loss or a restart
  // end the wait.
  void startOrder(std::uint64_t orderId, const std::optional<std::string>& privateId = std::nullopt);
  // Whether a start, a limit order, an edit or a cancel waits for its reply.
  bool start_order_waiting() const { return start_request_.active(); }
  bool edit_waiting() const { return edit_request_.active(); }
  bool cancel_waiting() const { return cancel_request_.active(); }
  void setChartsData(const pb::From_ChartsSubscribe& m) override;
  void updateChartsData(const pb::From_ChartsUpdate& m) override;
  void setMarketHistoryTotal(const std::int64_t& total) override;
  void loadHistory(const pb::From_LoadHistory& m) override;
  void historyUpdated(const pb::From_HistoryUpdated& m) override;

  // --- C++ reads (tests, the bench) ---
  const std::vector<pb::MarketInfo>& markets() const { return markets_; }
  const std::optional<pb::AssetPair>& selected_pair() const { return page_.pair; }
  std::optional<pb::MarketInfo> selected_market() const;
  OrderBookModel& book_model() { return book_; }
  OwnOrdersModel& own_orders_model() { return own_model_; }
  HistoryModel& history_model() { return history_model_; }
  CandleModel& candle_model() { return candle_model_; }
  const std::vector<pb::OwnOrder>& own_orders() const { return own_orders_; }
  const std::vector<pb::HistoryOrder>& history_orders() const { return panel_.history; }
  // A history page is on its way.
  bool history_loading() const { return history_request_.active(); }
  OrderAmount market_order_amount() const;
  OrderAmount limit_order_amount() const;
  OrderAmount limit_order_price() const;
  // The price the review submits: the typed one, or the tracked one while tracking.
  OrderAmount limit_review_price() const;
  AggregateVolume aggregate_volume(bool review) const;
  bool insufficient_amount() const;
  bool insufficient_price(bool review) const;
  std::optional<pb::To_OrderSubmit> submit_request(bool review) const;
  const QuoteStream& quotes() const { return quotes_; }
  QuoteSubscription& quote_subscription() { return *quote_subscription_; }
  // The previewed quote's seconds left (none without one) and its time to live.
  std::optional<std::int64_t> preview_ttl_left() const;
  OrderTtlState order_ttl() const;
  const std::optional<QuoteSuccess>& preview_quote() const { return preview_quote_; }
  // The market order's quote success as the preview takes it: the shown
  // pair's, with its market's fee asset and the moment it arrived.
  std::optional<QuoteSuccess> market_quote_success() const;
  Stats chart_stats_now() const;
  // Statistics of an asset: zero unless the shown market trades it.
  Stats asset_stats(const std::string& assetId) const;

  // --- screen values ---
  QVariantList productColumns() const;
  bool hasMarket() const { return selected_market().has_value(); }
  QString productName() const;
  QString baseTicker() const;
  QString quoteTicker() const;
  QString baseAssetId() const;
  QString quoteAssetId() const;
  bool sell() const { return trade_dir_ == pb::SELL; }
  bool limitMode() const { return page_.limit_mode; }
  bool quoteSide() const { return page_.quote_side; }
  QString buttonText() const;
  QString marketAmount() const { return QString::fromStdString(page_.market_amount); }
  QString marketAmountTicker() const;
  QString marketAmountBalance() const;
  QString marketAmountFiat() const;
  bool baseAmpMarket() const;
  bool quoteAmpMarket() const;
  int marketAmountPrecision() const;
  QString quoteKind() const;
  QVariantMap quoteView() const;
  bool marketButtonEnabled() const;
  QString limitAmount() const { return QString::fromStdString(page_.limit_amount); }
  QString limitPrice() const { return QString::fromStdString(page_.limit_price); }
  int basePrecision() const;
  int quotePrecision() const;
  QString limitAmountError() const;
  QString limitPriceError() const;
  QString priceLabel() const;
  QString aggregateLabel() const;
  QString aggregateText() const;
  bool aggregateTooHigh() const;
  QString balanceLabel() const;
  QString balanceText() const;
  QString balanceTicker() const;
  bool limitButtonEnabled() const;
  QVariantMap review() const;
  QStringList ttlLabels() const;
  QString indexPriceLabel() const;
  QString indexPriceText() const;
  bool historyHasMore() const;
  bool historyFirstLoading() const { return history_request_.active() && panel_.history_first_pending; }
  bool connected() const { return connected_; }
  QVariantMap preview() const;
  QVariantMap submitResult() const;
  QVariantMap edit() const;
  QVariantMap startOrderFailure() const;
  QString acceptError() const;
  QString editError() const { return QString::fromStdString(panel_.edit_error.value_or("")); }
  // Shown also before a market is known: the view then says why it is empty.
  bool chartShown() const { return page_.chart_shown; }
  QVariantList stats() const;
  QVariantList chartPair() const;
  bool ordersView() const { return orders_view_; }
  bool submitPending() const { return submit_checking_ || submit_request_.active(); }

  // --- screen actions ---
  Q_INVOKABLE void selectMarket(int column, int index);
  Q_INVOKABLE void selectPair(const QString& base, const QString& quote);
  Q_INVOKABLE void setSell(bool sell);
  Q_INVOKABLE void setLimitMode(bool limit);
  Q_INVOKABLE void setQuoteSide(bool quote);
  Q_INVOKABLE void setMarketAmount(const QString& text);
  Q_INVOKABLE void setLimitAmount(const QString& text);
  Q_INVOKABLE void setLimitPrice(const QString& text);
  // The available balance of the amount's asset into its field.
  Q_INVOKABLE void marketMax();
  Q_INVOKABLE void limitMax();
  // The order buttons: the preview of the market quote, the limit review.
  // Enter in the market amount field opens the preview with its order-type row.
  Q_INVOKABLE void marketContinue(bool fromEnter);
  Q_INVOKABLE void limitContinue();
  // Review choices.
  Q_INVOKABLE void setTtl(int index);
  Q_INVOKABLE void setOnline(bool online);
  Q_INVOKABLE void setPrivate(bool isPrivate);
  Q_INVOKABLE void setTracking(bool on);
  Q_INVOKABLE void setTrackingPosition(double position);
  Q_INVOKABLE void submitReview();
  Q_INVOKABLE void closeReview();
  // Preview.
  Q_INVOKABLE void acceptPreview();
  Q_INVOKABLE void closePreview();
  // Order book.
  Q_INVOKABLE void clickBookOrder(int row, bool bid);
  Q_INVOKABLE void useIndexPrice();
  // Working orders.
  Q_INVOKABLE void editOrder(const QString& orderId);
  Q_INVOKABLE void deleteOrder(const QString& orderId);
  Q_INVOKABLE void copyShareLink(const QString& orderId);
  // Edit dialog.
  Q_INVOKABLE void setEditAmount(const QString& text);
  Q_INVOKABLE void setEditPrice(const QString& text);
  Q_INVOKABLE void setEditTrackingPosition(double position);
  Q_INVOKABLE void acceptEdit();
  Q_INVOKABLE void deleteEdited();
  Q_INVOKABLE void closeEdit();
  // Result dialogs.
  Q_INVOKABLE void closeSubmitResult();
  Q_INVOKABLE void closeStartOrderFailure();
  Q_INVOKABLE void closeAcceptError();
  Q_INVOKABLE void closeEditError();
  Q_INVOKABLE void openUrl(const QString& url);
  // Charts.
  QString chartNotice() const;
  Q_INVOKABLE void showChart();
  Q_INVOKABLE void hideChart();
  // History: each view built starts it again empty with the first page; the
  // next page at the list's end; the last view gone discards it.
  Q_INVOKABLE void loadFirstHistory();
  Q_INVOKABLE void historyHidden();
  // The list was scrolled to its end, `scrollOffset` pixels from its top:
  // asks for one entry per row scrolled by.
  Q_INVOKABLE void loadMoreHistory(double scrollOffset);
  // The phone-style pages: the tab's two views, the order pages, the pair
  // picker and the charts page, and the limit order sent without a review.
  Q_INVOKABLE void setOrdersView(bool orders);
  Q_INVOKABLE void openMarketOrder();
  Q_INVOKABLE void openLimitOrder();
  Q_INVOKABLE void closeOrderPage();
  Q_INVOKABLE void openPairPicker();
  Q_INVOKABLE void pickPair(const QString& base, const QString& quote);
  Q_INVOKABLE void closePairPicker();
  Q_INVOKABLE void openCharts();
  Q_INVOKABLE void closeCharts();
  Q_INVOKABLE void limitSubmit();
  // The STOKR notices: the registration page of the shown base asset, and
  // "don't show again".
  Q_INVOKABLE void stokrRegister();
  Q_INVOKABLE void stokrDontShowAgain();
  // The close button of either notice: back to the main page.
  Q_INVOKABLE void stokrClose();
  // The countries the shown base asset's restriction leaves out, by English
  // name, as "English (own name)"; those matching `search` when it is not empty.
  Q_INVOKABLE QStringList stokrBlockedCountries(const QString& search) const;
  // The countries the shown base asset's restriction leaves out; none while
  // no market is shown or its base asset carries no restriction.
  std::optional<std::vector<amp::CountryCode>> stokr_blocked_countries() const;
  // The phone-style notice's searchable list of those countries, over it;
  // only its own back arrow closes it.
  Q_INVOKABLE void stokrOpenCountries();

 signals:
  void changed();
  // The market amount was cleared for a new side, pair or direction: its
  // field takes the keyboard focus.
  void marketAmountReset();

 private:
  // What the markets page holds while it is shown.
  struct Page {
    std::optional<pb::AssetPair> pair;
    std::map<std::string, std::vector<pb::PublicOrder>> book;  // by pair_key
    std::map<std::string, std::pair<double, double>> prices;   // index, last
    bool limit_mode = true;
    bool quote_side = false;
    std::string market_amount, limit_amount, limit_price;
    LimitTtlFlag ttl = LimitTtlFlag::unlimited;
    bool is_private = false;
    // None: the wallet's default. The choice goes when the Jade flag it was
    // made under changes (read lazily, hence mutable).
    mutable std::optional<bool> two_step;
    mutable bool two_step_jade = false;
    bool tracking = false;
    double tracking_value = 0;
    std::optional<pb::From_AcceptQuote> accept;
    std::optional<bw::StartOrderError> start_error;
    std::optional<pb::From_OrderSubmit> submit;
    bool submit_dialog_open = false;
    std::optional<pb::OwnOrder> submit_success;
    std::optional<std::string> submit_error, submit_gaid;
    bool chart_shown = false;
    std::map<std::string, std::vector<Candle>> candles;
    bool review_open = false, preview_open = false, accept_pressed = false;
    std::uint64_t handled_quote = 0;  // the quote generation a start-order reaction saw
    QString failure_kind;  // the start-order failure dialog shown
    std::optional<pb::From_Quote> failure_quote;
  };

  // What the working-orders panel holds while it or the markets page is shown.
  struct Panel {
    std::optional<std::string> edit_error;
    std::string edit_amount, edit_price;
    double edit_tracking = 0;
    std::vector<pb::HistoryOrder> history;
    std::int64_t history_total = 0;
    // The page request in flight asks for the first page.
    bool history_first_pending = false;
    // The first page was answered (an empty history is known to be empty).
    bool history_first_loaded = false;
    // The history views on screen; the history is held only while one is.
    int history_views = 0;
  };

  QObject* book_object() { return &book_; }
  QObject* own_orders_object() { return &own_model_; }
  QObject* history_object() { return &history_model_; }
  QObject* candles_object() { return &candle_model_; }
  // False when the message could not be handed to the library.
  bool send(const pb::To& to);
  void touch();
  void drop_page();
  void hold_panel();
  void schedule_release();
  // The market data the page or the panel takes in while either is shown.
  bool market_live() const { return page_live() || panel_live(); }
  void refresh_book();
  void refresh_own_orders();
  void refresh_history();
  // Drops the loaded history and its total; an answer still on its way is dropped too.
  void discard_history();
  // Asks for a history page; the request's id comes back with its answer.
  void request_history(std::uint32_t skip, std::uint32_t count, bool first);
  void refresh_candles();
  void subscribe_charts();
  void schedule_book_refresh();
  void clear_texts();
  void start_market_quotes();
  void stop_quotes();
  void on_tab_change(const WalletMainArguments& previous);
  void on_page_values();
  void check_submit_reply();
  void setMarketEditOrderError(const std::string& e);
  void send_order_cancel(std::uint64_t orderId);
  // Ends the waits of orders and starts (the server or the client went).
  void end_order_waits(state::WaitEnd how);
  void open_preview(const QuoteSuccess& quote, bool showOrderType);
  void open_start_order_failure(const QString& kind);
  // Runs `action` once the signing check passed, `refused` when it did not.
  void authorize_then(std::function<void()> action, std::function<void()> refused = {});
  // The user's check (PIN or stored phrase), the in-progress flag raised.
  state::Async<bool> user_check();
  void send_order_submit(bool review);
  void set_status(Status s);
  static bool phone();
  QString preview_route() const;
  void check_stokr();
  void open_edit(const pb::OwnOrder& order);
  const pb::OwnOrder* own_order(std::uint64_t id) const;
  std::optional<pb::OwnOrder> edited_order_now() const;
  LimitInputs limit_inputs(bool review) const;
  const pb::Asset* asset(const std::string& id) const;
  const pb::Asset* base_asset() const;
  const pb::Asset* quote_asset() const;
  std::optional<Decimal> index_or_last_price() const;
  std::string balance_of(const std::string& assetId) const;
  // An amount text's value in the default currency with the currency's
  // ticker; empty for an empty text, one that does not parse or 0.
  QString conversion_of(const std::string& assetId, const std::string& text) const;
  bool two_step() const;
  bool start_order_held() const { return start_order_.has_value(); }
  // The market-order quote: a success or low balance for the shown pair and
  // market, an error or an unregistered AMP ID of any pair; none while a
  // taken order's reply is held.
  const pb::From_Quote* market_quote() const;
  // The quote of the taken order.
  const pb::From_Quote* start_order_quote() const;

  Deps deps_;
  bw::BrevistoWallet* wallet_ = nullptr;
  std::function<std::int64_t()> now_ms_;
  std::function<void(const QString&)> copy_;
  QuoteSubscription own_quote_subscription_;
  QuoteSubscription* quote_subscription_;
  QuoteStream quotes_;
  jade::JadeOneTimeAuthorization own_one_time_;
  jade::JadeOneTimeAuthorization* one_time_;
  bool watching_one_time_ = false;
  std::uint64_t quote_generation_ = 0;
  std::int64_t quote_received_ms_ = 0;  // when the held quote arrived

  // Kept for the run.
  std::vector<pb::MarketInfo> markets_;
  std::vector<pb::OwnOrder> own_orders_;
  std::map<std::uint64_t, std::int64_t> order_seen_ms_;  // when each own order was first seen
  std::map<std::string, std::int64_t> minimums_;
  std::map<std::string, bw::AssetDetailsData> details_;
  pb::TradeDir trade_dir_ = pb::BUY;
  std::optional<pb::From_StartOrder> start_order_;
  std::optional<QuoteSuccess> preview_quote_;
  bool preview_show_order_type_ = true;
  std::optional<std::uint64_t> edit_order_id_;
  std::optional<pb::OwnOrder> edit_order_;
  // The pair shown before a tracking order's edit chose its own, given back
  // when the dialog closes (none: the edit's pair is left again).
  std::optional<std::optional<pb::AssetPair>> edit_restore_pair_;
  std::string accept_error_;
  bool connected_ = false;

  int page_leases_ = 0;
  int panel_leases_ = 0;
  // Whether the page's and the panel's values are held; after the last lease
  // of either goes they are dropped once the event is over, so a page that
  // follows another in the same event keeps them.
  bool page_held_ = false;
  bool panel_held_ = false;
  bool release_queued_ = false;
  bool orders_view_ = false;   // kept for the run
  // A limit order's signing check runs (one press, one order); the press
  // it belongs to, so a check that outlived its page sends nothing.
  bool submit_checking_ = false;
  std::uint64_t submit_press_ = 0;
  // The limit order sent, until its reply: the markets page going, the
  // server's loss or a restart end it too, and a reply of another (an
  // earlier page's) answers nothing.
  state::PendingRequest submit_request_;
  // The edit and the cancel sent last, until their replies; a newer one,
  // the panel of working orders going, the server's loss or a restart end them.
  state::PendingRequest edit_request_;
  state::PendingRequest cancel_request_;
  // The start of another user's order, until its reply.
  state::PendingRequest start_request_;
  PhoneNavigation phone_nav_;
  amp::StokrLastSelectedAssetNotifier own_stokr_last_;
  amp::StokrLastSelectedAssetNotifier* stokr_last_ = &own_stokr_last_;
  Page page_;
  Panel panel_;
  OrderBookModel book_;
  bool book_refresh_queued_ = false;
  OwnOrdersModel own_model_;
  HistoryModel history_model_;
  // The history page on its way (one at a time).
  state::PendingRequest history_request_;
  // The previewed quote's accept, from its request until its reply, matched
  // by the quote id; after a success reply, the follow-up of the swap's txid
  // until the wallet has it.
  state::PendingRequest accept_request_;
  std::uint64_t accept_quote_id_ = 0;
  CandleModel candle_model_;
  QTimer tick_;
  std::optional<std::int64_t> last_ttl_;
  std::optional<UiStateArgsProvider::Lease> args_lease_;
  std::optional<WalletMainArguments> last_args_;
  QMetaObject::Connection server_connection_;
};

}  // namespace app::providers::market
