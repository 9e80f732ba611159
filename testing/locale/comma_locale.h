#pragma once
// Runs a test under a process locale that writes "0,5" for a half, as the UI
// does for a German user (Qt sets the process locale from the user's
// language at start). Restores the "C" locale when it goes.
#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace brevisto_testing {

class CommaLocale {
 public:
  static constexpr const char* kName = "de_DE.UTF-8";

  CommaLocale() {
    try {
      std::locale::global(std::locale(kName));  // also sets the C locale
      active_ = std::localeconv()->decimal_point[0] == ',';
    } catch (const std::runtime_error&) {
      active_ = false;
    }
  }
  ~CommaLocale() { std::locale::global(std::locale::classic()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool active() const { return active_; }
  static std::string missing() {
    return std::string("the locale ") + kName + " is not installed (scripts/install-deps.sh generates it)";
  }

 private:
  bool active_ = false;
};

}  // namespace brevisto_testing
