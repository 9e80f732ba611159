#include "kivro_registry/refresh_queue.h"

#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace kivro_registry {

struct RefreshQueue::State {
  struct Request {
    RefreshAssetsParams params;
    Done done;
  };

  Runner runner;
  mutable std::mutex mutex;
  // Guarded by `mutex`: the parameters of the refresh that runs, if one
  // does, and the one request waiting behind it.
  std::optional<RefreshAssetsParams> running;
  std::optional<Request> waiting;
};

RefreshQueue::RefreshQueue(Runner runner) : state_(std::make_shared<State>()) {
  state_->runner = runner ? std::move(runner) : Runner([](const RefreshAssetsParams& p) {
    return registry_refresh_assets(p);
  });
}

RefreshQueue::Submitted RefreshQueue::submit(RefreshAssetsParams params, Done done) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->running) {
      if (*state_->running == params) {
        // The newest request wants what is being refreshed: an older
        // waiting request has nothing left to do.
        state_->waiting.reset();
        return Submitted::Merged;
      }
      const bool replaced = state_->waiting.has_value();
      state_->waiting = State::Request{std::move(params), std::move(done)};
      return replaced ? Submitted::Merged : Submitted::Waiting;
    }
    state_->running = params;
  }
  // Runs the first request, then whatever waits, until nothing is left.
  auto drain = [](std::shared_ptr<State> state, State::Request first) {
    std::optional<State::Request> request = std::move(first);
    while (request) {
      auto result = state->runner(request->params);
      if (request->done) request->done(std::move(result));
      std::lock_guard lock(state->mutex);
      request = std::exchange(state->waiting, std::nullopt);
      if (request) {
        state->running = request->params;
      } else {
        state->running.reset();
      }
    }
  };
  try {
    std::thread(drain, state_, State::Request{std::move(params), done}).detach();
  } catch (const std::system_error& e) {
    {
      std::lock_guard lock(state_->mutex);
      state_->running.reset();
    }
    if (done) {
      done(std::unexpected(RegistryError::with_text(RegistryError::Kind::Generic,
                                                    fmt::format("cannot start the refresh: {}", e.what()))));
    }
  }
  return Submitted::Started;
}

bool RefreshQueue::busy() const {
  std::lock_guard lock(state_->mutex);
  return state_->running.has_value();
}

}  // namespace kivro_registry
