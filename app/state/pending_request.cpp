#include "app/state/pending_request.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

namespace app::state {

std::string_view wait_end_name(WaitEnd end) {
  switch (end) {
    case WaitEnd::reply: return "reply";
    case WaitEnd::error: return "error";
    case WaitEnd::connection_lost: return "connection lost";
    case WaitEnd::restart: return "restart";
    case WaitEnd::view_gone: return "view gone";
    case WaitEnd::deadline: return "deadline";
    case WaitEnd::replaced: return "replaced";
  }
  return "";
}

RequestId next_request_id() {
  static std::atomic<RequestId> next{1};
  return next.fetch_add(1);
}

PendingRequest::PendingRequest(std::shared_ptr<brevisto_common::ws::Clock> clock, Ended ended)
    : clock_(std::move(clock)), ended_(std::move(ended)) {}

PendingRequest::~PendingRequest() { cancel_timer(); }

RequestId PendingRequest::begin(std::optional<brevisto_common::ws::Duration> deadline) {
  if (active() || follow_txid_) end(WaitEnd::replaced);
  id_ = next_request_id();
  last_end_.reset();
  if (deadline && clock_) {
    const RequestId id = id_;
    std::weak_ptr<int> alive = alive_;
    timer_ = clock_->schedule(clock_->now() + *deadline, [this, alive, id] {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [this, alive, id] {
            if (alive.expired() || id_ != id) return;
            timer_.reset();
            end(id, WaitEnd::deadline);
          },
          Qt::QueuedConnection);
    });
  }
  return id_;
}

bool PendingRequest::answer(RequestId id, WaitEnd how) {
  if (id == 0 || id != id_) return false;
  finish(how);
  return true;
}

bool PendingRequest::answer_and_follow(RequestId id, std::string txid) {
  if (!answer(id)) return false;
  follow_id_ = id;
  follow_txid_ = std::move(txid);
  last_end_.reset();
  return true;
}

bool PendingRequest::arrived(std::string_view txid) {
  if (!follow_txid_ || *follow_txid_ != txid) return false;
  follow_id_ = 0;
  follow_txid_.reset();
  last_end_ = WaitEnd::reply;
  return true;
}

bool PendingRequest::end(WaitEnd how) {
  if (follow_txid_) {
    // The wallet gets the transaction whatever the server or the client does.
    if (how == WaitEnd::connection_lost || how == WaitEnd::restart) return false;
    const RequestId id = follow_id_;
    follow_id_ = 0;
    follow_txid_.reset();
    last_end_ = how;
    if (ended_) ended_(id, how);
    return true;
  }
  if (!active()) return false;
  const RequestId id = id_;
  finish(how);
  if (ended_) ended_(id, how);
  return true;
}

bool PendingRequest::end(RequestId id, WaitEnd how) {
  if (id == 0 || (id != id_ && id != follow_id_)) return false;
  return end(how);
}

void PendingRequest::finish(WaitEnd how) {
  cancel_timer();
  id_ = 0;
  last_end_ = how;
}

void PendingRequest::cancel_timer() {
  if (timer_ && clock_) clock_->cancel(*timer_);
  timer_.reset();
}

}  // namespace app::state
