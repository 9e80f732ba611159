/*
 * Small helpers over the worker's state: names for logs, the timer queue, saving settings, and
 * finding or recognising the loaded wallet. Work started for a wallet takes a binding from
 * current_wallet, and is_current_wallet later tells whether that wallet is still the loaded one.
 * Timers are given in seconds from the worker's clock and kept in the queue sorted by deadline.
 */
#include "brevisto_client/worker/state.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"

namespace brevisto_client::worker {

namespace log = base::log;

std::string_view timer_kind_name(TimerKind kind) {
  switch (kind) {
    case TimerKind::SyncUtxos: return "SyncUtxos";
    case TimerKind::SendAck: return "SendAck";
    case TimerKind::CleanQuotes: return "CleanQuotes";
    case TimerKind::RetryStartQuote: return "RetryStartQuote";
    case TimerKind::RestartWalletSession: return "RestartWalletSession";
    case TimerKind::ReconnectServer: return "ReconnectServer";
    case TimerKind::FirstScanLate: return "FirstScanLate";
    case TimerKind::ReplyDeadline: return "ReplyDeadline";
  }
  return "Unknown";
}

std::string network_choice_debug(const NetworkChoice& choice) {
  switch (choice.kind) {
    case NetworkChoice::Kind::Brevisto: return "Brevisto";
    case NetworkChoice::Kind::BrevistoCn: return "BrevistoCn";
    case NetworkChoice::Kind::Blockstream: return "Blockstream";
    case NetworkChoice::Kind::Custom: break;
  }
  std::string host;
  for (const char c : choice.host) {
    if (c == '"' || c == '\\') host += fmt::format("\\{}", c);
    else if (static_cast<unsigned char>(c) < 0x20) host += fmt::format("\\u{{{:x}}}", static_cast<unsigned char>(c));
    else host.push_back(c);
  }
  return fmt::format("Custom {{ use_tls: {}, host: \"{}\", port: {} }}", choice.use_tls, host, choice.port);
}

// Removes entries of this kind whatever their deadline. The set is sorted by deadline first, so
// the whole of it is searched.
void TimerQueue::cancel(TimerKind kind) {
  std::erase_if(entries_, [kind](const auto& entry) { return entry.second == kind; });
}

std::pair<TimerQueue::Instant, TimerKind> TimerQueue::first() const {
  if (entries_.empty()) base::panic("must exist");
  return *entries_.begin();
}

// first() copies the entry before it is erased, and stops the process on an empty queue.
std::pair<TimerQueue::Instant, TimerKind> TimerQueue::pop_first() {
  auto entry = first();
  entries_.erase(entries_.begin());
  return entry;
}

std::size_t TimerQueue::count(TimerKind kind) const {
  std::size_t n = 0;
  for (const auto& entry : entries_) n += entry.second == kind;
  return n;
}

// Without a store nothing is written, and a failed save leaves `data.settings` as it is.
void save_settings(WorkerData& data) {
  if (!data.settings_store) return;
  if (auto saved = data.settings_store->save(data.settings); !saved) {
    log::error("brevisto_client::worker", "saving settings failed: {}", saved.error());
  }
}

std::expected<std::shared_ptr<WalletSession>, std::string> get_session(WorkerData& data, Account account) {
  if (!data.wallet_data) return std::unexpected(std::string("wallet not found"));
  auto session = account == brevisto::proto::REG ? data.wallet_data->reg_session : data.wallet_data->amp_session;
  if (!session) return std::unexpected(std::string("wallet not found"));
  return session;
}

// A weak pointer, so a waiting job does not keep a logged-out wallet's state alive.
WalletBinding current_wallet(const WorkerData& data) {
  if (!data.wallet_data || !data.wallet_data->state) return std::nullopt;
  return std::weak_ptr<WalletState>(data.wallet_data->state);
}

bool is_current_wallet(const WorkerData& data, const WalletBinding& wallet) {
  // Unbound work matches even when no wallet is loaded.
  if (!wallet) return true;
  // An expired binding never matches, even a new state at the same address.
  const auto bound = wallet->lock();
  // `bound` is tested by itself because an expired binding locks to null, which would equal an
  // unset state.
  return data.wallet_data && bound && bound == data.wallet_data->state;
}

void schedule_timer(WorkerData& data, std::uint64_t seconds, TimerKind kind) {
  data.timers.schedule(data.clock->now() + std::chrono::seconds(seconds), kind);
}

void cancel_timers(WorkerData& data, TimerKind kind) { data.timers.cancel(kind); }

// Cancelling first leaves one entry of the kind; scheduling alone would add a second at another
// deadline.
void reschedule_timer(WorkerData& data, std::uint64_t seconds, TimerKind kind) {
  cancel_timers(data, kind);
  schedule_timer(data, seconds, kind);
}

}  // namespace brevisto_client::worker
