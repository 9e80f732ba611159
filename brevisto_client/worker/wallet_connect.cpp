/*
 * Links the wallet to web apps through a relay connection. Relay events, app messages and push
 * tokens all become inputs to run_input, which hands them to wallet_connect_process and carries
 * out the effects it returns: frames to the relay and messages to the app. The state lives in a
 * WalletConnectSlot inside wallet_data, created when a wallet opens, so without an open wallet
 * there is nothing to act on. A sign request is recorded by its PSET hash when it is shown, and an
 * accept must repeat that hash before sign_connect_pset runs. The hooks must be installed before a
 * wallet opens, as they start the link.
 */
#include "brevisto_client/worker/wallet_connect.h"

#include "brevisto_client/worker/signature_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <limits>
#include <set>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_client/worker/assets_registry.h"
#include "brevisto_client/worker/jade_signing.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_common/connect_link.h"
#include "brevisto_common/wallet_key.h"
#include "brevisto_types/config.h"
#include "elements/bip32.h"
#include "elements/ecdsa.h"
#include "elements/sighash.h"

namespace brevisto_client::worker {

namespace {

namespace log = base::log;
namespace ws = brevisto_common::ws;
namespace wc = brevisto_common::wc;
using brevisto::proto::From;
using brevisto::proto::To;
using In = brevisto_common::WalletConnectInput;
using Effect = brevisto_common::WalletConnectEffect;

constexpr std::string_view kWalletConnectTarget = "brevisto_client::worker::wallet_connect";
constexpr std::size_t kDebugTextLimit = 256;
// Shared by the software and the Jade signing paths, so both report this case alike.
constexpr std::string_view kNothingToSign = "no input of this wallet to sign";

// Numbers the slots across the whole process, so an event queued for an earlier slot can be told
// from one for the current slot.
std::atomic<std::uint64_t> next_generation{1};

// Debug texts stay short: a sign request's PSET is thousands of characters.
std::string cut_debug_text(std::string text) {
  if (text.size() <= kDebugTextLimit) return text;
  // The three dots count towards the limit: a text of 300 bytes is cut to 253 plus 3, which makes
  // 256, while one of exactly 256 is returned whole.
  text.resize(kDebugTextLimit - 3);
  return text + "...";
}

// The inputs' and effects' debug forms name their kind and ids; PSETs,
// descriptors and frames are shown by their size.
std::string input_text(const In& input) {
  return std::visit(
      [](const auto& in) -> std::string {
        using I = std::decay_t<decltype(in)>;
        if constexpr (std::is_same_v<I, In::Transport>) {
          return std::visit(
              [](const auto& ev) -> std::string {
                using E = std::decay_t<decltype(ev)>;
                if constexpr (std::is_same_v<E, ws::WsClientEvent::Connected>) return "Transport(Connected)";
                else if constexpr (std::is_same_v<E, ws::WsClientEvent::Disconnected>) return "Transport(Disconnected)";
                else return fmt::format("Transport(Message(<{} bytes>))", ev.text.size());
              },
              in.event.value);
        } else if constexpr (std::is_same_v<I, In::AppLink>) {
          return fmt::format("AppLink(type: {}, mobile: {})",
                             in.app_link.link_type == brevisto_common::AppLinkType::Login ? "Login" : "Sign",
                             in.app_link.is_mobile);
        } else if constexpr (std::is_same_v<I, In::LoginAccepted>) {
          return "LoginAccepted(" + in.request_id + ")";
        } else if constexpr (std::is_same_v<I, In::LoginRejected>) {
          return "LoginRejected(" + in.request_id + ")";
        } else if constexpr (std::is_same_v<I, In::SignAccepted>) {
          return fmt::format("SignAccepted({}, <{} bytes>)", in.request_id, in.signed_pset.size());
        } else if constexpr (std::is_same_v<I, In::SignRejected>) {
          return "SignRejected(" + in.request_id + ")";
        } else if constexpr (std::is_same_v<I, In::RegisterFcmToken>) {
          // The token itself stays out of the log.
          return "RegisterFcmToken(<token>)";
        } else {
          return "StopSession(" + in.session_id + ")";
        }
      },
      input.value);
}

std::string effect_text(const Effect& effect) {
  return std::visit(
      [](const auto& e) -> std::string {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, Effect::Transport>) {
          return fmt::format("Transport(<{} bytes>)", e.command.text.size());
        } else if constexpr (std::is_same_v<E, Effect::AddLoginRequest>) {
          return "AddLoginRequest(" + e.request.request_id + ")";
        } else if constexpr (std::is_same_v<E, Effect::RemoveLoginRequest>) {
          return "RemoveLoginRequest(" + e.request_id + ")";
        } else if constexpr (std::is_same_v<E, Effect::AddSignRequest>) {
          return fmt::format("AddSignRequest({}, pset: <{} bytes>)", e.request.request_id, e.request.pset.size());
        } else if constexpr (std::is_same_v<E, Effect::RemoveSignRequest>) {
          return "RemoveSignRequest(" + e.request_id + ")";
        } else if constexpr (std::is_same_v<E, Effect::SessionList>) {
          return fmt::format("SessionList({} sessions)", e.sessions.size());
        } else if constexpr (std::is_same_v<E, Effect::SessionCreated>) {
          return "SessionCreated(" + e.session.session_id + ")";
        } else if constexpr (std::is_same_v<E, Effect::SessionRemoved>) {
          return "SessionRemoved(" + e.session_id + ")";
        } else {
          // This branch takes whatever has no branch above. A new effect kind needs its own, or it
          // would be logged under this name; the last branch in run_effects works the same way.
          return "MinimizeMobileApp";
        }
      },
      effect.value);
}

// Gives null both without a wallet and before the slot is started. The slot still belongs to
// wallet_data, so the pointer must not be kept beyond the current piece of work.
WalletConnectSlot* slot_of(WorkerData& data) {
  if (!data.wallet_data) return nullptr;
  return data.wallet_data->wallet_connect.get();
}

std::string asset_hex(const elements::Hash256& asset) { return elements::hex_encode_reversed(asset); }

// The origin is passed in because the app must be shown the checked form, not the domain text held
// in the session.
void post_session(brevisto::proto::Session& out, const wc::Session& session, const std::string& origin) {
  out.set_session_id(session.session_id);
  out.set_domain(origin);
  out.set_is_local(session.is_local);
}

// The sign request as the app shows it, or the error that keeps it hidden.
std::expected<From, std::string> sign_request_message(WorkerData& data, const wc::SignRequest& request,
                                                      const std::string& origin) {
  auto pset = parse_pset(request.pset);
  if (!pset) return std::unexpected(std::string(text(pset.error())));
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->kit) return std::unexpected(std::string("wallet not found"));
  // sign_connect_pset runs the same analysis again before signing, so a PSET that fails here would
  // be refused there too.
  auto details = state->kit->pset_details(*pset);
  if (!details) return std::unexpected(details.error());

