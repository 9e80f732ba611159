#pragma once
// Polling for conditions that other threads make true.

#include <chrono>
#include <thread>

namespace brevisto_client::testing {

// Polls `pred` until it holds or `limit` of wall time has passed (a bound for
// a broken build, not a speed check); the last answer is the result.
template <typename Pred>
bool eventually(Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(120)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return pred();
}

}  // namespace brevisto_client::testing
