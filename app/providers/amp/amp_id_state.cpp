/*
 * Tracks how the AMP ID stands with two issuer services by matching asynchronous answers to
 * pending checks. A refresh picks one security per service from the current assets, shows loading
 * and sends a request whose id is held in that service's `PendingRequest`. `on_gaid_status` later
 * uses that id to find the service and set its status. The reset, restart and clean paths end both
 * checks before touching any shown state.
 */
#include "app/providers/amp/amp_id_state.h"

namespace app::providers::amp {

std::string VizaLoginState::variant_name() const {
  switch (kind) {
    case Kind::loading: return "loading";
    case Kind::loginDialog: return "loginDialog";
    case Kind::login: return "login";
    case Kind::logged: return "logged";
    case Kind::gaidWaiting: return "gaidWaiting";
    case Kind::gaidAdded: return "gaidAdded";
    case Kind::gaidError: return "gaidError";
  }
  // Reached only by a value outside the enum; a new kind needs its own case or it reads as
  // loading.
  return "loading";
}

std::string VizaLoginState::text() const {
  if (kind == Kind::login) return state::family_text("VizaLoginState", "login", {{"requestId", requestId}});
  return state::family_text("VizaLoginState", variant_name());
}

std::string GaidState::variant_name() const {
  switch (kind) {
    case Kind::empty: return "empty";
    case Kind::loading: return "loading";
    case Kind::registered: return "registered";
    case Kind::unregistered: return "unregistered";
  }
  return "empty";
}

std::string SecuritiesItem::text() const {
  return "SecuritiesItem(token: " + token + ", icon: " + icon + ", assetId: " + assetId + ")";
}

std::vector<SecuritiesItem> securities_of(const std::vector<brevisto::proto::Asset>& assets,
                                          const std::string& domain) {
  std::vector<SecuritiesItem> out;
  // `find` with an empty string matches at position 0, so without this exit an unset domain would
  // claim each asset that has a domain agent.
  if (domain.empty()) return out;
  for (const auto& asset : assets) {
    // A substring match: domain `b.com` also accepts an agent written `a.b.com`.
    if (!asset.has_domain_agent() || asset.domain_agent().find(domain) == std::string::npos) continue;
    out.push_back({asset.ticker(), {}, asset.asset_id()});
  }
  return out;
}

void StokrLastSelectedAssetNotifier::setLastSelectedAsset(const brevisto::proto::Asset& asset) {
  // Compares the serialized bytes, so a change in any written field counts as a new asset, even
  // under the same id. The partial form does not insist on required fields being set.
  if (asset_ && asset_->SerializePartialAsString() == asset.SerializePartialAsString()) return;
  asset_ = asset;
  emit changed();
}

QString StokrLastSelectedAssetNotifier::text() const {
  return asset_ ? QString::fromStdString(asset_->asset_id()) : QStringLiteral("null");
}

AmpIdState::AmpIdState(IssuerDomains domains, CheckGaid check, Assets assets)
    : domains_(std::move(domains)), check_(std::move(check)), assets_(std::move(assets)) {}

std::vector<SecuritiesItem> AmpIdState::viza_securities() const {
  // The assets are fetched and filtered anew on each call, so a result is a snapshot; with no
  // source set the list is empty.
  return assets_ ? securities_of(assets_(), domains_.viza) : std::vector<SecuritiesItem>{};
}

std::vector<SecuritiesItem> AmpIdState::stokr_securities() const {
  return assets_ ? securities_of(assets_(), domains_.stokr) : std::vector<SecuritiesItem>{};
}

std::optional<std::string> AmpIdState::viza_asset_id() const {
  for (const auto& s : viza_securities())
    if (s.token == "TAVO") return s.assetId;
  return std::nullopt;
}

std::optional<std::string> AmpIdState::stokr_asset_id() const {
  const auto list = stokr_securities();
  // `front` on an empty list is undefined, so this test has to come first.
  if (list.empty()) return std::nullopt;
  return list.front().assetId;
}

void AmpIdState::refresh_amp_status(bool server_logged_in) {
  const std::string& id = *amp_id_;
  // Needs both a login and an AMP ID; the security is tested per service below, so one service can
  // be asked while the other is not.
  const bool can_ask = server_logged_in && !id.empty();
  auto one = [&](auto& notifier, state::PendingRequest& check, const std::optional<std::string>& asset) {
    using State = std::decay_t<decltype(*notifier)>;
    // The state type is taken from the notifier, which lets one lambda serve both services.
    // Loading is set before any early return, so an old registered status never outlives a
    // refresh.
    State s;
    s.kind = GaidState::Kind::loading;
    notifier.set(s);
    if (!can_ask || !asset || !check_) {
      // Its answer would come from a login that is gone, or for another AMP ID.
      check.end(server_logged_in ? state::WaitEnd::replaced : state::WaitEnd::connection_lost);
      return;
    }
    // The id must exist before the call, since the answer is matched by it. If the hand-over
    // fails, the wait is closed at once with that same id.
    const state::RequestId request = check.begin();
    // Not handed over: nothing answers, and the service stays loading.
    if (!check_(id, *asset, request)) check.answer(request, state::WaitEnd::error);
  };
  one(viza_gaid_, viza_check_, viza_asset_id());
  one(stokr_gaid_, stokr_check_, stokr_asset_id());
}

bool AmpIdState::stokr_has_asset(const std::string& assetId) const {
  for (const auto& s : stokr_securities())
    if (s.assetId == assetId) return true;
  return false;
}

bool AmpIdState::viza_has_asset(const std::string& assetId) const {
  for (const auto& s : viza_securities())
    if (s.assetId == assetId) return true;
  return false;
}

void AmpIdState::on_gaid_status(const brevisto::proto::From_GaidStatus& answer) {
  // Any error text counts as unregistered, whatever it says; only an empty one means registered.
  const auto kind = answer.error().empty() ? GaidState::Kind::registered : GaidState::Kind::unregistered;
  const auto how = answer.error().empty() ? state::WaitEnd::reply : state::WaitEnd::error;
  // `answer` also ends the wait it matches. The second service is tried only when the first does
  // not take the id, so one answer sets at most one status.
  if (stokr_check_.answer(answer.request_id(), how)) {
    StokrGaidState s;
    s.kind = kind;
    stokr_gaid_.set(s);
  } else if (viza_check_.answer(answer.request_id(), how)) {
    VizaGaidState s;
    s.kind = kind;
    viza_gaid_.set(s);
  }
}

// The AMP ID is kept, so a later refresh can ask again without it being set anew.
void AmpIdState::reset_status() {
  viza_check_.end(state::WaitEnd::view_gone);
  stokr_check_.end(state::WaitEnd::view_gone);
  stokr_gaid_.set({});
  viza_gaid_.set({});
}

// The shown statuses are left alone: a service that was loading stays so until a refresh or reset.
void AmpIdState::client_restarted() {
  viza_check_.end(state::WaitEnd::restart);
  stokr_check_.end(state::WaitEnd::restart);
}

// The login progress, the last failure text and the last selected STOKR asset are not cleared
// here.
void AmpIdState::clean() {
  viza_check_.end(state::WaitEnd::connection_lost);
  stokr_check_.end(state::WaitEnd::connection_lost);
  amp_id_.reset();
  viza_gaid_.reset();
  stokr_gaid_.reset();
}

}  // namespace app::providers::amp
