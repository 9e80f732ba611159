#include "brevisto_client/worker/server_requests.h"

#include <atomic>
#include <cstdlib>

#include <fmt/format.h>

#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/replies.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/ws/req_sender.h"

namespace brevisto_client::worker {

namespace log = base::log;
using namespace api;

namespace {

constexpr std::string_view kServerRequestsTarget = "brevisto_client::worker";

std::string id_text(const brevisto_api::RequestId& id) {
  if (const auto* text = std::get_if<std::string>(&id.value)) return fmt::format("String(\"{}\")", *text);
  return fmt::format("Int({})", std::get<std::int64_t>(id.value));
}

void post_asset_details(WorkerData& data, const brevisto_api::AssetDetailsResponse& reply) {
  brevisto::proto::From msg;
  auto* details = msg.mutable_asset_details();
  details->set_asset_id(reply.asset_id.to_hex());
  if (reply.chain_stats) {
    auto* stats = details->mutable_stats();
    stats->set_issued_amount(reply.chain_stats->issued_amount);
    stats->set_burned_amount(reply.chain_stats->burned_amount);
    stats->set_has_blinded_issuances(reply.chain_stats->has_blinded_issuances);
    stats->set_offline_amount(reply.chain_stats->offline_amount.value_or(0));
  }
  if (reply.chart_url) details->set_chart_url(*reply.chart_url);
  send_to_app(data.app_sender, std::move(msg));
}

// One ReplyDeadline timer, at the earliest deadline of the waiting replies.
void schedule_reply_deadline(WorkerData& data) {
  data.timers.cancel(TimerKind::ReplyDeadline);
  if (data.reply_deadlines.empty()) return;
  auto earliest = data.reply_deadlines.begin()->second;
  for (const auto& [id, deadline] : data.reply_deadlines) earliest = std::min(earliest, deadline);
  data.timers.schedule(earliest, TimerKind::ReplyDeadline);
}

}  // namespace

std::int64_t next_request_number() { return brevisto_common::ws::next_request_number(); }

void route_ws_event(const ResponseSender& responses, const WorkerSender& worker, WsEvent event,
                    const LinkEpoch& epoch) {
  const auto send_response = [&](ResponseEvent value) {
    if (!responses.send_dropping_oldest(std::move(value), kMaxQueuedResponses)) {
      log::error(kServerRequestsTarget, "sending resp message failed: channel is closed");
    }
  };
  if (auto* message = std::get_if<brevisto_api::ResponseMessage>(&event)) {
    if (auto* frame = std::get_if<brevisto_api::ResponseFrame>(&message->value)) {
      if (frame->id && std::holds_alternative<std::string>(frame->id->value)) {
        send_response(std::move(*frame));
        return;
      }
    }
  } else if (epoch) {
    // Odd while up: a Connected makes it odd, a Disconnected even.
    const bool up = std::holds_alternative<WsConnected>(event);
    auto seen = epoch->load();
    while ((seen % 2 == 1) != up && !epoch->compare_exchange_weak(seen, seen + 1)) {
    }
  }
  if (std::holds_alternative<WsDisconnected>(event)) send_response(LinkDropped{});
  if (!worker.send(Ws{std::move(event)})) log::error(kServerRequestsTarget, "sending ws message failed: channel is closed");
}

std::string error_record_text(const brevisto_api::Error& error) {
  const auto code = static_cast<std::size_t>(error.code);
  return fmt::format("Error {{ code: {}, message: \"{}\" }}",
                     brevisto_api::EnumNames<brevisto_api::ErrorCode>::names[code], error.message);
}

ServerRequestError server_error_to_request_error(const brevisto_api::Error& error) {
  switch (error.code) {
    case brevisto_api::ErrorCode::UnregisteredGaid:
      return {ServerRequestError::UnregisteredGaid{error.message}};
    case brevisto_api::ErrorCode::UnknownUtxo:
      return {ServerRequestError::UnknownUtxo{}};
    default:
      return {ServerRequestError::Backend{error.message}};
  }
}

void send_ws_command(WorkerData& data, WsCommand command) {
  if (!data.link || !data.link->send(std::move(command))) base::panic("must not fail");
}

std::expected<brevisto_api::Response, ServerRequestError> send_server_request(WorkerData& data,
                                                                               brevisto_api::Request request,
                                                                               std::uint64_t timeout_seconds) {
  if (!data.connected) return std::unexpected(ServerRequestError{ServerRequestError::Disconnected{}});
  const auto discard = [](const brevisto_api::ResponseFrame& frame) {
    log::warn(kServerRequestsTarget, "discard old response: {}", frame.id ? id_text(*frame.id) : std::string("None"));
  };
  // What waits in the channel answers earlier requests, and a drop queued
  // there is older than this request.
  while (auto stale = data.resp_receiver.try_recv()) {
    if (const auto* frame = std::get_if<brevisto_api::ResponseFrame>(&*stale)) discard(*frame);
  }
  const auto epoch = data.link_epoch->load();
  // Down, though the worker has not handled the drop yet.
  if (epoch % 2 == 0) return std::unexpected(ServerRequestError{ServerRequestError::Disconnected{}});
  const brevisto_api::RequestId id{fmt::format("{}", next_request_number())};
  send_ws_command(data, brevisto_api::RequestMessage{id, std::move(request)});
  Clock& clock = *data.clock;
  const auto started = clock.now();
  const auto timeout = std::chrono::seconds(timeout_seconds);
  for (;;) {
    auto got = clock.recv_until(data.resp_receiver, clock.now() + std::chrono::seconds(1));
    // The connection holds the other end for the worker's whole life.
    if (!got && got.error() == brevisto_common::RecvError::Disconnected) {
      return std::unexpected(ServerRequestError{ServerRequestError::Disconnected{}});
    }
    if (got) {
      if (auto* frame = std::get_if<brevisto_api::ResponseFrame>(&*got)) {
        if (frame->id && *frame->id == id) {
          if (auto* error = std::get_if<brevisto_api::Error>(&frame->result.value)) {
            return std::unexpected(server_error_to_request_error(*error));
          }
          return std::get<brevisto_api::Response>(std::move(frame->result.value));
        }
        discard(*frame);
      }
    }
    // The link the request went out on is gone: no answer can come.
    if (data.link_epoch->load() != epoch) {
      return std::unexpected(ServerRequestError{ServerRequestError::Disconnected{}});
    }
    // Checked on every turn, so other responses cannot hold the wait.
    if (clock.now() - started > timeout) {
      log::error(kServerRequestsTarget, "request timeout");
      return std::unexpected(ServerRequestError{ServerRequestError::Timeout{}});
    }
  }
}

brevisto_api::RequestId send_ws_request_nowait(WorkerData& data, brevisto_api::Request request) {
  const brevisto_api::RequestId id{next_request_number()};
  send_ws_command(data, brevisto_api::RequestMessage{id, std::move(request)});
  return id;
}

void send_request_with_reply(WorkerData& data, brevisto_api::Request request, ReplyHandler handler) {
  if (!data.connected) {
    handler(data, brevisto_api::Error{brevisto_api::ErrorCode::ServerError, "Not connected"});
    return;
  }
  const auto id = next_request_number();
  send_ws_command(data, brevisto_api::RequestMessage{brevisto_api::RequestId{id}, std::move(request)});
  data.callbacks.emplace(id, std::move(handler));
  if (data.reply_timeout > Clock::Instant::duration::zero()) {
    data.reply_deadlines[id] = data.clock->now() + data.reply_timeout;
    schedule_reply_deadline(data);
  }
}

bool is_reply_timeout(const ServerResult& result) {
  const auto* error = std::get_if<brevisto_api::Error>(&result);
  return error && error->code == brevisto_api::ErrorCode::ServerError && error->message == kReplyTimeoutText;
}

void answer_overdue_replies(WorkerData& data) {
  const auto now = data.clock->now();
  std::vector<std::int64_t> overdue;
  for (const auto& [id, deadline] : data.reply_deadlines)
    if (deadline <= now) overdue.push_back(id);
  // Each is answered on its own: a handler may send new requests.
  for (const auto id : overdue) {
    data.reply_deadlines.erase(id);
    auto it = data.callbacks.find(id);
    if (it == data.callbacks.end()) continue;
    auto handler = std::move(it->second);
    data.callbacks.erase(it);
    log::warn(kServerRequestsTarget, "no reply to request Int({}) in time", id);
    handler(data, brevisto_api::Error{brevisto_api::ErrorCode::ServerError, std::string(kReplyTimeoutText)});
  }
  schedule_reply_deadline(data);
}

void clear_reply_deadlines(WorkerData& data) {
  data.reply_deadlines.clear();
  data.timers.cancel(TimerKind::ReplyDeadline);
}

void on_integer_response(WorkerData& data, std::int64_t id, brevisto_api::ResponseResult result) {
  if (data.reply_deadlines.erase(id) > 0) schedule_reply_deadline(data);
  if (auto it = data.callbacks.find(id); it != data.callbacks.end()) {
    auto handler = std::move(it->second);
    data.callbacks.erase(it);
    if (auto* error = std::get_if<brevisto_api::Error>(&result.value)) {
      handler(data, std::move(*error));
    } else {
      handler(data, std::get<brevisto_api::Response>(std::move(result.value)));
    }
    return;
  }
  if (auto* error = std::get_if<brevisto_api::Error>(&result.value)) {
    log::error(kServerRequestsTarget, "ws request failed: {}, id: {}", error_record_text(*error), id);
    return;
  }
  const auto& response = std::get<brevisto_api::Response>(result.value);
  if (const auto* peg = response_as<response_case("PegStatus")>(response)) {
    if (data.hooks.on_peg_status) data.hooks.on_peg_status(data, *peg);
  } else if (const auto* details = response_as<response_case("AssetDetails")>(response)) {
    post_asset_details(data, *details);
  }
}

void restart_ws_connection(WorkerData& data) {
  data.connected = false;
  log::debug(kServerRequestsTarget, "restart WS connection");
  // A link that is up reports the drop this causes; the Connect below
  // already answers it.
  if (data.link_epoch->load() % 2 == 1) ++data.server_backoff.own_drops;
  send_ws_command(data, WsDisconnect{});
  connect_server(data);
}

void on_server_link_up(WorkerData& data) { data.server_backoff.up_since = data.clock->now(); }

void on_server_link_down(WorkerData& data) {
  auto& backoff = data.server_backoff;
  if (backoff.own_drops > 0) {
    --backoff.own_drops;
    return;
  }
  backoff.idle = true;
  if (!data.wallet_data) return;
  const auto now = data.clock->now();
  if (now - backoff.up_since > kStableServerLink) {
    backoff.delay.reset();
    connect_server(data);
    return;
  }
  const auto wait = backoff.delay.next_delay();
  log::debug(kServerRequestsTarget, "server link ended early, next connect in {:.1f} s", std::chrono::duration<double>(wait).count());
  data.timers.cancel(TimerKind::ReconnectServer);
  data.timers.schedule(now + std::chrono::duration_cast<Clock::Instant::duration>(wait), TimerKind::ReconnectServer);
}

void reconnect_server(WorkerData& data) {
  if (data.server_backoff.idle && data.wallet_data) connect_server(data);
}

void check_ws_connection(WorkerData& data) {
  log::debug(kServerRequestsTarget, "check ws connection");
  if (!data.connected) {
    log::debug(kServerRequestsTarget, "ws is not connected, send reconnect hint");
    if (data.server_backoff.idle) {
      // The link is idle after a drop: connect now, the back-off started over.
      data.server_backoff.delay.reset();
      connect_server(data);
      return;
    }
    if (!data.link || !data.link->reconnect_hint()) base::panic("must not fail");
    return;
  }
  auto reply = send_server_request(data, make_request<request_case("Ping")>(), kCheckTimeoutSeconds);
  if (reply && response_is<response_case("Ping")>(*reply)) return;
  log::debug(kServerRequestsTarget, "WS connection check failed, reconnecting...");
  restart_ws_connection(data);
}

WsConnect server_choice(const WorkerData& data) {
  WsConnect connect;
  if (data.network_settings && data.network_settings->kind == NetworkChoice::Kind::BrevistoCn) {
    connect.host = data.regional_host;
    connect.port = 443;
    connect.use_tls = true;
  } else {
    const auto& env = brevisto_types::env_data(data.env);
    connect.host = brevisto_types::env_host(data.env);
    connect.port = env.port;
    connect.use_tls = env.use_tls;
  }
  connect.proxy = data.proxy;
  return connect;
}

void connect_server(WorkerData& data) {
  if (!data.proxy_chosen) {
    log::debug(kServerRequestsTarget, "connect deferred: the proxy settings are not known yet");
    return;
  }
  data.server_backoff.idle = false;
  data.timers.cancel(TimerKind::ReconnectServer);
  send_ws_command(data, server_choice(data));
}

brevisto_types::ProxyAddress refused_proxy() {
  return brevisto_types::ProxyAddress{brevisto_types::SocketAddress::v4({0, 0, 0, 0}, 0)};
}

bool proxy_blocks_connections(const std::optional<brevisto_types::ProxyAddress>& proxy) {
  return proxy && proxy->address.port == 0;
}

bool apply_proxy_settings(WorkerData& data, const std::optional<std::pair<std::string, std::int32_t>>& proxy) {
  std::optional<brevisto_types::ProxyAddress> next;
  // Why the setting asks for a proxy but names none that can be used, and
  // that reason without the address (a host typed letter by letter gives
  // one address after another for the same reason).
  std::string unusable, reason;
  if (!proxy) {
    if (const char* env = std::getenv("SOCKS_SERVER")) {
      auto parsed = brevisto_types::ProxyAddress::parse(env);
      if (!parsed) {
        unusable = fmt::format("invalid SOCKS_SERVER env value: {}: {}", env, parsed.error().text());
        reason = "SOCKS_SERVER: " + parsed.error().text();
      } else {
        next = *parsed;
      }
    }
  } else {
    const auto& [host, port] = *proxy;
    auto parsed = brevisto_types::ProxyAddress::parse(fmt::format("{}:{}", host, port));
    if (!parsed) {
      // An IPv6 literal comes without its brackets.
      auto bracketed = brevisto_types::ProxyAddress::parse(fmt::format("[{}]:{}", host, port));
      if (bracketed) parsed = std::move(bracketed);
    }
    if (!parsed) {
      unusable = fmt::format("invalid proxy address: {}:{}: {}", host, port, parsed.error().text());
      reason = parsed.error().text();
    } else {
      next = *parsed;
    }
  }
  // The one rule of the proxy: a setting that asks for one but names no
  // usable address (one that does not parse or resolve, or the app's
  // address for an incomplete setting, port 0) blocks every connection of
  // every client until a usable one arrives. They all take the refused
  // address, through which nothing connects; none goes direct.
  // The app sends port 0 for a setting it knows to be incomplete (and says
  // so itself); a text that does not parse or resolve is news to it.
  const bool tell_app = !unusable.empty();
  if (!unusable.empty() || proxy_blocks_connections(next)) {
    if (unusable.empty()) unusable = reason = "no usable proxy address";
    next = refused_proxy();
  }
  // A new reason is told even when the proxy stays the refused address:
  // the app leaves direct connections through its no-traffic address, so a
  // name that does not resolve, sent next, changes no proxy here. Another
  // address refused for the same reason is not told again.
  const bool new_problem = reason != data.proxy_problem;
  data.proxy_problem = reason;
  if (new_problem && !unusable.empty()) {
    const std::string text = fmt::format("{}: no connection is made until a usable proxy is set", unusable);
    log::warn(kServerRequestsTarget, "{}", text);
    if (tell_app) show_message(data, text);
  }
  const bool first_choice = !data.proxy_chosen;
  data.proxy_chosen = true;
  if (next == data.proxy) {
    if (first_choice) connect_server(data);
    return false;
  }
  log::debug(kServerRequestsTarget, "new proxy: {}", brevisto_types::debug_string(next));
  data.proxy = next;
  if (data.hooks.on_proxy_changed) data.hooks.on_proxy_changed(data);
  restart_ws_connection(data);
  return true;
}

void update_value_subscriptions(WorkerData& data, bool subscribe) {
  if (!data.connected) return;
  using V = brevisto_api::SubscribedValueType;
  std::vector<V> values;
  switch (data.active_page) {
    case brevisto::proto::PEG_IN: values = {V::PegInMinAmount, V::PegInWalletBalance}; break;
    case brevisto::proto::PEG_OUT: values = {V::PegOutMinAmount, V::PegOutWalletBalance}; break;
    default: break;
  }
  for (V value : values) {
    if (subscribe) {
      send_ws_request_nowait(data, make_request<request_case("SubscribeValue")>(brevisto_api::SubscribeValueRequest{value}));
    } else {
      send_ws_request_nowait(data, make_request<request_case("UnsubscribeValue")>(brevisto_api::UnsubscribeValueRequest{value}));
    }
  }
}

}  // namespace brevisto_client::worker
