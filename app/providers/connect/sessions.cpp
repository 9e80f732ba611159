/*
 * Keeps the list of connected sessions and carries a user's accept from the click to the sent
 * acceptance. The notifier owns the list and emits changed after it alters it. SignerAcceptance
 * keeps one wait per request id in waits_: accept opens it and starts the gate, and the gate's
 * outcome closes it and may send. end, endAll and onStoreChanged close a wait without sending,
 * after which a late gate outcome finds nothing to answer.
 */
#include "app/providers/connect/sessions.h"

#include <fmt/format.h>

#include "base/log.h"

namespace app::providers::connect {

namespace {
constexpr std::string_view kSessionsTarget = "app::providers::connect::sessions";

VuziruvaSession from_message(const pb::Session& s) { return {s.session_id(), s.domain(), s.is_local()}; }
}  // namespace

std::string VuziruvaSession::text() const {
  return fmt::format("VuziruvaSession(sessionId: {}, domain: {}, isLocal: {})", sessionId, domain, isLocal);
}

std::vector<pb::Session> VuziruvaSessionNotifier::messages() const {
  std::vector<pb::Session> out;
  for (const auto& s : sessions_) {
    pb::Session m;
    m.set_session_id(s.sessionId);
    m.set_domain(s.domain);
    m.set_is_local(s.isLocal);
    out.push_back(std::move(m));
  }
  return out;
}

void VuziruvaSessionNotifier::addSession(const pb::Session& session) {
  // The session id is the key: a session whose id is already listed is ignored without a signal,
  // even if its domain differs.
  if (byId(session.session_id())) return;
  base::log::debug(kSessionsTarget, "VuziruvaSessionNotifier::addSession: {}", session.ShortDebugString());
  sessions_.push_back(from_message(session));
  emit changed();
}

void VuziruvaSessionNotifier::removeSessions(const std::string& sessionId) {
  base::log::debug(kSessionsTarget, "VuziruvaSessionNotifier::removeSession: {}", sessionId);
  if (std::erase_if(sessions_, [&](const auto& s) { return s.sessionId == sessionId; }) != 0) emit changed();
}

// The new list is built aside and then moved in whole. Unlike adding or removing, this emits
// changed even when the list is the same as before.
void VuziruvaSessionNotifier::replaceSessions(const pb::From_SessionList& list) {
  std::vector<VuziruvaSession> next;
  std::string text;
  for (const auto& s : list.sessions()) {
    next.push_back(from_message(s));
    text += (text.empty() ? "" : ", ") + next.back().text();
  }
  base::log::debug(kSessionsTarget, "VuziruvaSessionNotifier::replaceSessions: [{}]", text);
  sessions_ = std::move(next);
  emit changed();
}

std::optional<VuziruvaSession> VuziruvaSessionNotifier::byId(const std::string& sessionId) const {
  for (const auto& s : sessions_) {
    if (s.sessionId == sessionId) return s;
  }
  return std::nullopt;
}

bool VuziruvaSessionNotifier::hasDomain(const std::string& domain) const {
  for (const auto& s : sessions_) {
    if (s.domain == domain) return true;
  }
  return false;
}

SignerAcceptance::SignerAcceptance(AcceptanceDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {}

SignerAcceptance::~SignerAcceptance() = default;

void SignerAcceptance::accept(std::int64_t id, const std::string& reqId) {
  // A second accept for the same request, such as a double click, is ignored while the first still
  // waits, so the gate is not opened twice.
  if (waits_.contains(reqId)) return;
  auto& w = waits_[reqId];
  w.id = id;
  w.wait = std::make_unique<state::PendingRequest>();
  const state::RequestId wait = w.wait->begin();
  emit changed();
  // Without a gate the accept counts as allowed and takes the same path through the callback.
  auto gate = deps_.gate ? deps_.gate() : state::Async<bool>::ready(true);
  gate.then([this, id, reqId, wait, alive = std::weak_ptr<int>(alive_)](const bool& allowed) {
    // alive_ is owned by this object alone, so an expired pointer means the object is gone. This
    // must be tested before any member is touched.
    if (alive.expired()) return;
    // The outcome answers only the accept it was asked for: one that ended
    // (its request gone, a restart, its view closed) sends nothing.
    const auto it = waits_.find(reqId);
    if (it == waits_.end() || !it->second.wait->answer(wait)) {
      base::log::debug(kSessionsTarget, "acceptance check for request {} came after its wait ended", reqId);
      return;
    }
    // The wait is erased before the store is changed, so if the removal below leads to
    // onStoreChanged, it finds no wait left to end for this request.
    waits_.erase(it);
    // The request is looked up again because it may have left the store while the gate was open.
    // If the gate refused or the request is gone, nothing is sent and the store is left as it is.
    const auto entry = allowed && deps_.store ? deps_.store->pendingRequest(id, reqId) : std::nullopt;
    if (entry) {
      // The accept names what was shown: the library signs that PSET or nothing.
      if (deps_.accept) deps_.accept(reqId, entry->sign.pset_hash());
      deps_.store->removeNotification(id, NotificationRemovalReason::acceptedByUser);
    }
    emit changed();
  });
}

void SignerAcceptance::end(const std::string& reqId, state::WaitEnd how) {
  const auto it = waits_.find(reqId);
  if (it == waits_.end()) return;
  // The wait is taken out of the map before it is ended, so anything that ending it sets off
  // already sees the request as not in progress.
  auto done = std::move(it->second.wait);
  waits_.erase(it);
  done->end(how);
  base::log::debug(kSessionsTarget, "acceptance of request {} ended: {}", reqId, state::wait_end_name(how));
  emit changed();
}

void SignerAcceptance::endAll(state::WaitEnd how) {
  // The ids are copied first because end erases from waits_, which would invalidate this loop's
  // iterator and the key passed by reference.
  std::vector<std::string> ids;
  for (const auto& [reqId, w] : waits_) ids.push_back(reqId);
  for (const auto& reqId : ids) end(reqId, how);
}

void SignerAcceptance::onStoreChanged() {
  if (!deps_.store) return;
  std::vector<std::string> gone;
  for (const auto& [reqId, w] : waits_) {
    if (!deps_.store->pendingRequest(w.id, reqId)) gone.push_back(reqId);
  }
  // Ending is put off until the scan is over, since end changes the map being scanned. Whatever
  // made the request leave the store, its wait ends as an error.
  for (const auto& reqId : gone) end(reqId, state::WaitEnd::error);
}

}  // namespace app::providers::connect
