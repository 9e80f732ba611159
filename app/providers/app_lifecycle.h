#pragma once
// The app's current lifecycle state as the UI toolkit reports it; none until
// the first report.
#include "app/state/notifier.h"

#include <Qt>

#include <optional>
#include <string>

namespace app::providers {

enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

struct AppLifecycle {
  std::optional<AppLifecycleState> state;
  bool operator==(const AppLifecycle&) const = default;
  std::string text() const;
};

AppLifecycleState lifecycle_from_qt(Qt::ApplicationState s);

class AppLifecycleNotifier : public state::ValueNotifier<AppLifecycle> {
 public:
  explicit AppLifecycleNotifier(QObject* parent = nullptr)
      : ValueNotifier("appLifecycleProvider", AppLifecycle{}, parent) {}
  void report(AppLifecycleState s) { set({s}); }
};

}  // namespace app::providers
