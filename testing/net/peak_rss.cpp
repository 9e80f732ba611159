#include "testing/net/peak_rss.h"

#include <fstream>
#include <string>

namespace brevisto_testing {
namespace {

std::optional<std::size_t> status_kib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  return std::nullopt;
}

}  // namespace

bool reset_peak_rss() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";  // resets the peak to the current resident memory
  clear.flush();
  return static_cast<bool>(clear);
}

std::optional<std::size_t> peak_rss() { return status_kib("VmHWM"); }
std::optional<std::size_t> current_rss() { return status_kib("VmRSS"); }

}  // namespace brevisto_testing
