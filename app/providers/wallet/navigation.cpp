// Back navigation by page status, and the wallet requests of the screens.
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/brevisto_protobuf/trans_item.h"

#include "base/log.h"

#include <QMetaObject>

namespace app::providers::wallet {

namespace log = base::log;
namespace {
constexpr std::string_view kNavigationTarget = "app::providers::wallet::navigation";

}  // namespace

bool BrevistoWallet::goBack() {
  using S = Status;
  const S current = deps_.page_status.value();
  switch (current) {
    case S::newWalletBackupCheck:
    case S::newWalletBackupCheckFailed:
    case S::newWalletBackupCheckSucceed: setPage(S::newWalletBackupView); break;
    case S::importWalletError: setPage(S::importWallet); break;
    case S::importWalletSuccess:
    case S::importWallet:
    case S::selectEnv:
    case S::reviewLicense:
    case S::jadeImport:
    case S::jadeBluetoothPermission:
    case S::networkAccessOnboarding:
    case S::newWalletBiometricPrompt:
    case S::importWalletBiometricPrompt: setPage(S::noWallet); break;
    case S::assetsSelect:
    case S::transactions:
    case S::settingsPage:
    case S::registered:
    case S::generateWalletAddress:
    case S::stokrRestrictionsInfo:
    case S::stokrNeedRegister: setPage(S::registered); break;
    case S::paymentSend: setPage(S::paymentAmountPage); break;
    case S::paymentAmountPage: setPage(S::paymentPage); break;
    case S::paymentPage: setPage(S::assetDetails); break;
    case S::swapTxDetails:
    case S::assetReceiveFromWalletMain:
    case S::assetDetails:
      setPage(S::registered);
      deps_.ui_state_args.invalidate();
      break;
    case S::txDetails: setPage(S::transactions); break;
    case S::txEditMemo: setPage(S::txDetails); break;
    case S::assetReceive:
      if (auto* args = deps_.ui_state_args.peek()) args->set({1, WalletMainNavigationItemEnum::assetDetails});
      setPage(S::assetDetails);
      break;
    case S::swapWaitPegTx:
      if (auto* args = deps_.ui_state_args.peek()) args->set({4, WalletMainNavigationItemEnum::pegs});
      deps_.market.pegStop(Done{});
      setPage(S::registered);
      break;
    case S::settingsBackup:
    case S::settingsSecurity:
    case S::settingsAboutUs:
    case S::settingsNetwork:
    case S::settingsLogs:
    case S::settingsCurrency:
    case S::settingsDescriptors: setPage(S::settingsPage); break;
    case S::newWalletBackupView: setPage(S::newWalletBackupPrompt); break;
    case S::walletLoading:
    case S::noWallet:
    case S::lockedWalet: return true;
    case S::stokrLogin:
    case S::vizaRegister:
    case S::vizaSubmitAmp:
    case S::vizaSubmitFinish: setPage(S::ampRegister); break;
    case S::walletAddressDetail: setPage(S::generateWalletAddress); break;
    case S::jadeDevices:
      deps_.settings.resetJadeDevices(Done{});
      setPage(S::jadeBluetoothPermission);
      break;
    case S::ampRegister: break;
    default: log::warn(kNavigationTarget, "Unhandled goBack status {}", status_text(current)); break;
  }
  return false;
}

void BrevistoWallet::showTxDetails(const pb::TransItem& item) {
  deps_.wallet.setCurrentTxPopupItem(brevisto_protobuf::details_id(item));
  setPage(Status::txDetails);
}

void BrevistoWallet::showSwapTxDetails(const pb::TransItem& item) {
  const std::string txid = brevisto_protobuf::liquid_txid(item);
  deps_.wallet.setCurrentTxPopupItem(txid);
  if (desktop()) {
    deps_.ui.desktopShowTx(item, item.has_peg() && deps_.market.knownPeg(txid));
  } else {
    setPage(Status::swapTxDetails);
  }
}

void BrevistoWallet::openTxUrl(const std::string& txid, bool liquid, bool unblinded) {
  if (txid.empty()) return;
  if (liquid && unblinded) {
    pb::To to;
    to.mutable_blinded_values()->set_txid(txid);
    send(to);
    return;
  }
  const int env = deps_.settings.env();
  links_.add(deps_.ui.generateTxidUrl(txid, liquid, env == 5 || env == 6, {}));
}

bool BrevistoWallet::createTx(const pb::CreateTx& request) {
  pb::To to;
  *to.mutable_create_tx() = request;
  const auto sent = sendMsg(to);
  if (!sent) {
    // Nothing will answer: the form is not left waiting.
    log::error(kNavigationTarget, "sending {} failed: {}", to.GetDescriptor()->name(), sent.error());
    return false;
  }
  deps_.wallet.setCreateTxState({CreateTxState::Kind::creating, {}, {}});
  notifyListeners();
  return true;
}

bool BrevistoWallet::assetSendConfirmCommon(const pb::CreatedTx& created, std::uint64_t requestId) {
  pb::To to;
  to.mutable_send_tx()->set_id(created.id());
  if (requestId != 0) to.mutable_send_tx()->set_request_id(requestId);
  const auto sent = sendMsg(to);
  if (!sent) log::error(kNavigationTarget, "sending {} failed: {}", to.GetDescriptor()->name(), sent.error());
  notifyListeners();
  return sent.has_value();
}

bool BrevistoWallet::isAddrTypeValid(const std::string& address, int addrType) {
  // The library reads the text up to its first NUL; what is sent is the whole text.
  if (address.empty() || address.find('\0') != std::string::npos || !client_state_.initialized()) return false;
  auto lib = deps_.lib.lib();
  if (!lib) return false;
  const std::string copy = address;
  auto ok = (*lib)->brevisto_check_addr(static_cast<std::uint64_t>(client_id_.value()), copy.c_str(), addrType);
  return ok && *ok;
}

std::string BrevistoWallet::commonAddrErrorStr(const std::string& address) {
  if (address.empty()) return {};
  if (isAddrTypeValid(address, static_cast<int>(bre_visto_client_ffi::AddrType::elements))) return {};
  return tr("Invalid address").toStdString();
}

void BrevistoWallet::selectPaymentPage() { setPage(Status::paymentPage); }

void BrevistoWallet::selectAssetReceive(pb::Account account) {
  deps_.wallet.askReceiveAddress(account);
  setPage(Status::assetReceive);
  notifyListeners();
}

bool BrevistoWallet::toggleRecvAddrType(pb::Account account, std::uint64_t requestId) {
  pb::To to;
  to.set_get_recv_address(account);
  if (requestId != 0) to.set_request_id(requestId);
  const auto sent = sendMsg(to);
  if (!sent) log::error(kNavigationTarget, "sending {} failed: {}", to.GetDescriptor()->name(), sent.error());
  return sent.has_value();
}

void BrevistoWallet::editTxMemo() { setPage(Status::txEditMemo); }

void BrevistoWallet::loadUtxos(pb::Account account) {
  pb::To to;
  to.set_load_utxos(account);
  send(to);
}

void BrevistoWallet::loadAddresses(pb::Account account) {
  pb::To to;
  to.set_load_addresses(account);
  send(to);
  // After this event, and before any reply is handled (the queue is drained first).
  deps_.after_event.defer([this] { deps_.wallet.setLoadAddressesState({LoadState::Kind::loading, "LoadAddressesState", {}}); });
}

void BrevistoWallet::jadeRescan() {
  pb::To to;
  to.mutable_jade_rescan();
  send(to);
}

bool BrevistoWallet::checkGaidStatus(const std::string& ampId, const std::string& assetId, std::uint64_t requestId) {
  log::debug(kNavigationTarget, "Checking gaid status for ampId: {} and assetId: {}", ampId, assetId);
  pb::To to;
  to.mutable_gaid_status()->set_gaid(ampId);
  to.mutable_gaid_status()->set_asset_id(assetId);
  if (requestId != 0) to.mutable_gaid_status()->set_request_id(requestId);
  const auto sent = sendMsg(to);
  if (!sent) log::error(kNavigationTarget, "sending {} failed: {}", to.GetDescriptor()->name(), sent.error());
  return sent.has_value();
}

void BrevistoWallet::getPegOutAmount(std::optional<std::int64_t> sendAmount, std::optional<std::int64_t> recvAmount,
                                     double feeRate, std::uint64_t requestId) {
  pb::To to;
  auto* p = to.mutable_peg_out_amount();
  if (requestId != 0) p->set_request_id(requestId);
  p->set_fee_rate(feeRate);
  p->set_is_send_entered(sendAmount.has_value());
  p->set_amount(sendAmount ? *sendAmount : recvAmount.value_or(0));
  send(to);
}

}  // namespace app::providers::wallet
