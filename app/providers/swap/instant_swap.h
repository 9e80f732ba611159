#pragma once
// The instant swap: which two assets are swapped (and so which stable market
// and side), the two amount texts, the dealer's quote stream for them, the
// accept of the quote on screen and what follows it. The screen reads the
// properties and calls the invokables; it decides nothing itself.
#include "app/brevisto_protobuf/messages.h"
#include "app/providers/jade/jade_one_time_authorization.h"
#include "app/providers/market/quote_subscription.h"
#include "app/providers/market/values.h"
#include "app/providers/wallet_state/amounts.h"
#include "app/providers/wallet_state/assets.h"
#include "app/state/async.h"
#include "app/state/pending_request.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app::providers::wallet_state {
class WalletState;
}
namespace app::providers::wallet {
class BrevistoWallet;
}

namespace app::providers::swap {

namespace pb = ::brevisto::proto;
using wallet_state::AssetMap;

// Which way the trade runs on the market: buy when the deliver asset is the
// market's base, sell otherwise. `assetId` is the bottom asset for a buy and
// the top asset for a sell.
struct ExchangeSide {
  enum class Kind { buy, sell } kind = Kind::sell;
  std::string assetId;
  bool operator==(const ExchangeSide&) const = default;
  std::string text() const;
};

// The amounts and assets of a quote as both sides see them.
struct QuoteView {
  std::optional<pb::Asset> deliverAsset, receiveAsset;
  std::int64_t sendAmount = 0, recvAmount = 0;
  std::string deliverAmount, receiveAmount;  // at each asset's precision, trailing zeros
  pb::TradeDir tradeDir = pb::SELL;
};

// Shown and accepted: the quote's success record (with the moment it
// arrived and the market's fee asset) and its amounts as both sides see them.
struct QuoteSuccess : market::QuoteSuccess {
  QuoteView view;
  // Two records are the same quote when the server's id is.
  bool operator==(const QuoteSuccess& o) const { return success.quote_id() == o.success.quote_id(); }
};

// Which asset of a pair a quote's request names delivers and which receives.
QuoteView quote_view(const AssetMap& assets, const pb::AssetPair& pair, pb::AssetType type, pb::TradeDir dir,
                     std::int64_t send, std::int64_t recv);

// Assets offered on the top side: the base and quote of every stable market
// with a ticker, once each, by ticker.
std::vector<pb::Asset> exchange_top_assets(const std::vector<pb::MarketInfo>& stable, const AssetMap& assets);
// Assets that form a stable market with the top asset, by ticker.
std::vector<pb::Asset> exchange_bottom_assets(const std::vector<pb::MarketInfo>& stable, const AssetMap& assets,
                                              const std::optional<pb::Asset>& top);
std::optional<ExchangeSide> exchange_side(const std::vector<pb::MarketInfo>& stable,
                                          const std::optional<pb::Asset>& top, const std::optional<pb::Asset>& bottom);
std::optional<pb::MarketInfo> exchange_market(const std::vector<pb::MarketInfo>& stable,
                                              const std::optional<ExchangeSide>& side,
                                              const std::optional<pb::Asset>& top,
                                              const std::optional<pb::Asset>& bottom);
// "1 L-BTC = 97000.12 USDt"; empty when an asset is unknown or the price does not read.
std::string index_price_text(const AssetMap& assets, const pb::AssetPair& pair, double price);

class InstantSwap : public QObject {
  Q_OBJECT
  // {assetId, ticker, precision, ampMarket} or an empty map.
  Q_PROPERTY(QVariantMap topAsset READ topAsset NOTIFY changed)
  Q_PROPERTY(QVariantMap bottomAsset READ bottomAsset NOTIFY changed)
  Q_PROPERTY(QVariantList topAssets READ topAssets NOTIFY changed)
  Q_PROPERTY(QVariantList bottomAssets READ bottomAssets NOTIFY changed)
  Q_PROPERTY(QString topAmount READ topAmount NOTIFY changed)
  Q_PROPERTY(QString bottomAmount READ bottomAmount NOTIFY changed)
  Q_PROPERTY(QString topBalance READ topBalance NOTIFY changed)
  Q_PROPERTY(QString bottomBalance READ bottomBalance NOTIFY changed)
  Q_PROPERTY(bool maxShown READ maxShown NOTIFY changed)
  Q_PROPERTY(QString topError READ topError NOTIFY changed)
  Q_PROPERTY(QString indexPrice READ indexPrice NOTIFY changed)
  Q_PROPERTY(bool swapEnabled READ swapEnabled NOTIFY changed)
  Q_PROPERTY(QString swapText READ swapText NOTIFY changed)
  // The accept request is out (the button's spinner).
  Q_PROPERTY(bool accepting READ accepting NOTIFY changed)
  // An accept runs: amounts and asset choices are locked.
  Q_PROPERTY(bool locked READ locked NOTIFY changed)
  // The quote on screen: its id as text, empty without one.
  Q_PROPERTY(QString quoteId READ quoteIdText NOTIFY changed)

