// The wallet state over a started facade and the stand-in library: what the
// library reports reaches the state, and the requests the state builds.
#include "app/tests/client_libraries.h"
#include "app/tests/fake_library.h"
#include "brevisto_client/tests/capture_logger.h"
#include "testing/locale/comma_locale.h"
#include "app/providers/wallet_state/phone_wallet.h"
#include "app/providers/wallet_state/tx_model.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "base/fs.h"
#include "app/providers/shell/desktop_dialog.h"
#include "brevisto_client/tests/capture_logger.h"

#include "app/common/utils/build_config.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace app::providers::wallet_state {
namespace {

namespace w = ::app::providers::wallet;
constexpr const char* kPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
constexpr const char* kAmpAsset = "aa00000000000000000000000000000000000000000000000000000000000001";

using ::app::test_support::FakeLibrary;
using ::app::test_support::without_client;

pb::Asset asset(const std::string& id, const std::string& ticker, int precision, bool amp = false, bool payjoin = false) {
  pb::Asset a;
  a.set_asset_id(id);
  a.set_ticker(ticker);
  a.set_name(ticker + " name");
  a.set_precision(precision);
  a.set_amp_market(amp);
  a.set_swap_market(!amp);
  if (payjoin) a.set_payjoin(true);
  return a;
}

pb::TransItem tx(const std::string& txid, std::int64_t created, std::vector<std::pair<std::string, std::int64_t>> balances,
                 std::int64_t fee = 0, bool confirmed = true) {
  pb::TransItem i;
  i.set_id(txid);
  i.set_created_at(created);
  i.mutable_tx()->set_txid(txid);
  i.mutable_tx()->set_network_fee(fee);
  for (auto& [id, amount] : balances) {
    auto* b = i.mutable_tx()->add_balances();
    b->set_asset_id(id);
    b->set_amount(amount);
  }
  if (!confirmed) {
    i.mutable_confs()->set_count(0);
    i.mutable_confs()->set_total(2);
  }
  return i;
}

class WalletStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    fake.reset();
    dialogs.set_mounted(true);
    wallet->startClient();
    pump();
    ASSERT_TRUE(wallet->client_state().initialized());
    state.attach(wallet.get());
    state.set_clock([] { return std::int64_t{1700000000000}; });
    pb::From env;
    env.mutable_env_settings()->set_policy_asset_id(kPolicy);
    env.mutable_env_settings()->set_usdt_asset_id(kUsdt);
    env.mutable_env_settings()->set_eurx_asset_id("");
    reply(env);
    add(asset(kPolicy, "L-BTC", 8, false, true));
    add(asset(kUsdt, "USDt", 8, false, true));
    add(asset(kAmpAsset, "AMPX", 0, true));
    fake.reset();
  }
  void pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    queue.drain();
  }
  void reply(const pb::From& from) {
    wallet->replies().add(from);
    pump();
  }
  void add(const pb::Asset& a) {
    pb::From f;
    *f.mutable_new_asset() = a;
    reply(f);
  }
  void balance(pb::Account account, std::vector<std::pair<std::string, std::int64_t>> list) {
    pb::From f;
    f.mutable_balance_update()->set_account(account);
    for (auto& [id, amount] : list) {
      auto* b = f.mutable_balance_update()->add_balances();
      b->set_asset_id(id);
      b->set_amount(amount);
    }
    reply(f);
  }
  void loaded(std::vector<pb::TransItem> items) {
    pb::From f;
    f.mutable_load_transactions();  // an empty list is a reply too
    for (auto& i : items) *f.mutable_load_transactions()->add_txs() = i;
    reply(f);
  }
  void addresses(pb::Account account, std::vector<std::string> list) {
    pb::From f;
    f.mutable_load_addresses()->set_account(account);
    int index = 0;
    for (const auto& a : list) {
      auto* x = f.mutable_load_addresses()->add_addresses();
      x->set_address(a);
      x->set_unconfidential_address("ex" + a);
      x->set_index(index++);
      x->set_is_internal(false);
    }
    reply(f);
  }
  // Outputs as (address, txid, asset, amount).
  void utxos(pb::Account account, std::vector<std::tuple<std::string, std::string, std::string, std::int64_t>> list) {
    pb::From f;
    f.mutable_load_utxos()->set_account(account);
    for (const auto& [address, txid, assetId, amount] : list) {
      auto* u = f.mutable_load_utxos()->add_utxos();
      u->set_txid(txid);
      u->set_vout(0);
      u->set_asset_id(assetId);
      u->set_amount(static_cast<std::uint64_t>(amount));
      u->set_address(address);
      u->set_is_internal(false);
      u->set_is_confidential(true);
    }
    reply(f);
  }
  void prices(std::map<std::string, double> list) {
    pb::From f;
    f.mutable_portfolio_prices();
    for (const auto& [id, price] : list) (*f.mutable_portfolio_prices()->mutable_prices_usd())[id] = price;
    reply(f);
  }
  pb::From created_reply(const pb::CreateTx& req, const std::string& id) {
    pb::From f;
    auto* c = f.mutable_create_tx_result()->mutable_created_tx();
    c->set_id(id);
    *c->mutable_req() = req;
    c->set_input_count(1);
    c->set_output_count(3);
    c->set_size(2500);
    c->set_vsize(1200);
    c->set_discount_vsize(400);
    c->set_network_fee(40);
    c->set_fee_per_byte(0.1);
    for (const auto& a : req.addressees()) *c->add_addressees() = a;
    return f;
  }

  FakeLibrary fake;
  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_FAKE_CLIENT};
  WalletState state{queue};
  w::MarketServices market;
  w::SettingsServices settings;
  app::state::DialogService dialogs;
  UtilsProvider ui{dialogs};
  std::unique_ptr<w::BrevistoWallet> wallet = std::make_unique<w::BrevistoWallet>(w::BrevistoWallet::Deps{
      queue, status, args, lib, state, market, settings, ui, QString::fromStdString(::testing::TempDir() + "/work")});
};

TEST_F(WalletStateTest, BalancesAndUsdValuesAreExact) {
  balance(pb::REG, {{kPolicy, 50000000}, {kUsdt, 1234567}});
  pb::From prices;
  (*prices.mutable_portfolio_prices()->mutable_prices_usd())[kPolicy] = 0.1 + 0.2;  // 0.30000000000000004
  (*prices.mutable_portfolio_prices()->mutable_prices_usd())[kUsdt] = 1.0;
  reply(prices);
  // 0.5 L-BTC at the price's shortest text, plus 0.01234567 USDt.
  EXPECT_EQ(state.usd_value(kPolicy, 50000000)->to_string(), "0.15000000000000002");
  EXPECT_EQ(state.totalUsd(), "0.16");
  const auto rows = state.assetRows();
  ASSERT_GE(rows.size(), 2);
  EXPECT_EQ(rows[0].toMap()["ticker"].toString(), "L-BTC");
  EXPECT_EQ(rows[0].toMap()["amount"].toString(), "0.50000000");
  // A price that disappears takes the value with it.
  prices.mutable_portfolio_prices()->mutable_prices_usd()->erase(kUsdt);
  reply(prices);
  EXPECT_FALSE(state.usd_value(kUsdt, 1));
}

// An account asset with history but no balance is a candidate: listed when
// the wallet always lists it. Values without a price say why they are 0.
TEST_F(WalletStateTest, AssetsWithHistoryAndValuesWithoutAPrice) {
  brevisto_client::testing::CaptureLogger log;
  auto tickers = [&] {
    std::vector<std::string> out;
    for (const auto& r : state.assetRows()) out.push_back(r.toMap()["ticker"].toString().toStdString());
    return out;
  };
  EXPECT_EQ(tickers(), std::vector<std::string>{"L-BTC"});
  loaded({tx("t1", 1000, {{kUsdt, -5}})});
  EXPECT_EQ(tickers(), (std::vector<std::string>{"L-BTC", "USDt"}));

  EXPECT_FALSE(state.usd_value("", 1));
  EXPECT_FALSE(state.usd_value(kUsdt, 1));
  EXPECT_FALSE(state.usd_value("ff", 1));
  pb::From prices;
  (*prices.mutable_portfolio_prices()->mutable_prices_usd())[kUsdt] = 0.0;
  reply(prices);
  EXPECT_FALSE(state.usd_value(kUsdt, 1));
  const auto warnings = log.messages(base::log::Level::Warn);
  for (const std::string line :
       {std::string("[amountUsdProvider] Asset ID is null, returning 0"),
        std::string("[amountUsdProvider] Portfolio asset price not found for (USDt) assetId: ") + kUsdt + ", returning 0",
        std::string("[amountUsdProvider] Portfolio asset price not found for (unknown) assetId: ff, returning 0"),
        std::string("[amountUsdProvider] Parsed portfolio asset price is 0 for (USDt) assetId: ") + kUsdt +
            ", returning 0"}) {
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), line), warnings.end()) << line << "\n" << log.dump();
  }
}

// The AMP asset ids: the visible AMP account assets and the ids the library
// announces, each once; a change of the visible ones builds the list again.
TEST_F(WalletStateTest, AmpAssetIdsFollowTheVisibleAmpAssets) {
  pb::From amp;
  amp.mutable_amp_assets()->add_assets("a1");
  amp.mutable_amp_assets()->add_assets("a1");
  reply(amp);
  EXPECT_EQ(state.ampAssetIds(), std::vector<std::string>{"a1"});
  reply(amp);
  EXPECT_EQ(state.ampAssetIds(), std::vector<std::string>{"a1"});
  // A new visible AMP account asset builds the list again from those alone.
  balance(pb::AMP_, {{kPolicy, 5}});
  EXPECT_EQ(state.ampAssetIds(), std::vector<std::string>{kPolicy});
}

// The updated items are logged as they come and go.
TEST_F(WalletStateTest, UpdatedItemsAreLogged) {
  brevisto_client::testing::CaptureLogger log;
  pb::From updated;
  *updated.mutable_updated_txs()->add_items() = tx("t9", 1000, {{kPolicy, 5}});
  reply(updated);
  EXPECT_TRUE(log.has_at(base::log::Level::Debug, "[UpdatedTxsNotifier] update: [")) << log.dump();
  pb::From removed;
  removed.mutable_removed_txs();
  reply(removed);
  EXPECT_FALSE(log.has_at(base::log::Level::Debug, "[UpdatedTxsNotifier] remove: ")) << "nothing to remove";
  removed.mutable_removed_txs()->add_txids("t9");
  reply(removed);
  EXPECT_TRUE(log.has_at(base::log::Level::Debug, "[UpdatedTxsNotifier] remove: RemovedTxs(txids: [t9])"));
  EXPECT_TRUE(state.txs().updated().empty());
}

TEST_F(WalletStateTest, AssetMapChangesKeepTheSendAsset) {
  balance(pb::REG, {{kPolicy, 1000}, {kUsdt, 500}});
  state.setSendAsset(kUsdt);
  add(asset("bb00000000000000000000000000000000000000000000000000000000000002", "NEW", 2));
  pb::Asset changed = asset(kUsdt, "USDt", 8, false, true);
  changed.set_icon("aWNvbg==");
  add(changed);
  EXPECT_EQ(state.sendAssetId().toStdString(), kUsdt);
  // An asset the wallet does not hold falls back to the policy asset.
  state.setSendAsset("bb00000000000000000000000000000000000000000000000000000000000002");
  EXPECT_EQ(state.sendAssetId().toStdString(), kPolicy);
}

// Each asset's icon revision is its own: an announcement moves the
// revision of its asset alone, and only when the record changed, so the
// icons of other assets hear nothing.
TEST_F(WalletStateTest, AnAnnouncementMovesOnlyItsOwnAssetsIconRevision) {
  const QString usdt = QString::fromLatin1(kUsdt), policy = QString::fromLatin1(kPolicy);
  IconRevision* usdt_revision = state.iconRevision(usdt);
  IconRevision* policy_revision = state.iconRevision(policy);
  EXPECT_EQ(state.iconRevision(usdt), usdt_revision);  // one object per asset
  const int usdt_before = usdt_revision->value();
  const int policy_before = policy_revision->value();
  QSignalSpy usdt_told(usdt_revision, &IconRevision::valueChanged);
  QSignalSpy policy_told(policy_revision, &IconRevision::valueChanged);
  // The icon provider holds the new record before the views hear of it.
  int assets_seen_at = -1;
  QObject::connect(&state, &WalletState::assetsChanged, &state,
                   [&] { assets_seen_at = static_cast<int>(usdt_told.count()); });
  pb::Asset changed = asset(kUsdt, "USDt", 8, false, true);
  changed.set_icon("aWNvbg==");
  add(changed);
  EXPECT_EQ(assets_seen_at, 0);
  EXPECT_EQ(usdt_told.count(), 1);
  EXPECT_EQ(usdt_revision->value(), usdt_before + 1);
  EXPECT_EQ(policy_told.count(), 0);
  EXPECT_EQ(policy_revision->value(), policy_before);
  // The same record again changes nothing; a new asset tells no other.
  add(changed);
  add(asset("bb00000000000000000000000000000000000000000000000000000000000003", "NEWER", 2));
  EXPECT_EQ(usdt_told.count(), 1);
  EXPECT_EQ(policy_told.count(), 0);
  // An asset first asked about after its record changed starts at its revision.
  EXPECT_EQ(state.iconRevision("bb00000000000000000000000000000000000000000000000000000000000003")->value(), 1);
  // A reset of the asset list moves every gone asset's revision.
  state.resetAssets({});
  EXPECT_EQ(usdt_told.count(), 2);
  EXPECT_EQ(policy_told.count(), 1);
}

TEST_F(WalletStateTest, EveryChangeOfTheLoadStateIsLoggedAtDebugLevel) {
  brevisto_client::testing::CaptureLogger log;
  state.showHistory();
  pump();
  pb::From err;
  err.mutable_load_transactions()->set_error_msg("server gone");
  reply(err);
  state.retryLoad();
  pump();
  loaded({tx("t1", 1000, {{kPolicy, 5}})});
  std::vector<std::string> lines;
  for (const auto& m : log.messages(base::log::Level::Debug))
    if (m.starts_with("[DTxHistory]")) lines.push_back(m);
  EXPECT_EQ(lines, (std::vector<std::string>{"[DTxHistory] load state: LoadTransactionsState.loading()",
                                      "[DTxHistory] load state: LoadTransactionsState.error(errorMsg: server gone)",
                                      "[DTxHistory] load state: LoadTransactionsState.loading()",
                                      "[DTxHistory] load state: LoadTransactionsState.empty()"}));
}

// The notice of a left-out AMP account belongs to the wallet whose lists
// said so: cleaning that wallet's states (a logout, a deleted wallet) takes
// it with them, so the next wallet does not show it.
TEST_F(WalletStateTest, TheAmpMissingNoticeGoesWithItsWallet) {
  pb::From missing;
  missing.mutable_load_transactions()->mutable_missing_account()->set_account(pb::AMP_);
  missing.mutable_load_transactions()->mutable_missing_account()->set_reason("the AMP wallet is disconnected");
  reply(missing);
  EXPECT_EQ(state.ampMissing(), "the AMP wallet is disconnected");
  pb::From logout;
  logout.mutable_logout();
  reply(logout);
  EXPECT_EQ(state.ampMissing(), "");
}

