// Desktop notifications against a stand-in notification service on a private
// session bus: what a web-app request's notification carries, the click that
// opens the notification menu at the request, the trading server's message
// whose click only brings the window up, and a service that refuses.
#include "app/providers/connect/connect_state.h"
#include "app/providers/connect/os_notifications.h"
#include "app/tests/connect/notification_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace app::providers::connect {

namespace {

using test_support::NotificationService;
using test_support::PrivateSessionBus;
using test_support::StandInNotifications;

template <typename F>
bool wait_until(F&& done, int ms = 10'000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// One private session bus for the suite; each case registers the stand-in
// service afresh and has its own client connection.
class NotificationBus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto started = PrivateSessionBus::start();
    ASSERT_TRUE(started) << started.error();
    // The suite takes ownership as a plain pointer, which TearDownTestSuite() deletes; that delete
    // is what stops the daemon, so it must come after the last case has dropped its connections.
    bus_ = started->release();
  }
  static void TearDownTestSuite() {
    delete bus_;
    bus_ = nullptr;
  }

  void SetUp() override {
    service = std::make_unique<NotificationService>(bus_->address());
    client_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus_->address(), "client"));
    ASSERT_TRUE(service->registered());
    ASSERT_TRUE(client_bus->isConnected());
  }
  void TearDown() override {
    // The service goes first and gives up its bus name and connection name, which the next SetUp()
    // claims again. "client" is dropped for the same reason: while the name is in use,
    // connectToBus() hands back the existing connection.
    service.reset();
    QDBusConnection::disconnectFromBus("client");
  }

  // A failed assertion here leaves only this helper, not the case that called it.
  void click(uint id) { ASSERT_TRUE(service->click(id)); }

  static PrivateSessionBus* bus_;
  std::unique_ptr<NotificationService> service;
  std::unique_ptr<QDBusConnection> client_bus;
  StandInNotifications& stand_in() { return service->stand_in(); }
};

PrivateSessionBus* NotificationBus::bus_ = nullptr;

