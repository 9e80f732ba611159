#pragma once
// The desktop onboarding and settings screens and their dialogs.
#include "app/state/dialog_service.h"
#include "app/state/navigator.h"

namespace app::providers::settings {

void register_desktop_screens(state::ScreenRegistry& screens, state::DialogService& dialogs);

class AppSettings;
// The phone-style first launch, terms, import, backup, PIN and biometric
// screens, and the dialogs of that interface (the PIN unlock form, the
// backup skip question, the first-launch network settings). Called once the
// phone-style interface is chosen: its dialog kinds replace the desktop's.
void install_phone_onboarding_screens(state::ScreenRegistry& screens, state::DialogService& dialogs,
                                      AppSettings& settings);

}  // namespace app::providers::settings
