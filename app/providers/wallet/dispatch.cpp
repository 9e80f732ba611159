// The one dispatcher of the library's replies: each From case changes the
// state of its feature, opens a dialog or answers the library.
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/brevisto_protobuf/trans_item.h"

#include "app/common/utils/build_config.h"

#include "base/log.h"

#include <QByteArray>

namespace app::providers::wallet {

namespace log = base::log;
namespace {
constexpr std::string_view kDispatchTarget = "app::providers::wallet::dispatch";
// Serves both as the text shown for a result that carries neither a transaction nor an error, and
// as the error returned for the log.
constexpr auto kInvalidSendResult = "invalid send result message";

// Decodes strictly: one stray character makes the whole text fail, where Qt's default would skip
// it. An empty text counts as valid, so an asset without an icon passes untouched.
bool valid_base64(const std::string& text) {
  auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                QByteArray::AbortOnBase64DecodingErrors);
  return static_cast<bool>(decoded);
}

// The message is kept only for an error; a data state gets an empty text whatever was passed in.
LoadState load_state(const char* family, bool error, const std::string& msg) {
  return {error ? LoadState::Kind::error : LoadState::Kind::data, family, error ? msg : std::string()};
}
}  // namespace

// Every case either breaks to the success at the end or returns an error, which dispatch logs.
// Dialogs are opened without waiting for them: what must follow one is chained with then and runs
// after this call has returned. The switch has no default, so a compiler that warns about
// unhandled enum values can point out a newly added reply.
std::expected<void, std::string> BrevistoWallet::recvMsg(const pb::From& from) {
  auto& w = deps_.wallet;
  auto& m = deps_.market;
  auto& s = deps_.settings;
  auto& ui = deps_.ui;
  using F = pb::From;
  switch (from.msg_case()) {
    case F::kUpdatedTxs:
      w.updatedTxsUpdate(from.updated_txs());
      s.notificationTxsUpdated(from.updated_txs());
      break;
    case F::kUpdatedPegs:
      m.allPegsUpdate(from.updated_pegs());
      m.pegOrderFeesSetState(from.updated_pegs());
      break;
    case F::kNewAsset: {
      // A copy, because the reply is const and the icon may have to be cleared.
      pb::Asset asset = from.new_asset();
      // An icon that is not Base64 is dropped; the asset itself is kept.
      if (!valid_base64(asset.icon())) {
        log::warn(kDispatchTarget, "asset {} has an icon that is not Base64; kept without it", asset.asset_id());
        asset.clear_icon();
      }
      addAsset(asset);
      break;
    }
    case F::kBalanceUpdate:
      w.updateBalances(from.balance_update());
      notifyListeners();
      break;
    case F::kServerStatus: handleServerStatus(from.server_status()); break;
    case F::kPriceUpdate: log::debug(kDispatchTarget, "from.priceupdate: {}", from.price_update().ShortDebugString()); break;
    case F::kWalletLoaded: handleWalletLoaded(); break;
    case F::kRegisterAmp: {
      const auto& r = from.register_amp();
      // An id takes precedence over an error text. All three paths notify the listeners, but the
      // error path does so only when its dialog has completed.
      if (r.has_amp_id()) {
        s.setAmpId(r.amp_id());
        notifyListeners();
      } else if (r.has_error_msg()) {
        ui.showErrorDialog(r.error_msg(), std::nullopt).then([this](const Done&) { notifyListeners(); });
      } else {
        notifyListeners();
      }
      break;
    }
    case F::kAmpAssets: w.insertAmpAssets(from.amp_assets()); break;
    case F::kEncryptPin: {
      const auto& r = from.encrypt_pin();
      PinDataState st;
      // Copied before the branches, so that an error finds its request just as the data does.
      st.request_id = r.request_id();
      if (r.has_error()) {
        st.kind = PinDataState::Kind::error;
        st.message = r.error();
      } else {
        st.kind = PinDataState::Kind::data;
        st.salt = r.data().salt();
        st.encryptedData = r.data().encrypted_data();
        st.pinIdentifier = r.data().pin_identifier();
        st.hmac = r.data().hmac();
      }
      s.onPinData(st);
      break;
    }
    case F::kDecryptPin: {
      const auto& r = from.decrypt_pin();
      PinDecryptedData d;
      d.request_id = r.request_id();
      if (r.has_error()) {
        d.error = r.error();
      } else {
        d.success = true;
        // The phrase is taken only from the reply the open unlock form waits
        // for; a reply to any other request (a form that is gone, a wallet
        // deleted since) puts it nowhere.
        if (s.pinDecryptAwaited(d.request_id)) {
          mnemonic_.set(r.mnemonic());
          d.mnemonic = r.mnemonic();
        } else {
          log::warn(kDispatchTarget, "decrypted phrase of request {} that no unlock waits for; dropped", d.request_id);
        }
      }
      // Reported in every case. For a dropped phrase the report has success set and no phrase
      // filled in, and the request id tells whose answer it is.
      s.onPinDecrypted(d);
      break;
    }
    case F::kRemovedTxs:
      // Both holders of transactions are told; with only one of them called, the removed entries
      // would stay in the other.
      w.updatedTxsRemove(from.removed_txs());
      w.allTxsRemove(from.removed_txs());
      break;
    case F::kEnvSettings: {
      const auto& e = from.env_settings();
      w.setLiquidAssetId(e.policy_asset_id());
      w.setTetherAssetId(e.usdt_asset_id());
      w.setEurxAssetId(e.eurx_asset_id());
      // The policy asset gets its REG account entry directly from its id, without waiting for a
      // NewAsset reply with a market flag. The other two ids are only recorded.
      w.insertAccountAsset({pb::REG, e.policy_asset_id()});
      break;
    }
    case F::kSyncComplete: sync_complete_.set(true); break;
    case F::kElectrumStatus: electrum_error_.set(ElectrumError::of(from.electrum_status())); break;
    case F::kSubscribedValue:
      log::debug(kDispatchTarget, "Subscribed value: {}", from.subscribed_value().ShortDebugString());
      m.pegSubscribedValue(from.subscribed_value());
      break;
    case F::kLogout:
      // The connection state is cleaned before the page changes, so the page without a wallet does
      // not open on what the old login left.
      cleanupConnectionStates();
      setPage(Status::noWallet);
      break;
    case F::kLogin: handleLogin(from.login()); break;
    // pegInWaitTx stands first in the condition so that it runs on desktop too, where only the
    // page change is left out.
    case F::kPeginWaitTx:
      // Only the answer to the peg-in waiting now opens its page.
      if (m.pegInWaitTx(from.pegin_wait_tx()) && !desktop()) setPage(Status::swapWaitPegTx);
      break;
    case F::kSwapSucceed:
      // The report of a peg the server saw: its transaction opens. The
      // request that placed it has ended already; no form changes.
      showSwapTxDetails(from.swap_succeed());
      break;
    case F::kSwapFailed:
      log::warn(kDispatchTarget, "Swap failed: {}", from.swap_failed());
      // The error is stored before the listeners are told, so they find it when they read the
      // state again.
      m.setSwapNetworkError(from.swap_failed());
      notifyListeners();
      ui.showErrorDialog(from.swap_failed(), std::nullopt);
      break;
    case F::kPegResult: {
      const auto& r = from.peg_result();
      // Called for successes and failures alike, since its answer also says whether the request
      // was still waited for. A failure is logged either way, but shown only if it was.
      const bool answered = m.pegResult(r);
      if (r.has_error_msg()) {
        log::warn(kDispatchTarget, "Swap failed: {}", r.error_msg());
        // The failure of a request no longer waited for shows nowhere.
        if (answered) {
          notifyListeners();
          ui.showErrorDialog(r.error_msg(), std::nullopt);
        }
      }
      break;
    }
    case F::kPegOutAmount: m.onPegOutAmountReceived(from.peg_out_amount()); break;
    case F::kPegEdit: {
      const auto& r = from.peg_edit();
      // The error text is passed on only for a failed edit; a successful one carries an empty
      // text.
      m.pegOutEditFeeRateResult({r.success(), r.success() ? std::string() : r.error_msg(), r.request_id()});
      break;
    }
    case F::kRecvAddress: {
      const auto& r = from.recv_address();
      // The error text travels in the same record as the address. Fields the reply lacks read as
      // their defaults, so a failure without an address arrives with an empty one.
      w.setCurrentReceiveAddress({r.account(), r.addr().addr(), r.request_id(), r.error_msg()});
      break;
    }
    case F::kCreateTxResult: {
      const auto& r = from.create_tx_result();
      // The reply's own id comes first, then the id inside the request that the created
      // transaction echoes, then 0. A reply without an id whose transaction echoes request 7 gives
      // 7; an error without an id gives 0.
      const std::uint64_t id =
          r.has_request_id() ? r.request_id() : (r.has_created_tx() ? r.created_tx().req().request_id() : 0);
      if (r.has_created_tx()) {
        w.setCreateTxState({CreateTxState::Kind::created, r.created_tx(), {}, id});
      } else if (r.has_error_msg()) {
        log::error(kDispatchTarget, "From_CreateTxResult_Result.errorMsg: {}", r.error_msg());
        w.setCreateTxState({CreateTxState::Kind::error, {}, r.error_msg(), id});
      } else {
        // Without a result the payment would wait for ever: end it as an error.
        w.setCreateTxState({CreateTxState::Kind::error, {}, kInvalidSendResult, id});
        // The state above informs the payment form; this return brings the same text to the log.
        return std::unexpected(std::string(kInvalidSendResult));
      }
      break;
    }
    case F::kSendResult: return handleSendResult(from.send_result());
    case F::kBlindedValues: return handleBlindedValues(from.blinded_values());
    case F::kLoadUtxos:
      // Failure is judged by the presence of the field, so an error text that is set but empty
      // still counts as an error.
      w.setLoadUtxosState(load_state("LoadUtxosState", from.load_utxos().has_error_msg(), from.load_utxos().error_msg()));
      break;
    case F::kLoadAddresses:
      // Failure is judged by the text itself, unlike the UTXO reply above: an empty error text
      // means the addresses were loaded.
      w.setLoadAddressesState(
          load_state("LoadAddressesState", !from.load_addresses().error_msg().empty(), from.load_addresses().error_msg()));
      break;
    case F::kLoadTransactions:
      // On failure the transactions held so far stay as they are and only the load state changes.
      // On success the list is filled before the state is reset, so whoever reacts to the reset
      // finds the new entries.
      if (from.load_transactions().has_error_msg()) {
        w.setLoadTransactionsState(load_state("LoadTransactionsState", true, from.load_transactions().error_msg()));
      } else {
        w.allTxsUpdateList(from.load_transactions());
        w.resetLoadTransactionsState(Done{});
      }
      break;
    case F::kShowTransaction:
      w.showTransaction(from.show_transaction().tx());
      s.notificationTxShown(from.show_transaction().tx());
      break;
    case F::kShowMessage:
      // The button is named here because showErrorDialog would otherwise label it "TRY AGAIN",
      // which does not suit a plain message.
      ui.showErrorDialog(from.show_message().text(), QObject::tr("CONTINUE").toStdString());
      break;
    case F::kInsufficientFunds: ui.showInsufficientFunds(from.insufficient_funds()); break;
    case F::kServerConnected:
      // The connection is marked before transactions are requested, so code reached by the request
      // already sees it as up.
      server_connection_.set(true);
      s.requestTxFromBackend(Done{});
      break;
    case F::kServerDisconnected: server_connection_.reset(); break;
    case F::kNewBlock: w.newBlock(Done{}); break;
    case F::kNewTx: w.newTx(Done{}); break;
    case F::kAssetDetails: handleAssetDetails(from.asset_details()); break;
    case F::kLocalMessage:
      log::warn(kDispatchTarget, "local message: {}", from.local_message().ShortDebugString());
      s.showNotification(from.local_message().title(), from.local_message().body());
      break;
    case F::kPortfolioPrices: w.setPortfolioPrices(from.portfolio_prices()); break;
    case F::kConversionRates: s.setConversionRates(from.conversion_rates()); break;
    case F::kJadePorts: {
      // Built from this reply's ports alone; nothing is merged from an earlier list, so a reply
      // without ports gives an empty one.
      JadeDevicesState st;
      st.ports.assign(from.jade_ports().ports().begin(), from.jade_ports().ports().end());
      s.setJadeDevices(st);
      break;
    }
    case F::kJadeUnlock: {
      const auto& r = from.jade_unlock();
      // An error text outweighs the success flag. Without one, success means unlocked and its
      // absence means locked, which is a state of its own and not an error.
      if (r.has_error_msg()) {
        s.setJadeLockState({JadeLockState::Kind::error, r.error_msg()});
      } else {
        s.setJadeLockState({r.success() ? JadeLockState::Kind::unlocked : JadeLockState::Kind::locked, {}});
      }
      break;
    }
    case F::kJadeVerifyAddress: {
      const auto& r = from.jade_verify_address();
      // No success flag is read here: a reply without an error text puts the state back to its
      // default.
      s.setJadeVerifyAddressState(r.has_error_msg()
                                      ? JadeVerifyAddressState{JadeVerifyAddressState::Kind::error, r.error_msg()}
                                      : JadeVerifyAddressState{});
      break;
    }
    case F::kJadeStatus: s.setJadeStatus(from.jade_status()); break;
    case F::kGaidStatus: handleGaidStatus(from.gaid_status()); break;
    case F::kMarketList: m.setMarkets(from.market_list()); break;
    case F::kMarketAdded: m.addMarketInfo(from.market_added()); break;
    case F::kMarketRemoved: m.removeAssetPair(from.market_removed()); break;
    case F::kPublicOrders: m.setPublicOrders(from.public_orders()); break;
    case F::kPublicOrderCreated: m.publicOrderCreated(from.public_order_created()); break;
    case F::kPublicOrderRemoved: m.removePublicOrder(from.public_order_removed()); break;
    case F::kMarketPrice:
      log::debug(kDispatchTarget, "{}", from.market_price().ShortDebugString());
      m.setMarketPrice(from.market_price());
      break;
    case F::kMinMarketAmounts: m.setMinMarketAmounts(from.min_market_amounts()); break;
    case F::kOwnOrders: m.setOwnOrders(from.own_orders()); break;
    case F::kOwnOrderCreated: m.ownOrderCreated(from.own_order_created()); break;
    case F::kOwnOrderRemoved: m.removeOwnOrder(from.own_order_removed()); break;
    case F::kOrderSubmit: m.setOrderSubmit(from.order_submit()); break;
    case F::kOrderEdit: m.setOrderEdit(from.order_edit()); break;
    case F::kOrderCancel:
      log::warn(kDispatchTarget, "OrderCancel: {}", from.order_cancel().ShortDebugString());
      m.setOrderCancel(from.order_cancel());
      break;
    case F::kQuote:
      log::debug(kDispatchTarget, "From_Quote: {}", from.quote().ShortDebugString());
      m.setQuote(from.quote());
      break;
    case F::kAcceptQuote: m.setAcceptQuote(from.accept_quote()); break;
    case F::kStartOrder: handleStartOrder(from.start_order()); break;
    case F::kChartsSubscribe: m.setChartsData(from.charts_subscribe()); break;
    case F::kChartsUpdate: m.updateChartsData(from.charts_update()); break;
    case F::kLoadHistory:
      // The total is in place before the rows are loaded, so a reader woken by the rows sees both
      // from the same reply.
      m.setMarketHistoryTotal(from.load_history().total());
      m.loadHistory(from.load_history());
      break;
    case F::kHistoryUpdated: m.historyUpdated(from.history_updated()); break;
    case F::kSignerRequest: handleSignerRequest(from.signer_request()); break;
    // Needs no action, but is listed so that the switch stays complete without a default.
    case F::kSignerReturn: break;
    case F::kSignerCancel: s.cancelNotification(from.signer_cancel().req_id()); break;
    case F::kSessionList: s.replaceSessions(from.session_list()); break;
    case F::kSessionAdded: s.addSession(from.session_added().session()); break;
    case F::kSessionRemoved: handleSessionRemoved(from.session_removed()); break;
    // No case was set, so the message's text goes into the error; there is no other hint of what
    // arrived.
    case F::MSG_NOT_SET: return std::unexpected("invalid message: " + brevisto_protobuf::message_text(from));
  }
  return {};
}

