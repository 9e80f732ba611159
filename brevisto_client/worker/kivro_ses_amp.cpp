/*
 * Runs one AMP account on a thread of its own. Callers put requests into an inbox, the
 * connection's callbacks and the back-off timer put news into the same inbox, and the task takes
 * one item at a time, so the connection, the transaction cache and the reconnect state need no
 * lock. Blocking calls get their replies through a one-shot channel. Closing the request queue
 * ends the task, and shutdown then waits for its thread. Signing with the wallet's own key and
 * checking the backend's co-signature happen on the caller's thread, which asks the task only for
 * keys and the co-signature.
 */
#include "brevisto_client/worker/kivro_ses_amp.h"
#include "brevisto_client/worker/worker_config.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <random>

#include "base/log.h"
#include "brevisto_amp/sw_signer.h"
#include "brevisto_amp/keys.h"
#include "brevisto_common/channel.h"
#include "brevisto_common/ws/runtime.h"
#include "brevisto_types/retry_delay.h"
#include "brevisto_common/cipher.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_client/worker/utils.h"
#include "elements/ecdsa.h"
#include "elements/script.h"
#include "elements/sighash.h"

namespace brevisto_client::worker {
namespace {

namespace amp = brevisto_amp;
using namespace std::chrono_literals;

constexpr std::string_view kKivroSesAmpTarget = "brevisto_client::kivro_ses_amp";
constexpr std::string_view kDisconnected = kAmpDisconnected;
// Says that the session has ended or is ending. kDisconnected, by contrast, comes from a session
// that still runs but has no connection, so the same call may succeed later.
constexpr std::string_view kChannelClosed = "channel closed";
// A backend that keeps saying "more" without moving on is not followed forever.
constexpr int kMaxPages = 10000;

// profile_override() hands out a bare reference, so this has to be held for the whole time the
// reference is used, as both accessors below do.
std::mutex g_override_mutex;
// Never destroyed: the worker reads it at each AMP login, also while the
// process exits.
std::optional<amp::AmpBackendProfile>& profile_override() {
  static auto& profile = *new std::optional<amp::AmpBackendProfile>;
  return profile;
}

// Decides what follows a failed connect attempt: these kinds are reported as AmpFailed and not
// retried, since another try with the same login and backend would end the same way. Other kinds
// go through the back-off again while the app is active.
bool is_fatal(const amp::AmpError& e) {
  using K = amp::AmpError::Kind;
  return e.kind == K::BackendMsgPackError || e.kind == K::BackendUnexpectedCount || e.kind == K::Signer ||
         e.kind == K::WrongWatchOnlyPassword;
}

OutputSecrets secrets_of(const TxOutSecrets& s) {
  OutputSecrets o;
  o.asset = s.asset.bytes;
  o.asset_bf = s.asset_bf.bytes;
  o.value_bf = s.value_bf.bytes;
  o.value = s.value;
  return o;
}

// Inputs and outputs without unblinded secrets are left out, so positions in the result are not
// transaction indexes: if only the third of three outputs is unblinded, it becomes w.outputs[0].
WalletTx wallet_tx_of(const Transaction& tx) {
  WalletTx w;
  w.txid = tx.txid.bytes;
  for (const auto& in : tx.inputs) {
    if (in.unblinded) w.inputs.push_back(secrets_of(*in.unblinded));
  }
  for (const auto& out : tx.outputs) {
    if (out.unblinded) w.outputs.push_back(secrets_of(*out.unblinded));
  }
  // Dividing by 1000 gives the milliseconds the field holds, for example 1700000000000000 becomes
  // 1700000000000. The bound keeps the cast to a signed type in range.
  w.created_at_ms = static_cast<std::int64_t>(std::min<std::uint64_t>(tx.created_at.value / 1000, INT64_MAX));
  w.network_fee = tx.network_fee;
  w.vsize = tx.vsize;
  w.height = tx.block_height;
  return w;
}

// Replies and public methods carry errors as plain text; this is where the typed error of an
// awaited answer becomes that text.
template <class T>
std::expected<T, std::string> text_error(std::expected<T, amp::AmpError> r) {
  if (!r) return std::unexpected(r.error().text());
  return std::move(*r);
}

}  // namespace

// Both strings follow from the wallet key alone, so the same wallet gets the same login on each
// start and nothing has to be stored. The two labels keep login and password independent. The
// login is the prefix plus 10 bytes as 20 hex digits, the password 16 bytes as 32 digits. Changing
// a label, the prefix or a length would give existing wallets a different login.
std::pair<std::string, std::string> amp_login_credentials(const elements::MasterBlindingKey& wallet_key) {
  auto login = brevisto_common::cipher::derive_key(wallet_key, "brevisto_client/amp_login");
  auto password = brevisto_common::cipher::derive_key(wallet_key, "brevisto_client/amp_password");
  std::pair<std::string, std::string> out{
      "tavo_" + elements::hex_encode(elements::ByteView(login.data(), 10)),
      elements::hex_encode(elements::ByteView(password.data(), 16))};
  brevisto_common::cipher::wipe(login);
  brevisto_common::cipher::wipe(password);
  return out;
}

// An empty optional brings the default profiles back. A session keeps the profile from its start
// parameters, so a change reaches only profiles fetched afterwards through amp_backend_profile().
void set_amp_profile_override(std::optional<amp::AmpBackendProfile> profile) {
  std::lock_guard lock(g_override_mutex);
  profile_override() = std::move(profile);
}

std::optional<amp::AmpBackendProfile> amp_profile_override() {
  std::lock_guard lock(g_override_mutex);
  return profile_override();
}

// An override wins as it is, even for a local deployment. The cast needs the network enums of both
// libraries to keep the same numeric values.
amp::AmpBackendProfile amp_backend_profile(brevisto_types::Env env) {
  if (auto replaced = amp_profile_override()) return std::move(*replaced);
  auto profile = amp::default_backend_profile(static_cast<amp::AmpNetwork>(brevisto_types::env_data(env).network));
  // A local deployment must not reach the public backend. start_connect() makes no attempt when
  // the profile yields no endpoint, so the account then stays disconnected.
  if (local_deployment_in_effect(env)) {
    profile.clearnet_url.clear();
    profile.onion_url.clear();
  }
  return profile;
}

namespace detail {

// What the task publishes for the handles' quick reads.
struct AmpSessionStatus {
  mutable std::mutex mutex;
  bool connected = false;
  // Survives a disconnect, because the task does not clear its own copy. A value here therefore
  // does not mean that the session is connected.
  std::optional<std::uint32_t> subaccount;
};

// The result of one connect attempt, and the end of its back-off sleep.
struct ConnectResult {
  std::expected<amp::AmpHandle, amp::AmpError> result;
};
struct ConnectDue {
  // The serial of the sleep that ended. The task compares it with timer_id_ and ignores the end of
  // an older sleep.
  std::uint64_t timer = 0;
};
using SessionNews = std::variant<amp::AmpEvent, ConnectResult, ConnectDue>;

// The task's two queues: the request channel (closed by the handles) and
// the connection's news in arrival order. Once the task has ended nothing
// more is queued.
struct AmpSessionInbox {
  // Guards both queues, both flags and the value of each Awaited. Sharing one mutex and one
  // condition variable lets the task wait for an answer and for the closing of the channel at
  // once.
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<AmpSessionRequest> requests;
  std::deque<SessionNews> news;
  // Goes from false to true once. News is still accepted afterwards, which finish() needs in order
  // to see the connection's end.
  bool requests_closed = false;
  bool ended = false;

