#include "app/providers/connect/connect_view.h"

#include "app/providers/wallet_state/amounts.h"

#include "base/log.h"

namespace app::providers::connect {

namespace {
constexpr std::string_view kConnectViewTarget = "app::providers::connect::view";
const QString kDialog = QStringLiteral("VuziruvaDialog");
const QString kSessionsDialog = QStringLiteral("VuziruvaSessionsDialog");

QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ConnectView::ConnectView(ConnectViewDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
  auto& c = deps_.connect;
  connect(&c.notifications(), &Notifications::changed, this, [this] {
    update();
    emit changed();
  });
  connect(&c.sessions(), &VuziruvaSessionNotifier::changed, this, &ConnectView::changed);
  connect(&c.acceptance(), &SignerAcceptance::changed, this, &ConnectView::changed);
  connect(&c.autosign(), &Autosign::changed, this, &ConnectView::changed);
  // The time-to-live line counts down once a second while a dialog shows.
  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, &ConnectView::changed);
}

QVariantMap request_fields(const NotificationData& n, const std::map<std::string, pb::Asset>& assets,
                           const std::string& policy, std::optional<std::int64_t> seconds_left) {
  wallet_state::AssetMap map;
  for (const auto& [id, a] : assets) map.put(a);
  const wallet_state::AssetUtils utils(map);
  // Exact to the last minimal unit, every decimal of the asset shown: what
  // is signed is never shown rounded.
  const auto amount = [&](std::int64_t units, const std::string& asset) {
    return q(wallet_state::AmountToString::amountToString(
        {units, false, utils.getPrecisionForAssetId(asset), true, false}));
  };
  QVariantMap out{{"id", QVariant::fromValue<qint64>(n.id)},
                  {"reqId", q(n.reqId)},
                  {"kind", n.kind == NotificationKind::connect ? QStringLiteral("connect") : QStringLiteral("sign")},
                  {"origin", q(n.origin)},
                  {"ttl", seconds_left ? QVariant::fromValue<qint64>(*seconds_left) : QVariant(-1)}};
  if (n.kind == NotificationKind::sign) {
    QVariantList balances, recipients;
    for (const auto& b : n.sign.balances()) {
      balances.push_back(QVariantMap{{"assetId", q(b.asset_id())},
                                     {"amount", amount(b.amount(), b.asset_id())},
                                     {"ticker", q(utils.tickerForAssetId(b.asset_id()))}});
    }
    for (const auto& r : n.sign.recipients()) {
      recipients.push_back(QVariantMap{{"address", q(r.address())},
                                       {"assetId", q(r.asset_id())},
                                       {"amount", amount(r.amount(), r.asset_id())},
                                       {"ticker", q(utils.tickerForAssetId(r.asset_id()))}});
    }
    out.insert("balances", balances);
    out.insert("recipients", recipients);
    out.insert("networkFee", amount(static_cast<std::int64_t>(n.sign.network_fee()), policy));
    out.insert("networkTicker", q(utils.tickerForAssetId(policy)));
    out.insert("policyAssetId", q(policy));
  }
  return out;
}

QVariantMap ConnectView::request() const {
  if (!shown_) return {};
  const auto n = deps_.connect.notifications().pendingRequest(shown_->id, shown_->reqId);
  if (!n) return {};
  return request_fields(*n, deps_.assets ? deps_.assets() : std::map<std::string, pb::Asset>{},
                        deps_.policy_asset ? deps_.policy_asset() : std::string(),
                        deps_.connect.notifications().remainingSeconds(n->id));
}

bool ConnectView::accepting() const { return shown_ && deps_.connect.acceptance().inProgress(shown_->reqId); }

QVariantList ConnectView::sessions() const {
  QVariantList out;
  for (const auto& s : deps_.connect.sessions().sessions()) {
    out.push_back(QVariantMap{{"sessionId", q(s.sessionId)},
                              {"domain", q(s.domain)},
                              {"isLocal", s.isLocal},
                              {"autosign", deps_.connect.autosign().isAutosign(s.domain)}});
  }
  return out;
}

int ConnectView::session_count() const { return static_cast<int>(deps_.connect.sessions().sessions().size()); }

void ConnectView::update() {
  if (deps_.enabled && !deps_.enabled()) return;
  auto& store = deps_.connect.notifications();
  if (shown_) {
    // A request answered, withdrawn or past its deadline takes its dialog along.
    if (!store.pendingRequest(shown_->id, shown_->reqId)) deps_.dialogs.close(shown_->dialogId);
    return;
  }
  if (opening_ || !deps_.dialogs.mounted()) return;
  const auto next = store.nextPendingRequest();
  if (!next) return;
  opening_ = true;
  const std::int64_t id = next->id;
  const std::string reqId = next->reqId;
  // The request is shown before its dialog opens, so the dialog reads it as
  // it is built; the dialog's own id, from the service that opened it, is
  // the one its end closes.
  shown_ = Shown{id, reqId, 0};
  const auto opened = deps_.dialogs.open_dialog(kDialog, QVariantMap{{"dismissible", false}});
  opening_ = false;
  if (opened.id == 0) {
    shown_.reset();
    return;
  }
  shown_->dialogId = opened.id;
  opened.result.then([this, id, reqId](const QVariant&) { on_closed(id, reqId); });
  if (!shown_) return;  // closed while it was being opened
  tick_.start();
  emit changed();
  // Resolved while the dialog was being opened: it removes itself at once.
  if (!store.pendingRequest(id, reqId)) deps_.dialogs.close(shown_->dialogId);
}

void ConnectView::on_closed(std::int64_t id, const std::string& reqId) {
  // Closed by a back press while still waiting and not being accepted: a refusal.
  auto& store = deps_.connect.notifications();
  auto& acceptance = deps_.connect.acceptance();
  if (acceptance.inProgress(reqId)) {
    // The accept this dialog asked for ends with it: its check, when it
    // finishes, sends nothing, and the request waits on.
    acceptance.end(reqId, state::WaitEnd::view_gone);
  } else if (store.pendingRequest(id, reqId)) {
    base::log::info(kConnectViewTarget, "request {} refused by closing its dialog", reqId);
    store.reject(id);
  }
  if (shown_ && shown_->id == id) shown_.reset();
  tick_.stop();
  emit changed();
  // The next pending request, if any, opens after this event.
  QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

void ConnectView::accept() {
  if (!shown_ || accepting()) return;
  deps_.connect.acceptance().accept(shown_->id, shown_->reqId);
}

void ConnectView::reject() {
  if (!shown_) return;
  const Shown s = *shown_;
  // Answered first, then only this dialog closes: a PIN entry or any other
  // dialog above it is left alone.
  deps_.connect.notifications().reject(s.id);
  deps_.dialogs.close(s.dialogId);
}

void ConnectView::openSessions() {
  if (session_count() == 0) return;
  deps_.dialogs.show(kSessionsDialog, QVariantMap{{"dismissible", false}});
}

void ConnectView::stopSession(const QString& sessionId) {
  pb::To to;
  to.mutable_stop_session()->set_session_id(sessionId.toStdString());
  if (deps_.send) deps_.send(to);
}

void ConnectView::disconnectAll() {
  for (const auto& s : deps_.connect.sessions().sessions()) stopSession(q(s.sessionId));
}

void ConnectView::setAutosign(const QString& domain, bool on) {
  const std::string d = domain.toStdString();
  if (!on) {
    deps_.connect.autosign().setAutosign(d, false);
    return;
  }
  // Offered for the wallet's local programs only, and only after the user
  // has passed the wallet's protection.
  if (!deps_.connect.hasLocalSession(d)) {
    base::log::warn(kConnectViewTarget, "automatic signing refused for {}: no local session", d);
    emit changed();
    return;
  }
  deps_.connect.authenticate().then([this, d, alive = std::weak_ptr<int>(alive_)](const bool& allowed) {
    if (alive.expired()) return;
    if (allowed && deps_.connect.hasLocalSession(d)) {
      deps_.connect.autosign().setAutosign(d, true);
    } else {
      emit changed();  // the box reads the unchanged switch again
    }
  });
}

}  // namespace app::providers::connect