TEST_F(WalletStateTest, TransactionLoadCycleSendsOneRequestAndErrorsEnd) {
  state.showHistory();
  state.txs().loadTransactions();
  pump();
  EXPECT_EQ(fake.of(pb::To::kLoadTransactions).size(), 1u);
  EXPECT_EQ(state.loadStateName(), "loading");
  // The export dialog opened during the load follows it to the end.
  state.openExport();
  EXPECT_EQ(state.exportState(), "loading");
  pb::From err;
  err.mutable_load_transactions()->set_error_msg("server gone");
  reply(err);
  EXPECT_EQ(state.loadError(), "server gone");
  EXPECT_EQ(state.exportState(), "error");
  EXPECT_EQ(state.exportError(), "server gone");
  // Events do not repeat a failing request; an explicit retry does.
  pb::From new_tx;
  new_tx.mutable_new_tx();
  reply(new_tx);
  EXPECT_EQ(fake.of(pb::To::kLoadTransactions).size(), 1u);
  state.retryLoad();
  pump();
  EXPECT_EQ(fake.of(pb::To::kLoadTransactions).size(), 2u);
  EXPECT_EQ(state.exportState(), "loading");
  loaded({tx("t1", 1000, {{kPolicy, 5}}), tx("t2", 2000, {{kPolicy, -5}}, 1)});
  EXPECT_EQ(state.loadStateName(), "empty");
  EXPECT_EQ(state.exportState(), "loaded");
  EXPECT_EQ(state.exportCount(), 2);
  EXPECT_EQ(state.tx_model().count(), 2);
  // An export opened on a fresh error shows it at once rather than waiting.
  reply(err);
  state.openExport();
  EXPECT_EQ(state.exportState(), "error");
}

// A failed load stands while a view shows it; once the last one is gone
// the error goes with it, and the next trigger loads again.
TEST_F(WalletStateTest, AFailedLoadGoesWithTheLastViewAndTheNextTriggerLoads) {
  pb::From err;
  err.mutable_load_transactions()->set_error_msg("server gone");
  pb::From new_tx;
  new_tx.mutable_new_tx();
  struct Case {
    const char* trigger;
    std::function<void()> fire;
  };
  const Case cases[] = {
      {"a new transaction", [&] { reply(new_tx); }},
      {"the history shown", [&] { state.showHistory(); }},
      {"the export opened", [&] { state.openExport(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    state.showHistory();
    state.openExport();
    pump();
    state.retryLoad();
    pump();
    reply(err);
    ASSERT_EQ(state.loadStateName(), "error");
    const auto asked = fake.of(pb::To::kLoadTransactions).size();
    state.hideHistory();
    reply(new_tx);
    EXPECT_EQ(state.loadStateName(), "error") << "the export dialog still shows it";
    state.closeExport();
    EXPECT_EQ(state.loadStateName(), "empty");
    EXPECT_EQ(fake.of(pb::To::kLoadTransactions).size(), asked);
    c.fire();
    pump();
    EXPECT_EQ(fake.of(pb::To::kLoadTransactions).size(), asked + 1);
    EXPECT_EQ(state.loadStateName(), "loading");
    // Failing with no view left, the error goes at once.
    reply(err);
    if (std::string(c.trigger) == "a new transaction") EXPECT_EQ(state.loadStateName(), "empty");
    loaded({});
    state.hideHistory();
    state.closeExport();
  }
}

// The export dialog closed under its save dialog (every popup closes for a
// link or a request), or the client restarted while the save dialog was
// open: the save it began ends, the save dialog closes, a place chosen in
// it afterwards writes nothing, and the next export saves.
TEST_F(WalletStateTest, AnExportClosedDuringItsSaveEndsTheSave) {
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "client restarted" : "export closed");
    state.openExport();
    pump();
    loaded({tx("t1", 1000, {{kPolicy, 5}})});
    const auto save = state.beginCsvSave();
    ASSERT_EQ(state.csvSaveState(), "loading");
    ASSERT_EQ(state.csvSaveRequest(), save);
    if (restart) emit wallet->clientStarting();
    else state.closeExport();
    EXPECT_EQ(state.csvSaveState(), "error");
    EXPECT_EQ(state.csvSaveRequest(), 0) << "the save dialog showing it closes";
    const auto file = std::filesystem::path(::testing::TempDir()) / "late_choice.csv";
    std::filesystem::remove(file);
    EXPECT_FALSE(state.exportCsv(save, QString::fromStdString(file.string())));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(state.csvSaveState(), "error");
    if (restart) state.closeExport();
    // The next export saves.
    state.openExport();
    pump();
    loaded({tx("t1", 1000, {{kPolicy, 5}})});
    const auto next = state.beginCsvSave();
    EXPECT_TRUE(state.exportCsv(next, QString::fromStdString(file.string())));
    EXPECT_TRUE(std::filesystem::exists(file));
    state.closeExport();
  }
}

// The phone-style export without a share sheet: the private file it shares
// is copied to the place chosen in the save dialog; before any share, or to
// a place that cannot be written, nothing is copied.
TEST_F(WalletStateTest, ASharedExportIsCopiedToThePlaceChosenForIt) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "shared_export";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto target = dir / "chosen.csv";
  EXPECT_FALSE(state.saveSharedCsv(QString::fromStdString(target.string()))) << "nothing shared yet";
  EXPECT_FALSE(std::filesystem::exists(target));
  state.set_share_folder(QString::fromStdString(dir.string()));
  state.openExport();
  pump();
  loaded({tx("t1", 1000, {{kPolicy, 5}})});
  ASSERT_TRUE(state.shareCsv());
  const auto shared = std::filesystem::path(state.exportResult().toStdString());
  EXPECT_EQ(shared.filename(), "data.csv");
  // A file URL, as the save dialog gives it.
  ASSERT_TRUE(state.saveSharedCsv(QUrl::fromLocalFile(QString::fromStdString(target.string())).toString()));
  EXPECT_EQ(base::read_file(target).value(), base::read_file(shared).value());
  EXPECT_NE(base::read_file(target).value().find("t1"), std::string::npos);
  EXPECT_FALSE(state.saveSharedCsv(QString::fromStdString((dir / "missing" / "x.csv").string())));
  EXPECT_FALSE(state.saveSharedCsv(QString()));
  state.closeExport();
}

TEST_F(WalletStateTest, RowsNameSeveralOutputsTheirTickersAndAPegsOtherAddress) {
  add(asset(kPolicy, "L-BTC", 8));
  add(asset(kUsdt, "USDt", 8));
  add(asset(kAmpAsset, "AMPX", 0, true));
  state.showHistory();
  pump();
  loaded({tx("two-out", 4000, {{kUsdt, -5}, {kAmpAsset, -2}, {kPolicy, -10}}, 10),
          tx("three-in", 3000, {{kUsdt, 5}, {kAmpAsset, 2}, {kPolicy, 7}, {"unlisted", 1}}),
          tx("one-in", 2000, {{kUsdt, 5}}), tx("one-out", 1000, {{kUsdt, -5}, {kPolicy, -10}}, 10)});
  pb::TransItem peg;
  peg.set_id("order-1");
  peg.set_created_at(5000);
  peg.mutable_peg()->set_is_peg_in(false);
  peg.mutable_peg()->set_amount_send(100);
  peg.mutable_peg()->set_amount_recv(90);
  peg.mutable_peg()->set_addr_send("tlq1delivery");
  peg.mutable_peg()->set_addr_recv("bcrt1payout");
  peg.mutable_peg()->set_txid_send("peg-send");
  state.setPegItems({peg});
  pump();
  auto& model = state.tx_model();
  ASSERT_EQ(model.count(), 5);
  const auto at = [&](int row, int role) { return model.data(model.index(row), role); };
  // Newest first: the peg-out, then the payments.
  EXPECT_EQ(at(0, TxListModel::KindRole).toString(), "pegOut");
  EXPECT_EQ(at(0, TxListModel::PegAddressRole).toString(), "bcrt1payout");
  EXPECT_FALSE(at(0, TxListModel::MultipleRole).toBool());
  EXPECT_TRUE(at(1, TxListModel::MultipleRole).toBool());  // two assets paid, the fee not counted
  EXPECT_TRUE(at(2, TxListModel::MultipleRole).toBool());
  EXPECT_EQ(at(2, TxListModel::RecvTickersRole).toString(), "USDt, AMPX, L-BTC...");
  EXPECT_FALSE(at(3, TxListModel::MultipleRole).toBool());
  EXPECT_FALSE(at(4, TxListModel::MultipleRole).toBool());
  EXPECT_EQ(at(4, TxListModel::PegAddressRole).toString(), "");
  // The asset of each amount cell: none where the cell says "Multiple outputs" or is empty.
  const struct {
    int row;
    const char* sent;
    const char* recv;
  } assets[] = {{1, "", ""}, {2, "", ""}, {3, "", kUsdt}, {4, kUsdt, ""}};
  for (const auto& c : assets) {
    EXPECT_EQ(at(c.row, TxListModel::SentAssetRole).toString(), c.sent) << c.row;
    EXPECT_EQ(at(c.row, TxListModel::RecvAssetRole).toString(), c.recv) << c.row;
  }
}

TEST_F(WalletStateTest, PegShownAsTransactionMakesNoGhostRow) {
  pb::TransItem peg;
  peg.set_id("order-1");
  peg.set_created_at(5);
  peg.mutable_peg()->set_is_peg_in(true);
  peg.mutable_peg()->set_amount_send(100);
  peg.mutable_peg()->set_amount_recv(90);
  pb::From show;
  *show.mutable_show_transaction()->mutable_tx() = peg;
  reply(show);
  pb::From updated;
  *updated.mutable_updated_txs()->add_items() = peg;
  reply(updated);
  EXPECT_EQ(state.txs().allTxs->size(), 0u);
  EXPECT_EQ(state.tx_model().count(), 0);
}

TEST_F(WalletStateTest, NewBlockReloadsOnlyWithUnconfirmedItems) {
  state.showHistory();
  pump();
  loaded({tx("a", 1, {{kPolicy, 5}})});
  const auto before = fake.of(pb::To::kLoadTransactions).size();
  pb::From block;
  block.mutable_new_block();
  reply(block);
  EXPECT_EQ(fake.of(pb::To::kLoadTransactions).size(), before);
  loaded({tx("b", 2, {{kPolicy, 5}}, 0, false)});
  reply(block);
  EXPECT_EQ(fake.of(pb::To::kLoadTransactions).size(), before + 1);
}

// The library's updates list only the transactions short of final: a new
// transaction that arrives final, and one that turns final, reach the map
// through the full list, with the history off screen too.
TEST_F(WalletStateTest, FinalTransactionsComeWithTheFullList) {
  const auto loads = [&] { return fake.of(pb::To::kLoadTransactions).size(); };
  pb::From new_tx;
  new_tx.mutable_new_tx();
  reply(new_tx);
  ASSERT_EQ(loads(), 1u);
  loaded({tx("final", 1, {{kPolicy, 5}})});
  ASSERT_NE(state.txs().allTxs->find("final"), nullptr);
  EXPECT_FALSE(state.txs().allTxs->find("final")->has_confs());

  const auto updated = [&](std::vector<pb::TransItem> items) {
    pb::From f;
    f.mutable_updated_txs();  // an empty list is an update too
    for (auto& i : items) *f.mutable_updated_txs()->add_items() = i;
    reply(f);
  };
  // Pending ones that stay pending need no full list.
  updated({tx("pending", 2, {{kPolicy, 7}}, 0, false)});
  updated({tx("pending", 2, {{kPolicy, 7}}, 0, false)});
  EXPECT_EQ(loads(), 1u);
  // The one that left the list has turned final.
  updated({});
  ASSERT_EQ(loads(), 2u);
  loaded({tx("final", 1, {{kPolicy, 5}}), tx("pending", 2, {{kPolicy, 7}})});
  EXPECT_FALSE(state.txs().allTxs->find("pending")->has_confs());
  EXPECT_TRUE(state.txs().updated().empty());
  updated({});
  EXPECT_EQ(loads(), 2u);

  // News while a list is on its way: one more load follows that list.
  reply(new_tx);
  reply(new_tx);
  ASSERT_EQ(loads(), 3u);
  loaded({});
  EXPECT_EQ(loads(), 4u);
  loaded({});
  EXPECT_EQ(loads(), 4u);
}

TEST_F(WalletStateTest, ReceiveAddressShowsNothingUntilTheNewOneArrives) {
  state.requestReceiveAddress(pb::REG);
  pb::From r;
  r.mutable_recv_address()->set_account(pb::REG);
  r.mutable_recv_address()->mutable_addr()->set_addr("lq1previous");
  r.mutable_recv_address()->set_request_id(fake.of(pb::To::kGetRecvAddress).back().request_id());
  reply(r);
  EXPECT_EQ(state.receiveAddress(), "lq1previous");
  state.requestReceiveAddress(pb::AMP_);
  ASSERT_EQ(fake.of(pb::To::kGetRecvAddress).size(), 2u);
  EXPECT_EQ(fake.of(pb::To::kGetRecvAddress)[1].get_recv_address(), pb::AMP_);
  EXPECT_TRUE(state.receivePending());
  EXPECT_EQ(state.receiveAddress(), "");
  EXPECT_TRUE(state.receiveGroups().isEmpty());
  // A late reply for the other account is not taken for this one.
  reply(r);
  EXPECT_EQ(state.receiveAddress(), "");
  r.mutable_recv_address()->set_account(pb::AMP_);
  r.mutable_recv_address()->mutable_addr()->set_addr("lq1ampaddr");
  r.mutable_recv_address()->set_request_id(fake.of(pb::To::kGetRecvAddress).back().request_id());
  reply(r);
  EXPECT_FALSE(state.receivePending());
  EXPECT_EQ(state.receiveAddress(), "lq1ampaddr");
  EXPECT_EQ(state.receiveGroups(), (QStringList{"lq1a", "mpad", "dr"}));
  // The copy banner names the account of the address and lasts 1.5 s; closing ends it.
  EXPECT_EQ(state.receiveCopied(), "");
  state.copyReceiveAddress();
  EXPECT_EQ(state.receiveCopied(), "AMP address copied");
  EXPECT_EQ(state.receive_copied_timer().interval(), 1500);
  EXPECT_TRUE(state.receive_copied_timer().isActive());
  state.resetReceive();
  EXPECT_EQ(state.receiveCopied(), "");
  EXPECT_FALSE(state.receive_copied_timer().isActive());
  // Nothing to copy while the address is on its way.
  state.copyReceiveAddress();
  EXPECT_EQ(state.receiveCopied(), "");
}

TEST_F(WalletStateTest, FreeBalanceIsThePayingAccountsAndComparedInUnits) {
  balance(pb::REG, {{kPolicy, 30000001}});
  balance(pb::AMP_, {{kPolicy, 90000000}, {kAmpAsset, 7}});
  state.setSendAddress("lq1dest");
  // Not the sum over both accounts: a payment pays from one.
  EXPECT_EQ(state.freeBalance(), "0.30000001");
  state.setSendAmount("0.30000001");
  EXPECT_TRUE(state.validData());
  EXPECT_FALSE(state.insufficientFunds());
  state.setSendAmount("0.30000002");
  EXPECT_TRUE(state.insufficientFunds());
  EXPECT_FALSE(state.validData());
  EXPECT_EQ(state.sendUsd(), "");
  state.setSendAsset(kAmpAsset);
  EXPECT_EQ(state.freeBalance(), "7");
  state.setSendAmount("7");
  EXPECT_TRUE(state.validData());
  // The outputs list's rows: the amount and the ticker apart, and the chip
  // for a receiver paid from the AMP account only.
  ASSERT_TRUE(state.addFormOutput());
  state.setSendAsset(kPolicy);
  state.setSendAddress("lq1other");
  state.setSendAmount("0.1");
  ASSERT_TRUE(state.addFormOutput());
  ASSERT_EQ(state.outputs().size(), 2);
  const auto amp = state.outputs()[0].toMap(), reg = state.outputs()[1].toMap();
  EXPECT_EQ(amp["amount"].toString(), "7");
  EXPECT_EQ(amp["ticker"].toString(), "AMPX");
  EXPECT_TRUE(amp["ampAccount"].toBool());
  EXPECT_EQ(reg["amount"].toString(), "0.10000000");
  EXPECT_EQ(reg["ticker"].toString(), "L-BTC");
  EXPECT_FALSE(reg["ampAccount"].toBool());
  // A Bitcoin address is never valid data here.
  state.setSendAddress("bc1qsomething");
  EXPECT_FALSE(state.validData());
}