  From msg;
  auto* out = msg.mutable_signer_request();
  out->set_req_id(request.request_id);
  out->set_origin(origin);
  out->set_ttl_milliseconds(request.ttl.value);
  auto* sign = out->mutable_sign();
  std::vector<brevisto_types::AssetId> ids;
  for (const auto& [asset, amount] : details->balances) {
    auto* b = sign->add_balances();
    b->set_asset_id(asset_hex(asset));
    b->set_amount(amount);
    ids.push_back(brevisto_types::AssetId{asset});
  }
  for (const auto& r : details->recipients) {
    // An amount of 2^63 or more is refused instead of clamped: a clamped figure would show the
    // user a different payment from the one being signed. The half-filled message is dropped with
    // the error.
    if (r.value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::unexpected(fmt::format("output {} amount out of range", r.vout));
    }
    auto* a = sign->add_recipients();
    a->set_address(r.address);
    a->set_amount(static_cast<std::int64_t>(r.value));
    a->set_asset_id(asset_hex(r.asset));
    ids.push_back(brevisto_types::AssetId{r.asset});
  }
  sign->set_network_fee(details->fee);
  // The hash covers the Base64 text as received, not the decoded PSET, and goes out as 32 raw
  // bytes. signer_response compares the app's echo with the same kind of hash, so the two places
  // must keep hashing the same text.
  const auto hash = elements::sha256(elements::as_bytes(request.pset));
  sign->set_pset_hash(std::string(reinterpret_cast<const char*>(hash.data()), hash.size()));
  // By now ids names the assets of the balances and of the recipients, repeats included.
  ensure_asset_known(data, ids, true);
  return msg;
}

