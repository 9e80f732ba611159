/*
 * Reduces a permission service's statuses to the yes-or-no answers of the Bluetooth questions, and
 * holds the one facade of the process. Only `granted` counts as yes, so `limited` and
 * `provisional` are refusals here.
 */
#include "app/providers/shell/permissions.h"

#include "base/log.h"

namespace app::providers::shell {

namespace {
constexpr std::string_view kPermissionsTarget = "app::providers::shell::permissions";
}  // namespace

std::string_view permission_status_name(PermissionStatus s) {
  switch (s) {
    case PermissionStatus::granted: return "granted";
    case PermissionStatus::denied: return "denied";
    case PermissionStatus::restricted: return "restricted";
    case PermissionStatus::limited: return "limited";
    case PermissionStatus::permanentlyDenied: return "permanentlyDenied";
    case PermissionStatus::provisional: return "provisional";
  }
  return "denied";
}

state::Async<bool> PermissionHandler::has_bluetooth() {
  return service_->status(std::string(kBluetooth)).map([](const PermissionStatus& s) {
    return s == PermissionStatus::granted;
  });
}

state::Async<bool> PermissionHandler::request(const std::vector<std::string>& permissions) {
  // The list is copied into the callback, because the caller's vector is a temporary that can be
  // gone when the answer arrives.
  return service_->request(permissions).map(
      [permissions](const std::vector<std::pair<std::string, PermissionStatus>>& answers) {
        // A permission the service left unanswered counts as refused.
        for (std::size_t i = 0; i < permissions.size(); ++i) {
          // Answers are matched by position, not by name: with two permissions asked and one
          // granted answer, the second becomes denied and the result is false.
          const auto status = i < answers.size() ? answers[i].second : PermissionStatus::denied;
          if (status == PermissionStatus::granted) continue;
          base::log::warn(kPermissionsTarget, "{}: {}", permissions[i], permission_status_name(status));
          return false;
        }
        return true;
      });
}

BrevistoPermissions& BrevistoPermissions::instance() {
  static BrevistoPermissions facade;
  return facade;
}

}  // namespace app::providers::shell
