#include "kivro_common/notification.h"

#include "base/log.h"

namespace kivro_common {

void NotificationSender::send(const Notification& n) const {
  if (handler_ && *handler_) {
    (*handler_)(n);
    return;
  }
  base::log::warn("kivro_common::notification", "no registered handler to receive notification");
}

Notification NotificationSender::network(std::uint8_t current, std::uint8_t next) {
  Notification n;
  n.event = Notification::Event::Network;
  n.network = NetworkNotification{current, next};
  return n;
}

Notification NotificationSender::block(std::uint32_t height, const std::array<std::uint8_t, 32>& hash,
                                       const std::array<std::uint8_t, 32>& prev) {
  Notification n;
  n.event = Notification::Event::Block;
  n.block = BlockNotification{hash, prev, height};
  return n;
}

Notification NotificationSender::subaccount(std::uint32_t subaccount) {
  Notification n;
  n.event = Notification::Event::Subaccount;
  n.subaccount = SubaccountNotification{{subaccount}, 0};
  return n;
}

Notification NotificationSender::subaccounts(std::vector<std::uint32_t> subaccounts) {
  Notification n;
  n.event = Notification::Event::Subaccount;
  n.subaccount = SubaccountNotification{std::move(subaccounts), 1};
  return n;
}

Notification NotificationSender::settings(const Settings& s) {
  Notification n;
  n.event = Notification::Event::Settings;
  n.settings = s;
  return n;
}

}  // namespace kivro_common