// Carries out the effects; requests whose origin cannot be shown are
// collected in `refused` and answered as rejected afterwards.
void run_effects(WorkerData& data, std::vector<Effect> effects, std::vector<In>& refused) {
  // Effects run in the order given. The slot is looked up for each one, and an effect that finds
  // none is skipped.
  for (auto& effect : effects) {
    if (log::max_level_admits(log::Level::Debug)) {
      log::debug(kWalletConnectTarget, "effect: {}", cut_debug_text(effect_text(effect)));
    }
    WalletConnectSlot* slot = slot_of(data);
    if (!slot) continue;
    std::visit(
        [&](auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, Effect::Transport>) {
            // A slot without a link drops the command.
            if (slot->link) ws::ws_client_send(slot->link->sender, std::move(e.command));
          } else if constexpr (std::is_same_v<E, Effect::AddLoginRequest>) {
            const auto origin = checked_origin(e.request.domain);
            if (!origin) {
              log::warn(kWalletConnectTarget, "login request {} refused: the relay named no valid origin", e.request.request_id);
              // The refusal is only collected here. run_input feeds it back as a new input once
              // the remaining effects are done, so the state machine is not entered again halfway
              // through its own effects. The return leaves just the visitor, and the next effect
              // follows.
              refused.push_back(In{In::LoginRejected{e.request.request_id}});
              return;
            }
            From msg;
            auto* out = msg.mutable_signer_request();
            out->set_req_id(e.request.request_id);
            out->set_origin(*origin);
            out->set_ttl_milliseconds(e.request.ttl.value);
            out->mutable_connect();
            send_to_app(data.app_sender, std::move(msg));
          } else if constexpr (std::is_same_v<E, Effect::RemoveLoginRequest> ||
                               std::is_same_v<E, Effect::RemoveSignRequest>) {
            // For a login request this normally erases nothing, since only sign requests are
            // recorded here.
            slot->shown_sign_requests.erase(e.request_id);
            From msg;
            msg.mutable_signer_cancel()->set_req_id(e.request_id);
            send_to_app(data.app_sender, std::move(msg));
          } else if constexpr (std::is_same_v<E, Effect::AddSignRequest>) {
            const auto origin = checked_origin(e.request.domain);
            if (!origin) {
              log::warn(kWalletConnectTarget, "sign request {} refused: the relay named no valid origin", e.request.request_id);
              refused.push_back(In{In::SignRejected{e.request.request_id}});
              return;
            }
            // The message is built before anything is recorded, so a request that cannot be
            // displayed leaves no hash behind and cannot be accepted later.
            auto msg = sign_request_message(data, e.request, *origin);
            if (!msg) {
              show_message(data, fmt::format("invalid sign request from {}: {}", *origin, msg.error()));
              // Nothing can be shown: the web application learns it at once.
              refused.push_back(In{In::SignRejected{e.request.request_id}});
              return;
            }
            // Recorded before the message goes out, because an accept is checked against this
            // entry. If the same id comes again with another PSET, the new hash replaces the old
            // one, and an accept that names the earlier PSET is refused.
            slot->shown_sign_requests.insert_or_assign(e.request.request_id,
                                                       elements::sha256(elements::as_bytes(e.request.pset)));
            send_to_app(data.app_sender, std::move(*msg));
          } else if constexpr (std::is_same_v<E, Effect::SessionList>) {
            From msg;
            auto* list = msg.mutable_session_list();
            for (const auto& s : e.sessions) {
              const auto origin = checked_origin(s.domain);
              // The session is only left out of what the app sees; nothing here ends it.
              if (!origin) {
                log::warn(kWalletConnectTarget, "session {} left out: the relay named no valid origin", s.session_id);
                continue;
              }
              post_session(*list->add_sessions(), s, *origin);
            }
            // The list is sent even when it is empty.
            send_to_app(data.app_sender, std::move(msg));
          } else if constexpr (std::is_same_v<E, Effect::SessionCreated>) {
            const auto origin = checked_origin(e.session.domain);
            if (!origin) {
              log::warn(kWalletConnectTarget, "session {} left out: the relay named no valid origin", e.session.session_id);
              return;
            }
            From msg;
            post_session(*msg.mutable_session_added()->mutable_session(), e.session, *origin);
            send_to_app(data.app_sender, std::move(msg));
          } else if constexpr (std::is_same_v<E, Effect::SessionRemoved>) {
            From msg;
            msg.mutable_session_removed()->set_session_id(e.session_id);
            send_to_app(data.app_sender, std::move(msg));
          } else {
            From msg;
            msg.mutable_signer_return();
            send_to_app(data.app_sender, std::move(msg));
          }
        },
        effect.value);
  }
}

