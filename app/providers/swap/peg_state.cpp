#include "app/providers/swap/peg_state.h"

#include "app/providers/utils_provider.h"

#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"

#include "base/log.h"

#include <fmt/format.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cmath>

namespace app::providers::swap {

namespace {
constexpr const char* kPegStateTarget = "app::providers::swap::peg_state";
constexpr const char* kBitcoin = wallet_state::kBitcoinAssetId;
constexpr int kBitcoinAddr = 1;  // the library's address kind of a Bitcoin address

using wallet_state::AmountToString;
using wallet_state::Decimal;

double two_decimals(double v) {
  const std::string s = fmt::format("{:.2f}", v);
  double out = 0;
  std::from_chars(s.data(), s.data() + s.size(), out);
  return out;
}

std::optional<double> read_double(const std::string& text) {
  double v = 0;
  const auto* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

PegSubscribedValues PegSubscribedValues::with(const pb::From_SubscribedValue& m) const {
  PegSubscribedValues v = *this;
  using R = pb::From_SubscribedValue;
  switch (m.result_case()) {
    case R::kPegInMinAmount: v.pegInMinimumAmount = static_cast<std::int64_t>(m.peg_in_min_amount()); break;
    case R::kPegInWalletBalance:
      v.pegInWalletBalance = static_cast<std::int64_t>(m.peg_in_wallet_balance());
      v.pegInWalletBalanceLoaded = true;
      break;
    case R::kPegOutMinAmount: v.pegOutMinimumAmount = static_cast<std::int64_t>(m.peg_out_min_amount()); break;
    case R::kPegOutWalletBalance: v.pegOutWalletBalance = static_cast<std::int64_t>(m.peg_out_wallet_balance()); break;
    case R::kPegOutNextBlockFeeRate: v.pegOutNextBlockFeeRate = m.peg_out_next_block_fee_rate(); break;
    case R::RESULT_NOT_SET: break;
  }
  return v;
}

std::string PegOrderFeeData::text() const {
  return "PegOrderFeeData(feeRate: " + feeRate.to_string() + ", bitcoinNetworkFee: " + std::to_string(bitcoinNetworkFee) +
         ")";
}

double two_block_rate(const std::vector<pb::FeeRate>& rates) {
  for (const auto& r : rates) {
    if (r.blocks() == 2) return r.value();
  }
  return 1.0;
}

std::vector<double> fee_rate_choices(const std::vector<pb::FeeRate>& rates) {
  // Each value once, where it first occurs (the rates are held by value).
  std::vector<double> out;
  for (const auto& r : rates) {
    if (std::find(out.begin(), out.end(), r.value()) == out.end()) out.push_back(r.value());
  }
  return out;
}

FeeRateRange fee_rate_range(const std::vector<pb::FeeRate>& rates, const std::optional<std::string>& current) {
  const double two = two_block_rate(rates);
  FeeRateRange r;
  r.min = 1.0;
  // Half as much again as the two-block rate; never under the floor, so the
  // slider keeps its direction. The server's rates above it stay reachable
  // through their own chips, which set a rate exactly.
  double top = std::max(1.5 * two, r.min);
  double start = two;
  if (current) {
    const auto placed = read_double(*current);
    start = placed.value_or(two);
    // A fee bump raises the fee: the slider reaches above the placed rate
    // (half as much again), whatever the server's rates are now.
    if (placed && std::isfinite(*placed) && *placed > 0) top = std::max(top, 1.5 * *placed);
  }
  r.max = two_decimals(top);
  // Capped at the top only: a placed rate under the floor starts where it is.
  r.start = two_decimals(std::min(start, r.max));
  return r;
}

double default_fee_rate(const std::vector<pb::FeeRate>& rates, const std::optional<std::string>& current) {
  const double two = two_block_rate(rates);
  if (!current) return two;
  const double cur = read_double(*current).value_or(two);
  return cur < 1.5 * two ? cur : 1.5 * two;
}

std::optional<std::string> conversion_rate_text(double fee_percent) {
  if (fee_percent == 0) return std::nullopt;
  return fmt::format("Conversion rate {:.2f}%", 100.0 - fee_percent);
}

std::optional<std::string> conversion_rate_percent(std::int64_t send, std::int64_t recv) {
  if (send <= 0 || recv <= 0) return std::nullopt;
  // recv * 100 / send in hundredths, halves rounded up: exact, no double.
  const __int128 hundredths = (static_cast<__int128>(recv) * 20000 + send) / (static_cast<__int128>(send) * 2);
  const auto whole = static_cast<long long>(hundredths / 100);
  const auto part = static_cast<int>(hundredths % 100);
  return fmt::format("{}.{:02d}", whole, part);
}

std::string shortest_double_text(double v) {
  std::string s = fmt::format("{}", v);
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

// --- the state ---

namespace {
PegState::Deps with_clock(PegState::Deps deps) {
  if (!deps.clock) deps.clock = brevisto_common::ws::system_clock();
  return deps;
}
}  // namespace

PegState::PegState(Deps deps, QObject* parent)
    : QObject(parent), deps_(with_clock(std::move(deps))), request_(deps_.clock) {
  request_.set_ended([this](state::RequestId, state::WaitEnd how) {
    // No answer to "Generate address": the button comes back with an error.
    if (how == state::WaitEnd::deadline) networkError_ = tr("The server did not answer. Please try again.").toStdString();
    emit changed();
  });
  connect(&deps_.wallet_state, &wallet_state::WalletState::changed, this, &PegState::changed);
  // A fee bump is answered by the server through the library: without
  // either, its answer never comes.
  if (deps_.wallet) {
    connect(&deps_.wallet->server_connection(), &state::Notifier::changed, this, [this] {
      if (!deps_.wallet->server_connection().value()) feeBump_.end(state::WaitEnd::connection_lost);
    });
    connect(deps_.wallet, &wallet::BrevistoWallet::clientStarting, this,
            [this] { feeBump_.end(state::WaitEnd::restart); });
  }
}

PegState::~PegState() {
  *alive_ = false;
  request_.set_ended({});
}

std::string PegState::policy() const { return deps_.wallet_state.policyAssetId().toStdString(); }

std::int64_t PegState::balance(const std::string& id) const { return deps_.wallet_state.balances().total(id); }

int PegState::precision(const std::string& id) const {
  return wallet_state::AssetUtils(deps_.wallet_state.assets()).getPrecisionForAssetId(id);
}

bool PegState::send(const pb::To& to) {
  if (!deps_.wallet) return false;
  if (auto r = deps_.wallet->sendMsg(to); !r) {
    base::log::warn(kPegStateTarget, "request not sent: {}", r.error());
    return false;
  }
  return true;
}

std::vector<std::string> PegState::deliver_choices() const {
  if (pegMode_) return {kBitcoin, policy()};
  std::vector<std::string> out{policy()};
  for (const auto& a : deps_.wallet_state.assets().values()) {
    if (a.instant_swaps() && a.asset_id() != policy()) out.push_back(a.asset_id());
  }
  return out;
}

std::vector<std::string> PegState::receive_choices() const {
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  if (pegMode_) return {deliver == policy() ? std::string(kBitcoin) : policy()};
  if (deliver != policy()) return {policy()};
  std::vector<std::string> out;
  for (const auto& a : deps_.wallet_state.assets().values()) {
    if (a.instant_swaps()) out.push_back(a.asset_id());
  }
  return out;
}

std::string PegState::receive_asset() const {
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  if (!pegMode_ && deliver == policy()) return recvAsset_.value_or(deps_.wallet_state.tether_asset_id());
  const auto choices = receive_choices();
  return choices.empty() ? std::string() : choices.front();
}

SwapType PegState::swap_type() const {
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  const std::string recv = receive_asset();
  if (deliver == kBitcoin && recv == policy()) return SwapType::pegIn;
  if (deliver == policy() && recv == kBitcoin) return SwapType::pegOut;
  return SwapType::atomic;
}

std::int64_t PegState::send_units() const {
  if (sendText_.empty()) return 0;
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  return wallet_state::SatoshiRepository::parseExactAmount(sendText_, precision(deliver)).value_or(0);
}

std::int64_t PegState::recv_units() const {
  if (recvText_.empty()) return 0;
  return wallet_state::SatoshiRepository::parseExactAmount(recvText_, precision(receive_asset())).value_or(0);
}

bool PegState::address_valid(const std::string& addr) const {
  return deps_.wallet && deps_.wallet->isAddrTypeValid(addr, kBitcoinAddr);
}

void PegState::set_fee_rate(double v) {
  if (feeRate_ == v) return;
  feeRate_ = v;
  getPegOutAmount();
  emit changed();
}

// --- the library ---

bool PegState::pegInWaitTx(const pb::From_PeginWaitTx& m) {
  const bool answers = m.has_request_id() && requestType_ == SwapType::pegIn && request_.active() &&
                       request_.answer(m.request_id());
  if (!answers) {
    if (request_.active() || swap_type() != SwapType::pegIn) {
      base::log::warn(kPegStateTarget, "deposit address of order {} answers no waiting request; not shown", m.order_id());
      return false;
    }
    // The server made this order for a wait that ended (its deadline, the
    // tab closed): the address shows, the rest of the form stays.
    pegAddress_ = m.peg_addr();
    emit changed();
    return false;
  }
  pegAddress_ = m.peg_addr();
  recvAddress_ = m.recv_addr();
  emit changed();
  return true;
}

bool PegState::pegResult(const pb::From_PegResult& m) {
  using R = pb::From_PegResult;
  if (!request_.active() || request_.id() != m.request_id() || m.result_case() == R::RESULT_NOT_SET) {
    base::log::warn(kPegStateTarget, "peg result for request {} answers no waiting request", m.request_id());
    return false;
  }
  if (m.has_error_msg()) {
    request_.answer(m.request_id(), state::WaitEnd::error);
    // Shown in the app's words where it has them, as in the error popup; the
    // form keeps what was typed, to be edited and sent again.
    const auto mapped = map_error_message(m.error_msg());
    networkError_ = mapped.quoteExpired ? m.error_msg() : mapped.text.toStdString();
    emit changed();
    return true;
  }
  // The server reports the peg once it sees the deposit, which may be later
  // or never: the wait ends with the deposit sent, and the form starts afresh.
  request_.answer(m.request_id());
  base::log::info(kPegStateTarget, "peg-out {} placed, deposit {}", m.peg_out_sent().order_id(),
                  m.peg_out_sent().deposit_txid());
  networkError_.clear();
  clearAmounts();
  return true;
}

void PegState::end_request(state::WaitEnd how) {
  if (request_.active() && requestType_ == SwapType::pegOut && how != state::WaitEnd::restart) {
    // Still being placed or sent: a second peg-out would queue behind it.
    emit changed();
    return;
  }
  if (!request_.end(how)) emit changed();
}

void PegState::resetSwapState(state::WaitEnd how) { end_request(how); }

void PegState::swapReset(state::WaitEnd how) {
  networkError_.clear();
  resetSwapState(how);
}

void PegState::clearAmounts() {
  networkError_.clear();
  sendText_.clear();
  recvText_.clear();
  typed_ = TypedSide::empty;
  preview_.end(state::WaitEnd::view_gone);
  answered_.reset();
  emit changed();
}

void PegState::pegStop() { swapReset(); }

void PegState::setNetworkError(const std::string& text) {
  // Shown in the app's words where it has them, as in the error popup.
  const auto mapped = map_error_message(text);
  networkError_ = mapped.quoteExpired ? text : mapped.text.toStdString();
  emit changed();
}

void PegState::subscribedValue(const pb::From_SubscribedValue& m) {
  const auto next = subscribed_.with(m);
  if (next == subscribed_) return;
  subscribed_ = next;
  // New values start the page declaration afresh: the page on screen is
  // declared again.
  const pb::ActivePage shown = lastPage_;
  lastPage_ = pb::OTHER;
  if (shown != pb::OTHER) setActivePage(shown);
  emit changed();
}

void PegState::setBitcoinFeeRates(const pb::ServerStatus& st) {
  std::vector<pb::FeeRate> rates(st.bitcoin_fee_rates().begin(), st.bitcoin_fee_rates().end());
  std::stable_sort(rates.begin(), rates.end(), [](const auto& a, const auto& b) { return a.value() < b.value(); });
  feeRates_ = std::move(rates);
  if (!feeDialog_.isEmpty()) {
    const double old_max = feeRange_.max;
    feeRange_ = fee_rate_range(feeRates_, feeDialog_ == QLatin1String("bump") ? feeCurrent_ : std::nullopt);
    // A new top lowers a value above it; a rate chosen above an unchanged
    // top (a quick choice) stays.
    if (feeRange_.max != old_max) feeValue_ = std::min(feeValue_, feeRange_.max);
  }
  emit changed();
}

// Asks the library what the other side of the typed peg-out amount is.
void PegState::getPegOutAmount() {
  networkError_.clear();
  answered_.reset();
  preview_.end(state::WaitEnd::replaced);
  emit changed();
  if (swap_type() != SwapType::pegOut || !feeRate_) return;
  std::optional<std::int64_t> send, recv;
  if (typed_ == TypedSide::send) send = send_units();
  if (typed_ == TypedSide::recv) recv = recv_units();
  const std::int64_t amount = send ? *send : recv.value_or(0);
  if (amount < 1) return;
  if (!deps_.wallet) return;
  previewAsked_ = {amount, send.has_value(), *feeRate_};
  deps_.wallet->getPegOutAmount(send, recv, *feeRate_, preview_.begin());
}

// An answer counts only for the preview asked for last, by the id it
// echoes, and only while the form is still the one it was asked for.
void PegState::onPegOutAmountReceived(const pb::From_PegOutAmount& m) {
  using R = pb::From_PegOutAmount;
  if (m.result_case() == R::RESULT_NOT_SET) {
    base::log::warn(kPegStateTarget, "unexpected message");
    return;
  }
  if (!preview_.answer(m.request_id(), m.has_error_msg() ? state::WaitEnd::error : state::WaitEnd::reply)) return;
  const std::int64_t amount = typed_ == TypedSide::send ? send_units() : recv_units();
  const Preview now{amount, typed_ == TypedSide::send, feeRate_.value_or(0)};
  if (typed_ == TypedSide::empty || !(previewAsked_ == now)) return;
  if (m.has_error_msg()) {
    networkError_ = m.error_msg();
    emit changed();
    return;
  }
  const auto& a = m.amounts();
  if (a.is_send_entered()) {
    recvText_ = AmountToString::amountToString({a.recv_amount(), false, 8, true, false});
  } else {
    sendText_ = AmountToString::amountToString({a.send_amount(), false, 8, true, false});
  }
  answered_ = Answered{a.send_amount(), a.recv_amount()};
  emit changed();
}

void PegState::allPegsUpdate(const pb::From_UpdatedPegs& m) {
  std::vector<pb::TransItem> items(m.items().begin(), m.items().end());
  for (auto& [id, list] : pegs_) {
    if (id == m.order_id()) {
      list = std::move(items);
      emit changed();
      return;
    }
  }
  pegs_.emplace_back(m.order_id(), std::move(items));
  emit changed();
}

void PegState::pegOrderFeesSetState(const pb::From_UpdatedPegs& m) {
  const auto rate = Decimal::from_double(m.has_fee_rate() ? m.fee_rate() : 0.0).value_or(Decimal());
  if (rate.is_zero()) return;
  fees_[m.order_id()] = PegOrderFeeData{rate, static_cast<std::int64_t>(m.bitcoin_network_fee())};
  emit changed();
}

std::vector<pb::TransItem> PegState::allItems() const {
  std::vector<pb::TransItem> out;
  for (const auto& [id, list] : pegs_) out.insert(out.end(), list.begin(), list.end());
  return out;
}

void PegState::resetAllPegs() {
  pegs_.clear();
  emit changed();
}

void PegState::pegEditResult(bool success, const std::string& error, state::RequestId request) {
  // Only the answer to the fee bump that waits is recorded.
  if (!feeBump_.answer(request, success ? state::WaitEnd::reply : state::WaitEnd::error)) {
    base::log::warn(kPegStateTarget, "fee bump answer for a request no longer waiting; dropped");
    return;
  }
  editResult_ = std::make_pair(success, error);
  emit changed();
}

bool PegState::knownPeg(const std::string& txid) const {
  if (txid.empty()) return false;
  for (const auto& [id, list] : pegs_) {
    for (const auto& item : list) {
      if (!item.has_peg()) continue;
      const auto& p = item.peg();
      if ((p.is_peg_in() ? p.txid_recv() : p.txid_send()) == txid) return true;
    }
  }
  return false;
}

std::optional<std::string> PegState::order_id_for(const pb::TransItem& item) const {
  const std::string bytes = item.SerializeAsString();
  for (const auto& [id, list] : pegs_) {
    for (const auto& i : list) {
      if (i.SerializeAsString() == bytes) return id;
    }
  }
  return std::nullopt;
}

std::optional<PegOrderFeeData> PegState::fee_data_for(const pb::TransItem& item) const {
  const auto id = order_id_for(item);
  if (!id) return std::nullopt;
  const auto it = fees_.find(*id);
  if (it == fees_.end()) return std::nullopt;
  return it->second;
}

std::optional<pb::TransItem> PegState::peg_details_item(const std::string& txid) const {
  // A pending peg-in has no receive transaction yet: its empty id must not
  // name the first other peg with an empty id.
  if (txid.empty()) return std::nullopt;
  for (const auto& [id, list] : pegs_) {
    for (const auto& item : list) {
      if (item.has_peg() && (item.peg().txid_recv() == txid || item.peg().txid_send() == txid)) return item;
    }
  }
  if (const auto* tx = deps_.wallet_state.txs().allTxs->find(txid)) return *tx;
  return std::nullopt;
}

// --- the tabs ---

void PegState::switchToPegs() {
  pegMode_ = true;
  networkError_.clear();
  end_request(state::WaitEnd::view_gone);
  sendAsset_ = kBitcoin;
  recvAddress_.clear();
  clearAmounts();
  swapReset();
}

void PegState::switchToSwaps() {
  pegMode_ = false;
  sendAsset_.clear();
  recvAsset_.reset();
  recvAddress_.clear();
  clearAmounts();
  swapReset();
}

void PegState::setActivePage(pb::ActivePage page) {
  if (page == lastPage_ || !ready_) return;
  pb::To to;
  to.set_active_page(page);
  send(to);
  lastPage_ = page;
  emit changed();
}

void PegState::connectionChanged(bool ready) {
  // The library forgets the page with its connection: declare it anew.
  ready_ = ready;
  lastPage_ = pb::OTHER;
  // A peg-in's address needs the server: without it, it never comes. A
  // peg-out's order may already be placed and its deposit still be sent:
  // its wait goes on until the library says how it ended.
  if (!ready) {
    end_request(state::WaitEnd::connection_lost);
    preview_.end(state::WaitEnd::connection_lost);
  }
  if (ready && tabShown_) setActivePage(swap_type() == SwapType::pegOut ? pb::PEG_OUT : pb::PEG_IN);
  emit changed();
}

void PegState::tabOpened() {
  if (tabViewers_++ > 0) return;
  tabShown_ = true;
  if (!pegMode_) switchToPegs();
  // The page declared is the direction on screen.
  setActivePage(swap_type() == SwapType::pegOut ? pb::PEG_OUT : pb::PEG_IN);
  getPegOutAmount();
  pegAddress_.reset();
  emit changed();
}

void PegState::tabClosed() {
  if (tabViewers_ == 0 || --tabViewers_ > 0) return;
  tabShown_ = false;
  end_request(state::WaitEnd::view_gone);
  preview_.end(state::WaitEnd::view_gone);
  setActivePage(pb::OTHER);
}

void PegState::detailsOpened() { setActivePage(pb::PEG_OUT); }

void PegState::detailsClosed() { setActivePage(pb::OTHER); }

void PegState::showPegIn() {
  if (swap_type() == SwapType::pegIn) return;
  switchToPegs();
  setActivePage(pb::PEG_IN);
}

void PegState::showPegOut() {
  if (swap_type() == SwapType::pegOut) return;
  switchToPegs();
  toggleAssets();
}

void PegState::tapPegIn() {
  switchToPegs();
  setActivePage(pb::PEG_IN);
  emit changed();
}

void PegState::tapPegOut() {
  // Peg mode starts on the peg-in side; the toggle turns it round.
  switchToPegs();
  toggleAssets();
}

void PegState::toggleAssets() {
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  const std::string recv = receive_asset();
  swapReset();
  sendAsset_ = recv;
  recvAsset_ = deliver;
  recvAddress_.clear();
  clearAmounts();
  if (tabShown_) setActivePage(swap_type() == SwapType::pegOut ? pb::PEG_OUT : pb::PEG_IN);
  // The fee suggestions of a new peg-out start at the server's two-block rate.
  if (swap_type() == SwapType::pegOut) feeRate_ = default_fee_rate(feeRates_, std::nullopt);
  if (swap_type() == SwapType::pegOut) getPegOutAmount();
  emit changed();
}

void PegState::setSendAmount(const QString& text) {
  if (request_.active() && (requestType_ == SwapType::pegOut || text.toStdString() == sendText_)) return;
  end_request(state::WaitEnd::replaced);
  recvText_ = "0";
  sendText_ = text.toStdString();
  typed_ = TypedSide::send;
  getPegOutAmount();
  emit changed();
}

void PegState::setRecvAmount(const QString& text) {
  if (request_.active() && (requestType_ == SwapType::pegOut || text.toStdString() == recvText_)) return;
  end_request(state::WaitEnd::replaced);
  sendText_ = "0";
  recvText_ = text.toStdString();
  typed_ = TypedSide::recv;
  // A typed receive amount asks for no preview; the next server status or
  // fee-rate change does.
  emit changed();
}

void PegState::setRecvAddress(const QString& text) {
  recvAddress_ = text.trimmed().toStdString();
  emit changed();
}

void PegState::clearRecvAddress() {
  recvAddress_.clear();
  emit changed();
}

void PegState::maxSend() {
  if (request_.active()) return;
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  typed_ = TypedSide::send;
  sendText_ = AmountToString::amountToString({balance(deliver), false, precision(deliver), true, false});
  getPegOutAmount();
  emit changed();
}

void PegState::accept() {
  const SwapType type = swap_type();
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  auto check = [this, type, deliver]() -> std::optional<QString> {
    if (type == SwapType::pegIn) return std::nullopt;
    const std::int64_t a = send_units();
    const std::int64_t available = type == SwapType::pegIn ? 10'000'000'000'000'000 : balance(deliver);
    if (a < 1 || a > available) return tr("Please enter correct amount");
    if (type == SwapType::pegOut && !address_valid(recvAddress_)) {
      return tr("Please enter a correct %1 address", "PLEASE_ENTER_CORRECT_ADDRESS").arg(QStringLiteral("Bitcoin"));
    }
    return std::nullopt;
  };
  if (auto error = check()) {
    if (deps_.show_error) deps_.show_error(error->toStdString());
    return;
  }
  // A second press while the protection check runs asks nothing more.
  if (!swapEnabled() || authorizing_) return;
  authorizing_ = true;
  auto authorized = deps_.authorize ? deps_.authorize() : state::Async<bool>::ready(true);
  std::weak_ptr<bool> alive = alive_;
  authorized.then([this, alive, type, check](bool ok) {
    if (alive.expired()) return;
    authorizing_ = false;
    if (!ok) return;
    // Everything the request carries is read now, after the wait, and checked
    // again: the form may have changed while the user authenticated.
    if (swap_type() != type || check() || !swapEnabled()) return;
    pb::To to;
    if (type == SwapType::pegIn) {
      to.mutable_peg_in_request();
    } else if (type == SwapType::pegOut) {
      if (!feeRate_) return;
      auto* r = to.mutable_peg_out_request();
      r->set_send_amount(send_units());
      r->set_recv_amount(recv_units());
      r->set_is_send_entered(typed_ == TypedSide::send);
      r->set_fee_rate(*feeRate_);
      r->set_recv_addr(recvAddress_);
    } else {
      return;
    }
    place(std::move(to), false);
  });
}

void PegState::generateAddress() {
  if (request_.active()) return;
  if (!ready_) {
    // Nothing can be asked for without the server: said as the library
    // would say it, in the app's words.
    if (deps_.show_error) deps_.show_error("not connected");
    return;
  }
  networkError_.clear();
  pb::To to;
  to.mutable_peg_in_request();
  place(std::move(to), true);
}

void PegState::place(pb::To to, bool deadline) {
  requestType_ = swap_type();
  const state::RequestId id =
      request_.begin(deadline ? std::optional<brevisto_common::ws::Duration>(deps_.address_timeout) : std::nullopt);
  if (to.has_peg_in_request()) to.mutable_peg_in_request()->set_request_id(id);
  if (to.has_peg_out_request()) to.mutable_peg_out_request()->set_request_id(id);
  if (auto sent = wallet::send_through(deps_.wallet, to); !sent) {
    // Never handed to the library: the wait ends at once with the error.
    base::log::warn(kPegStateTarget, "request not sent: {}", sent.error());
    setNetworkError(sent.error());
    request_.end(state::WaitEnd::error);
  }
  emit changed();
}

void PegState::copyAddress() {
  if (pegAddress_ && deps_.copy) deps_.copy(QString::fromStdString(*pegAddress_));
}

void PegState::openScan() {
  if (!deps_.open_scan) return;
  std::weak_ptr<bool> alive = alive_;
  deps_.open_scan().then([this, alive](const QVariant& result) {
    base::log::debug(kPegStateTarget, "Scanner Done");
    // The text read becomes the payout address; its check says the rest.
    if (alive.expired() || !*alive.lock() || result.typeId() != QMetaType::QString) return;
    const QString text = result.toString().trimmed();
    if (!text.isEmpty()) setRecvAddress(text);
  });
}

// --- the fee-rate dialogs ---

void PegState::openFeeRates() {
  feeDialog_ = QStringLiteral("new");
  feeRange_ = fee_rate_range(feeRates_, std::nullopt);
  // The chosen rate, but not under the slider's start nor over its top.
  feeValue_ = std::min(std::max(feeRate_.value_or(feeRange_.start), feeRange_.start), feeRange_.max);
  emit changed();
  if (deps_.open_dialog) deps_.open_dialog(QStringLiteral("DFeeRatesDialog")).then([this](const state::Done&) {
    if (feeDialog_ == QLatin1String("new")) feeDialog_.clear();
    emit changed();
  });
}

void PegState::showDetails(const QString& txid) {
  detailsTxid_ = txid.toStdString();
  detailsItem_ = peg_details_item(detailsTxid_);
  emit changed();
}

void PegState::openFeeBump() {
  if (!detailsItem_ || !detailsItem_->has_peg()) return;
  const auto& p = detailsItem_->peg();
  if (p.is_peg_in() || !p.txid_recv().empty()) return;
  std::optional<std::string> current;
  if (auto fee = fee_data_for(*detailsItem_)) current = fee->feeRate.to_string();
  feeDialog_ = QStringLiteral("bump");
  feeCurrent_ = current;
  feeRange_ = fee_rate_range(feeRates_, current);
  feeValue_ = feeRange_.start;
  emit changed();
  if (deps_.open_dialog) {
    deps_.open_dialog(QStringLiteral("DPegOutEditFeeRateDialog")).then([this](const state::Done&) {
      if (feeDialog_ == QLatin1String("bump")) feeDialog_.clear();
      emit changed();
    });
  }
}

void PegState::feeDialogSlide(double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  feeValue_ = two_decimals(feeRange_.min + fraction * (feeRange_.max - feeRange_.min));
  emit changed();
}

void PegState::feeDialogChoose(double value) {
  feeValue_ = value;
  emit changed();
}

bool PegState::feeDialogSave() {
  if (feeDialog_ == QLatin1String("new")) {
    set_fee_rate(feeValue_);
    return true;
  }
  if (feeDialog_ == QLatin1String("bump") && detailsItem_) {
    const auto order = order_id_for(*detailsItem_);
    if (!order) return false;
    pb::To to;
    to.mutable_peg_edit()->set_order_id(*order);
    to.mutable_peg_edit()->set_fee_rate(feeValue_);
    const state::RequestId request = feeBump_.begin();
    to.mutable_peg_edit()->set_request_id(request);
    editResult_.reset();
    // Not handed over: nothing will answer.
    if (!send(to)) feeBump_.answer(request, state::WaitEnd::error);
    return true;
  }
  return false;
}

void PegState::feeDialogClose() {
  feeDialog_.clear();
  emit changed();
}

// --- screen values ---

QString PegState::swapTypeName() const {
  switch (swap_type()) {
    case SwapType::pegIn: return QStringLiteral("pegIn");
    case SwapType::pegOut: return QStringLiteral("pegOut");
    case SwapType::atomic: break;
  }
  return QStringLiteral("atomic");
}

QString PegState::deliverTicker() const {
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  return QString::fromStdString(wallet_state::AssetUtils(deps_.wallet_state.assets()).tickerForAssetId(deliver));
}

QString PegState::receiveTicker() const {
  return QString::fromStdString(wallet_state::AssetUtils(deps_.wallet_state.assets()).tickerForAssetId(receive_asset()));
}

QString PegState::sendError() const {
  if (request_.active() || typed_ == TypedSide::recv) return {};
  return networkError();
}

QString PegState::recvError() const {
  if (request_.active() || typed_ != TypedSide::recv) return {};
  return networkError();
}

bool PegState::insufficientFunds() const {
  if (!networkError_.empty()) return false;
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  if (swap_type() == SwapType::pegIn) return false;
  const std::int64_t a = send_units();
  return a > 0 && balance(deliver) < a;
}

bool PegState::showAddressLabel() const { return !recvAddress_.empty() && address_valid(recvAddress_); }

QString PegState::addressError() const {
  if (recvAddress_.empty() || address_valid(recvAddress_)) return {};
  return tr("Wrong address");
}

bool PegState::swapEnabled() const {
  // Without the server the library refuses every peg request.
  if (request_.active() || !ready_) return false;
  switch (swap_type()) {
    case SwapType::pegIn: return true;
    case SwapType::pegOut:
      return send_units() > 0 && !insufficientFunds() && !recvAddress_.empty() && addressError().isEmpty();
    case SwapType::atomic: return send_units() > 0 && recv_units() > 0 && !insufficientFunds();
  }
  return false;
}

QString PegState::swapTypeString() const {
  switch (swap_type()) {
    case SwapType::pegIn: return tr("Peg-In");
    case SwapType::pegOut: return tr("Peg-Out");
    case SwapType::atomic: break;
  }
  return tr("Swap");
}

QString PegState::priceText() const {
  // Once both amounts are known the rate is theirs, so the line agrees with
  // the figures beside it (the receive side is also less the Bitcoin fee).
  if (swap_type() == SwapType::pegOut) {
    // The peg's own send amount: a typed amount less the deposit's fee.
    const std::int64_t send = answered_ ? answered_->send : send_units();
    const std::int64_t recv = answered_ ? answered_->recv : recv_units();
    if (const auto rate = conversion_rate_percent(send, recv)) {
      return QString::fromStdString("Conversion rate " + *rate + "%");
    }
  }
  const auto t = conversion_rate_text(swap_type() == SwapType::pegIn ? pegInFee_ : pegOutFee_);
  return t ? QString::fromStdString(*t) : QString();
}

QString PegState::deliverBalance() const {
  const std::string deliver = sendAsset_.empty() ? policy() : sendAsset_;
  return QString::fromStdString(
      AmountToString::amountToString({balance(deliver), false, precision(deliver), true, false}));
}

QString PegState::deliverFiat() const {
  if (swap_type() != SwapType::pegOut) return {};
  const std::int64_t units = send_units();
  if (units <= 0 || !deps_.wallet_state.usd_value(policy(), units)) return {};
  return deps_.wallet_state.value_with_ticker(deps_.wallet_state.default_value(policy(), units));
}

std::string PegState::streamed_amount_text(std::int64_t amount) const {
  const auto* lbtc = deps_.wallet_state.assets().find(policy());
  if (!lbtc) return {};
  const int p = static_cast<int>(lbtc->precision());
  return AmountToString::amountToMobileFormatted(Decimal::from_units(amount, p), p);
}

QString PegState::pegInMinAmount() const {
  const std::int64_t min = subscribed_.pegInMinimumAmount ? subscribed_.pegInMinimumAmount : pegInMin_;
  // No minimum has come from the server yet: nothing to show rather than 0.
  if (min <= 0) return {};
  return QString::fromStdString(streamed_amount_text(min));
}

QString PegState::pegInWalletBalance() const {
  return QString::fromStdString(streamed_amount_text(subscribed_.pegInWalletBalance));
}

QString PegState::pegInConversionRate() const {
  if (pegInFee_ == 0) return {};
  return QString::fromStdString(fmt::format("{:.2f}", 100.0 - pegInFee_));
}

QString PegState::feeRateText() const {
  return feeRate_ ? QString::fromStdString(shortest_double_text(*feeRate_)) : QString();
}

// The new peg-out's dialog writes its numbers in their plain decimal form
// (1.0, 2.5, 3.75); a placed peg-out's fee change with two decimals.
QString PegState::fee_dialog_text(double v) const {
  if (feeDialog_ == QLatin1String("bump")) return QString::fromStdString(fmt::format("{:.2f}", v));
  return QString::fromStdString(shortest_double_text(v));
}

QString PegState::feeDialogValueText() const { return fee_dialog_text(feeValue_); }
QString PegState::feeDialogMinText() const { return fee_dialog_text(feeRange_.min); }
QString PegState::feeDialogMaxText() const { return fee_dialog_text(feeRange_.max); }

QVariantList PegState::feeChoices() const {
  QVariantList out;
  // `text` in the dialog's own form; `shortText` as the rate reads (1.0,
  // 12.3), which the phone's chips show in both dialogs.
  for (double v : fee_rate_choices(feeRates_)) {
    out.push_back(QVariantMap{{QStringLiteral("text"), fee_dialog_text(v)},
                              {QStringLiteral("shortText"), QString::fromStdString(shortest_double_text(v))},
                              {QStringLiteral("value"), v}});
  }
  return out;
}

QVariantMap PegState::details() const {
  QVariantMap m{{QStringLiteral("found"), false}};
  const auto item = peg_details_item(detailsTxid_);
  if (!item || !item->has_peg()) return m;
  const auto& p = item->peg();
  const auto fee = fee_data_for(*item);
  m[QStringLiteral("found")] = true;
  m[QStringLiteral("isPegIn")] = p.is_peg_in();
  {
    // The sent side (minus) and the received side (plus): bitcoin for the
    // side on the bitcoin chain, the policy asset's ticker for the other.
    const wallet_state::TransItemHelper helper(*item, deps_.wallet_state.assets(), policy());
    const auto side = [&](const pb::Balance& b, std::int64_t signed_amount) {
      const std::string ticker = b.asset_id() == wallet_state::kBitcoinAssetId
                                     ? std::string("BTC")
                                     : wallet_state::AssetUtils(deps_.wallet_state.assets()).tickerForAssetId(b.asset_id());
      return QVariantMap{{QStringLiteral("ticker"), QString::fromStdString(ticker)},
                         {QStringLiteral("amount"),
                          QString::fromStdString(AmountToString::amountToString({signed_amount, true, 8, true, false}) + " " + ticker)}};
    };
    const auto sent = helper.getSentBalance();
    const auto recv = helper.getRecvBalance();
    m[QStringLiteral("sentSide")] = side(sent, -sent.amount());
    m[QStringLiteral("recvSide")] = side(recv, recv.amount());
  }
  m[QStringLiteral("sendAmount")] = QString::fromStdString(AmountToString::amountToString({p.amount_send(), false, 8, true, false}));
  m[QStringLiteral("recvAmount")] = QString::fromStdString(AmountToString::amountToString({p.amount_recv(), false, 8, true, false}));
  m[QStringLiteral("addrSend")] = QString::fromStdString(p.addr_send());
  m[QStringLiteral("addrRecv")] = QString::fromStdString(p.addr_recv());
  m[QStringLiteral("txidSend")] = QString::fromStdString(p.txid_send());
  m[QStringLiteral("txidRecv")] = QString::fromStdString(p.txid_recv());
  m[QStringLiteral("feeRate")] = fee ? QString::fromStdString(fee->feeRate.to_string()) : QString();
  m[QStringLiteral("canBump")] = !p.is_peg_in() && p.txid_recv().empty();
  m[QStringLiteral("status")] =
      QString::fromStdString(wallet_state::TransItemHelper(*item, deps_.wallet_state.assets(), policy()).txStatus().second);
  m[QStringLiteral("conversionRate")] =
      QString::fromStdString(conversion_rate_percent(p.amount_send(), p.amount_recv()).value_or("0.00") + "%");
  m[QStringLiteral("bitcoinNetworkFee")] =
      fee ? QString::fromStdString(std::to_string(fee->bitcoinNetworkFee) + " sats") : QStringLiteral("N/A");
  m[QStringLiteral("nextBlockFeeRate")] = QString::fromStdString(shortest_double_text(subscribed_.pegOutNextBlockFeeRate));
  // The phone-style popup's extra lines: the time, the tickers of both sides
  // and whether confirmations are still counted.
  m[QStringLiteral("date")] =
      QString::fromStdString(wallet_state::TransItemHelper(*item, deps_.wallet_state.assets(), policy())
                                 .txDateTimeStr(deps_.wallet_state.tx_model().date_locale()));
  m[QStringLiteral("sendTicker")] = p.is_peg_in() ? QStringLiteral("BTC") : QStringLiteral("L-BTC");
  m[QStringLiteral("recvTicker")] = p.is_peg_in() ? QStringLiteral("L-BTC") : QStringLiteral("BTC");
  m[QStringLiteral("pending")] = item->has_confs();
  return m;
}

}  // namespace app::providers::swap
