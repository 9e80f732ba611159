#pragma once
// Request ids for the trading server and the request sender: a small object
// that sends requests over the manual connection and remembers, per request
// id, the callback that wants the reply. Log target "brevisto_common::ws_req_sender".

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "brevisto_api/envelope.h"
#include "brevisto_common/errors.h"
#include "brevisto_common/ws/manual.h"

namespace brevisto_common::ws {

// The process-wide counter: 1, 2, 3, ... in the order of taking, across all
// threads and connections; never reset.
std::int64_t next_request_number();
// The next number as an Int id.
brevisto_api::RequestId next_request_id();

// Orders request ids (Int before String, then by value).
struct RequestIdLess {
  bool operator()(const brevisto_api::RequestId& a, const brevisto_api::RequestId& b) const;
};

// The result handed to a reply callback: the server's Ok reply, or the error
// (Backend for an Err reply, Disconnected when the link is or goes down).
using WsReply = std::expected<brevisto_api::Response, WsRequestError>;
using WsReplyCallback = std::function<void(WsReply)>;

struct WsReqSender {
  WsCommandSender commands;
  WsHintSender hints;
  // Kept by the owner: true between the connection's Connected and Disconnected.
  bool connected = false;
  std::map<brevisto_api::RequestId, WsReplyCallback, RequestIdLess> pending;
};

WsReqSender ws_req_sender_new(WsCommandSender commands, WsHintSender hints);

// Sends the request with a new Int id and returns the id. Stops the process
// with "must be open" when the connection task has ended.
brevisto_api::RequestId ws_req_send(WsReqSender& sender, brevisto_api::Request request);

// Not connected: calls `callback` at once with Disconnected and sends nothing
// (returns no id). Otherwise sends with a new id and keeps the callback under it.
std::optional<brevisto_api::RequestId> ws_req_send_with_callback(WsReqSender& sender,
                                                                 brevisto_api::Request request,
                                                                 WsReplyCallback callback);

// A response frame from the connection: when a callback waits under its id,
// it is taken out and called (Ok reply, or Backend error) and true returned.
bool ws_req_sender_on_response(WsReqSender& sender, const brevisto_api::ResponseFrame& frame);

// The link went down: every waiting callback is taken out and called with
// Disconnected, and `connected` is cleared.
void ws_req_sender_on_disconnected(WsReqSender& sender);

using brevisto_types::config::kMarketLoginDomain;

// The text a client signs to answer a market-login challenge:
// "<domain> login, nonce: <nonce>".
std::string market_login_challenge_text(std::string_view nonce,
                                        std::string_view domain = kMarketLoginDomain);

}  // namespace brevisto_common::ws
