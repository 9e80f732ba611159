// The end of a runtime from inside one of its own handlers.
#include "brevisto_common/ws/runtime.h"

#include <chrono>
#include <future>
#include <memory>

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include "brevisto_common/ws/runtime_asio.h"

namespace brevisto_common::ws {
namespace {

using namespace std::chrono_literals;

// The owner's last reference goes inside a handler of the runtime (a session
// dropped by its own callback): the handler returns into a loop that is
// still there, and the loop is stopped and freed afterwards.
TEST(Runtime, EndedByItsOwnHandlerOutlivesThatHandler) {
  auto owner = std::make_shared<std::unique_ptr<Runtime>>(std::make_unique<Runtime>(1));
  std::promise<void> ended;
  auto& io = io_context(**owner);
  boost::asio::post(io, [owner, &ended] {
    owner->reset();
    ended.set_value();
  });
  owner.reset();
  ASSERT_EQ(ended.get_future().wait_for(30s), std::future_status::ready);
}

}  // namespace
}  // namespace brevisto_common::ws
