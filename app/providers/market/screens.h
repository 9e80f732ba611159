#pragma once
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

namespace app::providers::market {

// The desktop markets tab and the dialogs of its orders.
void install_market_screens(state::ScreenRegistry& desktop, state::DialogService& dialogs);
// The phone-style markets tab, its order pages, pickers and result popups.
void install_phone_market_screens(state::ScreenRegistry& phone, state::DialogService& dialogs);

}  // namespace app::providers::market
