/*
 * Runs the client side of the wallet-connect protocol as a state machine that does no network I/O
 * itself: wallet_connect_process takes one input, changes the state and returns the effects for
 * the caller to carry out in order. A connection leads to a challenge request, the challenge to a
 * signed login, and the login reply to re-sent user actions and reconciled sign requests. User
 * actions stay pending in the state until the relay confirms them, so they survive a disconnect.
 * Open requests, pending actions and remembered old ids are all bounded.
 */
#include "brevisto_common/wallet_connect.h"

#include <functional>
#include <limits>
#include <utility>

#include <secp256k1_extrakeys.h>
#include <secp256k1_schnorrsig.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_types/debug_print.h"
#include "brevisto_common/random_id.h"
#include "brevisto_common/ws/frame_log.h"
#include "elements/encoding.h"
#include "base/secp_context.h"


namespace brevisto_common {


// ---- connect key ------------------------------------------------------------

std::optional<ConnectKeyPair> ConnectKeyPair::from_secret(const elements::SecretKey& secret) {
  ConnectKeyPair k;
  // secp256k1 refuses a secret that is zero or not below the group order; that gives nullopt here.
  if (secp256k1_keypair_create(base::secp_context(), &k.keypair_, secret.data()) != 1) return std::nullopt;
  return k;
}

// Also runs for the local copy in from_secret, so the secret does not linger on the stack there.
ConnectKeyPair::~ConnectKeyPair() { elements::secure_wipe(&keypair_, sizeof(keypair_)); }

elements::XOnlyPublicKey ConnectKeyPair::x_only_public_key() const {
  secp256k1_xonly_pubkey xonly;
  // The key pair was accepted by secp256k1 when it was made, so a failure here means broken state,
  // not bad input. The null argument leaves out the parity, which an x-only key does not carry.
  if (secp256k1_keypair_xonly_pub(base::secp_context(), &xonly, nullptr, &keypair_) != 1) base::panic("must not fail");
  elements::XOnlyPublicKey out{};
  if (secp256k1_xonly_pubkey_serialize(base::secp_context(), out.data(), &xonly) != 1) base::panic("must not fail");
  return out;
}

std::array<std::uint8_t, 64> ConnectKeyPair::sign_schnorr(const elements::Hash256& digest) const {
  // Fresh auxiliary bytes make two signatures of one digest differ, and both verify.
  std::array<std::uint8_t, 32> aux = random_bytes_32();
  std::array<std::uint8_t, 64> sig{};
  if (secp256k1_schnorrsig_sign32(base::secp_context(), sig.data(), digest.data(), &keypair_, aux.data()) != 1) {
    base::panic("must not fail");
  }
  return sig;
}

std::array<std::uint8_t, 64> login_tag_prefix(std::string_view tag) {
  // The tag's hash written twice is the BIP340 tagged-hash prefix. It fills exactly one 64-byte
  // SHA-256 block and can be computed once and reused for each login.
  const elements::Hash256 h = elements::sha256(elements::as_bytes(tag));
  std::array<std::uint8_t, 64> out{};
  std::copy(h.begin(), h.end(), out.begin());
  std::copy(h.begin(), h.end(), out.begin() + 32);
  return out;
}

elements::Hash256 login_digest(const std::array<std::uint8_t, 64>& prefix, std::string_view challenge) {
  // Hashes prefix, fixed text and challenge in that order. The verifier has to build the same
  // bytes, so changing any of them, even the space after the colon, makes logins fail.
  elements::Sha256 sha;
  sha.write(elements::ByteView(prefix.data(), prefix.size()));
  sha.write(std::string_view("brevisto login, nonce: "));
  sha.write(challenge);
  return sha.finalize();
}

// ---- state machine ----------------------------------------------------------

namespace {

constexpr std::string_view kWalletConnectTarget = "brevisto_common::wallet_connect";

using Effects = std::vector<WalletConnectEffect>;
using Effect = WalletConnectEffect;

void emit_frame(Effects& out, std::int32_t id, wc::Req req) {
  // The id ties a reply to its pending action. Frames that are not user actions go out with id 0.
  wc::To frame{wc::ToReq{id, std::move(req)}};
  out.push_back(Effect{Effect::Transport{ws::RequestMsg{wc::write_to(frame)}}});
}

void send_user_action(WalletConnectState& s, Effects& out, wc::UserAction action) {
  // Ids must keep growing, as the pending map relies on them for age; wrapping round would break
  // that, and signed overflow is undefined.
  if (s.next_action_id == std::numeric_limits<std::int32_t>::max()) base::panic("user action id must not overflow");
  const std::int32_t id = s.next_action_id++;
  // Stores a copy, because the action itself is moved into the frame further down.
  s.pending_actions.insert_or_assign(id, action);
  // A relay that never confirms cannot make the list grow: the oldest go
  // (ids only grow, so the map's first entry is the oldest).
  while (s.pending_actions.size() > kMaxPendingActions) {
    ++s.actions_dropped;
    if (s.actions_dropped == 1 || s.actions_dropped % 100 == 0) {
      base::log::warn(kWalletConnectTarget, "user action {} dropped unconfirmed: {} newer ones wait ({} dropped so far)",
                      s.pending_actions.begin()->first, kMaxPendingActions, s.actions_dropped);
    }
    s.pending_actions.erase(s.pending_actions.begin());
  }
  // While disconnected nothing is sent, and on_login sends the stored copy later. An action made
  // after connecting but before the login reply goes out both times, under the same id.
  if (s.relay_connected) emit_frame(out, id, wc::Req{wc::UserActionReq{std::move(action)}});
}

// Kept beside the id so that a login request and a sign request with equal ids are not mistaken
// for each other.
enum class Subject { login_request, sign_request, session };

// What a user action answers: a login or sign request, or a session.
std::pair<Subject, const std::string*> subject_of(const wc::UserAction& action) {
  // The returned pointer refers into the action and is valid only as long as that lives. The last
  // branch takes whatever is not named before it, so a new action type with a request_id would
  // count as a login answer.
  return std::visit(
      [](const auto& a) -> std::pair<Subject, const std::string*> {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, wc::StopSession>) return {Subject::session, &a.session_id};
        else if constexpr (std::is_same_v<A, wc::AcceptSignRequest> || std::is_same_v<A, wc::CancelSignRequest>)
          return {Subject::sign_request, &a.request_id};
        else return {Subject::login_request, &a.request_id};
      },
      action.value);
}

// The relay removed a request or session: answers to it still waiting for
// its confirmation are of no use there any more.
void drop_answers(WalletConnectState& s, const std::function<bool(Subject, const std::string&)>& removed) {
  for (auto it = s.pending_actions.begin(); it != s.pending_actions.end();) {
    // The id pointer refers into the map entry, so it must not be used after the erase below.
    const auto [kind, of] = subject_of(it->second);
    if (!removed(kind, *of)) {
      ++it;
      continue;
    }
    base::log::debug(kWalletConnectTarget, "user action {} dropped unconfirmed: the relay removed what it answers", it->first);
    it = s.pending_actions.erase(it);
  }
}

void drop_answers_to(WalletConnectState& s, Subject subject, const std::string& id) {
  drop_answers(s, [&](Subject kind, const std::string& of) { return kind == subject && of == id; });
}

// A request refused without being held: the cancel goes out once and is
// not kept for re-sending (a relay that never confirms it must not grow
// the pending actions).
void refuse_unheld(WalletConnectState& s, Effects& out, wc::UserAction action) {
  if (s.next_action_id == std::numeric_limits<std::int32_t>::max()) base::panic("user action id must not overflow");
  // Takes an id from the shared counter although nothing is stored, so a confirmation of this
  // cancel cannot clear some other action.
  const std::int32_t id = s.next_action_id++;
  if (s.relay_connected) emit_frame(out, id, wc::Req{wc::UserActionReq{std::move(action)}});
}

// The first request turned away is logged, then one line per hundred.
void log_turned_away(WalletConnectState& s, std::string_view kind, const std::string& id, std::string_view why) {
  ++s.turned_away;
  if (s.turned_away != 1 && s.turned_away % 100 != 0) return;
  base::log::warn(kWalletConnectTarget, "{} request {} {} ({} turned away so far)", kind, id, why, s.turned_away);
}

void retire_sign_request(WalletConnectState& s, const std::string& id) {
  // The set answers lookups and the queue keeps the age, so both must change together. An id
  // already retired is not queued twice; otherwise its first removal would forget it while the
  // queue still held it.
  if (!s.retired_sign_requests.insert(id).second) return;
  s.retired_order.push_back(id);
  while (s.retired_order.size() > kMaxRetiredSignRequests) {
    s.retired_sign_requests.erase(s.retired_order.front());
    s.retired_order.pop_front();
  }
}

// Whether one more request of `domain` stays within the open bounds.
bool room_for(const WalletConnectState& s, const std::string& domain) {
  // Login and sign requests share the total bound, and likewise the bound per domain below.
  if (s.login_requests.size() + s.sign_requests.size() >= kMaxOpenRequests) return false;
  std::size_t of_domain = 0;
  for (const auto& [id, r] : s.login_requests) of_domain += r.domain == domain ? 1 : 0;
  for (const auto& [id, r] : s.sign_requests) of_domain += r.domain == domain ? 1 : 0;
  return of_domain < kMaxOpenRequestsPerDomain;
}

// Holds a new sign request and announces it, unless its id is known (the
// first request under it stays as it was shown) or the bounds are reached
// (refused to the relay).
void add_sign_request(WalletConnectState& s, Effects& out, wc::SignRequest request) {
  // Retired ids count as known, so a removed request that the relay announces again is not shown a
  // second time while its id is remembered.
  if (s.sign_requests.contains(request.request_id) || s.retired_sign_requests.contains(request.request_id)) {
    log_turned_away(s, "sign", request.request_id, "dropped: its id is already known");
    return;
  }
  if (!room_for(s, request.domain)) {
    log_turned_away(s, "sign", request.request_id, "refused: too many open requests");
    refuse_unheld(s, out, wc::UserAction{wc::CancelSignRequest{request.request_id}});
    return;
  }
  // The map takes a copy and the effect takes the original, so this order matters.
  s.sign_requests.emplace(request.request_id, request);
  out.push_back(Effect{Effect::AddSignRequest{std::move(request)}});
}

void minimize_if_mobile(WalletConnectState& s, Effects& out, const std::string& request_id) {
  // Erasing the mark means one request minimizes the app at most once; a request that did not come
  // from a mobile link does nothing.
  if (s.mobile_requests.erase(request_id) != 0) out.push_back(Effect{Effect::MinimizeMobileApp{}});
}

void register_fcm_token(WalletConnectState& s, Effects& out) {
  // Called both when a token arrives and after login, so whichever comes last sends it. A token
  // that arrives offline waits in the state, and each new login registers it again.
  if (s.fcm_token && s.relay_connected && s.logged_in) emit_frame(out, 0, wc::Req{wc::RegisterFcmReq{*s.fcm_token}});
}

void on_login(WalletConnectState& s, Effects& out, wc::LoginResp resp) {
  // Must be set before register_fcm_token runs at the end, which sends nothing otherwise.
  s.logged_in = true;
  // The map is ordered by id, so actions are sent again in the order they were made. This runs
  // before the clean-up below, so an answer dropped there has still been sent once.
  for (const auto& [id, action] : s.pending_actions) emit_frame(out, id, wc::Req{wc::UserActionReq{action}});
  std::set<std::string> listed;
  for (const auto& r : resp.sign_requests) listed.insert(r.request_id);
  // A held request missing from the relay's list went away without a notification reaching us.
  // Clearing these before adding new ones frees room: at the bound, a listed new request would
  // otherwise be refused in favour of a dead one.
  for (auto it = s.sign_requests.begin(); it != s.sign_requests.end();) {
    if (listed.contains(it->first)) {
      ++it;
      continue;
    }
    out.push_back(Effect{Effect::RemoveSignRequest{it->first}});
    retire_sign_request(s, it->first);
    // The id is a reference to the map key, so the erase has to come last.
    drop_answers_to(s, Subject::sign_request, it->first);
    it = s.sign_requests.erase(it);
  }
  // Stopping a session the relay no longer lists is done.
  std::set<std::string> sessions;
  // Collected now because the session list is moved into an effect below.
  for (const auto& session : resp.sessions) sessions.insert(session.session_id);
  drop_answers(s, [&](Subject kind, const std::string& of) { return kind == Subject::session && !sessions.contains(of); });
  for (auto& r : resp.sign_requests) {
    // Without this test, each login would count every request still held as turned away.
    if (s.sign_requests.contains(r.request_id)) continue;  // known: left as it is
    add_sign_request(s, out, std::move(r));
  }
  out.push_back(Effect{Effect::SessionList{std::move(resp.sessions)}});
  register_fcm_token(s, out);
}

void on_message(WalletConnectState& s, Effects& out, std::string_view text) {
  auto frame = wc::read_from(text);
  if (!frame) {
    // Relay frames carry session data: the reason only, without its values.
    base::log::error(kWalletConnectTarget, "invalid server response: {}", ws::scrubbed_read_error(frame.error()));
    return;
  }
  if (auto* e = std::get_if<wc::FromError>(&frame->value)) {
    // An error reply does not clear the pending action with that id, which is sent again at the
    // next login if it is still there.
    base::log::debug(kWalletConnectTarget, "wallet-connect request failed: id={}, err={}", e->id, brevisto_types::debug_text(e->err));
    return;
  }
  if (auto* r = std::get_if<wc::FromResp>(&frame->value)) {
    std::visit(
        [&](auto& resp) {
          using R = std::decay_t<decltype(resp)>;
          if constexpr (std::is_same_v<R, wc::ChallengeResp>) {
            // Proves possession of the connect key by signing this connection's challenge. A
            // reconnect asks for a new challenge and signs again.
            const auto pub = s.key.x_only_public_key();
            const auto sig = s.key.sign_schnorr(login_digest(s.tag_prefix, resp.challenge));
            emit_frame(out, 0,
                       wc::Req{wc::LoginReq{brevisto_api::XOnlyPublicKey{pub}, brevisto_api::SchnorrSignature{sig},
                                            brevisto_api::InstallId{s.install_id}}});
          } else if constexpr (std::is_same_v<R, wc::LoginResp>) {
            on_login(s, out, std::move(resp));
          } else if constexpr (std::is_same_v<R, wc::UserActionResp>) {
            // An id that is not pending, such as that of an unheld refusal, erases nothing.
            s.pending_actions.erase(r->id);
          }
        },
        r->resp.value);
    return;
  }
  auto& notif = std::get<wc::FromNotif>(frame->value).notif;
  std::visit(
      [&](auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, wc::SessionCreatedNotif>) {
          out.push_back(Effect{Effect::SessionCreated{std::move(n.session)}});
        } else if constexpr (std::is_same_v<N, wc::SessionRemovedNotif>) {
          // Has to come before the next line, which moves the id away.
          drop_answers_to(s, Subject::session, n.session_id);
          out.push_back(Effect{Effect::SessionRemoved{std::move(n.session_id)}});
        } else if constexpr (std::is_same_v<N, wc::LoginRequestCreatedNotif>) {
          // An id already held skips the bounds because it replaces its entry and the number of
          // open requests stays the same. This differs from sign requests, where the first one
          // stays.
          if (!s.login_requests.contains(n.request.request_id) && !room_for(s, n.request.domain)) {
            log_turned_away(s, "login", n.request.request_id, "refused: too many open requests");
            refuse_unheld(s, out, wc::UserAction{wc::CancelLoginRequest{n.request.request_id}});
            return;
          }
          s.login_requests.insert_or_assign(n.request.request_id, n.request);
          out.push_back(Effect{Effect::AddLoginRequest{std::move(n.request)}});
        } else if constexpr (std::is_same_v<N, wc::LoginRequestRemovedNotif>) {
          // Login ids are not retired, so the same id can be announced and shown again later.
          s.login_requests.erase(n.request_id);
          drop_answers_to(s, Subject::login_request, n.request_id);
          out.push_back(Effect{Effect::RemoveLoginRequest{std::move(n.request_id)}});
        } else if constexpr (std::is_same_v<N, wc::SignRequestCreatedNotif>) {
          add_sign_request(s, out, std::move(n.request));
        } else {
          // A new notification type stops the build here instead of being treated as a removal.
          static_assert(std::is_same_v<N, wc::SignRequestRemovedNotif>);
          // Only a request that was held is retired, so removals of unknown ids do not push
          // remembered ones out of the bounded list.
          if (s.sign_requests.erase(n.request_id) != 0) retire_sign_request(s, n.request_id);
          drop_answers_to(s, Subject::sign_request, n.request_id);
          out.push_back(Effect{Effect::RemoveSignRequest{std::move(n.request_id)}});
        }
      },
      notif.value);
}

}  // namespace

