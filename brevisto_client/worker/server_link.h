#pragma once
// What the worker needs of the trading-server connection: a command sender
// (connect, disconnect, one request frame), a reconnect hint, and a callback
// that receives the connection's events on the connection's own thread.
// The worker builds its link through a factory, so tests can put a loopback
// peer or an in-process fake behind it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "brevisto_api/envelope.h"
#include "brevisto_types/proxy.h"

namespace brevisto_client::worker {

struct WsConnect {
  std::string host;
  std::uint16_t port = 0;
  bool use_tls = false;
  std::optional<brevisto_types::ProxyAddress> proxy;
  friend bool operator==(const WsConnect&, const WsConnect&) = default;
};
struct WsDisconnect {};
using WsCommand = std::variant<WsConnect, WsDisconnect, brevisto_api::RequestMessage>;

struct WsConnected {};
struct WsDisconnected {};
using WsEvent = std::variant<brevisto_api::ResponseMessage, WsConnected, WsDisconnected>;

// Called on the connection's thread; must not block.
using WsCallback = std::function<void(WsEvent)>;

class ServerLink {
 public:
  virtual ~ServerLink() = default;
  // False when the connection task is gone.
  virtual bool send(WsCommand command) = 0;
  // Asks a failing connect to retry at once. False when the task is gone.
  virtual bool reconnect_hint() = 0;
};

// Builds the link with the worker's event callback. The link lives as long
// as the worker; dropping it ends the connection task.
using ServerLinkFactory = std::function<std::unique_ptr<ServerLink>(WsCallback)>;

}  // namespace brevisto_client::worker