  // False (the value dropped) when the channel is closed.
  bool push_request(AmpSessionRequest& request) {
    {
      std::lock_guard lock(mutex);
      // The request is moved from only when it is queued. A refused one stays with the caller and
      // takes its reply along when it is destroyed, which is how a blocking call learns of the
      // refusal.
      if (requests_closed || ended) return false;
      requests.push_back(std::move(request));
    }
    ready.notify_one();
    return true;
  }
  bool push_news(SessionNews& item) {
    {
      std::lock_guard lock(mutex);
      if (ended) return false;
      news.push_back(std::move(item));
    }
    ready.notify_one();
    return true;
  }
  // Requests still queued are not served after this: next() looks at the flag before the queues,
  // and finish() drops what is left. An answer the task is waiting for is given up as well.
  void close_requests() {
    {
      std::lock_guard lock(mutex);
      requests_closed = true;
    }
    ready.notify_all();
  }
};

}  // namespace detail

namespace {

using detail::AmpSessionInbox;
using detail::AmpSessionStatus;
using detail::ConnectDue;
using detail::ConnectResult;
using detail::SessionNews;

// How long an ending task waits for its connection loop to close.
constexpr auto kCloseWait = 5s;

void deliver_event(AmpSessionInbox& inbox, amp::AmpEvent event) {
  SessionNews item{std::move(event)};
  if (!inbox.push_news(item)) base::log::debug(kKivroSesAmpTarget, "sending AMP wallet event failed: channel is closed");
}

// The event sink of one connect attempt: it holds the attempt's events until
// the attempt's result is queued, so that the task takes the connection
// before it hears of it.
struct AttemptGate {
  explicit AttemptGate(std::shared_ptr<AmpSessionInbox> in) : inbox(std::move(in)) {}
  void event(amp::AmpEvent e) {
    // The lock is held during delivery too, so an event that arrives while done() is emptying the
    // held ones cannot overtake them.
    std::lock_guard lock(mutex);
    if (!open) {
      held.push_back(std::move(e));
      return;
    }
    deliver_event(*inbox, std::move(e));
  }
  // Queues the result, then the held events in the order they came. If Connected arrives before
  // the result, the task still sees ConnectResult first and has connection_ set by the time it
  // tells the listener that the account is connected.
  void done(std::expected<amp::AmpHandle, amp::AmpError> result) {
    std::lock_guard lock(mutex);
    SessionNews item{ConnectResult{std::move(result)}};
    (void)inbox->push_news(item);  // a session that has ended drops the connection with it
    open = true;
    for (auto& e : held) deliver_event(*inbox, std::move(e));
    held.clear();
  }
  std::shared_ptr<AmpSessionInbox> inbox;
  std::mutex mutex;
  bool open = false;
  std::vector<amp::AmpEvent> held;
};

// One answer of a request served by the connection: given once, and
// "channel was closed receiving" when the connection drops it unanswered.
template <class U>
struct Answer {
  explicit Answer(AmpSessionReply<U> r) : reply(std::move(r)) {}
  // Runs when the last holder of the answer lets go. exchange() returns the old flag, so after
  // give() this does nothing, and without it the requester hears an error instead of waiting
  // forever.
  ~Answer() {
    if (!done.exchange(true)) reply(std::unexpected(amp::AmpError::of(amp::AmpError::Kind::RecvError).text()));
  }
  void give(std::expected<U, std::string> v) {
    if (!done.exchange(true)) reply(std::move(v));
  }
  AmpSessionReply<U> reply;
  std::atomic<bool> done{false};
};

// Sends one command whose reply answers the request through `conv`; the
// task goes straight back to its loop.
template <class T, class U, class Make, class Conv>
void spawn_request(const std::optional<amp::AmpHandle>& connection, AmpSessionReply<U> reply, std::string_view what,
                   Make make, Conv conv) {
  // Without a connection the request is answered at once; it is not kept for the next connection.
  if (!connection) return reply(std::unexpected(std::string(kDisconnected)));
  // This function keeps a share beside the callback's. If the command is refused and destroyed
  // together with its callback, the destructor's generic error does not fire yet, and the more
  // telling SendError below is the one that is given.
  auto answer = std::make_shared<Answer<U>>(std::move(reply));
  amp::Reply<T> on_reply = [answer, conv = std::move(conv)](std::expected<T, amp::AmpError> v) {
    if (!v) return answer->give(std::unexpected(v.error().text()));
    answer->give(conv(std::move(*v)));
  };
  if (!connection->send(make(std::move(on_reply)))) {
    answer->give(std::unexpected(amp::AmpError::make(amp::AmpError::Kind::SendError, std::string(what)).text()));
  }
}

// Turns the backend's coins into the wallet's common form. Each is marked P2shP2wsh, the kind by
// which the signing methods pick out AMP inputs, and its pointer goes into `index`, from which the
// key is derived later.
std::vector<WalletUtxo> wallet_utxos_of(const std::vector<amp::UnblindedUtxo>& list) {
  std::vector<WalletUtxo> out;
  out.reserve(list.size());
  for (const auto& u : list) {
    WalletUtxo w;
    w.txid = u.txid;
    w.vout = u.vout;
    w.asset = u.secrets.asset;
    w.value = u.secrets.value;
    w.asset_bf = u.secrets.asset_bf;
    w.value_bf = u.secrets.value_bf;
    w.kind = WalletScriptKind::P2shP2wsh;
    w.script_code = u.witness_script;
    w.value_commitment = u.output.value;
    w.asset_commitment = u.output.asset;
    w.script_pubkey = u.script_pubkey;
    w.index = u.pointer;
    // A coin without a block height gets 0, the value that also stands for unconfirmed in the
    // transaction list.
    w.block_height = u.block_height.value_or(0);
    const elements::Hash256 zero{};
    // Both blinding factors must be non-zero; a coin with only its asset or only its value blinded
    // does not count as confidential.
    w.confidential = u.secrets.asset_bf != zero && u.secrets.value_bf != zero;
    out.push_back(std::move(w));
  }
  // Grouped by asset, each group in the backend's order.
  std::stable_sort(out.begin(), out.end(), [](const WalletUtxo& a, const WalletUtxo& b) { return a.asset < b.asset; });
  return out;
}

// The session task: it alone owns the connection, the cache and the
// reconnect policy, and runs on its own thread until the request channel
// closes.
class SessionTask {
 public:
  // The later initialisers read the member params_, as the parameter has been moved from by then.
  // params_ must therefore stay declared before clock_ and active_. Without a clock in the
  // parameters the system clock is used.
  SessionTask(AmpStartParams params, AmpNotify notify, std::shared_ptr<amp::SwSigner> signer,
              elements::MasterBlindingKey key, std::shared_ptr<AmpSessionInbox> inbox,
              std::shared_ptr<AmpSessionStatus> status)
      : params_(std::move(params)), notify_(std::move(notify)), signer_(std::move(signer)), key_(key),
        inbox_(std::move(inbox)), status_(std::move(status)),
        clock_(params_.clock ? params_.clock : brevisto_common::ws::system_clock()), active_(params_.app_active),
        random_(std::random_device{}()) {}

