/*
 * Writes notification payloads as JSON and reads them back, and shows desktop notifications over
 * D-Bus. showNotification asks the service for its capabilities, then notify sends the message and
 * files the payload in payloads_ under the id the service answers with. A later ActionInvoked
 * signal with that id takes the payload out and emits it through activated, while
 * NotificationClosed just drops it. The emitted text can be turned into a record with
 * read_clicked_payload, which accepts what toJsonString writes.
 */
#include "app/providers/connect/os_notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace app::providers::connect {

namespace {

constexpr std::string_view kOsNotificationsTarget = "app::providers::connect::os_notifications";
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// One table serves both directions, so each name must stay unique. These are the spellings used in
// the JSON "type" member, and they differ from the enumerators: pegin is written "Peg-in". An
// enumerator without a row here would be written as "Unknown" and come back as unknown.
constexpr std::pair<FCMPayloadType, std::string_view> kNames[] = {
    {FCMPayloadType::send, "Send"},
    {FCMPayloadType::recv, "Recv"},
    {FCMPayloadType::swap, "Swap"},
    {FCMPayloadType::redeposit, "Redeposit"},
    {FCMPayloadType::unknown, "Unknown"},
    {FCMPayloadType::pegin, "Peg-in"},
    {FCMPayloadType::pegout, "Peg-out"},
    {FCMPayloadType::vuziruvaConnect, "VuziruvaConnect"},
    {FCMPayloadType::vuziruvaSign, "VuziruvaSign"},
};

// The enumeration's member names, for the text form.
std::string_view payload_type_member(FCMPayloadType t) {
  // There is no default case, so a compiler can warn when a new enumerator is not handled. The
  // return after the switch covers values outside the enumeration.
  switch (t) {
    case FCMPayloadType::send: return "send";
    case FCMPayloadType::recv: return "recv";
    case FCMPayloadType::swap: return "swap";
    case FCMPayloadType::redeposit: return "redeposit";
    case FCMPayloadType::unknown: return "unknown";
    case FCMPayloadType::pegin: return "pegin";
    case FCMPayloadType::pegout: return "pegout";
    case FCMPayloadType::vuziruvaConnect: return "vuziruvaConnect";
    case FCMPayloadType::vuziruvaSign: return "vuziruvaSign";
  }
  return "unknown";
}

}  // namespace

std::string_view payload_type_member_name(FCMPayloadType t) { return payload_type_member(t); }

std::string_view payload_type_name(FCMPayloadType t) {
  for (const auto& [v, name] : kNames) {
    if (v == t) return name;
  }
  return "Unknown";
}

// The match is exact, case and hyphen included: "Peg-in" gives pegin, but "pegin" gives none.
std::optional<FCMPayloadType> payload_type_from_name(std::string_view name) {
  for (const auto& [v, n] : kNames) {
    if (n == name) return v;
  }
  return std::nullopt;
}

std::string FCMPayload::toJsonString() const {
  // ordered_json keeps the order of insertion, so the text always runs type, txid, data. An absent
  // member is written as null instead of being left out, for example
  // {"type":"Send","txid":"ab","data":null}.
  nlohmann::ordered_json j;
  j["type"] = type ? nlohmann::ordered_json(std::string(payload_type_name(*type))) : nlohmann::ordered_json();
  j["txid"] = txid ? nlohmann::ordered_json(*txid) : nlohmann::ordered_json();
  j["data"] = data ? nlohmann::ordered_json(*data) : nlohmann::ordered_json();
  return j.dump();
}

