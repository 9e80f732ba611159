#pragma once
// Automatic signing of small sign requests from web apps the user trusts:
// a switch per domain (kept in the settings), and the amount check. A
// request is valued as a whole: what leaves the wallet (its negative balance
// changes and the network fee) and every recipient, each priced in USD; the
// larger of the two must stay within the cap per request, and everything
// signed automatically within the time window must stay within the window's
// cap. An asset without a known positive price is never signed
// automatically. The switch of a domain goes with its last session.

#include <QObject>

#include <chrono>
#include <deque>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/providers/wallet/services.h"
#include "brevisto.pb.h"
#include "brevisto_common/ws/clock.h"

namespace app::providers::connect {

namespace pb = brevisto::proto;
using wallet::AutosignFallthrough;

struct AutosignCaps {
  double per_request_usd = 100.0;
  double per_window_usd = 250.0;
  std::chrono::steady_clock::duration window = std::chrono::hours(1);
};

// The USD value of the request, or why it cannot be signed automatically.
std::expected<double, AutosignFallthrough> autosign_request_usd(const std::map<std::string, pb::Asset>& assets,
                                                                const std::string& policy_asset_id,
                                                                const std::map<std::string, double>& prices_usd,
                                                                const pb::From_SignerRequest_Sign& sign);

struct AutosignDeps {
  std::shared_ptr<brevisto_common::ws::Clock> clock;
  // The stored switches and their writer (the settings' autosign domains).
  std::function<std::map<std::string, bool>()> domains;
  std::function<void(const std::string& domain, bool on)> set_domain;
  AutosignCaps caps{};
};

class Autosign : public QObject {
  Q_OBJECT

 public:
  explicit Autosign(AutosignDeps deps, QObject* parent = nullptr);

  bool isAutosign(const std::string& domain) const;
  void setAutosign(const std::string& domain, bool on);
  void removeAutosign(const std::string& domain);
  // Switches off every domain that has no session left.
  void retainDomains(const std::vector<std::string>& session_domains);

  // None when the request may be signed without the user; its value then
  // counts against the window at once (the caller answers it right away).
  std::optional<AutosignFallthrough> check(const std::map<std::string, pb::Asset>& assets,
                                           const std::string& policy_asset_id,
                                           const std::map<std::string, double>& prices_usd,
                                           const pb::From_SignerRequest_Sign& sign);
  double windowSpentUsd() const;

 signals:
  void changed();

 private:
  void forget_old() const;

  AutosignDeps deps_;
  mutable std::deque<std::pair<brevisto_common::ws::Instant, double>> signed_;
};

}  // namespace app::providers::connect
