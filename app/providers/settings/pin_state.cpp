#include "app/providers/settings/pin_state.h"

#include "base/log.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace app::providers::settings {

namespace {
constexpr std::string_view kPinStateTarget = "app::providers::settings::pin";
constexpr auto kOverdue = std::chrono::seconds(20);
constexpr auto kReplyLimit = std::chrono::seconds(200);
constexpr std::size_t kMinPin = 6, kMaxPin = 8;

std::optional<char> digit_of(PinKey k) {
  switch (k) {
    case PinKey::one: return '1';
    case PinKey::two: return '2';
    case PinKey::three: return '3';
    case PinKey::four: return '4';
    case PinKey::five: return '5';
    case PinKey::six: return '6';
    case PinKey::seven: return '7';
    case PinKey::eight: return '8';
    case PinKey::nine: return '9';
    case PinKey::zero: return '0';
    default: return std::nullopt;
  }
}
}  // namespace

PinKey pin_key_at(int index) {
  static constexpr PinKey kOrder[] = {PinKey::one,   PinKey::two,   PinKey::three,     PinKey::four,
                                      PinKey::five,  PinKey::six,   PinKey::seven,     PinKey::eight,
                                      PinKey::nine,  PinKey::backspace, PinKey::zero,  PinKey::enter};
  if (index < 0 || index > 11) return PinKey::backspace;
  return kOrder[index];
}

std::vector<PinKey> keys_for_text_change(const std::string& old_text, const std::string& new_text) {
  std::vector<PinKey> out;
  if (old_text == new_text) return out;
  out.insert(out.end(), old_text.size(), PinKey::backspace);
  for (char c : new_text) {
    if (c >= '1' && c <= '9') {
      out.push_back(pin_key_at(c - '1'));
    } else if (c == '0') {
      out.push_back(PinKey::zero);
    } else {
      out.push_back(PinKey::backspace);
    }
  }
  return out;
}

// --- set-up ---

PinSetup::PinSetup(PinDeps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), attempt_(deps_.clock) {
  attempt_.set_ended([this](state::RequestId, state::WaitEnd how) { attempt_ended(how); });
}

PinSetup::~PinSetup() {
  attempt_.set_ended({});
  if (overdue_timer_) deps_.clock->cancel(*overdue_timer_);
}

void PinSetup::start(PinSetupCaller caller) {
  attempt_.end(state::WaitEnd::view_gone);
  caller_ = caller;
  clear_form();
  deps_.set_page(Status::pinSetup);
}

void PinSetup::leave() {
  attempt_.end(state::WaitEnd::view_gone);
  caller_ = PinSetupCaller::empty;
  clear_form();
}

void PinSetup::client_restarted() {
  if (!attempt_.active()) return;
  base::log::debug(kPinStateTarget, "PIN set-up request of the client before is given up");
  attempt_.end(state::WaitEnd::restart);
  error_ = tr("Error setup new PIN code");
  emit changed();
}

void PinSetup::attempt_ended(state::WaitEnd how) {
  base::log::debug(kPinStateTarget, "PIN set-up attempt ended: {}", state::wait_end_name(how));
  if (overdue_timer_) deps_.clock->cancel(*overdue_timer_);
  overdue_timer_.reset();
  overdue_ = false;
}

QString PinSetup::hint() const {
  if (!error_.isEmpty()) return {};
  if (!overdue_) return {};
  return tr("This is taking longer than usual. Close and reopen the app before trying again.");
}

void PinSetup::clear_form() {
  first_.clear();
  second_.clear();
  second_focus_ = false;
  error_.clear();
  emit changed();
}

std::string PinSetup::attempt_text() const {
  if (!outstanding()) return state::family_text("PinSetupAttemptState", "none");
  return state::family_text("PinSetupAttemptState", "outstanding", {{"overdue", state::value_text(overdue_)}});
}

void PinSetup::tap() {
  if (!second_enabled()) return;
  second_focus_ = !second_focus_;
  emit changed();
}