 public:
  struct Deps {
    wallet_state::WalletState& wallet_state;
    wallet::BrevistoWallet* wallet = nullptr;
    // Shows the transaction of a finished swap; completes when it closes.
    std::function<state::Async<state::Done>(const pb::TransItem&)> show_tx = {};
    // Shows the accept error text; completes when it closes.
    std::function<state::Async<state::Done>(const std::string&)> show_accept_error = {};
    // The main page's home tab.
    std::function<void()> show_home = {};
    // Whether the user may swap now (PIN or stored phrase check).
    std::function<state::Async<bool>()> authorize = {};
    // The authorisation of trading actions, kept while the screen is shown
    // (shared with the markets page); the swap's own, over `authorize`,
    // when none is given.
    jade::JadeOneTimeAuthorization* one_time = nullptr;
    // A random client subscription id.
    std::function<std::int64_t()> random_id = {};
    // The app's one quote subscription, shared with the markets page: a
    // start or stop on either side ends the other's quotes.
    market::QuoteSubscription* quotes = nullptr;
    // A Jade wallet, and whether its device must be unlocked before it signs.
    std::function<bool()> is_jade_wallet = {};
    std::function<bool()> jade_locked = {};
    // Asks the device to unlock.
    std::function<void()> unlock_jade = {};
    // Holds the accepted quote, with the time it arrived, for the Jade
    // signing dialog's count-down; and lets it go.
    std::function<void(const market::QuoteSuccess&)> keep_quote = {};
    std::function<void()> drop_quote = {};
    // Milliseconds since the epoch.
    std::function<std::int64_t()> now_ms = {};
  };

  explicit InstantSwap(Deps deps, QObject* parent = nullptr);

  // --- the library's replies (the dispatcher) ---
  void setMarkets(const std::vector<pb::MarketInfo>& markets);
  void addMarket(const pb::MarketInfo& m);
  void removeMarket(const pb::AssetPair& pair);
  void setQuote(const pb::From_Quote& quote);
  void setAcceptQuote(const pb::From_AcceptQuote& reply);

  // --- the screen's life: the selection lives while it shows ---
  Q_INVOKABLE void shown();
  Q_INVOKABLE void hidden();
  bool is_shown() const { return shown_; }

  // --- the screen's actions ---
  Q_INVOKABLE void setTopAmount(const QString& text);
  Q_INVOKABLE void setBottomAmount(const QString& text);
  Q_INVOKABLE void pickTopAsset(const QString& assetId);
  Q_INVOKABLE void pickBottomAsset(const QString& assetId);
  Q_INVOKABLE void toggle();
  Q_INVOKABLE void max();
  // The swap button and the Enter key: accepts the quote on screen, if any;
  // a locked Jade is only asked to unlock ("Unlock"), and the next press accepts.
  Q_INVOKABLE void accept();
  // Enter in the deliver field: `accept`, said in the debug log when it
  // takes the quote on screen.
  Q_INVOKABLE void acceptByEnter();
  // Stops the quote stream (the tab is left).
  Q_INVOKABLE void stopQuotes();

