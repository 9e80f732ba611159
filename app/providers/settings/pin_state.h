#pragma once
// PIN set-up (two fields, one outstanding encrypt request with its overdue
// mark) and PIN unlock (one field, the wrong-PIN count kept in the settings
// store). Both take the keypad's keys; neither ever logs a digit.
#include "app/providers/page_status.h"
#include "app/providers/settings/configuration.h"
#include "app/state/async.h"
#include "app/state/pending_request.h"
#include "brevisto_common/ws/clock.h"

#include <QObject>

#include <functional>
#include <memory>
#include <set>

namespace app::providers::settings {

using state::Async;
using state::Done;

enum class PinKey { one, two, three, four, five, six, seven, eight, nine, backspace, zero, enter };
// The key at a keypad position 0..11; any other position is backspace.
PinKey pin_key_at(int index);
// The keys a change of a desktop PIN text field stands for.
std::vector<PinKey> keys_for_text_change(const std::string& old_text, const std::string& new_text);

enum class PinSetupCaller { empty, settings, pinWelcome, newWalletPinWelcome };

struct PinDeps {
  Configuration& config;
  // Sends `To.encryptPin` with the phrase in memory and the request's id;
  // false when no phrase is held.
  std::function<bool(const std::string& pin, state::RequestId id)> send_encrypt;
  // Sends `To.decryptPin` with the stored PIN data and the request's id;
  // false when nothing was sent.
  std::function<bool(const std::string& pin, state::RequestId id)> send_decrypt;
  std::function<void(Status)> set_page;
  // Asks, as a last explicit warning, whether a wallet whose backup was never
  // confirmed may be deleted; true deletes.
  std::function<Async<bool>()> confirm_delete_unbacked;
  // Deletes the wallet (back to the first-launch page).
  std::function<Async<Done>()> delete_wallet;
  std::shared_ptr<brevisto_common::ws::Clock> clock;
  // Tells the user, once the deletion is done, why the wallet is gone.
  std::function<Async<Done>(const QString& text)> say_erased;
  // Asks the user to prove they own the wallet (the wallet's authentication
  // gate); asked before a new PIN is sent while biometric protection is on.
  std::function<Async<bool>()> authenticate = [] { return Async<bool>::ready(false); };
};

class PinSetup : public QObject {
  Q_OBJECT
  Q_PROPERTY(int firstLength READ first_length NOTIFY changed)
  Q_PROPERTY(int secondLength READ second_length NOTIFY changed)
  Q_PROPERTY(bool secondFocused READ second_focused NOTIFY changed)
  Q_PROPERTY(bool firstEnabled READ first_enabled NOTIFY changed)
  Q_PROPERTY(bool secondEnabled READ second_enabled NOTIFY changed)
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(bool outstanding READ outstanding NOTIFY changed)
  Q_PROPERTY(bool overdue READ overdue NOTIFY changed)
  // The line under the fields when there is no error: why Enter did not move
  // on from a PIN that is too short, or that an attempt is overdue.
  Q_PROPERTY(QString hint READ hint NOTIFY changed)
  // The digits themselves, for the fields' eye toggle (hidden unless asked).
  Q_PROPERTY(QString firstPin READ first_pin NOTIFY changed)
  Q_PROPERTY(QString secondPin READ second_pin NOTIFY changed)

 public:
  explicit PinSetup(PinDeps deps, QObject* parent = nullptr);
  ~PinSetup() override;

  // Starts a set-up from `caller`: clears the form and shows the set-up page.
  // An attempt still out from an earlier form ends (its view is gone): its
  // reply, when it comes, is dropped by its id, and the new form is free.
  void start(PinSetupCaller caller);
  // The user left the form: the typed PINs go, and the attempt still out
  // ends; its reply is dropped when it comes.
  void leave();
  // The client started afresh: an attempt out gets no reply any more.
  void client_restarted();
  PinSetupCaller caller() const { return caller_; }
  Q_INVOKABLE void key(int position) { on_key(pin_key_at(position)); }
  void on_key(PinKey k);
  Q_INVOKABLE void tap();  // switches the focused field
  // The library's reply; only the one naming the outstanding attempt counts.
  void on_pin_data(const PinDataState& reply);
  // The outstanding attempt's request id (0 when none is out).
  state::RequestId attempt_id() const { return attempt_.id(); }
  void clear_form();

