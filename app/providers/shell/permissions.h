#pragma once
// The Bluetooth permission questions of the phone-style Jade onboarding.
// The platform implementation answers them; the desktop one grants
// everything at once, without asking the operating system.
#include "app/state/async.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::providers::shell {

class PermissionPlatform {
 public:
  virtual ~PermissionPlatform() = default;
  virtual state::Async<bool> requestBluetoothConnectPermission() = 0;
  virtual state::Async<bool> hasBluetoothConnectPermission() = 0;
  virtual state::Async<bool> requestBluetoothScanPermission() = 0;
  virtual state::Async<bool> hasBluetoothScanPermission() = 0;
};

class DesktopPermissionPlatform : public PermissionPlatform {
 public:
  state::Async<bool> requestBluetoothConnectPermission() override { return state::Async<bool>::ready(true); }
  state::Async<bool> hasBluetoothConnectPermission() override { return state::Async<bool>::ready(true); }
  state::Async<bool> requestBluetoothScanPermission() override { return state::Async<bool>::ready(true); }
  state::Async<bool> hasBluetoothScanPermission() override { return state::Async<bool>::ready(true); }
};

// The run-time permission service of a platform that has one (a phone):
// the status of one permission, and a request for several at once that
// answers each one's status in the order asked.
enum class PermissionStatus { granted, denied, restricted, limited, permanentlyDenied, provisional };
std::string_view permission_status_name(PermissionStatus s);
class PermissionService {
 public:
  virtual ~PermissionService() = default;
  virtual state::Async<PermissionStatus> status(const std::string& permission) = 0;
  virtual state::Async<std::vector<std::pair<std::string, PermissionStatus>>> request(
      const std::vector<std::string>& permissions) = 0;
};

// The questions over such a service. Scan and connect are the one Bluetooth
// permission; a request is granted only when every permission asked for
// is, and the first refused one is logged as a warning.
class PermissionHandler {
 public:
  static constexpr std::string_view kBluetooth = "bluetooth";
  explicit PermissionHandler(std::shared_ptr<PermissionService> service) : service_(std::move(service)) {}
  state::Async<bool> hasBluetoothScanPermission() { return has_bluetooth(); }
  state::Async<bool> requestBluetoothScanPermission() { return request({std::string(kBluetooth)}); }
  state::Async<bool> hasBluetoothConnectPermission() { return has_bluetooth(); }
  state::Async<bool> requestBluetoothConnectPermission() { return request({std::string(kBluetooth)}); }

 private:
  state::Async<bool> has_bluetooth();
  state::Async<bool> request(const std::vector<std::string>& permissions);
  std::shared_ptr<PermissionService> service_;
};

// The implementation of a platform with a permission service; the desktop
// program never installs it.
class MobilePermissionPlatform : public PermissionPlatform {
 public:
  explicit MobilePermissionPlatform(std::shared_ptr<PermissionService> service) : handler_(std::move(service)) {}
  state::Async<bool> requestBluetoothConnectPermission() override { return handler_.requestBluetoothConnectPermission(); }
  state::Async<bool> hasBluetoothConnectPermission() override { return handler_.hasBluetoothConnectPermission(); }
  state::Async<bool> requestBluetoothScanPermission() override { return handler_.requestBluetoothScanPermission(); }
  state::Async<bool> hasBluetoothScanPermission() override { return handler_.hasBluetoothScanPermission(); }

 private:
  PermissionHandler handler_;
};

// The one facade; the desktop implementation until another is registered.
class BrevistoPermissions {
 public:
  static BrevistoPermissions& instance();
  void register_platform(std::unique_ptr<PermissionPlatform> p) { platform_ = std::move(p); }
  PermissionPlatform& platform() { return *platform_; }
  state::Async<bool> requestBluetoothConnectPermission() { return platform_->requestBluetoothConnectPermission(); }
  state::Async<bool> hasBluetoothConnectPermission() { return platform_->hasBluetoothConnectPermission(); }
  state::Async<bool> requestBluetoothScanPermission() { return platform_->requestBluetoothScanPermission(); }
  state::Async<bool> hasBluetoothScanPermission() { return platform_->hasBluetoothScanPermission(); }

 private:
  std::unique_ptr<PermissionPlatform> platform_ = std::make_unique<DesktopPermissionPlatform>();
};

}  // namespace app::providers::shell
