#pragma once
// The web apps connected to the wallet (the library's sessions), and the
// one road by which the user accepts a pending request: the wallet's
// protection gate first, then exactly one acceptance per request, and only
// while the request is still pending.

#include <QObject>

#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/providers/connect/notifications.h"
#include "app/state/async.h"
#include "app/state/pending_request.h"
#include "brevisto.pb.h"

namespace app::providers::connect {

struct VuziruvaSession {
  std::string sessionId;
  std::string domain;
  bool isLocal = false;
  std::string text() const;
  friend bool operator==(const VuziruvaSession&, const VuziruvaSession&) = default;
};

class VuziruvaSessionNotifier : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  const std::vector<VuziruvaSession>& sessions() const { return sessions_; }
  std::vector<pb::Session> messages() const;
  void addSession(const pb::Session& session);
  void removeSessions(const std::string& sessionId);
  void replaceSessions(const pb::From_SessionList& list);
  std::optional<VuziruvaSession> byId(const std::string& sessionId) const;
  bool hasDomain(const std::string& domain) const;

 signals:
  void changed();

 private:
  std::vector<VuziruvaSession> sessions_;
};

struct AcceptanceDeps {
  Notifications* store = nullptr;
  // The wallet's protection gate (the PIN entry when the PIN is on).
  std::function<state::Async<bool>()> gate;
  // Sends the acceptance of a request; `psetHash` is the pset_hash of the
  // sign request as shown (empty for a connect request).
  std::function<void(const std::string& reqId, const std::string& psetHash)> accept;
};

// The user's accept of a prompt, with the protection check it may need, is
// one pending request per prompt, matched by the request's req_id. It ends
// once, on the first of: the check's outcome, the request leaving the store
// (answered, withdrawn by the library, past its deadline), a client restart,
// or the view that asked for it going away. A check that finishes after its
// wait ended sends nothing.
class SignerAcceptance : public QObject {
  Q_OBJECT

 public:
  explicit SignerAcceptance(AcceptanceDeps deps, QObject* parent = nullptr);
  ~SignerAcceptance() override;
  void accept(std::int64_t id, const std::string& reqId);
  bool inProgress(const std::string& reqId) const { return waits_.contains(reqId); }
  // Ends the accept of `reqId`, if one runs, without its outcome.
  void end(const std::string& reqId, state::WaitEnd how);
  // Ends every running accept (a client restart).
  void endAll(state::WaitEnd how);
  // The store changed: an accept whose request no longer waits there ends.
  void onStoreChanged();

 signals:
  void changed();

 private:
  struct Wait {
    std::int64_t id = 0;
    std::unique_ptr<state::PendingRequest> wait;
  };
  AcceptanceDeps deps_;
  std::map<std::string, Wait> waits_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::providers::connect
