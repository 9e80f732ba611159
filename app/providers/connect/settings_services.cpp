// The settings services' web-app operations, answered by the connect state.

#include "app/providers/settings/app_settings.h"

namespace app::providers::settings {

// Without a connect state the request is dropped silently. The other forwarding calls in this
// group do the same, so callers get no sign that nothing was done.
void AppSettings::addNotification(const pb::From_SignerRequest& request) {
  if (connect_) connect_->notifications().addNotification(request);
}

void AppSettings::cancelNotification(const std::string& reqId) {
  if (connect_) connect_->notifications().cancelNotification(reqId);
}

void AppSettings::replaceSessions(const pb::From_SessionList& list) {
  if (connect_) connect_->replaceSessions(list);
}

void AppSettings::addSession(const pb::Session& session) {
  if (connect_) connect_->addSession(session);
}

void AppSettings::removeSessions(const std::string& sessionId) {
  if (connect_) connect_->removeSessions(sessionId);
}

void AppSettings::removeAutosign(const std::string& domain) {
  if (connect_) connect_->autosign().removeAutosign(domain);
}

// Builds new protobuf messages on each call, so changing the result does not alter the stored
// sessions. Without a connect state the list is empty.
std::vector<pb::Session> AppSettings::sessions() const {
  return connect_ ? connect_->sessions().messages() : std::vector<pb::Session>{};
}

// A missing connect state gives false, so no domain counts as autosigned then.
bool AppSettings::isAutosign(const std::string& domain) const {
  return connect_ && connect_->autosignApplies(domain);
}

std::optional<wallet::AutosignFallthrough> AppSettings::autosignCheck(
    const std::map<std::string, pb::Asset>& assets, const std::string& policyAssetId,
    const std::map<std::string, double>& pricesUsd, const pb::From_SignerRequest_Sign& sign) const {
  // Returns a reason and not none, so a missing connect state cannot be mistaken for a check that
  // raised no reason.
  if (!connect_) return wallet::AutosignFallthrough::emptyPayload;
  return connect_->autosign().check(assets, policyAssetId, pricesUsd, sign);
}

std::optional<std::string> AppSettings::initialLink() const {
  return connect_ ? connect_->links().takePendingLink() : std::nullopt;
}

// The result is kept in the connect state before its text is returned, which is why
// setUniversalLinkResult has nothing to do. Without a connect state the link is not handled and
// the text is empty.
std::string AppSettings::handleAppUri(const std::string& link) {
  if (!connect_) return {};
  auto result = connect_->links().handleAppUrlStr(QString::fromStdString(link));
  connect_->setLinkResult(result);
  return result.text();
}

// The returned Async is already done: it does not wait for the message to appear, nor does it
// report whether it did.
Async<Done> AppSettings::showNotification(const std::string& title, const std::string& body) {
  if (connect_) connect_->showServerMessage(title, body);
  return state::done();
}

void AppSettings::requestTxFromBackend(const Done&) {
  if (connect_) connect_->notificationHelper().requestTxFromBackend();
}

void AppSettings::notificationTxsUpdated(const pb::From_UpdatedTxs& m) {
  if (connect_) connect_->onTransactionsUpdated(m);
}

void AppSettings::notificationTxShown(const pb::TransItem& item) {
  if (connect_) connect_->onTransactionShown(item);
}

void AppSettings::setUniversalLinkResult(const std::string&) {
  // handleAppUri already keeps the outcome itself.
}

}  // namespace app::providers::settings
