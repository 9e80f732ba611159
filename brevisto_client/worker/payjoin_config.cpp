/*
 * Keeps one process-wide optional URL behind a mutex: the setter fills it, the reset empties it,
 * and the getter returns it or, when empty, the environment's base URL.
 */
#include "brevisto_client/worker/payjoin_config.h"

#include <mutex>
#include <optional>

namespace brevisto_client::worker {

namespace {

std::mutex& mutex() {
  static std::mutex m;
  return m;
}
// Never destroyed: a session thread may read it while the process exits.
std::optional<std::string>& replaced() {
  static std::optional<std::string>& url = *new std::optional<std::string>;
  return url;
}

}  // namespace

std::string payjoin_url_setting(brevisto_types::Env env) {
  std::lock_guard lock(mutex());
  return replaced() ? *replaced() : brevisto_types::env_http_base_url(env);
}

std::expected<void, std::string> set_payjoin_url_setting(std::string_view url) {
  if (!(url.starts_with("http://") || url.starts_with("https://")) || url.ends_with("/"))
    return std::unexpected(std::string("invalid payjoin URL"));
  std::lock_guard lock(mutex());
  replaced() = std::string(url);
  return {};
}

void reset_payjoin_url_setting() {
  std::lock_guard lock(mutex());
  replaced().reset();
}

}  // namespace brevisto_client::worker
