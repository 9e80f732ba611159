#include "brevisto_common/ws/req_sender.h"

#include <atomic>

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"

namespace brevisto_common::ws {
namespace {

constexpr std::string_view kReqSenderTarget = "brevisto_common::ws_req_sender";

std::atomic<std::int64_t> g_request_counter{1};

std::string error_code_name(brevisto_api::ErrorCode code) {
  const auto& names = brevisto_api::EnumNames<brevisto_api::ErrorCode>::names;
  const auto i = static_cast<std::size_t>(code);
  return i < names.size() ? std::string(names[i]) : std::string("Unknown");
}

}  // namespace

std::int64_t next_request_number() { return g_request_counter.fetch_add(1, std::memory_order_seq_cst); }

brevisto_api::RequestId next_request_id() { return brevisto_api::RequestId{next_request_number()}; }

bool RequestIdLess::operator()(const brevisto_api::RequestId& a, const brevisto_api::RequestId& b) const {
  // Int first, then String; within a form by value.
  const auto rank = [](const brevisto_api::RequestId& id) { return id.value.index() == 1 ? 0 : 1; };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  return a.value < b.value;
}

WsReqSender ws_req_sender_new(WsCommandSender commands, WsHintSender hints) {
  WsReqSender s;
  s.commands = std::move(commands);
  s.hints = std::move(hints);
  return s;
}

brevisto_api::RequestId ws_req_send(WsReqSender& sender, brevisto_api::Request request) {
  auto id = next_request_id();
  WsCommand cmd{WsCommand::Request{brevisto_api::RequestMessage{id, std::move(request)}}};
  if (!sender.commands.send(std::move(cmd))) base::panic("must be open");
  return id;
}

std::optional<brevisto_api::RequestId> ws_req_send_with_callback(WsReqSender& sender,
                                                                 brevisto_api::Request request,
                                                                 WsReplyCallback callback) {
  if (!sender.connected) {
    if (callback) callback(std::unexpected(WsRequestError::disconnected()));
    return std::nullopt;
  }
  auto id = ws_req_send(sender, std::move(request));
  // A callback already under this id is dropped without being called.
  sender.pending.insert_or_assign(id, std::move(callback));
  return id;
}

bool ws_req_sender_on_response(WsReqSender& sender, const brevisto_api::ResponseFrame& frame) {
  if (!frame.id) return false;
  auto it = sender.pending.find(*frame.id);
  if (it == sender.pending.end()) return false;
  auto callback = std::move(it->second);
  sender.pending.erase(it);
  if (!callback) return true;
  if (const auto* ok = std::get_if<brevisto_api::Response>(&frame.result.value)) {
    callback(*ok);
  } else {
    const auto& err = std::get<brevisto_api::Error>(frame.result.value);
    callback(std::unexpected(WsRequestError::backend(err.message, error_code_name(err.code))));
  }
  return true;
}

void ws_req_sender_on_disconnected(WsReqSender& sender) {
  sender.connected = false;
  auto pending = std::move(sender.pending);
  sender.pending.clear();
  if (!pending.empty()) {
    base::log::debug(kReqSenderTarget, "complete {} waiting requests after disconnect", pending.size());
  }
  for (auto& [id, callback] : pending) {
    if (callback) callback(std::unexpected(WsRequestError::disconnected()));
  }
}

std::string market_login_challenge_text(std::string_view nonce, std::string_view domain) {
  return fmt::format("{} login, nonce: {}", domain, nonce);
}

}  // namespace brevisto_common::ws
