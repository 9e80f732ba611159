#pragma once
// The worker thread: it owns all client state (WorkerData) and serves one
// channel of WorkerMessage values, interleaved with its timers, until Quit,
// a refused post to the app, or the last sender going away.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "brevisto.pb.h"
#include "brevisto_client/worker/clock.h"
#include "brevisto_client/worker/server_link.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_client/worker/worker_settings.h"
#include "brevisto_types/env.h"

namespace brevisto_client::worker {

// The app's native port, shared by everything that posts to the app.
using SharedPort = std::shared_ptr<const std::int64_t>;

// What the client start moves into the new worker thread. The fields after
// `env` have working defaults; tests replace them.
struct WorkerStart {
  WorkerSender sender;  // the worker's own copy, to queue messages to itself
  WorkerReceiver receiver;
  std::string work_dir;
  std::string version;
  SharedPort port;
  brevisto_types::Env env = brevisto_types::Env::Prod;

  std::shared_ptr<Clock> clock;              // the system clock when empty
  std::shared_ptr<brevisto_common::ws::Clock> amp_clock;  // the AMP connections' timers; the machine's when empty
  ServerLinkFactory link_factory;            // the trading-server connection when empty
  std::shared_ptr<SettingsStore> settings;   // settings.json in the data directory when empty
  PostFunction post;                         // posts to `port` when empty
  WorkerHooks hooks;                         // the subsystems' hooks when empty
  std::optional<std::string> registry_url;   // the environment's registry when empty
  std::optional<std::string> relay_url;      // the environment's connect relay when empty
  std::optional<brevisto_common::PinServerSettings> pin_server{};  // the built-in PIN server when empty
  // How long a request with a reply handler waits for the server; zero: no bound.
  std::chrono::nanoseconds reply_timeout = std::chrono::seconds(40);
};

// The worker's poster for a native port: writes "to ui: {}" (except for the
// two order-book events) and posts the message; a refused post is a warning.
void send_to_app(const SharedPort& port, brevisto::proto::From& msg);

// The body of the worker thread. Returns when the loop ends, with the
// receiving end dropped so that later sends on the channel fail.
void run_worker(WorkerStart start);

}  // namespace brevisto_client::worker
