#pragma once
// A client program of the local endpoint for the tests: its own RSA key, a
// WebSocket to the endpoint, and the frames it received, decrypted on demand.
#include "app/providers/endpoint/endpoint_crypto.h"
#include "app/tests/real_library_support.h"

#include <QNetworkRequest>
#include <QWebSocket>

#include <nlohmann/json.hpp>

#include <deque>
#include <optional>
#include <string>

namespace app::providers::endpoint {

using test_support::until;

struct Client {
  RsaKey key = *RsaKey::generate(2048);
  QWebSocket socket;
  std::deque<QString> frames;
  bool closed = false;

  // `origin`: what a browser would name (the page's origin).
  explicit Client(const QString& origin = {}) : socket(origin) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& f) { frames.push_back(f); });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
  }
  bool open(quint16 port, const QByteArray& origin = {}) {
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    if (!origin.isEmpty()) request.setRawHeader("Origin", origin);
    socket.open(request);
    return until([&] { return socket.state() == QAbstractSocket::ConnectedState || closed; }) &&
           socket.state() == QAbstractSocket::ConnectedState;
  }
  void send(const nlohmann::json& j) { socket.sendTextMessage(QString::fromStdString(j.dump())); }
  void init(const std::string& id, const Bytes& der) {
    send({{"id", id}, {"type", "init"}, {"pk", base64_encode(der)}, {"clientId", "test client"}});
  }
  void request(const std::string& id, const RsaKey& server, const nlohmann::json& body) {
    const std::string text = body.dump();
    send({{"id", id}, {"type", "data"}, {"data", base64_encode(*server.encrypt(Bytes(text.begin(), text.end())))}});
  }
  // The next reply, decrypted with the client's key.
  std::optional<nlohmann::ordered_json> reply() {
    if (!until([&] { return !frames.empty(); })) return std::nullopt;
    const auto frame = frames.front().toStdString();
    frames.pop_front();
    auto plain = key.decrypt(*base64_decode(frame));
    if (!plain) return std::nullopt;
    return nlohmann::ordered_json::parse(std::string(plain->begin(), plain->end()));
  }
};

}  // namespace app::providers::endpoint