TEST_F(NotificationBus, RequestNotificationOpensTheMenuAtItsRequestWhenClicked) {
  DesktopNotifications notifications(*client_bus);
  ConnectDeps d;
  bool shown = false;
  d.show_window = [&] { shown = true; };
  // Stands for the app's wiring: the request added below comes through here, its title and payload
  // are worked out by ConnectState, and the payload returns through `activated` when the
  // notification is clicked.
  d.announce = [&](const NotificationData& n) {
    const auto [title, payload] = ConnectState::announcement(n);
    notifications.showNotification(title, QString(), QString::fromStdString(payload));
  };
  // The callbacks hold references to `notifications` and `shown`, so both are declared before `c`
  // and outlive it.
  ConnectState c(std::move(d));
  QObject::connect(&notifications, &DesktopNotifications::activated, &c,
                   [&](const QString& payload) { c.onNotificationPayload(payload); });

  pb::From_SignerRequest request;
  request.set_req_id("q1");
  request.set_origin("dex.example");
  request.set_ttl_milliseconds(60'000);
  request.mutable_sign();
  c.notifications().addNotification(request);
  ASSERT_TRUE(wait_until([&] { return stand_in().calls.size() == 1; }));
  EXPECT_EQ(stand_in().calls[0].app, "BreVisto");
  EXPECT_EQ(stand_in().calls[0].summary, "Corvalink: Signature Required");
  EXPECT_EQ(stand_in().calls[0].body, "");
  // The notification standard lists actions as key and label in turn, so value 0 is the first key.
  // It must be "default", the key that click() sends back; on an empty list value(0) gives an
  // empty string and the check fails without a crash.
  EXPECT_EQ(stand_in().calls[0].actions.value(0), "default");

  // A click on another program's notification is not ours.
  click(7);
  QCoreApplication::processEvents();
  // After a single Notify `next` is 41, the id of the request's notification.
  click(stand_in().next);
  ASSERT_TRUE(wait_until([&] { return c.notifications().menuSelection().has_value(); }));
  EXPECT_EQ(c.notifications().menuSelection(), 1);
  EXPECT_TRUE(shown);
}

TEST_F(NotificationBus, ServerMessageIsShownAndItsClickBringsTheWindowUpOnly) {
  DesktopNotifications notifications(*client_bus);
  ConnectDeps d;
  int shown = 0;
  d.show_window = [&] { ++shown; };
  // Passes no payload, so the click has no request to lead to: the window comes up and the menu
  // selection stays empty.
  d.post_message = [&](const QString& title, const QString& body) { notifications.showNotification(title, body); };
  ConnectState c(std::move(d));
  QObject::connect(&notifications, &DesktopNotifications::activated, &c,
                   [&](const QString& payload) { c.onNotificationPayload(payload); });

  c.showServerMessage("Maintenance", "Trading pauses at 10:00 UTC.");
  ASSERT_TRUE(wait_until([&] { return stand_in().calls.size() == 1; }));
  EXPECT_EQ(stand_in().calls[0].summary, "Maintenance");
  EXPECT_EQ(stand_in().calls[0].body, "Trading pauses at 10:00 UTC.");
  EXPECT_EQ(stand_in().calls[0].actions.value(0), "default");
  click(stand_in().next);
  ASSERT_TRUE(wait_until([&] { return shown == 1; }));
  EXPECT_FALSE(c.notifications().menuSelection().has_value());
}

// A server's text reaches a service that renders body markup as text: its
// links and images stay characters; a plain-text service gets it as sent.
TEST_F(NotificationBus, ServerTextIsNeverMarkupForTheService) {
  DesktopNotifications notifications(*client_bus);
  const QString title = QStringLiteral("<b>Update</b>");
  const QString body = QStringLiteral("Fees & limits: <a href=\"http://trap.example/\">details</a><img src=\"file:///x\"/>");
  struct Case {
    bool markup;
    QString shown;
  };
  // With "body-markup" each &, <, > and double quote must arrive as an entity, so "Fees & limits"
  // becomes "Fees &amp; limits"; without it the body must arrive unchanged.
  const Case cases[] = {
      {true, QStringLiteral("Fees &amp; limits: &lt;a href=&quot;http://trap.example/&quot;&gt;details&lt;/a&gt;"
                            "&lt;img src=&quot;file:///x&quot;/&gt;")},
      {false, body},
  };
  // Both cases use the same `notifications`, with markup first, so the second passes only if the
  // capabilities of the first are not carried over.
  for (const Case& c : cases) {
    stand_in().calls.clear();
    stand_in().capabilities = {QStringLiteral("actions"), QStringLiteral("body")};
    if (c.markup) stand_in().capabilities << QStringLiteral("body-markup") << QStringLiteral("body-hyperlinks");
    // The outer optional tells that the answer has come, the inner one holds the error text; an
    // outer value with an empty inner one is success.
    std::optional<std::optional<std::string>> result;
    notifications.showNotification(title, body).then([&](std::optional<std::string> e) { result = std::move(e); });
    ASSERT_TRUE(wait_until([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::nullopt);
    ASSERT_EQ(stand_in().calls.size(), 1u);
    EXPECT_EQ(stand_in().calls[0].body, c.shown) << "markup " << c.markup;
    // The summary is plain text in every service.
    EXPECT_EQ(stand_in().calls[0].summary, title);
  }
}

TEST_F(NotificationBus, ATransactionNotificationOpensItsTransactionWhenClicked) {
  DesktopNotifications notifications(*client_bus);
  const std::string txid(64, 'f');
  std::vector<std::string> opened;
  ConnectDeps d;
  // Knows this one id only, so a payload that lost or changed the txid on its way through the bus
  // would open nothing and the last wait would run out.
  d.tx_routing.find_tx = [&](const std::string& id) -> std::optional<pb::TransItem> {
    if (id != txid) return std::nullopt;
    pb::TransItem item;
    item.mutable_tx()->set_txid(id);
    return item;
  };
  d.tx_routing.open_tx = [&](const pb::TransItem& item, bool, bool) { opened.push_back(item.tx().txid()); };
  ConnectState c(std::move(d));
  QObject::connect(&notifications, &DesktopNotifications::activated, &c,
                   [&](const QString& payload) { c.onNotificationPayload(payload); });
  // Written as JSON into the notification and read back from the string that the click returns, so
  // the case covers both directions.
  const FCMPayload payload{FCMPayloadType::recv, txid, std::nullopt};
  notifications.showNotification("Payment received", "", QString::fromStdString(payload.toJsonString()));
  ASSERT_TRUE(wait_until([&] { return stand_in().calls.size() == 1; }));
  click(stand_in().next);
  ASSERT_TRUE(wait_until([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, std::vector<std::string>{txid});
}

TEST_F(NotificationBus, ARefusedNotificationIsReportedAndThePayloadReads) {
  DesktopNotifications notifications(*client_bus);
  stand_in().refuse = true;
  std::optional<std::optional<std::string>> result;
  notifications.showNotification("t", "b").then([&](const std::optional<std::string>& e) { result = e; });
  ASSERT_TRUE(wait_until([&] { return result.has_value(); }));
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ(**result, "notifications are off");

  const auto p = FCMPayload::forRequest(FCMPayloadType::vuziruvaSign, 7);
  // `data` is itself JSON kept as a string, hence the escaped quotes, and an absent txid is
  // written as null, not left out.
  EXPECT_EQ(p.toJsonString(), R"({"type":"VuziruvaSign","txid":null,"data":"{\"notificationId\":7}"})");
  EXPECT_EQ(FCMPayload::fromJson(p.toJsonString())->notificationId(), 7);
  // A type that is not known makes the whole payload unreadable, while a null or missing type
  // still gives a payload, one without a type.
  EXPECT_FALSE(FCMPayload::fromJson(R"({"type":"Other"})"));
  EXPECT_FALSE(FCMPayload::fromJson(R"({"type":null})")->type);
  EXPECT_FALSE(FCMPayload::fromJson(R"({})")->type);
}

}  // namespace
}  // namespace app::providers::connect

