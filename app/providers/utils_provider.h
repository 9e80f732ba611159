#pragma once
// How state code shows a failure: a few texts the client library reports are
// turned into plain messages, then the shared error dialog opens through the
// dialog service and the call completes when it closes.
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/wallet/services.h"
#include "app/state/dialog_service.h"

#include <QString>

#include <optional>
#include <string>

namespace app::providers {

struct ErrorDialogMessage {
  // "quote expired" opens the quote-expired dialog instead.
  bool quoteExpired = false;
  QString text;
  bool operator==(const ErrorDialogMessage&) const = default;
};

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
  state::Async<state::Done> desktopShowTx(const brevisto::proto::TransItem& item, bool isPeg) override {
    return desktop_ ? desktop_->showTx(item, isPeg) : state::done();
  }

 private:
  state::DialogService& dialogs_;
  shell::DesktopDialog* desktop_;
};

}  // namespace app::providers
