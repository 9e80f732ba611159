/*
 * Waits for the next link on a shared stream and passes it to the open or the copy handler. Each
 * of the two actions has its own subscription slot, so a new open request replaces a waiting open
 * but leaves a waiting copy alone.
 */
#include "app/providers/shell/explorer_links.h"

namespace app::providers::shell {

ExplorerLinks::ExplorerLinks(state::Stream<std::string>& links, Ask ask, Open open, QObject* parent)
    : QObject(parent), links_(links), ask_(std::move(ask)), open_(std::move(open)) {}

ExplorerLinks::~ExplorerLinks() { cancel(); }

void ExplorerLinks::cancel() {
  for (Subscription* s : {&subscription_, &copy_subscription_}) {
    if (*s) links_.cancel(**s);
    s->reset();
  }
}

void ExplorerLinks::openTxidUrl(const QString& txid, bool isLiquid, bool unblinded) {
  await(subscription_, open_, txid, isLiquid, unblinded);
}

void ExplorerLinks::copyTxidUrl(const QString& txid, bool isLiquid, bool unblinded) {
  await(copy_subscription_, copy_, txid, isLiquid, unblinded);
}

void ExplorerLinks::await(Subscription& subscription, const Open& use, const QString& txid, bool isLiquid,
                          bool unblinded) {
  if (subscription) links_.cancel(*subscription);
  // Subscribing comes before ask_ because the link may be published during that call and would
  // otherwise be missed. The slot is emptied before the handler runs, so one request uses one
  // link.
  subscription = links_.subscribe([this, &subscription, &use](const std::string& link) {
    links_.cancel(*subscription);
    subscription.reset();
    if (use) use(QString::fromStdString(link));
  });
  ask_(txid.toStdString(), isLiquid, unblinded);
}

}  // namespace app::providers::shell
