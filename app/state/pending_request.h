#pragma once
// Everything the app waits for (a reply of the library, the user's choice in
// a system dialog) is one PendingRequest: a wait with an id. It ends exactly
// once, on the first of its reply, its error, the loss of the connection it
// needs, a client restart, the view that asked for it going away, or its
// deadline on the injected clock. A reply is matched by the id it carries:
// once the wait has ended, or when another wait has begun, that id answers
// nothing. Nothing is matched by order.
//
// A reply may name a transaction that completes its request (a swap the
// server took): the wait then ends and a follow-up of that txid begins. The
// follow-up waits on the wallet, not on a peer: the loss of the connection
// and a restart leave it (the wallet still gets the transaction), and it
// ends when the transaction arrives, or as a wait would otherwise end (the
// view gone, a newer wait).
//
// Runs on the UI thread; a deadline fires on the clock's thread and is
// brought to the UI loop before it ends anything.
#include "brevisto_common/ws/clock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace app::state {

enum class WaitEnd {
  reply,            // its answer came
  error,            // an error answer, or the error the library sent instead
  connection_lost,  // the connection it needs went away
  restart,          // the client started afresh
  view_gone,        // the view that asked for it is gone
  deadline,         // it waited as long as it may
  replaced,         // a newer wait of the same kind took its place
};
std::string_view wait_end_name(WaitEnd end);

using RequestId = std::uint64_t;
// A new id: never 0, never handed out before in this process, so the ids of
// different kinds of waits never meet either.
RequestId next_request_id();

class PendingRequest {
 public:
  // Told how a wait ended that did not end by `answer`.
  using Ended = std::function<void(RequestId, WaitEnd)>;

  explicit PendingRequest(std::shared_ptr<brevisto_common::ws::Clock> clock = nullptr, Ended ended = {});
  ~PendingRequest();
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;

  void set_ended(Ended ended) { ended_ = std::move(ended); }

  // Starts a wait and answers its id; a wait still running ends first as
  // `replaced`. With `deadline`, it ends by itself that long after now on
  // the clock (a PendingRequest without a clock has no deadlines).
  RequestId begin(std::optional<brevisto_common::ws::Duration> deadline = std::nullopt);
  // A wait for a reply runs.
  bool active() const { return id_ != 0; }
  // The running wait's id, 0 when idle.
  RequestId id() const { return id_; }
  // The txid a follow-up waits for; none without one.
  const std::optional<std::string>& following() const { return follow_txid_; }
  // How the last wait ended; none while one runs or before the first.
  std::optional<WaitEnd> last_end() const { return last_end_; }

  // A reply (or error reply) carrying `id`: true when it answers the running
  // wait, which then ends; false for any other id (that reply is dropped).
  bool answer(RequestId id, WaitEnd how = WaitEnd::reply);
  // A reply carrying `id` that names `txid` as what completes its request:
  // the wait ends as `reply` and the follow-up of `txid` begins under the
  // same id. False (and nothing changes) for any other id.
  bool answer_and_follow(RequestId id, std::string txid);
  // A transaction reached the wallet: true when it is the one followed, and
  // the follow-up ends as `reply` (like `answer`, without telling `ended`).
  bool arrived(std::string_view txid);
  // Ends the running wait (or follow-up) without its answer and tells
  // `ended`; false when nothing was waiting. A follow-up does not end on
  // `connection_lost` or `restart`.
  bool end(WaitEnd how);
  // The same for the wait `id` only: a later wait is left alone.
  bool end(RequestId id, WaitEnd how);

 private:
  void finish(WaitEnd how);
  void cancel_timer();

  std::shared_ptr<brevisto_common::ws::Clock> clock_;
  Ended ended_;
  RequestId id_ = 0;
  // The follow-up: its request's id and the txid it waits for.
  RequestId follow_id_ = 0;
  std::optional<std::string> follow_txid_;
  std::optional<WaitEnd> last_end_;
  std::optional<std::uint64_t> timer_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::state
