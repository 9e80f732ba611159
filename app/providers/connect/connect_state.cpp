/*
 * Joins the request store, session list, automatic signing, acceptance and link handling into one
 * object by handing each part callbacks that lead back here. Answers to requests, whether from the
 * store or from the acceptance, meet in respond(), which builds the message for the library.
 * Session changes are applied to the session list first and then carried over to the automatic
 * signing switches. A clicked notification is parsed, then routed by the helper, which hands
 * web-app requests back to on_request_payload(). A link result is kept until the server is
 * connected, and act_on_link() is tried again whenever the result or the connection changes.
 */
#include "app/providers/connect/connect_state.h"

#include <QCoreApplication>

#include "base/log.h"

namespace app::providers::connect {

namespace {

// Fills only the callbacks the caller left empty, so a supplied one wins. The default sender holds
// its own copy of `send`, because the lambda outlives this call.
UniversalLinkDeps link_deps(UniversalLinkDeps links, const std::function<void(const pb::To&)>& send,
                            std::function<void(const LinkResultState&)> set_result) {
  if (!links.set_result) links.set_result = std::move(set_result);
  if (!links.send_app_link) {
    links.send_app_link = [send](const std::string& url) {
      pb::To to;
      to.mutable_app_link()->set_url(url);
      if (send) send(to);
    };
  }
  return links;
}

TxRoutingDeps tx_routing_deps(TxRoutingDeps d, const ConnectDeps& deps, std::function<void(const std::string&)> request) {
  if (!d.send) d.send = deps.send;
  if (!d.server_connected) d.server_connected = deps.server_connected;
  if (!d.on_request_payload) d.on_request_payload = std::move(request);
  return d;
}

}  // namespace

// The initialisers depend on the declaration order of the members: deps_ comes first because the
// others copy callbacks out of it, and notifications_ comes before acceptance_, which keeps a
// pointer to it. The store answers without a hash, while the acceptance passes on the hash of the
// request it accepted.
ConnectState::ConnectState(ConnectDeps deps, QObject* parent)
    : QObject(parent),
      deps_(std::move(deps)),
      notifications_(NotificationsDeps{deps_.clock, [this](const std::string& id, bool a) { respond(id, a); },
                                       deps_.after_event, deps_.announce, deps_.window}),
      autosign_(AutosignDeps{deps_.clock, deps_.autosign_domains, deps_.set_autosign_domain, deps_.caps}),
      acceptance_(AcceptanceDeps{&notifications_, deps_.gate,
                                 [this](const std::string& id, const std::string& hash) { respond(id, true, hash); }}),
      links_(link_deps(deps_.links, deps_.send, [this](const LinkResultState& r) { setLinkResult(r); })),
      notification_helper_(
          tx_routing_deps(deps_.tx_routing, deps_, [this](const std::string& data) { on_request_payload(data); })) {
  // An accept whose request left the store (answered, withdrawn, past its
  // deadline) ends before any view reads the store again.
  connect(&notifications_, &Notifications::changed, &acceptance_, [this] { acceptance_.onStoreChanged(); });
}

void ConnectState::clientStarting() { acceptance_.endAll(state::WaitEnd::restart); }

void ConnectState::replaceSessions(const pb::From_SessionList& list) {
  sessions_.replaceSessions(list);
  // A domain keeps automatic signing only while one of its sessions lives.
  std::vector<std::string> domains;
  // Read after the replacement, so only domains of the new list count. A domain with two sessions
  // is simply listed twice.
  for (const auto& s : sessions_.sessions()) domains.push_back(s.domain);
  autosign_.retainDomains(domains);
}

void ConnectState::addSession(const pb::Session& session) {
  // Must be asked before the session is added, since afterwards the domain would count as present.
  // With a stored switch on and no session, the switch goes off here; a second session of a
  // connected domain leaves it as it is.
  if (!sessions_.hasDomain(session.domain()) && autosign_.isAutosign(session.domain())) {
    base::log::info("app::providers::connect", "automatic signing of {} does not carry over to a new session",
                    session.domain());
    autosign_.setAutosign(session.domain(), false);
  }
  sessions_.addSession(session);
}

state::Async<bool> ConnectState::authenticate() const {
  return deps_.gate ? deps_.gate() : state::Async<bool>::ready(true);
}

bool ConnectState::hasLocalSession(const std::string& domain) const {
  for (const auto& s : sessions_.sessions()) {
    if (s.domain == domain && s.isLocal) return true;
  }
  return false;
}

// The switch alone is not enough: retainDomains() is given domains whether or not their sessions
// are local, so a switch can stay on for a domain that has no local session left.
bool ConnectState::autosignApplies(const std::string& origin) const {
  return hasLocalSession(origin) && autosign_.isAutosign(origin);
}

void ConnectState::removeSessions(const std::string& sessionId) {
  sessions_.removeSessions(sessionId);
  std::vector<std::string> domains;
  // Collected from the sessions that remain: a domain that loses one of two sessions keeps its
  // switch, one that loses its last does not.
  for (const auto& s : sessions_.sessions()) domains.push_back(s.domain);
  autosign_.retainDomains(domains);
}

void ConnectState::respond(const std::string& reqId, bool accept, const std::string& psetHash) {
  pb::To to;
  to.mutable_signer_response()->set_req_id(reqId);
  to.mutable_signer_response()->set_accept(accept);
  // Without a hash the field stays unset, as in a refusal.
  if (!psetHash.empty()) to.mutable_signer_response()->set_pset_hash(psetHash);
  if (deps_.send) deps_.send(to);
}

void ConnectState::showServerMessage(const std::string& title, const std::string& body) {
  if (deps_.post_message) deps_.post_message(QString::fromStdString(title), QString::fromStdString(body));
}

void ConnectState::onNotificationPayload(const QString& payload) {
  // Comes before parsing, so a click raises the window even when the payload is unreadable or has
  // nothing to route.
  if (deps_.show_window) deps_.show_window();
  const bool desktop = !(deps_.phone_style && deps_.phone_style());
  const std::string text = payload.toStdString();
  // Three outcomes: an error when the text cannot be read, a value holding nothing for a server
  // message, and a value holding a payload. The last line dereferences twice, which is valid only
  // after both checks.
  auto p = read_clicked_payload(text, desktop);
  if (!p) {
    if (desktop) {
      base::log::warn("app::providers::connect", "notification payload not read ({} bytes): {}", text.size(), p.error());
    } else {
      base::log::error("app::providers::connect", "[LocalNotificationService][init]: Cannot parse payload: {}", p.error());
    }
    return;
  }
  if (!*p) {
    // A server message: nothing to route.
    if (!desktop) base::log::warn("app::providers::connect", "[LocalNotificationService][init]: Empty notification payload");
    return;
  }
  notification_helper_.onNotificationData(**p);
}

void ConnectState::on_request_payload(const std::string& data) {
  const FCMPayload p{std::nullopt, std::nullopt, data};
  auto id = p.notificationId();
  // The request may have been answered or have expired since the notification was posted; then the
  // popups and the menu stay untouched.
  if (!id || !notifications_.getNotification(*id)) return;
  if (deps_.close_popups) deps_.close_popups();
  notifications_.setMenuSelection(*id);
}

void ConnectState::onTransactionsUpdated(const pb::From_UpdatedTxs& m) {
  // Updates matter only to waiting payloads.
  if (notification_helper_.delayedPayloads().empty()) return;
  // The items are copied because the work may run after `m` is gone.
  after_event([this, items = std::vector<pb::TransItem>(m.items().begin(), m.items().end())] {
    notification_helper_.onUpdatedTxs(items);
  });
}

void ConnectState::onTransactionShown(const pb::TransItem& item) {
  after_event([this, item] { notification_helper_.onShowTransaction(item); });
}

// Without a scheduler the work runs at once, inside the caller.
void ConnectState::after_event(std::function<void()> work) {
  if (deps_.after_event) {
    deps_.after_event(std::move(work));
  } else {
    work();
  }
}

std::pair<QString, std::string> ConnectState::announcement(const NotificationData& n) {
  const bool sign = n.kind == NotificationKind::sign;
  const QString title = sign ? QCoreApplication::translate("ConnectState", "Corvalink: Signature Required")
                             : QCoreApplication::translate("ConnectState", "Corvalink: Connection Requested");
  // The payload carries the store's id of the request, not its reqId; on_request_payload() looks
  // the request up by that id after a click.
  return {title, FCMPayload::forRequest(sign ? FCMPayloadType::vuziruvaSign : FCMPayloadType::vuziruvaConnect, n.id)
                     .toJsonString()};
}

void ConnectState::log_announcement(const NotificationData& n, const std::optional<std::string>& error) {
  const auto type = payload_type_member_name(n.kind == NotificationKind::sign ? FCMPayloadType::vuziruvaSign
                                                                             : FCMPayloadType::vuziruvaConnect);
  if (error) {
    base::log::error("app::providers::connect",
                     "[Notifications] Cannot post the OS notification for reqId={} origin={} id={} type={}: {}",
                     n.reqId, n.origin, n.id, type, *error);
    return;
  }
  base::log::debug("app::providers::connect",
                   "[Notifications] OS notification submitted for reqId={} origin={} id={} type={}; Notification "
                   "Center accepted the submission, which does not prove a banner was displayed",
                   n.reqId, n.origin, n.id, type);
}

void ConnectState::setLinkResult(LinkResultState r) {
  // Stored before the signal and act_on_link(), since listeners and the link step read the kept
  // result.
  link_result_ = std::move(r);
  emit linkResultChanged();
  act_on_link();
}

void ConnectState::onServerConnection() { act_on_link(); }

void ConnectState::act_on_link() {
  if (!deps_.start_swap_order) return;
  // Between queueing and running, another connection change would otherwise queue the same order a
  // second time.
  if (swap_link_queued_) return;
  if (!deps_.server_connected || !deps_.server_connected()) return;  // it waits
  using K = LinkResultState::Kind;
  if (link_result_.kind == K::empty) return;
  // Reached only while connected, so a failed link is logged then and not while offline.
  if (link_result_.kind != K::success) {
    base::log::warn("app::providers::connect", "Unhandled LinkResultState");
    return;
  }
  UniversalLink::handleSwapLinkResult(link_result_, [this](std::int64_t id, const std::string& privateId) {
    swap_link_queued_ = true;
    // The id and private id are captured by value, because the run may happen after this callback
    // has returned.
    auto run = [this, id, privateId] {
      swap_link_queued_ = false;
      deps_.start_swap_order(id, privateId);
      // Clearing the result ends the wait; if it were kept, the next connection change would start
      // the same order again. The call re-enters act_on_link() with the cleared result.
      setLinkResult({});
    };
    if (deps_.after_event) {
      deps_.after_event(std::move(run));
    } else {
      run();
    }
  });
}

}  // namespace app::providers::connect