void PinSetup::on_key(PinKey k) {
  const bool locked = outstanding();
  if (auto d = digit_of(k)) {
    if (locked) return;
    std::string& pin = second_focus_ ? second_ : first_;
    if (second_focus_ && !second_enabled()) return;
    if (pin.size() >= kMaxPin) return;
    pin.push_back(*d);
    error_.clear();
    emit changed();
    return;
  }
  if (k == PinKey::backspace) {
    if (locked) return;
    if (!second_focus_ && !first_.empty()) {
      first_.pop_back();
      if (first_.size() < kMinPin) {
        second_.clear();
        second_focus_ = false;
      }
    } else if (second_focus_ && !second_.empty()) {
      second_.pop_back();
    }
    error_.clear();
    emit changed();
    return;
  }
  // enter
  if (locked) return;
  if (!second_focus_) {
    // A PIN shorter than six digits stays in the first field, silently.
    if (first_.size() < kMinPin) return;
    second_focus_ = true;
    emit changed();
    return;
  }
  if (!second_enabled()) return;
  if (first_ != second_) {
    error_ = tr("PIN code doesn't match");
    emit changed();
    return;
  }
  prepare_to_send(first_);
}

void PinSetup::prepare_to_send(const std::string& pin) {
  open_attempt();
  error_.clear();
  emit changed();
  try {
    if (!deps_.config.record().useBiometricProtection) {
      send_pin(pin);
      return;
    }
    // The fields stay locked while the gate waits, so the first PIN is still
    // the one typed unless the attempt ended; no copy of it waits here.
    const state::RequestId attempt = attempt_.id();
    std::weak_ptr<int> alive = alive_;
    deps_.authenticate().then([this, alive, attempt](const bool& ok) {
      if (alive.expired() || attempt_.id() != attempt) return;
      try {
        if (!ok) {
          base::log::error(kPinStateTarget, "Biometric authentication failed on sending pin");
          fail(tr("Biometric authentication failed"));
          return;
        }
        send_pin(first_);
      } catch (const std::exception& e) {
        send_path_threw(e.what());
      } catch (...) {
        send_path_threw("unknown exception");
      }
    });
  } catch (const std::exception& e) {
    send_path_threw(e.what());
  } catch (...) {
    send_path_threw("unknown exception");
  }
}

void PinSetup::send_pin(const std::string& pin) {
  if (!deps_.send_encrypt(pin, attempt_.id())) fail(tr("Error setup new PIN code - mnemonic error"));
}

void PinSetup::send_path_threw(const std::string& what) {
  // The text is the exception's, never the PIN's.
  base::log::error(kPinStateTarget, "PIN setup threw on the send path: {}", what);
  release_attempt();
  error_ = tr("Error setup new PIN code");
  emit changed();
}

void PinSetup::open_attempt() {
  if (outstanding()) return;
  attempt_.begin();
  overdue_ = false;
  const state::RequestId attempt = attempt_.id();
  std::weak_ptr<int> alive = alive_;
  overdue_timer_ = deps_.clock->schedule(deps_.clock->now() + kOverdue, [this, alive, attempt] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive, attempt] {
          if (alive.expired() || attempt_.id() != attempt) return;
          overdue_ = true;
          overdue_timer_.reset();
          emit changed();
        },
        Qt::QueuedConnection);
  });
}

void PinSetup::release_attempt() {
  // Ended by its answer or by a failure on the way out: either way nothing
  // more is waited for.
  if (attempt_.active()) attempt_.answer(attempt_.id(), state::WaitEnd::error);
  attempt_ended(state::WaitEnd::error);
}

void PinSetup::fail(const QString& message) {
  release_attempt();
  error_ = message;
  emit changed();
}

