#pragma once
// The asynchronous runtime the network tasks run on: one event loop served by
// a small pool of threads. Kept free of Asio; code that needs the loop itself
// includes brevisto_common/ws/runtime_asio.h.

#include <cstddef>
#include <memory>

namespace brevisto_common::ws {

class Runtime {
 public:
  explicit Runtime(std::size_t threads = 4);
  // Stops the loop and joins its threads. Tasks still running on it end
  // without further events to their owners.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace brevisto_common::ws