  // `started` is told once the first connect attempt is on its way.
  void run(std::promise<void>& started) {
    // The shared place may hold another network's history and restart point.
    if (!params_.legacy_dir.empty() && amp_cache_path(params_.legacy_dir, key_) != amp_cache_path(params_.data_dir, key_)) {
      // Removed only when the two paths differ; otherwise this would delete the very cache that is
      // opened next.
      amp_cache_remove(params_.legacy_dir, key_);
    }
    cache_ = amp_cache_open(params_.data_dir, key_);
    runtime_ = std::make_unique<brevisto_common::ws::Runtime>(1);
    start_connect();
    // launch() blocks until this point, so whatever is put before it, such as opening the cache,
    // delays the start of the session for the caller.
    started.set_value();
    for (;;) {
      std::optional<AmpSessionRequest> request;
      std::optional<SessionNews> news;
      if (!next(request, news)) break;
      if (request) {
        serve(std::move(*request));
      } else {
        // When next() returns true exactly one of the two optionals is set, so the news can be
        // dereferenced here. The visit picks the on_news overload for its type.
        std::visit([this](auto& n) { on_news(std::move(n)); }, *news);
      }
    }
    finish();
  }

 private:
  // Waits for the next request or piece of news; when both are ready the
  // one looked at first is drawn at random, so that neither starves. False
  // once the request channel is closed.
  bool next(std::optional<AmpSessionRequest>& request, std::optional<SessionNews>& news) {
    std::unique_lock lock(inbox_->mutex);
    inbox_->ready.wait(lock, [&] { return inbox_->requests_closed || !inbox_->requests.empty() || !inbox_->news.empty(); });
    // Closing goes before anything still queued, so a logout does not first work through a
    // backlog.
    if (inbox_->requests_closed) return false;
    // The draw takes place only when both queues hold something. With one of them empty, the other
    // is served without it.
    const bool take_request =
        !inbox_->requests.empty() && (inbox_->news.empty() || std::bernoulli_distribution(0.5)(random_));
    if (take_request) {
      request.emplace(std::move(inbox_->requests.front()));
      inbox_->requests.pop_front();
    } else {
      news.emplace(std::move(inbox_->news.front()));
      inbox_->news.pop_front();
    }
    return true;
  }

  // Copies the task's state to where other threads may read it. Call it after each change of
  // connection_ or subaccount_, or connected() and subaccount() go on giving the old values.
  void publish() {
    std::lock_guard lock(status_->mutex);
    status_->connected = connection_.has_value();
    status_->subaccount = subaccount_;
  }

  // The callback runs on the task's thread. It must not make a blocking call on this session: the
  // answer would have to come from the thread that is waiting for it.
  void notify(WalletEvent event) {
    if (notify_) notify_(std::move(event));
  }

  amp::AmpConnectOptions options() const {
    amp::AmpConnectOptions o;
    o.profile = params_.profile;
    o.clock = params_.clock;
    // Each connection gets the same address cache, so a reconnect can go on with the addresses
    // already derived.
    o.addresses = addresses_;
    return o;
  }

  // With watch-only credentials the login uses them and signer_ is null. The Jade signer is not
  // used here but only when SignPset asks for a full session.
  amp::AmpLogin login() const {
    if (params_.watch_only) return amp::AmpLogin{*params_.watch_only};
    return amp::AmpLogin{std::shared_ptr<const amp::AmpSigner>(signer_)};
  }

  // Drops the connection; unless an attempt runs already, starts one after
  // the back-off's next delay.
  void start_connect() {
    // Happens even when an attempt is already under way. The end of the dropped connection is then
    // no longer the current one's and is ignored when it arrives.
    connection_.reset();
    publish();
    if (connecting_) return;  // one attempt at a time
    // A network without a backend endpoint would only time out, again and
    // again: the account stays disconnected instead.
    if (amp::amp_endpoint(params_.profile, params_.proxy).empty()) {
      base::log::debug(kKivroSesAmpTarget, "no AMP backend endpoint for this network");
      return;
    }
    // Stays true through the sleep and the attempt, until the ConnectResult is taken. Set any
    // later, a second request to reconnect could start a parallel attempt.
    connecting_ = true;
    const auto delay = std::chrono::duration_cast<brevisto_common::ws::Duration>(retry_.next_delay());
    // A weak pointer, so that a sleep still pending in the clock does not keep the inbox of an
    // ended session alive.
    std::weak_ptr<AmpSessionInbox> weak = inbox_;
    // The clock's own id is known only once schedule() has returned, too late for the callback to
    // carry it, hence a serial of the task's own.
    const std::uint64_t id = ++timer_serial_;
    timer_ = clock_->schedule(clock_->now() + delay, [weak, id] {
      auto inbox = weak.lock();
      if (!inbox) return;
      SessionNews item{ConnectDue{id}};
      (void)inbox->push_news(item);
    });
    // Setting this after schedule() is early enough even if the sleep ends at once: its news waits
    // in the queue until this thread is back in its loop.
    timer_id_ = id;
  }

  void on_news(ConnectDue due) {
    // With timer_id_ at 4, the end of sleep 3 is dropped here and cannot start an attempt before
    // its time.
    if (due.timer != timer_id_ || !connecting_) return;
    // The sleep is over, so finish() has nothing left to cancel.
    timer_ = 0;
    // Each attempt has a gate of its own, so events of one attempt are not held back or released
    // by the result of another.
    auto gate = std::make_shared<AttemptGate>(inbox_);
    amp::amp_connect(
        *runtime_, login(), [gate](amp::AmpEvent e) { gate->event(std::move(e)); }, params_.proxy, params_.profile.connect_timeout,
        options(), [gate](std::expected<amp::AmpHandle, amp::AmpError> r) { gate->done(std::move(r)); });
  }

