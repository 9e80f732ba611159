#pragma once
// The worker's handling of one app request: the suspend check, the request
// log line, then the case.

#include <optional>
#include <string>
#include <string_view>

#include "brevisto.pb.h"
#include "brevisto_client/worker/state.h"

namespace brevisto_client::worker {

void handle_ui_message(WorkerData& data, const brevisto::proto::To& msg);

// {"Mnemonic":{"mnemonic":"..."}} or {"Jade":{"jade_id":"..."}}, compact:
// the input of the login id.
std::string serialize_login_wallet(const LoginChoice& choice);
// 64 lower-case hex characters of the key derived from that text.
std::string login_id_of(const LoginChoice& choice);

// A txid as the app sends it: 64 hex digits, returned in lower case; any
// other text is none.
std::optional<std::string> txid_text(std::string_view text);

// The account of a request: REG or AMP_; any other number is a misuse of
// the protocol and stops the process ("must be valid").
Account checked_account(int value);

// Reads a push payload as JSON and drops it ("parsing FCM message failed: {}").
void process_push_message(std::string_view payload);

// Posts From.walletLoaded once per wallet; the wallet must be loaded.
void send_wallet_loaded(WorkerData& data);

// Queues a wallet event of a session on the worker channel.
void queue_wallet_notification(const WorkerSender& sender, Account account, WalletEvent event,
                               WalletBinding wallet = std::nullopt);
// Queues code to run on the worker thread for an account.
void queue_account_job(const WorkerSender& sender, Account account, WorkerJob job,
                       WalletBinding wallet = std::nullopt);

}  // namespace brevisto_client::worker
