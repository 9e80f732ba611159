/*
 * Maps Qt's application states to the app's own lifecycle states and turns a stored state into
 * text, with "null" before the first report.
 */
#include "app/providers/app_lifecycle.h"

namespace app::providers {

std::string AppLifecycle::text() const {
  if (!state) return "null";
  switch (*state) {
    case AppLifecycleState::resumed: return "AppLifecycleState.resumed";
    case AppLifecycleState::inactive: return "AppLifecycleState.inactive";
    case AppLifecycleState::hidden: return "AppLifecycleState.hidden";
    case AppLifecycleState::paused: return "AppLifecycleState.paused";
    case AppLifecycleState::detached: return "AppLifecycleState.detached";
  }
  return "null";
}

// Qt's four states never give detached here; a number outside the four, cast to the enum, counts
// as inactive.
AppLifecycleState lifecycle_from_qt(Qt::ApplicationState s) {
  switch (s) {
    case Qt::ApplicationActive: return AppLifecycleState::resumed;
    case Qt::ApplicationInactive: return AppLifecycleState::inactive;
    case Qt::ApplicationHidden: return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended: return AppLifecycleState::paused;
  }
  return AppLifecycleState::inactive;
}

}  // namespace app::providers
