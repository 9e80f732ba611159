// The desktop toolbar's web-app menus over the shared connect state: when
// the notifications menu opens and closes, the rows (newest first, changed
// row by row, withdrawn ones marked, every recipient whole), the answers
// sent from the cards, the connections menu, and the session controls with
// their guarded automatic-signing switch.
#include "app/providers/connect/desktop_menus.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <deque>

namespace app::providers::connect {
namespace {

using Answers = std::vector<std::pair<std::string, bool>>;
constexpr const char* kMenuLbtc = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";

pb::From_SignerRequest menu_connect_request(const std::string& id, std::uint64_t ttl = 60'000) {
  pb::From_SignerRequest r;
  r.set_req_id(id);
  r.set_origin("dex.example");
  r.set_ttl_milliseconds(ttl);
  r.mutable_connect();
  return r;
}

pb::From_SignerRequest sign_request(const std::string& id, const std::vector<std::string>& addresses) {
  pb::From_SignerRequest r;
  r.set_req_id(id);
  r.set_origin("dex.example");
  r.set_ttl_milliseconds(30'000);
  auto* s = r.mutable_sign();
  auto* b = s->add_balances();
  b->set_asset_id(kMenuLbtc);
  b->set_amount(-123'456'789);
  std::int64_t amount = 100'000'001;
  for (const auto& a : addresses) {
    auto* rec = s->add_recipients();
    rec->set_address(a);
    rec->set_asset_id(kMenuLbtc);
    rec->set_amount(amount++);
  }
  s->set_network_fee(250);
  return r;
}

pb::Session session(const std::string& id, const std::string& domain, bool local) {
  pb::Session s;
  s.set_session_id(id);
  s.set_domain(domain);
  s.set_is_local(local);
  return s;
}

struct MenusFixture : ::testing::Test {
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  Answers answers;
  std::vector<std::string> stopped;
  std::deque<std::function<void()>> later;
  std::map<std::string, bool> domains;
  state::Async<bool> gate = state::Async<bool>::ready(true);
  state::DialogService dialogs;
  std::unique_ptr<ConnectState> connect;
  std::unique_ptr<ConnectView> view;
  std::unique_ptr<DesktopConnectMenus> menus;
  int resets = 0;
  int popups_closed = 0;

  void SetUp() override {
    ConnectDeps d;
    d.clock = clock;
    d.close_popups = [this] { ++popups_closed; };
    d.send = [this](const pb::To& to) {
      if (to.has_signer_response()) answers.emplace_back(to.signer_response().req_id(), to.signer_response().accept());
    };
    d.after_event = [this](std::function<void()> f) { later.push_back(std::move(f)); };
    d.gate = [this] { return gate; };
    d.autosign_domains = [this] { return domains; };
    d.set_autosign_domain = [this](const std::string& domain, bool on) {
      if (on) {
        domains[domain] = true;
      } else {
        domains.erase(domain);
      }
    };
    connect = std::make_unique<ConnectState>(std::move(d));
    pb::Asset lbtc;
    lbtc.set_asset_id(kMenuLbtc);
    lbtc.set_ticker("L-BTC");
    lbtc.set_precision(8);
    const std::map<std::string, pb::Asset> assets{{kMenuLbtc, lbtc}};
    view = std::make_unique<ConnectView>(ConnectViewDeps{
        *connect, dialogs,
        [this](const pb::To& to) {
          if (to.has_stop_session()) stopped.push_back(to.stop_session().session_id());
        },
        [assets] { return assets; }, [] { return std::string(kMenuLbtc); }, [] { return false; }});
    menus = std::make_unique<DesktopConnectMenus>(
        DesktopMenusDeps{*connect, *view, [assets] { return assets; }, [] { return std::string(kMenuLbtc); }});
    QObject::connect(&menus->model(), &QAbstractItemModel::modelReset, [this] { ++resets; });
  }
  void drain() {
    while (!later.empty()) {
      auto f = std::move(later.front());
      later.pop_front();
      f();
    }
  }
  std::vector<std::string> row_ids() const {
    std::vector<std::string> out;
    for (const auto& r : menus->model().rows()) out.push_back(r.fields.value("reqId").toString().toStdString());
    return out;
  }
  QVariantMap row(int i) const { return menus->model().rows().at(static_cast<std::size_t>(i)).fields; }
};

TEST_F(MenusFixture, TheMenuOpensForANewRequestAndClosesWhenNoneWaits) {
  auto& store = connect->notifications();
  EXPECT_FALSE(menus->notifications_open());
  EXPECT_EQ(menus->menu_height(), 163);

  store.addNotification(menu_connect_request("a"));
  EXPECT_TRUE(menus->notifications_open());
  EXPECT_TRUE(menus->active());
  EXPECT_EQ(menus->menu_height(), 358 + 58);

  // The user closes it; a change to the same request does not reopen it,
  // a new request does.
  menus->closeNotifications();
  clock->advance(std::chrono::seconds(1));
  menus->refresh();
  EXPECT_FALSE(menus->notifications_open());
  store.addNotification(sign_request("b", {"addr"}));
  EXPECT_TRUE(menus->notifications_open());
  EXPECT_EQ(menus->menu_height(), 560 + 58);
  EXPECT_EQ(row_ids(), (std::vector<std::string>{"b", "a"}));

  // Both withdrawn: the menu closes, the rows stay marked until the store drops them.
  store.cancelNotification("a");
  store.cancelNotification("b");
  EXPECT_FALSE(menus->notifications_open());
  EXPECT_FALSE(menus->active());
  EXPECT_TRUE(row(0).value("cancelled").toBool());
  EXPECT_EQ(row(0).value("itemHeight").toInt(), 110);
  EXPECT_EQ(row(1).value("itemHeight").toInt(), 182);
  drain();
  EXPECT_TRUE(menus->model().rows().empty());
  EXPECT_TRUE(answers.empty());  // withdrawn requests need no answer

  // The user opens it with nothing in it; a clicked desktop notification
  // of a request still in the store closes the popups and opens it too;
  // one of a request no longer there does neither.
  menus->toggleNotifications();
  EXPECT_TRUE(menus->notifications_open());
  menus->toggleNotifications();
  connect->onNotificationPayload(
      QString::fromStdString(FCMPayload::forRequest(FCMPayloadType::vuziruvaConnect, 999).toJsonString()));
  EXPECT_FALSE(menus->notifications_open());
  EXPECT_EQ(popups_closed, 0);
  store.addNotification(menu_connect_request("c"));
  menus->closeNotifications();
  connect->onNotificationPayload(QString::fromStdString(
      FCMPayload::forRequest(FCMPayloadType::vuziruvaConnect, store.list().front().id).toJsonString()));
  EXPECT_EQ(popups_closed, 1);
  EXPECT_TRUE(menus->notifications_open());
  EXPECT_FALSE(store.menuSelection());  // the order is taken once
  EXPECT_EQ(resets, 0);
}

TEST_F(MenusFixture, CardsAnswerOnceAndClearAllRefusesEveryWaitingRequest) {
  auto& store = connect->notifications();
  store.addNotification(menu_connect_request("a"));
  store.addNotification(menu_connect_request("b"));
  store.addNotification(menu_connect_request("c"));
  store.addNotification(menu_connect_request("gone"));
  store.cancelNotification("gone");

  // "Cancel": refused, then gone from the rows.
  menus->reject(store.getNotification(1)->id);
  EXPECT_EQ(answers, (Answers{{"a", false}}));
  EXPECT_EQ(row_ids(), (std::vector<std::string>{"gone", "c", "b"}));

  // "Connect" waits for the protection gate; the card reads it as in flight.
  gate = state::Async<bool>();
  menus->accept(2);
  EXPECT_TRUE(row(2).value("accepting").toBool());
  menus->accept(2);  // a second press changes nothing
  gate.resolve(true);
  EXPECT_EQ(answers, (Answers{{"a", false}, {"b", true}}));
  EXPECT_EQ(row_ids(), (std::vector<std::string>{"gone", "c"}));

  // A withdrawn request cannot be accepted.
  menus->accept(4);
  EXPECT_EQ(answers.size(), 2u);

  menus->clearAll();
  EXPECT_EQ(answers, (Answers{{"a", false}, {"b", true}})) << "clearing answers nothing";
  EXPECT_TRUE(menus->notifications_open());
  EXPECT_TRUE(menus->model().rows().empty());
  EXPECT_EQ(menus->menu_height(), 163);
  EXPECT_EQ(resets, 0);
}

TEST_F(MenusFixture, ASignRowHoldsEveryRecipientAndAmountWhole) {
  const std::string long_address(120, 'q');
  connect->notifications().addNotification(sign_request("s", {"el1first", long_address, "el1third"}));
  const auto r = row(0);
  EXPECT_EQ(r.value("kind").toString(), "sign");
  EXPECT_EQ(r.value("ttl").toInt(), 30);
  const auto recipients = r.value("recipients").toList();
  ASSERT_EQ(recipients.size(), 3);
  EXPECT_EQ(recipients[1].toMap().value("address").toString().toStdString(), long_address);
  EXPECT_EQ(recipients[0].toMap().value("amount").toString(), "1.00000001");
  EXPECT_EQ(recipients[2].toMap().value("amount").toString(), "1.00000003");
  EXPECT_EQ(recipients[2].toMap().value("ticker").toString(), "L-BTC");
  EXPECT_EQ(r.value("balances").toList()[0].toMap().value("amount").toString(), "-1.23456789");
  // Every decimal of the asset is shown: nothing signed looks rounded or cut.
  EXPECT_EQ(r.value("networkFee").toString(), "0.00000250");

  // The time left counts down on the menu's rows.
  clock->advance(std::chrono::seconds(12));
  menus->refresh();
  EXPECT_EQ(row(0).value("ttl").toInt(), 18);
}

TEST_F(MenusFixture, ConnectionsMenuFollowsTheSessions) {
  menus->toggleConnections();  // no sessions: nothing opens
  EXPECT_FALSE(menus->connections_open());

  pb::From_SessionList list;
  *list.add_sessions() = session("s1", "dex.example", false);
  *list.add_sessions() = session("s2", "local.app", true);
  *list.add_sessions() = session("s3", "other.example", false);
  connect->replaceSessions(list);
  EXPECT_TRUE(menus->has_sessions());
  menus->toggleConnections();
  EXPECT_TRUE(menus->connections_open());

  view->disconnectAll();
  EXPECT_EQ(stopped, (std::vector<std::string>{"s1", "s2", "s3"}));
  EXPECT_TRUE(menus->connections_open());  // rows go when the library says so

  connect->replaceSessions(pb::From_SessionList{});
  EXPECT_FALSE(menus->connections_open());
}

TEST_F(MenusFixture, AutosignIsForLocalSessionsAfterTheGateAndEndsWithTheSession) {
  connect->addSession(session("s1", "dex.example", false));
  connect->addSession(session("s2", "local.app", true));

  view->setAutosign("dex.example", true);  // a remote site: never
  EXPECT_FALSE(connect->autosign().isAutosign("dex.example"));
  // Not even a switch stored earlier applies to a remote session.
  domains["dex.example"] = true;
  EXPECT_FALSE(connect->autosignApplies("dex.example"));
  domains.erase("dex.example");

  gate = state::Async<bool>();
  view->setAutosign("local.app", true);
  EXPECT_FALSE(connect->autosign().isAutosign("local.app"));  // waits for the gate
  gate.resolve(false);
  EXPECT_FALSE(connect->autosign().isAutosign("local.app"));

  gate = state::Async<bool>::ready(true);
  view->setAutosign("local.app", true);
  EXPECT_TRUE(connect->autosign().isAutosign("local.app"));
  EXPECT_TRUE(connect->autosignApplies("local.app"));
  view->setAutosign("local.app", false);  // off needs no gate
  EXPECT_FALSE(connect->autosign().isAutosign("local.app"));

  // A switch left over from a session that is gone does not carry over to
  // the domain's next session.
  view->setAutosign("local.app", true);
  connect->sessions().removeSessions("s2");  // without the state's clean-up
  ASSERT_TRUE(connect->autosign().isAutosign("local.app"));
  connect->addSession(session("s9", "local.app", true));
  EXPECT_FALSE(connect->autosign().isAutosign("local.app"));
  EXPECT_EQ(view->sessions().size(), 2);
}

}  // namespace
}  // namespace app::providers::connect
