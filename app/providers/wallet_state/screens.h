#pragma once
// The desktop wallet screens and dialogs by name.
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

namespace app::providers::wallet_state {

void install_wallet_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs);

}  // namespace app::providers::wallet_state
