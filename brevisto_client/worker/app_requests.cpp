#include "brevisto_client/worker/app_requests.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "brevisto_api/json_writer.h"
#include "brevisto_client/log_text.h"
#include "brevisto_client/worker/login.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/server_requests.h"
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

constexpr std::string_view kTarget = "brevisto_client::worker";

void suspend_check(WorkerData& data) {
  const auto now = data.clock->wall_now();
  const auto elapsed = now > data.last_ui_msg ? now - data.last_ui_msg : Clock::WallTime::duration::zero();
  data.last_ui_msg = now;
  if (elapsed > std::chrono::seconds(60)) {
    log::debug(kTarget, "system suspend detected: {}s",
               std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    check_ws_connection(data);
  }
}

void reply_login_error(WorkerData& data, std::string text) {
  From msg;
  msg.mutable_login()->set_error_msg(std::move(text));
  send_to_app(data.app_sender, std::move(msg));
}

void reset_settings(WorkerData& data) { data.settings = Settings{}; }

void login(WorkerData& data, const To::Login& request) {
  log::debug(kTarget, "process login request...");
  const std::string cache_dir = (std::filesystem::path(data.data_dir) / "cache").string();

  LoginChoice choice;
  switch (request.wallet_case()) {
    case To::Login::kMnemonic: {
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
    default:
      reply_login_error(data, "empty login request");
      return;
  }

  const std::string login_id = login_id_of(choice);
  if (!data.hooks.open_wallet) {
    reply_login_error(data, "wallet sessions are not available");
    return;
  }
  // The sessions open before the settings change: a login that fails keeps
  // the previous wallet's settings as they were.
  auto opened = data.hooks.open_wallet(data, choice, cache_dir);
  if (!opened) {
    reply_login_error(data, opened.error());
    return;
  }

  if (!data.settings.login_id) {
    log::debug(kTarget, "save new login_id: {}", login_id);
    data.settings.login_id = login_id;
    save_settings(data);
  } else if (*data.settings.login_id != login_id) {
    log::warn(kTarget, "new login_id: {}, old_login_id: {}, reset settings...", login_id, *data.settings.login_id);
    reset_settings(data);
    data.settings.login_id = login_id;
    save_settings(data);
    restart_ws_connection(data);
  }

  {
    From msg;
    msg.mutable_session_list();
    send_to_app(data.app_sender, std::move(msg));
  }
  if (!data.settings.install_id) {
    data.settings.install_id = InstallId::random();
    save_settings(data);
  }

  WalletData wallet;
  wallet.reg_session = std::move(opened->reg_session);
  wallet.amp_session = std::move(opened->amp_session);
  wallet.state = std::move(opened->state);
  data.wallet_data = std::move(wallet);

  log::info(kTarget, "skip wallet sync delay");
  send_wallet_loaded(data);
  connect_server(data);
  if (data.hooks.sync_wallet) {
    data.hooks.sync_wallet(data, brevisto::proto::REG);
    data.hooks.sync_wallet(data, brevisto::proto::AMP_);
  }
  update_push_token(data);

  From msg;
  auto* info = msg.mutable_login()->mutable_success();
  info->set_native_segwit_descriptor(opened->native_segwit_descriptor);
  info->set_nested_segwit_descriptor(opened->nested_segwit_descriptor);
  send_to_app(data.app_sender, std::move(msg));
}

void logout(WorkerData& data) {
  log::debug(kTarget, "process logout request...");
  data.wallet_data.reset();
  reset_settings(data);
  save_settings(data);
  From msg;
  msg.mutable_logout();
  send_to_app(data.app_sender, std::move(msg));
  restart_ws_connection(data);
}

void encrypt_pin(WorkerData& data, const To::EncryptPin& request) {
  From msg;
  auto* out = msg.mutable_encrypt_pin();
  auto sealed = brevisto_common::pin_encrypt(request.mnemonic(), request.pin(), data.proxy);
  if (!sealed) {
    out->set_error(sealed.error().text());
  } else if (auto record = brevisto_common::pin_data_from_json(*sealed); !record) {
    out->set_error(fmt::format("Invalid data: {}", record.error()));
  } else {
    auto* pin = out->mutable_data();
    pin->set_salt(elements::hex_encode(record->salt));
    pin->set_encrypted_data(elements::hex_encode(record->encrypted_data));
    pin->set_pin_identifier(elements::hex_encode(record->pin_identifier));
    if (record->hmac) pin->set_hmac(elements::hex_encode(*record->hmac));
  }
  send_to_app(data.app_sender, std::move(msg));
}

void decrypt_pin(WorkerData& data, const To::DecryptPin& request) {
  From msg;
  auto* out = msg.mutable_decrypt_pin();
  auto fail = [&](std::string text, From::DecryptPin::ErrorCode code) {
    out->mutable_error()->set_error_msg(std::move(text));
    out->mutable_error()->set_error_code(code);
    send_to_app(data.app_sender, std::move(msg));
  };
  auto salt = elements::hex_decode(request.salt());
  auto encrypted = elements::hex_decode(request.encrypted_data());
  auto identifier = elements::hex_decode(request.pin_identifier());
  std::optional<elements::Bytes> hmac;
  if (request.has_hmac()) hmac = elements::hex_decode(request.hmac());
  if (!salt || !encrypted || !identifier || (request.has_hmac() && !hmac)) {
    fail("Invalid data: PIN data is not hex", From::DecryptPin::INVALID_DATA);
    return;
  }
  const brevisto_common::PinData record(std::move(*encrypted), std::move(*identifier), std::move(*salt),
                                        std::move(hmac));
  auto phrase = brevisto_common::pin_decrypt(brevisto_common::pin_data_to_json(record), request.pin(), data.proxy);
  if (!phrase) {
    using Kind = brevisto_common::PinError::Kind;
    const auto code = phrase.error().kind() == Kind::WrongPin       ? From::DecryptPin::WRONG_PIN
                      : phrase.error().kind() == Kind::NetworkError ? From::DecryptPin::NETWORK_ERROR
                                                                    : From::DecryptPin::INVALID_DATA;
    fail(phrase.error().text(), code);
    return;
  }
  out->set_mnemonic(std::move(*phrase));
  send_to_app(data.app_sender, std::move(msg));
}

}  // namespace

void process_push_message(std::string_view payload) {
  // A push message is read and then dropped: nothing acts on it yet.
  try {
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(payload);
  } catch (const nlohmann::json::exception& e) {
    log::error(kTarget, "parsing FCM message failed: {}", e.what());
  }
}

namespace {

void app_state(WorkerData& data, bool active) {
  data.app_active = active;
  if (active) check_ws_connection(data);
}

void active_page(WorkerData& data, int page) {
  if (!brevisto::proto::ActivePage_IsValid(page)) base::panic("must be valid");
  const auto next = static_cast<brevisto::proto::ActivePage>(page);
  if (next == data.active_page) return;
  update_value_subscriptions(data, false);
  data.active_page = next;
  update_value_subscriptions(data, true);
}

std::string checked_txid(const std::string& text) {
  if (text.size() != 64 || !elements::hex_decode(text)) base::panic("must be valid txid");
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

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
    default: choice.kind = NetworkChoice::Kind::Brevisto; break;
  }
  const NetworkChoice before = data.network_settings.value_or(NetworkChoice{});
  data.network_settings = choice;
  if (!(before == choice)) {
    log::debug(kTarget, "new electrum server: {}", static_cast<int>(choice.kind));
    if (data.hooks.on_network_changed) data.hooks.on_network_changed(data);
  }
  if (data.hooks.on_network_settings) data.hooks.on_network_settings(data);
}

// The wallet requests whose handling joins later reply with their error.
void wallet_request_without_wallet(WorkerData& data, const To& msg) {
  constexpr std::string_view kNoWallet = "wallet not found";
  From reply;
  switch (msg.msg_case()) {
    case To::kGetRecvAddress:
      checked_account(msg.get_recv_address());
      show_message(data, kNoWallet);
      return;
    case To::kCreateTx:
      reply.mutable_create_tx_result()->set_error_msg(std::string(kNoWallet));
      break;
    case To::kSendTx:
      reply.mutable_send_result()->set_error_msg(std::string(kNoWallet));
      break;
    case To::kLoadUtxos:
      reply.mutable_load_utxos()->set_account(checked_account(msg.load_utxos()));
      reply.mutable_load_utxos()->set_error_msg(std::string(kNoWallet));
      log::error(kTarget, "loading utxos failed: {}", kNoWallet);
      break;
    case To::kLoadAddresses:
      reply.mutable_load_addresses()->set_account(checked_account(msg.load_addresses()));
      reply.mutable_load_addresses()->set_error_msg(std::string(kNoWallet));
      log::error(kTarget, "loading addresses failed: {}", kNoWallet);
      break;
    case To::kLoadTransactions:
      reply.mutable_load_transactions()->set_error_msg(std::string(kNoWallet));
      break;
    case To::kBlindedValues:
      reply.mutable_blinded_values()->set_txid(checked_txid(msg.blinded_values().txid()));
      reply.mutable_blinded_values()->set_blinded_values("");
      break;
    case To::kShowTransaction:
      return;
    default:
      return;
  }
  send_to_app(data.app_sender, std::move(reply));
}

// Requests of the later subsystems (pegs, prices, markets, Jade, connect, AMP).
void not_available(WorkerData& data, const To& msg) {
  const auto* field = To::descriptor()->FindFieldByNumber(static_cast<int>(msg.msg_case()));
  show_message(data, fmt::format("{} is not available yet", field ? field->name() : std::string("request")));
}

}  // namespace

