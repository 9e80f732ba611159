#pragma once
// What the WebSocket connections trust and how long they wait, shared by the
// manual server connection and the self-reconnecting client.

#include <memory>
#include <string>

#include "brevisto_common/ws/clock.h"

namespace brevisto_common::ws {

struct ConnectionOptions {
  // Timers run on this clock; the machine's clock when empty.
  std::shared_ptr<Clock> clock;
  // A PEM certificate (or several) trusted besides the system's roots, for
  // servers with a private CA. Empty: the system's roots only.
  std::string extra_ca_pem;
};

}  // namespace brevisto_common::ws
