/*
 * Decides by US dollar value whether a request may be signed automatically. autosign_request_usd
 * prices the request or gives the reason it cannot; check holds the price against a per-request
 * cap and a sliding-window cap, and records what passes in signed_, which later checks count. The
 * on/off switch per domain is separate and lives behind the deps_ callbacks. check does not look
 * at it, so a caller has to ask isAutosign as well.
 */
#include "app/providers/connect/autosign.h"

#include <cmath>
#include <limits>
#include <set>

#include "base/log.h"

namespace app::providers::connect {

namespace {

constexpr std::string_view kAutosignTarget = "app::providers::connect::autosign";

// The USD value of `amount` minimal units (its sign ignored).
std::expected<double, AutosignFallthrough> value_usd(const std::map<std::string, pb::Asset>& assets,
                                                     const std::map<std::string, double>& prices,
                                                     const std::string& asset_id, std::int64_t amount) {
  auto asset = assets.find(asset_id);
  // Comes before the zero test: an unknown asset blocks the request even with amount 0, while a
  // known asset with amount 0 needs no price.
  if (asset_id.empty() || asset == assets.end()) return std::unexpected(AutosignFallthrough::unknownAsset);
  if (amount == 0) return 0.0;
  auto price = prices.find(asset_id);
  if (price == prices.end() || !std::isfinite(price->second) || price->second <= 0) {
    return std::unexpected(AutosignFallthrough::missingPrice);
  }
  // Decimal places, 8 if the asset names none: 150000000 units at a price of 2 are 1.5 coins, so 3
  // USD.
  const int precision = asset->second.has_precision() ? static_cast<int>(asset->second.precision()) : 8;
  const double units = std::fabs(static_cast<double>(amount)) / std::pow(10.0, precision);
  const double usd = units * price->second;
  if (!std::isfinite(usd)) return std::unexpected(AutosignFallthrough::overLimit);
  return usd;
}

}  // namespace

std::expected<double, AutosignFallthrough> autosign_request_usd(const std::map<std::string, pb::Asset>& assets,
                                                                const std::string& policy_asset_id,
                                                                const std::map<std::string, double>& prices_usd,
                                                                const pb::From_SignerRequest_Sign& sign) {
  if (sign.balances().empty() && sign.recipients().empty() && sign.network_fee() == 0) {
    return std::unexpected(AutosignFallthrough::emptyPayload);
  }
  double outgoing = 0;
  for (const auto& b : sign.balances()) {
    // Incoming amounts are priced too, though only outgoing ones are added: an asset received
    // without a known price still stops automatic signing.
    auto v = value_usd(assets, prices_usd, b.asset_id(), b.amount());
    if (!v) return std::unexpected(v.error());
    if (b.amount() < 0) outgoing += *v;
  }
  double fee = 0;
  if (sign.network_fee() != 0) {
    // A larger fee would turn negative in the signed cast below.
    if (sign.network_fee() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::unexpected(AutosignFallthrough::overLimit);
    }
    auto v = value_usd(assets, prices_usd, policy_asset_id, static_cast<std::int64_t>(sign.network_fee()));
    if (!v) return std::unexpected(v.error());
    fee = *v;
  }
  // Starts with the fee so that both sums include it. With 50 USD leaving, made up of 49 to
  // recipients and 1 in fees, both are 50 and the larger is 50, not 51.
  double paid = fee;
  for (const auto& r : sign.recipients()) {
    auto v = value_usd(assets, prices_usd, r.asset_id(), r.amount());
    if (!v) return std::unexpected(v.error());
    paid += *v;
  }
  // The balances already hold the fee the wallet pays.
  const double total = std::max(outgoing, paid);
  if (!std::isfinite(total)) return std::unexpected(AutosignFallthrough::overLimit);
  return total;
}

Autosign::Autosign(AutosignDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
  if (!deps_.clock) deps_.clock = brevisto_common::ws::system_clock();
}

bool Autosign::isAutosign(const std::string& domain) const {
  if (!deps_.domains) return false;
  const auto domains = deps_.domains();
  auto it = domains.find(domain);
  return it != domains.end() && it->second;
}

void Autosign::setAutosign(const std::string& domain, bool on) {
  // Without a real change nothing is stored and changed() is not emitted.
  if (isAutosign(domain) == on) return;
  if (deps_.set_domain) deps_.set_domain(domain, on);
  emit changed();
}

void Autosign::removeAutosign(const std::string& domain) { setAutosign(domain, false); }

void Autosign::retainDomains(const std::vector<std::string>& session_domains) {
  if (!deps_.domains) return;
  const std::set<std::string> keep(session_domains.begin(), session_domains.end());
  for (const auto& [domain, on] : deps_.domains()) {
    if (on && !keep.contains(domain)) {
      base::log::info(kAutosignTarget, "automatic signing of {} ends with its last session", domain);
      setAutosign(domain, false);
    }
  }
}

// No value means the request may be signed. Passing also books the amount at once, so call this
// once per request; a second call counts it twice.
std::optional<AutosignFallthrough> Autosign::check(const std::map<std::string, pb::Asset>& assets,
                                                   const std::string& policy_asset_id,
                                                   const std::map<std::string, double>& prices_usd,
                                                   const pb::From_SignerRequest_Sign& sign) {
  auto usd = autosign_request_usd(assets, policy_asset_id, prices_usd, sign);
  if (!usd) return usd.error();
  if (*usd > deps_.caps.per_request_usd) return AutosignFallthrough::overLimit;
  // Reaching a cap exactly is allowed: with a window cap of 100 and 80 spent, 20 passes and 21
  // does not.
  if (windowSpentUsd() + *usd > deps_.caps.per_window_usd) return AutosignFallthrough::overLimit;
  signed_.emplace_back(deps_.clock->now(), *usd);
  return std::nullopt;
}

double Autosign::windowSpentUsd() const {
  forget_old();
  double sum = 0;
  for (const auto& [at, usd] : signed_) sum += usd;
  return sum;
}

// Entries are appended in time order, so the oldest is in front and the loop can stop at the first
// recent one. An entry exactly one window old no longer counts.
void Autosign::forget_old() const {
  const auto now = deps_.clock->now();
  while (!signed_.empty() && now - signed_.front().first >= deps_.caps.window) signed_.pop_front();
}

}  // namespace app::providers::connect