void run_input(WorkerData& data, In input) {
  std::vector<In> pending{std::move(input)};
  // Refusals answer at most the requests of the input before: the loop ends.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    WalletConnectSlot* slot = slot_of(data);
    if (!slot) return;
    if (log::max_level_admits(log::Level::Debug)) {
      // Logged before the next step, which moves the input away.
      log::debug(kWalletConnectTarget, "input: {}", cut_debug_text(input_text(pending[i])));
    }
    auto effects = brevisto_common::wallet_connect_process(slot->state, std::move(pending[i]));
    std::vector<In> refused;
    run_effects(data, std::move(effects), refused);
    for (auto& r : refused) pending.push_back(std::move(r));
  }
}

// Posts From.showMessage; the link (which the parser's reason may quote)
// is never written to the log.
void show_link_error(WorkerData& data, const std::string& error, const std::string& url) {
  log::info(kWalletConnectTarget, "show message: invalid connect link of {} characters", url.size());
  From msg;
  msg.mutable_show_message()->set_text(fmt::format("{}: {}", error, url));
  send_to_app(data.app_sender, std::move(msg));
}

void app_link(WorkerData& data, const std::string& url) {
  // Tested before parsing, so a user without a wallet is told to make one even when the link is
  // bad. The link is not kept and has to be opened again afterwards.
  if (!slot_of(data)) {
    show_message(data, "Create or import a new wallet");
    return;
  }
  auto link = brevisto_common::parse_connect_link(url);
  if (!link) {
    show_link_error(data, link.error().text(), url);
    return;
  }
  run_input(data, In{In::AppLink{std::move(*link)}});
}

// The inputs whose partial signatures the signing added or changed.
std::set<brevisto_api::OutPoint> signed_outpoints(const elements::Pset& before, const elements::Pset& after) {
  std::set<brevisto_api::OutPoint> out;
  auto tx = after.unsigned_transaction();
  // If the signed PSET gives no transaction there are no outpoints to name, and the set is empty.
  if (!tx) return out;
  auto sigs_of = [](const elements::PsetMap& input) {
    std::vector<std::pair<elements::Bytes, elements::Bytes>> sigs;
    for (const auto* r : input.with_type(elements::pset_type::kInPartialSig)) sigs.emplace_back(r->key, r->value);
    return sigs;
  };
  for (std::size_t i = 0; i < tx->inputs.size() && i < after.input_count(); ++i) {
    // Inputs are compared by position, each with its full list of partial signature keys and
    // values. If the wallet signs inputs 0 and 2 of three, the set holds those two outpoints. An
    // input beyond the earlier PSET's count is treated as changed.
    const bool changed = i >= before.input_count() || sigs_of(before.input(i)) != sigs_of(after.input(i));
    if (changed) out.insert(brevisto_api::OutPoint{brevisto_api::Txid{tx->inputs[i].prevout.txid}, tx->inputs[i].prevout.index});
  }
  return out;
}

