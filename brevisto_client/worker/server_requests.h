#pragma once
// The worker's ways to the trading server: the blocking request (text id,
// 1-second slices, time-out), the request sent without waiting and the
// request with a reply handler (integer ids), the connection check and
// restart, the connect command and the proxy setting.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "brevisto_api/envelope.h"
#include "brevisto_client/server_errors.h"
#include "brevisto_client/worker/state.h"


namespace brevisto_client::worker {

// Time-outs of the blocking request, in seconds.
inline constexpr std::uint64_t kRequestTimeoutSeconds = 40;
inline constexpr std::uint64_t kCheckTimeoutSeconds = 5;

// The next value of the process-wide request counter (starts at 1), shared
// with every other request path of the library.
std::int64_t next_request_number();

// Responses with text ids that nobody takes: beyond this many the oldest
// goes, so a server sending replies nobody asked for cannot fill memory.
inline constexpr std::size_t kMaxQueuedResponses = 64;

// The callback of the server connection: a response with a text id goes to
// the response channel, every other event to the worker channel as Ws; a
// drop also to the response channel, and connection changes move `epoch`.
// Failed sends are logged and the event dropped.
void route_ws_event(const ResponseSender& responses, const WorkerSender& worker, WsEvent event,
                    const LinkEpoch& epoch = {});

ServerRequestError server_error_to_request_error(const brevisto_api::Error& error);

// "Error { code: ServerError, message: \"...\" }"
std::string error_record_text(const brevisto_api::Error& error);

// Blocks the worker until the response with its id arrives or more than
// `timeout_seconds` passed; Disconnected at once while the link is down and
// as soon as it drops during the wait.
std::expected<brevisto_api::Response, ServerRequestError> send_server_request(
    WorkerData& data, brevisto_api::Request request, std::uint64_t timeout_seconds = kRequestTimeoutSeconds);

// Sends with a fresh integer id and returns the id; nothing waits for it.
brevisto_api::RequestId send_ws_request_nowait(WorkerData& data, brevisto_api::Request request);

// Sends with a fresh integer id and keeps `handler` for the reply. While
// disconnected the handler runs at once with {ServerError, "Not connected"}.
void send_request_with_reply(WorkerData& data, brevisto_api::Request request, ReplyHandler handler);

// Runs the handler of an integer-id response; without one, errors are
// logged and the replies nobody asked for are handled by variant.
void on_integer_response(WorkerData& data, std::int64_t id, brevisto_api::ResponseResult result);

// A request with a reply handler that the server has not answered within
// WorkerData::reply_timeout is answered by the worker with this error
// message (code ServerError); a late reply then finds no handler.
inline constexpr std::string_view kReplyTimeoutText = "Request timeout";
bool is_reply_timeout(const ServerResult& result);
// Answers the requests whose time is up (the ReplyDeadline timer).
void answer_overdue_replies(WorkerData& data);
// Every reply handler has been answered (the link dropped): no deadline stays.
void clear_reply_deadlines(WorkerData& data);

void check_ws_connection(WorkerData& data);
void restart_ws_connection(WorkerData& data);

// A link that stayed up longer than this starts the back-off over; after a
// shorter one the next connect waits, so a server that accepts and closes
// is not reconnected, login requests and all, in a tight loop.
inline constexpr std::chrono::seconds kStableServerLink{30};
// The link came up (the start of its up time).
void on_server_link_up(WorkerData& data);
// The link dropped and went idle: with a wallet loaded, connect again at
// once after a stable link, else after the back-off's next delay.
void on_server_link_down(WorkerData& data);
// The back-off's timer: connects when the link is still idle.
void reconnect_server(WorkerData& data);
// The Connect command of the environment, network choice and proxy.
WsConnect server_choice(const WorkerData& data);
void connect_server(WorkerData& data);

// The proxy-settings request (and the start, with none): on a change the
// sessions and the connection restart. A setting that asks for a proxy
// (the app's, or SOCKS_SERVER when the app gives none) but names no usable
// address blocks every connection: the proxy becomes `refused_proxy()`,
// with a log line, until a usable one arrives; a text that does not parse
// or resolve is also shown to the app (its own port-0 address for an
// incomplete setting is not: the app knows). An IPv6
// literal, bracketed or not, is a usable host.
// The first settings also make the first connect: until then
// `connect_server` does nothing.
// True when the proxy changed (and the connection was restarted).
bool apply_proxy_settings(WorkerData& data, const std::optional<std::pair<std::string, std::int32_t>>& proxy);
// A proxy address that accepts no connection (0.0.0.0 port 0).
brevisto_types::ProxyAddress refused_proxy();
// True for a proxy through which nothing can connect (any address at port 0).
bool proxy_blocks_connections(const std::optional<brevisto_types::ProxyAddress>& proxy);

void update_value_subscriptions(WorkerData& data, bool subscribe);

// Sends a command to the connection task; a gone task stops the process.
void send_ws_command(WorkerData& data, WsCommand command);

}  // namespace brevisto_client::worker