  void on_news(ConnectResult r) {
    // Must be cleared before start_connect() is called below, which returns without scheduling
    // anything while it is set.
    connecting_ = false;
    if (r.result) {
      base::log::debug(kKivroSesAmpTarget, "amp connection succeed");
      // After a success the back-off begins anew, so the next loss of the connection is not
      // punished for earlier failures.
      retry_.reset();
      connection_ = std::move(*r.result);
      publish();
      // The account's address list is derived now, aside, and kept: a
      // payment, an order or a quote that needs it later does not wait for
      // the derivation.
      (void)connection_->send(
          amp::Command{amp::Command::PreviousAddresses{[](std::expected<std::vector<amp::AmpAddress>, amp::AmpError> a) {
            if (!a) base::log::debug(kKivroSesAmpTarget, "AMP address list not derived: {}", a.error().text());
          }}});
      return;
    }
    const bool fatal = is_fatal(r.result.error());
    base::log::debug(kKivroSesAmpTarget, "amp connection failed: {}, is_fatal: {}", r.result.error().text(), fatal);
    if (fatal) {
      // No new attempt is scheduled, but the session goes on: requests get the disconnected error,
      // and check_connection() or the app becoming active again can still start one.
      notify(AmpFailed{r.result.error().text()});
    } else if (active_) {
      // While the app is inactive the retries stop here. SetAppActive finds no connection later
      // and starts over.
      start_connect();
    }
  }

  void on_news(amp::AmpEvent event) {
    if (auto* c = std::get_if<amp::AmpEvent::Connected>(&event.value)) {
      subaccount_ = c->subaccount;
      publish();
      notify(AmpConnected{c->subaccount, c->gaid});
    } else if (std::holds_alternative<amp::AmpEvent::Disconnected>(event.value)) {
      // Only the current connection's end counts, with one exception. Say watch-only connection 5
      // was replaced by full connection 6: replaced_ is 5, and the end of 5 takes 6 down and
      // starts a watch-only login. The end of 6 that follows matches neither connection_ nor
      // replaced_ and is dropped. If 6 ends first, replaced_ is cleared and the end of 5 is the
      // one dropped.
      const bool current = connection_ && connection_->connection() == event.connection;
      // The end of a connection this session has let go of already (the
      // full session after its watch-only predecessor's end took it down).
      if (!current && event.connection != replaced_) {
        base::log::debug(kKivroSesAmpTarget, "drop an event of a replaced AMP connection");
        return;
      }
      replaced_ = 0;
      connection_.reset();
      publish();
      notify(AmpDisconnected{});
      if (active_) start_connect();
    } else if (std::holds_alternative<amp::AmpEvent::NewBlock>(event.value)) {
      notify(NewTip{});
    } else if (std::holds_alternative<amp::AmpEvent::BalancesChanged>(event.value)) {
      notify(AmpBalancesChanged{});
    } else {
      // Takes every event kind not named above, so a kind added to AmpEvent would also be reported
      // as new transactions until it gets a branch.
      notify(NewTxs{});
    }
  }

  // Without a connection, an attempt is started with a fresh back-off; a sleep or attempt already
  // under way is left as it is. With one, the check's outcome is only logged, and the task changes
  // its state when a Disconnected event comes.
  void reconnect_or_check() {
    if (!connection_) {
      base::log::debug(kKivroSesAmpTarget, "reconnect disconnected AMP");
      retry_.reset();
      start_connect();
      return;
    }
    (void)connection_->send(amp::Command{amp::Command::Check{[](std::expected<void, amp::AmpError> r) {
      if (r) {
        base::log::debug(kKivroSesAmpTarget, "AMP connection check succeed");
      } else {
        base::log::debug(kKivroSesAmpTarget, "AMP connection check failed: {}", r.error().text());
      }
    }}});
  }

  // An answer the task waits for: from the connection, or the session's
  // end (its request channel closed), whichever comes first, so that a
  // logout or a new proxy never waits on the backend.
  template <class T>
  struct Awaited {
    std::shared_ptr<AmpSessionInbox> inbox;
    std::optional<std::expected<T, amp::AmpError>> value;  // under inbox->mutex
    void set(std::expected<T, amp::AmpError> v) {
      {
        std::lock_guard lock(inbox->mutex);
        // The first answer stands. The guard's RecvError, which follows each real answer once the
        // reply is destroyed, ends here.
        if (value) return;
        value = std::move(v);
      }
      inbox->ready.notify_all();
    }
  };
  // The reply that answers `awaited`; dropped unanswered it gives RecvError.
  template <class T>
  static std::function<void(std::expected<T, amp::AmpError>)> answer_to(std::shared_ptr<Awaited<T>> awaited) {
    // Shared by the copies of the returned function. When the last copy goes, the destructor
    // supplies an error, so await() does not hang on a command that the connection dropped.
    struct Guard {
      explicit Guard(std::shared_ptr<Awaited<T>> a) : awaited(std::move(a)) {}
      Guard(const Guard&) = delete;
      Guard& operator=(const Guard&) = delete;
      ~Guard() { awaited->set(std::unexpected(amp::AmpError::of(amp::AmpError::Kind::RecvError))); }
      std::shared_ptr<Awaited<T>> awaited;
    };
    auto guard = std::make_shared<Guard>(std::move(awaited));
    return [guard](std::expected<T, amp::AmpError> v) { guard->awaited->set(std::move(v)); };
  }
  template <class T>
  std::expected<T, std::string> await(const std::shared_ptr<Awaited<T>>& awaited) {
    std::unique_lock lock(inbox_->mutex);
    // Other news and requests wake this wait too, but stay queued: until the answer is there the
    // task serves nothing else. Awaited::set() and close_requests() change their values under this
    // same mutex, so neither can slip in between the test and the sleep.
    inbox_->ready.wait(lock, [&] { return awaited->value.has_value() || inbox_->requests_closed; });
    // If the answer and the closing are both there, the answer is used. It is moved out below, so
    // await() may be called once per Awaited.
    if (!awaited->value) return std::unexpected(std::string(kChannelClosed));
    return text_error(std::move(*awaited->value));
  }
  // A command on `h` built around its reply, and its answer.
  template <class T, class Make>
  std::expected<T, std::string> ask(const amp::AmpHandle& h, std::string_view what, Make make) {
    // Works only on the task's thread, and the reply has to come from another one, since this
    // thread sleeps until then.
    auto awaited = std::make_shared<Awaited<T>>(Awaited<T>{inbox_, std::nullopt});
    if (!h.send(make(answer_to<T>(awaited)))) {
      return std::unexpected(amp::AmpError::make(amp::AmpError::Kind::SendError, std::string(what)).text());
    }
    return await(awaited);
  }

  void serve(AmpSessionRequest request) {
    std::visit([this](auto& r) { serve(std::move(r)); }, request.value);
  }

  // Served within the loop and not through spawn_request: the sync takes several round trips and
  // changes the cache, which belongs to this thread.
  void serve(AmpSessionRequest::GetTransactions r) { r.reply(sync_transactions(r.filter)); }

  void serve(AmpSessionRequest::GetReceiveAddress r) {
    spawn_request<amp::AmpAddress>(
        connection_, std::move(r.reply), "new address",
        [](auto reply) { return amp::Command{amp::Command::NewAddress{std::move(reply)}}; },
        [](amp::AmpAddress a) { return std::expected<amp::AmpAddress, std::string>(std::move(a)); });
  }

  void serve(AmpSessionRequest::LoadAddresses r) {
    using List = std::vector<amp::AmpAddress>;
    spawn_request<List>(
        connection_, std::move(r.reply), "previous addresses",
        [](auto reply) { return amp::Command{amp::Command::PreviousAddresses{std::move(reply)}}; },
        [](List a) { return std::expected<List, std::string>(std::move(a)); });
  }

