#pragma once
// The Asio event loop behind a Runtime, for the few units that run tasks on it.

#include <boost/asio/io_context.hpp>

#include "brevisto_common/ws/runtime.h"

namespace brevisto_common::ws {

boost::asio::io_context& io_context(Runtime& runtime);

}  // namespace brevisto_common::ws