std::expected<FCMPayload, std::string> FCMPayload::fromJson(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value instead of a throw, and the
  // next line turns that into an error.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::unexpected(std::string("payload is not a JSON object"));
  FCMPayload p;
  // Returns false only for a member that is present and not a string. A missing or null member
  // leaves `out` empty and counts as success, so the nulls written by toJsonString read back as
  // absent, and "{}" gives a payload with all three members empty.
  auto text_member = [&](const char* key, std::optional<std::string>& out) -> bool {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  std::optional<std::string> type;
  if (!text_member("type", type)) return std::unexpected(std::string("\"type\" is not a text"));
  if (type) {
    p.type = payload_type_from_name(*type);
    if (!p.type) return std::unexpected("unknown payload type " + *type);
  }
  if (!text_member("txid", p.txid)) return std::unexpected(std::string("\"txid\" is not a text"));
  if (!text_member("data", p.data)) return std::unexpected(std::string("\"data\" is not a text"));
  return p;
}

FCMPayload FCMPayload::forRequest(FCMPayloadType type, std::int64_t notification_id) {
  // The data member is itself JSON text kept in a string: id 7 gives {"notificationId":7}.
  // toJsonString then escapes it as an ordinary string, and notificationId parses it a second
  // time.
  return FCMPayload{type, std::nullopt, nlohmann::json{{"notificationId", notification_id}}.dump()};
}

// Undoes forRequest. Data of another shape is no error, it just has no id: absent data, text that
// is not a JSON object, and an id given as "7" or 7.0 all give none.
std::optional<std::int64_t> FCMPayload::notificationId() const {
  if (!data) return std::nullopt;
  const auto j = nlohmann::json::parse(*data, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto it = j.find("notificationId");
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

std::string FCMPayload::text() const {
  auto quoted = [](const std::optional<std::string>& v) { return v ? *v : std::string("null"); };
  return "FCMPayload(type: " + (type ? "FCMPayloadType." + std::string(payload_type_member(*type)) : std::string("null")) +
         ", txid: " + quoted(txid) + ", data: " + quoted(data) + ")";
}

// The JSON reading comes first and the ':' form is only a fallback. When both fail, the caller
// gets the error of the JSON reading. With desktop set, "tx: ab12 " gives type unknown and txid
// "ab12", while "a:b:c" is refused because it has two colons.
std::expected<std::optional<FCMPayload>, std::string> read_clicked_payload(std::string_view text, bool desktop) {
  // An empty text is a success that holds no payload, which callers must keep apart from the error
  // result.
  if (text.empty()) return std::optional<FCMPayload>{};
  auto record = FCMPayload::fromJson(text);
  if (record) return std::optional<FCMPayload>{std::move(*record)};
  if (!desktop) return std::unexpected(record.error());
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
    return std::unexpected(record.error());
  }
  const QString txid = QString::fromUtf8(text.data() + colon + 1, static_cast<qsizetype>(text.size() - colon - 1)).trimmed();
  if (txid.isEmpty()) return std::unexpected(record.error());
  return std::optional<FCMPayload>{FCMPayload{FCMPayloadType::unknown, txid.toStdString(), std::nullopt}};
}

// Qt looks the two slots up by their SLOT text at run time, so the names and argument types
// written here must match the header's declarations. A failed connection does not stop
// construction; it only makes the logged result false.
DesktopNotifications::DesktopNotifications(QDBusConnection bus, QString app_name, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), app_name_(std::move(app_name)) {
  // Only the service's owner is heard.
  const bool clicks = bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                   SLOT(onActionInvoked(uint, QString)));
  const bool closes = bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                                   SLOT(onNotificationClosed(uint, uint)));
  base::log::info(kOsNotificationsTarget, "[LocalNotificationService][init]: plugin initialize result: {}",
                  bus_.isConnected() && clicks && closes);
}

state::Async<std::optional<std::string>> DesktopNotifications::showNotification(const QString& title,
                                                                                const QString& body,
                                                                                const QString& payload) {
  state::Async<std::optional<std::string>> done;
  if (!bus_.isConnected()) {
    done.resolve(std::string("no session bus"));
    return done;
  }
  // The title and body are outside text (a server's message, a web app's
  // name). A service that takes markup in bodies would render links and
  // images from them, so it is asked first and such a body goes escaped.
  QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
  auto* asked = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
  // The watcher is a child of this object, which is also the context of the connection, so the
  // callback cannot run once this object is gone.
  connect(asked, &QDBusPendingCallWatcher::finished, this,
          [this, done, title, body, payload](QDBusPendingCallWatcher* w) {
            QDBusPendingReply<QStringList> caps = *w;
            // The watcher is still emitting the signal that runs this lambda, so it is deleted
            // later from the event loop and not here.
            w->deleteLater();
            // Without an answer the body is escaped too: a literal "&amp;"
            // is harmless, rendered markup is not.
            const bool markup = caps.isError() || caps.value().contains(QStringLiteral("body-markup"));
            // Only the body is escaped: "<b>hi</b>" goes out as "&lt;b&gt;hi&lt;/b&gt;". The title
            // is passed on unchanged.
            notify(title, markup ? body.toHtmlEscaped() : body, payload, done);
          });
  return done;
}

void DesktopNotifications::notify(const QString& title, const QString& body, const QString& payload,
                                  state::Async<std::optional<std::string>> done) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  // A click on any of ours brings the window up; a payload says what else.
  QStringList actions{QStringLiteral("default"), tr("Open")};
  QVariantMap hints;
  // The specification defines urgency as a byte, with 1 for normal, so the value is wrapped as
  // uchar; a plain int would travel as another D-Bus type.
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
  // The order and types must match the signature of Notify, because Qt derives the D-Bus types
  // from the C++ ones. The uint 0 replaces no earlier notification, the empty string gives no
  // icon, and -1 leaves the display time to the service.
  call << app_name_ << uint(0) << QString() << title << body << actions << hints << int(-1);
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, done, payload](QDBusPendingCallWatcher* w) {
    QDBusPendingReply<uint> reply = *w;
    w->deleteLater();
    if (reply.isError()) {
      done.resolve(reply.error().message().toStdString());
      return;
    }
    // The id is known only from the reply, so the payload is filed here and not when the call is
    // sent. An empty payload is filed too, so a click on such a notification still emits
    // activated, with an empty text.
    payloads_[reply.value()] = payload;
    done.resolve(std::nullopt);
  });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action) {
  auto it = payloads_.find(id);
  if (it == payloads_.end()) return;  // another program's notification
  base::log::debug(kOsNotificationsTarget, "[LocalNotificationService][init]: Desktop notification received");
  base::log::debug(kOsNotificationsTarget, "notification action {}", action.toStdString());
  // The payload is copied out because erase destroys the map's own string. Erasing before the emit
  // means a second action on the same id finds nothing, and a receiver that shows a new
  // notification meets a map already up to date.
  const QString payload = it->second;
  payloads_.erase(it);
  emit activated(payload);
}

// Frees the payload of a notification that went away without a click. Ids that are not in the map,
// such as those of other programs or ones already clicked, are ignored.
void DesktopNotifications::onNotificationClosed(uint id, uint) { payloads_.erase(id); }

}  // namespace app::providers::connect
