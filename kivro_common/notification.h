#pragma once
// The wallet-kit's notifications (network, transaction, block, subaccount and
// settings events) and the sender that hands them to a registered handler.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kivro_common/texts.h"

namespace kivro_common {

struct NetworkNotification {
  std::uint8_t current = 0;
  std::uint8_t next = 0;
};
struct BlockNotification {
  std::array<std::uint8_t, 32> block_hash{};
  std::array<std::uint8_t, 32> prev_block_hash{};
  std::uint32_t block_height = 0;
};
struct SubaccountNotification {
  std::vector<std::uint32_t> subaccounts;
  std::uint8_t event_type = 0;  // 0 one subaccount, 1 a list
};
struct TransactionNotification {
  std::uint64_t block_height = 0;  // 0 while unconfirmed
  std::uint64_t timestamp = 0;     // microseconds since the epoch
  std::vector<std::uint32_t> subaccounts;
  std::array<std::uint8_t, 32> txid{};
  std::uint8_t kind = 0;
};
struct Notification {
  enum class Event : std::uint8_t { Network, Transaction, Block, Subaccount, Settings };
  Event event = Event::Network;
  std::optional<NetworkNotification> network;
  std::optional<TransactionNotification> transaction;
  std::optional<BlockNotification> block;
  std::optional<SubaccountNotification> subaccount;
  std::optional<Settings> settings;
};

class NotificationSender {
 public:
  using Handler = std::function<void(const Notification&)>;
  void set_handler(std::shared_ptr<Handler> handler) { handler_ = std::move(handler); }
  // Without a handler: warning "no registered handler to receive notification".
  void send(const Notification& n) const;

  static Notification network(std::uint8_t current, std::uint8_t next);
  static Notification block(std::uint32_t height, const std::array<std::uint8_t, 32>& hash,
                            const std::array<std::uint8_t, 32>& prev);
  static Notification subaccount(std::uint32_t subaccount);
  static Notification subaccounts(std::vector<std::uint32_t> subaccounts);
  static Notification settings(const Settings& s);

 private:
  std::shared_ptr<Handler> handler_;
};

}  // namespace kivro_common
