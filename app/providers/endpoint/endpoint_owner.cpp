/*
 * Runs the endpoint server as the setting says and carries its requests into the wallet and the
 * user interface. The constructor builds the server's callbacks, lets the caller's overrides
 * change them, and then moves them into the server. A pairing question becomes a dialog whose id
 * is kept so that it can be withdrawn, an address request becomes an answer resolved later, and a
 * payment request fills the send form and leaves sending to the user.
 */
#include "app/providers/endpoint/endpoint_owner.h"

#include "app/providers/settings/configuration.h"
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/state/dialog_service.h"
#include "base/log.h"

#include <QTimer>
#include <QVariantMap>

#include <fmt/format.h>

namespace app::providers::endpoint {

namespace {
constexpr std::string_view kEndpointOwnerTarget = "app::providers::endpoint";
// How long a new_address request waits for the wallet's answer.
constexpr int kAddressWaitMs = 30'000;
}  // namespace

EndpointOwner::EndpointOwner(Deps deps, std::function<void(EndpointDeps&)> overrides, QObject* parent)
    : QObject(parent), deps_(deps) {
  EndpointDeps d;
  d.approve = [this](const QString& fingerprint, const QString& client) {
    auto answer = deps_.dialogs.show(QStringLiteral("endpointPairing"), QVariantMap{{QStringLiteral("fingerprint"), fingerprint},
                                                                                  {QStringLiteral("client"), client}});
    // The dialog just opened is the topmost one.
    const auto open = deps_.dialogs.open();
    // An answer that is already there leaves no dialog waiting for it, so the topmost id could
    // belong to another dialog and is not kept.
    if (!answer.resolved() && !open.isEmpty()) pairing_dialog_ = open.back().toMap().value(QStringLiteral("id")).toInt();
    return answer.map([this](const QVariant& v) {
      pairing_dialog_.reset();
      return v.toString() == QLatin1String("accepted");
    });
  };
  d.withdraw_question = [this] {
    // The id is cleared before the close, so a second withdrawal finds nothing to close.
    if (auto id = std::exchange(pairing_dialog_, std::nullopt)) deps_.dialogs.close(*id);
  };
  d.connected = [this] { return deps_.wallet.server_connection().value(); };
  d.new_address = [this] {
    state::Async<Outcome> out;
    // The handle is shared because finish, which disconnects it, has to exist before the
    // connection is made.
    auto conn = std::make_shared<QMetaObject::Connection>();
    auto finish = [out, conn](Outcome r) {
      // The address and the timeout race; the later one finds the answer resolved and stops here.
      if (out.resolved()) return;
      QObject::disconnect(*conn);
      out.resolve(std::move(r));
    };
    auto& ws = deps_.wallet_state;
    // The request marks the address pending; the first address after it is the new one.
    *conn = QObject::connect(&ws, &wallet_state::WalletState::changed, this, [&ws, finish] {
      if (!ws.receivePending() && !ws.receiveAddress().isEmpty()) finish(ws.receiveAddress().toStdString());
    });
    QTimer::singleShot(kAddressWaitMs, this,
                       [finish] { finish(std::unexpected(std::string("No address from the wallet"))); });
    // Asked after the connect, so a change reported during this very call is seen too.
    ws.requestReceiveAddress(brevisto::proto::REG);
    return out;
  };
  d.create_transaction = [this](const std::string& address, const std::string& asset, const std::string& amount) {
    return state::Async<Outcome>::ready(prefill_payment(address, asset, amount));
  };
  if (overrides) overrides(d);
  server_ = std::make_unique<EndpointServer>(std::move(d));
  connect(&deps_.config, &settings::Configuration::changed, this, &EndpointOwner::follow_setting);
  follow_setting();
}

// Members go in reverse order: server_ first, whose stop() can still call withdraw_question and so
// needs pairing_dialog_ and deps_. Keep server_ declared last.
EndpointOwner::~EndpointOwner() = default;

void EndpointOwner::follow_setting() {
  if (deps_.config.record().enableEndpoint) {
    server_->start();
  } else {
    server_->stop();
  }
}

Outcome EndpointOwner::prefill_payment(const std::string& address, const std::string& asset_id,
                                       const std::string& amount) {
  auto& ws = deps_.wallet_state;
  // The balance is tested before the asset map, so "not found" is answered just for an id that has
  // a nonzero total.
  if (ws.balances().total(asset_id) == 0) {
    auto text = fmt::format("Unable to execute endpoint request. Balance for {} is zero", asset_id);
    base::log::warn(kEndpointOwnerTarget, "{}", text);
    return std::unexpected(text);
  }
  const auto assets = ws.assetMap();
  if (!assets.contains(asset_id)) {
    auto text = fmt::format("{} not found", asset_id);
    base::log::error(kEndpointOwnerTarget, "{}", text);
    return std::unexpected(text);
  }
  base::log::info(kEndpointOwnerTarget, "create transaction: {} of {} to {}", amount, asset_id, address);
  // The request is a payment of its own: nothing an earlier form left (its
  // outputs list, chosen inputs, fee choice or a transaction under review)
  // joins it.
  ws.closeReview();
  const QString qaddress = QString::fromStdString(address), qamount = QString::fromStdString(amount);
  if (!ws.selectPaymentSend(qamount, QString::fromStdString(asset_id), qaddress)) {
    // The send dialog shows what was asked and why it cannot go out.
    ws.setSendAddress(qaddress);
    ws.setSendAmount(qamount);
  }
  deps_.desktop_dialog.closePopups();
  deps_.desktop_dialog.showSendTx();
  // The empty text means success; the server sends no address on for this request.
  return std::string();
}

}  // namespace app::providers::endpoint