std::string serialize_login_wallet(const LoginChoice& choice) {
  std::string out;
  if (const auto* m = std::get_if<LoginChoice::Mnemonic>(&choice.value)) {
    out = "{\"Mnemonic\":{\"mnemonic\":";
    brevisto_api::write_json_string(out, m->mnemonic);
  } else {
    out = "{\"Jade\":{\"jade_id\":";
    brevisto_api::write_json_string(out, std::get<LoginChoice::Jade>(choice.value).jade_id);
  }
  out += "}}";
  return out;
}

std::string login_id_of(const LoginChoice& choice) {
  std::string text = serialize_login_wallet(choice);
  const auto key = brevisto_common::cipher::derive_key(
      elements::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "brevisto_client/login_id");
  brevisto_common::cipher::wipe(text);
  return elements::hex_encode(elements::ByteView(key.data(), key.size()));
}

Account checked_account(int value) {
  if (value != brevisto::proto::REG && value != brevisto::proto::AMP_) base::panic("must be valid");
  return static_cast<Account>(value);
}

void send_wallet_loaded(WorkerData& data) {
  if (!data.wallet_data) base::panic("must be set");
  if (data.wallet_data->wallet_loaded_sent) return;
  data.wallet_data->wallet_loaded_sent = true;
  From msg;
  msg.mutable_wallet_loaded();
  send_to_app(data.app_sender, std::move(msg));
}