WalletConnectState wallet_connect_new(const std::array<std::uint8_t, 16>& install_id, std::string descriptor,
                                      ConnectKeyPair key) {
  return WalletConnectState{.descriptor = std::move(descriptor),
                            .fcm_token = std::nullopt,
                            .install_id = install_id,
                            .key = std::move(key),
                            .tag_prefix = login_tag_prefix(kDefaultLoginTag)};
}

// The state has no lock, so calls on one state must not overlap. Effects are in the order they
// arose, for example an answer's frame before the request to minimize the app.
std::vector<WalletConnectEffect> wallet_connect_process(WalletConnectState& s, WalletConnectInput input) {
  using In = WalletConnectInput;
  Effects out;
  std::visit(
      [&](auto& in) {
        using I = std::decay_t<decltype(in)>;
        if constexpr (std::is_same_v<I, In::Transport>) {
          std::visit(
              [&](auto& ev) {
                using E = std::decay_t<decltype(ev)>;
                if constexpr (std::is_same_v<E, ws::WsClientEvent::Connected>) {
                  s.relay_connected = true;
                  emit_frame(out, 0, wc::Req{wc::ChallengeReq{}});
                } else if constexpr (std::is_same_v<E, ws::WsClientEvent::Disconnected>) {
                  // Only the two flags are reset. Pending actions, open requests and retired ids
                  // stay for the next login to reconcile.
                  s.relay_connected = false;
                  s.logged_in = false;
                } else {
                  on_message(s, out, ev.text);
                }
              },
              in.event.value);
        } else if constexpr (std::is_same_v<I, In::AppLink>) {
          // The mark is set for every link type, while just a login link also tells the relay
          // about the request.
          if (in.app_link.is_mobile) s.mobile_requests.insert(in.app_link.request_id);
          if (in.app_link.link_type == AppLinkType::Login) {
            send_user_action(s, out, wc::UserAction{wc::LinkLoginRequest{in.app_link.request_id}});
          }
        } else if constexpr (std::is_same_v<I, In::LoginAccepted>) {
          // The descriptor is copied, since later logins need it again.
          send_user_action(s, out, wc::UserAction{wc::AcceptLoginRequest{in.request_id, s.descriptor}});
          minimize_if_mobile(s, out, in.request_id);
        } else if constexpr (std::is_same_v<I, In::LoginRejected>) {
          send_user_action(s, out, wc::UserAction{wc::CancelLoginRequest{in.request_id}});
          minimize_if_mobile(s, out, in.request_id);
        } else if constexpr (std::is_same_v<I, In::SignAccepted>) {
          // The sign request stays in the state, and counts towards the bounds, until the relay
          // reports it removed or no longer lists it at login.
          send_user_action(s, out, wc::UserAction{wc::AcceptSignRequest{in.request_id, std::move(in.signed_pset)}});
          minimize_if_mobile(s, out, in.request_id);
        } else if constexpr (std::is_same_v<I, In::SignRejected>) {
          send_user_action(s, out, wc::UserAction{wc::CancelSignRequest{in.request_id}});
          minimize_if_mobile(s, out, in.request_id);
        } else if constexpr (std::is_same_v<I, In::StopSession>) {
          send_user_action(s, out, wc::UserAction{wc::StopSession{std::move(in.session_id)}});
        } else {
          static_assert(std::is_same_v<I, In::RegisterFcmToken>);
          // Stored first, so the token is kept even if it cannot be registered yet.
          s.fcm_token = std::move(in.token);
          register_fcm_token(s, out);
        }
      },
      input.value);
  return out;
}

}  // namespace brevisto_common