// A digit past the asset's precision never gets in, and an amount that
// holds one anyway (a payment link) is not rounded into a payment.
TEST_F(WalletStateTest, AmountsTakeNoDigitPastThePrecision) {
  balance(pb::REG, {{kPolicy, 100000000}, {kUsdt, 500000000}});
  add(asset(kUsdt, "USDt", 2));
  state.setSendAddress("lq1dest");
  EXPECT_EQ(state.sendPrecision(), 8);
  state.setSendAmount("0.12345678");
  state.setSendAmount("0.123456789");
  EXPECT_EQ(state.sendAmount(), "0.12345678");
  state.setSendAmount("0.12345678 9");
  EXPECT_EQ(state.sendAmount(), "0.12345678");
  state.setSendAsset(kUsdt);
  EXPECT_EQ(state.sendPrecision(), 2);
  state.setSendAmount("1.25");
  state.setSendAmount("1.255");
  EXPECT_EQ(state.sendAmount(), "1.25");
  EXPECT_EQ(state.amountError(), "");
  EXPECT_TRUE(state.validData());

  state.setSendAddress(QString("liquidnetwork:lq1dest?amount=0.123456789&assetid=%1").arg(kPolicy));
  EXPECT_EQ(state.sendAmount(), "0.123456789");
  EXPECT_EQ(state.amountError(), "Incorrect amount") << "Review stays off, and the form says why";
  EXPECT_FALSE(state.validData());
  EXPECT_FALSE(state.addFormOutput());
  state.startReview(false);
  EXPECT_TRUE(fake.of(pb::To::kCreateTx).empty());
}

// A payment link is read whole: pasted at once, or typed one key at a time
// and read when the typing ends (its address alone would already parse).
TEST_F(WalletStateTest, APaymentLinkTypedKeyByKeyIsReadWhenTheTypingEnds) {
  balance(pb::REG, {{kPolicy, 100000000}});
  const QString link = "liquidnetwork:lq1dest?amount=0.5";
  for (int n = 1; n <= link.size(); ++n) state.setSendAddress(link.left(n));
  EXPECT_TRUE(state.sendAddressHeld());
  EXPECT_EQ(state.sendAddress(), link);
  EXPECT_EQ(state.addressError(), "");
  EXPECT_FALSE(state.validData());
  EXPECT_EQ(state.sendAmount(), "");
  state.releaseSendAddress();
  EXPECT_FALSE(state.sendAddressHeld());
  EXPECT_EQ(state.sendAddress(), "lq1dest");
  EXPECT_EQ(state.sendAmount(), "0.5");
  EXPECT_TRUE(state.validData());
  // Deleting back into a plain text is read at each key again.
  state.resetSendForm();
  for (int n = 1; n <= link.size(); ++n) state.setSendAddress(link.left(n));
  state.setSendAddress("lq1de");
  EXPECT_FALSE(state.sendAddressHeld());
  // A whole link put in at once (pasted, dropped) is read at once, also
  // when it is one character longer than the link being typed.
  state.resetSendForm();
  for (int n = 1; n < link.size(); ++n) state.setSendAddress(link.left(n));
  state.putSendAddress(" " + link + "\n");
  EXPECT_FALSE(state.sendAddressHeld());
  EXPECT_EQ(state.sendAddress(), "lq1dest");
  EXPECT_EQ(state.sendAmount(), "0.5");
  // Review with a link still being typed takes the whole link.
  state.resetSendForm();
  for (int n = 1; n <= link.size(); ++n) state.setSendAddress(link.left(n));
  ASSERT_EQ(state.startReview(false), "");
  const auto sent = fake.of(pb::To::kCreateTx);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].create_tx().addressees_size(), 1);
  EXPECT_EQ(sent[0].create_tx().addressees(0).address(), "lq1dest");
  EXPECT_EQ(sent[0].create_tx().addressees(0).amount(), 50000000);
}

// The Liquid send form takes Liquid receivers only: a Bitcoin address or a
// "bitcoin:" link is refused as an address, not shown as a receiver.
TEST_F(WalletStateTest, BitcoinReceiversAreRefusedOnTheLiquidForm) {
  balance(pb::REG, {{kPolicy, 100000000}});
  for (const char* text : {"bc1qsomething", "bitcoin:bc1qsomething?amount=0.5", "liquidnetwork:bc1qsomething"}) {
    state.setSendAddress({});
    state.setSendAddress(text);
    EXPECT_EQ(state.addressError(), "Invalid address") << text;
    EXPECT_FALSE(state.validData()) << text;
    EXPECT_EQ(state.sendAmount(), "") << text;
    EXPECT_EQ(state.sendAssetId().toStdString(), kPolicy) << text;
  }
}

TEST_F(WalletStateTest, PaymentAmountsAndFeesUnderACommaLocale) {
  brevisto_testing::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << comma.missing();
  balance(pb::REG, {{kPolicy, 100000000}});
  state.setSendAddress("lq1dest");
  state.setSendAmount("0.25");
  EXPECT_TRUE(state.validData());
  ASSERT_EQ(state.startReview(false), "");
  const auto sent = fake.of(pb::To::kCreateTx);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].create_tx().addressees(0).amount(), 25000000);
  reply(created_reply(sent[0].create_tx(), "created-1"));
  EXPECT_EQ(state.review()["feePerByte"].toString(), "0.100 s/b");
}

TEST_F(WalletStateTest, AddressChecksSeeTheWholeText) {
  balance(pb::REG, {{kPolicy, 100000000}});
  const std::string with_nul("lq1good\0junk", 12);
  state.setSendAddress(QString::fromUtf8(with_nul.data(), static_cast<int>(with_nul.size())));
  EXPECT_EQ(state.addressError(), "Invalid address");
  EXPECT_FALSE(wallet->isAddrTypeValid(with_nul, 2));
  EXPECT_TRUE(wallet->isAddrTypeValid("lq1good", 2));
}

TEST_F(WalletStateTest, PaymentLinkFillsTheFormWithPlainDecimals) {
  balance(pb::REG, {{kPolicy, 100000000}, {kUsdt, 500000000}});
  state.setSendAddress(QString("liquidnetwork:lq1dest?amount=1e-7&assetid=%1").arg(kUsdt));
  EXPECT_EQ(state.sendAddress(), "lq1dest");
  EXPECT_EQ(state.sendAmount(), "0.0000001");
  EXPECT_EQ(state.sendAssetId().toStdString(), kUsdt);
  auto r = AddressParser::parse_bip21("liquidnetwork:lq1x?amount=-2&label=a+b&message=hi%20there", BIP21AddressType::liquidnetwork,
                                      kPolicy, state.assets());
  auto& p = std::get<BIP21Result>(r);
  EXPECT_FALSE(p.amount);
  EXPECT_EQ(p.label, "a b");
  EXPECT_EQ(p.message, "hi there");
  EXPECT_EQ(p.assetId, kPolicy);
  EXPECT_EQ(p.ticker, "L-BTC");
  auto unknown = AddressParser::parse_bip21("liquidnetwork:lq1x?assetid=ff", BIP21AddressType::liquidnetwork, kPolicy,
                                            state.assets());
  EXPECT_EQ(std::get<BIP21Result>(unknown).ticker, "???");
  // The URI's address is checked too.
  state.setSendAddress("liquidnetwork:nonsense?amount=1");
  EXPECT_EQ(state.addressError(), "Invalid address");
}

TEST_F(WalletStateTest, PaymentLinksSwitchToTheirAssetOrAreRefused) {
  const QString usdt_link = QString("liquidnetwork:lq1dest?amount=0.5&assetid=%1").arg(kUsdt);
  const QString unknown_link = "liquidnetwork:lq1dest?amount=1&assetid=" + QString(64, 'f');
  const std::vector<std::pair<std::string, std::int64_t>> both = {{kPolicy, 100000000}, {kUsdt, 500000000}};
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::int64_t>> balances;
    const char* asset_before;
    const char* typed;
    QString link;
    QString address, amount;
    const char* asset;
    QString error;
  } cases[] = {
      {"a held asset is switched to", both, kPolicy, "", usdt_link, "lq1dest", "0.5", kUsdt, ""},
      {"an asset the wallet lacks is refused", {{kPolicy, 100000000}}, kPolicy, "0.1", usdt_link, usdt_link, "0.1",
       kPolicy, "This link asks for USDt, which this wallet cannot send"},
      {"an unknown asset is named by its id", {{kPolicy, 100000000}}, kPolicy, "", unknown_link, unknown_link, "",
       kPolicy, "This link asks for " + QString(64, 'f') + ", which this wallet cannot send"},
      {"the policy asset is taken without a balance", {{kUsdt, 500000000}}, kUsdt, "3",
       "liquidnetwork:lq1dest?amount=0.25", "lq1dest", "0.25", kPolicy, ""},
      {"no amount for another asset clears the typed one", both, kUsdt, "3", "liquidnetwork:lq1dest", "lq1dest", "",
       kPolicy, ""},
      {"no amount for the same asset keeps the typed one", both, kUsdt, "3", usdt_link.section('?', 0, 0) + "?assetid=" + kUsdt,
       "lq1dest", "3", kUsdt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.resetSendForm();
    balance(pb::REG, c.balances);
    state.setSendAsset(c.asset_before);
    state.setSendAmount(c.typed);
    state.setSendAddress(c.link);
    EXPECT_EQ(state.sendAddress(), c.address);
    EXPECT_EQ(state.sendAmount(), c.amount);
    EXPECT_EQ(state.sendAssetId().toStdString(), c.asset);
    EXPECT_EQ(state.addressError(), c.error);
    if (!c.error.isEmpty()) {
      // Nothing of a refused link can be sent.
      EXPECT_FALSE(state.validData());
      EXPECT_FALSE(state.addFormOutput());
      state.startReview(false);
      EXPECT_TRUE(fake.of(pb::To::kCreateTx).empty());
    }
  }
}

TEST_F(WalletStateTest, EveryCreateReplyBelongsToItsOwnRequest) {
  balance(pb::REG, {{kPolicy, 100000000}});
  state.setSendAddress("lq1first");
  state.setSendAmount("0.1");
  ASSERT_EQ(state.startReview(false), "");
  state.back();
  state.removeOutput(0);
  state.setSendAddress("lq1second");
  state.setSendAmount("0.2");
  ASSERT_EQ(state.startReview(false), "");
  ASSERT_EQ(fake.of(pb::To::kCreateTx).size(), 2u);
  const auto id_of = [&](std::size_t n) { return fake.of(pb::To::kCreateTx).at(n).create_tx().request_id(); };
  ASSERT_NE(id_of(0), id_of(1)) << "each request has its own id";
  // The first request's failure is not the second's.
  pb::From first_failed;
  first_failed.mutable_create_tx_result()->set_error_msg("first failed");
  first_failed.mutable_create_tx_result()->set_request_id(id_of(0));
  reply(first_failed);
  EXPECT_EQ(state.createState(), "creating");
  pb::From second_failed;
  second_failed.mutable_create_tx_result()->set_error_msg("second failed");
  second_failed.mutable_create_tx_result()->set_request_id(id_of(1));
  reply(second_failed);
  EXPECT_EQ(state.createState(), "error");
  EXPECT_EQ(state.createError(), "second failed");

  // A created reply names its request: one without an answer before it
  // (it never got one) does not hold it up.
  state.back();
  ASSERT_EQ(state.startReview(false), "");  // the same receivers again
  state.back();
  state.removeOutput(0);
  state.setSendAddress("lq1fourth");
  state.setSendAmount("0.4");
  ASSERT_EQ(state.startReview(false), "");
  const pb::CreateTx fourth = fake.of(pb::To::kCreateTx).at(3).create_tx();
  reply(created_reply(fourth, "fourth"));
  EXPECT_EQ(state.createState(), "created");
  EXPECT_EQ(state.create_state().createdTx.id(), "fourth");
  // The third's late failure then changes nothing.
  pb::From third_failed;
  third_failed.mutable_create_tx_result()->set_error_msg("third failed");
  third_failed.mutable_create_tx_result()->set_request_id(id_of(2));
  reply(third_failed);
  EXPECT_EQ(state.createState(), "created");
}

TEST_F(WalletStateTest, OneReceiverChoosesItsFeeAssetAndTheDeductedFee) {
  balance(pb::REG, {{kPolicy, 100000000}, {kUsdt, 500000000}});
  state.setSendAsset(kUsdt);
  state.setSendAddress("lq1dest");
  EXPECT_EQ(state.outputsDataLength(), 0);
  state.setSendAmount("5");  // the whole USDt balance
  // The form's one complete entry is a receiver for the fee choice.
  EXPECT_EQ(state.outputsDataLength(), 1);
  EXPECT_TRUE(state.outputs().isEmpty());
  EXPECT_EQ(state.feeAssetId().toStdString(), kPolicy);
  EXPECT_FALSE(state.deductFee());
  state.pickFeeAsset(kUsdt);
  EXPECT_EQ(state.feeAssetId().toStdString(), kUsdt);
  EXPECT_TRUE(state.deductEnabled());
  EXPECT_TRUE(state.deductFee()) << "the whole balance of the fee asset ticks the box";
  // A dismissed menu returns to the default; choosing again holds.
  state.resetFeeAsset();
  EXPECT_EQ(state.feeAssetId().toStdString(), kPolicy);
  state.pickFeeAsset(kUsdt);
  ASSERT_EQ(state.startReview(true), "");
  const auto sent = fake.of(pb::To::kCreateTx);
  ASSERT_EQ(sent.size(), 1u);
  const auto& req = sent[0].create_tx();
  ASSERT_EQ(req.addressees_size(), 1);
  EXPECT_EQ(req.addressees(0).asset_id(), kUsdt);
  EXPECT_EQ(req.fee_asset_id(), kUsdt);
  ASSERT_TRUE(req.has_deduct_fee_output());
  EXPECT_EQ(req.deduct_fee_output(), 0u);
}

TEST_F(WalletStateTest, TwoRecipientsWithCoinControlAndFeeDeduction) {
  balance(pb::REG, {{kPolicy, 100000000}});
  pb::From utxos;
  utxos.mutable_load_utxos()->set_account(pb::REG);
  for (int i = 0; i < 2; ++i) {
    auto* u = utxos.mutable_load_utxos()->add_utxos();
    u->set_txid("u" + std::to_string(i));
    u->set_vout(i);
    u->set_asset_id(kPolicy);
    u->set_amount(60000000 - i * 20000000);
    u->set_address("lq1own");
    u->set_is_internal(false);
    u->set_is_confidential(true);
  }
  reply(utxos);
  state.toggleInput(0);
  state.toggleInput(1);
  EXPECT_EQ(state.freeBalance(), "1.00000000");
  state.setSendAddress("lq1first");
  state.setSendAmount("0.2");
  ASSERT_TRUE(state.addFormOutput());
  state.setSendAddress("lq1second");
  state.setSendAmount("0.8");
  ASSERT_TRUE(state.addFormOutput());
  state.setRadioIndex(1);
  // The chosen output is not the whole spendable amount: off by default.
  EXPECT_FALSE(state.deductFee());
  EXPECT_TRUE(state.deductEnabled());
  state.setDeductFee(true);
  ASSERT_EQ(state.startReview(true), "");
  const auto sent = fake.of(pb::To::kCreateTx);
  ASSERT_EQ(sent.size(), 1u);
  const auto& req = sent[0].create_tx();
  ASSERT_EQ(req.addressees_size(), 2);
  EXPECT_EQ(req.addressees(0).amount(), 20000000);
  EXPECT_EQ(req.addressees(1).address(), "lq1second");
  EXPECT_EQ(req.utxos_size(), 2);
  EXPECT_EQ(req.deduct_fee_output(), 1u);
  EXPECT_FALSE(req.has_fee_asset_id());
  EXPECT_EQ(state.createState(), "creating");
  reply(created_reply(req, "created-1"));
  EXPECT_EQ(state.createState(), "created");
  EXPECT_EQ(state.review()["networkFee"].toString(), "0.00000040 L-BTC");
  EXPECT_EQ(state.review()["feePerByte"].toString(), "0.100 s/b");
  state.broadcast();
  pump();
  const auto broadcast = fake.of(pb::To::kSendTx);
  ASSERT_EQ(broadcast.size(), 1u);
  EXPECT_EQ(broadcast[0].send_tx().id(), "created-1");
  EXPECT_TRUE(state.sending());
  // A second press while sending sends nothing more.
  state.broadcast();
  pump();
  EXPECT_EQ(fake.of(pb::To::kSendTx).size(), 1u);
  // Refused: the review stays with its transaction and can broadcast again.
  pb::From refused;
  refused.mutable_send_result()->set_error_msg("bad-txns-inputs-missingorspent");
  refused.mutable_send_result()->set_request_id(broadcast[0].send_tx().request_id());
  reply(refused);
  EXPECT_FALSE(state.sending());
  EXPECT_EQ(state.createState(), "created");
  EXPECT_EQ(state.outputs().size(), 2);
  state.broadcast();
  pump();
  ASSERT_EQ(fake.of(pb::To::kSendTx).size(), 2u);
  EXPECT_EQ(fake.of(pb::To::kSendTx)[1].send_tx().id(), "created-1");
  // Sent: the payment is done and the form starts afresh.
  pb::From done;
  done.mutable_send_result()->mutable_tx_item()->mutable_tx()->set_txid("aa11");
  done.mutable_send_result()->set_request_id(fake.of(pb::To::kSendTx)[1].send_tx().request_id());
  reply(done);
  EXPECT_FALSE(state.sending());
  EXPECT_EQ(state.createState(), "empty");
  EXPECT_TRUE(state.outputs().isEmpty());
  EXPECT_EQ(state.selectedInputCount(), 0);
}

