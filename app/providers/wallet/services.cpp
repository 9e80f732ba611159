#include "app/providers/wallet/services.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace app::providers::wallet {

using state::family_text;

namespace {
std::string account_text(pb::Account a) { return pb::Account_Name(a); }
}  // namespace

std::string AccountAsset::text() const {
  return "AccountAsset(account: " + account_text(account) + ", assetId: " + assetId + ")";
}

std::string ReceiveAddress::text() const {
  return "ReceiveAddress(account: " + account_text(account) + ", recvAddress: " + recvAddress + ")";
}

std::string CreateTxState::text() const {
  switch (kind) {
    case Kind::empty: return family_text("CreateTxState", "empty");
    case Kind::creating: return family_text("CreateTxState", "creating");
    case Kind::created: return family_text("CreateTxState", "created", {{"createdTx", createdTx.id()}});
    case Kind::error: return family_text("CreateTxState", "error", {{"errorMsg", errorMsg}});
  }
  return {};
}

std::string SendTxState::text() const {
  return family_text("SendTxState", kind == Kind::empty ? "empty" : "sending");
}

std::string LoadState::text() const {
  switch (kind) {
    case Kind::initial: return family_text(family, "initial");
    case Kind::loading: return family_text(family, "loading");
    case Kind::data: return family_text(family, "data");
    case Kind::error: return family_text(family, "error", {{"errorMsg", errorMsg}});
  }
  return {};
}

std::string JadeDevicesState::text() const {
  if (ports.empty()) return family_text("JadeDevicesState", "unavailable");
  std::string ids;
  for (const auto& p : ports) ids += (ids.empty() ? "" : ",") + p.jade_id();
  return family_text("JadeDevicesState", "available", {{"ports", ids}});
}

std::string JadeLockState::text() const {
  switch (kind) {
    case Kind::locked: return family_text("JadeLockState", "locked");
    case Kind::unlocked: return family_text("JadeLockState", "unlocked");
    case Kind::error: return family_text("JadeLockState", "error", {{"message", message}});
  }
  return {};
}

std::string JadeVerifyAddressState::text() const {
  return kind == Kind::success ? family_text("JadeVerifyAddressState", "success")
                               : family_text("JadeVerifyAddressState", "error", {{"message", message}});
}

std::string value_text_of(JadeOnboardingRegistrationState s) {
  switch (s) {
    case JadeOnboardingRegistrationState::idle: return "JadeOnboardingRegistrationState.idle()";
    case JadeOnboardingRegistrationState::processing: return "JadeOnboardingRegistrationState.processing()";
    case JadeOnboardingRegistrationState::done: return "JadeOnboardingRegistrationState.done()";
  }
  return {};
}

std::string PinDataState::text() const {
  switch (kind) {
    case Kind::empty: return family_text("PinDataState", "empty");
    case Kind::data: return family_text("PinDataState", "data");
    case Kind::error: return family_text("PinDataState", "error", {{"message", message}});
  }
  return {};
}

std::string PinDecryptedData::text() const {
  return "PinDecryptedData(success: " + std::string(success ? "true" : "false") +
         ", error: " + (error ? error->error_msg() : std::string("null")) + ")";
}

std::string AssetDetailsData::text() const {
  std::string s = "AssetDetailsData(assetId: " + assetId + ", stats: ";
  if (stats) {
    s += "AssetDetailsStats(issuedAmount: " + std::to_string(stats->issuedAmount) +
         ", burnedAmount: " + std::to_string(stats->burnedAmount) +
         ", offlineAmount: " + std::to_string(stats->offlineAmount) +
         ", hasBlindedIssuances: " + (stats->hasBlindedIssuances ? "true" : "false") + ")";
  } else {
    s += "null";
  }
  return s + ", chartUrl: " + (chartUrl ? *chartUrl : "null") + ")";
}

std::string StartOrderError::text() const {
  return "StartOrderError(error: " + error + ", orderId: " + std::to_string(orderId) + ")";
}

std::string PegOutEditFeeRateResult::text() const {
  return success ? family_text("PegOutEditFeeRateResult", "success")
                 : family_text("PegOutEditFeeRateResult", "failure", {{"error", error}});
}

std::string autosign_fallthrough_text(AutosignFallthrough r) {
  switch (r) {
    case AutosignFallthrough::emptyPayload: return "degenerate empty payload";
    case AutosignFallthrough::unknownAsset: return "unknown or unrecognised asset";
    case AutosignFallthrough::nonPositiveQuantity: return "zero or negative quantity component";
    case AutosignFallthrough::missingPrice: return "missing price for asset";
    case AutosignFallthrough::overLimit: return "component exceeds 100 USDT cap";
  }
  return {};
}

Async<QByteArray> WalletServices::pngFromSvgAsset(const std::string& path) {
  QSvgRenderer renderer(QString::fromStdString(":/" + path));
  QByteArray png;
  if (renderer.isValid()) {
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  return Async<QByteArray>::ready(png);
}

Async<Done> SettingsServices::deleteConfig() {
  settings_ = BrevistoSettings{};
  return state::done();
}

std::string UiServices::generateTxidUrl(const std::string& txid, bool liquid, bool testnet,
                                        const std::string& blinded) const {
  std::string base = liquid ? (testnet ? "https://blockstream.info/liquidtestnet" : "https://blockstream.info/liquid")
                            : (testnet ? "https://blockstream.info/testnet" : "https://blockstream.info");
  std::string url = base + "/tx/" + txid;
  if (!blinded.empty()) url += "/#blinded=" + blinded;
  return url;
}

}  // namespace app::providers::wallet
