#pragma once
// The WebSocket link to the trading server, driven by commands: it connects
// only on Connect, sends each Request as one text frame, hands every reply and
// notification to its owner's callback, pings a quiet server and drops a
// silent one. After every drop (Disconnect, a link the server ends, one that
// falls silent) it is idle until the next Connect: its owner decides when
// to connect again. Failed attempts are followed by a growing back-off that
// a reconnect hint cuts short. Log target "brevisto_common::ws::manual".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "brevisto_api/envelope.h"
#include "brevisto_common/ws/runtime.h"
#include "brevisto_common/ws/task_channel.h"
#include "brevisto_common/ws/tls.h"
#include "brevisto_types/config.h"
#include "brevisto_types/proxy.h"

namespace brevisto_common::ws {

using brevisto_types::config::kServerWsPath;

struct WsCommand {
  struct Connect {
    std::string host;
    std::uint16_t port = 0;
    bool use_tls = false;
    std::optional<brevisto_types::ProxyAddress> proxy;
  };
  struct Disconnect {};
  struct Request {
    brevisto_api::RequestMessage message;
  };
  std::variant<Connect, Disconnect, Request> value;

  // "Connect { host: .., port: .., use_tls: .., proxy: .. }", "Disconnect",
  // "Request(<the request message's debug form>)".
  std::string debug_string() const;
};

struct WsEvent {
  struct Message {
    brevisto_api::ResponseMessage message;
  };
  struct Connected {};
  struct Disconnected {};
  std::variant<Message, Connected, Disconnected> value;
};

// Called on the runtime's thread, once per event, never concurrently with
// itself; it must not block.
using WsEventCallback = std::function<void(WsEvent)>;

// A reconnect hint: retry the connection at once, with a fresh back-off.
struct WsHint {};

using WsCommandSender = TaskSender<WsCommand>;
using WsHintSender = TaskSender<WsHint>;
extern template class TaskSender<WsCommand>;
extern template class TaskSender<WsHint>;

struct WsManualOptions : ConnectionOptions {
  std::string path = std::string(kServerWsPath);
};

struct WsManualHandles {
  WsCommandSender commands;
  WsHintSender hints;
  TaskHandle task;
};

// "ws://host:port/path" or "wss://host:port/path".
std::string ws_server_url(std::string_view host, std::uint16_t port, bool use_tls,
                          std::string_view path = kServerWsPath);

// Starts the connection task on `runtime`. It lives until every command
// sender is gone (or, while it is connecting, every hint sender).
WsManualHandles ws_manual_start(Runtime& runtime, WsEventCallback callback,
                                WsManualOptions options = {});

}  // namespace brevisto_common::ws
