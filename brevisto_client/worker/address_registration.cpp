#include "brevisto_client/worker/address_registration.h"

#include <fmt/format.h>

#include <limits>

#include "brevisto_client/worker/utils.h"

namespace brevisto_client::worker {

namespace {

constexpr std::uint32_t kBatch = 100;

// [c, min(u + 100, c + 100)); both sums checked.
std::expected<std::optional<RegistrationBatch>, RegistrationError> batch_of(AddressFamily family,
                                                                            bool internal,
                                                                            std::uint32_t counter,
                                                                            std::uint32_t used) {
  constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max() - kBatch;
  if (counter > kMax || used > kMax) return std::unexpected(RegistrationError::IndexOutOfRange);
  const std::uint32_t end = std::min(used + kBatch, counter + kBatch);
  if (end <= counter) return std::nullopt;
  return RegistrationBatch{family, internal, counter, end};
}

}  // namespace

std::string_view text(RegistrationError e) {
  switch (e) {
    case RegistrationError::IndexOutOfRange: return "address index out of range";
    case RegistrationError::Derivation: return "address derivation failed";
  }
  return "unknown error";
}

std::expected<std::optional<RegistrationBatch>, RegistrationError> next_registration_batch(
    const RegisteredCounters& counters, const UsedIndexes& used, bool amp_connected) {
  struct Step {
    AddressFamily family;
    bool internal;
    std::uint32_t counter, used;
  };
  const Step steps[] = {
      {AddressFamily::Nested, false, counters.single_sig[0], used.single_sig[0]},
      {AddressFamily::Nested, true, counters.single_sig[1], used.single_sig[1]},
      {AddressFamily::Native, false, counters.single_sig_native[0], used.single_sig_native[0]},
      {AddressFamily::Native, true, counters.single_sig_native[1], used.single_sig_native[1]},
  };
  for (const auto& s : steps) {
    auto batch = batch_of(s.family, s.internal, s.counter, s.used);
    if (!batch || *batch) return batch;
  }
  if (!amp_connected) return std::nullopt;
  return batch_of(AddressFamily::MultiSig, false, counters.multi_sig, used.multi_sig);
}

void apply_registered(RegisteredCounters& counters, const RegistrationBatch& batch) {
  const std::size_t chain = batch.is_internal ? 1 : 0;
  switch (batch.family) {
    case AddressFamily::Nested: counters.single_sig[chain] = batch.end; break;
    case AddressFamily::Native: counters.single_sig_native[chain] = batch.end; break;
    case AddressFamily::MultiSig: counters.multi_sig = batch.end; break;
  }
}

std::expected<std::vector<std::string>, RegistrationError> batch_addresses(
    const RegistrationBatch& batch, const RegistrationKeys& keys) {
  if (batch.end <= batch.begin) return std::vector<std::string>{};
  if (batch.end - 1 >= elements::kHardened) return std::unexpected(RegistrationError::IndexOutOfRange);
  if (batch.family == AddressFamily::MultiSig) {
    if (!keys.amp_address) return std::unexpected(RegistrationError::Derivation);
    std::vector<std::string> out;
    for (std::uint32_t pointer = batch.begin; pointer < batch.end; ++pointer) {
      auto address = keys.amp_address(pointer);
      if (!address) return std::unexpected(RegistrationError::Derivation);
      out.push_back(std::move(*address));
    }
    return out;
  }
  const bool nested = batch.family == AddressFamily::Nested;
  const auto* xpub = nested ? keys.nested_xpub : keys.native_xpub;
  if (!xpub) return std::unexpected(RegistrationError::Derivation);
  auto out = registration_addresses(*xpub, nested ? WalletScriptKind::P2shP2wpkh : WalletScriptKind::P2wpkh,
                                    batch.is_internal ? 1 : 0, batch.begin, batch.end, keys.params);
  if (!out) {
    return std::unexpected(out.error() == UtilsError::InvalidIndex ? RegistrationError::IndexOutOfRange
                                                                   : RegistrationError::Derivation);
  }
  return std::move(*out);
}

std::string registration_log_text(const RegistrationBatch& batch,
                                  const std::vector<std::string>& addresses) {
  const std::string first = addresses.empty() ? std::string() : addresses.front();
  const std::string last = addresses.empty() ? std::string() : addresses.back();
  if (batch.family == AddressFamily::MultiSig) {
    return fmt::format("register multi-sig addresses, first: {}, last: {}, count: {}...", first, last,
                       addresses.size());
  }
  return fmt::format("register {} addresses, is_internal: {}, first: {}, last: {}, count: {}...",
                     batch.family == AddressFamily::Nested ? "nested" : "native", batch.is_internal, first,
                     last, addresses.size());
}

}  // namespace brevisto_client::worker
