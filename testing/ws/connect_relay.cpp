/*
 * Plays a wallet-connect relay for tests, keeping the sessions, pending requests and received
 * actions that a wallet's JSON frames act on. The server's text callback hands each frame to
 * handle, which returns the direct reply first and then the notices that follow from it. Test
 * threads push requests and removals from the other side, changing the same state before they
 * send. A Login is accepted only after a Challenge, whose value it has to sign. All state is
 * behind one mutex, and the wait methods poll copies of it.
 */
#include "testing/ws/connect_relay.h"

#include <thread>

#include <nlohmann/json.hpp>
#include <secp256k1_extrakeys.h>
#include <secp256k1_schnorrsig.h>

#include "base/secp_context.h"
#include "brevisto_common/random_id.h"
#include "brevisto_common/wallet_connect.h"
#include "elements/encoding.h"

namespace brevisto_testing::ws {

namespace {

using json = nlohmann::json;

std::string resp(std::int64_t id, const std::string& name, json body) {
  // The JSON library turns a list of pairs that begin with strings into an object, so the braces
  // around name give a one-key object: {"Resp":{"id":1,"resp":{"Challenge":{...}}}}.
  return json{{"Resp", {{"id", id}, {"resp", {{name, std::move(body)}}}}}}.dump();
}

std::string error(std::int64_t id, const std::string& code, const std::string& message) {
  return json{{"Error", {{"id", id}, {"err", {{"code", code}, {"message", message}}}}}}.dump();
}

std::string notif(const std::string& name, json body) {
  return json{{"Notif", {{"notif", {{name, std::move(body)}}}}}}.dump();
}

json session_json(const ConnectRelay::SessionEntry& s) {
  return json{{"session_id", s.session_id}, {"domain", s.domain}, {"is_local", s.is_local}};
}

json sign_json(const ConnectRelay::SignEntry& s) {
  return json{{"request_id", s.request_id}, {"domain", s.domain}, {"pset", s.pset}, {"ttl", s.ttl_ms}};
}

bool verify_login(const std::string& challenge, const std::string& public_key_hex, const std::string& signature_hex) {
  const auto key = elements::hex_decode(public_key_hex);
  const auto sig = elements::hex_decode(signature_hex);
  // Bad hex or a wrong length counts as a failed signature, not as an exception. The sizes must be
  // settled here because the library calls below read 32 and 64 bytes through bare pointers.
  if (!key || !sig || key->size() != 32 || sig->size() != 64) return false;
  secp256k1_xonly_pubkey pub;
  // Parsing can still fail for 32 bytes that are not the x coordinate of a curve point.
  if (secp256k1_xonly_pubkey_parse(base::secp_context(), &pub, key->data()) != 1) return false;
  const auto digest = brevisto_common::login_digest(
      brevisto_common::login_tag_prefix(brevisto_common::kDefaultLoginTag), challenge);
  // The digest covers the challenge as the hex text that was sent, not the bytes it encodes.
  return secp256k1_schnorrsig_verify(base::secp_context(), sig->data(), digest.data(), digest.size(), &pub) == 1;
}

// Polls every 2 ms with a last check after the deadline, so a zero timeout still tests once. The
// condition takes the mutex itself; a caller that holds it must not wait here.
template <typename F>
bool wait_for(F&& done, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

}  // namespace

ConnectRelay::ConnectRelay(std::uint16_t port) : server_(false, port) {
  server_.on_text([this](const std::string& text) -> std::vector<std::string> {
    try {
      // handle uses throwing JSON accessors, for example when "req" is missing or a field has
      // another type. Its lock is released as the exception leaves, and the reply carries id 0
      // because the request's own id is out of reach here.
      return handle(text);
    } catch (const std::exception&) {  // a frame of another shape than expected
      return {error(0, "InvalidRequest", "invalid frame")};
    }
  });
}

void ConnectRelay::set_sessions(std::vector<SessionEntry> sessions) {
  std::lock_guard lock(mutex_);
  // Sends no notice: the wallet learns of the new list from its next Login reply.
  sessions_ = std::move(sessions);
}

void ConnectRelay::set_sign_requests(std::vector<SignEntry> requests) {
  std::lock_guard lock(mutex_);
  sign_requests_ = std::move(requests);
}

void ConnectRelay::push_login_request(const std::string& request_id, const std::string& domain,
                                      std::uint64_t ttl_ms) {
  {
    std::lock_guard lock(mutex_);
    // Stored before the notice goes out, since the wallet may answer at once and handle looks the
    // id up. A repeated id takes the newer domain.
    login_domains_[request_id] = domain;
  }
  server_.send_text(notif("LoginRequestCreated",
                          {{"request", {{"request_id", request_id}, {"domain", domain}, {"ttl", ttl_ms}}}}));
}

void ConnectRelay::push_sign_request(const SignEntry& request) {
  {
    std::lock_guard lock(mutex_);
    sign_requests_.push_back(request);
  }
  server_.send_text(notif("SignRequestCreated", {{"request", sign_json(request)}}));
}

void ConnectRelay::push_login_removed(const std::string& request_id) {
  {
    std::lock_guard lock(mutex_);
    login_domains_.erase(request_id);
  }
  // Sent whether or not the id was pending, so a test can also announce the removal of an unknown
  // request.
  server_.send_text(notif("LoginRequestRemoved", {{"request_id", request_id}}));
}

void ConnectRelay::push_sign_removed(const std::string& request_id) {
  {
    std::lock_guard lock(mutex_);
    std::erase_if(sign_requests_, [&](const SignEntry& s) { return s.request_id == request_id; });
  }
  server_.send_text(notif("SignRequestRemoved", {{"request_id", request_id}}));
}

// Goes out as given, without touching the stored state.
void ConnectRelay::push_raw(const std::string& frame) { server_.send_text(frame); }

std::vector<std::string> ConnectRelay::handle(const std::string& text) {
  // The false argument makes bad JSON a discarded value instead of an exception.
  const json frame = json::parse(text, nullptr, false);
  if (frame.is_discarded() || !frame.contains("Req")) return {error(0, "InvalidRequest", "invalid frame")};
  const json& req_frame = frame.at("Req");
  const std::int64_t id = req_frame.value("id", 0);
  const json& req = req_frame.at("req");
  // The single key is the request's name and its value the body; none or several keys would leave
  // the name undefined.
  if (!req.is_object() || req.size() != 1) return {error(id, "InvalidRequest", "invalid request")};
  const std::string name = req.begin().key();
  const json& body = req.begin().value();

  std::lock_guard lock(mutex_);
  if (name == "Challenge") {
    const auto bytes = brevisto_common::random_bytes_16();
    // Each Challenge replaces the one before, so only the latest can be signed.
    challenge_ = elements::hex_encode(elements::ByteView(bytes.data(), bytes.size()));
    return {resp(id, "Challenge", {{"challenge", challenge_}})};
  }
  if (name == "Login") {
    const std::string key = body.value("public_key", "");
    // An empty challenge_ means none was asked for, or the last was already used by an accepted
    // login. A refused login leaves it in place, so the client may try again with it.
    if (challenge_.empty() || !verify_login(challenge_, key, body.value("signature", ""))) {
      ++refused_;
      return {error(id, "InvalidRequest", "invalid signature")};
    }
    challenge_.clear();
    logins_.push_back(key);
    // Pending login requests are not part of this reply; only sessions and sign requests are.
    json sessions = json::array();
    for (const auto& s : sessions_) sessions.push_back(session_json(s));
    json signs = json::array();
    for (const auto& s : sign_requests_) signs.push_back(sign_json(s));
    return {resp(id, "Login", {{"sessions", sessions}, {"sign_requests", signs}})};
  }
  if (name == "RegisterFcm") {
    tokens_.push_back(body.value("token", ""));
    return {resp(id, "RegisterFcm", json::object())};
  }
  if (name != "UserAction") return {error(id, "InvalidRequest", "unknown request")};
  const json& action = body.at("action");
  // Recorded before the confirm check, so wait_actions also sees actions that are never confirmed.
  actions_.push_back(action.dump());
  if (!confirm_actions_) return {};
  std::vector<std::string> out{resp(id, "UserAction", json::object())};
  if (!action.is_object() || action.size() != 1) return out;
  const std::string kind = action.begin().key();
  const json& a = action.begin().value();
  const std::string request_id = a.value("request_id", "");
  if (kind == "AcceptLoginRequest" || kind == "CancelLoginRequest") {
    auto it = login_domains_.find(request_id);
    // An unknown or already answered request gets the plain reply and no notices.
    if (it == login_domains_.end()) return out;
    // Copied, because erasing the entry destroys the string that it->second refers to.
    const std::string domain = it->second;
    login_domains_.erase(it);
    out.push_back(notif("LoginRequestRemoved", {{"request_id", request_id}}));
    if (kind == "AcceptLoginRequest") {
      // The first accepted login becomes session "s1". Its SessionCreated follows the reply and
      // LoginRequestRemoved.
      SessionEntry session{"s" + std::to_string(next_session_++), domain, false};
      sessions_.push_back(session);
      out.push_back(notif("SessionCreated", {{"session", session_json(session)}}));
    }
  } else if (kind == "AcceptSignRequest" || kind == "CancelSignRequest") {
    const auto before = sign_requests_.size();
    std::erase_if(sign_requests_, [&](const SignEntry& s) { return s.request_id == request_id; });
    // Accepting and cancelling both just remove the request; the notice is sent only if the list
    // shrank, so a repeated answer brings none.
    if (sign_requests_.size() != before) out.push_back(notif("SignRequestRemoved", {{"request_id", request_id}}));
  } else if (kind == "StopSession") {
    const std::string session_id = a.value("session_id", "");
    const auto before = sessions_.size();
    std::erase_if(sessions_, [&](const SessionEntry& s) { return s.session_id == session_id; });
    // Stopping an unknown session is confirmed by the reply but announces nothing.
    if (sessions_.size() != before) out.push_back(notif("SessionRemoved", {{"session_id", session_id}}));
  }
  return out;
}

void ConnectRelay::set_confirm_actions(bool on) {
  std::lock_guard lock(mutex_);
  confirm_actions_ = on;
}

std::vector<std::string> ConnectRelay::actions() const {
  std::lock_guard lock(mutex_);
  return actions_;
}

bool ConnectRelay::wait_actions(std::size_t n, std::chrono::milliseconds timeout) const {
  // actions() locks on every poll, so the mutex is free between polls for handle to add entries.
  return wait_for([&] { return actions().size() >= n; }, timeout);
}

std::vector<std::string> ConnectRelay::logins() const {
  std::lock_guard lock(mutex_);
  return logins_;
}

std::size_t ConnectRelay::refused_logins() const {
  std::lock_guard lock(mutex_);
  return refused_;
}

bool ConnectRelay::wait_logins(std::size_t n, std::chrono::milliseconds timeout) const {
  return wait_for([&] { return logins().size() >= n; }, timeout);
}

std::vector<std::string> ConnectRelay::push_tokens() const {
  std::lock_guard lock(mutex_);
  return tokens_;
}

}  // namespace brevisto_testing::ws