// Each of the four limits and fees is taken only when present, so a partial status leaves the
// others as they were. Read without the test, a missing minimum would come out as 0 and overwrite
// the known one.
void BrevistoWallet::handleServerStatus(const pb::ServerStatus& st) {
  log::debug(kDispatchTarget, "Server status: {}", st.ShortDebugString());
  auto& m = deps_.market;
  if (st.has_min_peg_in_amount()) m.setPegInMinimumAmount(st.min_peg_in_amount());
  if (st.has_server_fee_percent_peg_in()) m.setPegInServerFeePercent(st.server_fee_percent_peg_in());
  if (st.has_min_peg_out_amount()) m.setPegOutMinimumAmount(st.min_peg_out_amount());
  if (st.has_server_fee_percent_peg_out()) m.setPegOutServerFeePercent(st.server_fee_percent_peg_out());
  m.setBitcoinFeeRates(st);
  // Comes last, so the peg-out amount is asked for with the new minimum, fee and rates already
  // set.
  m.getPegOutAmount(Done{});
}

void BrevistoWallet::handleWalletLoaded() {
  // During AMP onboarding the function ends before asking for a waiting link, which therefore
  // stays with its holder.
  if (deps_.settings.settings().showAmpOnboarding) {
    setPage(Status::ampRegister);
    return;
  }
  // Set before the link is handled, so that a page the link opens is not replaced by this one.
  setPage(Status::registered);
  // A link that waited for the wallet is taken from its holder, so it is
  // handled once. Links carry request ids: only their length is logged.
  auto link = deps_.settings.initialLink();
  if (!link) return;
  log::debug(kDispatchTarget, "BrevistoWallet::walletLoaded: initial uri found ({} characters)", link->size());
  const std::string result = deps_.settings.handleAppUri(*link);
  log::debug(kDispatchTarget, "BrevistoWallet::walletLoaded: link result state {}", result);
  deps_.settings.setUniversalLinkResult(result);
}

