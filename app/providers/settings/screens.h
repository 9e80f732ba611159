#pragma once
// The desktop onboarding and settings screens and their dialogs.
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

namespace app::providers::settings {

void register_desktop_screens(state::ScreenRegistry& screens, state::DialogService& dialogs);

}  // namespace app::providers::settings
