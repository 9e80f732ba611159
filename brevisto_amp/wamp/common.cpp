/*
 * Ids come from one atomic counter; fetch_add returns the old value, so adding 1 makes the first
 * id 1.
 */
#include "brevisto_amp/wamp/common.h"

#include <atomic>
#include <limits>

#include "base/panic.h"

namespace brevisto_amp::wamp {

WampId next_request_id() {
  static std::atomic<WampId> counter{0};
  const WampId id = counter.fetch_add(1) + 1;
  if (id == std::numeric_limits<WampId>::max()) base::panic("request id counter exhausted");
  return id;
}

}  // namespace brevisto_amp::wamp
