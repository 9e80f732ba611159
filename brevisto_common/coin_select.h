#pragma once
// Picking a subset of plain amounts that reaches a target. Nothing here knows
// of UTXOs, assets or fees: the UTXO selection feeds either UTXO values of one
// asset or L-BTC effective values in weight units (where the target already
// carries the fee).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brevisto_common::coin_select {

using Values = std::vector<std::uint64_t>;

// The most steps (one inclusion or one backtrack each) a branch-and-bound
// search takes, whatever the number of values.
inline constexpr std::uint64_t kBnbMaxSteps = 100'000;

// Depth-first branch and bound over the values sorted largest first, looking
// for a subset whose sum lies in [target, target + excess]. The subset with
// the smallest excess wins; a later one of equal excess replaces an earlier
// one. `max_inputs` 0 means no limit on the subset's size, otherwise only
// subsets of exactly that size count. Returns the chosen values largest
// first, or nullopt when none was found within the step bound (or the sums
// do not fit in 64 bits).
std::optional<Values> coin_select_bnb(std::uint64_t target, std::uint64_t excess,
                                      std::size_t max_inputs, std::span<const std::uint64_t> values);

// Branch and bound for a subset summing to exactly `target`.
std::optional<Values> bnb_exact(std::uint64_t target, std::span<const std::uint64_t> values);

// Values from the front, in the given order, until their sum reaches the
// target; nullopt when all of them stay below it.
std::optional<Values> greedy_select(std::uint64_t target, std::span<const std::uint64_t> values);

// bnb_exact when it finds a subset, else greedy_select.
std::optional<Values> coin_select_values(std::uint64_t target, std::span<const std::uint64_t> values);

}  // namespace brevisto_common::coin_select