// Answers a login or sign request with the user's choice. A rejection needs no proof of what was
// shown, while an accept of a sign request passes the hash checks, the signing and a last check
// before it becomes an input. Failures to decode, sign or pass that last check show a message and
// leave the request open.
void signer_response(WorkerData& data, const To::SignerResponse& response) {
  WalletConnectSlot* slot = slot_of(data);
  if (!slot) {
    log::debug(kWalletConnectTarget, "no wallet_data, drop the UI response");
    return;
  }
  const std::string& id = response.req_id();
  if (slot->state.login_requests.contains(id)) {
    run_input(data, response.accept() ? In{In::LoginAccepted{id}} : In{In::LoginRejected{id}});
    return;
  }
  auto request = slot->state.sign_requests.find(id);
  // The request may have been withdrawn while the user was deciding; the answer then has no target
  // and is dropped.
  if (request == slot->state.sign_requests.end()) return;
  if (!response.accept()) {
    run_input(data, In{In::SignRejected{id}});
    return;
  }
  // Only a request the user was shown can be accepted, and only as shown:
  // the accept names the PSET it saw by its hash, which must be the hash
  // of the PSET shown under that id and of the one held now.
  auto shown = slot->shown_sign_requests.find(id);
  if (shown == slot->shown_sign_requests.end()) {
    log::warn(kWalletConnectTarget, "accept of sign request {} that was not shown ignored", id);
    return;
  }
  const std::string& echoed = response.pset_hash();
  // The sizes must be compared first: std::equal reads as many bytes from echoed as the stored
  // hash has, and an answer without a hash is empty.
  const bool same_as_shown = echoed.size() == shown->second.size() &&
                             std::equal(shown->second.begin(), shown->second.end(),
                                        reinterpret_cast<const std::uint8_t*>(echoed.data()));
  // The second comparison catches a PSET that was replaced in the state under the same id after
  // the first one was shown. Unlike an accept for a request never shown, which is ignored, a
  // mismatch rejects the request.
  if (!same_as_shown || !(elements::sha256(elements::as_bytes(request->second.pset)) == shown->second)) {
    log::warn(kWalletConnectTarget, "accept of sign request {} refused: it does not name the PSET that was shown ({})", id,
              response.has_pset_hash() ? "another PSET" : "no PSET named");
    run_input(data, In{In::SignRejected{id}});
    return;
  }
  auto pset = parse_pset(request->second.pset);
  if (!pset) {
    show_message(data, fmt::format("PSET sign failed: {}", text(pset.error())));
    return;
  }
  // Signing consumes the PSET, so a copy is kept to find out afterwards which inputs gained
  // signatures.
  const elements::Pset shown_pset = *pset;
  auto signed_pset = sign_connect_pset(data, std::move(*pset));
  if (!signed_pset) {
    show_message(data, fmt::format("PSET sign failed: {}", signed_pset.error()));
    return;
  }
  // What the wallet signed is checked once more before it goes, as every
  // signed transaction or PSET that leaves the wallet is.
  if (auto ok = check_pset_before_sending("web app", data, *signed_pset, signed_outpoints(shown_pset, *signed_pset));
      !ok) {
    show_message(data, fmt::format("PSET sign failed: {}", ok.error()));
    return;
  }
  run_input(data, In{In::SignAccepted{id, pset_to_base64(*signed_pset)}});
}

// Searches only the coins of REG accounts and returns null for anything else. The pointer leads
// into state.utxos and is valid only while those lists stay unchanged.
const WalletUtxo* find_regular_utxo(const WalletState& state, const elements::OutPoint& outpoint) {
  for (const auto& [account, list] : state.utxos) {
    if (account != brevisto::proto::REG) continue;
    for (const auto& utxo : list) {
      if (utxo.txid == outpoint.txid && utxo.vout == outpoint.index) return &utxo;
    }
  }
  return nullptr;
}

std::uint32_t read_le32(const elements::Bytes& v) {
  // The caller must make sure there are at least 4 bytes. The lowest byte comes first: 01 00 00 00
  // reads as 1 and 83 00 00 00, in hex, as 131.
  return static_cast<std::uint32_t>(v[0]) | static_cast<std::uint32_t>(v[1]) << 8 |
         static_cast<std::uint32_t>(v[2]) << 16 | static_cast<std::uint32_t>(v[3]) << 24;
}

void start_wallet_connect(WorkerData& data) {
  WalletState* state = loaded_wallet_state(data);
  // Without a loaded wallet this returns quietly and no slot is made, which the other functions
  // treat as having no wallet.
  if (!data.wallet_data || !state || !state->kit) return;
  const auto& kit = *state->kit;
  const auto mbk = kit.master_blinding_key();
  // The connection key comes from the master blinding key and the network. It does not need
  // signing_key, so a wallet whose keys are held by a Jade can connect as well.
  auto key = brevisto_common::derive_wallet_key(std::span<const std::uint8_t>(mbk.data(), mbk.size()),
                                                kit.network());
  auto pair = brevisto_common::ConnectKeyPair::from_secret(key.secret_key);
  // Wiped before the result is tested, and not needed any more once the pair exists.
  elements::secure_wipe(key.secret_key);
  if (!pair) base::panic("must not fail");
  if (!data.settings.install_id) base::panic("install_id must be set");

  // The web app is given the native segwit account's watch-only descriptor.
  std::string descriptor = kit.descriptor(0);
  // The first P2WPKH account wins; if there is none, the descriptor of account 0 set above stays.
  for (std::size_t i = 0; i < kit.account_count(); ++i) {
    if (kit.account_kind(i) == WalletScriptKind::P2wpkh) {
      descriptor = kit.descriptor(i);
      break;
    }
  }
  const std::uint64_t generation = next_generation.fetch_add(1);
  auto slot = std::make_shared<WalletConnectSlot>(
      generation, brevisto_common::wallet_connect_new(data.settings.install_id->bytes, std::move(descriptor),
                                                      std::move(*pair)));
  // The runtime must exist before the link, which is started on it.
  slot->runtime = std::make_unique<ws::Runtime>(1);
  // A relay address set in the worker data takes precedence over the one for the environment.
  const std::string url = data.relay_url ? *data.relay_url : relay_url(data.env);
  slot->link = ws::ws_client_start(
      url, *slot->runtime,
      [sender = data.worker_sender, generation](ws::WsClientEvent event) {
        queue_wallet_connect_event(sender, generation, std::move(event));
      });
  // Gives the new link the app's present state at once; later changes come through
  // publish_wallet_connect_active.
  ws::ws_client_publish_active(slot->link->active, data.app_active);
  // Stored last, when the slot is complete. Any slot from before is released here, and events
  // still queued for it no longer match the generation.
  data.wallet_data->wallet_connect = std::move(slot);
}

}  // namespace

