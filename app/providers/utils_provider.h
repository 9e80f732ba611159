#pragma once
// How state code shows a failure: a few texts the client library reports are
// turned into plain messages, then the shared error dialog opens through the
// dialog service and the call completes when it closes.
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/wallet/services.h"
#include "app/state/dialog_service.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace app::providers {

struct ErrorDialogMessage {
  // "quote expired" opens the quote-expired dialog instead.
  bool quoteExpired = false;
  QString text;
  bool operator==(const ErrorDialogMessage&) const = default;
};

// What the insufficient-funds dialog shows of an asset; unknown: precision 8, no ticker.
struct AssetView {
  int precision = 8;
  std::string ticker;
  std::string icon;  // a picture's URL; empty: the placeholder
};

// An amount in minimal units as an exact decimal text with all `precision`
// places ("1.50000000"); no grouping, a sign only for negative amounts.
std::string amount_text(int64_t amount, int precision);

// The message shown for a text of the library (later tests see the result of earlier ones).
ErrorDialogMessage map_error_message(const std::string& message);

class UtilsProvider : public wallet::UiServices {
 public:
  // `desktop`: the desktop popups, where transactions open (none: they open nowhere).
  explicit UtilsProvider(state::DialogService& dialogs, shell::DesktopDialog* desktop = nullptr)
      : dialogs_(dialogs), desktop_(desktop) {}

  // `button`: none means "TRY AGAIN". Without a mounted root nothing is shown
  // and the call completes at once.
  state::Async<state::Done> showErrorDialog(const std::string& message, std::optional<std::string> button) override;
  void popToFirstRoute() override { dialogs_.close_all(); }
  // The amounts at the asset's precision, each followed by a blank and its ticker.
  state::Async<state::Done> showInsufficientFunds(const brevisto::proto::From_ShowInsufficientFunds& m) override;
  // The dialog with the restart sign, a title and one button; completes when it closes.
  state::Async<state::Done> settingsErrorDialog(const QString& title, const QString& button);
  // Asks before a wallet descriptor is copied: true copy, false cancel, none dismissed.
  state::Async<std::optional<bool>> showDescriptorCopyConfirmation();
  // The asset records of the wallet state (plugged in by it); none: every asset unknown.
  void set_asset_lookup(std::function<std::optional<AssetView>(const std::string&)> f) { assets_ = std::move(f); }

  state::Async<state::Done> desktopShowTx(const brevisto::proto::TransItem& item, bool isPeg) override {
    return desktop_ ? desktop_->showTx(item, isPeg) : state::done();
  }

 private:
  state::DialogService& dialogs_;
  shell::DesktopDialog* desktop_;
  std::function<std::optional<AssetView>(const std::string&)> assets_;
};

}  // namespace app::providers
