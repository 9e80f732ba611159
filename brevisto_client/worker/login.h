#pragma once
// The login with the trading server on every connection (API key, cookie,
// assets, server status, session, device key), its reply handlers, and the
// small informational replies that reach the app.

#include <filesystem>
#include <string>

#include "brevisto_client/worker/state.h"

namespace brevisto_client::worker {

// "brevisto.cookie" in the data directory.
std::filesystem::path cookie_path(const WorkerData& data);

// The Connected event: subscriptions of the active page, then the login
// requests, each with its reply handler, then the market hook.
void on_connected(WorkerData& data);
// The Disconnected event: pending handlers answered with "Server disconnected".
void on_disconnected(WorkerData& data);

void on_login_client_response(WorkerData& data, ServerResult result);
void on_assets_response(WorkerData& data, ServerResult result);
void on_server_status_response(WorkerData& data, ServerResult result);
void on_login_response(WorkerData& data, ServerResult result);
void register_device(WorkerData& data);
void on_register_device_response(WorkerData& data, ServerResult result);
void on_verify_device_response(WorkerData& data, ServerResult result);
void continue_login(WorkerData& data);

void update_push_token(WorkerData& data);
// Posts From.serverStatus and keeps the status.
void update_server_status(WorkerData& data, const brevisto_api::ServerStatus& status);
void subscribe_peg_status(WorkerData& data, const Peg& peg);
void add_peg(WorkerData& data, const brevisto_api::Hash32& order_id, PegDir dir);

// Posts From.gaidStatus for the answer, with the request's `request_id` when it had one.
void on_gaid_status_response(WorkerData& data, const std::string& gaid, const brevisto_types::AssetId& asset_id,
                             std::optional<std::uint64_t> request_id, ServerResult result);
void on_conversion_rates_response(WorkerData& data, ServerResult result);
void on_portfolio_prices_response(WorkerData& data, ServerResult result);

// Posts newAsset for a server record (no registry icon) and keeps it among
// the known assets; used until the registry glue is in place.
void send_server_asset(WorkerData& data, const brevisto_api::Asset& asset);

}  // namespace brevisto_client::worker
