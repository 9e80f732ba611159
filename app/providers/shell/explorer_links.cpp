#include "app/providers/shell/explorer_links.h"

namespace app::providers::shell {

ExplorerLinks::ExplorerLinks(state::Stream<std::string>& links, Ask ask, Open open, QObject* parent)
    : QObject(parent), links_(links), ask_(std::move(ask)), open_(std::move(open)) {}

ExplorerLinks::~ExplorerLinks() {
  if (subscription_) links_.cancel(*subscription_);
}

void ExplorerLinks::openTxidUrl(const QString& txid, bool isLiquid, bool unblinded) {
  if (subscription_) links_.cancel(*subscription_);
  subscription_ = links_.subscribe([this](const std::string& link) {
    links_.cancel(*subscription_);
    subscription_.reset();
    open_(QString::fromStdString(link));
  });
  ask_(txid.toStdString(), isLiquid, unblinded);
}

}  // namespace app::providers::shell
