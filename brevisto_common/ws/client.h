#pragma once
// A WebSocket client for one fixed URL that keeps itself connected: it
// connects whenever its active flag allows, reconnects by itself whenever the
// link ends (at once after a link that lasted over 60 s, otherwise after the
// growing back-off of failed attempts), pings a quiet server and checks the
// link with a short ping test when the flag turns true. Text only: outgoing
// messages become text frames, incoming text frames go to the owner
// unparsed. Always a direct connection.
// Log target "brevisto_common::ws_client".

#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "brevisto_common/ws/runtime.h"
#include "brevisto_common/ws/task_channel.h"
#include "brevisto_common/ws/tls.h"

namespace brevisto_common::ws {

// One outgoing text frame. JSON form {"text": "..."}.
struct RequestMsg {
  std::string text;
  friend bool operator==(const RequestMsg&, const RequestMsg&) = default;
};
std::string request_msg_to_json(const RequestMsg& msg);
std::expected<RequestMsg, std::string> request_msg_from_json(std::string_view json);

struct WsClientEvent {
  struct Connected {};
  struct Message {
    std::string text;
  };
  struct Disconnected {};
  std::variant<Connected, Message, Disconnected> value;

  // 0 Connected, 1 Message, 2 Disconnected.
  int code() const { return static_cast<int>(value.index()); }
};

// Called on the runtime's thread, once per event, never concurrently with
// itself; it must not block.
using WsClientCallback = std::function<void(WsClientEvent)>;

using WsClientSender = TaskSender<RequestMsg>;
extern template class TaskSender<RequestMsg>;

struct WsClientHandles {
  WsClientSender sender;
  FlagSender active;  // starts true
  TaskHandle task;
};

// Starts the client task for `url` ("ws://..." or "wss://...", port 80 or 443
// when the URL has none). The task ends when every outgoing sender is gone
// (checked before each connection), or when the active-flag sender is gone
// while the task waits for the flag.
WsClientHandles ws_client_start(std::string url, Runtime& runtime, WsClientCallback callback,
                                ConnectionOptions options = {});

// Queue one message; a task that has ended stops the process ("must be open").
void ws_client_send(const WsClientSender& sender, RequestMsg msg);
// Publish the app's foreground state; a task that has ended stops the process.
void ws_client_publish_active(const FlagSender& active, bool value);

}  // namespace brevisto_common::ws
