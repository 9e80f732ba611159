#pragma once
// The warm-up between the mount of the root view and the start of the client
// library: the image cache, the licence texts and the pictures of the assets
// are made ready, the stored network settings applied; then the client
// starts. Later subsystems plug their parts in through `WarmupHooks`.
#include "app/state/async.h"
#include "app/state/notifier.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>
#include <string>

namespace app::providers::shell {

struct WarmupAppState {
  enum class Kind { uninitialized, initialized };
  Kind kind = Kind::uninitialized;
  bool operator==(const WarmupAppState&) const = default;
  std::string variant_name() const { return kind == Kind::initialized ? "initialized" : "uninitialized"; }
  std::string text() const { return "WarmupAppState." + variant_name() + "()"; }
};

// Each start value answers true, false (the warm-up fails with "WarmupApp
// failed") or an error text (the warm-up fails with it).
using WarmupStep = std::function<state::Async<std::expected<bool, std::string>>()>;

struct WarmupHooks {
  WarmupStep clearImageCache;  // none: nothing to clear
  WarmupStep loadLicenses;     // none: no licence texts to register
  std::function<void()> applyNetworkSettings;
};

// The asset pictures the warm-up renders ahead: the paths that contain both
// "assets/" and ".svg", in the manifest's order.
QStringList precache_paths(const QStringList& manifest);
// Renders each picture once; a picture that cannot be rendered is logged
// ("Error precaching <path>: <error>") and skipped. Answers true.
bool precache_assets(const QStringList& manifest);
// Every file of the app's resources, as ":/path".
QStringList resource_manifest();

// Whether the desktop app offers a newer release: none while the release list
// has no data; otherwise the listed desktop build (0 when none) above both
// 5033 (this build) and the last release build the user was told about.
bool show_new_release(std::optional<int> listed_desktop_build, std::optional<int> known_new_release);

class WarmupApp : public state::ValueNotifier<WarmupAppState> {
 public:
  explicit WarmupApp(QObject* parent = nullptr) : ValueNotifier("warmupAppProvider", {}, parent) {}
  WarmupHooks& hooks() { return hooks_; }
  // The pictures to precache; the app's resources unless set.
  void set_manifest(QStringList m) { manifest_ = std::move(m); }

  // Runs the warm-up once; answers its failure, or none. A finished warm-up is not run again.
  state::Async<std::optional<std::string>> initializeApp();

 private:
  WarmupHooks hooks_;
  std::optional<QStringList> manifest_;
  bool running_ = false;
};

}  // namespace app::providers::shell
