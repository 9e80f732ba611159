/*
 * Carries out the app's requests on the worker thread. handle_ui_message is the entry: it looks
 * for a long gap since the last message, logs the request, and switches on its case to a handler
 * here, a function of another module, or a hook in data.hooks. Handlers return nothing; results
 * and errors leave as From messages through data.app_sender. They share WorkerData, above all
 * settings and wallet_data, which login fills and logout clears. PIN exchanges alone run on a
 * helper thread, and their replies come back through the worker channel as a job. The login id
 * ties the saved settings to one wallet.
 */
#include "brevisto_client/worker/app_requests.h"

#include <array>
#include <optional>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "brevisto_api/json_writer.h"
#include "brevisto_api/push.h"
#include "brevisto_client/log_text.h"
#include "brevisto_client/worker/peg_requests.h"
#include "brevisto_client/worker/jade_glue.h"
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "brevisto_client/worker/login.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/wallet_connect.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/cipher.h"
#include "brevisto_common/pin.h"
#include "elements/bip39.h"
#include "elements/encoding.h"
#include "proto/codec.h"

namespace brevisto_client::worker {

namespace log = base::log;
using brevisto::proto::From;
using brevisto::proto::To;

namespace {

constexpr std::string_view kAppRequestsTarget = "brevisto_client::worker";

// Infers a suspend from the time between two app messages, so a user who was merely idle for that
// long triggers the same checks. That costs only a connection check.
void suspend_check(WorkerData& data) {
  const auto now = data.clock->wall_now();
  // Wall time can be set back between two messages; the gap then counts as zero instead of
  // negative.
  const auto elapsed = now > data.last_ui_msg ? now - data.last_ui_msg : Clock::WallTime::duration::zero();
  data.last_ui_msg = now;
  // The limit is exclusive: a gap of exactly 60 s does nothing, while 61.5 s passes and is logged
  // as 61s, because duration_cast truncates.
  if (elapsed > std::chrono::seconds(60)) {
    log::debug(kAppRequestsTarget, "system suspend detected: {}s",
               std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    check_ws_connection(data);
    // The AMP connection may have died during the suspend too.
    if (auto* amp = data.wallet_data ? dynamic_cast<AmpSession*>(data.wallet_data->amp_session.get()) : nullptr) {
      amp->check_connection();
    }
  }
}

// The failure half of the login reply. The success half is built at the end of login in the same
// message case, so one login request is answered with one or the other.
void reply_login_error(WorkerData& data, std::string text) {
  From msg;
  msg.mutable_login()->set_error_msg(std::move(text));
  send_to_app(data.app_sender, std::move(msg));
}

void reset_settings(WorkerData& data) { data.settings = Settings{}; }

// Checks the credentials, opens the sessions, settles whose settings are in use, installs the
// wallet, and only then starts the work that needs it. Each refusal returns before settings or
// wallet_data are assigned here, so a failed attempt leaves both in place.
void login(WorkerData& data, const To::Login& request) {
  log::debug(kAppRequestsTarget, "process login request...");
  const std::string cache_dir = (std::filesystem::path(data.data_dir) / "cache").string();

  LoginChoice choice;
  switch (request.wallet_case()) {
    case To::Login::kMnemonic: {
      // The entropy is wanted only as proof that the phrase decodes. It is as secret as the
      // phrase, so the success branch wipes it at once, and the phrase itself is what goes on to
      // the session opener.
      if (auto entropy = elements::bip39::mnemonic_to_entropy(request.mnemonic()); !entropy) {
        reply_login_error(data, std::string(elements::bip39::error_text(entropy.error())));
        return;
      } else {
        brevisto_common::cipher::wipe(*entropy);
      }
      choice.value = LoginChoice::Mnemonic{request.mnemonic()};
      break;
    }
    case To::Login::kJadeId:
      choice.value = LoginChoice::Jade{request.jade_id()};
      break;
    // Reached when the app set neither a mnemonic nor a Jade id.
    default:
      reply_login_error(data, "empty login request");
      return;
  }

  // Derived from the credentials alone, so the same phrase or the same Jade id gives the same id
  // at every login and can be compared with the stored one.
  const std::string login_id = login_id_of(choice);
  if (!data.hooks.open_wallet) {
    reply_login_error(data, "wallet sessions are not available");
    return;
  }
  // The sessions open before the settings change: a login that fails keeps
  // the previous wallet's settings as they were.
  auto opened = data.hooks.open_wallet(data, choice, cache_dir);
  // On failure the text of the opener goes to the app unchanged.
  if (!opened) {
    reply_login_error(data, opened.error());
    return;
  }

  // Three outcomes: no stored id means the present settings are adopted by this wallet; a
  // different id means they belong to another wallet and are dropped; an equal id keeps them
  // untouched and writes nothing here.
  if (!data.settings.login_id) {
    log::debug(kAppRequestsTarget, "save new login_id: {}", login_id);
    data.settings.login_id = login_id;
    save_settings(data);
  } else if (*data.settings.login_id != login_id) {
    log::warn(kAppRequestsTarget, "new login_id: {}, old_login_id: {}, reset settings...", login_id, *data.settings.login_id);
    // The reset must come before the id is stored, since it replaces the whole Settings object and
    // would erase an id set earlier. The connection is restarted last, when the new settings are
    // in place.
    reset_settings(data);
    data.settings.login_id = login_id;
    save_settings(data);
    restart_ws_connection(data);
  }

  {
    From msg;
    // The mutable_ call alone selects the message case, so the app receives a session list with
    // nothing in it.
    msg.mutable_session_list();
    send_to_app(data.app_sender, std::move(msg));
  }
  // Tested after the possible reset above, so the id is looked up in the settings this login ends
  // up with.
  if (!data.settings.install_id) {
    data.settings.install_id = random_install_id();
    save_settings(data);
  }

  // Only the sessions and the state are moved out of opened; its two descriptors stay behind
  // because the success reply reads them at the end.
  WalletData wallet;
  wallet.reg_session = std::move(opened->reg_session);
  wallet.amp_session = std::move(opened->amp_session);
  wallet.state = std::move(opened->state);
  // Must precede the steps below: send_wallet_loaded panics without wallet_data, and the opened
  // and sync hooks are called for a wallet that is already installed.
  data.wallet_data = std::move(wallet);
  if (data.hooks.on_wallet_opened) data.hooks.on_wallet_opened(data);

  log::info(kAppRequestsTarget, "skip wallet sync delay");
  send_wallet_loaded(data);
  connect_server(data);
  if (data.hooks.sync_wallet) {
    data.hooks.sync_wallet(data, brevisto::proto::REG);
    data.hooks.sync_wallet(data, brevisto::proto::AMP_);
  }
  update_push_token(data);

  // Sent last, so the app hears of the loaded wallet before it gets the login success with the
  // descriptors.
  From msg;
  auto* info = msg.mutable_login()->mutable_success();
  info->set_native_segwit_descriptor(opened->native_segwit_descriptor);
  info->set_nested_segwit_descriptor(opened->nested_segwit_descriptor);
  send_to_app(data.app_sender, std::move(msg));
}

// Takes the wallet apart in a fixed order: files and registry cache first, then the sessions, then
// the settings. The reply is sent before the server connection is restarted.
void logout(WorkerData& data) {
  log::debug(kAppRequestsTarget, "process logout request...");
  // The app logs out to delete the wallet: nothing it made stays on disk.
  remove_wallet_files(data);
  // Needs settings.master_pub_key to find the cache, so it has to run before reset_settings. After
  // the reset it would see no key and return without removing anything.
  forget_registry_cache(data);
  // The sessions are gone before the hook runs, so on_logout finds no wallet in data.
  data.wallet_data.reset();
  if (data.hooks.on_logout) data.hooks.on_logout(data);
  reset_settings(data);
  // Saving the emptied settings is what makes the logout last: the next login finds them without
  // this wallet's id and data.
  save_settings(data);
  From msg;
  msg.mutable_logout();
  send_to_app(data.app_sender, std::move(msg));
  restart_ws_connection(data);
}

// Runs one PIN-server exchange on a helper thread: a server or proxy that
// does not answer would otherwise hold every other request for the whole
// connect and request time-outs. The reply comes back through the worker's
// channel and is posted from the worker thread.
template <typename Exchange>
void run_pin_exchange(WorkerData& data, Exchange exchange) {
  // std::thread throws std::system_error when no thread can be started, and the process then stops
  // instead of leaving the app waiting for a reply.
  try {
    // The thread is detached and may outlast the request, so the closure owns the sender and the
    // exchange and holds no reference to WorkerData. Code inside exchange must not touch worker
    // state either; only the job queued below does that.
    std::thread([sender = data.worker_sender, exchange = std::move(exchange)]() mutable {
      From reply = exchange();
      const bool queued = sender
                              .send(HelperJob{[reply = std::move(reply)](WorkerData& d) mutable {
                                send_to_app(d.app_sender, std::move(reply));
                              }})
                              .has_value();
      // A closed channel means no worker is left to post the reply, so it is dropped with a log
      // line.
      if (!queued) log::debug(kAppRequestsTarget, "sending pin reply failed: channel is closed");
    }).detach();
  } catch (const std::system_error&) {
    base::panic("failed to spawn thread");
  }
}

// Clears a copied secret when the exchange is done with it.
struct WipedText {
  std::string text;
  explicit WipedText(std::string value) : text(std::move(value)) {}
  // Moving is what lets a secret travel into the closure and on to the helper thread. The source
  // is cleared because a moved-from string has an unspecified value.
  WipedText(WipedText&& other) noexcept : text(std::move(other.text)) { other.text.clear(); }
  // With copying deleted, a closure that captures a WipedText is move-only as well. std::function
  // could not hold it, which is why run_pin_exchange is a template that takes the exchange by
  // value and moves it.
  WipedText(const WipedText&) = delete;
  WipedText& operator=(const WipedText&) = delete;
  WipedText& operator=(WipedText&&) = delete;
  ~WipedText() { brevisto_common::cipher::wipe(text); }
};

// Copies everything the exchange needs out of the request and data before the helper thread
// starts. The outcome, good or bad, arrives later as an encrypt_pin reply, not from this call.
void encrypt_pin(WorkerData& data, const To::EncryptPin& request) {
  std::optional<std::uint64_t> request_id;
  // The id is optional and is echoed only when the app sent one, so a request without an id is
  // answered without one.
  if (request.has_request_id()) request_id = request.request_id();
  run_pin_exchange(data, [mnemonic = WipedText(request.mnemonic()), pin = WipedText(request.pin()),
                          proxy = data.proxy, server = data.pin_server, request_id]() {
    From msg;
    auto* out = msg.mutable_encrypt_pin();
    if (request_id) out->set_request_id(*request_id);
    // Yields JSON text, which is parsed next so the app receives separate fields. A server failure
    // and an unreadable record therefore end in two different error texts.
    auto sealed = brevisto_common::pin_encrypt(mnemonic.text, pin.text, proxy, server);
    if (!sealed) {
      out->set_error(sealed.error().text());
    } else if (auto record = brevisto_common::pin_data_from_json(*sealed); !record) {
      out->set_error(fmt::format("Invalid data: {}", record.error()));
    } else {
      auto* pin_data = out->mutable_data();
      // The binary fields travel as hex. decrypt_pin decodes the same fields when the app hands
      // them back, so the two functions must keep the same encoding.
      pin_data->set_salt(elements::hex_encode(record->salt));
      pin_data->set_encrypted_data(elements::hex_encode(record->encrypted_data));
      pin_data->set_pin_identifier(elements::hex_encode(record->pin_identifier));
      // Left unset when the record has no hmac. decrypt_pin accepts a missing hmac, but would
      // treat a present one as text to decode.
      if (record->hmac) pin_data->set_hmac(elements::hex_encode(*record->hmac));
    }
    return msg;
  });
}

// Builds the failure reply for both places that need it: the hex check before the exchange and the
// failed exchange on the helper thread. It only returns the message; sending is up to the caller.
From decrypt_pin_error(std::string text, From::DecryptPin::ErrorCode code, std::optional<std::uint64_t> request_id) {
  From msg;
  if (request_id) msg.mutable_decrypt_pin()->set_request_id(*request_id);
  msg.mutable_decrypt_pin()->mutable_error()->set_error_msg(std::move(text));
  msg.mutable_decrypt_pin()->mutable_error()->set_error_code(code);
  return msg;
}

// Decodes the stored PIN record on the worker thread first, so malformed input is answered at once
// and starts no thread or network traffic.
void decrypt_pin(WorkerData& data, const To::DecryptPin& request) {
  std::optional<std::uint64_t> request_id;
  if (request.has_request_id()) request_id = request.request_id();
  auto salt = elements::hex_decode(request.salt());
  auto encrypted = elements::hex_decode(request.encrypted_data());
  auto identifier = elements::hex_decode(request.pin_identifier());
  std::optional<elements::Bytes> hmac;
  if (request.has_hmac()) hmac = elements::hex_decode(request.hmac());
  // A missing hmac is allowed, but one that was sent and does not decode is refused; otherwise the
  // record would quietly lose it.
  if (!salt || !encrypted || !identifier || (request.has_hmac() && !hmac)) {
    send_to_app(data.app_sender, decrypt_pin_error("Invalid data: PIN data is not hex", From::DecryptPin::INVALID_DATA, request_id));
    return;
  }
  // The order here is encrypted data, identifier, salt, hmac, which differs from the order of
  // decoding above. The first three come from the same decoder, so a swap would still compile.
  const brevisto_common::PinData record(std::move(*encrypted), std::move(*identifier), std::move(*salt),
                                        std::move(hmac));
  // pin_decrypt takes the record as JSON text, the form pin_encrypt produces, so the decoded parts
  // are put back together before the thread starts.
  run_pin_exchange(data, [record = WipedText(brevisto_common::pin_data_to_json(record)), pin = WipedText(request.pin()),
                          proxy = data.proxy, server = data.pin_server, request_id]() {
    auto phrase = brevisto_common::pin_decrypt(record.text, pin.text, proxy, server);
    if (!phrase) {
      using Kind = brevisto_common::PinError::Kind;
      // Only a wrong PIN and a network failure have codes of their own; every other kind is
      // reported as INVALID_DATA. The app can thus tell a retry with another PIN from a retry
      // later.
      const auto code = phrase.error().kind() == Kind::WrongPin       ? From::DecryptPin::WRONG_PIN
                        : phrase.error().kind() == Kind::NetworkError ? From::DecryptPin::NETWORK_ERROR
                                                                      : From::DecryptPin::INVALID_DATA;
      return decrypt_pin_error(phrase.error().text(), code, request_id);
    }
    From msg;
    if (request_id) msg.mutable_decrypt_pin()->set_request_id(*request_id);
    msg.mutable_decrypt_pin()->set_mnemonic(std::move(*phrase));
    return msg;
  });
}

}  // namespace

// Interrupts the unnamed namespace because the header declares it for other callers.
void process_push_message(std::string_view payload) {
  // A push message is read and then dropped: nothing acts on it yet.
  if (auto parsed = brevisto_api::read_fcm_message(payload); !parsed) {
    log::error(kAppRequestsTarget, "parsing FCM message failed: {}", parsed.error().text());
  }
}

namespace {

// The flag is stored in both directions, but only a return to the foreground checks the
// connection.
void app_state(WorkerData& data, bool active) {
  data.app_active = active;
  if (active) check_ws_connection(data);
}

// The first call runs while data.active_page still holds the old page and the second once it holds
// the new one. Assigning the page earlier would make both calls see the new page. Selecting the
// current page again does neither.
void active_page(WorkerData& data, brevisto::proto::ActivePage next) {
  if (next == data.active_page) return;
  update_value_subscriptions(data, false);
  data.active_page = next;
  update_value_subscriptions(data, true);
}

// "{value},{asset},{value blinder},{asset blinder}", the ids and blinders in
// their reversed hex form.
std::string secrets_text(std::uint64_t value, const std::array<std::uint8_t, 32>& asset,
                         const std::array<std::uint8_t, 32>& value_bf, const std::array<std::uint8_t, 32>& asset_bf) {
  auto hex = [](const std::array<std::uint8_t, 32>& bytes) {
    return elements::hex_encode_reversed(elements::ByteView(bytes.data(), bytes.size()));
  };
  // The value blinder comes before the asset blinder. A value of 1000 gives "1000," followed by
  // three groups of 64 hex digits with commas between them.
  return fmt::format("{},{},{},{}", value, hex(asset), hex(value_bf), hex(asset_bf));
}

// The unblinding data of one transaction: the own inputs and outputs the
// sessions know, then the secrets stored when this wallet sent it.
void blinded_values(WorkerData& data, const To::BlindedValues& request) {
  From reply;
  auto* out = reply.mutable_blinded_values();
  const auto txid = txid_text(request.txid());
  if (!txid) {
    // The text is echoed as it came, since there is no normalized form of an invalid txid; a valid
    // one is echoed in lower case.
    out->set_txid(request.txid());
    out->set_error_msg("invalid txid");
    send_to_app(data.app_sender, std::move(reply));
    return;
  }
  out->set_txid(*txid);
  // Dereferenced without a check because txid_text has already required 64 hex digits.
  const auto key = *brevisto_api::Txid::from_hex(*txid);
  elements::Hash256 internal{};
  std::copy(key.bytes.begin(), key.bytes.end(), internal.begin());

  // Each entry holds four comma-separated fields and the entries are joined with commas too, so
  // the result is read in groups of four: one input and two outputs make 12 fields.
  std::vector<std::string> texts;
  for (const Account account : {brevisto::proto::REG, brevisto::proto::AMP_}) {
    auto session = get_session(data, account);
    // An account without a session is skipped, so the stored secrets below are still returned when
    // no wallet is open.
    if (!session) continue;
    auto txs = (*session)->get_transactions(internal);
    if (!txs) continue;  // not a transaction of this account
    for (const auto& tx : *txs) {
      for (const auto* list : {&tx.inputs, &tx.outputs}) {
        for (const auto& s : *list) texts.push_back(secrets_text(s.value, s.asset, s.value_bf, s.asset_bf));
      }
    }
  }
  if (auto stored = data.settings.tx_secrets.find(key); stored != data.settings.tx_secrets.end()) {
    for (const auto& s : stored->second) {
      texts.push_back(secrets_text(s.value, s.asset.bytes, s.value_bf.bytes, s.asset_bf.bytes));
    }
  }
  // Nothing known is an empty text, not an error.
  out->set_blinded_values(fmt::format("{}", fmt::join(texts, ",")));
  // The single entries are wiped once they are joined; the joined text travels on in the reply.
  for (auto& text : texts) brevisto_common::cipher::wipe(text);
  send_to_app(data.app_sender, std::move(reply));
}

// A request whose account or page number the protocol does not declare
// arrives without a set case (the number is kept among the unknown fields).
// It is data from the app, not a state of the worker: the receive address
// is refused the way its other failures are; the others are logged and
// dropped (their replies would have to name an account, and this request
// has none).
void undeclared_number_request(WorkerData& data, const To& msg) {
  // Finds which request was meant even though msg_case reports none. A message with no request at
  // all gives no field, and the log line then shows "?" for both the name and the value.
  const auto* field = brevisto::proto::received_case(msg, *To::descriptor()->FindOneofByName("msg"));
  const auto number = field ? brevisto::proto::enum_number(msg, *field) : std::nullopt;
  log::warn(kAppRequestsTarget, "request ignored: {} with the undeclared value {}", field ? field->name() : std::string("?"),
            number ? fmt::format("{}", *number) : std::string("?"));
  if (field && field->number() == To::kGetRecvAddress) show_message(data, "invalid account");
}

// Turns the app's selection into a NetworkChoice, stores it, and runs up to two hooks: one only if
// the electrum server changed, the other every time.
void network_settings(WorkerData& data, const To::NetworkSettings& request) {
  NetworkChoice choice;
  switch (request.selected_case()) {
    case To::NetworkSettings::kBlockstream: choice.kind = NetworkChoice::Kind::Blockstream; break;
    case To::NetworkSettings::kBrevistoCn: choice.kind = NetworkChoice::Kind::BrevistoCn; break;
    case To::NetworkSettings::kCustom:
      choice.kind = NetworkChoice::Kind::Custom;
      choice.host = request.custom().host();
      // A port outside 0..65535 cannot name a server: kept as 0, which no connect reaches.
      choice.port = request.custom().port() >= 0 && request.custom().port() <= 65535
                        ? static_cast<std::uint16_t>(request.custom().port())
                        : 0;
      choice.use_tls = request.custom().use_tls();
      break;
    // Also taken when the app selected nothing, so an empty message means the default server.
    default: choice.kind = NetworkChoice::Kind::Brevisto; break;
  }
  // Has to be read before the new choice is stored, as selected_electrum_server works from data
  // and the old server could not be compared afterwards.
  const auto before = selected_electrum_server(data);
  data.network_settings = choice;
  // Another choice that selects the same server restarts no session; the
  // registry refresh runs on every request.
  if (selected_electrum_server(data) != before) {
    log::debug(kAppRequestsTarget, "new electrum server: {}", network_choice_debug(choice));
    if (data.hooks.on_network_changed) data.hooks.on_network_changed(data);
  }
  if (data.hooks.on_network_settings) data.hooks.on_network_settings(data);
}

// The wallet requests whose handling joins later reply with their error.
void wallet_request_without_wallet(WorkerData& data, const To& msg) {
  constexpr std::string_view kNoWallet = "wallet not found";
  // Creating a transaction and handing out a receive address name the
  // wallet data they lack.
  constexpr std::string_view kNoWalletData = "no wallet_data";
  From reply;
  switch (msg.msg_case()) {
    // This request has its own failure function, and its id sits on the outer message. The create
    // and send requests below carry theirs inside their own payload.
    case To::kGetRecvAddress:
      recv_address_failed(data, checked_account(msg.get_recv_address()),
                          msg.has_request_id() ? std::optional<std::uint64_t>(msg.request_id()) : std::nullopt,
                          std::string(kNoWalletData));
      return;
    case To::kCreateTx:
      reply.mutable_create_tx_result()->set_error_msg(std::string(kNoWalletData));
      if (msg.create_tx().has_request_id()) reply.mutable_create_tx_result()->set_request_id(msg.create_tx().request_id());
      break;
    case To::kSendTx:
      reply.mutable_send_result()->set_error_msg(std::string(kNoWallet));
      if (msg.send_tx().has_request_id()) reply.mutable_send_result()->set_request_id(msg.send_tx().request_id());
      break;
    case To::kLoadUtxos:
      // checked_account panics on an undeclared number, but such a request arrives with no case
      // set and went to undeclared_number_request instead.
      reply.mutable_load_utxos()->set_account(checked_account(msg.load_utxos()));
      reply.mutable_load_utxos()->set_error_msg(std::string(kNoWallet));
      log::error(kAppRequestsTarget, "loading utxos failed: {}", kNoWallet);
      break;
    case To::kLoadAddresses:
      reply.mutable_load_addresses()->set_account(checked_account(msg.load_addresses()));
      reply.mutable_load_addresses()->set_error_msg(std::string(kNoWallet));
      log::error(kAppRequestsTarget, "loading addresses failed: {}", kNoWallet);
      break;
    case To::kLoadTransactions:
      reply.mutable_load_transactions()->set_error_msg(std::string(kNoWallet));
      break;
    default:
      // Returns without sending, since reply has no case set at this point and would reach the app
      // as an empty message.
      return;
  }
  send_to_app(data.app_sender, std::move(reply));
}

// A request that no handler took.
void not_available(WorkerData& data, const To& msg) {
  // A oneof case has the value of its field number, so the descriptor can supply the request's
  // name for the message.
  const auto* field = To::descriptor()->FindFieldByNumber(static_cast<int>(msg.msg_case()));
  show_message(data, fmt::format("request not handled: {}", field ? field->name() : std::string("unknown")));
}

}  // namespace

// The exact bytes matter because login_id_of derives the id from them. Any change in spacing, key
// names or escaping would give existing wallets a new id, and their next login would reset the
// settings. A Jade id of abc gives {"Jade":{"jade_id":"abc"}}.
std::string serialize_login_wallet(const LoginChoice& choice) {
  std::string out;
  if (const auto* m = std::get_if<LoginChoice::Mnemonic>(&choice.value)) {
    out = "{\"Mnemonic\":{\"mnemonic\":";
    brevisto_api::write_json_string(out, m->mnemonic);
  } else {
    out = "{\"Jade\":{\"jade_id\":";
    brevisto_api::write_json_string(out, std::get<LoginChoice::Jade>(choice.value).jade_id);
  }
  // Closes the two objects that both branches leave open.
  out += "}}";
  return out;
}

std::string login_id_of(const LoginChoice& choice) {
  std::string text = serialize_login_wallet(choice);
  const auto key = brevisto_common::cipher::derive_key(
      elements::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "brevisto_client/login_id");
  // The text contains the mnemonic in the first case, so it is cleared as soon as the key exists.
  brevisto_common::cipher::wipe(text);
  return elements::hex_encode(elements::ByteView(key.data(), key.size()));
}

std::optional<std::string> txid_text(std::string_view text) {
  // The decoded bytes are thrown away; the call only proves that all 64 characters are hex digits.
  if (text.size() != 64 || !elements::hex_decode(text)) return std::nullopt;
  std::string lower(text);
  for (char& c : lower) {
    // Only A to F need changing, as the check above has ruled out other letters. "AB12" at the
    // start becomes "ab12", so both spellings name the same transaction.
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

Account checked_account(int value) {
  if (value != brevisto::proto::REG && value != brevisto::proto::AMP_) base::panic("must be valid");
  return static_cast<Account>(value);
}

// Calling it without a wallet is a programming error and panics. Repeated calls are allowed: the
// flag lives in wallet_data, so it goes away with the wallet and a later one is announced again.
void send_wallet_loaded(WorkerData& data) {
  if (!data.wallet_data) base::panic("must be set");
  if (data.wallet_data->wallet_loaded_sent) return;
  data.wallet_data->wallet_loaded_sent = true;
  From msg;
  msg.mutable_wallet_loaded();
  send_to_app(data.app_sender, std::move(msg));
}

// Needs only the sender, not WorkerData, so a caller on another thread can report an event without
// touching worker state. If the channel is closed, the event is logged and lost.
void queue_wallet_notification(const WorkerSender& sender, Account account, WalletEvent event, WalletBinding wallet) {
  if (!sender.send(WalletNotification{account, std::move(event), std::move(wallet)})) {
    log::error(kAppRequestsTarget, "sending notification message failed: channel is closed");
  }
}

// Works like queue_wallet_notification but carries code instead of an event; the registry refresh
// uses it to bring its outcome to the worker thread. A closed channel drops the job with a debug
// line.
void queue_account_job(const WorkerSender& sender, Account account, WorkerJob job, WalletBinding wallet) {
  if (!sender.send(AccountJob{account, std::move(job), std::move(wallet)})) {
    log::debug(kAppRequestsTarget, "sending wallet event failed: channel is closed");
  }
}

void handle_ui_message(WorkerData& data, const To& msg) {
  // Comes first so that a connection that died during a suspend is checked before the handler may
  // want to use it.
  suspend_check(data);
  // The level is tested first because request_log_text would otherwise build its text for every
  // request, even when nothing is logged.
  if (log::max_level_admits(log::Level::Debug)) log::debug(kAppRequestsTarget, "from ui: {}", request_log_text(msg));

  switch (msg.msg_case()) {
    case To::kLogin: login(data, msg.login()); return;
    case To::kLogout: logout(data); return;
    case To::kUpdatePushToken:
      // Kept in data because login calls update_push_token again, possibly long after the app sent
      // the token.
      data.push_token = msg.update_push_token().token();
      update_push_token(data);
      return;
    case To::kEncryptPin: encrypt_pin(data, msg.encrypt_pin()); return;
    case To::kDecryptPin: decrypt_pin(data, msg.decrypt_pin()); return;
    case To::kPushMessage: process_push_message(msg.push_message()); return;
    case To::kProxySettings: {
      // Stays empty when the message has no proxy, and is still passed on, so the absence of a
      // proxy is applied as a setting too.
      std::optional<std::pair<std::string, std::int32_t>> proxy;
      if (msg.proxy_settings().has_proxy()) {
        proxy.emplace(msg.proxy_settings().proxy().host(), msg.proxy_settings().proxy().port());
      }
      apply_proxy_settings(data, proxy);
      return;
    }
    case To::kAppState: app_state(data, msg.app_state().active()); return;
    case To::kNetworkSettings: network_settings(data, msg.network_settings()); return;
    case To::kSetMemo: {
      const auto txid = txid_text(msg.set_memo().txid());
      if (!txid) {
        log::warn(kAppRequestsTarget, "set memo ignored: invalid txid");
        return;
      }
      // Replaces any earlier memo of this transaction. The key is built from the checked text, so
      // the dereference holds, and either letter case reaches the same entry.
      data.settings.tx_memos[*brevisto_api::Txid::from_hex(*txid)] = msg.set_memo().memo();
      save_settings(data);
      return;
    }
    case To::kActivePage: active_page(data, msg.active_page()); return;
    case To::kBlindedValues: blinded_values(data, msg.blinded_values()); return;
    case To::kShowTransaction:
      // Without a wallet there is nothing to show.
      if (data.wallet_data && data.hooks.wallet_request) data.hooks.wallet_request(data, msg);
      return;
    case To::kGetRecvAddress:
    case To::kCreateTx:
    case To::kSendTx:
    case To::kLoadUtxos:
    case To::kLoadAddresses:
    case To::kLoadTransactions:
      // The hook returns true when it has taken the request. No wallet, no hook, or a hook that
      // declines all lead to the error reply below.
      if (data.wallet_data && data.hooks.wallet_request && data.hooks.wallet_request(data, msg)) return;
      wallet_request_without_wallet(data, msg);
      return;
    case To::MSG_NOT_SET: undeclared_number_request(data, msg); return;
    case To::kAppLink:
    case To::kSignerResponse:
    case To::kStopSession: handle_wallet_connect_request(data, msg); return;
    case To::kJadeRescan:
    case To::kJadeUnlock:
    case To::kJadeVerifyAddress: handle_jade_request(data, msg); return;
    default:
      // The order decides who gets a request: the peg handler first, then the market hook if one
      // is installed, and only what both decline is reported as not handled.
      if (handle_peg_request(data, msg)) return;
      if (data.hooks.market_request && data.hooks.market_request(data, msg)) return;
      not_available(data, msg);
      return;
  }
}

}  // namespace brevisto_client::worker
