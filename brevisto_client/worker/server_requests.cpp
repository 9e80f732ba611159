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

constexpr std::string_view kTarget = "brevisto_client::worker";

std::string id_text(const brevisto_api::RequestId& id) {
  if (const auto* text = std::get_if<std::string>(&id.value)) return fmt::format("String(\"{}\")", *text);
  return fmt::format("Int({})", std::get<std::int64_t>(id.value));
}

std::string error_text(const brevisto_api::Error& error) {
  const auto code = static_cast<std::size_t>(error.code);
  return fmt::format("Error {{ code: {}, message: \"{}\" }}",
                     brevisto_api::EnumNames<brevisto_api::ErrorCode>::names[code], error.message);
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

}  // namespace

std::int64_t next_request_number() { return brevisto_common::ws::next_request_number(); }

void route_ws_event(const ResponseSender& responses, const WorkerSender& worker, WsEvent event) {
  if (auto* message = std::get_if<brevisto_api::ResponseMessage>(&event)) {
    if (auto* frame = std::get_if<brevisto_api::ResponseFrame>(&message->value)) {
      if (frame->id && std::holds_alternative<std::string>(frame->id->value)) {
        if (!responses.send(std::move(*frame))) log::error(kTarget, "sending resp message failed: channel is closed");
        return;
      }
    }
  }
  if (!worker.send(Ws{std::move(event)})) log::error(kTarget, "sending ws message failed: channel is closed");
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
  const brevisto_api::RequestId id{fmt::format("{}", next_request_number())};
  send_ws_command(data, brevisto_api::RequestMessage{id, std::move(request)});
  Clock& clock = *data.clock;
  const auto started = clock.now();
  const auto timeout = std::chrono::seconds(timeout_seconds);
  for (;;) {
    auto got = clock.recv_until(data.resp_receiver, clock.now() + std::chrono::seconds(1));
    if (!got) {
      // The connection holds the other end for the worker's whole life.
      if (got.error() == brevisto_common::RecvError::Disconnected) {
        return std::unexpected(ServerRequestError{ServerRequestError::Disconnected{}});
      }
      if (clock.now() - started > timeout) {
        log::error(kTarget, "request timeout");
        return std::unexpected(ServerRequestError{ServerRequestError::Timeout{}});
      }
      continue;
    }
    if (!got->id || *got->id != id) {
      log::warn(kTarget, "discard old response: {}", got->id ? id_text(*got->id) : std::string("None"));
      continue;
    }
    if (auto* error = std::get_if<brevisto_api::Error>(&got->result.value)) {
      return std::unexpected(server_error_to_request_error(*error));
    }
    return std::get<brevisto_api::Response>(std::move(got->result.value));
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
}

void on_integer_response(WorkerData& data, std::int64_t id, brevisto_api::ResponseResult result) {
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
    log::error(kTarget, "ws request failed: {}, id: {}", error_text(*error), id);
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
  log::debug(kTarget, "restart WS connection");
  send_ws_command(data, WsDisconnect{});
  send_ws_command(data, server_choice(data));
}

void check_ws_connection(WorkerData& data) {
  log::debug(kTarget, "check ws connection");
  if (!data.connected) {
    log::debug(kTarget, "ws is not connected, send reconnect hint");
    if (!data.link || !data.link->reconnect_hint()) base::panic("must not fail");
    return;
  }
  auto reply = send_server_request(data, make_request<request_case("Ping")>(), kCheckTimeoutSeconds);
  if (reply && response_is<response_case("Ping")>(*reply)) return;
  log::debug(kTarget, "WS connection check failed, reconnecting...");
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

void connect_server(WorkerData& data) { send_ws_command(data, server_choice(data)); }

brevisto_types::ProxyAddress refused_proxy() {
  return brevisto_types::ProxyAddress{brevisto_types::SocketAddress::v4({0, 0, 0, 0}, 0)};
}

bool apply_proxy_settings(WorkerData& data, const std::optional<std::pair<std::string, std::int32_t>>& proxy) {
  std::optional<brevisto_types::ProxyAddress> next;
  if (!proxy) {
    if (const char* env = std::getenv("SOCKS_SERVER")) {
      auto parsed = brevisto_types::ProxyAddress::parse(env);
      if (!parsed) {
        show_message(data, fmt::format("invalid SOCKS_SERVER env value: {}: {}", env, parsed.error().text()));
        // The user asked for a proxy: nothing may connect directly. Every
        // connection goes to a proxy that accepts none until a valid
        // setting arrives.
        next = refused_proxy();
      } else {
        next = *parsed;
      }
    }
  } else {
    const auto& [host, port] = *proxy;
    auto parsed = brevisto_types::ProxyAddress::parse(fmt::format("{}:{}", host, port));
    if (!parsed) {
      auto bracketed = brevisto_types::ProxyAddress::parse(fmt::format("[{}]:{}", host, port));
      if (!bracketed) {
        show_message(data, fmt::format("invalid proxy address: {}:{}: {}", host, port, parsed.error().text()));
        return false;
      }
      parsed = std::move(bracketed);
    }
    next = *parsed;
  }
  if (next && next->address.ipv6) {
    show_message(data, fmt::format("invalid proxy address: {}: IPv6 proxy addresses are not supported",
                                   next->address.to_string()));
    return false;
  }
  if (next == data.proxy) return false;
  log::debug(kTarget, "new proxy: {}", brevisto_types::debug_string(next));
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
