#pragma once
// The trading-server link of a running client: the manual WebSocket
// connection task on the worker's own runtime (four threads).

#include "brevisto_client/worker/server_link.h"
#include "brevisto_common/ws/manual.h"

namespace brevisto_client::worker {

// Builds links over brevisto_common::ws::ws_manual_start with `options`
// (trusted extra roots, clock).
ServerLinkFactory ws_link_factory(brevisto_common::ws::WsManualOptions options = {});

}  // namespace brevisto_client::worker
