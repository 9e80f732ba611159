#pragma once
// The Bluetooth permission questions of the phone-style Jade onboarding.
// The platform implementation answers them; the desktop one grants
// everything at once, without asking the operating system.
#include "app/state/async.h"

#include <memory>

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
