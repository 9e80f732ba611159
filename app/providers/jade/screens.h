#pragma once
// The Jade pages and the device's activity dialog, desktop and phone-style.
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

namespace app::providers::jade {

// Also registers the Jade unlock error dialog, which both interfaces show.
void install_jade_screens(state::ScreenRegistry& screens, state::DialogService& dialogs);
void install_phone_jade_screens(state::ScreenRegistry& screens, state::DialogService& dialogs);

}  // namespace app::providers::jade
