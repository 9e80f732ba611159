#pragma once
// The worker thread: it owns all client state and serves one channel of
// WorkerMessage values until it receives Quit. This is the least worker: it
// announces the environment's assets, writes the log line of every app
// request, acknowledges background payloads and stops on Quit.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "brevisto.pb.h"
#include "brevisto_common/channel.h"
#include "brevisto_types/env.h"

namespace brevisto_client::worker {

// One decoded request of the app.
struct Ui {
  brevisto::proto::To msg;
};

// A push payload; the worker releases `done` (without a value) once it has
// finished with the payload, which is what the sender waits for.
struct Background {
  std::string payload;
  brevisto_common::OneshotSender<std::monostate> done;
};

struct Quit {};

using WorkerMessage = std::variant<Ui, Background, Quit>;
using WorkerSender = brevisto_common::Sender<WorkerMessage>;
using WorkerReceiver = brevisto_common::Receiver<WorkerMessage>;

// The app's native port, shared by everything that posts to the app.
using SharedPort = std::shared_ptr<const std::int64_t>;

// What the client start moves into the new worker thread.
struct WorkerStart {
  WorkerSender sender;  // the worker's own copy, to queue messages to itself
  WorkerReceiver receiver;
  std::string work_dir;
  std::string version;
  SharedPort port;
  brevisto_types::Env env = brevisto_types::Env::Prod;
};

// The worker's poster: writes "to ui: {}" (except for the two order-book
// events) and posts the message; a refused post is a warning.
void send_to_app(const SharedPort& port, brevisto::proto::From& msg);

// The body of the worker thread. Returns after Quit, with the receiving end
// dropped so that later sends on the channel fail.
void run_worker(WorkerStart start);

}  // namespace brevisto_client::worker
