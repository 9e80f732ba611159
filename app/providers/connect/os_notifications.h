#pragma once
// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus). A notification with a
// payload offers the default action; when the user clicks it the payload
// comes back through `activated`. The payload record names what to open: a
// web-app request of the pending store, or a transaction.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>

#include "app/state/async.h"

namespace app::providers::connect {

enum class FCMPayloadType { send, recv, swap, redeposit, unknown, pegin, pegout, vuziruvaConnect, vuziruvaSign };
std::string_view payload_type_name(FCMPayloadType t);
// The enumeration's member name ("vuziruvaSign").
std::string_view payload_type_member_name(FCMPayloadType t);
std::optional<FCMPayloadType> payload_type_from_name(std::string_view name);

struct FCMPayload {
  std::optional<FCMPayloadType> type;
  std::optional<std::string> txid;
  std::optional<std::string> data;
  std::string toJsonString() const;
  // A "type" outside the table, or a member of another JSON kind, is an error.
  static std::expected<FCMPayload, std::string> fromJson(std::string_view text);
  // The payload of a web-app request: data {"notificationId": id}.
  static FCMPayload forRequest(FCMPayloadType type, std::int64_t notification_id);
  std::optional<std::int64_t> notificationId() const;
  // "FCMPayload(type: FCMPayloadType.send, txid: ..., data: null)"
  std::string text() const;
  friend bool operator==(const FCMPayload&, const FCMPayload&) = default;
};

// The payload text of a clicked notification: none for an empty text (a
// server message), else its JSON record. On the desktop a text that is not a
// payload record but splits at ':' into exactly two parts, the second not
// blank, names a transaction: type `unknown` with that part, trimmed.
std::expected<std::optional<FCMPayload>, std::string> read_clicked_payload(std::string_view text, bool desktop);

class DesktopNotifications : public QObject {
  Q_OBJECT

 public:
  // `bus`: the session bus, or a test's private one.
  explicit DesktopNotifications(QDBusConnection bus, QString app_name = QStringLiteral("BreVisto"),
                                QObject* parent = nullptr);

  // Answers none once the service took the notification, else its error.
  state::Async<std::optional<std::string>> showNotification(const QString& title, const QString& body,
                                                            const QString& payload = {});

 signals:
  void activated(const QString& payload);

 private slots:
  void onActionInvoked(uint id, const QString& action);
  void onNotificationClosed(uint id, uint reason);

 private:
  void notify(const QString& title, const QString& body, const QString& payload,
              state::Async<std::optional<std::string>> done);

  QDBusConnection bus_;
  QString app_name_;
  std::map<uint, QString> payloads_;
};

}  // namespace app::providers::connect
