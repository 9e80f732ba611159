/*
 * Gets the app ready before the client starts: the image cache and licence hooks run where set,
 * the bundled SVG pictures are parsed, then the network settings are applied and the state becomes
 * initialized. initializeApp counts the answers of these three parts down in one shared record and
 * answers its caller when the last arrives. The free functions beside it pick and check the
 * pictures and decide whether a newer release is offered.
 */
#include "app/providers/shell/warmup.h"

#include "base/log.h"

#include <QDirIterator>
#include <QFile>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>

namespace app::providers::shell {

namespace {
constexpr const char* kWarmupTarget = "app::warmup";
using StepResult = std::expected<bool, std::string>;
}  // namespace

// The larger of 5033 and the known build is the bar, and the listed build must exceed it. With
// 5040 listed and 5035 known the answer is true; with 5035 listed it is false. With nothing known
// the bar is 5033.
bool show_new_release(std::optional<int> listed_desktop_build, std::optional<int> known_new_release) {
  if (!listed_desktop_build) return false;
  return *listed_desktop_build > std::max(5033, known_new_release.value_or(0));
}

QStringList precache_paths(const QStringList& manifest) {
  QStringList out;
  for (const QString& path : manifest) {
    if (path.contains(QLatin1String("assets/")) && path.contains(QLatin1String(".svg"))) out.push_back(path);
  }
  return out;
}

QStringList resource_manifest() {
  QStringList out;
  QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) out.push_back(it.next());
  // Directory iteration promises no order, so sorting keeps the precache order the same from run
  // to run.
  out.sort();
  return out;
}

bool precache_assets(const QStringList& manifest) {
  base::log::debug(kWarmupTarget, "Precaching assets...");
  for (const QString& path : precache_paths(manifest)) {
    base::log::debug(kWarmupTarget, "Precaching: {}", path.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      base::log::error(kWarmupTarget, "Error precaching {}: {}", path.toStdString(), file.errorString().toStdString());
      continue;
    }
    QSvgRenderer renderer(file.readAll());
    if (!renderer.isValid()) {
      base::log::error(kWarmupTarget, "Error precaching {}: not a picture", path.toStdString());
    }
  }
  return true;
}

state::Async<std::optional<std::string>> WarmupApp::initializeApp() {
  using Answer = std::optional<std::string>;
  if (value().kind == WarmupAppState::Kind::initialized) return state::Async<Answer>::ready(std::nullopt);
  state::Async<Answer> answer;
  if (running_) {
    // A second call while the first runs answers with it.
    connect(this, &state::Notifier::changed, this, [answer] { answer.resolve(std::nullopt); },
            Qt::SingleShotConnection);
    return answer;
  }
  running_ = true;
  auto run = [](const WarmupStep& step) {
    return step ? step() : state::Async<StepResult>::ready(true);
  };
  // The three start values run together; the warm-up goes on when all have answered.
  struct Join {
    // Must equal the number of finish registrations below; a higher count would leave the answer
    // open for ever.
    int left = 3;
    std::optional<std::string> failure;
  };
  auto join = std::make_shared<Join>();
  auto finish = [this, join, answer](const StepResult& r) {
    // The first failure is kept and later ones are dropped.
    if (!join->failure) {
      if (!r) join->failure = r.error();
      else if (!*r) join->failure = "WarmupApp failed";
    }
    if (--join->left > 0) return;
    // Cleared on failure too, so a later call can try again.
    running_ = false;
    if (join->failure) {
      base::log::error(kWarmupTarget, "Warmup error: {}", *join->failure);
      answer.resolve(join->failure);
      return;
    }
    if (hooks_.applyNetworkSettings) hooks_.applyNetworkSettings();
    set(WarmupAppState{WarmupAppState::Kind::initialized});
    answer.resolve(std::nullopt);
  };
  run(hooks_.clearImageCache).then(finish);
  run(hooks_.loadLicenses).then(finish);
  const QStringList manifest = manifest_ ? *manifest_ : resource_manifest();
  state::Async<StepResult>::ready(precache_assets(manifest)).then(finish);
  return answer;
}

}  // namespace app::providers::shell