// First decides whether the result is still wanted, then shows the transaction, the error or the
// unknown outcome. takeSendResult is called only for a result with a request id: with id 9 and no
// broadcast waiting for it the function ends early, while a result without an id goes straight on.
std::expected<void, std::string> BrevistoWallet::handleSendResult(const pb::From_SendResult& r) {
  // The result of a broadcast the app asked for answers that broadcast
  // only; one whose broadcast no longer waits (the review was left, the
  // wallet logged out) opens nothing. A transaction the library sent on
  // its own (a peg-out's deposit) names no request and leaves the payment
  // form alone.
  if (r.has_request_id() && !deps_.wallet.takeSendResult(r)) {
    log::warn(kDispatchTarget, "send result for a broadcast no longer waiting; dropped");
    return {};
  }
  // On phones the page changes before the result is looked at, so an error dialog opens over the
  // asset page as well.
  if (!desktop()) setPage(Status::assetDetails);
  if (r.has_tx_item()) {
    if (desktop()) {
      // A peg-out's deposit is the Liquid side of a known peg: it opens as
      // that peg, where its payout and fee are followed.
      const auto& item = r.tx_item();
      // Looked up by the transaction's id on the Liquid side.
      const bool known_peg = deps_.market.knownPeg(brevisto_protobuf::liquid_txid(item));
      // On desktop the listeners are notified when the popup call completes; the phone path below
      // notifies at once.
      deps_.ui.desktopShowTx(item, known_peg).then([this](const Done&) { notifyListeners(); });
    } else {
      showTxDetails(r.tx_item());
      notifyListeners();
    }
  } else if (r.has_error_msg()) {
    deps_.ui.showErrorDialog(r.error_msg(), QObject::tr("CONTINUE").toStdString()).then([this](const Done&) {
      notifyListeners();
      notifyListeners();
    });
  } else {
    // The broadcast's outcome is unknown: say so rather than nothing.
    deps_.ui.showErrorDialog(kInvalidSendResult, QObject::tr("CONTINUE").toStdString());
    // The dialog tells the user; the returned error brings the same text to the log.
    return std::unexpected(std::string(kInvalidSendResult));
  }
  return {};
}

