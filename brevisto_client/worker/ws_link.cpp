#include "brevisto_client/worker/ws_link.h"

#include <memory>

#include "brevisto_common/ws/runtime.h"

namespace brevisto_client::worker {

namespace ws = brevisto_common::ws;

namespace {

class WsServerLink final : public ServerLink {
 public:
  WsServerLink(WsCallback callback, ws::WsManualOptions options)
      : runtime_(std::make_unique<ws::Runtime>(4)) {
    handles_ = ws::ws_manual_start(
        *runtime_,
        [callback = std::move(callback)](ws::WsEvent event) {
          if (auto* message = std::get_if<ws::WsEvent::Message>(&event.value)) {
            callback(WsEvent{std::move(message->message)});
          } else if (std::holds_alternative<ws::WsEvent::Connected>(event.value)) {
            callback(WsEvent{WsConnected{}});
          } else {
            callback(WsEvent{WsDisconnected{}});
          }
        },
        std::move(options));
  }

  ~WsServerLink() override {
    // Closing the command channel ends the task; the runtime then stops.
    handles_ = {};
    runtime_.reset();
  }

  bool send(WsCommand command) override {
    if (auto* connect = std::get_if<WsConnect>(&command)) {
      return handles_.commands.send(
          ws::WsCommand{ws::WsCommand::Connect{connect->host, connect->port, connect->use_tls, connect->proxy}});
    }
    if (std::holds_alternative<WsDisconnect>(command)) {
      return handles_.commands.send(ws::WsCommand{ws::WsCommand::Disconnect{}});
    }
    return handles_.commands.send(
        ws::WsCommand{ws::WsCommand::Request{std::get<brevisto_api::RequestMessage>(std::move(command))}});
  }

  bool reconnect_hint() override { return handles_.hints.send(ws::WsHint{}); }

 private:
  std::unique_ptr<ws::Runtime> runtime_;
  ws::WsManualHandles handles_;
};

}  // namespace

ServerLinkFactory ws_link_factory(ws::WsManualOptions options) {
  return [options = std::move(options)](WsCallback callback) -> std::unique_ptr<ServerLink> {
    return std::make_unique<WsServerLink>(std::move(callback), options);
  };
}

}  // namespace brevisto_client::worker
