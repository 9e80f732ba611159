/*
 * Carries a server connection through login and back down again. on_connected sends the opening
 * requests without waiting for their replies; each reply comes to a handler here, which updates
 * WorkerData, saves settings where they changed and passes the news to the app. The device check
 * is the one chain among them: a stored key is verified, a missing or refused one is registered,
 * and both ways end in continue_login, which tells the app that the server is connected.
 * on_disconnected clears the connected flag first and then answers the requests still waiting with
 * an error, so handlers must cope with a failure as well as a reply.
 */
#include "brevisto_client/worker/login.h"

#include <fmt/format.h>

#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/models.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/server_requests.h"
#include "base/fs.h"
#include "base/log.h"

namespace brevisto_client::worker {

namespace log = base::log;
using namespace api;

namespace {

constexpr std::string_view kLoginTarget = "brevisto_client::worker";
constexpr std::string_view kUserAgent = "BreVistoApp";

// The success payload of case I, or nullptr with the two log lines of a
// failed or unexpected reply written.
template <std::size_t I>
const auto* expect_reply(const ServerResult& result, std::string_view request) {
  using Payload = std::remove_cvref_t<decltype(*response_as<I>(std::declval<const brevisto_api::Response&>()))>;
  if (const auto* error = std::get_if<brevisto_api::Error>(&result)) {
    log::debug(kLoginTarget, "{} failed: {}", request, error_record_text(*error));
    // The return type is deduced as a pointer, which a bare nullptr cannot supply; the cast names
    // the same type that the last return yields.
    return static_cast<const Payload*>(nullptr);
  }
  const auto* payload = response_as<I>(std::get<brevisto_api::Response>(result));
  if (payload == nullptr) log::error(kLoginTarget, "unexpected {} response", request);
  return payload;
}

// The login of a connection ends with the device check: one the server
// left unanswered leaves the app waiting for the connection, so the
// connection starts over and its login runs again.
void retry_unanswered_device_check(WorkerData& data, const ServerResult& result, std::string_view request) {
  // A refusal by the server leaves the connection alone; just a missing reply restarts it. The
  // connected test covers handlers run from on_disconnected, which clears the flag before it
  // answers them: the link is already down then and there is nothing to restart.
  if (!is_reply_timeout(result) || !data.connected) return;
  log::warn(kLoginTarget, "{} was not answered, connecting again", request);
  restart_ws_connection(data);
}

}  // namespace

std::filesystem::path cookie_path(const WorkerData& data) {
  return std::filesystem::path(data.data_dir) / "brevisto.cookie";
}

void on_connected(WorkerData& data) {
  log::info(kLoginTarget, "connected to server, version: {}", data.version);
  // Must precede the requests below, because a request made while disconnected is answered at once
  // instead of going to the server.
  data.connected = true;
  on_server_link_up(data);
  update_value_subscriptions(data, true);

  // A file that cannot be read, as on a first run, is no error: the login goes out without a
  // cookie, and on_login_client_response stores the one the server returns.
  std::optional<std::string> cookie;
  if (auto text = base::read_file(cookie_path(data))) cookie = std::move(*text);

  brevisto_api::LoginClientRequest login_client;
  login_client.api_key = data.api_key;
  login_client.cookie = std::move(cookie);
  login_client.user_agent = std::string(kUserAgent);
  login_client.version = data.version;
  send_request_with_reply(data, make_request<request_case("LoginClient")>(std::move(login_client)),
                          on_login_client_response);

  brevisto_api::AssetsRequestParam assets{false, true, true};
  send_request_with_reply(data, make_request<request_case("Assets")>(assets), on_assets_response);
  send_request_with_reply(data, make_request<request_case("ServerStatus")>(), on_server_status_response);
  send_request_with_reply(data, make_request<request_case("Login")>(brevisto_api::LoginRequest{data.settings.session_id}),
                          on_login_response);
  // Without a key the device registers straight away. With one, the server is asked whether it
  // still knows it, and on_verify_device_response falls back to registration if not.
  if (!data.settings.device_key) {
    register_device(data);
  } else {
    send_request_with_reply(
        data, make_request<request_case("VerifyDevice")>(brevisto_api::VerifyDeviceRequest{*data.settings.device_key}),
        on_verify_device_response);
  }
  // Runs once the requests are handed over, not when the login is complete; work that needs a
  // checked device belongs in continue_login.
  if (data.hooks.on_connected) data.hooks.on_connected(data);
}

void on_disconnected(WorkerData& data) {
  log::warn(kLoginTarget, "disconnected from server");
  // Cleared before the handlers run, so that the requests they make are answered at once and
  // retry_unanswered_device_check does not start another connection.
  data.connected = false;
  brevisto::proto::From msg;
  msg.mutable_server_disconnected();
  send_to_app(data.app_sender, std::move(msg));
  // Handlers may queue new requests (answered at once while disconnected),
  // so the table is taken whole first; the map keeps them in id order.
  auto pending = std::exchange(data.callbacks, {});
  clear_reply_deadlines(data);
  for (auto& [id, handler] : pending) {
    // For example, a pending VerifyDevice gets this error, expect_reply returns nullptr, the retry
    // sees connected as false and returns. The stored device key is untouched and is verified
    // again on the next connection.
    handler(data, brevisto_api::Error{brevisto_api::ErrorCode::ServerError, "Server disconnected"});
  }
  if (data.hooks.on_disconnected) data.hooks.on_disconnected(data);
  on_server_link_down(data);
  cancel_timers(data, TimerKind::SendAck);
}

void on_login_client_response(WorkerData& data, ServerResult result) {
  const auto* reply = expect_reply<response_case("LoginClient")>(result, "LoginClient");
  if (!reply) return;
  // A failed write is logged and the login goes on; the next connection sends whatever the file
  // holds by then.
  if (auto written = base::write_file_atomic(cookie_path(data), reply->cookie); !written) {
    log::error(kLoginTarget, "can't write cookie: {}", written.error().message());
  }
}

void on_assets_response(WorkerData& data, ServerResult result) {
  const auto* reply = expect_reply<response_case("Assets")>(result, "Assets");
  if (!reply) return;
  for (const auto& asset : reply->assets) {
    if (asset.market_type == brevisto_api::MarketType::Stablecoin) {
      send_ws_request_nowait(data, make_request<request_case("PriceUpdateSubscribe")>(
                                       brevisto_api::PriceUpdateSubscribe{asset.asset_id}));
    }
  }
  // Rebuilt from each reply, so an asset that the server no longer lists under the Amp market
  // drops out.
  data.amp_assets.clear();
  brevisto::proto::From msg;
  auto* amp = msg.mutable_amp_assets();
  for (const auto& asset : reply->assets) {
    // The market test comes first, so other assets do not enter the set. insert reports whether
    // the id was new, which keeps an id listed twice in the reply from reaching the app twice.
    if (asset.market_type == brevisto_api::MarketType::Amp && data.amp_assets.insert(asset.asset_id).second) {
      amp->add_assets(asset.asset_id.to_hex());
    }
  }
  send_to_app(data.app_sender, std::move(msg));
  // The hook, when set, takes over the whole delivery of the assets; otherwise each one goes to
  // the app and into known_assets through send_server_asset.
  if (data.hooks.add_assets) {
    data.hooks.add_assets(data, reply->assets);
  } else {
    for (const auto& asset : reply->assets) send_server_asset(data, asset);
  }
  // The cache keeps the always-shown assets of what the worker now knows.
  if (data.hooks.save_assets_cache) {
    // Has to follow the delivery above, since send_server_asset is what enters the reply's assets
    // in known_assets. Assets learned earlier are part of the list too, not just those of this
    // reply.
    std::vector<brevisto_api::Asset> known;
    known.reserve(data.known_assets.size());
    for (const auto& [id, asset] : data.known_assets) known.push_back(asset);
    if (auto saved = data.hooks.save_assets_cache(data, always_shown_assets(known)); !saved) {
      log::error(kLoginTarget, "saving assets cache failed: {}", saved.error());
    }
  }
}

void on_server_status_response(WorkerData& data, ServerResult result) {
  if (const auto* reply = expect_reply<response_case("ServerStatus")>(result, "ServerStatus")) {
    update_server_status(data, *reply);
  }
}

void on_login_response(WorkerData& data, ServerResult result) {
  const auto* reply = expect_reply<response_case("Login")>(result, "Login");
  if (!reply) return;
  // Orders that the login reply lists are cancelled, not taken over; the cancel requests have no
  // reply handler.
  for (const auto& order : reply->orders) {
    send_ws_request_nowait(data, make_request<request_case("Cancel")>(brevisto_api::CancelRequest{order.order_id}));
  }
  // Settings are written when the id differs, so a reconnect that keeps its session causes no
  // save.
  if (data.settings.session_id != reply->session_id) {
    data.settings.session_id = reply->session_id;
    save_settings(data);
  }
}

void register_device(WorkerData& data) {
  send_request_with_reply(data, make_request<request_case("RegisterDevice")>(brevisto_api::RegisterDeviceRequest{0}),
                          on_register_device_response);
}

void on_register_device_response(WorkerData& data, ServerResult result) {
  const auto* reply = expect_reply<response_case("RegisterDevice")>(result, "RegisterDevice");
  if (!reply) return retry_unanswered_device_check(data, result, "RegisterDevice");
  // The key identifies this installation to the server: kept out of the log.
  log::info(kLoginTarget, "new device_key is registered: {}", mask_bytes_for_log(reply->device_key));
  data.settings.device_key = reply->device_key;
  // The registration records start over with the new key. They are reset and saved together with
  // it before continue_login, which runs the register_addresses hook.
  data.settings.single_sig_registered = {};
  data.settings.single_sig_registered_native = {};
  data.settings.multi_sig_registered = 0;
  save_settings(data);
  continue_login(data);
}

void on_verify_device_response(WorkerData& data, ServerResult result) {
  const auto* reply = expect_reply<response_case("VerifyDevice")>(result, "VerifyDevice");
  if (!reply) return retry_unanswered_device_check(data, result, "VerifyDevice");
  if (reply->device_state == brevisto_api::DeviceState::Registered) {
    log::info(kLoginTarget, "device_key is registered");
    continue_login(data);
    return;
  }
  log::warn(kLoginTarget, "device_key is not registered");
  // The refused key is dropped and saved before the new registration is asked for. If that request
  // gets no answer, the next connection finds no key and registers directly instead of verifying
  // the old one again.
  data.settings.device_key.reset();
  save_settings(data);
  register_device(data);
}

void subscribe_peg_status(WorkerData& data, const Peg& peg) {
  // The server answers with the peg's status and keeps sending its updates.
  brevisto_api::PegStatusRequest request{peg.order_id};
  send_ws_request_nowait(data, make_request<request_case("PegStatus")>(request));
}

void continue_login(WorkerData& data) {
  // The pegs are optional and stay unset until add_peg stores the first one. Subscribing from here
  // renews the status updates of stored pegs when a later connection completes its login.
  if (!data.known_assets.empty() && data.connected && data.settings.pegs) {
    for (const auto& peg : *data.settings.pegs) subscribe_peg_status(data, peg);
  }
  update_push_token(data);
  if (data.hooks.register_addresses) data.hooks.register_addresses(data);
  brevisto::proto::From msg;
  msg.mutable_server_connected();
  // Sent last, after the peg subscriptions, the push token and the address registration have been
  // started. A login that stops at the device check does not get here.
  send_to_app(data.app_sender, std::move(msg));
}

void update_push_token(WorkerData& data) {
  // The server needs the token, a live connection and a device key, while the hook below needs the
  // token alone. A token that arrives while offline therefore reaches the hook now and the server
  // later, when continue_login calls this again.
  if (data.push_token && data.connected && data.settings.device_key) {
    brevisto_api::UpdatePushTokenRequest request{*data.settings.device_key, *data.push_token};
    send_request_with_reply(data, make_request<request_case("UpdatePushToken")>(std::move(request)),
                            [](WorkerData&, ServerResult result) {
                              if (const auto* error = std::get_if<brevisto_api::Error>(&result)) {
                                log::error(kLoginTarget, "updating push token failed: {}", error_record_text(*error));
                              }
                            });
  }
  if (data.push_token && data.hooks.push_token_to_wallet_connect) {
    data.hooks.push_token_to_wallet_connect(data, *data.push_token);
  }
}

void update_server_status(WorkerData& data, const brevisto_api::ServerStatus& status) {
  brevisto::proto::From msg;
  auto* out = msg.mutable_server_status();
  out->set_min_peg_in_amount(status.min_peg_in_amount);
  out->set_min_peg_out_amount(status.min_peg_out_amount);
  out->set_server_fee_percent_peg_in(status.server_fee_percent_peg_in);
  out->set_server_fee_percent_peg_out(status.server_fee_percent_peg_out);
  for (const auto& rate : status.bitcoin_fee_rates) {
    auto* fee = out->add_bitcoin_fee_rates();
    fee->set_blocks(rate.blocks);
    fee->set_value(rate.value.value);
  }
  send_to_app(data.app_sender, std::move(msg));
  // Replaces the previous status whole, so the worker holds the same figures the app was just
  // sent.
  data.server_status = status;
}

void add_peg(WorkerData& data, const brevisto_api::Hash32& order_id, PegDir dir) {
  const Peg peg{order_id, dir};
  // While offline the peg is just stored below, and continue_login subscribes it after the next
  // login.
  if (data.connected) subscribe_peg_status(data, peg);
  if (!data.settings.pegs) data.settings.pegs.emplace();
  data.settings.pegs->push_back(peg);
  save_settings(data);
}

void on_gaid_status_response(WorkerData& data, const std::string& gaid, const brevisto_types::AssetId& asset_id,
                             std::optional<std::uint64_t> request_id, ServerResult result) {
  brevisto::proto::From msg;
  auto* out = msg.mutable_gaid_status();
  if (request_id) out->set_request_id(*request_id);
  out->set_gaid(gaid);
  out->set_asset_id(asset_id.to_hex());
  // Unlike the handlers built on expect_reply, this one answers the app in each case, as the
  // message carries the request's id. A server error, an error inside the reply and a reply of
  // another kind each set the error text; a message without one means the check passed.
  if (const auto* error = std::get_if<brevisto_api::Error>(&result)) {
    out->set_error(server_error_to_request_error(*error).text());
  } else if (const auto* reply = response_as<response_case("GaidStatus")>(std::get<brevisto_api::Response>(result))) {
    if (reply->error) out->set_error(*reply->error);
  } else {
    out->set_error("Unexpected response");
  }
  send_to_app(data.app_sender, std::move(msg));
}

void on_conversion_rates_response(WorkerData& data, ServerResult result) {
  const auto* response = std::get_if<brevisto_api::Response>(&result);
  // A failed request sends nothing, so the app is not told of new rates; the same holds for a
  // reply of another kind.
  if (!response) return;
  if (const auto* reply = response_as<response_case("ConversionRates")>(*response)) {
    brevisto::proto::From msg;
    auto* rates = msg.mutable_conversion_rates()->mutable_usd_conversion_rates();
    for (const auto& [name, rate] : reply->usd_conversion_rates) (*rates)[name] = rate;
    send_to_app(data.app_sender, std::move(msg));
  }
}

void on_portfolio_prices_response(WorkerData& data, ServerResult result) {
  const auto* response = std::get_if<brevisto_api::Response>(&result);
  if (!response) return;
  if (const auto* reply = response_as<response_case("PortfolioPrices")>(*response)) {
    brevisto::proto::From msg;
    auto* prices = msg.mutable_portfolio_prices()->mutable_prices_usd();
    // Keyed by the asset id in hex, the form in which send_server_asset names assets to the app.
    for (const auto& [asset, price] : reply->prices_usd) (*prices)[asset.to_hex()] = price;
    send_to_app(data.app_sender, std::move(msg));
  }
}

void send_server_asset(WorkerData& data, const brevisto_api::Asset& asset) {
  brevisto::proto::From msg;
  auto* out = msg.mutable_new_asset();
  out->set_asset_id(asset.asset_id.to_hex());
  out->set_name(asset.name);
  out->set_ticker(asset.ticker.value);
  if (asset.icon) {
    out->set_icon(*asset.icon);
  } else {
    out->set_icon(std::string(default_asset_icon()));
  }
  out->set_precision(static_cast<std::uint32_t>(asset.precision.value()));
  // The two flags cross over: the app's instant_swaps follows the market type, and its swap_market
  // follows the server's instant_swaps. A Stablecoin asset whose instant_swaps is absent goes out
  // with instant_swaps true and swap_market false.
  out->set_instant_swaps(asset.market_type == brevisto_api::MarketType::Stablecoin);
  out->set_swap_market(asset.instant_swaps.value_or(false));
  out->set_amp_market(asset.market_type == brevisto_api::MarketType::Amp);
  // An asset without a domain counts as unregistered, except the policy asset, which is exempt
  // whether or not it has one.
  out->set_unregistered(asset.asset_id != data.policy_asset && !asset.domain);
  if (asset.domain) out->set_domain(*asset.domain);
  if (asset.domain_agent) out->set_domain_agent(*asset.domain_agent);
  if (asset.domain_agent_link) out->set_domain_agent_link(*asset.domain_agent_link);
  if (asset.always_show) out->set_always_show(*asset.always_show);
  if (asset.payjoin) out->set_payjoin(*asset.payjoin);
  if (asset.amp_asset_restrictions && asset.amp_asset_restrictions->allowed_countries) {
    for (const auto& country : *asset.amp_asset_restrictions->allowed_countries) {
      // The sub-message comes into being with the first country added, so an empty list looks to
      // the app the same as no restrictions.
      out->mutable_amp_asset_restrictions()->add_allowed_countries(country);
    }
  }
  // Inserts the asset or replaces an earlier record of the same id. The assets cache and the peg
  // check in continue_login both read this map.
  data.known_assets[asset.asset_id] = asset;
  send_to_app(data.app_sender, std::move(msg));
}

}  // namespace brevisto_client::worker
