#pragma once
// Registering the wallet's addresses with the trading server, in batches of
// at most 100 per family and chain, up to 100 past the highest used index.
// The worker keeps the counters in its settings and one batch in flight:
//
//   auto batch = next_registration_batch(counters, used, amp_connected);
//   if (batch && *batch) {
//     auto texts = batch_addresses(**batch, keys);          // send RegisterAddresses
//     ... on success: apply_registered(counters, **batch);  // save, then look again
//   }

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/address.h"
#include "elements/bip32.h"

namespace brevisto_client::worker {

// Families in registration order.
enum class AddressFamily : std::uint8_t { Nested, Native, MultiSig };

// How many addresses (indexes 0 to n - 1) the server knows, per family and
// chain (external, internal); the AMP account has one chain.
struct RegisteredCounters {
  std::array<std::uint32_t, 2> single_sig{};         // nested
  std::array<std::uint32_t, 2> single_sig_native{};  // native
  std::uint32_t multi_sig = 0;
  friend bool operator==(const RegisteredCounters&, const RegisteredCounters&) = default;
};

// The wallet's highest used index per family and chain.
using UsedIndexes = RegisteredCounters;

struct RegistrationBatch {
  AddressFamily family = AddressFamily::Nested;
  bool is_internal = false;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;  // exclusive; the counter's value once registered
  friend bool operator==(const RegistrationBatch&, const RegistrationBatch&) = default;
};

enum class RegistrationError : std::uint8_t {
  IndexOutOfRange,  // a counter or index so high the batch end overflows, or a pointer >= 2^31
  Derivation,       // an address that cannot be derived
};
std::string_view text(RegistrationError e);

// The first non-empty batch: nested external, nested internal, native
// external, native internal, then multi-signature while the AMP account is
// connected. nullopt when nothing is left.
std::expected<std::optional<RegistrationBatch>, RegistrationError> next_registration_batch(
    const RegisteredCounters& counters, const UsedIndexes& used, bool amp_connected);

// Moves the family's counter to the batch's end.
void apply_registered(RegisteredCounters& counters, const RegistrationBatch& batch);

struct RegistrationKeys {
  const elements::ExtendedKey* nested_xpub = nullptr;
  const elements::ExtendedKey* native_xpub = nullptr;
  elements::AddressParams params = elements::kLiquidParams;
  // The AMP account's unconfidential address at a pointer (below 2^31).
  std::function<std::expected<std::string, std::string>(std::uint32_t pointer)> amp_address{};
};

// The unconfidential address texts of a batch, in index order.
std::expected<std::vector<std::string>, RegistrationError> batch_addresses(
    const RegistrationBatch& batch, const RegistrationKeys& keys);

// "register nested addresses, is_internal: false, first: A, last: B, count: 100..."
std::string registration_log_text(const RegistrationBatch& batch,
                                  const std::vector<std::string>& addresses);

// ---- the worker's registration ------------------------------------------------

struct WorkerData;

// Sends the next batch as RegisterAddresses under the device key, when a
// wallet is loaded, the worker is connected, a device key is stored and no
// batch is on its way. Each accepted batch moves its counter in the
// settings (saved) and sends the next one; a refused one stops the chain
// until the next trigger (login, sync, AMP connection) retries it.
void register_addresses(WorkerData& data);

}  // namespace brevisto_client::worker