// Completes the opening of an unblinded transaction link. With the values at hand the URL is built
// and put on the links stream, and nothing is opened here. An error text is shown in a dialog and
// adds no link; a reply with neither is returned as an error.
std::expected<void, std::string> BrevistoWallet::handleBlindedValues(const pb::From_BlindedValues& r) {
  if (r.has_blinded_values()) {
    const int env = deps_.settings.env();
    links_.add(deps_.ui.generateTxidUrl(r.txid(), true, env == 5 || env == 6, r.blinded_values()));
  } else if (r.has_error_msg()) {
    deps_.ui.showErrorDialog(r.error_msg(), QObject::tr("CONTINUE").toStdString());
  } else {
    return std::unexpected(std::string("invalid blinded values message"));
  }
  return {};
}

void BrevistoWallet::handleAssetDetails(const pb::From_AssetDetails& d) {
  log::debug(kDispatchTarget, "Asset details: {}", d.ShortDebugString());
  AssetDetailsData data;
  data.assetId = d.asset_id();
  // Stats and the chart URL are set only when the reply carries them. Read without the test,
  // absent stats would come out as amounts of 0, which look like real figures.
  if (d.has_stats()) {
    data.stats = AssetDetailsStats{d.stats().issued_amount(), d.stats().burned_amount(), d.stats().offline_amount(),
                                   d.stats().has_blinded_issuances()};
  }
  if (d.has_chart_url()) data.chartUrl = d.chart_url();
  deps_.market.insertAssetDetails(data);
}