  void serve(AmpSessionRequest::LoadUtxos r) {
    spawn_request<std::vector<amp::UnblindedUtxo>>(
        connection_, std::move(r.reply), "unspent outputs",
        [](auto reply) { return amp::Command{amp::Command::UnspentOutputs{std::move(reply)}}; },
        [](std::vector<amp::UnblindedUtxo> list) {
          return std::expected<std::vector<WalletUtxo>, std::string>(wallet_utxos_of(list));
        });
  }

  void serve(AmpSessionRequest::BroadcastTx r) {
    spawn_request<amp::models::BroadcastResult>(
        connection_, std::move(r.reply), "broadcast",
        [hex = std::move(r.tx_hex)](auto reply) mutable {
          // Moves the hex out, so the builder is good for one command; spawn_request calls it
          // once.
          return amp::Command{amp::Command::Broadcast{std::move(hex), std::move(reply)}};
        },
        [](amp::models::BroadcastResult b) { return std::expected<elements::Hash256, std::string>(b.txid); });
  }

  void serve(AmpSessionRequest::AccountKeys r) {
    // Checked separately from the connection, because a new connection has no subaccount until its
    // first Connected event is taken, and an old value outlasts a disconnect. spawn_request makes
    // the second check.
    if (!subaccount_) return r.reply(std::unexpected(std::string(kDisconnected)));
    spawn_request<amp::AccountKeys>(
        connection_, std::move(r.reply), "account keys",
        [](auto reply) { return amp::Command{amp::Command::Keys{std::move(reply)}}; },
        [sub = *subaccount_](amp::AccountKeys k) {
          return std::expected<AmpAccountKeys, std::string>(AmpAccountKeys{std::move(k), sub});
        });
  }

  void serve(AmpSessionRequest::SignPset r) {
    // A watch-only login cannot sign. With a Jade signer at hand, a full session is opened first
    // and takes the place of the watch-only one.
    if (connection_ && !connection_->full() && params_.jade_signer) {
      base::log::debug(kKivroSesAmpTarget, "start full jade session");
      // No gate is needed for this attempt: the task sits in await() and takes no news until
      // connection_ has been replaced.
      auto sink = [inbox = inbox_](amp::AmpEvent e) { deliver_event(*inbox, std::move(e)); };
      auto awaited = std::make_shared<Awaited<amp::AmpHandle>>(Awaited<amp::AmpHandle>{inbox_, std::nullopt});
      amp::amp_connect(*runtime_, amp::AmpLogin{params_.jade_signer}, std::move(sink), params_.proxy,
                       params_.profile.connect_timeout, options(), answer_to<amp::AmpHandle>(awaited));
      auto full = await(awaited);
      // On failure connection_ is untouched, so the watch-only session goes on as before.
      if (!full) return r.reply(std::unexpected(full.error()));
      // The watch-only connection ends with its last handle; its
      // Disconnected, taken after this signature, ends the full one too and
      // brings the watch-only login back.
      replaced_ = connection_->connection();
      connection_ = std::move(*full);
      publish();
    }
    if (!connection_) return r.reply(std::unexpected(std::string(kDisconnected)));
    // Waits for the signature inside the loop, so the end of the watch-only connection stays
    // queued and cannot take the full connection down halfway. The builder moves from `r` and runs
    // once.
    r.reply(ask<elements::Transaction>(*connection_, "sign tx", [&](auto reply) {
      return amp::Command{amp::Command::SignTx{std::move(r.tx), std::move(r.blinding_nonces), std::move(reply), false}};
    }));
  }

  void serve(AmpSessionRequest::SetAppActive r) {
    if (r.active == active_) return;
    // Going inactive keeps an existing connection; it only stops new attempts after a loss.
    // Becoming active checks the connection or starts one.
    active_ = r.active;
    if (active_) reconnect_or_check();
  }

  void serve(AmpSessionRequest::CheckConnection) { reconnect_or_check(); }

  std::expected<AmpTransactions, std::string> sync_transactions(const TxFilter& filter) {
    if (!connection_) return std::unexpected(std::string(kDisconnected));
    const amp::AmpHandle h = *connection_;
    // Asked before the pages. A block that arrives during the paging makes the limit below one
    // lower than the tip would, so the filter keeps more rather than less.
    auto height = ask<std::uint32_t>(h, "block height", [](auto r) {
      return amp::Command{amp::Command::BlockHeight{r}};
    });
    if (!height) return std::unexpected(height.error());
    for (int page = 0;; ++page) {
      if (page == kMaxPages) return std::unexpected(std::string("too many transaction pages"));
      // Worked out again for each page, because merging the page before may have moved it on.
      const auto since = amp_cache_restart_point(cache_->data);
      auto txs = ask<amp::models::Transactions>(h, "transaction page", [since](auto r) {
        return amp::Command{amp::Command::TransactionPage{since, r}};
      });
      // Pages merged so far stay in the cache in memory, so the next sync goes on from there
      // instead of from the beginning.
      if (!txs) return std::unexpected(txs.error());
      std::vector<Transaction> converted;
      converted.reserve(txs->list.size());
      for (const auto& tx : txs->list) converted.push_back(convert_amp_transaction(tx, cache_->data.secrets, key_));
      const bool empty = converted.empty();
      amp_cache_merge(cache_->data, std::move(converted));
      // An empty page ends the loop even if the backend announces more: it leaves the list
      // unchanged, so the next request would ask from the same point.
      if (!txs->more || empty) break;
    }
    // A failed save does not fail the request; the answer is built from the cache in memory.
    if (auto saved = file_cache_save(*cache_); saved) {
      base::log::debug(kKivroSesAmpTarget, "tx cache save succeed ({} bytes)", *saved);
    } else {
      base::log::error(kKivroSesAmpTarget, "tx cache save failed: {}", saved.error().text());
    }
    // With a filter, only the unconfirmed and the recent ones (from one below
    // the tip) and the named transaction.
    const std::uint32_t limit = *height == 0 ? 0 : *height - 1;
    AmpTransactions out{{}, *height};
    for (const auto& tx : cache_->data.txs) {
      // At height 100 the limit is 99: a transaction in block 98 is old, those in 99 and 100 are
      // not. Height 0 means unconfirmed and is not old either.
      const bool old = tx.block_height != 0 && tx.block_height < limit;
      // The filter has two levels. Unset, everything is returned; set but empty, only the recent
      // and unconfirmed; set to a txid, that transaction as well, however old it is.
      if (filter && old && !(*filter && tx.txid.bytes == **filter)) continue;
      out.txs.push_back(wallet_tx_of(tx));
    }
    return out;
  }

