#pragma once
// Background refreshes of the registry, one at a time. Each refresh uses two
// threads (assets and icons) and waits on the store's document locks, so
// refreshes started side by side only queue on those locks: a burst of
// requests would leave a pair of threads per request. The queue runs one
// refresh on a thread of its own and keeps at most one request waiting
// behind it; a newer request replaces the waiting one, so the newest
// parameters are the ones refreshed last.
//
//   RefreshQueue queue;                          // runs registry_refresh_assets
//   queue.submit(params, [](auto result) { ... });  // on the refresh thread

#include <expected>
#include <functional>
#include <memory>

#include "kivro_registry/error.h"
#include "kivro_registry/registry.h"

namespace kivro_registry {

class RefreshQueue {
 public:
  using Result = std::expected<RegistrySource, RegistryError>;
  using Runner = std::function<Result(const RefreshAssetsParams&)>;
  // Called on the refresh thread with the outcome of the request's refresh.
  using Done = std::function<void(Result)>;

  enum class Submitted : std::uint8_t {
    Started,  // nothing was running: the refresh starts now
    Waiting,  // a refresh runs: this request runs after it
    Merged,   // a refresh runs: the request replaced the waiting one, or has
              // the running refresh's parameters and is covered by it
  };

  // `runner` does one refresh; the process's registry when empty.
  explicit RefreshQueue(Runner runner = {});

  // A request that is dropped or replaced never has its `done` called.
  // A thread that cannot be started is reported to `done` at once, as a
  // Generic error, and the queue stays idle.
  Submitted submit(RefreshAssetsParams params, Done done);

  // Whether a refresh runs or waits (tests).
  bool busy() const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the refresh thread
};

}  // namespace kivro_registry
