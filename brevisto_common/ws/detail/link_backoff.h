#pragma once
// The back-off of a link that connects again by itself. Failed attempts wait
// the growing delay of a RetryDelay. A link that comes up does not start the
// series over by itself: only one that stayed up longer than `stable_after`
// does, and after a shorter one the next attempt waits the next delay. So a
// peer that accepts the handshake and closes at once is retried at the
// back-off's pace instead of in a tight loop.

#include <chrono>

#include "brevisto_common/ws/clock.h"
#include "brevisto_types/retry_delay.h"

namespace brevisto_common::ws::detail {

class LinkBackoff {
 public:
  explicit LinkBackoff(Duration stable_after) : stable_after_(stable_after) {}

  // The wait after a failed connect attempt.
  Duration next_delay() { return std::chrono::duration_cast<Duration>(retry_.next_delay()); }

  // Starts the series over (a new target, a reconnect hint).
  void reset() { retry_.reset(); }

  void link_up(Instant now) { up_since_ = now; }

  // The link that came up at the last link_up() ended at `now`: the wait
  // before the next attempt. Zero after a link that stayed up, which also
  // starts the series over.
  Duration link_down(Instant now) {
    if (now - up_since_ > stable_after_) {
      retry_.reset();
      return Duration::zero();
    }
    return next_delay();
  }

 private:
  Duration stable_after_;
  brevisto_types::RetryDelay retry_;
  Instant up_since_{};
};

}  // namespace brevisto_common::ws::detail
