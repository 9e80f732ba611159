#pragma once
// The app's peg requests (peg-in, peg-out amounts and start, fee bump) and
// its information requests (asset details, portfolio prices, conversion
// rates), with the peg status updates and the peg-edit reply.

#include <optional>

#include "brevisto.pb.h"
#include "brevisto_api/requests.h"
#include "brevisto_api/responses.h"
#include "brevisto_client/worker/state.h"

namespace brevisto_client::worker {

// Handles the requests above; false for any other request.
bool handle_peg_request(WorkerData& data, const brevisto::proto::To& msg);

// Posts From.pegEdit for the answer of a PegEdit request: success only for
// a PegEdit answer; the request's `request_id` is echoed when it had one.
void send_peg_edit_result(WorkerData& data, std::optional<std::uint64_t> request_id, const ServerResult& result);

// A peg status reply or notification: the pending peg-in's first
// transaction as swapSucceed, then From.updatedPegs.
void on_peg_status(WorkerData& data, const brevisto_api::PegStatus& status);

}  // namespace brevisto_client::worker