// The receive address and the broadcast through every way their wait can
// end. A reply carrying another request's id answers nothing; after an end
// without the reply, the late reply of the request that ended answers no
// newer one; a request the library never had waits for nothing. Either way
// the next request waits and ends on its own reply: "sending" never stays.
TEST_F(WalletStateTest, EveryEndOfAnAddressOrBroadcastLeavesTheNextOneWorking) {
  enum class End { reply, error_reply, logout, restart, view_gone, unsent };
  int n = 0;
  const auto created = [&] {
    balance(pb::REG, {{kPolicy, 100000000}});
    state.setSendAddress("lq1dest");
    state.setSendAmount("0.25");
    ASSERT_EQ(state.startReview(false), "");
    reply(created_reply(fake.of(pb::To::kCreateTx).back().create_tx(), "created-" + std::to_string(++n)));
    ASSERT_EQ(state.createState(), "created");
  };
  struct Kind {
    const char* name;
    std::function<std::uint64_t()> begin;  // the request id sent, 0 when none was
    std::function<bool()> waiting;
    std::function<void(std::uint64_t id, bool ok)> answer;
    std::function<void()> leave;  // the view that asked goes
  };
  const Kind kinds[] = {
      {"receive address",
       [&] {
         fake.reset();
         state.requestReceiveAddress(pb::REG);
         const auto sent = fake.of(pb::To::kGetRecvAddress);
         return sent.empty() ? 0 : sent.back().request_id();
       },
       [&] { return state.receivePending(); },
       [&](std::uint64_t id, bool ok) {
         pb::From f;
         f.mutable_recv_address()->set_account(pb::REG);
         f.mutable_recv_address()->mutable_addr()->set_addr(ok ? "lq1fresh" + std::to_string(id) : "");
         if (!ok) f.mutable_recv_address()->set_error_msg("no wallet_data");
         f.mutable_recv_address()->set_request_id(id);
         reply(f);
       },
       [&] { state.resetReceive(); }},
      {"broadcast",
       [&]() -> std::uint64_t {
         if (state.createState() != "created") created();
         fake.reset();
         state.broadcast();
         pump();
         const auto sent = fake.of(pb::To::kSendTx);
         return sent.empty() ? 0 : sent.back().send_tx().request_id();
       },
       [&] { return state.sending(); },
       [&](std::uint64_t id, bool ok) {
         pb::From f;
         if (ok) f.mutable_send_result()->mutable_tx_item()->mutable_tx()->set_txid("sent" + std::to_string(id));
         else f.mutable_send_result()->set_error_msg("bad-txns-inputs-missingorspent");
         f.mutable_send_result()->set_request_id(id);
         reply(f);
       },
       [&] { state.closeReview(); }},
  };
  for (const Kind& kind : kinds) {
    for (const End end : {End::reply, End::error_reply, End::logout, End::restart, End::view_gone, End::unsent}) {
      SCOPED_TRACE(std::string(kind.name) + " / " + std::to_string(static_cast<int>(end)));
      std::uint64_t first = 0;
      if (end == End::unsent) {
        if (std::string(kind.name) == "broadcast" && state.createState() != "created") created();
        without_client(*wallet, [&] { kind.begin(); });
        EXPECT_FALSE(kind.waiting()) << "nothing waits for a request the library never had";
      } else {
        first = kind.begin();
        ASSERT_NE(first, 0u);
        ASSERT_TRUE(kind.waiting());
        kind.answer(first + 1000, true);
        EXPECT_TRUE(kind.waiting()) << "a reply of another request answers nothing";
        if (std::string(kind.name) == "broadcast") EXPECT_EQ(state.createState(), "created");
        else EXPECT_EQ(state.receiveAddress(), "");
      }
      switch (end) {
        case End::reply:
          kind.answer(first, true);
          EXPECT_FALSE(kind.waiting());
          if (std::string(kind.name) == "broadcast") EXPECT_EQ(state.createState(), "empty") << "the payment is done";
          else EXPECT_EQ(state.receiveAddress().toStdString(), "lq1fresh" + std::to_string(first));
          break;
        case End::error_reply:
          kind.answer(first, false);
          EXPECT_FALSE(kind.waiting());
          if (std::string(kind.name) == "broadcast") EXPECT_EQ(state.createState(), "created") << "the review stays";
          else EXPECT_EQ(state.receiveAddress(), "");
          break;
        case End::logout: {
          pb::From out;
          out.mutable_logout();
          reply(out);
          EXPECT_FALSE(kind.waiting());
          break;
        }
        case End::restart:
          emit wallet->clientStarting();
          pump();
          EXPECT_FALSE(kind.waiting());
          break;
        case End::view_gone:
          kind.leave();
          EXPECT_FALSE(kind.waiting());
          break;
        case End::unsent: break;
      }
      const std::uint64_t next = kind.begin();
      ASSERT_NE(next, 0u);
      EXPECT_TRUE(kind.waiting());
      if (end == End::logout || end == End::restart || end == End::view_gone) {
        kind.answer(first, true);
        EXPECT_TRUE(kind.waiting()) << "a late reply ends no newer request";
        if (std::string(kind.name) == "broadcast") EXPECT_EQ(state.createState(), "created");
        else EXPECT_EQ(state.receiveAddress(), "");
      }
      kind.answer(next, true);
      EXPECT_FALSE(kind.waiting());
      kind.leave();
      while (!dialogs.open().isEmpty()) dialogs.close(dialogs.open().back().toMap()["id"].toInt(), QVariant());
      pump();
    }
  }
}

TEST_F(WalletStateTest, ShortMessagesLastFiveSecondsAndBuildFailuresGoToTheErrorDialog) {
  state.showToast("");
  EXPECT_EQ(state.toast(), "");
  EXPECT_FALSE(state.toast_timer().isActive());
  state.showToast("Invalid file type");
  EXPECT_EQ(state.toast(), "Invalid file type");
  EXPECT_EQ(state.toast_timer().interval(), 5000);
  EXPECT_TRUE(state.toast_timer().isSingleShot());
  EXPECT_TRUE(state.toast_timer().isActive());
  state.dismissToast();
  EXPECT_EQ(state.toast(), "");
  EXPECT_FALSE(state.toast_timer().isActive());

  std::vector<std::string> said;
  state.set_error_dialog([&](const std::string& text) { said.push_back(text); });
  balance(pb::REG, {{kPolicy, 100000000}});
  state.setSendAddress("lq1first");
  state.setSendAmount("0.1");
  state.sayCreateError();  // nothing failed
  EXPECT_TRUE(said.empty());
  ASSERT_EQ(state.startReview(false), "");
  pb::From err;
  err.mutable_create_tx_result()->set_error_msg("Insufficient funds");
  err.mutable_create_tx_result()->set_request_id(fake.of(pb::To::kCreateTx).back().create_tx().request_id());
  reply(err);
  ASSERT_EQ(state.createState(), "error");
  state.sayCreateError();
  EXPECT_EQ(said, std::vector<std::string>{"Insufficient funds"});
  EXPECT_EQ(state.outputs().size(), 1);
}

// MAX fills the remaining balance; Enter in the amount field sends the list
// as it is (the entry in the fields stays out of it), or the entry alone
// when the list is empty.
TEST_F(WalletStateTest, MaxAndEnterInTheAmountField) {
  balance(pb::REG, {{kPolicy, 125000000}});
  state.setSendAddress("lq1first");
  state.setSendAmount("0.25");
  ASSERT_TRUE(state.addFormOutput());
  state.maxAmount();
  EXPECT_EQ(state.sendAmount(), "1.00000000");
  state.setSendAddress("lq1second");
  state.setSendAmount("0.5");
  ASSERT_TRUE(state.addFormOutput());
  state.setSendAddress("lq1third");
  state.setSendAmount("0.1");
  ASSERT_EQ(state.startReview(false, false), "");
  auto sent = fake.of(pb::To::kCreateTx);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].create_tx().addressees_size(), 2);
  EXPECT_EQ(sent[0].create_tx().addressees(1).address(), "lq1second");
  EXPECT_EQ(state.sendAddress(), "lq1third");
  EXPECT_EQ(state.outputs().size(), 2);

  state.closeReview();
  state.setSendAddress("lq1alone");
  state.setSendAmount("0.3");
  ASSERT_EQ(state.startReview(false, false), "");
  sent = fake.of(pb::To::kCreateTx);
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(sent[1].create_tx().addressees_size(), 1);
  EXPECT_EQ(sent[1].create_tx().addressees(0).address(), "lq1alone");
  EXPECT_EQ(sent[1].create_tx().addressees(0).amount(), 30000000);
  EXPECT_TRUE(state.outputs().isEmpty());
}

// Insufficient funds means more than is free: MAX with nothing left gives
// 0, which is no payment (Review stays disabled) but no shortage either.
TEST_F(WalletStateTest, InsufficientFundsOnlyForMoreThanIsFree) {
  balance(pb::REG, {{kPolicy, 25000000}});
  state.setSendAddress("lq1first");
  state.setSendAmount("0.25");
  ASSERT_TRUE(state.addFormOutput());
  state.setSendAddress("lq1second");
  state.maxAmount();
  EXPECT_EQ(state.sendAmount(), "0.00000000");
  EXPECT_FALSE(state.validData());
  EXPECT_FALSE(state.insufficientFunds()) << "0 with nothing free";
  state.setSendAmount("0.00000001");
  EXPECT_TRUE(state.insufficientFunds()) << "1 unit with nothing free";
  state.setSendAmount("");
  EXPECT_FALSE(state.insufficientFunds());
  balance(pb::REG, {{kPolicy, 35000000}});
  state.setSendAmount("0");
  EXPECT_FALSE(state.insufficientFunds());
}

TEST_F(WalletStateTest, LateCreateResultsAreIgnored) {
  balance(pb::REG, {{kPolicy, 100000000}});
  state.setSendAddress("lq1first");
  state.setSendAmount("0.1");
  ASSERT_EQ(state.startReview(false), "");
  const pb::CreateTx first = fake.of(pb::To::kCreateTx).at(0).create_tx();
  // Back to the form, another amount, a new request.
  state.back();
  state.removeOutput(0);
  state.setSendAddress("lq1first");
  state.setSendAmount("0.2");
  ASSERT_EQ(state.startReview(false), "");
  const pb::CreateTx second = fake.of(pb::To::kCreateTx).at(1).create_tx();
  reply(created_reply(first, "old"));
  EXPECT_EQ(state.createState(), "creating");
  reply(created_reply(second, "new"));
  EXPECT_EQ(state.createState(), "created");
  EXPECT_EQ(state.create_state().createdTx.id(), "new");
  // After BACK nothing waits: a result, even an error, changes nothing.
  state.back();
  reply(created_reply(second, "again"));
  pb::From err;
  err.mutable_create_tx_result()->set_error_msg("late failure");
  err.mutable_create_tx_result()->set_request_id(second.request_id());
  reply(err);
  EXPECT_EQ(state.createState(), "empty");
}

// A request out when the client starts afresh gets no reply: the form is
// free again, and the new client's first answer, an error too, is shown.
// A request that never reached the library leaves the form as it was.
TEST_F(WalletStateTest, ARestartOrAnUnsentRequestLeavesNoFormCreating) {
  balance(pb::REG, {{kPolicy, 100000000}});
  state.setSendAddress("lq1first");
  state.setSendAmount("0.1");
  ASSERT_EQ(state.startReview(false), "");
  ASSERT_EQ(state.createState(), "creating");
  wallet->startClient();
  pump();
  EXPECT_EQ(state.createState(), "empty");
  balance(pb::REG, {{kPolicy, 100000000}});
  state.removeOutput(0);
  state.setSendAddress("lq1first");
  state.setSendAmount("0.2");
  ASSERT_EQ(state.startReview(false), "");
  ASSERT_EQ(state.createState(), "creating");
  pb::From err;
  err.mutable_create_tx_result()->set_error_msg("Insufficient funds");
  err.mutable_create_tx_result()->set_request_id(fake.of(pb::To::kCreateTx).back().create_tx().request_id());
  reply(err);
  EXPECT_EQ(state.createState(), "error");

  struct Recorder : w::WalletServices {
    std::vector<w::CreateTxState::Kind> kinds;
    void setCreateTxState(const w::CreateTxState& s) override { kinds.push_back(s.kind); }
  } recorder;
  w::BrevistoWallet idle{w::BrevistoWallet::Deps{queue, status, args, lib, recorder, market, settings, ui, QString()}};
  EXPECT_FALSE(idle.createTx(fake.of(pb::To::kCreateTx).back().create_tx())) << "no client runs";
  EXPECT_TRUE(recorder.kinds.empty());
}

TEST_F(WalletStateTest, SendResultWithoutCaseIsShown) {
  pb::From empty;
  empty.mutable_send_result();
  wallet->replies().add(empty);
  pump();
  ASSERT_EQ(dialogs.open().size(), 1);
  EXPECT_NE(dialogs.open()[0].toMap()["text"].toString().indexOf("invalid send result"), -1);
}

TEST_F(WalletStateTest, SpentOutputsLeaveCoinControl) {
  pb::From utxos;
  utxos.mutable_load_utxos()->set_account(pb::REG);
  for (int i = 0; i < 2; ++i) {
    auto* u = utxos.mutable_load_utxos()->add_utxos();
    u->set_txid("u" + std::to_string(i));
    u->set_vout(0);
    u->set_asset_id(kPolicy);
    u->set_amount(1000);
    u->set_address("lq1own");
    u->set_is_internal(false);
    u->set_is_confidential(true);
  }
  reply(utxos);
  state.toggleInput(0);
  state.toggleInput(1);
  EXPECT_EQ(state.selectedInputCount(), 2);
  utxos.mutable_load_utxos()->mutable_utxos()->DeleteSubrange(0, 1);
  reply(utxos);
  ASSERT_EQ(state.selectedInputCount(), 1);
  EXPECT_EQ(state.selected_inputs().items[0].txid, "u1");
}

TEST_F(WalletStateTest, FeeChoicesSurviveChangesAndFollowTheirReceiver) {
  // No L-BTC: the fee is paid in USDt, which is offered.
  balance(pb::REG, {{kUsdt, 500000000}});
  pb::From assets;
  for (const char* addr : {"lq1a", "lq1b", "lq1c"}) {
    state.setSendAsset(kUsdt);
    state.setSendAddress(addr);
    state.setSendAmount("1");
    ASSERT_TRUE(state.addFormOutput());
  }
  EXPECT_EQ(state.feeAssetId().toStdString(), kUsdt);
  state.setRadioIndex(2);
  state.setDeductFee(true);
  EXPECT_TRUE(state.deductFee());
  // A balance change recomputes defaults but keeps what the user chose.
  balance(pb::REG, {{kUsdt, 400000000}});
  EXPECT_TRUE(state.deductFee());
  // Removing an earlier receiver moves the choice with its receiver.
  state.removeOutput(0);
  EXPECT_EQ(state.radioIndex(), 1);
  EXPECT_EQ(state.outputs()[1].toMap()["address"].toString(), "lq1c");
  EXPECT_TRUE(state.deductFee());
  // Removing the chosen receiver itself goes back to the first.
  state.removeOutput(1);
  EXPECT_EQ(state.radioIndex(), 0);
  // A fee asset that is not offered is not taken.
  state.pickFeeAsset(kAmpAsset);
  EXPECT_EQ(state.feeAssetId().toStdString(), kUsdt);
}

