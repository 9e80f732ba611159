#include "brevisto_common/coin_select.h"

#include <algorithm>
#include <functional>

namespace brevisto_common::coin_select {

std::optional<Values> coin_select_bnb(std::uint64_t target, std::uint64_t excess,
                                      std::size_t max_inputs, std::span<const std::uint64_t> values) {
  Values sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end(), std::greater<>());

  std::uint64_t upper = 0;
  if (__builtin_add_overflow(target, excess, &upper)) return std::nullopt;
  std::uint64_t total = 0;
  for (const auto v : sorted)
    if (__builtin_add_overflow(total, v, &total)) return std::nullopt;
  if (total < target) return std::nullopt;

  std::vector<std::size_t> stack;  // chosen positions, ascending
  std::size_t next = 0;            // position of the next value to decide
  std::uint64_t sum = 0;           // of the chosen values
  std::uint64_t rest = total;      // of the values at `next` and later
  std::optional<std::vector<std::size_t>> best;
  std::uint64_t best_excess = UINT64_MAX;

  // Returns false when the search is over.
  const auto backtrack = [&]() {
    if (stack.empty()) return false;
    const std::size_t last = stack.back();
    for (std::size_t j = last + 1; j < next; ++j) rest += sorted[j];
    stack.pop_back();
    sum -= sorted[last];
    next = last + 1;  // the branch without `last`; its value stays out of `rest`
    return true;
  };

  for (std::uint64_t step = 0; step < kBnbMaxSteps; ++step) {
    // sum <= total and rest <= total - sum, so sum + rest never overflows.
    if (sum > upper || sum + rest < target) {
      if (!backtrack()) break;
    } else if (sum >= target) {
      const std::uint64_t e = sum - target;
      if (e <= best_excess && (max_inputs == 0 || stack.size() == max_inputs)) {
        best = stack;
        best_excess = e;
      }
      if (!backtrack()) break;
    } else if (max_inputs != 0 && stack.size() == max_inputs) {
      if (!backtrack()) break;
    } else {
      // sum < target <= sum + rest: some value remains at `next` or later.
      stack.push_back(next);
      sum += sorted[next];
      rest -= sorted[next];
      ++next;
    }
  }

  if (!best) return std::nullopt;
  Values out;
  out.reserve(best->size());
  for (const auto i : *best) out.push_back(sorted[i]);
  return out;
}

std::optional<Values> bnb_exact(std::uint64_t target, std::span<const std::uint64_t> values) {
  return coin_select_bnb(target, 0, 0, values);
}

std::optional<Values> greedy_select(std::uint64_t target, std::span<const std::uint64_t> values) {
  Values out;
  std::uint64_t sum = 0;
  for (const auto v : values) {
    out.push_back(v);
    if (__builtin_add_overflow(sum, v, &sum)) return out;  // past any 64-bit target
    if (sum >= target) return out;
  }
  if (sum < target) return std::nullopt;
  return out;
}

std::optional<Values> coin_select_values(std::uint64_t target, std::span<const std::uint64_t> values) {
  if (auto exact = bnb_exact(target, values)) return exact;
  return greedy_select(target, values);
}

}  // namespace brevisto_common::coin_select
