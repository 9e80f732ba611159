#pragma once
// The process's peak resident memory, for checks that a hostile peer cannot
// make the process hold more than a bound.

#include <cstddef>
#include <optional>

namespace brevisto_testing {

// Starts a new peak from the current resident memory; false where the kernel
// does not allow it (the peak then is that of the whole run).
bool reset_peak_rss();
// The peak since the last reset (VmHWM), in bytes; nullopt when unknown.
std::optional<std::size_t> peak_rss();
// The current resident memory (VmRSS), in bytes; nullopt when unknown.
std::optional<std::size_t> current_rss();

}  // namespace brevisto_testing