TEST_F(WalletStateTest, OutputsFileImportSaveAndExport) {
  balance(pb::REG, {{kPolicy, 100000000}});
  const auto dir = std::filesystem::path(::testing::TempDir()) / "outputs_test";
  std::filesystem::create_directories(dir);
  const auto in = dir / "in.json";
  std::ofstream(in) << R"({"type":"brevisto_app","version":"2","timestamp":5,"receivers":[)"
                    << R"({"address":"lq1a","asset_id":")" << kPolicy << R"(","satoshi":1000,"comment":"café","account":1}]})";
  ASSERT_TRUE(state.importOutputs(QString::fromStdString(in.string())));
  EXPECT_EQ(state.outputs().size(), 1);
  const auto out = dir / state.suggestedOutputsName().toStdString();
  ASSERT_TRUE(state.saveOutputs(QString::fromStdString(out.string())));
  EXPECT_EQ(out.filename(), "BreVisto_1700000000000_unsigned.json");
  std::ifstream f(out);
  std::string text((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(text, std::string(R"({"type":"brevisto_app","version":"2","timestamp":1700000000000,"receivers":[{"address":"lq1a","asset_id":")") +
                      kPolicy + R"(","satoshi":1000,"comment":"café","account":1}]})");
  EXPECT_FALSE(state.importOutputs(QString::fromStdString((dir / "missing.json").string())));
  EXPECT_TRUE(state.outputsError().startsWith("Operation cancelled: "));
}

TEST_F(WalletStateTest, CsvExportWritesTheChosenFileAndReportsFailures) {
  loaded({tx("t1", 1000, {{kPolicy, -150000000}}, 100)});
  const auto dir = std::filesystem::path(::testing::TempDir()) / "csv_test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "transactions.csv";
  EXPECT_EQ(state.csvSaveState(), "data");
  auto save = state.beginCsvSave();
  EXPECT_EQ(state.csvSaveState(), "loading");
  ASSERT_TRUE(state.exportCsv(save, QString::fromStdString(path.string())));
  EXPECT_EQ(state.exportResult(), "success");
  EXPECT_EQ(state.csvSaveState(), "data");
  std::ifstream f(path);
  std::string text((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(text.find("t1,Sent,"), std::string::npos);
  EXPECT_NE(text.find(",-1.50000000"), std::string::npos);
  // A cancelled choice of the place is logged only; a failed write is told.
  brevisto_client::testing::CaptureLogger log;
  save = state.beginCsvSave();
  EXPECT_FALSE(state.exportCsv(save, ""));
  EXPECT_EQ(state.exportResult(), "");
  EXPECT_EQ(state.csvSaveState(), "error");
  EXPECT_TRUE(log.has_at(base::log::Level::Error, "Invalid path or canceled by user"));
  save = state.beginCsvSave();
  EXPECT_FALSE(state.exportCsv(save, QString::fromStdString((dir / "no/such/dir/x.csv").string())));
  EXPECT_TRUE(state.exportResult().startsWith("Export failed"));
  EXPECT_EQ(state.csvSaveState(), "error");
}

}  // namespace
}  // namespace app::providers::wallet_state

namespace app::providers::wallet_state {
namespace {

TEST_F(WalletStateTest, FiatValuesInTheDefaultCurrency) {
  balance(pb::REG, {{kPolicy, 50000000}});
  // Before any rate: USD values without a ticker.
  prices({{kPolicy, 100}});
  EXPECT_EQ(state.totalValue(), "50.00 ");
  EXPECT_EQ(state.homeAssets()[0].toMap()["value"].toString(), "50.00 ");
  state.set_default_rate(std::pair{std::string("EUR"), *Decimal::parse("0.9")});
  const auto row = state.homeAssets()[0].toMap();
  EXPECT_EQ(row["amount"].toString(), "0.50000000");
  EXPECT_EQ(row["value"].toString(), "45.00 EUR");
  EXPECT_EQ(state.totalValue(), "45.00 EUR");
  EXPECT_EQ(state.totalValueAmount(), "45.00");  // the phone header puts the name first
  // The USD total in L-BTC at the L-BTC price.
  EXPECT_EQ(state.totalLbtc(), "0.50000000 L-BTC");
  prices({{kPolicy, 3}, {kUsdt, 1}});
  balance(pb::REG, {{kUsdt, 100000000}});
  EXPECT_EQ(state.totalLbtc(), "0.33333333 L-BTC");
  prices({{kUsdt, 1}});
  EXPECT_EQ(state.totalLbtc(), "0.0 L-BTC");
  // Texts of default-currency values: grouped digits, two places, the ticker.
  struct Case { const char* value; const char* text; };
  for (const Case& c : {Case{"1234.5", "1 234.50 EUR"}, Case{"0", "0.0 EUR"}, Case{"-1234567.891", "-1 234 567.89 EUR"},
                        Case{"0.005", "0.01 EUR"}}) {
    EXPECT_EQ(state.value_with_ticker(*Decimal::parse(c.value)).toStdString(), c.text) << c.value;
  }
  // An amount's value is rounded to two places.
  prices({{kPolicy, 0.01}});
  EXPECT_EQ(state.default_value(kPolicy, 50000000).to_string(), "0");
}

TEST_F(WalletStateTest, PricesAndRatesAreAskedForWhileTheClientRuns) {
  state.poll_prices();
  EXPECT_EQ(fake.of(pb::To::kPortfolioPrices).size(), 1u);
  EXPECT_EQ(fake.of(pb::To::kConversionRates).size(), 1u);
}

// Ten idle minutes: a price reply every 10 seconds, a balance update and
// every value of the state read after each, with an AMP security and an
// asset the prices leave out. Each missing price is written once, and once
// more when the prices change.
TEST_F(WalletStateTest, AnIdleSessionWritesEachMissingPriceOnce) {
  const std::string unpriced = "bb00000000000000000000000000000000000000000000000000000000000002";
  add(asset(unpriced, "NEW", 2));
  brevisto_client::testing::CaptureLogger log;
  auto warnings = [&] {
    int n = 0;
    for (const auto& m : log.messages(base::log::Level::Warn)) n += m.starts_with("[amountUsdProvider]");
    return n;
  };
  auto tick = [&](double policy_price) {
    state.poll_prices();
    prices({{kPolicy, policy_price}, {kUsdt, 1}});
    balance(pb::REG, {{kPolicy, 100000000}, {kUsdt, 500}, {unpriced, 7}});
    balance(pb::AMP_, {{kAmpAsset, 3}});
    const QMetaObject* meta = state.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) (void)meta->property(i).read(&state);
  };
  for (int i = 0; i < 60; ++i) tick(90000);
  EXPECT_EQ(warnings(), 2) << "the AMP security and the unpriced asset";
  tick(91000);
  tick(91000);
  EXPECT_EQ(warnings(), 4);
}

TEST_F(WalletStateTest, AssetInformationStaysOnItsAssetAndShowsWhatExists) {
  balance(pb::REG, {{kUsdt, 123456789}});
  prices({{kUsdt, 1000}});
  state.set_default_rate(std::pair{std::string("EUR"), *Decimal::parse("1")});
  state.openAssetInfo(kUsdt);
  ASSERT_EQ(fake.of(pb::To::kAssetDetails).size(), 1u);
  EXPECT_EQ(fake.of(pb::To::kAssetDetails)[0].asset_details().asset_id(), kUsdt);
  auto info = state.assetInfo();
  EXPECT_EQ(info["balance"].toString(), "1.23456789");
  EXPECT_EQ(info["fiat"].toString(), QString::fromUtf8("\u2248 1 234.57 EUR"));
  EXPECT_EQ(info["precision"].toInt(), 8);
  // No details yet: no circulating amount; equal issued and burned: none either.
  EXPECT_EQ(info["circulating"].toString(), "");
  pb::From details;
  details.mutable_asset_details()->set_asset_id(kUsdt);
  details.mutable_asset_details()->mutable_stats()->set_issued_amount(500);
  details.mutable_asset_details()->mutable_stats()->set_burned_amount(500);
  reply(details);
  EXPECT_EQ(state.assetInfo()["circulating"].toString(), "");
  details.mutable_asset_details()->mutable_stats()->set_issued_amount(150000000);
  reply(details);
  EXPECT_EQ(state.assetInfo()["circulating"].toString(), "1.49999500");
  // A new asset announced while the dialog is open leaves it on its asset.
  add(asset("bb00000000000000000000000000000000000000000000000000000000000002", "NEW", 2));
  EXPECT_EQ(state.assetInfo()["assetId"].toString().toStdString(), kUsdt);
  // Without a price the second line is empty.
  prices({});
  EXPECT_EQ(state.assetInfo()["fiat"].toString(), "");
  // "Send" keeps the asset for the new form.
  state.sendAsset(kUsdt);
  EXPECT_EQ(state.sendAssetId().toStdString(), kUsdt);
  EXPECT_EQ(state.createState(), "empty");
}

// The issuer domain and registration agent open in the browser only as a
// checked https link; a registry value that makes none stays plain text.
TEST_F(WalletStateTest, AssetInformationLinksOnlyWhatTheBrowserOpens) {
  const struct {
    const char* domain;
    const char* agent;
    const char* domain_url;
    const char* agent_url;
  } cases[] = {
      {"issuer.example", "https://agent.example/register?a=1", "https://issuer.example",
       "https://agent.example/register?a=1"},
      {"issuer.example", "agent.example", "https://issuer.example", "https://agent.example"},
      {"", "", "", ""},
      {"bad domain/x", "http://agent.example", "", ""},
      {"issuer.example", "javascript:alert(1)", "https://issuer.example", ""},
      {"..", "https://user@agent.example", "", ""},
  };
  for (const auto& c : cases) {
    auto a = asset(kUsdt, "USDt", 8);
    a.set_domain(c.domain);
    a.set_domain_agent_link(c.agent);
    add(a);
    state.openAssetInfo(kUsdt);
    const auto info = state.assetInfo();
    EXPECT_EQ(info["domain"].toString(), c.domain);
    EXPECT_EQ(info["agentLink"].toString(), c.agent);
    EXPECT_EQ(info["domainUrl"].toString(), c.domain_url) << c.domain;
    EXPECT_EQ(info["agentUrl"].toString(), c.agent_url) << c.agent;
  }
}

TEST_F(WalletStateTest, GenerateAddressAsksForTheChosenAccount) {
  state.selectAccountType(2);
  state.openDialog("DGenerateAddressPopup");
  // Every opening starts with the regular wallet and no address.
  EXPECT_EQ(state.selectedAccountType(), 1);
  EXPECT_EQ(state.receiveAddress(), "");
  state.selectAccountType(2);
  state.generateAddress();
  const auto asked = fake.of(pb::To::kGetRecvAddress);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].get_recv_address(), pb::AMP_);
  EXPECT_TRUE(state.receivePending());
}

// The desktop's wallet popups open through the popups' service, so one
// `closePopups` (a web app's request, a clicked notification) closes them
// all; the send review's view-transaction popup answers the review.
TEST_F(WalletStateTest, DesktopPopupsOpenThroughTheirServiceAndCloseTogether) {
  balance(pb::REG, {{kUsdt, 5}});
  pb::From updated;
  *updated.mutable_updated_txs()->add_items() = tx("t1", 1000, {{kPolicy, 500}}, 0, true);
  reply(updated);
  providers::shell::DesktopDialog desktop{dialogs};
  state.set_dialogs(&dialogs);
  state.set_desktop_dialog(&desktop);
  auto shown = [&] {
    std::vector<std::string> out;
    for (const QVariant& v : dialogs.open()) {
      const auto m = v.toMap();
      out.push_back((m["layer"].toString() + " " + m["route"].toString() + " " + m["kind"].toString()).toStdString());
    }
    return out;
  };
  state.openDialog("DSendPopup");
  state.openDialog("DSelectInputsPopup");
  state.openAssetInfo(kUsdt);
  state.openDialog("DAddressDetails");
  EXPECT_EQ(shown(), (std::vector<std::string>{"own /desktopPopup DSendPopup", "own /desktopPopup DSelectInputsPopup",
                                               "root /desktopPopup DAssetInfo", "root /desktopPopup DAddressDetails"}));
  // A transaction row closes the others first.
  state.openTx("t1", false);
  EXPECT_EQ(shown(), std::vector<std::string>{"root /desktopPopup DTxPopup"});
  EXPECT_EQ(dialogs.open()[0].toMap()["txid"].toString(), "t1");
  desktop.closePopups();
  EXPECT_TRUE(shown().empty());

  int exported = 0;
  QObject::connect(&state, &WalletState::reviewExported, [&] { ++exported; });
  for (const char* answer : {"", "cancelled", "accepted"}) {
    state.viewReviewedTx();
    ASSERT_EQ(shown(), std::vector<std::string>{"root /desktopPopup DViewTxPopup"});
    const int id = dialogs.open()[0].toMap()["id"].toInt();
    if (*answer) {
      dialogs.close(id, QString::fromLatin1(answer));
    } else {
      dialogs.close(id);  // a click outside
    }
  }
  EXPECT_EQ(exported, 1);
  state.set_desktop_dialog(nullptr);
}

TEST_F(WalletStateTest, UnconfirmedListHoldsTheUpdatedItems) {
  pb::From updated;
  *updated.mutable_updated_txs()->add_items() = tx("u1", 1000, {{kPolicy, 500}}, 0, false);
  *updated.mutable_updated_txs()->add_items() = tx("u2", 2000, {{kPolicy, 700}}, 0, false);
  reply(updated);
  const auto* model = &state.unconfirmed_model();
  ASSERT_EQ(model->count(), 2);
  EXPECT_EQ(model->txidAt(0), "u2");
  EXPECT_EQ(model->data(model->index(0), TxListModel::RecvRole).toString(), "0.00000700 L-BTC");
  EXPECT_EQ(model->data(model->index(0), TxListModel::SentRole).toString(), "");
  pb::From removed;
  removed.mutable_removed_txs()->add_txids("u2");
  reply(removed);
  ASSERT_EQ(model->count(), 1);
  EXPECT_EQ(model->txidAt(0), "u1");
  // A newer list that no longer holds u1: it stays until the full list
  // brings its final form.
  *updated.mutable_updated_txs()->mutable_items(0) = tx("u3", 3000, {{kPolicy, 1}}, 0, false);
  updated.mutable_updated_txs()->mutable_items()->DeleteSubrange(1, 1);
  reply(updated);
  ASSERT_EQ(model->count(), 2);
  EXPECT_EQ(model->txidAt(0), "u3");
  ASSERT_EQ(fake.of(pb::To::kLoadTransactions).size(), 1u);
  loaded({tx("u1", 1000, {{kPolicy, 500}}), tx("u3", 3000, {{kPolicy, 1}}, 0, false)});
  ASSERT_EQ(model->count(), 1);
  EXPECT_EQ(model->txidAt(0), "u3");
}

