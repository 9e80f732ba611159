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
  if (byId(session.session_id())) return;
  base::log::debug(kSessionsTarget, "VuziruvaSessionNotifier::addSession: {}", session.ShortDebugString());
  sessions_.push_back(from_message(session));
  emit changed();
}

void VuziruvaSessionNotifier::removeSessions(const std::string& sessionId) {
  base::log::debug(kSessionsTarget, "VuziruvaSessionNotifier::removeSession: {}", sessionId);
  if (std::erase_if(sessions_, [&](const auto& s) { return s.sessionId == sessionId; }) != 0) emit changed();
}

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

void SignerAcceptance::accept(std::int64_t id, const std::string& reqId) {
  if (in_flight_.contains(reqId)) return;
  in_flight_.insert(reqId);
  emit changed();
  auto gate = deps_.gate ? deps_.gate() : state::Async<bool>::ready(true);
  gate.then([this, id, reqId, alive = std::weak_ptr<int>(alive_)](const bool& allowed) {
    if (alive.expired()) return;
    auto finish = [&] {
      in_flight_.erase(reqId);
      emit changed();
    };
    if (!allowed) return finish();
    // A request answered, withdrawn or cleared while the gate waited is left alone.
    const auto entry = deps_.store ? deps_.store->pendingRequest(id, reqId) : std::nullopt;
    if (!entry) return finish();
    // The accept names what was shown: the library signs that PSET or nothing.
    if (deps_.accept) deps_.accept(reqId, entry->sign.pset_hash());
    deps_.store->removeNotification(id, NotificationRemovalReason::acceptedByUser);
    finish();
  });
}

}  // namespace app::providers::connect
