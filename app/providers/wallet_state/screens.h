#pragma once
// The desktop wallet screens and dialogs by name, and the wallet state's
// links to the main frame and the settings.
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

namespace app::providers::shell {
class MainFrame;
}
namespace app::providers::settings {
class AppSettings;
}

namespace app::providers::wallet_state {

class WalletState;

void install_wallet_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs);
// The phone-style wallet, payment, peg and web-app request screens; on the
// phone-style interface the peg-out fee-rate dialogs take their phone form.
void install_phone_wallet_screens(state::ScreenRegistry& phone, state::DialogService& dialogs, bool phone_interface);

// The main frame's send and transaction-tab hooks, and the default
// currency of the settings for the fiat values.
void connect_wallet_state(WalletState& wallet, shell::MainFrame& frame, settings::AppSettings& settings);

}  // namespace app::providers::wallet_state