  // The whole state goes: the connection loop ends normally (waited for,
  // briefly), a connect attempt still running is stopped on its strand by
  // the runtime's end, and nothing more is queued or reported.
  void finish() {
    if (timer_ != 0) clock_->cancel(timer_);
    std::optional<std::uint64_t> ending;
    // The number is noted first because the handle is gone after the reset, and the loop below
    // needs it to recognise the right Disconnected.
    if (connection_) ending = connection_->connection();
    connection_.reset();
    publish();
    if (ending) {
      // Fixed once, before the loop, so a stream of other news cannot stretch the wait beyond
      // kCloseWait.
      const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
      std::unique_lock lock(inbox_->mutex);
      for (bool closed = false; !closed;) {
        if (!inbox_->ready.wait_until(lock, deadline, [&] { return !inbox_->news.empty(); })) break;
        auto item = std::move(inbox_->news.front());
        inbox_->news.pop_front();
        auto* e = std::get_if<amp::AmpEvent>(&item);
        closed = e && e->connection == *ending && std::holds_alternative<amp::AmpEvent::Disconnected>(e->value);
        // The item may own a connection handle. Destroying it can set off events that go through
        // push_news(), which takes this same mutex.
        lock.unlock();
        item = ConnectDue{};  // dropped outside the lock
        lock.lock();
      }
    }
    // Emptied by swapping and destroyed after the lock is released, because dropping a request
    // runs its reply.
    std::deque<AmpSessionRequest> requests;
    std::deque<SessionNews> news;
    {
      std::lock_guard lock(inbox_->mutex);
      // From here on both push functions refuse. The runtime can then be destroyed last: whatever
      // a stopped attempt still reports finds the inbox closed.
      inbox_->ended = true;
      requests.swap(inbox_->requests);
      news.swap(inbox_->news);
    }
    requests.clear();  // their callers hear "channel closed"
    news.clear();
    runtime_.reset();
  }