void queue_wallet_notification(const WorkerSender& sender, Account account, WalletEvent event) {
  if (!sender.send(WalletNotification{account, std::move(event)})) {
    log::error(kTarget, "sending notification message failed: channel is closed");
  }
}

void queue_account_job(const WorkerSender& sender, Account account, WorkerJob job) {
  if (!sender.send(AccountJob{account, std::move(job)})) {
    log::debug(kTarget, "sending wallet event failed: channel is closed");
  }
}

void handle_ui_message(WorkerData& data, const To& msg) {
  suspend_check(data);
  if (log::max_level_admits(log::Level::Debug)) log::debug(kTarget, "from ui: {}", request_log_text(msg));

  switch (msg.msg_case()) {
    case To::kLogin: login(data, msg.login()); return;
    case To::kLogout: logout(data); return;
    case To::kUpdatePushToken:
      data.push_token = msg.update_push_token().token();
      update_push_token(data);
      return;
    case To::kEncryptPin: encrypt_pin(data, msg.encrypt_pin()); return;
    case To::kDecryptPin: decrypt_pin(data, msg.decrypt_pin()); return;
    case To::kPushMessage: process_push_message(msg.push_message()); return;
    case To::kProxySettings: {
      std::optional<std::pair<std::string, std::int32_t>> proxy;
      if (msg.proxy_settings().has_proxy()) {
        proxy.emplace(msg.proxy_settings().proxy().host(), msg.proxy_settings().proxy().port());
      }
      apply_proxy_settings(data, proxy);
      return;
    }
    case To::kAppState: app_state(data, msg.app_state().active()); return;
    case To::kNetworkSettings: network_settings(data, msg.network_settings()); return;
    case To::kSetMemo:
      data.settings.tx_memos[*brevisto_api::Txid::from_hex(checked_txid(msg.set_memo().txid()))] =
          msg.set_memo().memo();
      save_settings(data);
      return;
    case To::kActivePage: active_page(data, static_cast<int>(msg.active_page())); return;
    case To::kGetRecvAddress:
    case To::kCreateTx:
    case To::kSendTx:
    case To::kBlindedValues:
    case To::kShowTransaction:
    case To::kLoadUtxos:
    case To::kLoadAddresses:
    case To::kLoadTransactions:
      if (data.wallet_data && data.hooks.wallet_request && data.hooks.wallet_request(data, msg)) return;
      wallet_request_without_wallet(data, msg);
      return;
    case To::MSG_NOT_SET:
      // Only an enumeration case with an undeclared number arrives without a
      // set case: an account or page number the protocol does not have.
      base::panic("must be valid");
    default:
      not_available(data, msg);
      return;
  }
}

}  // namespace brevisto_client::worker
