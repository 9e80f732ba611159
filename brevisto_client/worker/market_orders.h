#pragma once
// Orders on the market's book: placing them online (signed onto the
// event-proof chain) or in two steps (a pre-signed half transaction), and
// editing and cancelling them.

#include "brevisto.pb.h"
#include "brevisto_client/worker/state.h"

namespace brevisto_client::worker {

void market_order_submit(WorkerData& data, const brevisto::proto::To::OrderSubmit& request);
void market_order_edit(WorkerData& data, const brevisto::proto::To::OrderEdit& request);
void market_order_cancel(WorkerData& data, const brevisto::proto::To::OrderCancel& request);

}  // namespace brevisto_client::worker
