#pragma once
// Opens a transaction in the block explorer, or copies its link: the
// wallet publishes the link (at once, or after the library sent the
// unblinding data); the first link after the call is opened or copied. A
// new call of the same kind replaces a subscription still waiting, so only
// the latest call's page opens (or link is copied).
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

  // Where a copied link goes (the clipboard, with its notice).
  void set_copy(Open copy) { copy_ = std::move(copy); }

  Q_INVOKABLE void openTxidUrl(const QString& txid, bool isLiquid, bool unblinded);
  Q_INVOKABLE void copyTxidUrl(const QString& txid, bool isLiquid, bool unblinded);
  // The screen that asked is gone: a link that arrives later is dropped.
  Q_INVOKABLE void cancel();

 private:
  using Subscription = std::optional<state::Stream<std::string>::Id>;
  void await(Subscription& subscription, const Open& use, const QString& txid, bool isLiquid, bool unblinded);

  state::Stream<std::string>& links_;
  Ask ask_;
  Open open_;
  Open copy_;
  Subscription subscription_;
  Subscription copy_subscription_;
};

}  // namespace app::providers::shell
