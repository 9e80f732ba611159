#pragma once
// Routing of clicked notification payloads. A web-app request's payload goes
// to the notification menu (through `on_request_payload`); a payload that
// names a transaction opens that transaction's details when the wallet knows
// it, and otherwise waits in `delayedPayloads` until the transaction arrives
// in an update of the library or is shown on request. While payloads wait,
// the library is asked for the first one's transaction once the server
// connection is up.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/providers/connect/os_notifications.h"
#include "brevisto.pb.h"

namespace app::providers::connect {

namespace pb = brevisto::proto;

struct TxRoutingDeps {
  // Sends one To message to the library.
  std::function<void(const pb::To&)> send;
  // The wallet's transaction with this id (its Tx's txid), none when unknown.
  std::function<std::optional<pb::TransItem>(const std::string& txid)> find_tx;
  // The item of a peg order whose sending transaction has this id.
  std::function<std::optional<pb::TransItem>(const std::string& txid)> find_peg_by_send;
  // Whether the pegs by Liquid transaction id hold this id.
  std::function<bool(const std::string& id)> known_peg;
  // Opens an item's details: `as_peg` the peg popup (desktop), `swap` the
  // swap's details (phone-style interface).
  std::function<void(const pb::TransItem& item, bool as_peg, bool swap)> open_tx;
  std::function<bool()> server_connected;
  // A web-app request's payload data (the text of {"notificationId": n}).
  std::function<void(const std::string& data)> on_request_payload;
};

class BrevistoNotificationHelper {
 public:
  explicit BrevistoNotificationHelper(TxRoutingDeps deps);

  // True when the payload was dealt with: a request's payload, or a
  // transaction that opened. An unknown transaction's payload waits.
  bool onNotificationData(const FCMPayload& payload);
  // A transaction of the library's update or a shown one: opens a waiting
  // payload's transaction. True when nothing more is needed for it.
  bool onNewTransItem(const pb::TransItem& item);
  // The items of From.updatedTxs, in order.
  void onUpdatedTxs(const std::vector<pb::TransItem>& items);
  // From.showTransaction: the transaction the library was asked for.
  void onShowTransaction(const pb::TransItem& item);
  // The server connection came up: asks the library for the first waiting
  // payload's transaction.
  void requestTxFromBackend();

  const std::vector<FCMPayload>& delayedPayloads() const { return delayed_; }

 private:
  void send_show_transaction(std::optional<std::string> txid);
  void forget(const std::string& txid);
  std::optional<FCMPayload> first_delayed(const std::string& txid) const;

  TxRoutingDeps deps_;
  std::vector<FCMPayload> delayed_;
};

// Whether a text can be a transaction id (64 hexadecimal digits).
bool is_txid_text(std::string_view text);

}  // namespace app::providers::connect