void PinSetup::on_pin_data(const PinDataState& reply) {
  base::log::debug(kPinStateTarget, "PIN reply: {}", reply.text());
  const bool whole = pin_data_whole(reply);
  if (!attempt_.answer(reply.request_id, whole ? state::WaitEnd::reply : state::WaitEnd::error)) {
    base::log::warn(kPinStateTarget, "PIN reply with no attempt outstanding; changing nothing");
    return;
  }
  attempt_ended(whole ? state::WaitEnd::reply : state::WaitEnd::error);
  if (!whole) {
    // The library's reason (the PIN server could not be reached, ...) follows
    // the message as the library wrote it.
    const QString reason = reply.kind == PinDataState::Kind::error ? QString::fromStdString(reply.message).trimmed() : QString();
    error_ = reason.isEmpty() ? tr("Error setup new PIN code") : tr("Error setup new PIN code") + ": " + reason;
    emit changed();
    return;
  }
  base::log::debug(kPinStateTarget, "PIN OK");
  deps_.config.activatePinProtection(reply);
  first_.clear();
  second_.clear();
  second_focus_ = false;
  error_.clear();
  const auto caller = caller_;
  caller_ = PinSetupCaller::empty;
  emit changed();
  deps_.set_page(Status::pinSuccess);
  emit succeeded(caller);
}

// --- unlock ---

PinUnlock::PinUnlock(PinDeps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), request_(deps_.clock) {
  request_.set_ended([this](state::RequestId id, state::WaitEnd how) {
    // A reply given up on may still come: like one of a closed form, it
    // unlocks nothing, but a wrong PIN in it counts.
    if (how == state::WaitEnd::deadline) left_requests_.insert(id);
    request_ended(how);
  });
}

PinUnlock::~PinUnlock() { request_.set_ended({}); }

QString PinUnlock::wrong_pin_message(int count) const {
  if (count == 1) return tr("Wrong PIN code. Two attempts left.");
  // One literal, so the whole message can be searched for in the sources.
  return tr(
      "Wrong PIN code. Last attempt left.\nIf the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.");
}

void PinUnlock::init() {
  pin_.clear();
  if (request_.active()) {
    left_requests_.insert(request_.id());
    request_.end(state::WaitEnd::view_gone);
  }
  error_.clear();
  result_ = Result::empty;
  // Wrong PINs of an earlier run still count: the form says how many are
  // left (after a kept wallet's last chance, that one more deletes it).
  if (const int count = attempts(); count >= 1) error_ = wrong_pin_message(count);
  emit changed();
}

QString PinUnlock::result_name() const {
  switch (result_) {
    case Result::empty: return QStringLiteral("empty");
    case Result::success: return QStringLiteral("success");
    case Result::wrong: return QStringLiteral("wrong");
    case Result::failed: return QStringLiteral("failed");
  }
  return {};
}

void PinUnlock::on_key(PinKey k) {
  if (waiting()) return;
  error_.clear();
  if (auto d = digit_of(k)) {
    if (pin_.size() < kMaxPin) pin_.push_back(*d);
  } else if (k == PinKey::backspace) {
    if (!pin_.empty()) pin_.pop_back();
  } else if (pin_.size() < kMinPin) {
    error_ = tr("PIN code is too short");
    pin_.clear();
  } else if (!pin_data_whole(deps_.config.record().pinDataState)) {
    // Nothing could ever answer: say so instead of waiting.
    base::log::warn(kPinStateTarget, "pinData is empty!");
    error_ = tr("No PIN data is stored for this wallet. Delete the wallet and restore it from its recovery phrase.");
    pin_.clear();
  } else {
    send_pin();
    return;
  }
  emit changed();
}

void PinUnlock::send_pin() {
  const std::string pin = pin_;
  const state::RequestId id = request_.begin(deps_.clock ? std::optional(kReplyLimit) : std::nullopt);
  if (!deps_.send_decrypt(pin, id)) {
    request_.answer(id, state::WaitEnd::error);
    pin_.clear();
  }
  emit changed();
}

void PinUnlock::request_ended(state::WaitEnd how) {
  base::log::warn(kPinStateTarget, "PIN request ended without its reply: {}", state::wait_end_name(how));
  if (how == state::WaitEnd::view_gone) return;
  // No reply will come: the form takes keys again.
  pin_.clear();
  error_ = tr("Connection failed");
  emit changed();
}

