#include "brevisto_types/retry_delay.h"

namespace brevisto_types {

std::chrono::nanoseconds RetryDelay::next_delay() {
  thread_local std::mt19937_64 gen = [] {
    std::random_device rd;
    std::seed_seq seed{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
    return std::mt19937_64(seed);
  }();
  return next_delay(gen);
}

std::chrono::nanoseconds RetryDelay::advance(double r) {
  const double d = (1.0 + r) * current;
  current = std::min(max, factor * d);
  return std::chrono::nanoseconds(static_cast<std::chrono::nanoseconds::rep>(std::llround(d * 1e9)));
}

}  // namespace brevisto_types