  int first_length() const { return static_cast<int>(first_.size()); }
  int second_length() const { return static_cast<int>(second_.size()); }
  QString first_pin() const { return QString::fromStdString(first_); }
  QString second_pin() const { return QString::fromStdString(second_); }
  bool second_focused() const { return second_focus_; }
  // While a request is out nothing changes the PINs and nothing else is
  // sent, overdue or not: its reply may still come.
  bool first_enabled() const { return !outstanding(); }
  bool second_enabled() const { return first_enabled() && first_.size() >= 6; }
  const QString& error() const { return error_; }
  bool outstanding() const { return attempt_.active(); }
  bool overdue() const { return overdue_; }
  QString hint() const;
  std::string attempt_text() const;

 signals:
  void changed();
  // The set-up succeeded (PIN protection is on).
  void succeeded(PinSetupCaller caller);

 private:
  void open_attempt();
  void release_attempt();
  void fail(const QString& message);
  // The send path once the PINs match: the authentication gate when
  // biometric protection is on, then the request.
  void prepare_to_send(const std::string& pin);
  void send_pin(const std::string& pin);
  void send_path_threw(const std::string& what);
  // The attempt ended without its reply.
  void attempt_ended(state::WaitEnd how);

  PinDeps deps_;
  PinSetupCaller caller_ = PinSetupCaller::empty;
  std::string first_, second_;
  bool second_focus_ = false;
  QString error_;
  // The attempt: from the press of Enter (the authentication gate may ask
  // first) to its reply; its id goes with the request and comes back with
  // the reply.
  state::PendingRequest attempt_;
  bool overdue_ = false;
  std::optional<std::uint64_t> overdue_timer_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class PinUnlock : public QObject {
  Q_OBJECT
  Q_PROPERTY(int length READ length NOTIFY changed)
  Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(QString result READ result_name NOTIFY changed)
  // Wrong PINs since the last successful unlock, kept across restarts.
  Q_PROPERTY(int attempts READ attempts NOTIFY changed)

 public:
  enum class Result { empty, success, wrong, failed };

  explicit PinUnlock(PinDeps deps, QObject* parent = nullptr);
  ~PinUnlock() override;

  // A new form: no digits, no message, no result, taking keys. A request
  // still out from the form before ends (its view is gone): its reply
  // answers no form; only a wrong PIN in it still counts.
  Q_INVOKABLE void init();
  // The client started afresh: no request of the one before is answered any
  // more. The open form's own request ends as a failed connection.
  void client_restarted();
  Q_INVOKABLE void key(int position) { on_key(pin_key_at(position)); }
  void on_key(PinKey k);
  // The library's reply, known by its request id. Only the reply to the open
  // form's own request answers the form; the reply to a PIN typed into a
  // form that is gone unlocks nothing, and a wrong one still counts; any
  // other reply changes nothing. Answers when the reply's handling is done
  // (after the deletion, when one runs).
  Async<Done> on_decrypted(const wallet::PinDecryptedData& data);
  const wallet::PinDecryptedData& last() const { return last_; }
  // The phrase of the last unlock leaves memory (the result stays).
  void forget_phrase();
  int attempts() const { return deps_.config.record().wrongPinAttempts; }
  void reset_counter() { deps_.config.setWrongPinAttempts(0); }

  int length() const { return static_cast<int>(pin_.size()); }
  bool waiting() const { return request_.active(); }
  // The open form's request id (0 when none is out).
  state::RequestId request_id() const { return request_.id(); }
  const QString& error() const { return error_; }
  Result result() const { return result_; }
  QString result_name() const;

 signals:
  void changed();
  // The form should close: true on success, false when the wallet was deleted.
  void finished(bool success);

 private:
  QString wrong_pin_message(int count) const;
  // One more wrong PIN: the count goes up, and the limit may delete the wallet.
  // Nullopt while the limit is not reached.
  std::optional<Async<Done>> count_wrong_pin();
  Async<Done> delete_wallet();

  // The PIN is handed to the library (the form waits for its reply).
  void send_pin();
  // The open form's request ended without its reply.
  void request_ended(state::WaitEnd how);

  PinDeps deps_;
  // The open form's request. Given up after 200 s without a reply: the
  // library's exchange with the PIN server (two calls of at most 90 s each)
  // has ended by then.
  state::PendingRequest request_;
  // Requests of forms that are gone: their replies answer nothing, but a
  // wrong PIN among them still counts towards the limit.
  std::set<state::RequestId> left_requests_;
  std::string pin_;
  QString error_;
  Result result_ = Result::empty;
  wallet::PinDecryptedData last_;
};

}  // namespace app::providers::settings