// The runtime and the link are filled in afterwards by start_wallet_connect, which is why users of
// the link test it first.
WalletConnectSlot::WalletConnectSlot(std::uint64_t generation_, brevisto_common::WalletConnectState state_)
    : generation(generation_), state(std::move(state_)) {}

WalletConnectSlot::~WalletConnectSlot() {
  // The link's senders go first, so its task ends before the loop stops.
  link.reset();
  runtime.reset();
}

std::string relay_url(brevisto_types::Env env) {
  namespace config = brevisto_types::config;
  switch (env) {
    case brevisto_types::Env::Prod: return fmt::format("wss://{}/wallet-connect", config::kProdRelayHost);
    case brevisto_types::Env::Testnet: return fmt::format("wss://{}/wallet-connect", config::kTestnetRelayHost);
    case brevisto_types::Env::LocalLiquid: return "ws://127.0.0.1:51225";
    case brevisto_types::Env::LocalTestnet: return "ws://127.0.0.1:51235";
    case brevisto_types::Env::LocalRegtest: return "ws://127.0.0.1:51245";
  }
  // Reached only with a value outside the enum, as each named environment returns above.
  base::panic("unknown environment");
}

std::optional<std::string> checked_origin(std::string_view domain) {
  if (domain.empty() || domain.size() > 300) return std::nullopt;
  for (const char c : domain) {
    const auto u = static_cast<unsigned char>(c);
    // Only printable ASCII passes. Spaces and control characters could break up the displayed
    // name, and letters of other scripts can look like Latin ones.
    if (u <= 0x20 || u >= 0x7f) return std::nullopt;
  }
  std::string text(domain);
  const bool has_scheme = text.find("://") != std::string::npos;
  if (has_scheme && !text.starts_with("https://") && !text.starts_with("http://")) return std::nullopt;
  // The parser needs a scheme, so a bare "shop.example:8443" is read as https.
  if (!has_scheme) text = "https://" + text;
  auto parsed = brevisto_common::url::parse(text);
  if (!parsed) return std::nullopt;
  const bool is_host = parsed->host_kind == brevisto_common::url::HostKind::Domain ||
                       parsed->host_kind == brevisto_common::url::HostKind::Ipv4 ||
                       parsed->host_kind == brevisto_common::url::HostKind::Ipv6;
  if (!is_host || !parsed->userinfo.empty() || (parsed->path != "/" && !parsed->path.empty()) ||
      parsed->has_query || parsed->has_fragment) {
    return std::nullopt;
  }
  // The text after the scheme must be the host and port as given, bar a
  // final "/" and letter case: nothing the parser dropped or rewrote.
  std::string rest = text.substr(text.find("://") + 3);
  if (rest.ends_with('/')) rest.pop_back();
  // The brackets are put back around an IPv6 address, so that it matches the given text and a port
  // can follow it.
  std::string host = parsed->host_kind == brevisto_common::url::HostKind::Ipv6 ? "[" + parsed->host + "]"
                                                                               : parsed->host;
  if (parsed->has_port) host += fmt::format(":{}", parsed->port);
  std::string lowered = rest;
  for (auto& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The second test lets through a port that is in the text but that the parser reports as absent,
  // as URL parsers do with a scheme's default port: "shop.example:443" then gives "shop.example".
  if (lowered != host && !(parsed->has_port == false && lowered.starts_with(host + ":"))) return std::nullopt;
  return host;
}

void process_wallet_connect(WorkerData& data, brevisto_common::WalletConnectInput input) {
  run_input(data, std::move(input));
}

void queue_wallet_connect_event(const WorkerSender& sender, std::uint64_t generation, ws::WsClientEvent event) {
  (void)sender.send(WalletConnect{[generation, event = std::move(event)](WorkerData& data) mutable {
    WalletConnectSlot* slot = slot_of(data);
    // If the wallet was reopened in the meantime, an event of generation 1 finds slot 2 and is
    // dropped, so an old connection cannot disturb the state of the new one.
    if (!slot || slot->generation != generation) return;
    process_wallet_connect(data, In{In::Transport{std::move(event)}});
  }});
}

// True means that the message belongs here, not that it succeeded; false leaves it to the caller.
bool handle_wallet_connect_request(WorkerData& data, const To& msg) {
  switch (msg.msg_case()) {
    case To::kAppLink: app_link(data, msg.app_link().url()); return true;
    case To::kSignerResponse: signer_response(data, msg.signer_response()); return true;
    case To::kStopSession: process_wallet_connect(data, In{In::StopSession{msg.stop_session().session_id()}}); return true;
    default: return false;
  }
}

void publish_wallet_connect_active(WorkerData& data) {
  WalletConnectSlot* slot = slot_of(data);
  // Without a link there is nothing to tell, and the change is not lost, since
  // start_wallet_connect publishes the current value itself.
  if (slot && slot->link) ws::ws_client_publish_active(slot->link->active, data.app_active);
}

namespace {

std::expected<elements::Pset, std::string> sign_connect_pset_on_jade(WorkerData& data, elements::Pset pset) {
  auto signatures = jade_sign_connect_pset(data, pset);
  if (!signatures) return std::unexpected(signatures.error());
  std::size_t signed_inputs = 0;
  for (std::size_t i = 0; i < signatures->size(); ++i) {
    auto& signature = (*signatures)[i];
    // Entry i belongs to input i of the PSET, and an empty entry is an input the device did not
    // sign.
    if (!signature) continue;
    auto& input = pset.input(i);
    // The public key is part of the record's key, so signatures made by other keys for the same
    // input have their own records.
    input.set(elements::pset_key(elements::pset_type::kInPartialSig, elements::ByteView(signature->public_key)),
              std::move(signature->signature));
    // A redeem script already in the PSET is kept.
    if (!signature->redeem_script.empty() && !input.get(elements::pset_key(elements::pset_type::kInRedeemScript)))
      input.set(elements::pset_key(elements::pset_type::kInRedeemScript), std::move(signature->redeem_script));
    ++signed_inputs;
  }
  if (signed_inputs == 0) return std::unexpected(std::string(kNothingToSign));
  return pset;
}

}  // namespace

// Signs the inputs that spend this wallet's own regular coins and leaves the others as they are.
// The PSET is taken by value, so an error halfway through discards the signatures made so far and
// no partly signed result gets out.
std::expected<elements::Pset, std::string> sign_connect_pset(WorkerData& data, elements::Pset pset) {
  WalletState* state = loaded_wallet_state(data);
  if (!data.wallet_data || !state) return std::unexpected(std::string("no wallet_data"));
  if (!state->signing_key && !state->jade) return std::unexpected(std::string("signer creation failed"));
  const auto unsigned_tx = pset.unsigned_transaction();
  if (!unsigned_tx) return std::unexpected(std::string(elements::text(unsigned_tx.error())));
  // The signatures commit to the outputs' commitments: they must prove the
  // figures the request was shown with, as the analysis checks them.
  if (!state->kit) return std::unexpected(std::string("wallet not found"));
  if (auto proven = state->kit->pset_details(pset); !proven) return std::unexpected(proven.error());
  // The branch comes after the analysis, so a PSET for the Jade has passed the same check as one
  // signed here.
  if (!state->signing_key) return sign_connect_pset_on_jade(data, std::move(pset));
  const bool mainnet = state->kit ? state->kit->mainnet() : true;
  // One sighasher serves all inputs. That works because the signatures go into the PSET and the
  // transaction it hashes stays unchanged.
  elements::SegwitV0Sighasher sighasher(*unsigned_tx);
  std::size_t signed_inputs = 0;
  for (std::size_t i = 0; i < unsigned_tx->inputs.size(); ++i) {
    // Ownership is decided by the wallet's own list of coins, not by what the PSET says about its
    // inputs.
    const WalletUtxo* utxo = find_regular_utxo(*state, unsigned_tx->inputs[i].prevout);
    if (!utxo || !utxo->public_key) continue;  // not ours to sign
    if (utxo->kind != WalletScriptKind::P2wpkh && utxo->kind != WalletScriptKind::P2shP2wpkh) continue;
    std::uint32_t sighash_type = elements::kSighashAll;
    if (const auto* v = pset.input(i).get(elements::pset_key(elements::pset_type::kInSighashType))) {
      // A value that is not 4 bytes long becomes type 0 and is refused by the next test. Without
      // the field SIGHASH_ALL applies, so each signature made here covers all inputs and outputs.
      sighash_type = v->size() == 4 ? read_le32(*v) : 0;
      if (sighash_type != elements::kSighashAll) {
        return std::unexpected(fmt::format("input {} declares unsupported sighash type {}", i, sighash_type));
      }
    }
    // The spent output the PSET names must be the wallet's, or the
    // signature would commit to another amount than the one shown.
    if (auto named = pset.input_utxo(i)) {
      if (named->script_pubkey != utxo->script_pubkey || !(named->value == utxo->value_commitment) ||
          !(named->asset == utxo->asset_commitment)) {
        return std::unexpected(fmt::format("unexpected witness_utxo for input {}", i));
      }
    }
    // Purpose 84 is for native segwit and 49 for segwit inside P2SH. On mainnet, external index 5
    // of a native segwit account gives m/84'/1776'/0'/0/5; other networks use coin type 1.
    const std::uint32_t purpose = utxo->kind == WalletScriptKind::P2wpkh ? 84 : 49;
    if (utxo->index >= elements::kHardened) continue;
    const std::uint32_t path[] = {purpose | elements::kHardened, (mainnet ? 1776u : 1u) | elements::kHardened,
                                  elements::kHardened, utxo->is_internal ? 1u : 0u, utxo->index};
    auto key = state->signing_key->derive_path(path);
    if (!key) return std::unexpected(std::string("key derivation failed"));
    // The path assumes the first account. If the derived key is not the one recorded for the coin,
    // the input is skipped, as a signature by another key could not spend it.
    if (key->public_key() != *utxo->public_key) continue;
    auto secret = key->secret_key();
    if (!secret) return std::unexpected(std::string("signer creation failed"));
    auto stack = sign_input(sighasher, i, *utxo, *secret, elements::kSighashAll);
    elements::secure_wipe(*secret);
    const auto& pub = *utxo->public_key;
    // The kinds let through above put the signature in element 0 of the stack, with the sighash
    // byte already appended, which is the form a partial signature record holds.
    pset.input(i).set(elements::pset_key(elements::pset_type::kInPartialSig, elements::ByteView(pub.data(), pub.size())),
                      std::move(stack[0]));
    ++signed_inputs;
    if (utxo->kind == WalletScriptKind::P2shP2wpkh) {
      // Whoever completes the PSET needs this script to build the input's script-sig; native
      // segwit inputs have none.
      if (auto redeem = redeem_script(*utxo)) {
        pset.input(i).set(elements::pset_key(elements::pset_type::kInRedeemScript), *redeem);
      }
    }
  }
  // An answer without a single signature of ours would tell the web app
  // the wallet signed; the request stays open instead (the wallet may not
  // have synced the coins it spends yet).
  if (signed_inputs == 0) return std::unexpected(std::string(kNothingToSign));
  return pset;
}

void install_wallet_connect_hooks(WorkerHooks& hooks) {
  auto opened = std::move(hooks.on_wallet_opened);
  // The hook installed earlier is kept and runs first, so the link starts only after the other
  // work for opening a wallet is done.
  hooks.on_wallet_opened = [opened = std::move(opened)](WorkerData& data) {
    if (opened) opened(data);
    start_wallet_connect(data);
  };
  auto token = std::move(hooks.push_token_to_wallet_connect);
  hooks.push_token_to_wallet_connect = [token = std::move(token)](WorkerData& data, const std::string& value) {
    if (token) token(data, value);
    // The slot is looked up when the token arrives. With no slot the token goes no further than
    // the earlier hook.
    if (slot_of(data)) process_wallet_connect(data, In{In::RegisterFcmToken{value}});
  };
}

}  // namespace brevisto_client::worker
