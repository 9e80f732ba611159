#include "app/providers/utils_provider.h"

#include "app/common/utils/build_config.h"

#include <QObject>

namespace app::providers {

ErrorDialogMessage map_error_message(const std::string& message) {
  if (message == "quote expired") return {true, {}};
  QString text = QString::fromStdString(message);
  if (text.contains(QLatin1String("User declined to sign transaction"))) {
    text = QObject::tr("Transaction sign declined");
  }
  if (text.contains(QLatin1String("jade response timeout"))) {
    text = QObject::tr("Please ensure your Jade is turned on");
  }
  if (text.contains(QLatin1String("jade is not connected"))) {
    text = QObject::tr("Please ensure your Jade device is connected");
  }
  return {false, text};
}

state::Async<state::Done> UtilsProvider::showErrorDialog(const std::string& message,
                                                        std::optional<std::string> button) {
  const auto mapped = map_error_message(message);
  if (mapped.quoteExpired) {
    // Shown without waiting for it.
    dialogs_.show(QStringLiteral("quoteExpired"), {});
    return state::done();
  }
  // Nothing is shown before the root view is mounted (the flavour is fixed by then).
  if (!dialogs_.mounted()) return state::done();
  const QVariantMap args{
      {QStringLiteral("text"), mapped.text},
      {QStringLiteral("button"), button ? QString::fromStdString(*button) : QObject::tr("TRY AGAIN")},
      // A click beside it closes it on the desktop only.
      {QStringLiteral("dismissible"), common::utils::FlavorConfig::isDesktop()},
  };
  return dialogs_.show(QStringLiteral("error"), args).map([](const QVariant&) { return state::Done{}; });
}

}  // namespace app::providers
