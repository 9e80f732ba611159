#pragma once

#include <cstdint>

namespace brevisto_testing {

// A port on 127.0.0.1 that nothing listens on (bound once, then released).
std::uint16_t closed_port();

}  // namespace brevisto_testing
