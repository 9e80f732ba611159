#include "brevisto_common/ws/client.h"

#include <nlohmann/json.hpp>

#include "brevisto_common/base/panic.h"

namespace brevisto_common::ws {

std::string request_msg_to_json(const RequestMsg& msg) { return nlohmann::json{{"text", msg.text}}.dump(); }

std::expected<RequestMsg, std::string> request_msg_from_json(std::string_view json) {
  auto j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::unexpected("expected an object {\"text\": ...}");
  auto it = j.find("text");
  if (it == j.end()) return std::unexpected("missing field `text`");
  if (!it->is_string()) return std::unexpected("field `text` must be a string");
  return RequestMsg{it->get<std::string>()};
}

WsClientHandles ws_client_start(std::string url, Runtime& runtime, WsClientCallback callback,
                                ConnectionOptions options) {
  return {};
}

void ws_client_send(const WsClientSender& sender, RequestMsg msg) {
  if (!sender.send(std::move(msg))) panic("must be open");
}

void ws_client_publish_active(const FlagSender& active, bool value) {
  if (!active.publish(value)) panic("must be open");
}

}  // namespace brevisto_common::ws
