#pragma once
// How state code shows a failure: a few texts the client library reports are
// turned into plain messages, then the shared error dialog opens through the
// dialog service and the call completes when it closes.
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
  explicit UtilsProvider(state::DialogService& dialogs) : dialogs_(dialogs) {}

  // `button`: none means "TRY AGAIN". Without a mounted root nothing is shown
  // and the call completes at once.
  state::Async<state::Done> showErrorDialog(const std::string& message, std::optional<std::string> button) override;
  void popToFirstRoute() override { dialogs_.close_all(); }

 private:
  state::DialogService& dialogs_;
};

}  // namespace app::providers
