#pragma once
// The web apps connected to the wallet (the library's sessions), and the
// one road by which the user accepts a pending request: the wallet's
// protection gate first, then exactly one acceptance per request, and only
// while the request is still pending.

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/providers/connect/notifications.h"
#include "app/state/async.h"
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

class SignerAcceptance : public QObject {
  Q_OBJECT

 public:
  explicit SignerAcceptance(AcceptanceDeps deps, QObject* parent = nullptr);
  void accept(std::int64_t id, const std::string& reqId);
  bool inProgress(const std::string& reqId) const { return in_flight_.contains(reqId); }

 signals:
  void changed();

 private:
  AcceptanceDeps deps_;
  std::set<std::string> in_flight_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::providers::connect