// The panel lists every unconfirmed transaction the history lists, in the
// history's form: an update that brings nothing new to the list, one that
// leaves a transaction out, and a restored wallet whose list came before
// any update.
TEST_F(WalletStateTest, UnconfirmedPanelShowsWhatTheHistoryShows) {
  const auto receipt = tx("r2", 2000, {{kPolicy, 75000000}, {kUsdt, 1250000000}}, 0, false);
  const auto payment = tx("s3", 3000, {{kPolicy, -30000250}}, 250, false);
  loaded({tx("c1", 1000, {{kPolicy, 500}}), receipt, payment});
  auto& pending = state.unconfirmed_model();
  const auto rows = [&] {
    std::vector<std::string> out;
    for (int r = 0; r < pending.count(); ++r) {
      out.push_back(pending.txidAt(r).toStdString() + " " +
                    pending.data(pending.index(r), TxListModel::SentRole).toString().toStdString() + "|" +
                    pending.data(pending.index(r), TxListModel::RecvRole).toString().toStdString());
    }
    return out;
  };
  const std::vector<std::string> want{"s3 0.30000000 L-BTC|", "r2 |Multiple outputs"};
  EXPECT_EQ(rows(), want);
  // An earlier, partial form of the receipt alone.
  pb::From updated;
  *updated.mutable_updated_txs()->add_items() = tx("r2", 2000, {{kUsdt, 1250000000}}, 0, false);
  reply(updated);
  *updated.mutable_updated_txs()->mutable_items(0) = receipt;
  reply(updated);
  EXPECT_EQ(rows(), want);
}

TEST_F(WalletStateTest, MemoGoesToTheAccountOfTheTransaction) {
  loaded({tx("r1", 1000, {{kPolicy, 500}}), tx("a1", 2000, {{kAmpAsset, 3}})});
  state.setMemo("r1", "rent");
  state.setMemo("a1", "shares");
  const auto memos = fake.of(pb::To::kSetMemo);
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_EQ(memos[0].set_memo().account(), pb::REG);
  EXPECT_EQ(memos[0].set_memo().memo(), "rent");
  EXPECT_EQ(memos[1].set_memo().account(), pb::AMP_);
  EXPECT_EQ(state.txs().allTxs->find("a1")->tx().memo(), "shares");
  // A transaction the wallet does not know gets no request.
  state.setMemo("zz", "x");
  EXPECT_EQ(fake.of(pb::To::kSetMemo).size(), 2u);
}

TEST_F(WalletStateTest, DetailsPopupShowsTheKindsBlocksAndFollowsTheMap) {
  loaded({tx("s1", 1000, {{kPolicy, -100000250}}, 250), tx("w1", 2000, {{kPolicy, -30000250}, {kUsdt, 3000000000000}}, 250)});
  state.showTx("s1");
  QVariantMap d = state.currentTx();
  EXPECT_EQ(d["kind"].toString(), "sent");
  EXPECT_EQ(d["icon"].toString(), "qrc:/assets/tx_icons/sent.svg");
  // The payment's balances leave the fee to its own row.
  EXPECT_EQ(d["balancesWithoutFee"].toList().size(), 1);
  EXPECT_EQ(d["balancesWithoutFee"].toList()[0].toMap()["amount"].toString(), "-1.00000250");
  EXPECT_EQ(d["networkFee"].toMap()["amount"].toString(), "-0.00000250");
  EXPECT_TRUE(d["feePaid"].toBool());
  EXPECT_EQ(d["price"].toString(), "");
  // Which sends paid their fee: a payjoin paid it in USDt through the server,
  // so its L-BTC fee is not the wallet's and the USDt spent holds its cost.
  const struct {
    std::vector<std::pair<std::string, std::int64_t>> balances;
    bool paid;
  } fee_cases[] = {
      {{{kUsdt, -1012401}}, false},
      {{{kUsdt, -1000000}, {kPolicy, -250}}, true},
      {{{kUsdt, -1000000}, {kPolicy, -100}}, false},
      // L-BTC sent with the fee paid in USDt: the 250 is the server's.
      {{{kPolicy, -30000000}, {kUsdt, -12401}}, false},
      {{{kPolicy, -30000250}}, true},
  };
  for (const auto& c : fee_cases) {
    loaded({tx("p1", 1500, c.balances, 250)});
    state.showTx("p1");
    EXPECT_EQ(state.currentTx()["kind"].toString(), "sent");
    EXPECT_EQ(state.currentTx()["feePaid"].toBool(), c.paid) << c.balances.size();
  }
  loaded({tx("s1", 1000, {{kPolicy, -100000250}}, 250), tx("w1", 2000, {{kPolicy, -30000250}, {kUsdt, 3000000000000}}, 250)});
  state.showTx("w1");
  d = state.currentTx();
  EXPECT_EQ(d["kind"].toString(), "swap");
  EXPECT_EQ(d["delivered"].toMap()["amount"].toString(), "-0.30000250");
  EXPECT_EQ(d["received"].toMap()["ticker"].toString(), "USDt");
  // The price of the amounts shown: 30,000 USDt for the 0.30000250 L-BTC delivered.
  EXPECT_EQ(d["price"].toString(), "1 L-BTC = 99 999.17 USDt");
  // Any other kind: plain rows, an unlisted asset at 8 places with "???".
  loaded({tx("k1", 3000, {{kPolicy, -1250}, {kUsdt, 7}, {"cc00000000000000000000000000000000000000000000000000000000000003", -5}}, 250)});
  state.showTx("k1");
  d = state.currentTx();
  EXPECT_EQ(d["kind"].toString(), "unknown");
  EXPECT_EQ(d["amountRows"].toStringList(),
            (QStringList{"-0.00001250 L-BTC", "0.00000007 USDt", "-0.00000005 ???"}));
  state.showTx("w1");
  // A transaction the library removed leaves the popup empty.
  pb::From removed;
  removed.mutable_removed_txs()->add_txids("w1");
  reply(removed);
  EXPECT_FALSE(state.currentTx().contains("kind"));
}

TEST_F(WalletStateTest, RowLinksCopiedNoticeAndFirstSync) {
  pb::TransItem peg;
  peg.set_id("peg1");
  peg.set_created_at(5);
  peg.mutable_peg()->set_is_peg_in(true);
  peg.mutable_peg()->set_txid_send("btc-deposit");
  state.setPegItems({peg});
  loaded({tx("t1", 1000, {{kPolicy, 500}})});
  pump();
  const auto role = [](TxListModel& m, int row, int r) { return m.data(m.index(row), r); };
  // The transaction, then the older peg.
  ASSERT_EQ(state.tx_model().count(), 2);
  EXPECT_EQ(role(state.tx_model(), 0, TxListModel::LinkTxidRole).toString(), "t1");
  EXPECT_TRUE(role(state.tx_model(), 0, TxListModel::LinkLiquidRole).toBool());
  EXPECT_FALSE(role(state.tx_model(), 0, TxListModel::LinkUnblindedRole).toBool());
  // A pending peg-in has no receiving transaction yet: no link.
  EXPECT_EQ(role(state.tx_model(), 1, TxListModel::LinkTxidRole).toString(), "");
  auto& pending = state.unconfirmed_model();
  ASSERT_EQ(pending.count(), 1);
  EXPECT_EQ(role(pending, 0, TxListModel::LinkTxidRole).toString(), "");
  EXPECT_TRUE(role(pending, 0, TxListModel::LinkUnblindedRole).toBool());

  // A copy shows "Copied" for 3 seconds; a click closes it sooner.
  EXPECT_EQ(state.copiedNotice(), "");
  state.copyText("");
  EXPECT_EQ(state.copiedNotice(), "");
  state.copyText("t1");
  EXPECT_EQ(state.copiedNotice(), "Copied");
  EXPECT_TRUE(state.copied_timer().isActive());
  EXPECT_EQ(state.copied_timer().interval(), 3000);
  EXPECT_TRUE(state.copied_timer().isSingleShot());
  state.dismissCopied();
  EXPECT_EQ(state.copiedNotice(), "");
  EXPECT_FALSE(state.copied_timer().isActive());

  // The AMP ID panel follows the registration's notifier.
  EXPECT_EQ(state.ampId(), "");
  state::ValueNotifier<std::string> amp_id{"ampIdProvider", {}};
  state.set_amp_id(&amp_id);
  int changes = 0;
  QObject::connect(&state, &WalletState::changed, [&changes] { ++changes; });
  amp_id.set("GA3xyz");
  EXPECT_EQ(state.ampId(), "GA3xyz");
  EXPECT_GE(changes, 1);
  state.set_amp_id(nullptr);

  // The first sync's end is what the home spinner waits for.
  EXPECT_FALSE(state.syncComplete());
  pb::From sync;
  sync.mutable_sync_complete();
  reply(sync);
  EXPECT_TRUE(state.syncComplete());
  // The next wallet (a deletion and a restore) has not synced yet: its
  // figures are not shown as if they were.
  pb::From logout;
  logout.mutable_logout();
  reply(logout);
  EXPECT_FALSE(state.syncComplete());
  reply(sync);
  EXPECT_TRUE(state.syncComplete());
  wallet->deleteWalletAndCleanup();
  pump();
  EXPECT_FALSE(state.syncComplete());
}

TEST_F(WalletStateTest, AddressDetailsListEveryOutput) {
  state.loadAddresses();
  addresses(pb::REG, {"lq1a", "lq1b"});
  utxos(pb::REG, {{"lq1a", "t1", kPolicy, 100000}, {"lq1a", "t2", kPolicy, 5}, {"lq1a", "t3", kAmpAsset, 7}});
  state.showAddress("lq1a");
  QVariantMap d = state.addressDetails();
  EXPECT_EQ(d["unconfidential"].toString(), "exlq1a");
  EXPECT_EQ(d["utxoCount"].toInt(), 3);
  const auto rows = d["utxos"].toList();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].toMap()["amount"].toString(), "0.00100000");
  EXPECT_EQ(rows[1].toMap()["txid"].toString(), "t2");
  EXPECT_EQ(rows[2].toMap()["ticker"].toString(), "AMPX");
  EXPECT_EQ(rows[2].toMap()["amount"].toString(), "7");
  // An address without outputs: no rows.
  state.showAddress("lq1b");
  EXPECT_EQ(state.addressDetails()["utxoCount"].toInt(), 0);
  EXPECT_TRUE(state.addressDetails()["utxos"].toList().isEmpty());
}

TEST_F(WalletStateTest, ImportLinksStartSwapProposalsAndSayWhatFailed) {
  using L = connect::LinkResultState;
  std::vector<std::pair<QString, bool>> seen;
  state.set_link_handler([&seen](const QString& text, bool act) {
    seen.emplace_back(text, act);
    if (text.startsWith("swap:")) return L{L::Kind::success, L::Details::swap, text.mid(5).toStdString(), "p1", {}};
    if (text == "login") return L{L::Kind::success, L::Details::vuziruva, {}, {}, "corvalink://login"};
    return L{L::Kind::unknownUri};
  });
  state.importLinkEdited("nonsense");
  EXPECT_FALSE(state.importLinkReady());
  state.importLinkEdited("swap:77");
  EXPECT_TRUE(state.importLinkReady());
  // Typing only reads a link; it is never acted on.
  EXPECT_FALSE(seen.back().second);
  // A later unsupported edit keeps CONTINUE; emptying the text ends it.
  state.importLinkEdited("swap:7x");
  EXPECT_TRUE(state.importLinkReady());
  state.importLinkEdited("");
  EXPECT_FALSE(state.importLinkReady());

  // A swap proposal: its order is asked for after the current event.
  EXPECT_EQ(state.submitImportLink("swap:77", false), "swap");
  EXPECT_TRUE(seen.back().second);
  EXPECT_TRUE(fake.of(pb::To::kStartOrder).empty());
  pump();
  const auto starts = fake.of(pb::To::kStartOrder);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].start_order().order_id(), 77u);
  EXPECT_EQ(starts[0].start_order().private_id(), "p1");
  // An order id that is not a number: nothing happens, the dialog stays.
  EXPECT_EQ(state.submitImportLink("swap:7x", false), "");
  pump();
  EXPECT_EQ(fake.of(pb::To::kStartOrder).size(), 1u);
  // A connection link is handed on and the dialog closes.
  EXPECT_EQ(state.submitImportLink("login", false), "close");
  // A pasted text that is no supported link says so and disables CONTINUE.
  state.importLinkEdited("swap:77");
  EXPECT_EQ(state.submitImportLink("nonsense", true), "");
  EXPECT_EQ(state.importLinkError(), "Invalid hash or url");
  EXPECT_FALSE(state.importLinkReady());
  state.resetImportLink();
  EXPECT_EQ(state.importLinkError(), "");
}

// The lists are asked for account by account; the wallet and type filters
// hold over new lists, while "show all" goes back to hiding the empty
// addresses with every new list.
TEST_F(WalletStateTest, AddressFiltersAndNewLists) {
  fake.reset();
  state.loadAddresses();
  std::vector<std::pair<pb::To::MsgCase, int>> asked;
  for (const auto& t : fake.requests()) {
    if (t.has_load_addresses()) asked.emplace_back(t.msg_case(), t.load_addresses());
    if (t.has_load_utxos()) asked.emplace_back(t.msg_case(), t.load_utxos());
  }
  EXPECT_EQ(asked, (std::vector<std::pair<pb::To::MsgCase, int>>{{pb::To::kLoadAddresses, pb::REG},
                                                                 {pb::To::kLoadUtxos, pb::REG},
                                                                 {pb::To::kLoadAddresses, pb::AMP_},
                                                                 {pb::To::kLoadUtxos, pb::AMP_}}));
  EXPECT_EQ(state.addressesState(), "loading");
  addresses(pb::REG, {"lq1a", "lq1b"});
  utxos(pb::REG, {{"lq1a", "t1", kPolicy, 100000}});
  EXPECT_EQ(state.addressesState(), "data");
  // Hide empty by default.
  ASSERT_EQ(state.filteredAddresses().size(), 1);
  EXPECT_EQ(state.filteredAddresses()[0].toMap()["amount"].toString(), "0.00100000");
  state.setAddressesShowAll(true);
  EXPECT_EQ(state.filteredAddresses().size(), 2);
  // A new list hides the empty addresses again.
  utxos(pb::REG, {{"lq1a", "t1", kPolicy, 100000}, {"lq1a", "t2", kUsdt, 5}});
  EXPECT_FALSE(state.addressesShowAll());
  state.setAddressesShowAll(true);
  // Outputs that come before their addresses join them all the same.
  utxos(pb::AMP_, {{"lq1amp", "t3", kPolicy, 7}});
  addresses(pb::AMP_, {"lq1amp", "lq1ampempty"});
  EXPECT_FALSE(state.addressesShowAll());
  ASSERT_EQ(state.filteredAddresses().size(), 2);
  EXPECT_TRUE(state.filteredAddresses()[0].toMap()["multiple"].toBool());
  state.setAddressesWallet(2);
  ASSERT_EQ(state.filteredAddresses().size(), 1);
  EXPECT_EQ(state.filteredAddresses()[0].toMap()["utxoCount"].toInt(), 1);
  state.setAddressesShowAll(true);
  EXPECT_EQ(state.filteredAddresses().size(), 2);
  // A new opening of the tab starts from the defaults.
  state.loadAddresses();
  EXPECT_FALSE(state.addressesShowAll());
  EXPECT_EQ(state.addressesWallet(), 0);
}

// A failed account's lists stay loading while the other shows alone; once
// both accounts failed the tab says so, and a new opening starts afresh.
TEST_F(WalletStateTest, AddressListsThatFail) {
  const auto failed_addresses = [&](pb::Account account) {
    pb::From f;
    f.mutable_load_addresses()->set_account(account);
    f.mutable_load_addresses()->set_error_msg("the AMP wallet is disconnected");
    reply(f);
  };
  const auto failed_utxos = [&](pb::Account account) {
    pb::From f;
    f.mutable_load_utxos()->set_account(account);
    f.mutable_load_utxos()->set_error_msg("");  // present, if empty: still an error
    reply(f);
  };
  // Either account's error reply fails the tab's list, whatever the other
  // one answered.
  state.loadAddresses();
  addresses(pb::REG, {"lq1a"});
  utxos(pb::REG, {{"lq1a", "t1", kPolicy, 7}});
  EXPECT_EQ(state.addressesTabState(), "data");
  failed_addresses(pb::AMP_);
  EXPECT_EQ(state.addressesTabState(), "error");
  state.loadAddresses();
  failed_utxos(pb::REG);
  EXPECT_EQ(state.addressesTabState(), "error");
  // The other account's lists do not mend it; the failed account's do.
  addresses(pb::AMP_, {"lq1amp"});
  utxos(pb::AMP_, {{"lq1amp", "t2", kPolicy, 5}});
  EXPECT_EQ(state.addressesTabState(), "error");
  utxos(pb::REG, {{"lq1a", "t1", kPolicy, 7}});
  addresses(pb::REG, {"lq1a"});
  EXPECT_EQ(state.addressesTabState(), "data");

  state.loadAddresses();
  EXPECT_EQ(state.addressesTabState(), "loading");
}

