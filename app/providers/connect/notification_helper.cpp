/*
 * Takes a clicked notification to its target: a web-app request goes to a callback, a transaction
 * to its details. When neither lookup finds the transaction, the payload joins `delayed_` and the
 * library is asked for it. Items arriving from the library are matched against that queue, and a
 * match is sent through `onNotificationData` a second time, so opening happens in one place. The
 * queue is the only changing state here and stays in order of arrival.
 */
#include "app/providers/connect/notification_helper.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"

namespace app::providers::connect {

namespace {

constexpr std::string_view kNotificationHelperTarget = "app::providers::connect::notification_helper";

// The id an item's details popup is kept under: the Liquid side of a peg.
std::string popup_id(const pb::TransItem& item) {
  if (item.has_peg()) return item.peg().is_peg_in() ? item.peg().txid_recv() : item.peg().txid_send();
  return item.tx().txid();
}

}  // namespace

bool is_txid_text(std::string_view text) {
  // The cast is needed because `isxdigit` is undefined for a negative `char`. Digits of either
  // case pass.
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

BrevistoNotificationHelper::BrevistoNotificationHelper(TxRoutingDeps deps) : deps_(std::move(deps)) {
  base::log::debug(kNotificationHelperTarget, "Initialize notifications");
}

bool BrevistoNotificationHelper::onNotificationData(const FCMPayload& payload) {
  base::log::debug(kNotificationHelperTarget, "Notification data: {}", payload.text());
  if (!payload.type) return false;
  // A request's payload counts as dealt with even when no callback is set, and it does not enter
  // the queue.
  if (*payload.type == FCMPayloadType::vuziruvaConnect || *payload.type == FCMPayloadType::vuziruvaSign) {
    if (deps_.on_request_payload) deps_.on_request_payload(payload.data.value_or(""));
    return true;
  }
  // Only a transaction id can ever be found; anything else would wait for
  // good and hold back the payloads behind it.
  if (!payload.txid || !is_txid_text(*payload.txid)) {
    base::log::warn(kNotificationHelperTarget, "notification payload names no transaction id, dropped: {}", payload.text());
    return false;
  }
  const std::string& txid = *payload.txid;
  const bool swap = *payload.type == FCMPayloadType::swap;
  // The wallet's own transactions are tried first, and the pegs by sending id only after that. In
  // both cases the waiting payloads are dropped before the details open.
  if (auto item = deps_.find_tx ? deps_.find_tx(txid) : std::nullopt) {
    forget(txid);
    const bool as_peg = deps_.known_peg && deps_.known_peg(txid);
    if (deps_.open_tx) deps_.open_tx(*item, as_peg, swap);
    return true;
  }
  if (auto peg = deps_.find_peg_by_send ? deps_.find_peg_by_send(txid) : std::nullopt) {
    forget(txid);
    // The known pegs are keyed by Liquid transaction id. For a peg-in that is the receiving id,
    // not the sending id the payload named, hence `popup_id`.
    const bool as_peg = deps_.known_peg && deps_.known_peg(popup_id(*peg));
    if (deps_.open_tx) deps_.open_tx(*peg, as_peg, false);
    return true;
  }
  base::log::debug(kNotificationHelperTarget, "onNotificationData payload not found: {}", payload.text());
  // A repeated click, or a second pass from `onNewTransItem` that still finds nothing, neither
  // queues the payload twice nor asks the library again.
  if (std::find(delayed_.begin(), delayed_.end(), payload) != delayed_.end()) return false;
  delayed_.push_back(payload);
  // With the server up the library is asked now, not at the next connection.
  if (deps_.server_connected && deps_.server_connected()) send_show_transaction(txid);
  return false;
}

bool BrevistoNotificationHelper::onNewTransItem(const pb::TransItem& item) {
  // With nothing waiting the item needs no more work. The true result lets `onShowTransaction` go
  // on to its closing message.
  if (delayed_.empty()) return true;
  auto found = [&](const std::string& txid) {
    // `first_delayed` returns a copy on purpose: `onNotificationData` erases the matching entries
    // from `delayed_`, and a reference into it would dangle.
    auto payload = first_delayed(txid);
    if (!payload) return false;
    base::log::debug(kNotificationHelperTarget, "Delayed found: {}", item.ShortDebugString());
    return onNotificationData(*payload);
  };
  if (item.has_tx()) return found(item.tx().txid());
  if (!item.has_peg()) return false;
  if (item.peg().is_peg_in()) return found(item.peg().txid_send());
  if (item.peg().txid_send().empty()) return false;
  // A peg-out is not opened from this item. Its sending transaction is asked for instead, and the
  // false result keeps the queue as it is until that one arrives.
  send_show_transaction(item.peg().txid_send());
  base::log::debug(kNotificationHelperTarget, "Delayed not found! Asking BE for tx");
  return false;
}

void BrevistoNotificationHelper::onUpdatedTxs(const std::vector<pb::TransItem>& items) {
  for (const auto& item : items) onNewTransItem(item);
}

void BrevistoNotificationHelper::onShowTransaction(const pb::TransItem& item) {
  // If the item did not settle a waiting payload, the queue and the library's current request are
  // left alone.
  if (!onNewTransItem(item)) return;
  forget(item.has_peg() ? item.peg().txid_send() : item.tx().txid());
  send_show_transaction(std::nullopt);
}

void BrevistoNotificationHelper::requestTxFromBackend() {
  if (delayed_.empty()) return;
  // The library follows one transaction at a time; the others wait.
  if (const auto& txid = delayed_.front().txid) send_show_transaction(*txid);
}

void BrevistoNotificationHelper::send_show_transaction(std::optional<std::string> txid) {
  pb::To to;
  // The mutable accessor selects this message in `To` even if no id follows, so a call with no id
  // still sends a show request, one that names no transaction.
  auto* show = to.mutable_show_transaction();
  if (txid) show->set_txid(*txid);
  if (deps_.send) deps_.send(to);
}

void BrevistoNotificationHelper::forget(const std::string& txid) {
  // Once shown, a transaction's payloads are done with: later updates of
  // the same transaction do not open it again.
  std::erase_if(delayed_, [&](const FCMPayload& p) { return p.txid == txid; });
}

std::optional<FCMPayload> BrevistoNotificationHelper::first_delayed(const std::string& txid) const {
  for (const auto& p : delayed_) {
    if (p.txid == txid) return p;
  }
  return std::nullopt;
}

}  // namespace app::providers::connect