// The AMP-ID state matches the answer to the check that asked.
void BrevistoWallet::handleGaidStatus(const pb::From_GaidStatus& g) { deps_.settings.setGaidStatus(g); }

// The markets page takes the reply only for the start it waits for: it
// then drops the previewed quote and the held reply, holds this one and,
// for an error, its `StartOrderError`.
void BrevistoWallet::handleStartOrder(const pb::From_StartOrder& o) {
  log::debug(kDispatchTarget, "Start order: {}", o.ShortDebugString());
  // A failed start is logged a second time as a warning, so it shows where debug output is off. It
  // is still passed on like a success, because the receiver handles both.
  if (o.has_error()) log::warn(kDispatchTarget, "Start order error: {}", o.ShortDebugString());
  deps_.market.setStartOrder(o);
}

// Sorts a request by who decides on it. A connect request goes to the user as a notification. A
// sign request needs a session for its origin, and is accepted without asking only if autosign is
// on for that origin and the check finds no objection; with a session but autosign off it becomes
// a notification too.
void BrevistoWallet::handleSignerRequest(const pb::From_SignerRequest& r) {
  log::debug(kDispatchTarget, "[BrevistoWallet][_handleSignerRequest]: {}", r.ShortDebugString());
  auto& s = deps_.settings;
  if (r.has_connect()) return s.addNotification(r);
  // A request that is neither connect nor sign is dropped without an answer.
  if (!r.has_sign()) return;
  bool has_session = false;
  // The domain must equal the origin exactly; a subdomain of a connected site does not match.
  for (const auto& session : s.sessions()) has_session = has_session || session.domain() == r.origin();
  if (!has_session) {
    // Neither shown nor answered.
    log::warn(kDispatchTarget, "Ignoring signer request: origin \"{}\" has no matching session", r.origin());
    return;
  }
  if (!s.isAutosign(r.origin())) return s.addNotification(r);
  // Gives the reason not to sign automatically, so an empty result is the one that lets the
  // request through. The check uses the assets, the Liquid asset id and the prices as they are
  // known now.
  auto reason = s.autosignCheck(deps_.wallet.assetMap(), deps_.wallet.liquidAssetId(),
                                deps_.wallet.portfolioPrices(), r.sign());
  if (!reason) {
    pb::To to;
    // The library matches the answer to its request by this id.
    to.mutable_signer_response()->set_req_id(r.req_id());
    to.mutable_signer_response()->set_accept(true);
    // Signs the PSET these figures were checked on, or nothing.
    to.mutable_signer_response()->set_pset_hash(r.sign().pset_hash());
    // Returns after this without adding a notification, as the request has been answered.
    send(to);
    return;
  }
  // A failed check is not a refusal: the request is handed to the user, who may still accept it.
  log::warn(kDispatchTarget, "Autosign fallthrough: {}", autosign_fallthrough_text(*reason));
  s.addNotification(r);
}

// Autosign is kept by domain, but the reply names only a session id. The domain therefore has to
// be looked up while the session is still in the list, which is why removeSessions comes last.
void BrevistoWallet::handleSessionRemoved(const pb::From_SessionRemoved& r) {
  auto& s = deps_.settings;
  bool found = false;
  for (const auto& session : s.sessions()) {
    if (session.session_id() == r.session_id()) {
      s.removeAutosign(session.domain());
      found = true;
      break;
    }
  }
  // An unknown session only skips the autosign cleanup; the removal below runs all the same.
  if (!found) {
    log::warn(kDispatchTarget, "Autosign cleanup skipped: session {} not found in provider state", r.session_id());
  }
  s.removeSessions(r.session_id());
}

}  // namespace app::providers::wallet