TEST_F(WalletStateTest, CoinControlByAddressWithTheSelectAllCap) {
  std::vector<std::tuple<std::string, std::string, std::string, std::int64_t>> many;
  for (int i = 0; i < 300; ++i) many.emplace_back(i < 2 ? "lq1a" : "lq1b", "t" + std::to_string(i), kPolicy, 1000);
  addresses(pb::REG, {"lq1a", "lq1b", "lq1empty"});
  utxos(pb::REG, many);
  // Addresses without outputs are not offered.
  ASSERT_EQ(state.inputGroups().size(), 2);
  state.setAddressInputs("lq1a", true);
  EXPECT_EQ(state.selectedInputCount(), 2);
  EXPECT_TRUE(state.inputGroups()[0].toMap()["allSelected"].toBool());
  state.setAllInputs(true);
  EXPECT_EQ(state.selectedInputCount(), 256);
  EXPECT_FALSE(state.allInputsSelected());
  ASSERT_EQ(state.inputTotals().size(), 1);
  EXPECT_EQ(state.inputTotals()[0].toMap()["amount"].toString(), "0.00256000");
  state.toggleUtxo("t299", 0, pb::REG);
  EXPECT_EQ(state.selectedInputCount(), 257);
  // Groups collapse and expand by their address.
  state.toggleInputGroup("lq1a");
  EXPECT_FALSE(state.inputGroups()[0].toMap()["expanded"].toBool());
  state.toggleInputGroup("lq1a");
  EXPECT_TRUE(state.inputGroups()[0].toMap()["expanded"].toBool());
  // Another wallet keeps the choice: nothing of it is listed there.
  state.setInputsWallet(pb::AMP_);
  EXPECT_EQ(state.selectedInputCount(), 257);
  EXPECT_TRUE(state.inputGroups().isEmpty());
  EXPECT_TRUE(state.allInputsSelected()) << "an empty list counts as all selected";
}

// The choice spans both accounts: the filter shows one of them, the count
// and the totals are of the whole choice, and clearing under one filter
// clears the other's too. Each opening starts on the regular account with
// every group expanded and the choice as it was; a new payment starts with
// none.
TEST_F(WalletStateTest, CoinControlKeepsTheChoiceAcrossTheFilter) {
  addresses(pb::REG, {"lq1a"});
  utxos(pb::REG, {{"lq1a", "r1", kPolicy, 50000000}, {"lq1a", "r2", kUsdt, 7}});
  addresses(pb::AMP_, {"lq1amp"});
  utxos(pb::AMP_, {{"lq1amp", "m1", kPolicy, 25000000}, {"lq1amp", "m2", kPolicy, 1}});
  state.toggleUtxo("r1", 0, pb::REG);
  state.setInputsWallet(pb::AMP_);
  ASSERT_EQ(state.inputGroups().size(), 1);
  EXPECT_EQ(state.inputGroups()[0].toMap()["address"].toString(), "lq1amp");
  EXPECT_EQ(state.selectedInputCount(), 1) << "the regular output stays chosen";
  state.toggleUtxo("m1", 0, pb::AMP_);
  EXPECT_EQ(state.selectedInputCount(), 2);
  ASSERT_EQ(state.inputTotals().size(), 1);
  EXPECT_EQ(state.inputTotals()[0].toMap()["amount"].toString(), "0.75000000");
  // Select all adds this account's outputs to the choice.
  state.setAllInputs(true);
  EXPECT_EQ(state.selectedInputCount(), 3);
  EXPECT_TRUE(state.allInputsSelected());
  state.setInputsWallet(pb::REG);
  EXPECT_FALSE(state.allInputsSelected()) << "r2 is not chosen";
  EXPECT_TRUE(state.inputGroups()[0].toMap()["utxos"].toList()[0].toMap()["selected"].toBool());

  // A new opening: the regular account, every group expanded, the choice kept.
  state.setInputsWallet(pb::AMP_);
  state.toggleInputGroup("lq1amp");
  ASSERT_FALSE(state.inputGroups()[0].toMap()["expanded"].toBool());
  state.openDialog("DSelectInputsPopup");
  EXPECT_EQ(state.inputsWallet(), pb::REG);
  EXPECT_EQ(state.selectedInputCount(), 3);
  state.setInputsWallet(pb::AMP_);
  EXPECT_TRUE(state.inputGroups()[0].toMap()["expanded"].toBool());

  // Unticking select all under AMP clears the regular outputs too.
  state.setAllInputs(false);
  EXPECT_EQ(state.selectedInputCount(), 0);
  state.setInputsWallet(pb::REG);
  EXPECT_FALSE(state.inputGroups()[0].toMap()["utxos"].toList()[0].toMap()["selected"].toBool());

  // A new payment starts with no choice.
  state.toggleUtxo("r1", 0, pb::REG);
  state.openDialog("DSendPopup");
  EXPECT_EQ(state.selectedInputCount(), 0);
}

// --- the asset pickers ---

TEST(PaymentPickerAssets, OfferedNarrowedByTheChosenInputsAndDisabledByTheOpener) {
  const auto utxo = [](const std::string& assetId) {
    UtxosItem u;
    u.txid = "t-" + assetId;
    u.assetId = assetId;
    u.amount = 1;
    return u;
  };
  struct Case {
    const char* what;
    std::vector<std::string> available, disabled, inputs;
    std::vector<std::string> shown;
    std::vector<std::string> greyed;
  };
  const std::vector<Case> cases = {
      {"nothing on offer", {}, {}, {}, {}, {}},
      {"no inputs: all offered, in order", {"b", "a", "c"}, {}, {}, {"b", "a", "c"}, {}},
      {"inputs of one asset keep only it", {"b", "a", "c"}, {}, {"a", "a"}, {"a"}, {}},
      {"inputs keep the offered order", {"b", "a", "c"}, {}, {"c", "b"}, {"b", "c"}, {}},
      {"inputs of no offered asset leave nothing", {"b", "a"}, {}, {"z"}, {}, {}},
      {"disabled ids stay listed, greyed", {"b", "a"}, {"a"}, {}, {"b", "a"}, {"a"}},
      {"a disabled id not on offer greys nothing shown", {"b"}, {"z"}, {}, {"b"}, {"z"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PaymentPickerAssets picker{c.available, c.disabled};
    SelectedInputs inputs;
    for (const auto& id : c.inputs) inputs.items.push_back(utxo(id));
    EXPECT_EQ(picker.available_with_inputs_filtered(inputs), c.shown);
    for (const auto& id : {"a", "b", "c", "z"}) {
      const bool greyed = std::find(c.greyed.begin(), c.greyed.end(), id) != c.greyed.end();
      EXPECT_EQ(picker.is_disabled(id), greyed) << id;
    }
  }
}

TEST(PaymentPickerAssets, SendFormsOfferTheAssetsWithABalanceAndThePolicyAsset) {
  const auto a = [](const std::string& id) {
    pb::Asset x;
    x.set_asset_id(id);
    return x;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::int64_t>> balances;  // REG account
    std::vector<std::string> offered;
  };
  const std::vector<pb::Asset> visible = {a("usdt"), a("lbtc"), a("bond")};
  const std::vector<Case> cases = {
      {"no balance: the policy asset alone", {}, {"lbtc"}},
      {"a balance of one unit counts", {{"bond", 1}}, {"lbtc", "bond"}},
      {"the visible order holds", {{"bond", 5}, {"usdt", 7}, {"lbtc", 9}}, {"usdt", "lbtc", "bond"}},
      {"a negative balance is a balance", {{"usdt", -1}}, {"usdt", "lbtc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Balances b;
    for (const auto& [id, amount] : c.balances) b.byAccount[pb::REG][id] = amount;
    EXPECT_EQ(offered_send_assets(visible, b, "lbtc"), c.offered);
  }
}

TEST_F(WalletStateTest, AnOpenPickerShowsItsRowsWithTheirDisabledFlag) {
  balance(pb::REG, {{kPolicy, 1000}, {kUsdt, 2500000000}});
  balance(pb::AMP_, {{kAmpAsset, 3}});
  // What the send forms offer: every asset with a balance, and L-BTC.
  EXPECT_EQ(state.sendOfferedAssets(), (QStringList{kPolicy, kUsdt, kAmpAsset}));
  EXPECT_TRUE(state.paymentPickerRows().isEmpty());

  const QString unknown = QString(64, QLatin1Char('e'));
  state.setPaymentAssets({kUsdt, unknown, kPolicy, kAmpAsset}, {kAmpAsset});
  EXPECT_EQ(state.paymentAvailableAssets(), (QStringList{kUsdt, unknown, kPolicy, kAmpAsset}));
  EXPECT_EQ(state.paymentDisabledAssets(), (QStringList{kAmpAsset}));
  // An id without an asset record takes no row.
  auto rows = state.paymentPickerRows();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].toMap()["assetId"].toString(), kUsdt);
  EXPECT_EQ(rows[0].toMap()["amount"].toString(), "25.00000000");
  EXPECT_FALSE(rows[0].toMap()["disabled"].toBool());
  EXPECT_EQ(rows[1].toMap()["assetId"].toString(), kPolicy);
  EXPECT_EQ(rows[2].toMap()["assetId"].toString(), kAmpAsset);
  EXPECT_TRUE(rows[2].toMap()["disabled"].toBool());
  EXPECT_TRUE(rows[2].toMap()["ampMarket"].toBool());

  // A chosen output of USDt narrows the rows to USDt.
  addresses(pb::REG, {"lq1a"});
  utxos(pb::REG, {{"lq1a", "t1", kUsdt, 2500000000}, {"lq1a", "t2", kPolicy, 1000}});
  state.toggleUtxo("t1", 0, pb::REG);
  ASSERT_EQ(state.selectedInputCount(), 1);
  EXPECT_EQ(state.paymentAvailableAssetsWithInputsFiltered(), (QStringList{kUsdt}));
  rows = state.paymentPickerRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].toMap()["assetId"].toString(), kUsdt);
  state.clearInputs();
  EXPECT_EQ(state.paymentPickerRows().size(), 3);

  // The picker's close drops its lists.
  state.clearPaymentAssets();
  EXPECT_TRUE(state.paymentAvailableAssets().isEmpty());
  EXPECT_TRUE(state.paymentDisabledAssets().isEmpty());
  EXPECT_TRUE(state.paymentPickerRows().isEmpty());
}

}  // namespace
}  // namespace app::providers::wallet_state

namespace app::providers::wallet_state {
namespace {

// --- the phone-style flow over the same state ---

class PhoneWalletTest : public WalletStateTest {
 protected:
  PhoneWallet make() {
    PhoneTabHooks hooks{[this] { calls.push_back("swapReset"); }, [this] { calls.push_back("switchToPegs"); },
                        [this] { calls.push_back("switchToSwaps"); }, [this] { calls.push_back("markets"); },
                        nullptr, nullptr, [this] { calls.push_back("quoteReset"); },
                        [this] { calls.push_back("renewPageStorageKey:" + std::string(status_name(status.value()))); }};
    return PhoneWallet(PhoneWallet::Deps{queue, status, args, *wallet, state, ui, std::move(hooks),
                                         clock, [this] { ++leaves; }, nullptr, nullptr, nullptr});
  }
  // Runs what the clock's timers queued for the event loop.
  void advance(std::chrono::milliseconds d) {
    clock->advance(d);
    QCoreApplication::processEvents();
  }
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  int leaves = 0;
  std::vector<std::string> calls;
};

TEST_F(PhoneWalletTest, OrderTotalsInTheDefaultCurrencyAndKeptScrollPositions) {
  auto phone = make();
  add(asset(kUsdt, "USDt", 8));
  prices({{kUsdt, 1.0}});
  state.set_default_rate(std::pair<std::string, Decimal>{"EUR", *Decimal::parse("0.5")});
  EXPECT_EQ(phone.fiatValue(QString::fromLatin1(kUsdt), "12500.00000000"), "6 250.00");
  EXPECT_EQ(phone.fiatValue(QString::fromLatin1(kUsdt), "0.0"), "");  // no row for a zero total
  EXPECT_EQ(phone.fiatValue("", "1"), "");
  prices({});
  EXPECT_EQ(phone.fiatValue(QString::fromLatin1(kUsdt), "1"), "0.0");  // no price: the value is zero

  // Leaving the transactions backwards renews the lists' storage key before
  // the main page comes back, so the next visit starts at the top.
  status.set(Status::transactions);
  calls.clear();
  phone.leaveTransactions();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "renewPageStorageKey:transactions");
  EXPECT_EQ(status.value(), Status::registered);
}

TEST_F(PhoneWalletTest, BackOnTheHomeTabAsksOnceThenLeaves) {
  using std::chrono::milliseconds;
  auto phone = make();
  phone.mainShown();
  // Right after the page appeared one press leaves.
  advance(milliseconds(1000));
  phone.backPressed();
  EXPECT_EQ(leaves, 1);
  phone.mainShown();
  advance(milliseconds(4000));
  phone.backPressed();
  EXPECT_TRUE(phone.exit_hint());
  EXPECT_EQ(leaves, 1);
  // A second press while the bar shows takes the bar away and leaves.
  advance(milliseconds(1000));
  phone.backPressed();
  EXPECT_FALSE(phone.exit_hint());
  EXPECT_EQ(leaves, 2);
  // A tap on the bar leaves too.
  advance(milliseconds(5000));
  phone.backPressed();
  ASSERT_TRUE(phone.exit_hint());
  advance(milliseconds(2999));
  phone.dismissExitHint();
  EXPECT_EQ(leaves, 3);
  // Other tabs keep the page.
  phone.tap(1);
  advance(milliseconds(100000));
  phone.backPressed();
  EXPECT_FALSE(phone.exit_hint());
  EXPECT_EQ(leaves, 3);
}

TEST_F(PhoneWalletTest, TheExitBarTimingOutNeverLeaves) {
  using std::chrono::milliseconds;
  auto phone = make();
  phone.mainShown();
  advance(milliseconds(5000));
  phone.backPressed();
  ASSERT_TRUE(phone.exit_hint());
  advance(milliseconds(2999));
  EXPECT_TRUE(phone.exit_hint());
  // The bar goes at its time-out, however close that is to the press.
  advance(milliseconds(1));
  EXPECT_FALSE(phone.exit_hint());
  EXPECT_EQ(leaves, 0);
  advance(milliseconds(60000));
  EXPECT_EQ(leaves, 0);
  // The next press asks again.
  phone.backPressed();
  EXPECT_TRUE(phone.exit_hint());
  EXPECT_EQ(leaves, 0);
  advance(milliseconds(1000));
  phone.dismissExitHint();
  EXPECT_EQ(leaves, 1);
  phone.mainShown();
  advance(milliseconds(3000));
  phone.backPressed();
  advance(milliseconds(3000));
  EXPECT_FALSE(phone.exit_hint());
  EXPECT_EQ(leaves, 1);
}

TEST_F(PhoneWalletTest, TabsResetTheSwapAndSwitchPegMode) {
  auto phone = make();
  const Status before = status.value();
  phone.tap(4);
  EXPECT_EQ(phone.tab_item(), "pegs");
  phone.tap(3);
  EXPECT_EQ(phone.tab_item(), "swap");
  phone.tap(2);
  phone.tap(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"swapReset", "switchToPegs", "swapReset", "switchToSwaps", "swapReset",
                                             "markets", "swapReset"}));
  phone.tap(1);
  phone.selectAsset(kUsdt);
  EXPECT_EQ(phone.tab_item(), "assetDetails");
  EXPECT_EQ(phone.tab_index(), 1);
  EXPECT_EQ(status.value(), before);  // the page status never moves
}