void PinUnlock::client_restarted() {
  // The replies of the client before will never come.
  left_requests_.clear();
  if (request_.active()) request_.end(state::WaitEnd::restart);
}

void PinUnlock::forget_phrase() {
  std::fill(last_.mnemonic.begin(), last_.mnemonic.end(), '\0');
  last_.mnemonic.clear();
}

Async<Done> PinUnlock::delete_wallet() {
  result_ = Result::failed;
  emit changed();
  emit finished(false);
  return deps_.delete_wallet().chain([this](const Done&) {
    if (!deps_.say_erased) return state::done();
    return deps_.say_erased(
        tr("Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the "
           "recovery phrase."));
  });
}

std::optional<Async<Done>> PinUnlock::count_wrong_pin() {
  const int count = attempts() + 1;
  deps_.config.setWrongPinAttempts(count);
  if (count < 3) return std::nullopt;
  // The third wrong PIN deletes a wallet whose phrase was written down. One
  // whose backup was never confirmed may be lost with it, so at the third
  // (and only then: the count is kept in the store) the user decides; a kept
  // wallet has used its last attempt, and the next wrong PIN deletes it.
  if (count > 3 || deps_.config.record().backupConfirmed) return delete_wallet();
  return deps_.confirm_delete_unbacked().chain([this](const bool& yes) {
    if (yes) return delete_wallet();
    error_ = tr(
        "Wrong PIN code. The wallet was kept because its backup was never confirmed. The next wrong PIN deletes it.");
    result_ = Result::wrong;
    emit changed();
    return state::done();
  });
}

Async<Done> PinUnlock::on_decrypted(const wallet::PinDecryptedData& data) {
  namespace pb = ::brevisto::proto;
  const bool wrong_pin = !data.success && data.error && data.error->error_code() == pb::From_DecryptPin_ErrorCode_WRONG_PIN;
  if (left_requests_.erase(data.request_id) > 0) {
    // The form that sent this PIN was closed: it answers no prompt open now,
    // but a wrong PIN still counts.
    base::log::warn(kPinStateTarget, "PIN reply for an unlock form that is gone; it unlocks nothing");
    if (!wrong_pin) return state::done();
    if (auto limit = count_wrong_pin()) {
      if (request_.active()) request_.answer(request_.id(), state::WaitEnd::error);
      pin_.clear();
      emit changed();
      return *limit;
    }
    // The open form says what is left now.
    if (!waiting()) error_ = wrong_pin_message(attempts());
    emit changed();
    return state::done();
  }
  if (!request_.answer(data.request_id, data.success ? state::WaitEnd::reply : state::WaitEnd::error)) {
    base::log::warn(kPinStateTarget, "PIN reply with no request outstanding; changing nothing");
    return state::done();
  }
  base::log::debug(kPinStateTarget, "PIN decrypted: {}", data.text());
  last_ = data;
  if (data.success) {
    deps_.config.setWrongPinAttempts(0);
    result_ = Result::success;
    pin_.clear();
    emit changed();
    emit finished(true);
    return state::done();
  }
  pin_.clear();
  // Only a wrong PIN counts: a failed connection or a refused request says
  // nothing about the PIN.
  if (wrong_pin) {
    if (auto limit = count_wrong_pin()) return *limit;
  }
  const int count = attempts();
  QString message;
  if (data.error && data.error->error_code() == pb::From_DecryptPin_ErrorCode_NETWORK_ERROR) {
    message = tr("Connection failed");
  } else if (wrong_pin) {
    message = wrong_pin_message(count);
  } else {
    message = tr("Unknown error %1").arg(QString::fromStdString(data.error ? data.error->error_msg() : ""));
  }
  error_ = message;
  result_ = Result::wrong;
  emit changed();
  return state::done();
}

}  // namespace app::providers::settings