  // --- C++ reads ---
  const std::optional<pb::Asset>& top() const { return top_; }
  const std::optional<pb::Asset>& bottom() const { return bottom_; }
  std::vector<pb::Asset> top_list() const;
  std::vector<pb::Asset> bottom_list() const;
  std::optional<ExchangeSide> side() const;
  std::optional<pb::AssetPair> pair() const;
  std::int64_t top_units() const;
  std::int64_t bottom_units() const;
  std::optional<QuoteSuccess> quote_success() const;
  const std::optional<pb::From_Quote>& latest_quote() const { return latest_; }
  std::int64_t client_sub_id() const { return sub_id_; }
  bool swap_in_progress() const { return swap_in_progress_; }

  QVariantMap topAsset() const;
  QVariantMap bottomAsset() const;
  QVariantList topAssets() const;
  QVariantList bottomAssets() const;
  QString topAmount() const { return QString::fromStdString(top_text_); }
  QString bottomAmount() const { return QString::fromStdString(bottom_text_); }
  QString topBalance() const;
  QString bottomBalance() const;
  bool maxShown() const;
  QString topError() const;
  QString indexPrice() const { return QString::fromStdString(index_price_); }
  bool swapEnabled() const;
  QString swapText() const;
  bool accepting() const { return accept_in_progress_; }
  bool locked() const { return swap_in_progress_; }
  QString quoteIdText() const;

 signals:
  void changed();

 private:
  const AssetMap& assets() const;
  std::vector<pb::MarketInfo> stable() const;
  std::optional<pb::Asset> asset(const std::string& id) const;
  std::expected<void, std::string> send(const pb::To& to);
  void start_quotes(std::int64_t amount, pb::AssetType type, pb::TradeDir dir);
  // A new client subscription id (the shared one's when there is one).
  void renew_sub();
  void request_index_price();
  void on_wallet_changed();
  void reselect();
  void set_bottom_from(const std::optional<pb::Asset>& wish);
  void react_to_choice(const std::optional<pb::Asset>& before_top, const std::optional<pb::Asset>& before_bottom);
  void on_quote_changed();
  void on_amount_units(bool top_side);
  void check_accept_success();
  void reset_after_accept();
  // The accept's wait ended without its outcome: the screen starts afresh.
  void accept_ended();
  void let_quote_go();
  bool jade_wallet() const { return deps_.is_jade_wallet && deps_.is_jade_wallet(); }
  void reset_screen_values();
  std::int64_t balance(const std::string& id) const;

  Deps deps_;
  jade::JadeOneTimeAuthorization own_one_time_;
  jade::JadeOneTimeAuthorization* one_time_;
  bool shown_ = false;
  int viewers_ = 0;
  bool quotes_running_ = false;
  std::vector<pb::MarketInfo> markets_;
  std::optional<pb::Asset> top_, bottom_;
  std::vector<pb::Asset> top_list_cache_, bottom_list_cache_;
  std::optional<std::string> edit_;  // the asset id of the field typed in last
  std::string top_text_, bottom_text_;
  std::int64_t top_units_seen_ = 0, bottom_units_seen_ = 0;
  std::int64_t sub_id_ = 0;
  bool renewing_ = false;
  std::optional<pb::From_Quote> latest_;
  std::int64_t latest_received_ms_ = 0;
  bool keeping_quote_ = false;  // the accepted quote is held for the Jade dialog
  std::optional<QuoteSuccess> frozen_;  // the quote on screen; held while an accept runs
  std::optional<pb::From_AcceptQuote> accept_reply_;
  std::string accept_error_;
  bool accept_in_progress_ = false;
  bool swap_in_progress_ = false;
  bool error_dialog_open_ = false;
  std::string index_price_;
  // The accept sent, from its request until its reply, matched by the quote
  // id it carries; after a success reply, the follow-up of the swap's txid
  // until the wallet has it.
  state::PendingRequest accept_wait_;
  std::uint64_t accept_quote_id_ = 0;
};

}  // namespace app::providers::swap
