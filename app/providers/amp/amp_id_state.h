#pragma once
// The wallet's AMP ID and its registration with the two issuer services,
// VIZa and STOKR: the VIZa login progress, each service's registration
// status, the last VIZa failure text, and the securities each service lists
// among the wallet's assets. The status check asks the client library
// (`gaidStatus`) for one security of each service.
#include "app/state/family.h"
#include "app/state/notifier.h"
#include "app/state/pending_request.h"
#include "brevisto.pb.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::providers::amp {

struct VizaLoginState {
  enum class Kind { loading, loginDialog, login, logged, gaidWaiting, gaidAdded, gaidError };
  Kind kind = Kind::loading;
  std::string requestId;  // login only

  static VizaLoginState of(Kind k) { return {k, {}}; }
  static VizaLoginState login(std::string id) { return {Kind::login, std::move(id)}; }
  bool operator==(const VizaLoginState&) const = default;
  std::string variant_name() const;
  std::string text() const;
};

// The registration status of the AMP ID at one service.
struct GaidState {
  enum class Kind { empty, loading, registered, unregistered };
  Kind kind = Kind::empty;
  bool operator==(const GaidState&) const = default;
  std::string variant_name() const;
};

struct VizaGaidState : GaidState {
  std::string text() const { return state::family_text("VizaGaidState", variant_name()); }
  bool operator==(const VizaGaidState&) const = default;
};
struct StokrGaidState : GaidState {
  std::string text() const { return state::family_text("StokrGaidState", variant_name()); }
  bool operator==(const StokrGaidState&) const = default;
};

// One security of a service: the asset's ticker and id (the icon is always
// empty and takes no part in equality).
struct SecuritiesItem {
  std::string token;
  std::string icon;
  std::string assetId;
  bool operator==(const SecuritiesItem& o) const { return token == o.token && assetId == o.assetId; }
  std::string text() const;
};

// The assets whose `domainAgent` names `domain`, in the given order.
std::vector<SecuritiesItem> securities_of(const std::vector<brevisto::proto::Asset>& assets,
                                          const std::string& domain);

class VizaLoginStateNotifier : public state::ValueNotifier<VizaLoginState> {
 public:
  explicit VizaLoginStateNotifier(QObject* parent = nullptr) : ValueNotifier("vizaLoginStateProvider", {}, parent) {}
};
class VizaGaidNotifier : public state::ValueNotifier<VizaGaidState> {
 public:
  explicit VizaGaidNotifier(QObject* parent = nullptr) : ValueNotifier("vizaGaidProvider", {}, parent) {}
};
class StokrGaidNotifier : public state::ValueNotifier<StokrGaidState> {
 public:
  explicit StokrGaidNotifier(QObject* parent = nullptr) : ValueNotifier("stokrGaidProvider", {}, parent) {}
};
class AmpIdNotifier : public state::ValueNotifier<std::string> {
 public:
  explicit AmpIdNotifier(QObject* parent = nullptr) : ValueNotifier("ampIdProvider", {}, parent) {}
};
class VizaRegisterFailedNotifier : public state::ValueNotifier<std::string> {
 public:
  explicit VizaRegisterFailedNotifier(QObject* parent = nullptr)
      : ValueNotifier("vizaRegisterFailedProvider", {}, parent) {}
};

// The asset the STOKR check saw last on the securities page (the markets
// page's base asset), so that each change of asset is checked once. Kept for
// the whole run.
class StokrLastSelectedAssetNotifier : public state::Notifier {
 public:
  explicit StokrLastSelectedAssetNotifier(QObject* parent = nullptr)
      : Notifier(QStringLiteral("stokrLastSelectedAssetProvider"), parent) {}
  const std::optional<brevisto::proto::Asset>& value() const { return asset_; }
  void setLastSelectedAsset(const brevisto::proto::Asset& asset);
  // The asset's id, or "null" while none was chosen.
  QString text() const override;

 private:
  std::optional<brevisto::proto::Asset> asset_;
};

// The issuer domains as written in the securities' `domainAgent`.
struct IssuerDomains {
  std::string viza;
  std::string stokr;
};

// Everything of the AMP-ID registration that lives for the app's run.
class AmpIdState {
 public:
  // Sends the library's `gaidStatus` request (AMP ID, asset id) with the
  // request id its answer echoes; false when it could not be handed over.
  using CheckGaid =
      std::function<bool(const std::string& ampId, const std::string& assetId, state::RequestId requestId)>;

  // The wallet's assets in the order they arrived, read whenever the
  // securities are needed.
  using Assets = std::function<std::vector<brevisto::proto::Asset>()>;

  AmpIdState(IssuerDomains domains, CheckGaid check, Assets assets = nullptr);

  AmpIdNotifier& amp_id() { return amp_id_; }
  VizaLoginStateNotifier& viza_login() { return viza_login_; }
  VizaGaidNotifier& viza_gaid() { return viza_gaid_; }
  StokrGaidNotifier& stokr_gaid() { return stokr_gaid_; }
  VizaRegisterFailedNotifier& viza_register_failed() { return viza_register_failed_; }
  StokrLastSelectedAssetNotifier& stokr_last_selected_asset() { return stokr_last_selected_asset_; }

  // The securities each service lists among the wallet's assets.
  std::vector<SecuritiesItem> viza_securities() const;
  std::vector<SecuritiesItem> stokr_securities() const;
  // The VIZa security whose ticker is "TAVO", and the first STOKR security.
  std::optional<std::string> viza_asset_id() const;
  std::optional<std::string> stokr_asset_id() const;

  // Re-checks both services: both show loading, and a service that can be
  // asked (logged in to the server, an AMP ID, a security of the service)
  // is asked; the others stay loading until a later refresh asks them.
  // Each service's check is a wait of its own, and a refresh replaces it.
  void refresh_amp_status(bool server_logged_in);
  // The library's `gaidStatus` answer: it sets the service whose check it
  // answers (by its request id); any other answer changes nothing.
  void on_gaid_status(const brevisto::proto::From_GaidStatus& answer);
  // Whether a service's check waits for its answer.
  bool viza_checking() const { return viza_check_.active(); }
  bool stokr_checking() const { return stokr_check_.active(); }
  // The registration pages are left: the checks end and both states are empty.
  void reset_status();
  // The client starts afresh: the checks it had end and their answers never come.
  void client_restarted();
  bool stokr_has_asset(const std::string& assetId) const;
  bool viza_has_asset(const std::string& assetId) const;
  // The app states are cleaned: no AMP ID, nothing known of either service,
  // nothing asked of it.
  void clean();

 private:
  IssuerDomains domains_;
  CheckGaid check_;
  Assets assets_;
  AmpIdNotifier amp_id_;
  VizaLoginStateNotifier viza_login_;
  VizaGaidNotifier viza_gaid_;
  StokrGaidNotifier stokr_gaid_;
  state::PendingRequest viza_check_;
  state::PendingRequest stokr_check_;
  VizaRegisterFailedNotifier viza_register_failed_;
  StokrLastSelectedAssetNotifier stokr_last_selected_asset_;
};

}  // namespace app::providers::amp