  AmpStartParams params_;
  AmpNotify notify_;
  std::shared_ptr<amp::SwSigner> signer_;
  elements::MasterBlindingKey key_{};
  std::shared_ptr<AmpSessionInbox> inbox_;
  std::shared_ptr<AmpSessionStatus> status_;
  std::shared_ptr<brevisto_common::ws::Clock> clock_;
  std::unique_ptr<brevisto_common::ws::Runtime> runtime_;
  // The account's addresses, kept across its connections.
  std::shared_ptr<amp::AmpAddressCache> addresses_ = std::make_shared<amp::AmpAddressCache>();
  // Empty until run() opens it; serving starts only after that.
  std::optional<AmpTxCache> cache_;
  std::optional<amp::AmpHandle> connection_;
  std::optional<std::uint32_t> subaccount_;
  // The watch-only connection a full Jade session took over from.
  std::uint64_t replaced_ = 0;
  // True from the scheduling of the sleep until the attempt's result has been taken.
  bool connecting_ = false;
  std::uint64_t timer_ = 0;         // the clock's id of the back-off sleep
  std::uint64_t timer_id_ = 0;      // the sleep whose end starts the attempt
  std::uint64_t timer_serial_ = 0;
  brevisto_types::RetryDelay retry_;
  bool active_ = true;
  std::minstd_rand random_;
};

}  // namespace

// With watch-only credentials no signer is made and the blinding key comes with them; otherwise
// both come from the mnemonic. Success means that the session runs, not that it is logged in: that
// outcome arrives through the notify callback.
std::expected<std::shared_ptr<AmpSession>, std::string> AmpSession::start(AmpStartParams params, AmpNotify notify) {
  std::shared_ptr<AmpSession> s(new AmpSession());
  if (params.watch_only) {
    if (!params.jade_signer) return std::unexpected(std::string("jade is not set"));
    s->master_blinding_key_ = params.watch_only->master_blinding_key;
  } else {
    auto signer = amp::SwSigner::create(params.mnemonic, params.network);
    if (!signer) return std::unexpected(std::string("invalid mnemonic"));
    s->signer_ = std::make_shared<amp::SwSigner>(std::move(*signer));
    // Has to come before launch(), which copies the parameters into the session and moves them
    // into the task.
    brevisto_common::cipher::wipe(params.mnemonic);
    s->master_blinding_key_ = *s->signer_->master_blinding_key();
  }
  launch(*s, std::move(params), std::move(notify));
  return s;
}

// The session keeps copies of the parameters and the callback so that restart() can start a
// successor with them.
void AmpSession::launch(AmpSession& s, AmpStartParams params, AmpNotify notify) {
  s.params_ = params;
  s.notify_ = notify;
  s.inbox_ = std::make_shared<AmpSessionInbox>();
  s.status_ = std::make_shared<AmpSessionStatus>();
  auto task = std::make_shared<SessionTask>(std::move(params), std::move(notify), s.signer_, s.master_blinding_key_,
                                            s.inbox_, s.status_);
  // The first attempt's sleep is scheduled before the start returns, so
  // that a clock moved right after the start counts it.
  auto started = std::make_shared<std::promise<void>>();
  auto ready = started->get_future();
  s.task_ = std::thread([task = std::move(task), started]() mutable {
    task->run(*started);
    // The thread holds the only reference to the task, so the task's members are destroyed here,
    // on its own thread, before a join returns.
    task.reset();
  });
  ready.wait();
}

// Reuses the old signer and blinding key, as the mnemonic is no longer in the stored parameters.
// Blocks until the old task has ended. The new session begins disconnected, with no subaccount
// until its first login.
std::shared_ptr<AmpSession> AmpSession::restart(std::shared_ptr<AmpSession> old,
                                                std::optional<brevisto_types::ProxyAddress> proxy, bool app_active) {
  AmpStartParams params = old->params_;
  params.proxy = std::move(proxy);
  params.app_active = app_active;
  std::shared_ptr<AmpSession> s(new AmpSession());
  s->signer_ = old->signer_;
  s->master_blinding_key_ = old->master_blinding_key_;
  AmpNotify notify = old->notify_;
  // The old connection and cache go before the new ones open (job threads
  // that still hold the old session get "channel closed" answers).
  old->shutdown();
  old.reset();
  launch(*s, std::move(params), std::move(notify));
  return s;
}

void AmpSession::shutdown() {
  // Null when start() returned an error before launch(); the destructor comes through here in that
  // case too.
  if (!inbox_) return;
  // Done before taking the mutex, so the task is told to end even while another caller already
  // holds the lock and waits in join().
  inbox_->close_requests();
  std::lock_guard lock(task_mutex_);
  if (!task_.joinable()) return;
  base::log::debug(kKivroSesAmpTarget, "waiting for the AMP session task to end");
  // The task's own thread gets here when the notify callback drops the last reference to the
  // session. A thread cannot join itself, so it is let go; it owns the task and shares the inbox
  // and the status, so it can finish without the session object.
  if (task_.get_id() == std::this_thread::get_id()) {
    task_.detach();
  } else {
    task_.join();
  }
}

AmpSession::~AmpSession() { shutdown(); }

bool AmpSession::send(AmpSessionRequest request) const { return inbox_->push_request(request); }

// Sends a request and blocks the calling thread until its reply. `make` receives the reply
// function and builds the request around it.
template <class T, class Make>
std::expected<T, std::string> AmpSession::call(Make make) const {
  auto [tx, rx] = brevisto_common::oneshot<std::expected<T, std::string>>();
  // The request alone holds the sending end: a request the task drops
  // unanswered (at its end) releases it, and the wait below ends "channel
  // closed".
  AmpSessionReply<T> reply = [sender = std::make_shared<brevisto_common::OneshotSender<std::expected<T, std::string>>>(
                                  std::move(tx))](std::expected<T, std::string> v) {
    if (!sender->send(std::move(v))) base::log::debug("brevisto_common::channel_helpers", "channel is closed");
  };
  // A refused request is destroyed with its reply. The text is the same as for one dropped later,
  // so callers handle a session that has ended in one way.
  if (!send(AmpSessionRequest{make(std::move(reply))})) return std::unexpected(std::string(kChannelClosed));
  auto got = rx.recv();
  if (!got) return std::unexpected(std::string(kChannelClosed));
  return std::move(*got);
}

void AmpSession::set_app_active(bool active) { (void)send(AmpSessionRequest{AmpSessionRequest::SetAppActive{active}}); }

void AmpSession::check_connection() { (void)send(AmpSessionRequest{AmpSessionRequest::CheckConnection{}}); }

bool AmpSession::connected() const {
  std::lock_guard lock(status_->mutex);
  return status_->connected;
}

std::optional<std::uint32_t> AmpSession::subaccount() const {
  std::lock_guard lock(status_->mutex);
  return status_->subaccount;
}

void AmpSession::remove_cache() {
  // The task must have ended first: a sync still running would save the cache after its removal
  // and bring the file back.
  shutdown();
  amp_cache_remove(params_.data_dir, master_blinding_key_);
}

std::expected<AmpTransactions, std::string> AmpSession::transactions(const TxFilter& filter) {
  return call<AmpTransactions>([&](auto reply) { return AmpSessionRequest::GetTransactions{filter, std::move(reply)}; });
}

std::expected<std::vector<WalletTx>, std::string> AmpSession::get_transactions(std::optional<elements::Hash256> txid) {
  auto all = transactions(std::nullopt);
  if (!all) return std::unexpected(all.error());
  // No txid means the whole history. An unknown one gives an empty list, not an error.
  if (!txid) return std::move(all->txs);
  std::vector<WalletTx> out;
  for (auto& tx : all->txs) {
    if (tx.txid == *txid) out.push_back(std::move(tx));
  }
  return out;
}

std::expected<elements::Hash256, std::string> AmpSession::broadcast_tx(std::string_view tx_hex) {
  return call<elements::Hash256>(
      [&](auto reply) { return AmpSessionRequest::BroadcastTx{std::string(tx_hex), std::move(reply)}; });
}

void AmpSession::broadcast_tx_queued(std::string tx_hex, BroadcastDone done) {
  auto reply = QueuedBroadcast::take(queued_broadcasts_, std::move(done), std::string(kDisconnected));
  if (!reply) return;
  // Answered once; a request the task drops answers when its last copy goes.
  auto shared = std::make_shared<QueuedBroadcast>(std::move(*reply));
  (void)send(AmpSessionRequest{AmpSessionRequest::BroadcastTx{
      std::move(tx_hex), [shared](std::expected<elements::Hash256, std::string> r) { shared->finish(std::move(r)); }}});
}

std::expected<std::vector<WalletUtxo>, std::string> AmpSession::load_utxos() {
  return call<std::vector<WalletUtxo>>([](auto reply) { return AmpSessionRequest::LoadUtxos{std::move(reply)}; });
}

std::expected<amp::AmpAddress, std::string> AmpSession::receive_address() {
  return call<amp::AmpAddress>([](auto reply) { return AmpSessionRequest::GetReceiveAddress{std::move(reply)}; });
}

std::expected<std::vector<amp::AmpAddress>, std::string> AmpSession::addresses() {
  return call<std::vector<amp::AmpAddress>>(
      [](auto reply) { return AmpSessionRequest::LoadAddresses{std::move(reply)}; });
}

std::expected<amp::AccountKeys, std::string> AmpSession::account_keys() {
  auto keys = call<AmpAccountKeys>([](auto reply) { return AmpSessionRequest::AccountKeys{std::move(reply)}; });
  if (!keys) return std::unexpected(keys.error());
  return std::move(keys->keys);
}

// Fetches the account keys from the backend once and does the rest locally. An empty optional
// means the address is not this wallet's within the searched pointers; an error means the keys or
// the derivation failed.
std::expected<std::optional<amp::AmpAddress>, std::string> AmpSession::find_address(const elements::Address& target,
                                                                                   std::uint32_t first,
                                                                                   std::uint32_t end) {
  auto account = call<AmpAccountKeys>([](auto reply) { return AmpSessionRequest::AccountKeys{std::move(reply)}; });
  if (!account) return std::unexpected(account.error());
  const auto& keys = account->keys;
  const auto pointer = amp::find_account_pointer(keys, target.script_pubkey(), first, end);
  if (!pointer) return std::optional<amp::AmpAddress>{};
  auto derived = amp::derive_account_address(keys, *pointer);
  if (!derived) return std::unexpected(derived.error().text());
  // The same script under another blinding key is not an address of this wallet.
  if (derived->address.blinding_pubkey != target.blinding_pubkey) return std::optional<amp::AmpAddress>{};
  return std::optional<amp::AmpAddress>{amp::AmpAddress{amp::user_path(account->subaccount, *pointer),
                                                        derived->address, keys.service_xpub, derived->witness_script,
                                                        *pointer, 1}};
}

std::expected<elements::Transaction, std::string> AmpSession::cosign(const elements::Transaction& tx,
                                                                     std::vector<std::string> blinding_nonces) {
  return call<elements::Transaction>([&](auto reply) {
    return AmpSessionRequest::SignPset{tx, std::move(blinding_nonces), std::move(reply)};
  });
}

// `inputs` runs parallel to tx.inputs: entry i describes the coin that input i spends. Inputs of
// other kinds are left untouched, for whoever holds their keys. Each AMP input gets the wallet's
// signature and a placeholder, and then the backend co-signs them together.
std::expected<elements::Transaction, std::string> AmpSession::sign_amp_inputs(
    elements::Transaction tx, std::span<const WalletUtxo> inputs, std::vector<std::string> blinding_nonces) {
  if (inputs.size() != tx.inputs.size()) return std::unexpected(std::string("input list does not match the transaction"));
  if (!signer_) return std::unexpected(std::string("the AMP inputs are signed on the Jade"));
  const auto sub = subaccount();
  // The subaccount outlasts a disconnect, so it cannot stand in for the connection check.
  if (!sub || !connected()) return std::unexpected(std::string(kDisconnected));
  // The hashes are computed over an unchanged copy, while the loop writes script-sigs and
  // witnesses into tx.
  const elements::Transaction unsigned_tx = tx;
  elements::SegwitV0Sighasher sighasher(unsigned_tx);
  std::vector<AmpCosignedInput> amp_inputs;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto& u = inputs[i];
    if (u.kind != WalletScriptKind::P2shP2wsh) continue;
    auto key = signer_->derive_private(amp::user_path(*sub, u.index));
    const auto& pub = key.public_key();
    // The witness script must hold this wallet's key for the pointer.
    if (std::search(u.script_code.begin(), u.script_code.end(), pub.begin(), pub.end()) == u.script_code.end()) {
      return std::unexpected(std::string("input does not belong to this wallet"));
    }
    auto hash = sighasher.sighash(i, u.script_code, u.value_commitment, elements::kSighashAll);
    if (!hash) return std::unexpected(std::string(elements::text(hash.error())));
    auto secret = key.secret_key();
    auto sig = elements::sign_ecdsa(*secret, *hash);
    // Wiped before the result is looked at, so the error return below leaves no copy of the secret
    // behind either.
    elements::secure_wipe(*secret);
    if (!sig) return std::unexpected(std::string(elements::text(sig.error())));
    // Script expects the sighash type as the last byte after the DER signature.
    sig->push_back(static_cast<std::uint8_t>(elements::kSighashAll));
    // The backend's signature goes where the placeholder is; its key comes first.
    elements::Bytes placeholder{0x30, 0x44, 0x02, 0x20};
    // Gives the placeholder the shape of a real DER signature: 4 bytes, 32, 2, 32 and the sighash
    // byte make 71, and the length byte 0x44 is the 68 bytes of both integers with their headers.
    placeholder.insert(placeholder.end(), 32, 0x7f);
    placeholder.insert(placeholder.end(), {0x02, 0x20});
    placeholder.insert(placeholder.end(), 32, 0x7f);
    placeholder.push_back(0x01);
    // The coin is P2WSH nested in P2SH, so the script-sig pushes the witness program, which holds
    // the hash of the witness script.
    tx.inputs[i].script_sig =
        elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(u.script_code))).take();
    // take_cosignatures() relies on this order: the backend's signature at 1, the wallet's at 2,
    // the witness script at 3.
    tx.inputs[i].witness.script_witness = {{}, placeholder, *sig, u.script_code};
    amp_inputs.push_back({i, &u});
  }
  // Without AMP inputs the transaction goes back as it came, and the backend is not asked.
  if (amp_inputs.empty()) return tx;
  return take_cosignatures(std::move(tx), amp_inputs, std::move(blinding_nonces), elements::kSighashAll);
}

