#pragma once
// The randomised, growing wait between reconnection attempts. One belongs to
// one reconnecting loop, which takes the next delay after each failure and
// makes a new one after a success. Not shared between threads.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace brevisto_types {

struct RetryDelay {
  // All in seconds.
  double initial = 1.0;
  double current = 1.0;
  double max = 15.0;
  double factor = 2.0;
  double jitter = 0.3;

  // d = (1 + r) × current with r uniform in [-jitter, +jitter] from a
  // per-thread random generator; current becomes min(max, factor × d).
  std::chrono::nanoseconds next_delay();
  // Starts over after a successful connection.
  void reset() { *this = RetryDelay{}; }

  // The same with the random numbers taken from `gen` (a uniform random bit generator).
  template <typename Gen>
  std::chrono::nanoseconds next_delay(Gen& gen) {
    std::uniform_real_distribution<double> dist(
        -jitter, std::nextafter(jitter, std::numeric_limits<double>::infinity()));
    return advance(std::clamp(dist(gen), -jitter, jitter));
  }

 private:
  std::chrono::nanoseconds advance(double r);
};

}  // namespace brevisto_types
