/*
 * Turns errors, missing funds and confirmations into dialogs and hands back an async result for
 * the caller to wait on. Error text is first mapped to the app's wording, and amounts are
 * formatted from whole numbers without floating point. Apart from the expired-quote notice, a
 * dialog asked for before the root view is mounted is skipped and the result is ready at once.
 */
#include "app/providers/utils_provider.h"

#include "app/common/utils/build_config.h"

#include <QObject>

#include <algorithm>

namespace app::providers {

// The first two messages must match exactly, while the device errors are found anywhere in the
// text, case-sensitively. For example, "sign: jade response timeout" becomes the hint to turn the
// Jade on. A message that matches nothing is shown unchanged.
ErrorDialogMessage map_error_message(const std::string& message) {
  if (message == "quote expired") return {true, {}};
  // The library's refusal of a server request while the trading server is
  // not connected: the app's own words for it.
  if (message == "not connected") return {false, QObject::tr("Unable to execute request right now, try again later")};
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

std::string amount_text(int64_t amount, int precision) {
  // The clamp keeps unit between 1 and 100000000, well inside 64 bits, and rules out a negative
  // digit count.
  precision = std::clamp(precision, 0, 8);
  // In unsigned arithmetic, so the smallest amount has a magnitude too.
  const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  uint64_t unit = 1;
  for (int i = 0; i < precision; ++i) unit *= 10;
  // The sign comes from amount itself because the whole part can be zero: -5 at precision 2 has
  // whole part 0 and must still read "-0.05".
  std::string text = (amount < 0 ? "-" : "") + std::to_string(magnitude / unit);
  if (precision > 0) {
    std::string fraction = std::to_string(magnitude % unit);
    // Restores the leading zeros that to_string drops: 1500 at precision 8 leaves "1500", gets
    // four zeros and reads "0.00001500". The remainder is below unit, so it never has more digits
    // than precision and the subtraction cannot wrap.
    text += "." + std::string(static_cast<std::size_t>(precision) - fraction.size(), '0') + fraction;
  }
  return text;
}

state::Async<state::Done> UtilsProvider::showInsufficientFunds(const brevisto::proto::From_ShowInsufficientFunds& m) {
  if (!dialogs_.mounted()) return state::done();
  // With no lookup function, or an asset it does not know, a default AssetView stands in, so the
  // dialog still opens.
  const AssetView asset = (assets_ ? assets_(m.asset_id()) : std::nullopt).value_or(AssetView{});
  auto named = [&](int64_t amount) {
    return QString::fromStdString(amount_text(amount, asset.precision) + " " + asset.ticker);
  };
  const QVariantMap args{
      {QStringLiteral("available"), named(m.available())},
      {QStringLiteral("required"), named(m.required())},
      {QStringLiteral("icon"), QString::fromStdString(asset.icon)},
      {QStringLiteral("dismissible"), common::utils::FlavorConfig::isDesktop()},
  };
  return dialogs_.show(QStringLiteral("insufficientFunds"), args).map([](const QVariant&) { return state::Done{}; });
}

state::Async<state::Done> UtilsProvider::settingsErrorDialog(const QString& title, const QString& button) {
  if (!dialogs_.mounted()) return state::done();
  const QVariantMap args{{QStringLiteral("title"), title}, {QStringLiteral("button"), button},
                         {QStringLiteral("dismissible"), false}};
  return dialogs_.show(QStringLiteral("settingsError"), args).map([](const QVariant&) { return state::Done{}; });
}

state::Async<std::optional<bool>> UtilsProvider::showDescriptorCopyConfirmation() {
  if (!dialogs_.mounted()) return state::Async<std::optional<bool>>::ready(std::nullopt);
  return dialogs_.show(QStringLiteral("descriptorCopy"), {{QStringLiteral("dismissible"), true}})
      .map([](const QVariant& v) -> std::optional<bool> {
        // Closing without an answer stays distinct from a refusal: an invalid or null result gives
        // nullopt, while a plain false gives false.
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return v.toString() == QLatin1String("accepted") || v.toBool();
      });
}

}  // namespace app::providers
