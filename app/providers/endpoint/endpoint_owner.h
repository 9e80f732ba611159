#pragma once
// Runs the local endpoint while the app was started with the local-endpoint
// flag and the setting "enable_endpoint" is on: the setting switched off
// stops it (every connection closed), on again starts it with a new key.
// The requests go to the wallet: a new receive address of the regular
// account, or the send dialog prefilled for the user's review.
#include "app/providers/endpoint/endpoint_server.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace app::state {
class DialogService;
}
namespace app::providers::wallet {
class BrevistoWallet;
}
namespace app::providers::wallet_state {
class WalletState;
}
namespace app::providers::shell {
class DesktopDialog;
}
namespace app::providers::settings {
class Configuration;
}

namespace app::providers::endpoint {

class EndpointOwner : public QObject {
  Q_OBJECT

 public:
  struct Deps {
    settings::Configuration& config;
    wallet::BrevistoWallet& wallet;
    wallet_state::WalletState& wallet_state;
    shell::DesktopDialog& desktop_dialog;
    state::DialogService& dialogs;
  };
  // `overrides`: the addresses and port to listen on (tests); the rest of
  // the server's needs come from `deps`.
  explicit EndpointOwner(Deps deps, std::function<void(EndpointDeps&)> overrides = {}, QObject* parent = nullptr);
  ~EndpointOwner() override;

  EndpointServer* server() const { return server_.get(); }

  // What a create_transaction request does: checks the asset and its
  // balance, then fills the send form and opens the send dialog.
  Outcome prefill_payment(const std::string& address, const std::string& asset_id, const std::string& amount);

 private:
  void follow_setting();

  Deps deps_;
  // The pairing question's dialog while it is open.
  std::optional<int> pairing_dialog_;
  std::unique_ptr<EndpointServer> server_;
};

}  // namespace app::providers::endpoint
