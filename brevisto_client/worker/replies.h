#pragma once
// Replies to the app: every From leaves the worker through send_to_app.

#include <string>
#include <string_view>

#include "brevisto.pb.h"
#include "brevisto_client/worker/state.h"

namespace brevisto_client::worker {

// "<N bytes>": what the debug line shows in place of a bulky or secret field.
std::string mask_bytes_for_log(std::string_view value);

// The "to ui: " line of a message: the two order-book events are never
// written; the icon of newAsset, the descriptors of a login, the encrypted
// data of encryptPin and the phrase of decryptPin are shown by their length.
// Empty when the line is not written at the current level.
std::string reply_debug_line(const brevisto::proto::From& msg);

// Writes the debug line and posts the message (never changed by the log).
// A refused post is a warning; the worker goes on with the next message.
void send_to_app(const AppSender& sender, brevisto::proto::From msg);

// Logs "show message: {}" and posts From.showMessage.
void show_message(WorkerData& data, std::string_view text);

// The app poster of the native port `port`.
AppSender app_sender_for_port(std::int64_t port);

}  // namespace brevisto_client::worker