std::expected<elements::Transaction, std::string> AmpSession::take_cosignatures(
    elements::Transaction tx, std::span<const AmpCosignedInput> amp_inputs, std::vector<std::string> blinding_nonces,
    std::uint32_t sighash_type) {
  using Fail = std::unexpected<std::string>;
  // The witness script of each input as the wallet derives it for the
  // coin's pointer: its service key is the one the co-signature must be by.
  auto keys = account_keys();
  if (!keys) return Fail(keys.error());
  std::vector<WalletUtxo> coins;
  coins.reserve(amp_inputs.size());
  for (const auto& a : amp_inputs) {
    // Derived anew instead of trusting the coin's script, since the coin list came from the
    // backend. An input whose script does not match its pointer is refused before anything is
    // sent.
    auto derived = amp::derive_account_address(*keys, a.utxo->index);
    if (!derived || derived->witness_script != a.utxo->script_code)
      return Fail("input does not belong to this wallet");
    coins.push_back(*a.utxo);
  }
  auto cosigned = cosign(tx, std::move(blinding_nonces));
  if (!cosigned) return Fail(cosigned.error());
  // The loop below reads the reply by the indexes of tx, so the counts have to agree first.
  if (cosigned->inputs.size() != tx.inputs.size() || cosigned->outputs.size() != tx.outputs.size()) {
    return Fail("the backend did not co-sign the AMP input");
  }
  std::vector<SignedInputCheck> checks;
  for (std::size_t k = 0; k < amp_inputs.size(); ++k) {
    const std::size_t i = amp_inputs[k].index;
    const auto& mine = tx.inputs[i].witness.script_witness;
    // The reply has to repeat the wallet's signature and witness script at 2 and 3 unchanged; only
    // the item at 1 may differ from what was sent.
    const auto& theirs = cosigned->inputs[i].witness.script_witness;
    if (theirs.size() != 4 || mine.size() != 4 || theirs[2] != mine[2] || theirs[3] != mine[3])
      return Fail("the backend did not co-sign the AMP input");
    // Only the backend's signature is taken from its reply; the rest is the
    // wallet's own, the script-sig pushing the wallet's redeem script, which
    // the reply must carry unchanged.
    const auto script_sig = input_redeem_script(coins[k]).value_or(elements::Bytes{});
    if (cosigned->inputs[i].script_sig != script_sig) {
      base::log::error(kKivroSesAmpTarget, "co-signature refused: input {}: unexpected script-sig", i);
      return Fail(fmt::format("the backend's co-signature was refused: input {}: unexpected script-sig", i));
    }
    tx.inputs[i].script_sig = script_sig;
    tx.inputs[i].witness.script_witness = {elements::Bytes{}, theirs[1], mine[2], coins[k].script_code};
    // Points into coins, which was filled completely before this loop and must not grow while the
    // checks are in use.
    checks.push_back({i, &coins[k], sighash_type});
  }
  // Checks the merged transaction, the one that is returned, and not the backend's copy of it.
  if (auto ok = check_signed_inputs(tx, checks); !ok) {
    base::log::error(kKivroSesAmpTarget, "co-signature refused: {}", ok.error());
    return Fail("the backend's co-signature was refused: " + ok.error());
  }
  return tx;
}

// For a transaction that already carries the wallet's signatures. Coins are matched by outpoint,
// not by position, so `utxos` may be in any order and hold coins that the transaction does not
// spend.
std::expected<elements::Transaction, std::string> AmpSession::cosign_signed_inputs(
    elements::Transaction tx, std::span<const WalletUtxo> utxos, std::vector<std::string> blinding_nonces,
    std::uint32_t sighash_type) {
  std::vector<AmpCosignedInput> amp_inputs;
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& prevout = tx.inputs[i].prevout;
    const auto amp = std::find_if(utxos.begin(), utxos.end(), [&](const WalletUtxo& u) {
      return u.kind == WalletScriptKind::P2shP2wsh && u.txid == prevout.txid && u.vout == prevout.index;
    });
    if (amp == utxos.end()) continue;
    // A signed AMP input has the four witness items that sign_amp_inputs() lays out, with a slot
    // for the backend's signature. Any other count is refused here, before the backend is asked.
    if (tx.inputs[i].witness.script_witness.size() != 4) {
      return std::unexpected(std::string("the AMP input is not signed"));
    }
    // Points into the caller's span, which outlives the call below.
    amp_inputs.push_back({i, &*amp});
  }
  if (amp_inputs.empty()) return tx;
  return take_cosignatures(std::move(tx), amp_inputs, std::move(blinding_nonces), sighash_type);
}

}  // namespace brevisto_client::worker
