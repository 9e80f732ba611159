#include "brevisto_client/worker/worker.h"

#include <nlohmann/json.hpp>

#include "brevisto_client/ffi/app_port.h"
#include "brevisto_client/log_text.h"
#include "brevisto_common/base/log.h"

namespace brevisto_client::worker {

namespace {

constexpr std::string_view kTarget = "brevisto_client::worker";

void handle_ui_message(const brevisto::proto::To& msg) {
  // The text is built only when debug lines can be written at all.
  if (brevisto_common::log::max_level_admits(brevisto_common::log::Level::Debug)) {
    brevisto_common::log::debug(kTarget, "from ui: {}", request_log_text(msg));
  }
}

void handle_background(Background& msg) {
  try {
    // A push message needs nothing beyond being read.
    [[maybe_unused]] const auto push = nlohmann::json::parse(msg.payload);
  } catch (const nlohmann::json::exception& e) {
    brevisto_common::log::error(kTarget, "parsing FCM message failed: {}", e.what());
  }
  msg.done.release();
}

brevisto::proto::From env_settings(brevisto_types::Env env) {
  const auto& network = brevisto_types::env_network(env);
  brevisto::proto::From msg;
  auto* settings = msg.mutable_env_settings();
  settings->set_policy_asset_id(network.policy_asset.to_hex());
  settings->set_usdt_asset_id(network.usdt.to_hex());
  settings->set_eurx_asset_id(network.eurx.to_hex());
  return msg;
}

}  // namespace

void send_to_app(const SharedPort& port, brevisto::proto::From& msg) {
  const auto kind = msg.msg_case();
  if (kind != brevisto::proto::From::kPublicOrderCreated &&
      kind != brevisto::proto::From::kPublicOrderRemoved &&
      brevisto_common::log::enabled(brevisto_common::log::Level::Debug, kTarget)) {
    brevisto_common::log::debug(kTarget, "to ui: {}", reply_log_text(msg));
  }
  if (!ffi::post_from_message(*port, msg)) {
    brevisto_common::log::warn(kTarget, "posting message to the app failed");
  }
}

void run_worker(WorkerStart start) {
  auto first = env_settings(start.env);
  send_to_app(start.port, first);
  while (auto next = start.receiver.recv()) {
    if (auto* ui = std::get_if<Ui>(&*next)) {
      handle_ui_message(ui->msg);
    } else if (auto* background = std::get_if<Background>(&*next)) {
      handle_background(*background);
    } else {
      brevisto_common::log::debug(kTarget, "quit message received, exit");
      break;
    }
  }
  start.receiver.close();
}

}  // namespace brevisto_client::worker
