#include "brevisto_client/worker/replies.h"

#include <fmt/format.h>

#include "brevisto_client/ffi/app_port.h"
#include "brevisto_client/log_text.h"
#include "base/log.h"

namespace brevisto_client::worker {

namespace log = base::log;

namespace {
constexpr std::string_view kRepliesTarget = "brevisto_client::worker";
}  // namespace

std::string mask_bytes_for_log(std::string_view value) { return fmt::format("<{} bytes>", value.size()); }

std::string reply_debug_line(const brevisto::proto::From& msg) {
  using brevisto::proto::From;
  const auto kind = msg.msg_case();
  if (kind == From::kPublicOrderCreated || kind == From::kPublicOrderRemoved) return {};
  if (!log::enabled(log::Level::Debug, kRepliesTarget)) return {};
  // The log text masks the secret fields itself (the phrase, the PIN data and
  // the descriptors by their length).
  return fmt::format("to ui: {}", reply_log_text(msg));
}

void send_to_app(const AppSender& sender, brevisto::proto::From msg) {
  if (auto line = reply_debug_line(msg); !line.empty()) log::debug(kRepliesTarget, "{}", line);
  const bool posted = sender.post && sender.post(msg);
  // The app may refuse one message and take the next: the worker goes on.
  if (!posted) log::warn(kRepliesTarget, "posting message to the app failed");
}

void show_message(WorkerData& data, std::string_view text) {
  log::info(kRepliesTarget, "show message: {}", text);
  brevisto::proto::From msg;
  msg.mutable_show_message()->set_text(std::string(text));
  send_to_app(data.app_sender, std::move(msg));
}

AppSender app_sender_for_port(std::int64_t port) {
  AppSender sender;
  sender.post = [port](brevisto::proto::From& msg) { return ffi::post_from_message(port, msg); };
  return sender;
}

}  // namespace brevisto_client::worker
