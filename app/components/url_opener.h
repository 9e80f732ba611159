#pragma once
// Opening web links from the screens. Only https links leave the app (and
// http to an onion address, which Tor already encrypts); any other scheme
// (file, javascript, a custom handler) is refused, so a text a peer or a file
// supplied cannot start another program.
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace app::components {

// The link to open for a text; none when it is not an allowed web link.
std::optional<QUrl> allowed_link(const QString& text);

class UrlOpener : public QObject {
  Q_OBJECT
 public:
  using Launcher = std::function<bool(const QUrl&)>;
  explicit UrlOpener(QObject* parent = nullptr);

  // Opens the link in the system's browser; false when it is refused or fails.
  Q_INVOKABLE bool open(const QString& text);
  // Whether `open` would hand the text to the browser: a link button that
  // cannot act is shown disabled.
  Q_INVOKABLE bool canOpen(const QString& text) const { return allowed_link(text).has_value(); }
  // Hands a link the app built itself to the other app that owns its
  // scheme (the Auth eID app); only that scheme, with a host and without
  // credentials, leaves.
  bool open_app_link(const QUrl& url, const QString& scheme);
  // Tests replace the system's launcher.
  static void set_launcher(Launcher launcher);
  // Told the link whenever the launcher could not open one (no browser, or
  // none answered), so the press that asked for it is not left without a word.
  static void set_failure_notice(std::function<void(const QString&)> notice);
};

}  // namespace app::components
