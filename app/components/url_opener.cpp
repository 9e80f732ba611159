/*
 * Vets a link and hands it to one launcher shared by the whole process. `open` parses text through
 * `allowed_link`, `open_app_link` applies its own scheme check, and both end in `launch`, which
 * passes a failed start on to the notice. Launcher and notice belong to no single UrlOpener, so
 * setting either affects them all.
 */
#include "app/components/url_opener.h"

#include "base/log.h"

#include <QDesktopServices>

namespace app::components {

namespace {
constexpr std::string_view kUrlOpenerTarget = "app::components::url_opener";

// Built at first use, so a setter may run at any time. It is called without a check and must hold
// a function, whereas an empty notice is skipped.
UrlOpener::Launcher& launcher() {
  static UrlOpener::Launcher l = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return l;
}
std::function<void(const QString&)>& failure_notice() {
  static std::function<void(const QString&)> n;
  return n;
}

bool launch(const QUrl& url) {
  if (launcher()(url)) return true;
  base::log::warn(kUrlOpenerTarget, "the link was not opened");
  if (failure_notice()) failure_notice()(url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
  return false;
}
}  // namespace

std::optional<QUrl> allowed_link(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  // With user info, the name before the @ can pass for the host, though the one after it is
  // opened.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return url;
  // The dot counts: `abc.onion` passes over http, `myonion` does not.
  if (scheme == QLatin1String("http") && url.host().toLower().endsWith(QLatin1String(".onion"))) return url;
  return std::nullopt;
}

UrlOpener::UrlOpener(QObject* parent) : QObject(parent) {}

void UrlOpener::set_launcher(Launcher l) { launcher() = std::move(l); }
void UrlOpener::set_failure_notice(std::function<void(const QString&)> n) { failure_notice() = std::move(n); }

bool UrlOpener::open(const QString& text) {
  const auto url = allowed_link(text);
  // Explorer links carry the unblinding data of their outputs in the query
  // or fragment; only the part that names the page is logged.
  base::log::debug(kUrlOpenerTarget, "Opening url: {}",
                   url ? url->toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toStdString()
                       : std::string("(not a web link)"));
  if (!url) {
    base::log::warn(kUrlOpenerTarget, "not a web link; not opened");
    return false;
  }
  return launch(*url);
}

bool UrlOpener::open_app_link(const QUrl& url, const QString& scheme) {
  // Only the link's side is lowered, so `scheme` must be given in lower case to match.
  if (!url.isValid() || url.scheme().toLower() != scheme || url.host().isEmpty() || !url.userInfo().isEmpty()) {
    base::log::warn(kUrlOpenerTarget, "not a link of the {} app; not opened", scheme.toStdString());
    return false;
  }
  return launch(url);
}

}  // namespace app::components
