#pragma once
// The payjoin server's base URL: the environment's HTTP base URL unless a
// build or a test replaced it. Thread-safe.

#include <expected>
#include <string>
#include <string_view>

#include "brevisto_types/env.h"

namespace brevisto_client::worker {

std::string payjoin_url_setting(brevisto_types::Env env);
// Accepts an "http://" or "https://" URL without a trailing slash.
std::expected<void, std::string> set_payjoin_url_setting(std::string_view url);
void reset_payjoin_url_setting();

}  // namespace brevisto_client::worker
