// The markets state over the real client library and the trading-server
// test peer with its market sub-API, with the fixture wallet synced from the
// Electrum test peer: the catalogue and the book reach the page, a limit
// order is submitted, edited and cancelled, a market order is accepted and
// completes as a swap, the chart has its candles and the history its page.
#include "app/tests/client_libraries.h"
#ifdef BREVISTO_REAL_CLIENT
#include "app/tests/real_wallet.h"
#include "app/tests/market/market_fixture.h"
#include "app/common/utils/build_config.h"
#include "app/providers/market/market_state.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/env.h"
#include "elements/encoding.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/ws/market_peer.h"
#include "testing/ws/trading_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace app::providers::market {
namespace {

using ::app::test_support::until;

namespace w = ::app::providers::wallet;
namespace mkt = brevisto_api::mkt;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;
using Layer = state::DialogService::Layer;

constexpr std::string_view kFxusd = test_support::kFixtureFxusd;

std::vector<QString> routes(const state::DialogService& dialogs) {
  std::vector<QString> out;
  for (const auto& v : dialogs.open()) out.push_back(v.toMap()["route"].toString());
  return out;
}

TEST(MarketRealLibrary, BookOrdersSwapChartAndHistoryAgainstTheTradingPeer) {
  common::utils::FlavorConfig({.isDesktop = true});
  const auto env = test_support::RealLibraryPeers::kEnv;
  const auto& network = brevisto_types::env_network(env);
  test_support::RealLibraryPeers peers;
  test_support::FixturePrevouts prevouts(peers.chain);
  peers.trading.answer_ok("RegisterAddresses", R"({"RegisterAddresses":null})");
  brevisto_testing::ws::MarketPeer market(peers.trading, env, network.policy_asset.bytes);
  market.configure(test_support::market_fixture_config(env));

  test_support::RealWallet real(peers.electrum.port(), "market_real");
  auto& dialogs = real.dialogs;
  MarketState state{{real.queue, dialogs, real.ws, real.args, "app.example", [] { return false; }}};
  ASSERT_TRUE(real.start(state));
  state.attach(real.wallet.get());
  ASSERT_TRUE(real.login_fixture());
  // This network's policy asset for the wallet to sell.
  const auto funding = real.fund(peers, 1'000'000);
  ASSERT_TRUE(funding);
  prevouts.add(*funding);
  market.set_prevouts(prevouts.lookup());

  // The page chooses the stable market and its book arrives.
  state.page_shown();
  ASSERT_TRUE(until([&] { return state.selected_pair().has_value(); })) << "no market list";
  EXPECT_EQ(state.selected_pair()->quote(), std::string(kFxusd));
  ASSERT_TRUE(until([&] { return state.book_model().rows()[0].bid.present; })) << "no book";
  EXPECT_EQ(state.book_model().rows()[0].bid.orderId, 42u);

  // A limit order whose total has more decimals than the quote asset
  // (0.00012345 x 26000.3 = 3.209737035 FXUSD): reviewed, submitted as typed,
  // its result shown.
  state.setSell(true);
  state.setLimitAmount("0.00012345");
  state.setLimitPrice("26000.3");
  EXPECT_EQ(state.limitPriceError(), "");
  ASSERT_TRUE(state.limitButtonEnabled());
  state.limitContinue();
  ASSERT_EQ(routes(dialogs), std::vector<QString>{"/desktopLimitPanelReviewOrder"});
  state.setTtl(1);
  state.submitReview();
  ASSERT_TRUE(until([&] { return market.orders_added().size() == 1; }));
  EXPECT_EQ(market.orders_added()[0].base_amount, 12'345u);
  ASSERT_TRUE(market.orders_added()[0].price.has_value());
  EXPECT_DOUBLE_EQ(market.orders_added()[0].price->value(), 26'000.3);
  ASSERT_TRUE(until([&] { return routes(dialogs) == std::vector<QString>{"/orderSubmitDialog"}; }));
  ASSERT_EQ(state.submitResult()["kind"].toString(), "success") << state.submitResult()["error"].toString().toStdString();
  dialogs.close_top_routes(Layer::own, "/orderSubmitDialog");
  ASSERT_TRUE(until([&] { return state.own_orders_model().count() == 1; })) << "the order is not among the own orders";
  const QString id = state.own_orders_model().data(state.own_orders_model().index(0), OwnOrdersModel::OrderIdRole).toString();

  // Edited, then cancelled.
  state.editOrder(id);
  ASSERT_EQ(routes(dialogs), std::vector<QString>{"/desktopOrderEdit"});
  state.setEditPrice("26500");
  state.acceptEdit();
  ASSERT_TRUE(until([&] { return market.orders_edited().size() == 1; }));
  state.deleteOrder(id);
  ASSERT_EQ(routes(dialogs), std::vector<QString>{"/deleteOrder"});
  dialogs.close(dialogs.open()[0].toMap()["id"].toInt(), true);
  ASSERT_TRUE(until([&] { return state.own_orders_model().count() == 0; })) << "the order stays";

  // A market order: quoted, previewed, accepted, a swap.
  state.setLimitMode(false);
  state.setMarketAmount("0.001");
  ASSERT_TRUE(until([&] { return state.quoteKind() == "success"; })) << state.quoteKind().toStdString();
  // The dealer's price agrees with the book's bid of 25 000.
  EXPECT_EQ(state.quoteView()["price"].toString().toDouble(), 25000.0) << state.quoteView()["price"].toString().toStdString();
  state.marketContinue(false);
  ASSERT_EQ(routes(dialogs), std::vector<QString>{"/desktopOrderPreview"});
  state.acceptPreview();
  ASSERT_TRUE(until([&] { return market.swap_tx().has_value(); })) << "no swap";
  ASSERT_TRUE(until([&] { return state.preview()["acceptState"].toString() != "empty" || routes(dialogs).empty(); }));

  // Charts and history.
  state.showChart();
  ASSERT_TRUE(until([&] { return state.candle_model().count() >= 1; }));
  state.hideChart();
  state.loadFirstHistory();
  ASSERT_TRUE(until([&] { return state.history_model().count() == 1; }));
  // A first page the server fails ends its request: the next view loads it.
  state.historyHidden();
  auto failing = test_support::market_fixture_config(env);
  failing.errors = {{"load_history", "history down"}};
  market.configure(failing);
  state.loadFirstHistory();
  ASSERT_TRUE(state.history_loading());
  ASSERT_TRUE(until([&] { return !state.history_loading(); })) << "the failed page's request never ended";
  EXPECT_EQ(state.history_model().count(), 0);
  market.configure(test_support::market_fixture_config(env));
  state.historyHidden();
  state.loadFirstHistory();
  ASSERT_TRUE(until([&] { return state.history_model().count() == 1; })) << "the history is loadable again";
  state.historyHidden();
  state.page_hidden();
}

}  // namespace
}  // namespace app::providers::market
#endif
