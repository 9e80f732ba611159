#pragma once
// Opens a transaction in the block explorer from the desktop screens: the
// wallet publishes the link (at once, or after the library sent the
// unblinding data); the first link after the call is opened. A new call
// replaces a subscription still waiting, so only the latest call's page opens.
#include "app/state/stream.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace app::providers::wallet {
class BrevistoWallet;
}

namespace app::providers::shell {

class ExplorerLinks : public QObject {
  Q_OBJECT
 public:
  using Open = std::function<void(const QString&)>;
  // `ask`: asks the wallet for a transaction's link (BrevistoWallet::openTxUrl).
  using Ask = std::function<void(const std::string& txid, bool liquid, bool unblinded)>;
  ExplorerLinks(state::Stream<std::string>& links, Ask ask, Open open, QObject* parent = nullptr);
  ~ExplorerLinks() override;

  Q_INVOKABLE void openTxidUrl(const QString& txid, bool isLiquid, bool unblinded);

 private:
  state::Stream<std::string>& links_;
  Ask ask_;
  Open open_;
  std::optional<state::Stream<std::string>::Id> subscription_;
};

}  // namespace app::providers::shell