TEST_F(PhoneWalletTest, EnterInTheAmountListsThePayeeAndCloseFollowsTheRecipientCount) {
  balance(pb::REG, {{kPolicy, 100000000}});
  auto phone = make();
  status.set(Status::paymentAmountPage);
  state.setSendAddress("lq1payee");
  state.setSendAmount("0.25");
  // The amount field's submit runs the same review as the button.
  phone.review();
  const auto sent = fake.of(pb::To::kCreateTx);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].create_tx().addressees_size(), 1);
  EXPECT_EQ(sent[0].create_tx().addressees(0).address(), "lq1payee");
  phone.review();  // a second press while the first is out
  EXPECT_EQ(fake.of(pb::To::kCreateTx).size(), 1u);
  reply(created_reply(sent[0].create_tx(), "c1"));
  EXPECT_EQ(status.value(), Status::paymentSend);
  ASSERT_EQ(state.review()["outputs"].toList().size(), 1);
  EXPECT_EQ(state.review()["outputs"].toList()[0].toMap()["address"].toString(), "lq1payee");
  // One recipient: back to the amount page.
  phone.confirmClose();
  EXPECT_EQ(status.value(), Status::paymentAmountPage);
  EXPECT_EQ(state.createState(), "empty");
  // Two recipients: the main page.
  state.setSendAddress("lq1a");
  state.setSendAmount("0.1");
  ASSERT_TRUE(state.addFormOutput());
  state.setSendAddress("lq1b");
  state.setSendAmount("0.1");
  phone.review();
  reply(created_reply(fake.of(pb::To::kCreateTx).back().create_tx(), "c2"));
  EXPECT_EQ(status.value(), Status::paymentSend);
  EXPECT_EQ(phone.created_addressees(), 2);
  phone.confirmClose();
  EXPECT_EQ(status.value(), Status::registered);
}

// The phone's address page reads what the desktop form reads: a Liquid
// address or a Liquid payment link, pasted at once or typed and ended.
TEST_F(PhoneWalletTest, PaymentAddressPageTakesAPaymentLinkWhole) {
  balance(pb::REG, {{kPolicy, 100000000}});
  auto phone = make();
  const QString link = "liquidnetwork:lq1dest?amount=0.5";
  // Pasted: straight on to the amount page with the link's amount.
  status.set(Status::paymentPage);
  phone.paymentShown();
  phone.setPayAddress(link);
  EXPECT_EQ(phone.pay_address_error(), "");
  EXPECT_TRUE(phone.isLiquidAddress(link));
  pump();
  ASSERT_EQ(status.value(), Status::paymentAmountPage);
  EXPECT_EQ(phone.pay_receiver(), "lq1dest");
  phone.amountShown();
  EXPECT_EQ(state.sendAddress(), "lq1dest");
  EXPECT_EQ(state.sendAmount(), "0.5");
  // Typed key by key: no error and no move until the typing ends.
  status.set(Status::paymentPage);
  phone.paymentShown();
  for (int n = 1; n <= link.size(); ++n) phone.setPayAddress(link.left(n));
  pump();
  EXPECT_EQ(phone.pay_address_error(), "");
  EXPECT_EQ(status.value(), Status::paymentPage);
  phone.finishPayAddress();
  ASSERT_EQ(status.value(), Status::paymentAmountPage);
  phone.amountShown();
  EXPECT_EQ(state.sendAddress(), "lq1dest");
  EXPECT_EQ(state.sendAmount(), "0.5");
  // A Bitcoin address or link is no Liquid receiver.
  status.set(Status::paymentPage);
  phone.paymentShown();
  for (const char* text : {"bc1qsomething", "bitcoin:bc1qsomething?amount=1"}) {
    phone.setPayAddress(text);
    EXPECT_EQ(phone.pay_address_error(), "Invalid address") << text;
    EXPECT_FALSE(phone.isLiquidAddress(text)) << text;
  }
  pump();
  EXPECT_EQ(status.value(), Status::paymentPage);
}

// The amount page starts with the amount it is handed as the shortest text
// that reads back as the same number, with one decimal at least where the
// asset has decimals; typed or pasted the same way.
TEST_F(PhoneWalletTest, TheAmountPageStartsWithTheHandedAmountsShortestText) {
  constexpr const char* kShares = "aa00000000000000000000000000000000000000000000000000000000000002";
  add(asset(kShares, "SHR", 0));
  balance(pb::REG, {{kPolicy, 100000000}, {kShares, 40}});
  auto phone = make();
  const struct {
    std::string query;
    const char* text;
  } cases[] = {
      {"amount=1", "1.0"},
      {"amount=0.5", "0.5"},
      {"amount=2.50", "2.5"},
      {"amount=12", "12.0"},
      {"amount=0.00000001", "0.00000001"},
      {"amount=0.0000001", "0.0000001"},
      {std::string("amount=3&assetid=") + kShares, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const auto link = state.readPaymentLink("liquidnetwork", "liquidnetwork:lq1dest?" + c.query);
    ASSERT_TRUE(link && !link->refusal);
    status.set(Status::registered);
    phone.openPaymentLink(*link);
    ASSERT_EQ(status.value(), Status::paymentAmountPage);
    phone.amountShown();
    EXPECT_EQ(state.sendAmount().toStdString(), c.text);
    // The same link on the payment address page.
    status.set(Status::paymentPage);
    phone.paymentShown();
    phone.setPayAddress(QString::fromStdString("liquidnetwork:lq1dest?" + c.query));
    pump();
    ASSERT_EQ(status.value(), Status::paymentAmountPage);
    phone.amountShown();
    EXPECT_EQ(state.sendAmount().toStdString(), c.text);
  }
  // An address alone leaves the field empty.
  status.set(Status::paymentPage);
  phone.paymentShown();
  phone.setPayAddress("lq1dest");
  phone.payContinue();
  phone.amountShown();
  EXPECT_EQ(state.sendAmount(), "");
}

// The QR result holder: what the scan dialog read is taken by the page
// shown. The home tab opens the amount page with the request's address,
// amount and asset; the payment address page shows the address and goes on
// only with a valid one; another page leaves it held; a closed dialog
// changes nothing.
TEST_F(PhoneWalletTest, TheScanDialogsResultIsHeldAndTakenByThePageShown) {
  balance(pb::REG, {{kPolicy, 100000000}});
  state::Async<QVariant> answer;
  PhoneWallet phone(PhoneWallet::Deps{queue, status, args, *wallet, state, ui, {}, clock, nullptr, nullptr, nullptr,
                                      [&answer] { return answer; }});
  // Closed beside it: no answer text, nothing moves.
  status.set(Status::registered);
  phone.openScan();
  answer.resolve(QVariant());
  pump();
  EXPECT_FALSE(phone.scan_result());
  EXPECT_EQ(status.value(), Status::registered);
  // On the home tab: the amount page with the request's values.
  answer = {};
  phone.openScan();
  answer.resolve(QStringLiteral("liquidnetwork:lq1scanned?amount=0.3"));
  EXPECT_TRUE(phone.scan_result());
  EXPECT_EQ(status.value(), Status::registered) << "taken after the event, not inside it";
  pump();
  ASSERT_EQ(status.value(), Status::paymentAmountPage);
  EXPECT_FALSE(phone.scan_result());
  EXPECT_EQ(phone.pay_receiver(), "lq1scanned");
  phone.amountShown();
  EXPECT_EQ(state.sendAddress(), "lq1scanned");
  EXPECT_EQ(state.sendAmount(), "0.3");
  // On the payment address page: the field shows the address, then on.
  status.set(Status::paymentPage);
  phone.paymentShown();
  QStringList shown;
  QObject::connect(&phone, &PhoneWallet::payAddressScanned, [&shown](const QString& a) { shown << a; });
  phone.scanned(QStringLiteral("lq1typed"));
  pump();
  EXPECT_EQ(shown, QStringList{"lq1typed"});
  ASSERT_EQ(status.value(), Status::paymentAmountPage);
  EXPECT_EQ(phone.pay_receiver(), "lq1typed");
  // An address that is not a Liquid one stays on the page with its error.
  status.set(Status::paymentPage);
  phone.paymentShown();
  phone.scanned(QStringLiteral("bc1qsomething"));
  pump();
  EXPECT_EQ(status.value(), Status::paymentPage);
  EXPECT_EQ(phone.pay_address_error(), "Invalid address");
  // Another page: the request waits in the holder, the page stays.
  status.set(Status::transactions);
  phone.scanned(QStringLiteral("lq1later"));
  pump();
  EXPECT_EQ(status.value(), Status::transactions);
  ASSERT_TRUE(phone.scan_result());
  EXPECT_EQ(PhoneWallet::scan_result_text(phone.scan_result()),
            "QrCodeResultModel.data(QrCodeResult(address: lq1later, amount: null, assetId: null))");
  EXPECT_EQ(PhoneWallet::scan_result_text(std::nullopt), "QrCodeResultModel.empty()");
}

TEST_F(PhoneWalletTest, MemoGoesToTheAccountHoldingTheTransaction) {
  loaded({tx("amp-tx", 1700000000, {{kAmpAsset, -5}}), tx("reg-tx", 1700000001, {{kPolicy, 500}})});
  auto phone = make();
  for (const char* id : {"amp-tx", "reg-tx"}) {
    state.showTx(id);
    phone.saveMemo(QStringLiteral("note"));
  }
  const auto memos = fake.of(pb::To::kSetMemo);
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_EQ(memos[0].set_memo().account(), pb::AMP_);
  EXPECT_EQ(memos[1].set_memo().account(), pb::REG);
  EXPECT_EQ(state.currentTx()["memo"].toString(), "note");
}

TEST_F(PhoneWalletTest, ClosingTheDetailsForgetsTheQuoteThenGoesBack) {
  auto phone = make();
  status.set(Status::swapTxDetails);
  phone.closeTxDetails();
  EXPECT_EQ(calls, std::vector<std::string>{"quoteReset"});
  EXPECT_EQ(status.value(), Status::registered);
}

// --- the asset page ---

TEST(AssetPage, SwapIsOfferedByTheAssetsKind) {
  struct Case {
    const char* what;
    bool swapMarket, ampMarket, unregistered, policy;
    std::int64_t balance;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"a market asset without balance", true, false, false, false, 0, true},
      {"the policy asset", false, false, false, true, 0, true},
      {"an unregistered market asset", true, false, true, false, 0, true},
      {"an AMP asset", false, true, false, false, 0, true},
      {"an AMP market asset that is unregistered", true, true, true, false, 5, false},
      {"a registered asset with a balance", false, false, false, false, 1, true},
      {"a registered asset without a balance", false, false, false, false, 0, false},
      {"an unregistered asset with a balance", false, false, true, false, 5, false},
      {"an unregistered asset without balance", false, false, true, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pb::Asset a;
    a.set_asset_id(c.policy ? "lbtc" : "x");
    a.set_swap_market(c.swapMarket);
    a.set_amp_market(c.ampMarket);
    a.set_unregistered(c.unregistered);
    EXPECT_EQ(asset_swap_shown(a, "lbtc", c.balance), c.shown);
  }
}

TEST(AssetPage, SwapOpensTheAssetsMarket) {
  const auto market = [](const std::string& base, const std::string& quote) {
    pb::MarketInfo m;
    m.mutable_asset_pair()->set_base(base);
    m.mutable_asset_pair()->set_quote(quote);
    return m;
  };
  const auto asset_of = [](const std::string& id, bool swap, bool amp) {
    pb::Asset a;
    a.set_asset_id(id);
    a.set_swap_market(swap);
    a.set_amp_market(amp);
    return a;
  };
  AssetMap known;
  for (const char* id : {"lbtc", "usdt", "eurx", "bond", "amp"}) known.put(asset_of(id, false, false));
  const std::vector<pb::MarketInfo> markets = {market("lbtc", "usdt"), market("lbtc", "eurx"), market("bond", "lbtc"),
                                               market("amp", "lbtc"), market("ghost", "lbtc"), market("usdt", "amp")};
  struct Case {
    const char* what;
    pb::Asset asset;
    std::optional<std::pair<std::string, std::string>> pair;
  };
  const std::vector<Case> cases = {
      {"the policy asset subscribes nothing", asset_of("lbtc", true, false), std::nullopt},
      {"a market asset: the first market quoted in it", asset_of("usdt", true, false), std::pair{"lbtc", "usdt"}},
      {"a non-market asset: the first market based on it", asset_of("bond", false, false), std::pair{"bond", "lbtc"}},
      {"an AMP market asset: its base market wins", asset_of("amp", true, true), std::pair{"amp", "lbtc"}},
      {"an asset without a record subscribes nothing", asset_of("ghost", false, false), std::nullopt},
      {"an asset without a market", asset_of("none", false, false), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto pair = asset_swap_pair(c.asset, "lbtc", markets, known);
    ASSERT_EQ(pair.has_value(), c.pair.has_value());
    if (pair) {
      EXPECT_EQ(pair->base(), c.pair->first);
      EXPECT_EQ(pair->quote(), c.pair->second);
    }
  }
}

TEST_F(PhoneWalletTest, AssetPageActionsAndItsBackSteps) {
  balance(pb::AMP_, {{kAmpAsset, 7}});
  std::vector<pb::MarketInfo> markets(1);
  markets[0].mutable_asset_pair()->set_base(kAmpAsset);
  markets[0].mutable_asset_pair()->set_quote(kPolicy);
  std::vector<std::string> subscribed;
  PhoneTabHooks hooks{nullptr, nullptr, nullptr, [this] { calls.push_back("markets"); }, [&] { return markets; },
                      [&](const pb::AssetPair& p) { subscribed.push_back(p.base() + "/" + p.quote()); }};
  PhoneWallet phone(PhoneWallet::Deps{queue, status, args, *wallet, state, ui, std::move(hooks), clock,
                                      [this] { ++leaves; }, nullptr, nullptr, nullptr});
  status.set(Status::registered);
  phone.tap(1);
  phone.selectAsset(kAmpAsset);
  const auto header = phone.asset_header();
  EXPECT_EQ(header["name"].toString(), "AMPX name");
  EXPECT_EQ(header["balance"].toString(), "7");
  EXPECT_EQ(header["fiat"].toString(), " 0.00");  // no rate: no currency name
  EXPECT_TRUE(header["swap"].toBool());

  // A short drag snaps shut, a long one open; the back key leaves the page
  // and its panel alone; the next visit starts closed.
  phone.setAssetPanelPosition(0.3);
  phone.endAssetPanelDrag();
  EXPECT_EQ(phone.asset_panel_position(), 0);
  phone.toggleAssetPanel();
  EXPECT_EQ(phone.asset_panel_position(), 1);
  phone.backPressed();
  EXPECT_EQ(phone.asset_panel_position(), 1);
  EXPECT_EQ(phone.tab_item(), "assetDetails");
  phone.selectAsset(kAmpAsset);
  EXPECT_EQ(phone.asset_panel_position(), 0);
  phone.backPressed();
  EXPECT_EQ(phone.tab_item(), "assetDetails");
  phone.closeAssetDetails();
  EXPECT_EQ(phone.tab_item(), "accounts");
  EXPECT_EQ(phone.tab_index(), 1);
  EXPECT_EQ(leaves, 0);

  // Receive asks for an address of the asset's account and opens the address choice.
  phone.selectAsset(kAmpAsset);
  fake.reset();
  phone.assetReceive();
  ASSERT_EQ(fake.of(pb::To::kGetRecvAddress).size(), 1u);
  EXPECT_EQ(fake.of(pb::To::kGetRecvAddress)[0].get_recv_address(), pb::AMP_);
  EXPECT_EQ(status.value(), Status::generateWalletAddress);
  status.set(Status::registered);
  phone.assetSend();
  EXPECT_EQ(status.value(), Status::paymentPage);
  status.set(Status::registered);

  // Swap: the markets tab on its market view, with the asset's market.
  phone.assetSwap();
  EXPECT_EQ(phone.tab_item(), "markets");
  EXPECT_EQ(phone.tab_index(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"markets"}));
  EXPECT_EQ(subscribed, (std::vector<std::string>{std::string(kAmpAsset) + "/" + kPolicy}));
  EXPECT_EQ(status.value(), Status::registered);
}

}  // namespace
}  // namespace app::providers::wallet_state
