#include "brevisto_client/worker/address_registration.h"

#include <fmt/format.h>

#include <limits>

#include "brevisto_amp/keys.h"
#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "base/log.h"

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

// ---- the worker's registration ------------------------------------------------

namespace {

namespace log = base::log;
constexpr std::string_view kAddressRegistrationTarget = "brevisto_client::worker";

RegisteredCounters registered_counters(const Settings& settings) {
  RegisteredCounters c;
  c.single_sig = settings.single_sig_registered.value;
  c.single_sig_native = settings.single_sig_registered_native.value;
  c.multi_sig = settings.multi_sig_registered;
  return c;
}

void store_counters(Settings& settings, const RegisteredCounters& c) {
  settings.single_sig_registered.value = c.single_sig;
  settings.single_sig_registered_native.value = c.single_sig_native;
  settings.multi_sig_registered = c.multi_sig;
}

void on_register_addresses_response(WorkerData& data, const std::weak_ptr<WalletState>& sent_for,
                                    const RegistrationBatch& batch, ServerResult result) {
  // A reply for a wallet that was logged out (or replaced) meanwhile is dropped.
  WalletState* state = loaded_wallet_state(data);
  if (!state || sent_for.lock().get() != state) return;
  state->registration_in_progress = false;
  if (const auto* error = std::get_if<brevisto_api::Error>(&result)) {
    log::error(kAddressRegistrationTarget, "addresses registration failed: {}", error_record_text(*error));
    return;
  }
  log::debug(kAddressRegistrationTarget, "address registration succeed");
  RegisteredCounters counters = registered_counters(data.settings);
  apply_registered(counters, batch);
  store_counters(data.settings, counters);
  save_settings(data);
  register_addresses(data);
}

}  // namespace

void register_addresses(WorkerData& data) {
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->kit || state->registration_in_progress || !data.connected || !data.settings.device_key) {
    return;
  }
  RegistrationKeys keys;
  for (std::size_t i = 0; i < state->kit->account_count(); ++i) {
    if (state->kit->account_kind(i) == WalletScriptKind::P2shP2wpkh) keys.nested_xpub = &state->kit->account_xpub(i);
    if (state->kit->account_kind(i) == WalletScriptKind::P2wpkh) keys.native_xpub = &state->kit->account_xpub(i);
  }
  keys.params = brevisto_types::env_address_params(data.env);
  // The AMP account's addresses are derived from the keys of its current
  // connection; without one the multi-signature family waits.
  if (auto* amp = data.amp_connected ? dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get()) : nullptr) {
    if (auto account = amp->account_keys()) {
      keys.amp_address = [account = std::move(*account)](std::uint32_t pointer)
          -> std::expected<std::string, std::string> {
        auto address = brevisto_amp::derive_account_address(account, pointer);
        if (!address) return std::unexpected(address.error().text());
        return address->address.to_unconfidential().to_string();
      };
    } else {
      log::debug(kAddressRegistrationTarget, "AMP account keys are not known: {}", account.error());
    }
  }
  const bool amp = data.amp_connected && static_cast<bool>(keys.amp_address);
  // Counters come from settings.json: out-of-range values there are
  // reported, not trusted.
  auto batch = next_registration_batch(registered_counters(data.settings), state->used_indexes, amp);
  if (!batch) {
    log::error(kAddressRegistrationTarget, "addresses registration failed: {}", text(batch.error()));
    return;
  }
  if (!*batch) {
    log::debug(kAddressRegistrationTarget, "no need to register new addresses");
    return;
  }
  auto addresses = batch_addresses(**batch, keys);
  if (!addresses) {
    log::error(kAddressRegistrationTarget, "addresses registration failed: {}", text(addresses.error()));
    return;
  }
  log::debug(kAddressRegistrationTarget, "{}", registration_log_text(**batch, *addresses));
  state->registration_in_progress = true;
  std::weak_ptr<WalletState> sent_for = std::static_pointer_cast<WalletState>(data.wallet_data->state);
  brevisto_api::RegisterAddressesRequest request{*data.settings.device_key, std::move(*addresses)};
  send_request_with_reply(data, api::make_request<api::request_case("RegisterAddresses")>(std::move(request)),
                          [sent_for, batch = **batch](WorkerData& d, ServerResult result) {
                            on_register_addresses_response(d, sent_for, batch, std::move(result));
                          });
}

}  // namespace brevisto_client::worker
